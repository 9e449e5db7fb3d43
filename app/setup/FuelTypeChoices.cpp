#include "app/setup/FuelTypeChoices.h"

#include "app/records/FuelTypeRecord.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/ui/tyxComboBox.h"

#include <vector>

void addActiveFuelTypes(tyxComboBox& combo)
{
    IDatabase* database = theApplication().getDatabase();
    if (database == nullptr)
        return;
    std::vector<std::vector<tyxString>> rows;
    if (database->selectRows(FuelTypeRecord::getTableName(), {}, {u"Name", u"tyxuid"}, tyxString(), 1, 0, rows) != 1)
        return;
    for (const std::vector<tyxString>& row : rows)
        combo.addItem(row[0], row[1], 1);
}
