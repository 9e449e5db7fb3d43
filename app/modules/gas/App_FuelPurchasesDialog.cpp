/*
 * Gives PurchaseInvoiceDialog what it needs for fuel: the table and column setup, one row per
 * tank, the sums within a row, the totals and the placing of the controls. The constructor hands
 * the setup to the base class and then starts loading. Typed values travel as cell text:
 * recomputeRow turns them into the tax amount and the total cost per unit, and fillTotals adds up
 * those computed cells. A row therefore has to be recomputed before the totals are taken, or they
 * lag behind what was typed.
 */
#include "app/modules/gas/App_FuelPurchasesDialog.h"

#include "app/records/BusinessSettingsRecord.h"
#include "app/records/FuelTankRecord.h"
#include "app/records/FuelTypeRecord.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"

#include <unordered_map>

namespace {

constexpr int fill = tyxFormLayout::fill;
// Decimals for unit costs, taxes and tax amounts. fillTotals multiplies the unit cost text by the
// volume, so precision lost in the cell grows with it: 2.884 cut to 2.88 on a volume of 1000 would
// put the total off by 4.00.
constexpr int computedDecimals = 6;

// Builds the setup before the base class exists, which is why it is a free function that reads the
// settings itself. The volume unit goes into the captions only; the column names stay the same
// whatever the unit is.
PurchaseInvoiceSetup fuelInvoices()
{
    BusinessSettingsRecord settings;
    settings.loadActive();
    const tyxString unit = settings.VolumeUnit;
    PurchaseInvoiceSetup setup;
    setup.table = u"FuelPurchase";
    setup.keyColumn = u"TankID";
    setup.quantityColumn = u"Volume";
    setup.rowPropertyColumn = u"FuelTypeID";
    setup.windowTitle = u"Fuel Purchase Invoice";
    setup.invoicesCaption = u"SELECTED DATE INVOICES:";
    setup.dateButtonCaption = u"Modify Invoice Date";
    setup.builtGridTitle = u"Fuel Purchase";
    setup.newGridTitle = u"New Gas Load";
    setup.noVendorMessage = u"Please select a vendor";
    setup.saveErrorText = u"Error committing the changes to the database";
    setup.saveErrorTitle = u"Error saving invoice";
    setup.setUpMessage = u"You have not setup any fuel type(s) and/or fuel tanks, please do so before attempting to "
                         u"enter invoices in this system.";
    setup.setUpTitle = u"Unknown Error";
    // A unit of "Gallon" gives the captions "Gross<br>Gallons" and "Net Cost/<br>Gallon". The two
    // columns with 0 in the third place, TaxAmount and TotalCostPerGallon, are the ones
    // recomputeRow writes. The names must match those used in recomputeRow and fillTotals.
    setup.columns = {
        {u"GrossVolume", u"Gross<br>" + unit + u"s", 1, true, 0},
        {u"Volume", u"Net<br>" + unit + u"s", 1, true, 0},
        {u"CostPerGallon", u"Net Cost/<br>" + unit, 1, true, computedDecimals},
        {u"FederalExciseTax", u"Federal<br>Excise Tax", 1, true, computedDecimals},
        {u"StateExciseTax", u"State<br>Excise Tax", 1, true, computedDecimals},
        {u"OtherStateTax", u"Other<br>State Tax", 1, true, computedDecimals},
        {u"SalesTax", u"Sales Tax", 1, true, computedDecimals},
        {u"TaxAmount", u"Tax Amount", 0, true, computedDecimals},
        {u"TotalCostPerGallon", u"Total Cost/<br>" + unit, 0, true, computedDecimals},
    };
    return setup;
}

// Lower-cases a key so that keys differing only in letter case meet in the map. It returns a
// std::u16string because the standard library can hash that type without further code.
std::u16string folded(const tyxString& key)
{
    tyxString text = key;
    text.toLowerCase();
    return std::u16string(text.view());
}

} // namespace

// Loading starts here and not in the base constructor, because virtual calls made while the base
// is being built would not reach the overrides of this class.
App_FuelPurchasesDialog::App_FuelPurchasesDialog(const tyxString& day) : PurchaseInvoiceDialog(day, fuelInvoices())
{
    loadAll();
}

// Fills one row per tank, in key order. Both queries finish before the first row is added, so a
// false return leaves out as it was. Having no tanks is not a failure: the result is true with
// nothing added.
bool App_FuelPurchasesDialog::readNewRows(std::vector<NewRow>& out)
{
    IDatabase* db = theApplication().getDatabase();
    std::vector<std::vector<tyxString>> types, tanks;
    // The tanks as they were set up (keys grow with time), not latest changed first.
    if (db == nullptr ||
        db->selectRows(FuelTypeRecord::getTableName(), {}, {u"tyxuid", u"Name"}, tyxString(), 1, 0, types) != 1 ||
        db->selectRows(FuelTankRecord::getTableName(), {}, {u"tyxuid", u"TankNo", u"FuelTypeID"}, u"tyxuid", 1, 0,
                       tanks) != 1)
        return false;
    std::unordered_map<std::u16string, tyxString> typeNames;
    // emplace keeps the first name if two type keys fold to the same text.
    for (const std::vector<tyxString>& type : types)
        typeNames.emplace(folded(type[0]), type[1]);
    for (const std::vector<tyxString>& tank : tanks) {
        // A tank whose fuel type is not found still gets a row, with nothing after the dash. Tank
        // 3 with type "Diesel" becomes "TANK 3 - DIESEL"; without a type it ends at "TANK 3 - ".
        const auto name = typeNames.find(folded(tank[2]));
        tyxString caption = u"Tank " + tank[1] + u" - " + (name != typeNames.end() ? name->second : tyxString());
        caption.toUpperCase();
        // The third value is the fuel type key, which belongs to the rowPropertyColumn named in
        // the setup.
        out.push_back({tank[0], caption, tank[2]});
    }
    return true;
}

// Reads the typed cells of one row and writes its two computed cells. If the Volume cell cannot be
// read, the row is left as it is.
void App_FuelPurchasesDialog::recomputeRow(int rowId)
{
    tyxString key, caption, volumeText;
    if (!grid.getRowValues(rowId, u"Volume", key, caption, volumeText))
        return;
    // Reads one cell of this row as a number. The key and caption that come along are overwritten
    // on each call and not used.
    const auto value = [&](const char16_t* column) {
        tyxString cell;
        grid.getRowValues(rowId, column, key, caption, cell);
        return cell.toDouble();
    };
    const double volume = volumeText.toDouble();
    const double cost = value(u"CostPerGallon");
    const double federal = value(u"FederalExciseTax");
    const double state = value(u"StateExciseTax");
    const double other = value(u"OtherStateTax");
    const double sales = value(u"SalesTax");
    // The taxes are amounts per volume unit.
    const double taxAmount = volume * federal + volume * state + volume * other + volume * sales;
    // Per unit, so volume plays no part: a net cost of 2.5 with the taxes above gives 2.884.
    const double totalCost = federal + cost + state + other + sales;
    grid.setCellText(rowId, u"TaxAmount", tyxString::fromDouble(taxAmount, computedDecimals));
    grid.setCellText(rowId, u"TotalCostPerGallon", tyxString::fromDouble(totalCost, computedDecimals));
}

// Sums over the rows storedRows returns, reading the computed cells as text. The total cost per
// unit already contains the taxes, so the tax total is a part of the total and must not be added
// to it: 1000 at 2.884 gives 2884.00, of which 384.00 is tax.
void App_FuelPurchasesDialog::fillTotals()
{
    const int volume = columnIndex(u"Volume");
    const int taxAmount = columnIndex(u"TaxAmount");
    const int totalCost = columnIndex(u"TotalCostPerGallon");
    double taxes = 0;
    double total = 0;
    for (const tyxGroupedRow* row : storedRows()) {
        taxes += cellOf(*row, taxAmount).toDouble();
        total += cellOf(*row, volume).toDouble() * cellOf(*row, totalCost).toDouble();
    }
    taxTotalField.setText(tyxString::fromDouble(taxes, 2));
    totalField.setText(tyxString::fromDouble(total, 2));
}

// Each cell names a control, its column, its row and, where given, how many columns it covers. The
// grid covers all 7 columns, so adding or removing a column means changing that number as well as
// the positions to its right.
void App_FuelPurchasesDialog::layOut(tyxFormLayout& layout)
{
    layout.insets(20)
        .columns({130, 140, 5, 210, fill, 120, 120})
        .rows({30, 2, 30, 10, fill, 10, 30, 30, 30, 30})
        .cells({{&selectedDateLabel, 0, 0},
                {&selectedDateField, 1, 0},
                {&invoicesLabel, 3, 0},
                {&invoicesBox, 4, 0, 3},
                {&editButton, 5, 2},
                {&newButton, 6, 2},
                {&grid, 0, 4, 7},
                {&vendorLabel, 0, 6},
                {&vendorBox, 1, 6, 3},
                {&taxTotalLabel, 5, 6},
                {&taxTotalField, 6, 6},
                {&invoiceNumberLabel, 0, 7},
                {&invoiceNumberField, 1, 7},
                {&totalLabel, 5, 7},
                {&totalField, 6, 7},
                {&invoiceDateLabel, 0, 8},
                {&invoiceDateField, 1, 8},
                {&dateButton, 2, 8, 2},
                {&saveButton, 5, 9},
                {&cancelButton, 6, 9}});
}
