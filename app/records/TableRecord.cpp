#include "app/records/TableRecord.h"

#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"

IDatabase* TableRecord::database()
{
    return theApplication().getDatabase();
}

bool TableRecord::sameRow(const tyxString& key, const tyxString& otherKey)
{
    return !key.isEmpty() && key.equalsIgnoreCase(otherKey);
}

int TableRecord::removeRow(const tyxString& table, const tyxString& key)
{
    IDatabase* db = database();
    if (!db)
        return 0;
    return db->executeSql(u"DELETE FROM " + table + u" WHERE tyxuid = ?", {key});
}

int TableRecord::deactivateRow(const tyxString& table, const tyxString& key)
{
    IDatabase* db = database();
    if (!db)
        return 0;
    return db->executeSql(u"UPDATE " + table + u" SET isactive = 'N' WHERE tyxuid = ?", {key});
}

void TableRecord::clearKeys()
{
    tyxuid = tyxString();
    NativeID = tyxString();
}
