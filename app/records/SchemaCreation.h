#pragma once
#include "framework/core/tyxString.h"

class IDatabase;

// Creates every table of the system in its fixed order, each by the createTable of its
// record class, adding only what is missing: stored rows are never touched. On SQLite the
// whole list runs in one transaction; a server runs it statement by statement. The
// company table is the database layer's and is made whenever a database is opened.
//
// True when afterwards every table and column of the list exists and, on SQLite, the
// transaction was committed; otherwise false with the first thing missing, or the refused
// commit, in reason.
bool createAllTables(IDatabase* database, tyxString& reason);
bool createAllTables(IDatabase* database);
