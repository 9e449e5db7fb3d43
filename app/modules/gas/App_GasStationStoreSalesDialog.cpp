/*
 * Shows one day's store sales on a DaySheetDialog, with a row for each product not marked
 * inactive. Building the dialog makes the rows with zeros first and then lays the day's stored
 * sales over them by product key. From then on the grid holds the data: recompute derives the
 * average price from the typed cells, and addStoredValues hands over quantity and amount for
 * storing. productCount records how many rows were made, and setUpMessage depends on it.
 */
#include "app/modules/gas/App_GasStationStoreSalesDialog.h"

#include "app/records/GasStationStoreSaleRecord.h"
#include "app/records/ProductRecord.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"

namespace {

// Called for the base class's constructor argument, so nothing of the dialog can be used here yet.
// keyColumn names the table column that identifies a row's product, and quantityColumn the grid
// column of the same name added in createControls.
DaySheetDialog::Sheet storeSalesSheet(const tyxString& date)
{
    DaySheetDialog::Sheet sheet;
    sheet.title = tyxString(u"Store Sales for ") + formatDateForDisplay(date);
    sheet.table = GasStationStoreSaleRecord::getTableName();
    sheet.keyColumn = u"ProductID";
    sheet.quantityColumn = u"Quantity";
    sheet.saveError = u"Error saving the changes";
    sheet.width = 800;
    sheet.noRowsText = u"Error saving the store sales";
    sheet.noRowsTitle = u"Unknown Error";
    return sheet;
}

} // namespace

App_GasStationStoreSalesDialog::App_GasStationStoreSalesDialog(const tyxString& day)
    : DaySheetDialog(day, storeSalesSheet(day))
{
    createControls();
}

// Each early return leaves a usable state. Without a database or a product list there are no rows
// and productCount stays 0, so setUpMessage returns its text; without the stored sales the rows
// simply keep their zeros.
void App_GasStationStoreSalesDialog::createControls()
{
    addColumns({{u"Quantity", u"Quantity", 1},
                {u"Amount", u"Sales<br>Amount", 1},
                {u"AveragePrice", u"Average<br>Price", 0}});
    IDatabase* database = theApplication().getDatabase();
    if (database == nullptr)
        return;
    std::vector<std::vector<tyxString>> products;
    if (database->selectRows(ProductRecord::getTableName(), {RecordsetFilter(u"IsActive", u"<>", u"N")},
                             {u"tyxuid", u"Name"}, tyxString(), 1, 0, products) != 1)
        return;
    productCount = 0;
    for (const std::vector<tyxString>& product : products) {
        const int row = addKeyedRow(product[0], product[1]);
        ++productCount;
        // Columns are addressed by position, 0 for the quantity and 1 for the amount, so these
        // numbers depend on the order given to addColumns.
        grid.setCellTextAt(row, 0, u"0");
        grid.setCellTextAt(row, 1, u"0");
    }
    std::vector<std::vector<tyxString>> stored;
    if (!readDay({u"ProductID", u"Quantity", u"Amount"}, stored))
        return;
    for (const std::vector<tyxString>& sale : stored) {
        // Finds the row by product key, which is why the rows have to exist before the sales are
        // read. If a product has two stored rows, the later one overwrites the earlier in the
        // grid; they are not added up.
        const int row = rowOfKey(sale[0]);
        if (row < 0)
            continue; // a product no longer listed: its row stays as stored
        grid.setCellTextAt(row, 0, gasday::storedNumberText(sale[1].toDouble(), 0));
        grid.setCellTextAt(row, 1, gasday::storedNumberText(sale[2].toDouble(), 2));
    }
}

// An empty text means there is nothing to report. A failed product query gives the same message as
// an empty product table, because both leave the count at 0.
tyxString App_GasStationStoreSalesDialog::setUpMessage() const
{
    if (productCount > 0)
        return tyxString();
    return u"You have not setup any products yet, please do so before attempting to enter your store sales";
}

// Refreshes the average price of one row from its two typed cells. If either cannot be read, the
// old average stays.
void App_GasStationStoreSalesDialog::recompute(int rowId)
{
    tyxString key, caption, quantity, amount;
    if (!grid.getRowValues(rowId, u"Quantity", key, caption, quantity) ||
        !grid.getRowValues(rowId, u"Amount", key, caption, amount))
        return;
    // The amount comes first because it is the value being divided; swapping the two would give
    // units per price.
    grid.setCellText(rowId, u"AveragePrice", tyxString::fromDouble(gasday::averagePerWhole(amount, quantity), 2));
}

// Hands over the two typed values as cell text. The average price is left out because recompute
// can derive it again from them.
void App_GasStationStoreSalesDialog::addStoredValues(const tyxGroupedRow& row, std::vector<tyxStringPair>& fields) const
{
    fields.push_back({u"Amount", cellOf(row, u"Amount")});
    fields.push_back({u"Quantity", cellOf(row, u"Quantity")});
}
