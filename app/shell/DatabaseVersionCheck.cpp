/*
 * Compares the program's version with the one stored in the database and warns when they differ.
 * readDatabaseVersion fetches the text of the active row; checkDatabaseVersion turns both texts
 * into numbers and returns 0 only for an outdated database, which tells the caller to rebuild.
 */
#include "app/shell/DatabaseVersionCheck.h"

#include "app/records/DatabaseVersionRecord.h"
#include "app/records/RecordsetHandle.h"
#include "framework/core/App_Software.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/tyxFrame.h"

namespace {

constexpr double tolerance = 0.009;

} // namespace

tyxString readDatabaseVersion()
{
    IDatabase* database = theApplication().getDatabase();
    tyxString version;
    RecordsetHandle recordset(database);
    const int handle = recordset.get();
    // Any step that fails leaves version empty, which the check below takes as 0.
    if (recordset.isValid() && database->RecordsetAddFilterColumn(handle, u"isActive", u"<>", u"N", 0, 0) == 1 &&
        database->RecordsetOpen(handle, DatabaseVersionRecord::getTableName(), u"", 1) == 1 &&
        database->RecordsetMoveFirst(handle) == 1)
        database->RecordsetGetFieldValue(handle, u"VersionNo", version);
    return version;
}

int checkDatabaseVersion(const tyxString& programVersion)
{
    const double difference = programVersion.toDouble() - readDatabaseVersion().toDouble();
    tyxComponent* owner = theApplication().getMainFrame();
    if (difference > tolerance) {
        warningBox(owner, u"Your database is outdated. Click OK to rebuild the database.", u"Warning");
        return 0;
    }
    if (difference < -tolerance)
        warningBox(owner,
                   u"You are using an older version of the software, please download the latest update from\n"
                   u"our website at " +
                       App_Software::instance()->getWebAddress(),
                   u"You are running an older version of the software");
    return 1;
}
