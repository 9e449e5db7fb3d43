/*
 * Keeps the selections of add-on sets, by single record or by whole group. Single writes,
 * including those of a price list, pass through save and its name checks; the group methods write
 * with one UPDATE and so check their names themselves. Blank names or a missing database make
 * those return 0 before any statement runs.
 */
#include "app/records/ProductAddOnRecord.h"

#include "app/records/RecordTransaction.h"
#include "framework/database/ReadOnlyCursor.h"

#include <cmath>

using Record = ProductAddOnRecord;

namespace {

bool isBlank(const tyxString& text)
{
    // Trimming works on a copy because the argument is const; a text of spaces alone counts as
    // blank.
    tyxString copy = text;
    return copy.trim().isEmpty();
}

} // namespace

const Record::Schema& Record::schema()
{
    static const Schema table{u"ProductAddOn",
                              {
                                  text(u"ProductAddOnName", 30, &Record::ProductAddOnName),
                                  text(u"GroupName", 40, &Record::GroupName),
                                  text(u"AddOnName", 30, &Record::AddOnName),
                                  text(u"AddOnDescription", 50, &Record::AddOnDescription),
                                  amount(u"AddOnPrice", &Record::AddOnPrice),
                                  flagNumber(u"IsMultiSelect", 1, &Record::IsMultiSelect),
                                  flagNumber(u"IsDefaultSelection", 1, &Record::IsDefaultSelection),
                              },
                              {u"ProductAddOnName"},
                              {u"ProductAddOnName"}};
    return table;
}

int Record::save(tyxString& error)
{
    if (!requireText(GroupName, u"Group Name is not set", error))
        return 0;
    if (!requireText(AddOnName, u"AddOn Name is not set", error))
        return 0;
    return saveRow(error);
}

int Record::deactivateGroup(const tyxString& addOnName, const tyxString& groupName)
{
    if (isBlank(addOnName) || isBlank(groupName))
        return 0;
    IDatabase* db = database();
    if (!db)
        return 0;
    return db->executeSql(u"UPDATE " + getTableName() +
                              u" SET isactive = 'N' WHERE ProductAddOnName = ? AND GroupName = ?",
                          {addOnName, groupName});
}

int Record::renameGroup(const tyxString& addOnName, const tyxString& oldGroupName, const tyxString& newGroupName,
                        int isMultiSelect)
{
    if (isBlank(addOnName) || isBlank(oldGroupName) || isBlank(newGroupName))
        return 0;
    IDatabase* db = database();
    if (!db)
        return 0;
    // The values follow the order of the question marks: new name and flag first, then the set and
    // the old name. Any nonzero isMultiSelect is stored as Y.
    return db->executeSql(u"UPDATE " + getTableName() +
                              u" SET GroupName = ?, IsMultiSelect = ? WHERE ProductAddOnName = ? AND GroupName = ?",
                          {newGroupName, isMultiSelect ? u"Y" : u"N", addOnName, oldGroupName});
}

std::vector<tyxString> Record::listAddOnNames()
{
    std::vector<tyxString> names;
    listAddOnNames(names);
    return names;
}

void Record::listAddOnNames(std::vector<tyxString>& out)
{
    IDatabase* db = database();
    if (!db)
        return;
    ReadOnlyCursor cursor;
    // A failed query leaves out as it was, just as an empty table does.
    if (!cursor.execute(db->getNativeConnection(), db->getDatabaseType(),
                        u"SELECT DISTINCT ProductAddOnName FROM " + getTableName()))
        return;
    while (cursor.next()) {
        const tyxString name = cursor.getFieldValue(u"ProductAddOnName");
        if (!name.isEmpty())
            out.push_back(name);
    }
}

bool Record::listSet(const tyxString& addOnName, std::vector<ProductAddOnRecord>& out, const tyxString& orderColumn)
{
    return listWhere({{u"ProductAddOnName", addOnName}}, out, orderColumn);
}

// For example, 0.125 becomes 12.5 and then 13.
long long Record::cents(double price) { return std::llround(price * 100.0); }

int Record::savePrices(const std::vector<PriceChange>& prices, tyxString& error)
{
    IDatabase* db = database();
    RecordTransaction transaction(db);
    if (!db || !transaction.isOpen()) {
        error = u"Error saving the add-on prices";
        return 0;
    }
    for (const PriceChange& change : prices) {
        ProductAddOnRecord row;
        // The empty key is tested first, so it never reaches the lookup.
        if (change.key.isEmpty() || row.findByUid(change.key) != 1)
            continue;
        // Comparing cents avoids a write for a difference the column cannot hold: stored 4.50
        // against a new 4.499 is 450 on both sides.
        if (cents(row.AddOnPrice) == cents(change.price))
            continue;
        row.AddOnPrice = static_cast<double>(cents(change.price)) / 100.0;
        if (row.save(error) != 1) {
            // A failed save may leave error empty, so the database's text is tried next and the
            // fixed text last. Returning without a commit gives up the rows already written in
            // this loop.
            if (error.isEmpty())
                db->getLastError(error);
            if (error.isEmpty())
                error = u"Error saving the add-on prices";
            return 0;
        }
    }
    // Reached also when every change was skipped, so an empty list still returns 1 if the commit
    // succeeds.
    return transaction.commit(error) ? 1 : 0;
}
