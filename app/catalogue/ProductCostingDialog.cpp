/*
 * Fills a grid from one product's stored cost lines and keeps grid and database in step, command
 * by command. Adding, editing and deleting follow one order: check the product id, get the
 * selected row or the input, change the record, and touch the grid only after that has succeeded.
 * A failed save or removal shows a message and leaves the rows as they were. The itemid column
 * carries the uid of the record behind a row.
 */
#include "app/catalogue/ProductCostingDialog.h"

#include "app/catalogue/QuantityText.h"
#include "app/records/ProductCostingRecord.h"
#include "framework/core/MessageHook.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/LastDatabaseError.h"
#include "framework/ui/TypedNumber.h"
#include "framework/ui/ValueDialogs.h"
#include "framework/widgets/tyxGridColumn.h"

#include <vector>

namespace {

constexpr int leftAligned = 0;
constexpr int yesNo = 5;
constexpr int wholeRow = -1;
constexpr int shortField = 2;

const char16_t* const noProduct = u"Product ID not set";
const char16_t* const notRetrieved = u"Error retrieving the selected item information from the database";

// The three values of a line, all required; false when cancelled or the description is
// left empty.
bool askLine(tyxComponent* parent, const char16_t* title, tyxString& description, tyxString& quantity,
             tyxString& cost)
{
    // The three strings go in as the values offered and come back as typed, so addItem passes
    // empty ones and editItem the current ones.
    if (!askThreeStrings(parent, u"Description:", description, u"Quantity:", quantity, u"Cost:", cost, title,
                         wholeRow, shortField, shortField, true))
        return false;
    double typed = 0;
    if (!takeTypedNumber(*parent, quantity, u"Quantity:", false, typed) ||
        !takeTypedNumber(*parent, cost, u"Cost:", false, typed))
        return false;
    // An empty description ends the command without a message, just as cancelling does.
    return !description.isEmpty();
}

} // namespace

ProductCostingDialog::ProductCostingDialog(const tyxString& product)
    : tyxListDialog({u"Add Item", u"Edit Item", u"Delete Item"}), productId(product)
{
    placeButtonsBeside(120);
    grid.setCaption(u"Product Ingredients");
    const int text = tyxGridColumn::text;
    grid.addColumn(u"Description", u"Description", 60, leftAligned, false, text);
    grid.addColumn(u"Quantity", u"Quantity", 20, leftAligned, false, text);
    grid.addColumn(u"Cost", u"Cost", 20, leftAligned, false, text);
    // fillRow and the readers of the grid address cells by these column names, so a renamed column
    // must be renamed there too.
    grid.addColumn(u"itemid", u"itemid", 30, leftAligned, false, text, tyxString(), 9, 2, tyxColor(), tyxColor(),
                   false);
}

ProductCostingDialog::~ProductCostingDialog() = default;

void ProductCostingDialog::windowOpened(WindowEvent&) { buildUi(); }

void ProductCostingDialog::buildUi()
{
    setTitle(u"Product Costing");
    setSize(800, 500);
    setCentered(1);
    result = 0;
    if (layOutList())
        loadRows();
}

void ProductCostingDialog::loadRows()
{
    std::vector<ProductCostingRecord> lines;
    ProductCostingRecord::listOfProduct(productId, lines);
    for (const ProductCostingRecord& line : lines) {
        // A negative row means that none was added, and the line is then left out of the list.
        const std::int64_t row = grid.addRow();
        if (row >= 0)
            fillRow(row, line.getUid(), line.Description, wholeUnitsText(line.Quantity),
                    tyxString::fromDouble(line.Cost, 2));
    }
    // Filling the cells is loading, not editing, so the grid must not count it as a change.
    grid.clearModified();
}

void ProductCostingDialog::fillRow(std::int64_t row, const tyxString& key, const tyxString& description,
                                   const tyxString& quantity, const tyxString& cost)
{
    grid.setCellText(row, u"itemid", key);
    grid.setCellText(row, u"Description", description);
    grid.setCellText(row, u"Quantity", quantity);
    grid.setCellText(row, u"Cost", cost);
}

void ProductCostingDialog::addItem()
{
    // A line is stored under its product's id, so nothing is asked for until there is one.
    if (productId.isEmpty()) {
        showErrorMessage(noProduct, tyxString());
        return;
    }
    tyxString description, quantity, cost;
    if (!askLine(this, u"Add Item", description, quantity, cost))
        return;
    ProductCostingRecord line;
    line.ProductID = productId;
    line.Description = description;
    line.Quantity = quantity.toDouble();
    line.Cost = cost.toDouble();
    tyxString error;
    if (line.save(error) != 1) {
        showErrorMessage(u"Error adding item: " + error, tyxString());
        return;
    }
    // The row comes after the save, so a refused line does not appear in the list and getUid gives
    // the key of the stored record.
    const std::int64_t row = grid.addRow();
    if (row >= 0)
        fillRow(row, line.getUid(), description, quantity, cost);
}

void ProductCostingDialog::editItem()
{
    if (productId.isEmpty()) {
        showErrorMessage(noProduct, tyxString());
        return;
    }
    const std::int64_t row = selectedRow(u"Please select the item you wish to edit", tyxString());
    if (row < 0)
        return;
    tyxString description, quantity, cost;
    grid.getCellText(row, u"Description", description);
    grid.getCellText(row, u"Quantity", quantity);
    grid.getCellText(row, u"Cost", cost);
    // A description names one line of the product, letter case ignored.
    ProductCostingRecord line;
    // Uses the description still in the grid, before the prompt can change it. The record found is
    // the one saved below, so a new description renames that line instead of adding another.
    if (line.findByProductAndDescription(productId, description) != 1) {
        showErrorMessage(notRetrieved, tyxString());
        return;
    }
    // The list shows whole units; the prompt offers the quantity as stored, so an OK that
    // changes only the cost keeps its fraction.
    quantity = typedAmountText(line.Quantity);
    if (!askLine(this, u"Edit Item", description, quantity, cost))
        return;
    line.ProductID = productId;
    line.Description = description;
    line.Quantity = quantity.toDouble();
    line.Cost = cost.toDouble();
    tyxString error;
    if (line.save(error) != 1) {
        showErrorMessage(u"Error updating item: " + error, tyxString());
        return;
    }
    // Shows the quantity as typed: 2.5 stays 2.5 in the row until the next loadRows, which puts
    // whole units there.
    fillRow(row, line.getUid(), description, quantity, cost);
}

void ProductCostingDialog::deleteItem()
{
    if (productId.isEmpty()) {
        showErrorMessage(noProduct, tyxString());
        return;
    }
    const std::int64_t row = selectedRow(u"Please select the item you wish to delete", tyxString());
    if (row < 0)
        return;
    // Deletion goes by the record's key, not by the description as in editItem, and a row without
    // one is refused before the question is asked.
    const tyxString key = rowKey(row);
    if (key.isEmpty()) {
        showErrorMessage(notRetrieved, tyxString());
        return;
    }
    if (askQuestion(u"Are you sure you want to delete the selected item?", u"Confirm deletion", yesNo) != AnswerYes)
        return;
    if (ProductCostingRecord::remove(key) != 1) {
        showErrorMessage(withDatabaseReason(u"Error deleting selected item"), tyxString());
        return;
    }
    // The row goes last, so a line that could not be removed from the database stays visible.
    grid.deleteRow(row);
}
