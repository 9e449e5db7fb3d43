#pragma once
#include "framework/core/tyxString.h"

#include <functional>

class IDatabase;

// Runs a rebuild of every row of table in one transaction. An empty table needs no
// writing; a failing write (its text in reason, else the database's) rolls back and shows
// "Error rebuilding <what>: <text>" under "Database Error"; success shows doneText under
// "Done...".
void runTableRebuild(const tyxString& table, const tyxString& what, const tyxString& doneText,
                     const std::function<bool(IDatabase* db, tyxString& reason)>& write);
