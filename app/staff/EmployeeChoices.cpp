/*
 * Fills a combo box with employee names, using the employee's key as the value of an item; it
 * clears the box before reading.
 */
#include "app/staff/EmployeeChoices.h"

#include "app/records/EmployeeRecord.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/ui/tyxComboBox.h"

#include <vector>

void fillEmployeeChoices(tyxComboBox& box, bool emptyFirst)
{
    box.removeAllItems();
    IDatabase* db = theApplication().getDatabase();
    std::vector<std::vector<tyxString>> rows;
    // The recordset reads active rows only: one made inactive is not offered again.
    if (db == nullptr || db->selectRows(EmployeeRecord::getTableName(), {}, {u"tyxuid", u"FirstName", u"LastName"},
                                        tyxString(), 1, 0, rows) != 1 ||
        rows.empty())
        return;
    if (emptyFirst)
        box.addItem(tyxString(), tyxString(), 1);
    // The indexes follow the order of the columns requested above: 0 is tyxuid, 1 FirstName, 2
    // LastName.
    for (const std::vector<tyxString>& row : rows)
        box.addItem(row[1] + u" " + row[2], row[0], 1);
}
