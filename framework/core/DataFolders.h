#pragma once
#include <string>

// Where the program keeps its files. Both are UTF-8 paths without a trailing "/".
// They are read from the environment on every call, so a test can point them elsewhere.

// $VEXAPOS_DATA_DIR when set, else $XDG_DATA_HOME/VexaPointOfSale,
// else $HOME/.local/share/VexaPointOfSale.
std::string dataFolderPath();

// $TMPDIR when set, else "/tmp".
std::string temporaryFolderPath();
