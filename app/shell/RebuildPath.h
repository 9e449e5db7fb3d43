#pragma once
#include "framework/core/tyxString.h"

struct ConnectionSettings;

// The one-shot rebuild of start-up, when the settings ask for it: on a temporary database
// object of the settings' kind (never the application's), create the database, connect,
// create every table, disconnect; connect again for the post-creation step and the version
// row of the program version (a new database is not outdated). The settings file's
// "RebuildDatabase" goes back to "N" once the database was made; after a failure it still
// asks for the build. True when the tables and the version row were made; false with the
// reason (the database's own text) otherwise.
bool runRebuildPath(const ConnectionSettings& settings, const tyxString& settingsPath, tyxString* reason = nullptr);
