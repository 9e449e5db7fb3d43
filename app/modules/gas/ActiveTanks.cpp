/*
 * Joins the tanks to their fuel types in memory: both tables are read whole, the type names are
 * indexed by key, and each tank row then looks up its own. The list is cleared first, so it is
 * empty after a failed read.
 */
#include "app/modules/gas/ActiveTanks.h"

#include "app/modules/gas/GasDayRows.h"
#include "app/records/FuelTankRecord.h"
#include "app/records/FuelTypeRecord.h"
#include "framework/database/IDatabase.h"

#include <unordered_map>

bool readActiveTanks(IDatabase* database, std::vector<ActiveTank>& tanks)
{
    tanks.clear();
    std::vector<std::vector<tyxString>> types, rows;
    if (database == nullptr ||
        database->selectRows(FuelTypeRecord::getTableName(), {}, {u"tyxuid", u"Name"}, tyxString(), 1, 0, types) != 1 ||
        database->selectRows(FuelTankRecord::getTableName(), {}, {u"tyxuid", u"TankNo", u"FuelTypeID"}, u"NativeID", 1,
                             0, rows) != 1)
        return false;
    // Both sides of the join pass through foldedKey; folding just one would lose matches. emplace
    // keeps the first name if two keys fold alike.
    std::unordered_map<std::u16string, tyxString> names;
    for (const std::vector<tyxString>& type : types)
        names.emplace(gasday::foldedKey(type[0]), type[1]);
    for (const std::vector<tyxString>& row : rows) {
        const auto name = names.find(gasday::foldedKey(row[2]));
        // A tank without a matching type is still listed, with an empty name, so the entries do
        // not lose it.
        tanks.push_back({row[0], row[1], row[2], name != names.end() ? name->second : tyxString()});
    }
    return true;
}
