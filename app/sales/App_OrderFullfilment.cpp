/*
 * Records what is shipped of one order. loadOrder keeps the order in memory and fills the grid
 * from it, the user enters quantities to ship, and saveShipment turns them into fulfilment rows
 * and raised shipped quantities. Planning works on a copy of the order and stops at the first bad
 * row before anything is written; writing then puts all changes into one transaction. Hidden grid
 * columns carry the keys from the load to the save, and a finished save loads the order again to
 * show what is stored.
 */
#include "app/sales/App_OrderFullfilment.h"

#include "app/records/CustomerRecord.h"
#include "app/records/OrderFullfilmentRecord.h"
#include "app/records/RecordTransaction.h"
#include "app/search/OrderSearchDialog.h"
#include "app/shell/AdminScreens.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/ReadOnlyCursor.h"
#include "framework/ui/DefaultColors.h"
#include "framework/widgets/tyxGridColumn.h"

#include <cmath>

namespace {

constexpr int leftAligned = 0;
constexpr int rightAligned = 2;
constexpr int waitCursor = 4;
constexpr int arrowCursor = 1;
constexpr int yesNo = 5;
constexpr int yes = 1;
// "View Unshipped Orders" of the reports.
constexpr int unshippedOrdersReport = 12;

const char16_t* const shipmentFailedCaption = u"Error Saving the shipped items in the database";

// Cuts the fraction off toward zero, so 2.75 becomes 2 and -2.75 becomes -2. planShipment later
// reads these cell texts back as whole numbers.
tyxString wholeNumber(double value) { return tyxString::fromInt64(static_cast<std::int64_t>(std::trunc(value))); }

} // namespace

// One grid row to ship: the row's keys and its whole quantity.
struct App_OrderFullfilment::Shipment {
    tyxString lineKey;
    tyxString customerId;
    tyxString serialNumber;
    // Above zero in every planned entry, since planShipment passes over the other rows.
    long quantity = 0;
};

App_OrderFullfilment::App_OrderFullfilment()
{
    order.clear();
    commandMenu.setItemHeight(40);
    commandMenu.setActionHandler(this);
    const tyxColor face = defaultButtonColor();
    const tyxColor text = defaultButtonTextColor();
    // The command number is handed over as the item's key text and comes back as event.id in
    // actionPerformed, so the two must use the same constants.
    commandMenu.addItem(u"View Unshipped Orders", tyxString::fromInt(viewUnshippedOrdersCommand), tyxString(), face,
                        text);
    commandMenu.addItem(u"Select Order", tyxString::fromInt(selectOrderCommand), tyxString(), face, text);
    commandMenu.addSeparator();
    commandMenu.addItem(u"Save", tyxString::fromInt(saveCommand), tyxString(), face, text);
    commandMenu.addItem(u"Print", tyxString::fromInt(printCommand), tyxString(), face, text);

    grid.setCaption(u"ORDER FULLFILMENT");
    grid.setRowNumbersVisible(false);
    grid.addColumn(u"Sku", u"Sku", 30, leftAligned, false, tyxGridColumn::text);
    grid.addColumn(u"Name", u"Name", 70, leftAligned, false, tyxGridColumn::text);
    grid.addColumn(u"OrderQuantity", u"Ordered Qty", 20, leftAligned, false, tyxGridColumn::text);
    grid.addColumn(u"ShippedQuantity", u"Shipped Qty", 20, leftAligned, false, tyxGridColumn::text);
    // Holds what the user wants to ship now, not the new total; planShipment adds it to the
    // shipped quantity of the row.
    grid.addColumn(u"QuantityToShip", u"Qty To Ship", 20, rightAligned, true, tyxGridColumn::number);
    // The keys the save needs, hidden.
    for (const char16_t* name : {u"itemid", u"customerid", u"serialnumber", u"modelItemIndex"})
        grid.addColumn(name, name, 30, leftAligned, false, tyxGridColumn::text, tyxString(), 9, 2, tyxColor(),
                       tyxColor(), false);

    for (int width : {-1, 10, 180})
        addColumn(width);
    for (int height : {120, -1})
        addRow(height);
    add(&customerBlock, 0, 0);
    add(&grid, 0, 1);
    add(&commandMenu, 2, 0, 1, 2);
}

App_OrderFullfilment::~App_OrderFullfilment() = default;

void App_OrderFullfilment::actionPerformed(ActionEvent& event)
{
    if (event.sourceId != commandMenu.getId())
        return;
    switch (event.id) {
    case viewUnshippedOrdersCommand:
        runAdminReport(unshippedOrdersReport, this, AdminReportRequest{});
        break;
    case selectOrderCommand:
        selectOrder();
        break;
    case saveCommand:
        saveShipment();
        break;
    default: // "Print" has nothing bound: the unshipped-orders report prints.
        break;
    }
}

// Returns 1 only when an order was picked and loaded. Leaving the search without a choice keeps
// the present order and the quantities entered for it.
int App_OrderFullfilment::selectOrder()
{
    OrderSearchDialog search(false);
    search.showModal(this);
    tyxString key, display;
    if (!search.getSelection(key, display))
        return 0;
    return loadOrder(key);
}

int App_OrderFullfilment::loadOrder(const tyxString& key)
{
    // Read aside: a failed load leaves the order on screen and the one in memory alike.
    OrderRecord loaded;
    // The key is tried as the record's own id first and as the native id second, so callers may
    // pass either. The error is shown only when both fail.
    if (!loaded.load(key) && !loaded.loadByNativeId(key)) {
        showErrorMessage(u"Error retrieving the order with the specified order id", tyxString());
        return 0;
    }
    // This must come before readSkus, which queries by the tyxuid of the member. The key may be a
    // reference to that same member, as in the reload that writeShipment does, so it must not be
    // read below this point.
    order = std::move(loaded);
    std::vector<std::pair<tyxString, tyxString>> skus;
    readSkus(skus);

    setCursor(waitCursor);
    grid.setPaintEnabled(0);
    grid.removeAllRows();
    grid.setCaption(u"O R D E R # " + order.NativeID);
    for (int index = 0; index < order.getLineCount(); ++index) {
        const OrderDetailRecord& line = order.lines[static_cast<std::size_t>(index)];
        const std::int64_t row = grid.addRow();
        if (row < 0)
            continue;
        tyxString sku;
        // A product without a match, or a failed Sku query, leaves the cell blank; the line is
        // still listed.
        for (const auto& [productId, productSku] : skus)
            if (productId == line.ProductID) {
                sku = productSku;
                break;
            }
        grid.setCellText(row, u"Sku", sku);
        grid.setCellText(row, u"Name", line.Name);
        grid.setCellText(row, u"OrderQuantity", wholeNumber(line.OrderQuantity));
        grid.setCellText(row, u"ShippedQuantity", wholeNumber(line.ShippedQuantity));
        grid.setCellText(row, u"QuantityToShip", tyxString());
        grid.setCellText(row, u"itemid", line.tyxuid);
        grid.setCellText(row, u"customerid", order.CustomerID);
        grid.setCellText(row, u"serialnumber", line.SerialNumber);
        grid.setCellText(row, u"modelItemIndex", tyxString::fromInt(index));
    }
    // Another order's customer must not stay beside this order's lines.
    customerBlock.clear();
    showCustomer(order.CustomerID);
    // Filling the cells must not count as an edit, or confirmSaveChanges would ask about an order
    // that was only opened.
    grid.clearModified();
    grid.setPaintEnabled(1);
    setCursor(arrowCursor);
    return 1;
}

void App_OrderFullfilment::readSkus(std::vector<std::pair<tyxString, tyxString>>& skus) const
{
    skus.clear();
    IDatabase* db = theApplication().getDatabase();
    if (db == nullptr || order.tyxuid.isEmpty())
        return;
    // One statement for every line, not one look-up per line.
    ReadOnlyCursor cursor;
    // DISTINCT gives one pair for a product that stands on several lines. A failed query is not
    // reported here: the list stays empty and the order loads without Skus.
    if (!cursor.execute(db->getNativeConnection(), db->getDatabaseType(),
                        u"SELECT DISTINCT Product.tyxuid, Product.Sku FROM OrderDetail JOIN Product ON "
                        u"Product.tyxuid = OrderDetail.ProductID WHERE OrderDetail.OrderID = ?",
                        {order.tyxuid}))
        return;
    while (cursor.next())
        skus.emplace_back(cursor.getFieldValueAt(0), cursor.getFieldValueAt(1));
}

// Returns 1 when the block was filled and 0 when there is no customer id or no such record. In the
// second case the block is left untouched, which is why loadOrder clears it beforehand.
int App_OrderFullfilment::showCustomer(const tyxString& customerId)
{
    if (customerId.isEmpty())
        return 0;
    tyxString walkIn;
    // The walk-in customer gets fixed texts, so no customer record is read for it. The ids are
    // compared without regard to case.
    if (theApplication().getWalkInCustomerId(walkIn) && customerId.equalsIgnoreCase(walkIn)) {
        customerBlock.setPaintEnabled(0);
        customerBlock.clear();
        for (int weight : {30, 40, 30})
            customerBlock.addColumn(weight);
        addCustomerRow(u"Customer:", u"Walk-in Customer");
        addCustomerRow(u"Address:", u"Unknown");
        addCustomerRow(u"Telephone:", u"Unknown");
        customerBlock.setPaintEnabled(1);
        return 1;
    }
    CustomerRecord customer;
    if (customer.findByUid(customerId) != 1)
        return 0;
    customerBlock.setPaintEnabled(0);
    customerBlock.clear();
    for (int weight : {30, 40, 30})
        customerBlock.addColumn(weight);
    addCustomerRow(u"Customer:", customer.FirstName + u" " + customer.LastName);
    addCustomerRow(u"Address:", customer.AddressLine1);
    // The blank label marks this as a continuation of the address. The row is added even when the
    // second address line is empty, so a found customer takes four rows.
    addCustomerRow(tyxString(), customer.AddressLine2);
    addCustomerRow(u"Telephone:", customer.Telephone);
    customerBlock.setPaintEnabled(1);
    return 1;
}

void App_OrderFullfilment::addCustomerRow(const tyxString& label, const tyxString& value)
{
    const int row = customerBlock.addRow(15);
    const tyxColor back = defaultBackgroundColor();
    const tyxColor text = defaultTextColor();
    customerBlock.setCell(row, 0, label, leftAligned, 1, 0, tyxString(), 0, 0, back, text);
    customerBlock.setCell(row, 1, value, leftAligned, 0, 0, tyxString(), 0, 0, back, text);
}

// Turns the grid into a plan without touching the database or the loaded order. On false a message
// has already been shown, and shipped and shipments may be partly filled, so the caller must drop
// both.
bool App_OrderFullfilment::planShipment(OrderRecord& shipped, std::vector<Shipment>& shipments, long& total)
{
    shipped = order;
    shipments.clear();
    total = 0;
    const std::int64_t count = grid.getRowCount();
    for (std::int64_t row = 0; row < count; ++row) {
        tyxString index, ordered, alreadyShipped, toShip;
        grid.getCellText(row, u"modelItemIndex", index);
        grid.getCellText(row, u"OrderQuantity", ordered);
        grid.getCellText(row, u"ShippedQuantity", alreadyShipped);
        grid.getCellText(row, u"QuantityToShip", toShip);
        const long quantity = toShip.toLong();
        total += quantity;
        if (quantity <= 0)
            continue;
        // The order keeps a running total, so the entry is added to what went out before. With 10
        // ordered and 4 shipped, entering 6 gives 10 and passes, while 7 gives 11 and is refused.
        const long shippedNow = static_cast<long>(alreadyShipped.toLong()) + quantity;
        if (shippedNow > ordered.toLong()) {
            // Rows count from 0 and the message from 1, so a problem in row 0 is reported as item
            // 1.
            showErrorMessage(u"The shipped quantity for item " + tyxString::fromInt64(row + 1) +
                                 u" cannot exceed the order quantity.",
                             u"Invalid shipping quantity");
            return false;
        }
        tyxString error;
        // Only the copy is changed here. The line is found by the index stored in the row, because
        // the row number may differ from it.
        if (!shipped.setShippedQuantity(index.toLong(), shippedNow, error)) {
            showErrorMessage(u"Error updating the order shipped quantity: " + error, u"Error");
            return false;
        }
        Shipment shipment;
        grid.getCellText(row, u"itemid", shipment.lineKey);
        grid.getCellText(row, u"customerid", shipment.customerId);
        grid.getCellText(row, u"serialnumber", shipment.serialNumber);
        shipment.quantity = quantity;
        shipments.push_back(shipment);
    }
    return true;
}

// Returns true only after the commit has succeeded. Each failure shows its own message here, so
// the caller has nothing left to do but stop.
bool App_OrderFullfilment::writeShipment(OrderRecord& shipped, const std::vector<Shipment>& shipments)
{
    IDatabase* db = theApplication().getDatabase();
    tyxString error;
    // The rows and the lines' shipped quantities stand or fall together; the order save
    // joins this transaction.
    RecordTransaction transaction(db);
    if (!transaction.isOpen()) {
        if (db)
            db->getLastError(error);
        showErrorMessage(error, shipmentFailedCaption);
        return false;
    }
    for (const Shipment& shipment : shipments) {
        OrderFullfilmentRecord record;
        record.OrderID = order.tyxuid;
        // The line's key, not the product's: the row moves no stock of its own.
        record.ProductID = shipment.lineKey;
        record.CustomerID = shipment.customerId;
        record.SerialNumber = shipment.serialNumber;
        record.Quantity = static_cast<double>(shipment.quantity);
        if (!record.save(error)) {
            transaction.rollback();
            showErrorMessage(error, shipmentFailedCaption);
            return false;
        }
    }
    // The copy is saved, since it holds the raised totals while the member still has the old ones.
    // It follows the rows inside the same transaction, so a refusal here takes the rows back as
    // well.
    if (!shipped.save({}, {}, 0, 0, error)) {
        // The rollback comes before the reload below, so that loadOrder reads the stored order and
        // not the remains of this attempt.
        transaction.rollback();
        showErrorMessage(error, u"Error Saving the Order");
        // What was typed went against an order that is no longer there as shown.
        if (error == OrderRecord::changedElsewhereMessage)
            loadOrder(order.tyxuid);
        return false;
    }
    if (!transaction.commit(error)) {
        showErrorMessage(error, shipmentFailedCaption);
        return false;
    }
    return true;
}

// Returns 1 after a commit and also when there is nothing to ship, and 0 when no order is loaded,
// a row is refused or the writing fails. confirmSaveChanges relies on 0 meaning that the entries
// are not stored.
int App_OrderFullfilment::saveShipment()
{
    if (order.tyxuid.isEmpty())
        return 0;
    if (grid.getRowCount() == 0)
        return 1;
    // Every row is checked before anything changes, the loaded order included.
    OrderRecord shipped;
    std::vector<Shipment> shipments;
    long total = 0;
    if (!planShipment(shipped, shipments, total))
        return 0;
    if (total <= 0)
        return 1;
    if (!writeShipment(shipped, shipments))
        return 0;
    // Loading again blanks the quantities to ship, which a second Save would otherwise add once
    // more, and shows the new shipped totals.
    loadOrder(shipped.tyxuid);
    return 1;
}

// Returns 1 when the caller may go on: nothing was modified, the user declined to save, or the
// save went through. It returns 0 only when the user said yes and the save failed, so that the
// caller can stay and the entries are not lost.
int App_OrderFullfilment::confirmSaveChanges()
{
    if (!grid.isModified())
        return 1;
    if (askQuestion(u"This order has been modified, SAVE CHANGES?", u"SAVE CHANGES?", yesNo) == yes &&
        saveShipment() == 0)
        return 0;
    return 1;
}
