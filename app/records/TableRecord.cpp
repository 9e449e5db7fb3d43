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

int TableRecord::createTableWithColumns(IDatabase* db, const tyxString& table,
                                        const std::vector<ColumnDeclaration>& columns,
                                        const std::vector<const char16_t*>& indexes)
{
    if (!db)
        return 1;
    db->createTable(table);
    for (const ColumnDeclaration& column : columns)
        db->addColumn(table, column.name, column.type, 80, column.length);
    for (const char16_t* index : indexes)
        db->createIndex(table, index, 0);
    return 1;
}

void TableRecord::keepPercent(double& rate)
{
    if (rate < 0 || rate > 100)
        rate = 0;
}

bool TableRecord::requireText(const tyxString& value, const char16_t* message, tyxString& error)
{
    if (!value.isEmpty())
        return true;
    error = message;
    return false;
}

void TableRecord::clearKeys()
{
    tyxuid = u"";
    NativeID = u"";
}
