/*
 * Looks up names for a list of keys, first dropping empty and repeated keys and then querying in
 * batches with one bound marker per key. Each row read goes straight to found, so nothing is
 * collected here, and a false result can follow calls already made for earlier rows.
 */
#include "app/modules/gas/ActiveNamesByKey.h"

#include "framework/database/IDatabase.h"
#include "framework/database/ReadOnlyCursor.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace {

// Bound values per statement: far below every engine's limit on markers.
constexpr std::size_t keysPerStatement = 200;

} // namespace

bool readActiveNamesByKey(IDatabase* database, const tyxString& table, const std::vector<tyxString>& keys,
                          const std::function<void(const tyxString& key, const tyxString& name)>& found)
{
    if (database == nullptr)
        return false;
    // wanted keeps the caller's order, while seen only detects repeats. If no key is left, the
    // loop below runs no statement and the result is true.
    std::vector<tyxString> wanted;
    std::unordered_set<std::u16string> seen;
    for (const tyxString& key : keys)
        if (!key.isEmpty() && seen.insert(std::u16string(key.view())).second)
            wanted.push_back(key);
    // The table name is the caller's own, never input.
    const tyxString head = tyxString(u"SELECT tyxuid, Name FROM ") + table +
                           u" WHERE (isactive IS NULL OR UPPER(isactive) <> 'N') AND tyxuid IN (";
    // With 450 keys the batches are 0 to 199, 200 to 399 and 400 to 449.
    for (std::size_t from = 0; from < wanted.size(); from += keysPerStatement) {
        const std::size_t to = std::min(wanted.size(), from + keysPerStatement);
        tyxString sql = head;
        SqlParameters parameters;
        for (std::size_t i = from; i < to; ++i) {
            sql += i == from ? u"?" : u", ?";
            // wanted is complete before the first batch and outlives each cursor, so the borrowed
            // values stay valid while a statement runs.
            parameters.emplace_back(SqlParameter::borrowed(wanted[i]));
        }
        sql += u")";
        ReadOnlyCursor cursor;
        if (cursor.execute(database->getNativeConnection(), database->getDatabaseType(), sql, parameters) != 1)
            return false;
        while (cursor.next() == 1)
            found(cursor.getFieldValueAt(0), cursor.getFieldValueAt(1));
        // next also stops the loop on an error, so a broken read has to be told apart from the end
        // of the rows.
        if (cursor.hasFailed())
            return false;
    }
    return true;
}
