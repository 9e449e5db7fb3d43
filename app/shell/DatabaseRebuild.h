#pragma once
#include "framework/core/tyxString.h"

#include <functional>

class IDatabase;

// The rebuild of the version check and of the login panel's "Rebuild Database" tool:
// every missing table and column, the database layer's post-creation step, then the one
// active version row set to the program version. Stored rows stay as they are.
//
// report receives the progress text first, then the outcome: "Rebuilding the database
// completed successfully", or "Rebuilding the database failed: " and the reason. No
// version row is written when the tables could not be created. True on success.
bool rebuildDatabaseSchema(IDatabase* database, const std::function<void(const tyxString& text)>& report);

// Sets VersionNo of the first active version row, adding the row when there is none. On
// failure reason says why.
bool storeDatabaseVersion(IDatabase* database, const tyxString& version, tyxString& reason);
