#include "app/catalogue/ProductInventoryDialog.h"

#include "app/catalogue/ProductInventoryItemDialog.h"
#include "app/catalogue/QuantityText.h"
#include "app/records/ProductInventoryRecord.h"
#include "framework/core/MessageHook.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/LastDatabaseError.h"
#include "framework/widgets/tyxGridColumn.h"

#include <vector>

namespace {

constexpr int leftAligned = 0;
constexpr int yesNo = 5;

const char16_t* const noProduct = u"Product ID not set";
const char16_t* const notRetrieved = u"Error retrieving the selected item information from the database";

} // namespace

ProductInventoryDialog::ProductInventoryDialog(const tyxString& product)
    : tyxListDialog({u"Add Item", u"Edit Item", u"Delete Item"}), productId(product)
{
    placeButtonsBeside(120);
    grid.setCaption(u"Product Inventory");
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
    if (layOutList())
        loadRows();
}

void ProductInventoryDialog::loadRows()
{
    std::vector<ProductInventoryRecord> receipts;
    ProductInventoryRecord::listOfProduct(productId, receipts);
    for (const ProductInventoryRecord& receipt : receipts) {
        const std::int64_t row = grid.addRow();
        if (row >= 0)
            fillRow(row, receipt.getUid(), receipt.SupplierID, wholeUnitsText(receipt.Quantity),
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
    const std::int64_t row = selectedRow(u"Please select the item you wish to edit", tyxString());
    if (row < 0)
        return;
    ProductInventoryItemDialog entry(productId);
    const tyxString key = rowKey(row);
    grid.getCellText(row, u"SupplierID", entry.supplierId);
    grid.getCellText(row, u"Quantity", entry.quantityText);
    grid.getCellText(row, u"Cost", entry.costText);
    ProductInventoryRecord receipt;
    if (key.isEmpty() || receipt.findByUid(key) != 1) {
        showErrorMessage(notRetrieved, tyxString());
        return;
    }
    // The list shows whole units; the form offers the quantity as stored, so an OK that
    // changes only the cost keeps its fraction.
    entry.quantityText = typedAmountText(receipt.Quantity);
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
    const std::int64_t row = selectedRow(u"Please select the item you wish to delete", tyxString());
    if (row < 0)
        return;
    const tyxString key = rowKey(row);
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
