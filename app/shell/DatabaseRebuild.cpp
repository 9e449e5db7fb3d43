/*
 * Brings the database schema up to date and records the program version in it, reporting progress
 * and outcome as text. rebuildDatabaseSchema creates the tables, runs the database layer's
 * follow-up step and calls storeDatabaseVersion, in that order; a failed creation skips the other
 * two, so the version row does not vouch for tables that are not there.
 */
#include "app/shell/DatabaseRebuild.h"

#include "app/records/DatabaseVersionRecord.h"
#include "app/records/RecordsetHandle.h"
#include "app/records/SchemaCreation.h"
#include "framework/core/GlobalObjects.h"
#include "framework/database/IDatabase.h"

bool storeDatabaseVersion(IDatabase* database, const tyxString& version, tyxString& reason)
{
    RecordsetHandle recordset(database);
    const int handle = recordset.get();
    // The chain stops at the first failure, so no filter or open is tried on an invalid handle.
    bool stored = recordset.isValid() &&
                  database->RecordsetAddFilterColumn(handle, u"isActive", u"<>", u"N", 0, 0) == 1 &&
                  database->RecordsetOpen(handle, DatabaseVersionRecord::getTableName(), u"", 1) == 1;
    // With no row to move to, a new one is added, and the write below serves both cases.
    if (stored && database->RecordsetMoveFirst(handle) != 1)
        stored = database->RecordsetAddNew(handle) == 1;
    tyxString key;
    tyxString number;
    stored = stored && database->RecordsetSetFieldValue(handle, u"VersionNo", version) == 1 &&
             database->RecordsetUpdate(handle, key, number) == 1;
    if (!stored) {
        tyxString error;
        database->getLastError(error);
        reason = u"the database version could not be stored";
        if (!error.isEmpty())
            reason += u": " + error;
    }
    return stored;
}

bool rebuildDatabaseSchema(IDatabase* database, const std::function<void(const tyxString& text)>& report)
{
    report(u"Rebuilding the Database, Please wait");
    tyxString reason;
    bool rebuilt = createAllTables(database, reason);
    if (rebuilt) {
        database->afterSchemaCreated();
        rebuilt = storeDatabaseVersion(database, programVersion(), reason);
    }
    report(rebuilt ? tyxString(u"Rebuilding the database completed successfully")
                   : u"Rebuilding the database failed: " + reason);
    return rebuilt;
}
