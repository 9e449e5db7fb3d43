/*
 * Shows one day's price adjustments on a DaySheetDialog, with a row per product not marked
 * inactive. Four cells of a row are typed, and the calculated amount and the adjustment are
 * derived from them through PriceAdjustmentRecord::calculate. Building the dialog makes zero rows
 * and then lays the stored values over them; recompute refreshes the derived cells after an edit.
 * addStoredValues runs the same calculation again for storing, so display and database follow one
 * formula.
 */
#include "app/modules/gas/App_PriceAdjustmentsDialog.h"

#include "app/records/PriceAdjustmentRecord.h"
#include "app/records/ProductRecord.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"

namespace {

// The grid's columns in order.
enum { quantity, pricePerUnit, calculatedAmount, quantityPerPackage, packagePrice, adjustmentAmount, columnCount };

// Built before the dialog itself, for the base class's constructor. It sets no text for a sheet
// without rows; the message for missing products comes from setUpMessage.
DaySheetDialog::Sheet priceAdjustmentsSheet(const tyxString& date)
{
    DaySheetDialog::Sheet sheet;
    sheet.title = tyxString(u"Price Adjustments for ") + formatDateForDisplay(date);
    sheet.table = PriceAdjustmentRecord::getTableName();
    sheet.keyColumn = u"ProductID";
    sheet.quantityColumn = u"Quantity";
    sheet.saveError = u"Error saving the changes";
    sheet.width = 1200;
    return sheet;
}

// The three results of one calculation. Only the calculated amount and the adjustment have grid
// columns; the charged amount is used just for storing, as SaleAmount.
struct Adjustment {
    double calculated = 0;
    double charged = 0;
    double adjustment = 0;
};

// Turns the four cell texts into numbers and gathers the results: calculate returns the adjustment
// and fills the other two through its last arguments. The parameters quantity and packagePrice
// hide the column numbers of the same name, so those cannot be used in here.
Adjustment adjust(const tyxString& quantity, const tyxString& price, const tyxString& perPackage,
                  const tyxString& packagePrice)
{
    Adjustment a;
    a.adjustment = PriceAdjustmentRecord::calculate(quantity.toDouble(), price.toDouble(), perPackage.toDouble(),
                                                    packagePrice.toDouble(), a.calculated, a.charged);
    return a;
}

} // namespace

App_PriceAdjustmentsDialog::App_PriceAdjustmentsDialog(const tyxString& day)
    : DaySheetDialog(day, priceAdjustmentsSheet(day))
{
    createControls();
}

// The products come first and the stored values second, because a stored row is placed by looking
// up its product's row. Without a database or a product list productCount stays 0, and
// setUpMessage reports that.
void App_PriceAdjustmentsDialog::createControls()
{
    // This order must match the column numbers in the enum above, since cells are written by those
    // numbers. columnCount is their end mark and no column itself.
    addColumns({{u"Quantity", u"Quantity", 1},
                {u"PricePerUnit", u"Price<br>Per Unit", 1},
                {u"CalculatedAmount", u"Calculated<br>Amount", 0},
                {u"QuantityPerPackage", u"Qty Per<br>Package", 1},
                {u"PackagePrice", u"Package<br>Price", 1},
                {u"AdjustmentAmount", u"Adjustment<br>Amount", 0}});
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
        // All six cells start at 0, the derived ones included, so a product without a stored row
        // is complete without a calculation.
        for (int column = 0; column < columnCount; ++column)
            grid.setCellTextAt(row, column, u"0");
    }
    std::vector<std::vector<tyxString>> stored;
    // The key is followed by the values in grid order, which the loop below relies on. If reading
    // fails, the rows keep their zeros.
    if (!readDay({u"ProductID", u"Quantity", u"PricePerUnit", u"CalculatedAmount", u"QuantityPerPackage",
                  u"PackagePrice", u"AdjustmentAmount"},
                 stored))
        return;
    for (const std::vector<tyxString>& sale : stored) {
        const int row = rowOfKey(sale[0]);
        if (row < 0)
            continue; // a product no longer listed: its row stays as stored
        // Handled apart from the loop because the quantity is shown with no decimals, while the
        // other columns get two.
        grid.setCellTextAt(row, quantity, gasday::storedNumberText(sale[1].toDouble(), 0));
        // The stored columns follow the key in the grid's order.
        for (int column = pricePerUnit; column < columnCount; ++column) {
            // The key takes position 0, so each value sits one place after its column number:
            // pricePerUnit is 1 and reads sale[2], adjustmentAmount is 5 and reads sale[6]. The
            // derived cells show what was stored and are not calculated again here.
            const tyxString& value = sale[static_cast<std::size_t>(column) + 1];
            grid.setCellTextAt(row, column, gasday::storedNumberText(value.toDouble(), 2));
        }
    }
}

// Returns an empty text once at least one product row was made, which means nothing to report.
tyxString App_PriceAdjustmentsDialog::setUpMessage() const
{
    if (productCount > 0)
        return tyxString();
    return u"You have not setup any products yet, please do so before attempting to enter your price adjustments";
}

// Recalculates one row after an edit. If the quantity or the unit price cannot be read, the
// derived cells stay as they are. The locals are called count and packageCost so that they do not
// hide the column numbers.
void App_PriceAdjustmentsDialog::recompute(int rowId)
{
    tyxString key, caption, count, price, perPackage, packageCost;
    if (!grid.getRowValues(rowId, u"Quantity", key, caption, count) ||
        !grid.getRowValues(rowId, u"PricePerUnit", key, caption, price))
        return;
    grid.getRowValues(rowId, u"QuantityPerPackage", key, caption, perPackage);
    grid.getRowValues(rowId, u"PackagePrice", key, caption, packageCost);
    const Adjustment a = adjust(count, price, perPackage, packageCost);
    // Only the derived cells are written; the typed ones keep their text.
    grid.setCellTextAt(rowId, calculatedAmount, tyxString::fromDouble(a.calculated, 2));
    grid.setCellTextAt(rowId, adjustmentAmount, tyxString::fromDouble(a.adjustment, 2));
}

// Calculates again from the typed cells and does not copy the derived ones. That is needed in any
// case for the charged amount, which no cell holds, and it keeps all three results consistent with
// the values stored beside them.
void App_PriceAdjustmentsDialog::addStoredValues(const tyxGroupedRow& row, std::vector<tyxStringPair>& fields) const
{
    const tyxString count = cellOf(row, u"Quantity");
    const tyxString price = cellOf(row, u"PricePerUnit");
    const tyxString perPackage = cellOf(row, u"QuantityPerPackage");
    const tyxString packageCost = cellOf(row, u"PackagePrice");
    const Adjustment a = adjust(count, price, perPackage, packageCost);
    // Typed values are stored as their cell text, derived ones with two decimals.
    fields.push_back({u"Quantity", count});
    fields.push_back({u"QuantityPerPackage", perPackage});
    fields.push_back({u"PackagePrice", packageCost});
    fields.push_back({u"PricePerUnit", price});
    fields.push_back({u"CalculatedAmount", tyxString::fromDouble(a.calculated, 2)});
    fields.push_back({u"SaleAmount", tyxString::fromDouble(a.charged, 2)});
    fields.push_back({u"AdjustmentAmount", tyxString::fromDouble(a.adjustment, 2)});
}
