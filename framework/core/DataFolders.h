#pragma once
#include <string>

// Where the program keeps its files. Both are UTF-8 paths without a trailing "/".
// They are read from the environment on every call, so a test can point them elsewhere.

// $VEXAPOS_DATA_DIR when set, else $XDG_DATA_HOME/VexaPointOfSale,
// else $HOME/.local/share/VexaPointOfSale.
std::string dataFolderPath();

// True for dataFolderPath() itself and every path below it (compared by name).
bool liesInDataFolder(const std::string& path);
// The mode a new file or folder is made with: private to the user in the data folder (it
// holds the log, logins and customer data), the usual modes elsewhere (the umask applies).
unsigned newFileModeFor(const std::string& path);
unsigned newFolderModeFor(const std::string& path);

// $TMPDIR when set and a folder, else "/tmp" (the private folder made under it says so
// in the log).
std::string temporaryFolderPath();

// A folder of this process under temporaryFolderPath(), made with mkdtemp (mode 0700) on
// first use and again when it has gone. Files that hold data go there, never under a fixed
// name in a shared folder. "" when it cannot be made.
std::string privateTemporaryFolderPath();
// A new empty file (mode 0600) with a unique name in the private temporary folder:
// prefix, six random characters, suffix. "" when it cannot be made.
std::string createUniqueTemporaryFile(const std::string& prefix, const std::string& suffix);
// The same in a folder of the caller's (made, mode 0700, when missing).
std::string createUniqueFileIn(const std::string& folder, const std::string& prefix, const std::string& suffix);
// Removes the private temporary folder with everything in it (shut-down).
void removePrivateTemporaryFolder();
