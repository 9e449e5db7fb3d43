/*
 * Gives PurchaseInvoiceDialog what it needs for store purchases: the setup, one row per product,
 * the cost per unit, the day's total and the placing of the controls. The constructor passes the
 * setup to the base class and then loads. Quantity and Amount are the typed values; the cost per
 * unit is derived from them in recomputeRow, both after typing and when a stored row is shown. The
 * total comes from the amounts alone.
 */
#include "app/modules/gas/App_GasStationStorePurchasesDialog.h"

#include "app/records/ProductRecord.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"

namespace {

constexpr int fill = tyxFormLayout::fill;
// Used for the amounts, the cost per unit and the total alike.
constexpr int amountDecimals = 2;

// Describes the three columns and the texts. The column names are also the ones recomputeRow and
// fillTotals look up, so a renamed column has to change in those methods too.
PurchaseInvoiceSetup storeInvoices()
{
    PurchaseInvoiceSetup setup;
    setup.table = u"GasStationStorePurchase";
    setup.keyColumn = u"ProductID";
    setup.quantityColumn = u"Quantity";
    setup.windowTitle = u"Store Purchase Invoice";
    setup.invoicesCaption = u"Selected Date Invoices";
    setup.dateButtonCaption = u"Change Invoice Date";
    setup.builtGridTitle = u"Store Purchase";
    setup.newGridTitle = u"New Purchase";
    setup.noVendorMessage = u"Please enter a vendor";
    setup.saveErrorText = u"Error saving the changes";
    setup.saveErrorTitle = u"Save Error";
    setup.setUpMessage = u"You have not setup any products yet, please do so before attempting to enter your store "
                         u"sales";
    setup.setUpMessageAtOpening = true;
    setup.columns = {
        {u"Quantity", u"Quantity", 1, true, 0},
        {u"Amount", u"Amount", 1, true, amountDecimals},
        {u"CostPerUnit", u"Cost Per<br>Unit", 0, false, -1},
    };
    return setup;
}

} // namespace

// Loading waits until the base part is complete; called from the base constructor, the overrides
// below would not be reached.
App_GasStationStorePurchasesDialog::App_GasStationStorePurchasesDialog(const tyxString& day)
    : PurchaseInvoiceDialog(day, storeInvoices())
{
    loadAll();
}

// Adds one row per product, in key order. False means that there is no database or the query
// failed, and out is then untouched; an empty product table gives true and no rows.
bool App_GasStationStorePurchasesDialog::readNewRows(std::vector<NewRow>& out)
{
    IDatabase* db = theApplication().getDatabase();
    std::vector<std::vector<tyxString>> products;
    // Thousands of products: one statement for all of them, in the order they were set up
    // (keys grow with time).
    if (db == nullptr ||
        db->selectRows(ProductRecord::getTableName(), {}, {u"tyxuid", u"Name"}, u"tyxuid", 1, 0, products) != 1)
        return false;
    out.reserve(products.size());
    // The texts are moved because the local list is not used again. The third value stays empty:
    // this setup names no rowPropertyColumn, so a product row has no further key to carry.
    for (std::vector<tyxString>& product : products)
        out.push_back({std::move(product[0]), std::move(product[1]), tyxString()});
    return true;
}

// Writes the cost per unit of one row. storedRowShown calls it as well, so a stored purchase gets
// its unit cost when it is displayed and not only after an edit.
void App_GasStationStorePurchasesDialog::recomputeRow(int rowId)
{
    tyxString key, caption, quantityText, amountText;
    if (!grid.getRowValues(rowId, u"Quantity", key, caption, quantityText))
        return;
    grid.getRowValues(rowId, u"Amount", key, caption, amountText);
    const double quantity = quantityText.toDouble();
    // A quantity below 1 gives 0 and avoids dividing by zero. The quantity is used as it is,
    // fractions included: 30.00 for 12 gives 2.50, and 30.00 for 0.5 gives 0.00.
    const double cost = quantity >= 1 ? amountText.toDouble() / quantity : 0.0;
    grid.setCellText(rowId, u"CostPerUnit", tyxString::fromDouble(cost, amountDecimals));
}

// Adds the amounts themselves and not quantity times unit cost, which would bring in the rounding
// of the cost: 10.00 for 3 shows 3.33 per unit, and 3 times 3.33 is only 9.99.
void App_GasStationStorePurchasesDialog::fillTotals()
{
    const int amount = columnIndex(u"Amount");
    double total = 0;
    for (const tyxGroupedRow* row : storedRows())
        total += cellOf(*row, amount).toDouble();
    totalField.setText(tyxString::fromDouble(total, amountDecimals));
}

// Positions are column, then row, then the number of columns covered; the grid covers all 7. The
// base's tax total label and field are not placed, as these invoices have no tax columns.
void App_GasStationStorePurchasesDialog::layOut(tyxFormLayout& layout)
{
    layout.insets(20)
        .columns({200, 140, 5, 140, fill, 120, 120})
        .rows({30, 2, 30, 10, fill, 10, 30, 30, 30, 30})
        .cells({{&invoicesLabel, 0, 0},
                {&invoicesBox, 1, 0, 4},
                {&selectedDateLabel, 5, 0, 2},
                {&editButton, 1, 2},
                {&newButton, 3, 2},
                {&selectedDateField, 6, 2},
                {&grid, 0, 4, 7},
                {&vendorLabel, 0, 6},
                {&vendorBox, 1, 6, 3},
                {&totalLabel, 5, 6},
                {&totalField, 6, 6},
                {&invoiceNumberLabel, 0, 7},
                {&invoiceNumberField, 1, 7, 2},
                {&invoiceDateLabel, 0, 8},
                {&invoiceDateField, 1, 8},
                {&dateButton, 2, 8, 2},
                {&saveButton, 5, 9},
                {&cancelButton, 6, 9}});
}
