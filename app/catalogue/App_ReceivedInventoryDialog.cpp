/*
 * Books goods that arrive from a supplier, with or without a purchase order, one item at a time.
 * startReceipt() empties the grid and the shared header values and enables the two receive
 * buttons; loading an order then fills the grid with its lines. Receiving an item passes through
 * questions about product, supplier, invoice, quantity and cost, and a refusal ends it before the
 * item is booked. ProductInventoryRecord::receiveItem() does the writing, and the grid follows
 * after it succeeds. Supplier, invoice number and date are kept for the whole receipt, so later
 * items do not ask for them again.
 */
#include "app/catalogue/App_ReceivedInventoryDialog.h"

#include "app/catalogue/QuantityText.h"
#include "app/records/ProductInventoryRecord.h"
#include "app/records/ProductRecord.h"
#include "app/records/PurchaseOrderDetailRecord.h"
#include "app/records/PurchaseOrderRecord.h"
#include "app/records/SupplierRecord.h"
#include "app/search/CategorySearchDialog.h"
#include "app/search/RecordFormOpeners.h"
#include "framework/core/MessageHook.h"
#include "framework/ui/TypedNumber.h"
#include "framework/ui/ValueDialogs.h"
#include "framework/ui/tyxWaitCursor.h"
#include "framework/widgets/tyxGridColumn.h"


namespace {

constexpr int fill = tyxFormLayout::fill;
constexpr int leftAligned = 0;
constexpr int rightAligned = 2;
constexpr int centred = 4;
constexpr int yesNo = 5;
constexpr int wholeRow = -1;

const char16_t* const noInvoice = u"You must enter the supplier invoice number before an item can be received";
const char16_t* const saveFailed = u"Error encountered when saving the entered quantity";

// The whole units of a typed quantity: the text's leading integer.
int typedUnits(const tyxString& quantity) { return quantity.toInt(); }

// The whole units of a stored quantity, toward zero, as the count moved by them.

bool isMapped(const tyxString& flag) { return flag.equalsIgnoreCase(u"Y"); }

// The product an order line names: its own ProductID while that is an active product (a
// renamed SKU may since belong to another one), else its Sku, else (when asked) its name.
bool findLineProduct(const tyxString& productId, const tyxString& sku, const tyxString& name, bool byName,
                     ProductRecord& product)
{
    // The steps run from the surest match to the weakest and stop at the first hit, which fills
    // product. An empty text skips its step, so a blank is never searched for.
    if (!productId.isEmpty() && product.findByUid(productId) == 1)
        return true;
    // Reached when the line has no ProductID or its product is not found as an active one.
    if (!sku.isEmpty() && product.findBySku(sku) == 1)
        return true;
    // A name is the weakest link, so the caller decides: appendOrderLine() passes false while
    // loading, mapRow() passes true once the user wants to receive that row.
    return byName && !name.isEmpty() && product.findByName(name) == 1;
}

} // namespace

App_ReceivedInventoryDialog::App_ReceivedInventoryDialog() { createControls(); }

App_ReceivedInventoryDialog::~App_ReceivedInventoryDialog() = default;

void App_ReceivedInventoryDialog::createControls()
{
    headerPanel.setTitle(u"SELECTED SUPPLIER");
    // These fields just display; refreshHeader() fills them from the values the prompts collected.
    for (tyxTextField* field : {&supplierField, &invoiceField, &shipmentField})
        field->setEnabled(0);
    setUpButtons({{&purchaseOrderButton, u"Purchase Order", u"select.gif"},
                  {&noPurchaseOrderButton, u"No Purchase Order", u"select.gif"},
                  {&receivePoItemButton, u"Receive PO Item", u"add.gif"},
                  {&receiveNonPoItemButton, u"Receive Non-PO Item", u"add.gif"},
                  {&doneButton, u"Done", u"ok.gif"}},
                 this);
    // Both stay off until startReceipt(), so no item can be received before the user has chosen to
    // work with or without an order.
    receivePoItemButton.setEnabled(0);
    receiveNonPoItemButton.setEnabled(0);

    grid.setCaption(u"RECEIVED INVENTORY");
    grid.setRowNumbersVisible(false);
    const int text = tyxGridColumn::text;
    // The entries that end in false are hidden. They keep the keys and the mapping flag with the
    // row, and the receiving methods read them back by these names.
    grid.addColumns({
        {u"Description", u"Product Name", 30, leftAligned, text},
        {u"Sku", u"Sku", 25, leftAligned, text},
        {u"OrderQuantity", u"Ordered<br>Quantity", 15, rightAligned, text},
        {u"ReceivedQuantity", u"Received<br>Quantity", 15, rightAligned, text},
        {u"Cost", u"Cost/Unit", 15, rightAligned, text},
        {u"PurchaseOrderID", u"PO ID", 25, centred, text},
        {u"ProductID", u"Product ID", 30, centred, text, false},
        {u"SupplierID", u"Supplier ID", 30, leftAligned, text, false},
        {u"SupplierInvoiceNo", u"", 30, leftAligned, text, false},
        {u"ShipmentDate", u"", 30, leftAligned, text, false},
        {u"PurchaseOrderItemID", u"", 30, centred, text, false},
        {u"MappedToExistingProduct", u"", 30, centred, text, false},
    });
}

void App_ReceivedInventoryDialog::windowOpened(WindowEvent&) { buildUi(); }

void App_ReceivedInventoryDialog::buildUi()
{
    setTitle(u"RECEIVE INVENTORY");
    setSize(1200, 720);
    setCentered(1);
    result = 0;
    // The supplier is not reset here, and refreshHeader() shows whatever supplierId holds.
    supplierInvoiceNo = shipmentDate = tyxString();
    refreshHeader();
    tyxTablePanel* panel = getContentPanel();
    if (panel == nullptr || form.isApplied())
        return;
    headerForm.columns({fill, 10, 200, 10, 200})
        .rows({30, 30})
        .captionsAbove({{0, u"Selected Supplier:", &supplierField, 1, 0},
                        {0, u"Supplier Invoice No.:", &invoiceField, 1, 2},
                        {0, u"Shipment Received Date:", &shipmentField, 1, 4}});
    // Two layouts are nested: the three fields are placed inside headerPanel, which is itself one
    // cell of the outer form below.
    headerForm.applyTo(headerPanel);
    // The grid starts in row 3 and covers four rows, 3 to 6, beside the receive buttons in rows 3
    // and 4 and Done in row 6. Row 5 takes the spare height, which keeps Done at the bottom.
    form.insets(20)
        .columns({150, 150, fill, 10, 180})
        .rows({50, 50, 5, 30, 30, fill, 30})
        .cells({{&headerPanel, 0, 0, 3, 2},
                {&purchaseOrderButton, 4, 0},
                {&noPurchaseOrderButton, 4, 1},
                {&grid, 0, 3, 3, 4},
                {&receivePoItemButton, 4, 3},
                {&receiveNonPoItemButton, 4, 4},
                {&doneButton, 4, 6}});
    form.applyTo(*panel);
}

void App_ReceivedInventoryDialog::refreshHeader()
{
    // Starts as the key, so a supplier that cannot be found shows its key instead of a blank; with
    // no key the field is empty.
    tyxString supplierName = supplierId;
    SupplierRecord supplier;
    if (!supplierId.isEmpty() && supplier.findByUid(supplierId) == 1)
        supplierName = supplier.Name;
    supplierField.setText(supplierName);
    invoiceField.setText(supplierInvoiceNo);
    shipmentField.setText(shipmentDate);
    headerPanel.repaint();
}

void App_ReceivedInventoryDialog::actionPerformed(ActionEvent& event) { onAction(event); }

void App_ReceivedInventoryDialog::onAction(ActionEvent& event)
{
    if (event.sourceId == purchaseOrderButton.getId())
        loadPurchaseOrder();
    else if (event.sourceId == noPurchaseOrderButton.getId())
        clearPurchaseOrder();
    else if (event.sourceId == receivePoItemButton.getId())
        receivePoItem();
    else if (event.sourceId == receiveNonPoItemButton.getId())
        receiveNonPoItem();
    else if (event.sourceId == doneButton.getId())
        closeWithCancel();
}

// What was received is stored already: the window closes whatever way it is left.
void App_ReceivedInventoryDialog::onAccept() { closeWithOk(); }

void App_ReceivedInventoryDialog::onCancel() { closeWithCancel(); }

void App_ReceivedInventoryDialog::closeWithOk()
{
    result = 1;
    close();
}

void App_ReceivedInventoryDialog::closeWithCancel()
{
    result = 0;
    close();
}

// Begins a new receipt for both loadPurchaseOrder() and clearPurchaseOrder(), which refresh the
// header afterwards. The rows removed are a display: items already received stay booked.
void App_ReceivedInventoryDialog::startReceipt()
{
    // All four belong to one receipt. Were the old invoice number kept, haveInvoice() would return
    // at once and book the new goods under it.
    supplierId = supplierInvoiceNo = shipmentDate = purchaseOrderKey = tyxString();
    grid.removeAllRows();
    receivePoItemButton.setEnabled(1);
    receiveNonPoItemButton.setEnabled(1);
    receivePoItemButton.repaint();
    receiveNonPoItemButton.repaint();
}

void App_ReceivedInventoryDialog::loadPurchaseOrder()
{
    tyxString number;
    if (!askString(this, u"Purchase Order Number:", number, 0, tyxString(), wholeRow))
        return;
    // Created after the prompt, so the wait cursor covers the loading and ends when the method
    // returns.
    tyxWaitCursor waiting(*this);
    PurchaseOrderRecord order;
    // The order is loaded before startReceipt(), so a number that is not found leaves the current
    // receipt and its rows alone.
    if (order.loadByNativeId(number) != 1) {
        showWarningMessage(u"Unable to retrieve the specified purchase order number.", u"Purchase order not found");
        return;
    }
    startReceipt();
    // The key and the supplier have to be set after startReceipt(), which empties them, and before
    // the lines are added, since appendOrderLine() copies both into its row.
    purchaseOrderKey = order.getUid();
    supplierId = order.SupplierID;
    refreshHeader();
    // Each cell written would paint the grid again: it shows once, filled.
    grid.setPaintEnabled(0);
    for (const PurchaseOrderDetailRecord& line : order.lines)
        appendOrderLine(line);
    grid.setPaintEnabled(1);
    grid.repaint();
}

void App_ReceivedInventoryDialog::appendOrderLine(const PurchaseOrderDetailRecord& line)
{
    const std::int64_t row = grid.addRow();
    if (row < 0)
        return;
    ProductRecord product;
    // A line ordered as "OLD-1" whose ProductID is an active product now called "NEW-1" is mapped
    // and shows "NEW-1". If neither ProductID nor Sku finds a product, the row keeps the line's
    // name, has empty Sku and ProductID cells and is marked "N", which makes receivePoItem() call
    // mapRow() for it.
    const bool mapped = findLineProduct(line.ProductID, line.Sku, line.Name, false, product);
    grid.setCellText(row, u"Description", line.Name);
    grid.setCellText(row, u"Sku", mapped ? product.Sku : tyxString());
    grid.setCellText(row, u"ProductID", mapped ? product.getUid() : tyxString());
    grid.setCellText(row, u"MappedToExistingProduct", mapped ? u"Y" : u"N");
    grid.setCellText(row, u"OrderQuantity", wholeUnitsText(line.OrderQuantity));
    grid.setCellText(row, u"ReceivedQuantity", wholeUnitsText(line.ReceivedQuantity));
    grid.setCellText(row, u"Cost", tyxString::fromDouble(line.UnitCost, 2));
    grid.setCellText(row, u"PurchaseOrderID", purchaseOrderKey);
    grid.setCellText(row, u"SupplierID", supplierId);
    // This key links the row to the stored order line: mapRow() reads the line again by it, and
    // receivePoItem() passes it on with the receipt.
    grid.setCellText(row, u"PurchaseOrderItemID", line.getUid());
}

// Starts a receipt with no order behind it. The supplier is then unknown, so the first item asks
// for it in haveSupplierAndInvoice().
void App_ReceivedInventoryDialog::clearPurchaseOrder()
{
    startReceipt();
    refreshHeader();
    grid.repaint();
}

// Writes the product's present data over the row and marks it as mapped. Quantities and cost are
// left alone, and repainting is up to the caller.
void App_ReceivedInventoryDialog::showProduct(std::int64_t row, const ProductRecord& product)
{
    grid.setCellText(row, u"Sku", product.Sku);
    grid.setCellText(row, u"ProductID", product.getUid());
    grid.setCellText(row, u"Description", product.Name);
    grid.setCellText(row, u"MappedToExistingProduct", u"Y");
}

// Tries again to find a product for a row marked "N", this time by name as well. On success the
// row is marked "Y", so the search is not repeated even if the user cancels a later question.
bool App_ReceivedInventoryDialog::mapRow(std::int64_t row)
{
    tyxString sku, description, lineKey;
    grid.getCellText(row, u"Sku", sku);
    grid.getCellText(row, u"Description", description);
    grid.getCellText(row, u"PurchaseOrderItemID", lineKey);
    // The stored line may name its product by now (its ProductID or Sku), else its name.
    tyxString lineProduct;
    PurchaseOrderDetailRecord line;
    // A row without a line key, or whose line is no longer found, goes on with what the grid
    // shows: its Sku and its name.
    if (!lineKey.isEmpty() && line.findByUid(lineKey) == 1) {
        lineProduct = line.ProductID;
        // The row's own Sku has priority. An unmapped row was given an empty one at loading, so
        // the stored line's Sku takes its place.
        if (sku.isEmpty())
            sku = line.Sku;
    }
    ProductRecord product;
    if (!findLineProduct(lineProduct, sku, description, true, product)) {
        showErrorMessage(u"Unable to map the selected item to an existing product", tyxString());
        return false;
    }
    showProduct(row, product);
    grid.setCellText(row, u"PurchaseOrderID", purchaseOrderKey);
    grid.repaint();
    return true;
}

bool App_ReceivedInventoryDialog::haveInvoice()
{
    // The number entered for the first item serves for the rest of the receipt, until
    // startReceipt() empties it.
    if (!supplierInvoiceNo.isEmpty())
        return true;
    tyxString invoice, date;
    if (askTwoStrings(this, u"Supplier Invoice Number:", invoice, u"Shipment Date:", date, tyxString(), wholeRow,
                      wholeRow, true)) {
        // Trimmed before it is kept, so a number made of spaces counts as empty and is refused
        // below. The date may stay empty.
        supplierInvoiceNo = invoice.trim();
        shipmentDate = date.trim();
        refreshHeader();
    }
    if (supplierInvoiceNo.isEmpty()) {
        showErrorMessage(noInvoice, tyxString());
        return false;
    }
    return true;
}

// Used for items that are not on an order. With a supplier already known, from an order for
// instance, haveInvoice() asks for the number and date alone; otherwise all three are asked
// together.
bool App_ReceivedInventoryDialog::haveSupplierAndInvoice()
{
    if (!supplierInvoiceNo.isEmpty())
        return true;
    if (!supplierId.isEmpty())
        return haveInvoice();
    tyxString name, invoice, date;
    askThreeStrings(this, u"Supplier Name:", name, u"Supplier Invoice Number:", invoice, u"Shipment Date:", date,
                    tyxString(), wholeRow, wholeRow, wholeRow, true);
    name.trim();
    invoice.trim();
    date.trim();
    // The invoice number is checked first, so when both it and the name are missing the user hears
    // about the number.
    if (invoice.isEmpty()) {
        showErrorMessage(noInvoice, tyxString());
        return false;
    }
    if (name.isEmpty()) {
        showErrorMessage(u"You must specify the supplier name from whom you received the inventory", tyxString());
        return false;
    }
    // The receipt takes the three only with its supplier: an invoice without one would
    // skip this question at the next item.
    tyxString supplierKey;
    SupplierRecord supplier;
    // The name has to match a supplier on file. Otherwise the supplier form opens, and the key it
    // returns is used, so the receipt may end up with a supplier named differently from what was
    // typed.
    if (supplier.findByName(name) == 1) {
        supplierKey = supplier.getUid();
    } else {
        tyxString savedName;
        if (openSupplierForm(this, supplierKey, savedName) != 1 || supplierKey.isEmpty()) {
            showErrorMessage(u"You must add or select an existing supplier in order to receive shipments that are "
                             u"not associated with a purchase order",
                             tyxString());
            return false;
        }
    }
    supplierId = supplierKey;
    supplierInvoiceNo = invoice;
    shipmentDate = date;
    refreshHeader();
    return true;
}

bool App_ReceivedInventoryDialog::costAccepted(double cost)
{
    // One cent is the smallest cost taken without a question: 0.01 passes, while 0 or 0.004 asks.
    // Answering No stops both callers before they write anything.
    if (cost >= 0.01)
        return true;
    if (askQuestion(u"You did not specify a cost, are you sure you want to save the received quantity without "
                    u"specifying the cost?",
                    u"Cost Missing", yesNo) == AnswerYes)
        return true;
    showWarningMessage(u"Nothing added", tyxString());
    return false;
}

// Receives goods for the selected row. The product is settled first, then the invoice, then
// quantity and cost, so the user is not asked for figures that could not be booked. The write
// follows, and the row is changed after it.
void App_ReceivedInventoryDialog::receivePoItem()
{
    const std::int64_t row = grid.getSelectedRow();
    // A selection past the last row is treated like none, since the row number is used for all the
    // cell reads and writes below.
    if (row < 0 || row >= grid.getRowCount()) {
        showWarningMessage(u"Please select the item for which you received inventory", tyxString());
        return;
    }
    tyxString mapped;
    grid.getCellText(row, u"MappedToExistingProduct", mapped);
    if (!isMapped(mapped) && !mapRow(row))
        return;
    if (!haveInvoice())
        return;
    tyxString quantityText, costText;
    // A cancelled prompt and a quantity below one whole unit both end here without a message:
    // "0.5" has the leading integer 0 and is not received.
    if (!askTwoStrings(this, u"Quantity Received:", quantityText, u"Cost Per Item", costText, tyxString(), wholeRow,
                       wholeRow, true) ||
        typedUnits(quantityText) < 1)
        return;
    double cost = 0;
    // The question about a missing cost comes after the text was accepted as a number, as it works
    // on the value in cost.
    if (!takeTypedNumber(*this, costText, u"Cost Per Item", false, cost) || !costAccepted(cost))
        return;

    tyxString productId, lineKey, receivedText;
    grid.getCellText(row, u"ProductID", productId);
    grid.getCellText(row, u"PurchaseOrderItemID", lineKey);
    grid.getCellText(row, u"ReceivedQuantity", receivedText);
    // A row received without an order names no line, whatever order is loaded.
    ProductInventoryRecord receipt;
    receipt.ProductID = productId;
    receipt.PurchaseOrderID = lineKey.isEmpty() ? tyxString() : purchaseOrderKey;
    receipt.SupplierID = supplierId;
    receipt.SupplierInvoiceNo = supplierInvoiceNo;
    receipt.ShipmentDate = shipmentDate;
    receipt.Cost = cost;
    receipt.Quantity = quantityText.toDouble();
    tyxString error;
    // The null pointer says there is no product to create, because the row is mapped by now. For a
    // row that receiveNonPoItem() added, the line key is empty, so neither an order nor an order
    // line is named.
    if (ProductInventoryRecord::receiveItem(receipt, nullptr, purchaseOrderKey.isEmpty() ? tyxString() : lineKey,
                                            error) != 1) {
        showErrorMessage(tyxString(saveFailed) + u": " + error, tyxString());
        return;
    }
    // No return may come between this and setPaintEnabled(1), or the grid would stay unpainted.
    grid.setPaintEnabled(0);
    // The row is brought up to date by adding, not by reading the order again: a row showing 4
    // that takes in 3 more then shows 7. An empty cell counts as 0.
    grid.setCellText(row, u"ReceivedQuantity", tyxString::fromInt(receivedText.toInt() + wholeUnits(receipt.Quantity)));
    grid.setCellText(row, u"Cost", tyxString::fromDouble(cost, 2));
    grid.setCellText(row, u"SupplierID", supplierId);
    grid.setCellText(row, u"SupplierInvoiceNo", supplierInvoiceNo);
    grid.setCellText(row, u"ShipmentDate", shipmentDate);
    grid.setCellText(row, u"PurchaseOrderID", receipt.PurchaseOrderID);
    grid.setPaintEnabled(1);
    grid.repaint();
}

// Prepares a product for an unknown SKU once the user has picked its category. It fills the record
// in memory and writes nothing; receiveItem() gets it from receiveNonPoItem(). Leaving the
// category search without a choice refuses the whole item.
bool App_ReceivedInventoryDialog::newProductFor(const tyxString& sku, const tyxString& name, ProductRecord& product)
{
    CategorySearchDialog search(u"STOCK");
    search.setTitle(u"Select the category of the new product " + sku);
    search.showModal(this);
    tyxString category, display;
    if (search.getSelection(category, display) != 1 || category.isEmpty()) {
        showErrorMessage(u"Nothing received: the new product " + sku + u" needs a category", tyxString());
        return false;
    }
    product.clear();
    product.Sku = sku;
    product.Name = name;
    product.CategoryID = category;
    return true;
}

// Receives an item that is on no order line, either during an order or without one. The row added
// at the end is marked as mapped but has no line key, so receiving it again through
// receivePoItem() books it without an order too.
void App_ReceivedInventoryDialog::receiveNonPoItem()
{
    if (!haveSupplierAndInvoice())
        return;
    tyxString sku, name, quantityText, costText;
    if (!askFourStrings(this, u"Sku:", sku, u"Product Name:", name, u"Received Quantity:", quantityText,
                        u"Cost Per Item", costText, tyxString(), wholeRow, wholeRow, wholeRow, wholeRow))
        return;
    sku.trim();
    name.trim();
    // Checked after trimming, so a SKU or name made of spaces counts as missing. The quantity
    // needs at least one whole unit, as for an order line, but here a message says so.
    if (typedUnits(quantityText) < 1 || sku.isEmpty() || name.isEmpty()) {
        showErrorMessage(u"You must enter the product sku, product name, and the received quantity", tyxString());
        return;
    }
    double cost = 0;
    if (!takeTypedNumber(*this, costText, u"Cost Per Item", false, cost) || !costAccepted(cost))
        return;

    // An existing product keeps its own name; a new SKU becomes a product in the same
    // write as its receipt.
    ProductRecord product;
    ProductRecord made;
    // This one look-up decides the rest: a known SKU uses product and skips the category question,
    // an unknown one uses made.
    const bool exists = product.findBySku(sku) == 1;
    if (!exists && !newProductFor(sku, name, made))
        return;
    ProductInventoryRecord receipt;
    // An empty ProductID goes together with the pointer to made in the call below, and a filled
    // one with a null pointer, so the product is named in exactly one way. PurchaseOrderID is not
    // set, even while an order is loaded, because the item is none of its lines.
    receipt.ProductID = exists ? product.getUid() : tyxString();
    receipt.SupplierID = supplierId;
    receipt.SupplierInvoiceNo = supplierInvoiceNo;
    receipt.ShipmentDate = shipmentDate;
    receipt.Cost = cost;
    receipt.Quantity = quantityText.toDouble();
    tyxString error;
    if (ProductInventoryRecord::receiveItem(receipt, exists ? nullptr : &made, tyxString(), error) != 1) {
        showErrorMessage(tyxString(saveFailed) + u": " + error, tyxString());
        return;
    }
    grid.setPaintEnabled(0);
    const std::int64_t row = grid.addRow();
    // The receipt is stored by now, so a row that cannot be added costs the display and nothing
    // else.
    if (row >= 0) {
        showProduct(row, exists ? product : made);
        // A new row has no earlier quantity to add to, so it shows this receipt alone.
        grid.setCellText(row, u"ReceivedQuantity", tyxString::fromInt(wholeUnits(receipt.Quantity)));
        grid.setCellText(row, u"Cost", tyxString::fromDouble(cost, 2));
        grid.setCellText(row, u"SupplierID", supplierId);
        grid.setCellText(row, u"SupplierInvoiceNo", supplierInvoiceNo);
        grid.setCellText(row, u"ShipmentDate", shipmentDate);
        grid.setSelectedRow(row);
    }
    grid.setPaintEnabled(1);
    grid.repaint();
}
