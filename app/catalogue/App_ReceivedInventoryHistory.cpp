/*
 * Lists stored receipt rows in a database grid and lets the user correct or delete the selected
 * one. applyFilter replaces the grid's filters and reopens the table. editItem and deleteItem
 * first take the row's key from selectedItem, then hand the change to ProductInventoryRecord and
 * reopen the list. reopen sets no filters itself, so it relies on those that applyFilter last put
 * on the grid.
 */
#include "app/catalogue/App_ReceivedInventoryHistory.h"

#include "app/records/ProductInventoryRecord.h"
#include "framework/core/MessageHook.h"
#include "framework/ui/ValueDialogs.h"
#include "framework/widgets/tyxGridColumn.h"

#include <cmath>

namespace {

constexpr int leftAligned = 0;
constexpr int rightAligned = 2;
constexpr int centred = 4;
constexpr int yesNo = 5;
constexpr int fill = tyxFormLayout::fill;

const char16_t* const table = u"ProductInventory";
const char16_t* const noSelection = u"No item is selected";

// Cuts the fraction toward zero, so 7.9 becomes 7; the cast needs a value that fits an int.
int wholeUnits(double quantity) { return static_cast<int>(std::trunc(quantity)); }

} // namespace

App_ReceivedInventoryHistory::App_ReceivedInventoryHistory()
{
    grid.setCaption(u"RECEIVED INVENTORY HISTORY");
    grid.setRowNumbersVisible(false);
    grid.addColumn(u"CreatedDate", u"Date", 15, centred, false, tyxGridColumn::date);
    grid.addColumn(u"ProductID", u"Product", 30, leftAligned, false, tyxGridColumn::lookup);
    // The column holds the product's key, and the lookup shows the Name of the Product row with
    // that tyxuid.
    grid.setLookupColumn(u"ProductID", u"Product", u"tyxuid", u"Name");
    grid.addColumn(u"SupplierID", u"Supplier", 30, leftAligned, false, tyxGridColumn::lookup);
    grid.setLookupColumn(u"SupplierID", u"Supplier", u"tyxuid", u"Name");
    grid.addColumn(u"Quantity", u"Quantity", 15, rightAligned, false, tyxGridColumn::text);
    grid.addColumn(u"Cost", u"Cost", 15, rightAligned, false, tyxGridColumn::amount);
    grid.addColumn(u"PurchaseOrderID", u"PO ID", 20, centred, false, tyxGridColumn::text);
    layout();
}

App_ReceivedInventoryHistory::~App_ReceivedInventoryHistory() = default;

void App_ReceivedInventoryHistory::layout()
{
    form.columns({fill, 10}).rows({fill}).cells({{&grid, 0, 0}}).applyTo(*this);
}

void App_ReceivedInventoryHistory::applyFilter(const tyxString& startDate, const tyxString& endDate,
                                               const tyxString& orderKey, const tyxString& supplierKey)
{
    // Filters add up, so the former set has to go first; otherwise an old date range would still
    // narrow the new one.
    grid.clearFilters();
    // Every value goes to the layer as a bound parameter; YYYYMMDD texts compare as dates.
    if (startDate.length() == 8)
        grid.addFilter(u"CreatedDate", u">=", startDate);
    // Both bounds are inclusive, and each is tested alone, so a single date gives a range open at
    // the other end.
    if (endDate.length() == 8)
        grid.addFilter(u"CreatedDate", u"<=", endDate);
    if (!orderKey.isEmpty())
        grid.addFilter(u"PurchaseOrderID", u"=", orderKey);
    else if (!supplierKey.isEmpty())
        grid.addFilter(u"SupplierID", u"=", supplierKey);
    reopen();
}

void App_ReceivedInventoryHistory::reopen()
{
    // No sort column: the layer's default, the row changed last first.
    grid.openTable(table, tyxString(), false);
}

bool App_ReceivedInventoryHistory::selectedItem(tyxString& key, double& quantity)
{
    const std::int64_t row = grid.getSelectedRow();
    // The row number is tested before it is used to read a cell. An empty key counts as no
    // selection, since the record calls need a key to name their row.
    if (row < 0 || !grid.getCellText(row, u"tyxuid", key) || key.isEmpty()) {
        showWarningMessage(noSelection, tyxString());
        return false;
    }
    tyxString text;
    grid.getCellText(row, u"Quantity", text);
    quantity = text.toDouble();
    return true;
}

void App_ReceivedInventoryHistory::editItem()
{
    tyxString key;
    double quantity = 0;
    if (!selectedItem(key, quantity))
        return;
    // value carries the stored quantity into the prompt and the answer back out.
    tyxString value = tyxString::fromDouble(quantity, 2);
    if (!askNumber(this, 1, 9999, 0, u"New Quantity", value, u"Enter the new quantity"))
        return;
    const int corrected = wholeUnits(value.toDouble());
    // Whole units are compared: a stored 5.5 answered with 5 gives 5 on both sides, so nothing is
    // written.
    if (corrected == wholeUnits(quantity))
        return;
    tyxString error;
    // A result other than 1 is a failure, with its text in error. The list reopens either way and
    // so shows what is stored.
    if (ProductInventoryRecord::correctQuantity(key, corrected, error) != 1)
        showErrorMessage(u"Error updating selected item: " + error, tyxString());
    reopen();
}

void App_ReceivedInventoryHistory::deleteItem()
{
    tyxString key;
    double quantity = 0;
    if (!selectedItem(key, quantity))
        return;
    // The key was read before the question, so the delete applies to the row selected when the
    // command began.
    if (askQuestion(u"Are you sure you want to delete the selected received item?", u"Confirm Deletion", yesNo) !=
        AnswerYes)
        return;
    tyxString error;
    if (ProductInventoryRecord::removeReceived(key, error) != 1)
        showErrorMessage(u"Error deleting selected item: " + error, tyxString());
    reopen();
}
