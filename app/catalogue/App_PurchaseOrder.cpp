/*
 * Edits one purchase order, with the grid holding the lines as the user changes them and the
 * record holding the order as last loaded, started or saved. Loading goes through takeLoaded() to
 * showOrder(), which rebuilds the grid from the record; saveOrder() goes the other way, builds a
 * record from the rows and then shows it again. The commands that bring in another order first
 * pass confirmClose(), which offers to save. Printing and mailing use the record, not the grid, so
 * they are refused while the two may differ.
 */
#include "app/catalogue/App_PurchaseOrder.h"

#include "app/catalogue/PurchaseOrderDocument.h"
#include "app/catalogue/QuantityText.h"
#include "app/records/CurrentUserRights.h"
#include "app/records/ProductRecord.h"
#include "app/records/SupplierRecord.h"
#include "app/search/ProductSearchDialog.h"
#include "app/search/PurchaseOrderSearchDialog.h"
#include "app/search/SupplierSearchDialog.h"
#include "framework/core/MessageHook.h"
#include "framework/database/LastDatabaseError.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/ValueDialogs.h"
#include "framework/ui/tyxPaintPause.h"
#include "framework/widgets/tyxGridColumn.h"

namespace {

constexpr int leftAligned = 0;
constexpr int rightAligned = 2;
constexpr int centred = 4;
constexpr int yesNo = 5;
constexpr int fill = tyxFormLayout::fill;

const char16_t* const newOrderCaption = u"O R D E R # (New Order)";
const char16_t* const orderCaption = u"O R D E R # ";

} // namespace

App_PurchaseOrder::App_PurchaseOrder() { layout(); }

App_PurchaseOrder::~App_PurchaseOrder() = default;

void App_PurchaseOrder::createControls()
{
    // The field is for display; showSupplierName() fills it from the supplier key of the order.
    supplierField.setEnabled(0);
    menu.setItemHeight(40);
    menu.setActionHandler(this);
    // An entry with a null caption becomes a separator, and its command is just a filler that is
    // not used. The others take their command number as the item key.
    const std::pair<const char16_t*, Command> entries[] = {
        {u"New Order", NewOrder}, {u"Find Order", FindOrder}, {u"Find Order By Number", FindOrderByNumber},
        {nullptr, NewOrder},      {u"Add Item", AddItem},     {u"Delete Item", DeleteItem},
        {nullptr, NewOrder},      {u"Save", Save},            {u"Print", Print},
        {u"Email Order", EmailOrder}};
    for (const auto& [caption, command] : entries) {
        if (caption == nullptr)
            menu.addSeparator();
        else
            menu.addItem(caption, tyxString::fromInt(command), tyxString(), defaultButtonColor(),
                         defaultButtonTextColor());
    }
    grid.setCaption(u"PURCHASE ORDER");
    grid.setRowNumbersVisible(false);
    const int text = tyxGridColumn::text;
    grid.addColumn(u"Sku", u"Sku", 20, leftAligned, true, text);
    grid.addColumn(u"SupplierSku", u"Supplier<br>Sku", 20, leftAligned, true, text);
    grid.addColumn(u"Name", u"Name", 30, leftAligned, true, text);
    grid.addColumn(u"OrderQuantity", u"Ordered<br>Qty", 10, centred, true, text);
    grid.addColumn(u"ReceivedQuantity", u"Received<br>Qty", 10, centred, false, text);
    grid.addColumn(u"UnitCost", u"Unit Cost", 10, rightAligned, true, tyxGridColumn::amount);
    // This hidden column and the next carry the line key and the product key with the row, so
    // saveOrder() can read them back by name even after rows above were deleted.
    grid.addColumn(u"itemid", u"itemid", 30, leftAligned, false, text, tyxString(), 9, 2, tyxColor(), tyxColor(),
                   false);
    grid.addColumn(u"ProductID", u"ProductID", 30, leftAligned, false, text, tyxString(), 9, 2, tyxColor(),
                   tyxColor(), false);
}

void App_PurchaseOrder::layout()
{
    // The constructor calls layout() alone, so the columns and menu items are made here before the
    // controls are placed.
    createControls();
    form.columns({120, 300, fill, 10, 180})
        .rows({30, 10, fill})
        .fields({{0, u"Selected Supplier:", &supplierField}})
        .cells({{&grid, 0, 2, 3}, {&menu, 4, 2}})
        .applyTo(*this);
}

void App_PurchaseOrder::onAction(ActionEvent& event)
{
    if (event.sourceId != menu.getId())
        return;
    // The command number arrives as the event's id; a number without a case does nothing.
    switch (event.id) {
    case NewOrder: newOrder(); break;
    case FindOrder: findOrder(); break;
    case FindOrderByNumber: findOrderByNumber(); break;
    case AddItem: addItem(); break;
    case DeleteItem: deleteItem(); break;
    case Save: saveOrder(); break;
    case Print: printOrder(); break;
    case EmailOrder: emailOrder(); break;
    default: break;
    }
}

// Clears both marks that isChanged() combines: the flag for added and deleted rows and the grid's
// own mark for edited cells. It has to run after the grid is filled, so that filling it does not
// count as an edit.
void App_PurchaseOrder::setUnchanged()
{
    changed = false;
    grid.clearModified();
}

// Also asked before another order replaces a changed one.
bool App_PurchaseOrder::confirmClose()
{
    if (!isChanged())
        return true;
    const int answer = askQuestion(u"This order has been modified, SAVE CHANGES?", u"SAVE CHANGES?", yesNo);
    // The outcome of the save is the answer: if it fails, false keeps the order and its edits on
    // screen.
    if (answer == AnswerYes)
        return saveOrder();
    // A box that could not be shown keeps the edits on screen.
    return answer == AnswerNo;
}

void App_PurchaseOrder::newOrder()
{
    if (!confirmClose())
        return;
    SupplierSearchDialog search(getCurrentUserRights().EditSuppliers ? 1 : 0);
    search.showModal(this);
    tyxString supplier, name;
    // The old order is still untouched here, so leaving the search without a supplier changes
    // nothing.
    if (search.getSelection(supplier, name) != 1 || supplier.isEmpty())
        return;
    // A cleared record with just a supplier is the new order. Nothing is written to the database
    // until saveOrder().
    order.clear();
    order.SupplierID = supplier;
    {
        // The pause lasts to the end of this block, so the empty grid and its new caption appear
        // together.
        tyxPaintPause pause(grid);
        grid.removeAllRows();
        grid.setCaption(newOrderCaption);
    }
    showSupplierName(supplier);
    // A chosen supplier alone does not count as a change, so closing right after this asks
    // nothing.
    setUnchanged();
}

void App_PurchaseOrder::findOrder()
{
    if (!confirmClose())
        return;
    PurchaseOrderSearchDialog search;
    search.showModal(this);
    tyxString key, display;
    if (search.getSelection(key, display) == 1 && !key.isEmpty())
        loadOrder(key);
}

void App_PurchaseOrder::findOrderByNumber()
{
    if (!confirmClose())
        return;
    tyxString number;
    if (askString(this, u"Order Number:", number, 0, tyxString(), 0))
        loadOrderByNumber(number);
}

// The caller has already run the load into the record passed here, and found is its outcome, 1 for
// success. The record is moved from, so the caller must not use it afterwards.
bool App_PurchaseOrder::takeLoaded(PurchaseOrderRecord& loaded, int found)
{
    // A failed load clears the record it loads into: the held order stays as it was.
    if (found != 1)
        return false;
    order = std::move(loaded);
    showOrder();
    return true;
}

bool App_PurchaseOrder::loadOrder(const tyxString& key)
{
    PurchaseOrderRecord loaded;
    // The load fills the local record while the arguments are evaluated. takeLoaded() gets the
    // same object by reference, so it sees the finished record whichever argument is evaluated
    // first.
    return takeLoaded(loaded, loaded.load(key));
}

bool App_PurchaseOrder::loadOrderByNumber(const tyxString& orderNumber)
{
    PurchaseOrderRecord loaded;
    return takeLoaded(loaded, loaded.loadByNativeId(orderNumber));
}

// Unsaved edits in the grid are lost here, since all rows are replaced. findOrder() therefore asks
// through confirmClose() first, and saveOrder() calls this after the edits are stored.
void App_PurchaseOrder::showOrder()
{
    {
        tyxPaintPause pause(grid);
        grid.removeAllRows();
        grid.setCaption(orderCaption + order.NativeID);
        for (const PurchaseOrderDetailRecord& line : order.lines) {
            const std::int64_t row = grid.addRow();
            if (row < 0)
                break;
            grid.setCellText(row, u"itemid", line.getUid());
            grid.setCellText(row, u"ProductID", line.ProductID);
            grid.setCellText(row, u"Sku", line.Sku);
            grid.setCellText(row, u"SupplierSku", line.SupplierSku);
            grid.setCellText(row, u"Name", line.Name);
            grid.setCellText(row, u"OrderQuantity", wholeUnitsText(line.OrderQuantity));
            grid.setCellText(row, u"ReceivedQuantity", wholeUnitsText(line.ReceivedQuantity));
            grid.setCellText(row, u"UnitCost", tyxString::fromDouble(line.UnitCost, 2));
        }
    }
    showSupplierName(order.SupplierID);
    setUnchanged();
}

void App_PurchaseOrder::showSupplierName(const tyxString& supplierKey)
{
    SupplierRecord supplier;
    // An empty or unknown key blanks the field, so the name of the previous order's supplier does
    // not stay behind. The key in the order is not altered.
    if (!supplierKey.isEmpty() && supplier.findByUid(supplierKey) == 1)
        supplierField.setText(supplier.Name);
    else
        supplierField.setText(tyxString());
}

void App_PurchaseOrder::addItem()
{
    ProductSearchDialog search;
    search.showModal(this);
    tyxString picked, display;
    if (search.getSelection(picked, display) != 1 || picked.isEmpty())
        return;
    ProductRecord product;
    // The search returns a key and a display text; the SKUs and the name for the row come from the
    // product itself.
    if (product.findByUid(picked) != 1) {
        showErrorMessage(u"Error loading the selected product profile", tyxString());
        return;
    }
    const std::int64_t row = grid.addRow();
    if (row < 0)
        return;
    grid.setSelectedRow(row);
    grid.setCellText(row, u"Sku", product.Sku);
    // Without a manufacturer's SKU the product's own is used: Sku "A1" with an empty
    // ManufacturerSku gives "A1" in both columns.
    grid.setCellText(row, u"SupplierSku", product.ManufacturerSku.isEmpty() ? product.Sku : product.ManufacturerSku);
    grid.setCellText(row, u"ProductID", product.getUid());
    grid.setCellText(row, u"Name", product.Name);
    // Quantity and cost start at zero for the user to fill in. The itemid cell is not written,
    // which is how saveOrder() gets an empty key for a line not yet stored.
    grid.setCellText(row, u"OrderQuantity", u"0");
    grid.setCellText(row, u"UnitCost", u"0");
    changed = true;
}

void App_PurchaseOrder::deleteItem()
{
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0 || row >= grid.getRowCount())
        return;
    if (askQuestion(u"Delete selected item?", u"Confirm Deletion", yesNo) != AnswerYes)
        return;
    // The flag follows a row that really went. The stored order keeps the line until the next
    // save.
    if (grid.deleteRow(row))
        changed = true;
}

bool App_PurchaseOrder::saveOrder()
{
    // Works on a copy, so a failed save leaves the held order as it was and the grid with the
    // user's edits, ready for another try. The copy brings the order's key and supplier along; its
    // lines are rebuilt from the rows, so a line deleted in the grid is simply absent.
    PurchaseOrderRecord edited = order;
    edited.clearLines();
    for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
        tyxString key, productId, sku, supplierSku, name, quantity, received, cost;
        grid.getCellText(row, u"itemid", key);
        grid.getCellText(row, u"ProductID", productId);
        grid.getCellText(row, u"Sku", sku);
        grid.getCellText(row, u"SupplierSku", supplierSku);
        grid.getCellText(row, u"Name", name);
        grid.getCellText(row, u"OrderQuantity", quantity);
        grid.getCellText(row, u"ReceivedQuantity", received);
        grid.getCellText(row, u"UnitCost", cost);
        // addLine() takes neither the line key nor the received quantity, so the index it returns
        // is used to set both on the new line.
        const int index = edited.addLine(productId, sku, supplierSku, name, quantity.toInt(), cost.toDouble());
        // The key keeps a stored line's row; the save keeps what receiving recorded on it.
        edited.lines[static_cast<std::size_t>(index)].tyxuid = key;
        edited.lines[static_cast<std::size_t>(index)].ReceivedQuantity = received.toDouble();
    }
    tyxString error;
    if (edited.save(error) != 1) {
        // The reason given by the save comes first; the last database error fills in when it gave
        // none.
        showErrorMessage(error.isEmpty() ? lastDatabaseError() : error, u"Error Saving the Order");
        return false;
    }
    order = std::move(edited);
    // Shown again so new lines carry their keys and kept lines what is stored.
    showOrder();
    showInfoMessage(u"Purchase order saved!", tyxString());
    return true;
}

// The order of steps matters: the stored order is removed first, and the screen is emptied after
// that succeeded, so a refusal leaves everything visible. Unsaved edits are not offered for
// saving, as they go with the order.
bool App_PurchaseOrder::deleteOrder()
{
    if (order.getUid().isEmpty()) {
        showErrorMessage(u"No purchase order is currently selected", tyxString());
        return false;
    }
    if (askQuestion(u"Are you sure you want to permanently delete this order?", u"Confirm Deletion", yesNo) !=
        AnswerYes)
        return false;
    if (PurchaseOrderRecord::remove(order.getUid()) != 1) {
        showErrorMessage(u"Error deleteing selected order", tyxString());
        return false;
    }
    {
        tyxPaintPause pause(grid);
        grid.removeAllRows();
        grid.setCaption(u"No order is currently selected");
    }
    // With the record cleared there is no stored order behind the screen, so Print, Email and a
    // second delete stop at their key test.
    order.clear();
    supplierField.setText(tyxString());
    setUnchanged();
    showInfoMessage(u"Order Deleted", tyxString());
    return true;
}

// The key is tested first, so an order that was never saved gets that message even when its lines
// are changed too. The second test is needed because the output is made from the record and would
// miss edits still in the grid.
bool App_PurchaseOrder::isPrintable(const char16_t* neverSaved, const char16_t* changedSince)
{
    if (order.getUid().isEmpty()) {
        showErrorMessage(neverSaved, tyxString());
        return false;
    }
    if (isChanged()) {
        showErrorMessage(changedSince, tyxString());
        return false;
    }
    return true;
}

void App_PurchaseOrder::printOrder()
{
    if (isPrintable(u"Only saved orders can be printed",
                    u"Only saved orders can be printed, please save the current order first."))
        printPurchaseOrder(this, order);
}

void App_PurchaseOrder::emailOrder()
{
    if (isPrintable(u"Only saved orders can be emailed",
                    u"Only saved orders can be emailed, please save the current order first."))
        emailPurchaseOrder(this, order);
}
