#pragma once
#include "framework/core/tyxString.h"

struct ConnectionSettings;

// The one-shot rebuild of start-up, when the settings ask for it: on a temporary database
// object of the settings' kind (never the application's), create the database, connect,
// create every table, disconnect; connect again for the post-creation step and the version
// row of the program version (a new database is not outdated). The settings
// file's "RebuildDatabase" goes back to "N" on every path. True when the tables were made.
bool runRebuildPath(const ConnectionSettings& settings, const tyxString& settingsPath);
