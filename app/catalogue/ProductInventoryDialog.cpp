#include "app/catalogue/ProductInventoryDialog.h"

#include "app/catalogue/ProductInventoryItemDialog.h"
#include "app/records/ProductInventoryRecord.h"
#include "framework/core/MessageHook.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxGridColumn.h"

#include <cmath>
#include <vector>

namespace {

constexpr int fill = tyxFormLayout::fill;
constexpr int leftAligned = 0;
constexpr int yesNo = 5;

const char16_t* const noProduct = u"Product ID not set";
const char16_t* const notRetrieved = u"Error retrieving the selected item information from the database";

// A stored quantity as the list shows it: its whole units.
tyxString wholeUnits(double quantity) { return tyxString::fromLong(static_cast<long>(std::trunc(quantity))); }

// A stored amount as the user would type it: cents kept, trailing zeros dropped.
tyxString typedForm(double amount)
{
    tyxString text = tyxString::fromDouble(amount, 2);
    while (text.endsWith(u"0", 0))
        text = text.substring(0, text.length() - 1);
    if (text.endsWith(u".", 0))
        text = text.substring(0, text.length() - 1);
    return text;
}

// The message of a failed delete, with the database's reason when it gave one.
tyxString withDatabaseReason(const char16_t* message)
{
    tyxString reason;
    if (IDatabase* db = theApplication().getDatabase())
        db->getLastError(reason);
    return reason.isEmpty() ? tyxString(message) : tyxString(message) + u": " + reason;
}

} // namespace

ProductInventoryDialog::ProductInventoryDialog(const tyxString& product) : productId(product)
{
    setUpButtons(
        {
            {&addButton, u"Add Item", u"add.gif"},
            {&editButton, u"Edit Item", u"edit.gif"},
            {&deleteButton, u"Delete Item", u"delete.gif"},
            {&closeButton, u"Close", u"close.gif"},
        },
        this);
    grid.setCaption(u"Product Inventory");
    grid.setRowNumbersVisible(false);
    const int text = tyxGridColumn::text;
    grid.addColumn(u"SupplierID", u"Supplier", 60, leftAligned, false, text);
    grid.addColumn(u"Quantity", u"Quantity", 20, leftAligned, false, text);
    grid.addColumn(u"Cost", u"Cost", 20, leftAligned, false, text);
    grid.addColumn(u"itemid", u"itemid", 30, leftAligned, false, text, tyxString(), 9, 2, tyxColor(), tyxColor(),
                   false);
}

ProductInventoryDialog::~ProductInventoryDialog() = default;

void ProductInventoryDialog::windowOpened(WindowEvent&) { buildUi(); }

void ProductInventoryDialog::buildUi()
{
    setTitle(u"Product Inventory");
    setSize(800, 500);
    setCentered(1);
    result = 0;
    tyxTablePanel* panel = getContentPanel();
    if (panel == nullptr || form.isApplied())
        return;
    form.insets(20)
        .columns({fill, 10, 120})
        .rows({30, 30, 30, fill, 30, 30})
        .cells({{&grid, 0, 0, 1, 6},
                {&addButton, 2, 0},
                {&editButton, 2, 1},
                {&deleteButton, 2, 2},
                {&closeButton, 2, 5}});
    form.applyTo(*panel);
    loadRows();
}

void ProductInventoryDialog::loadRows()
{
    std::vector<ProductInventoryRecord> receipts;
    ProductInventoryRecord::listOfProduct(productId, receipts);
    for (const ProductInventoryRecord& receipt : receipts) {
        const std::int64_t row = grid.addRow();
        if (row >= 0)
            fillRow(row, receipt.getUid(), receipt.SupplierID, wholeUnits(receipt.Quantity),
                    tyxString::fromDouble(receipt.Cost, 2));
    }
    grid.clearModified();
}

void ProductInventoryDialog::fillRow(std::int64_t row, const tyxString& key, const tyxString& supplier,
                                     const tyxString& quantity, const tyxString& cost)
{
    grid.setCellText(row, u"itemid", key);
    grid.setCellText(row, u"SupplierID", supplier);
    grid.setCellText(row, u"Quantity", quantity);
    grid.setCellText(row, u"Cost", cost);
}

void ProductInventoryDialog::actionPerformed(ActionEvent& event) { onAction(event); }

void ProductInventoryDialog::onAction(ActionEvent& event)
{
    if (event.sourceId == addButton.getId())
        addItem();
    else if (event.sourceId == editButton.getId())
        editItem();
    else if (event.sourceId == deleteButton.getId())
        deleteItem();
    else if (event.sourceId == closeButton.getId())
        onCancel();
}

void ProductInventoryDialog::onAccept()
{
    result = 1;
    dismiss();
}

void ProductInventoryDialog::onCancel()
{
    result = 0;
    dismiss();
}

void ProductInventoryDialog::addItem()
{
    if (productId.isEmpty()) {
        showErrorMessage(noProduct, tyxString());
        return;
    }
    ProductInventoryItemDialog entry(productId);
    entry.showModal(this);
    if (entry.accepted != 1)
        return;
    ProductInventoryRecord receipt;
    receipt.ProductID = productId;
    receipt.SupplierID = entry.supplierId;
    receipt.Quantity = entry.quantityText.toDouble();
    receipt.Cost = entry.costText.toDouble();
    tyxString error;
    if (receipt.save(error) != 1) {
        showErrorMessage(u"Error adding item: " + error, tyxString());
        return;
    }
    const std::int64_t row = grid.addRow();
    if (row >= 0)
        fillRow(row, receipt.getUid(), entry.supplierId, entry.quantityText, entry.costText);
}

void ProductInventoryDialog::editItem()
{
    if (productId.isEmpty()) {
        showErrorMessage(noProduct, tyxString());
        return;
    }
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showErrorMessage(u"Please select the item you wish to edit", tyxString());
        return;
    }
    ProductInventoryItemDialog entry(productId);
    tyxString key;
    grid.getCellText(row, u"SupplierID", entry.supplierId);
    grid.getCellText(row, u"Quantity", entry.quantityText);
    grid.getCellText(row, u"Cost", entry.costText);
    grid.getCellText(row, u"itemid", key);
    ProductInventoryRecord receipt;
    if (key.isEmpty() || receipt.findByUid(key) != 1) {
        showErrorMessage(notRetrieved, tyxString());
        return;
    }
    // The list shows whole units; the form offers the quantity as stored, so an OK that
    // changes only the cost keeps its fraction.
    entry.quantityText = typedForm(receipt.Quantity);
    entry.showModal(this);
    if (entry.accepted != 1)
        return;
    // The purchase order, invoice and shipment of a received row stay as they are.
    receipt.ProductID = productId;
    receipt.SupplierID = entry.supplierId;
    receipt.Quantity = entry.quantityText.toDouble();
    receipt.Cost = entry.costText.toDouble();
    tyxString error;
    if (receipt.save(error) != 1) {
        showErrorMessage(u"Error updating selected item: " + error, tyxString());
        return;
    }
    fillRow(row, key, entry.supplierId, entry.quantityText, entry.costText);
}

void ProductInventoryDialog::deleteItem()
{
    if (productId.isEmpty()) {
        showErrorMessage(noProduct, tyxString());
        return;
    }
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showErrorMessage(u"Please select the item you wish to delete", tyxString());
        return;
    }
    tyxString key;
    grid.getCellText(row, u"itemid", key);
    if (key.isEmpty()) {
        showErrorMessage(notRetrieved, tyxString());
        return;
    }
    if (askQuestion(u"Are you sure you want to delete the selected item?", u"Confirm deletion", yesNo) != AnswerYes)
        return;
    // The row goes with the units it brought in, in one transaction.
    if (ProductInventoryRecord::remove(key) != 1) {
        showErrorMessage(withDatabaseReason(u"Error deleting selected item"), tyxString());
        return;
    }
    grid.deleteRow(row);
}
