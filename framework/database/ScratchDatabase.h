#pragma once
#include "framework/core/tyxString.h"

class tyxDatabaseCache;

// The database layer's global objects (see GlobalObjects.h for their order): the one
// scratch database of the cached grids and its file path. Both are built on first use;
// shutDownGlobalObjects closes the scratch database (removing its file and spool files)
// before the application object deletes the main database object.

// Built on first use; its construction fills scratchDatabasePath.
tyxDatabaseCache& theScratchDatabase();
// The global scratch database's file (empty until it is built).
tyxString& scratchDatabasePath();
