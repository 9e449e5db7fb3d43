#pragma once
#include <functional>

class tyxWindow;

// Ctrl+Shift+F12 in any window opens the database export screen for the administrator.
// The screen belongs to the program's shell, which installs its opener here; until then
// the shortcut does nothing.
using ExportScreenOpener = std::function<void(tyxWindow& parent)>;

// Replaces the opener; an empty function removes it.
void setExportScreenOpener(ExportScreenOpener opener);
// Runs the opener over the window when one is set and the administrator is logged in;
// true when it ran.
bool openExportScreen(tyxWindow& parent);
