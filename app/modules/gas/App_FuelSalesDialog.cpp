/*
 * Shows one day's fuel sales on a DaySheetDialog, with a row for each tank. While the dialog is
 * built, the tanks are read first, the day's stored sales and the fuel type names are merged into
 * them, and only then are the grid rows made. After that the grid holds the data: recompute
 * refreshes the average price from the cells, and addStoredValues turns a row's cells back into
 * database fields. The grid and the table use different names, so Volume is stored as Gallons and
 * SalesAmount as Amount.
 */
#include "app/modules/gas/App_FuelSalesDialog.h"

#include "app/records/BusinessSettingsRecord.h"
#include "app/records/FuelSaleRecord.h"
#include "app/records/FuelTankRecord.h"
#include "app/records/FuelTypeRecord.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"

namespace {

// Runs before the dialog object exists, so it can only use its argument and static functions such
// as noTanksText.
DaySheetDialog::Sheet fuelSalesSheet(const tyxString& date)
{
    DaySheetDialog::Sheet sheet;
    sheet.title = tyxString(u"Fuel Sales for ") + formatDateForDisplay(date);
    sheet.table = FuelSaleRecord::getTableName();
    sheet.keyColumn = u"TankID";
    sheet.quantityColumn = u"Volume";
    sheet.saveError = u"Error saving the fuel sales";
    sheet.width = 1000;
    // With no tank there is nothing to save: the set-up text says why.
    sheet.noRowsText = App_FuelSalesDialog::noTanksText();
    return sheet;
}

// Returns the rows that match the filters and adds no condition of its own. A missing database, a
// failed query and an empty result all look the same to the caller: an empty list.
std::vector<std::vector<tyxString>> activeRows(const tyxString& table, const std::vector<RecordsetFilter>& filters,
                                               const std::vector<tyxString>& columns)
{
    std::vector<std::vector<tyxString>> rows;
    IDatabase* database = theApplication().getDatabase();
    if (database == nullptr || database->selectRows(table, filters, columns, tyxString(), 1, 0, rows) != 1)
        rows.clear();
    return rows;
}

} // namespace

const char16_t* App_FuelSalesDialog::noTanksText()
{
    return u"You have not setup any fuel tanks, you must do that first before you may enter your fuel sales.";
}

App_FuelSalesDialog::App_FuelSalesDialog(const tyxString& day) : DaySheetDialog(day, fuelSalesSheet(day))
{
    createControls();
}

// Fills the grid in a fixed order. readDaySales and nameFuelTypes only complete entries that
// readTanks has made, and the rows come last because they show the merged values.
void App_FuelSalesDialog::createControls()
{
    BusinessSettingsRecord settings;
    settings.loadActive();
    const tyxString unit = settings.VolumeUnit;
    // The order matters: the cells below are written by position, 0 for the volume up to 3 for the
    // average price.
    addColumns({{u"Volume", unit + u"s", 1},
                {u"SalesAmount", u"Total Sales<br>Amount", 1},
                {u"StickReading", u"Stick<br>Reading", 1},
                {u"AveragePricePerGallon", tyxString(u"Avg Price/<br>") + unit, 0}});
    std::vector<FuelSaleTankRow> tanks;
    readTanks(tanks);
    // The grid's title carries the message, and no row is made. A failed tank query ends here too,
    // since activeRows returns an empty list for it.
    if (tanks.empty()) {
        grid.setTitle(noTanksText());
        return;
    }
    readDaySales(tanks);
    nameFuelTypes(tanks);
    for (const FuelSaleTankRow& tank : tanks) {
        tyxString caption = tyxString(u"Tank ") + tank.tankNo + u" - " + tank.fuelTypeName;
        const int row = addKeyedRow(tank.key, caption.toUpperCase());
        // Kept on the row because no column shows it; addStoredValues reads it back when the row
        // is stored.
        grid.setRowProperty(row, u"FuelTypeID", tank.fuelTypeKey);
        grid.setCellTextAt(row, 0, gasday::storedNumberText(tank.gallons, 0));
        grid.setCellTextAt(row, 1, gasday::storedNumberText(tank.amount, 2));
        grid.setCellTextAt(row, 2, gasday::storedNumberText(tank.stickReading, 2));
        // On opening the stored volume itself divides; typing divides by its whole part.
        grid.setCellTextAt(row, 3, tyxString::fromDouble(tank.gallons >= 1 ? tank.amount / tank.gallons : 0.0, 2));
    }
}

// Makes one entry per tank, with the figures at their default of 0 until readDaySales finds a
// sale.
void App_FuelSalesDialog::readTanks(std::vector<FuelSaleTankRow>& tanks) const
{
    for (const std::vector<tyxString>& tank :
         activeRows(FuelTankRecord::getTableName(), {}, {u"tyxuid", u"TankNo", u"FuelTypeID"})) {
        FuelSaleTankRow row;
        row.key = tank[0];
        row.tankNo = tank[1];
        row.fuelTypeKey = tank[2];
        // The key stands in for the name until nameFuelTypes replaces it, so a tank whose type is
        // not found still shows something after the dash.
        row.fuelTypeName = tank[2];
        tanks.push_back(row);
    }
}

// Copies the stored figures into the matching tanks. The positions in each sale follow the column
// list given to readDay. If reading fails, all tanks keep their zeros; a sale for a tank not in
// the list is passed over.
void App_FuelSalesDialog::readDaySales(std::vector<FuelSaleTankRow>& tanks) const
{
    std::vector<std::vector<tyxString>> stored;
    if (!readDay({u"TankID", u"Gallons", u"Amount", u"StickReading"}, stored))
        return;
    for (const std::vector<tyxString>& sale : stored)
        for (FuelSaleTankRow& tank : tanks)
            if (tank.key.equalsIgnoreCase(sale[0])) {
                // The figures are assigned and not added, so if a tank has two stored rows, the
                // later one read is shown.
                tank.gallons = sale[1].toDouble();
                tank.amount = sale[2].toDouble();
                tank.stickReading = sale[3].toDouble();
                break;
            }
}

// Replaces the key by the name for types not marked inactive. A tank with an inactive type keeps
// the key as its caption text.
void App_FuelSalesDialog::nameFuelTypes(std::vector<FuelSaleTankRow>& tanks) const
{
    const std::vector<std::vector<tyxString>> types = activeRows(
        FuelTypeRecord::getTableName(), {RecordsetFilter(u"IsActive", u"<>", u"N")}, {u"tyxuid", u"Name"});
    for (FuelSaleTankRow& tank : tanks)
        for (const std::vector<tyxString>& type : types)
            if (type[0].equalsIgnoreCase(tank.fuelTypeKey)) {
                tank.fuelTypeName = type[1];
                break;
            }
}

// Refreshes the average price of one row. Both cells must be readable, otherwise the old average
// stays.
void App_FuelSalesDialog::recompute(int rowId)
{
    tyxString key, caption, volume, amount;
    if (!grid.getRowValues(rowId, u"Volume", key, caption, volume) ||
        !grid.getRowValues(rowId, u"SalesAmount", key, caption, amount))
        return;
    grid.setCellText(rowId, u"AveragePricePerGallon",
                     tyxString::fromDouble(gasday::averagePerWhole(amount, volume), 2));
}

// Adds the row's own fields as cell text, under the names of the table. The average price is not
// among them, since it is worked out again from amount and volume on opening.
void App_FuelSalesDialog::addStoredValues(const tyxGroupedRow& row, std::vector<tyxStringPair>& fields) const
{
    tyxString fuelType;
    grid.getRowProperty(row.id, u"FuelTypeID", fuelType);
    fields.push_back({u"FuelTypeID", fuelType});
    fields.push_back({u"Amount", cellOf(row, u"SalesAmount")});
    fields.push_back({u"Gallons", cellOf(row, u"Volume")});
    fields.push_back({u"StickReading", cellOf(row, u"StickReading")});
}
