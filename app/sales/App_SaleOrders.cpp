/*
 * Moves orders between the database and the screen. Opening an order, new, stored or from a quote,
 * goes through clearOrder, which may first save the present one, and then fills the ticket, the
 * grids and the customer before it works out what may be edited. save settles who the customer is,
 * checks rentals and the balance, writes the order with its payments and refunds in one call, and
 * loads the result back through loadOrder. Because saving ends in loading and loading can ask to
 * save, the dirty flag has to be right at each handover.
 */
#include "app/records/CustomerRecord.h"
#include "app/records/OrderPaymentRecord.h"
#include "app/records/QuoteRecord.h"
#include "app/sales/App_OrderSavedListener.h"
#include "app/sales/App_Sale.h"
#include "app/sales/SaleHooks.h"
#include "framework/core/App_Software.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/MessageHook.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/LastDatabaseError.h"
#include "framework/ui/TerminationSignals.h"
#include "framework/ui/ValueDialogs.h"
#include "framework/ui/tyxWaitCursor.h"

namespace {

tyxString walkInId()
{
    tyxString id;
    theApplication().getWalkInCustomerId(id);
    return id;
}

tyxString timeNow() { return nowStamp().substring(8, 6); }

} // namespace

// Returns 1 when the caller may go on: nothing was changed, the order is read-only, the program is
// ending, the user declined, or the save worked. A 0 means that a wanted save failed, and the
// caller must leave the order on the screen.
int App_Sale::confirmSaveChanges()
{
    if (!dirty || (linesEditable == 0 && paymentsEditable == 0 && refundsEditable == 0))
        return 1;
    if (endingOnRequest()) {
        // Nobody is there to answer: an unpaid sale must not be saved half done either.
        const tyxString number = getOrderNumber();
        theApplication().writeLog(u"The program ends on request: the order " +
                                  (number.isEmpty() ? tyxString(u"(new, never saved)") : number) +
                                  u" was left unsaved; " + tyxString::fromInt(orderLines.getLineCount()) +
                                  (orderLines.getLineCount() == 1 ? tyxString(u" line of it was dropped.")
                                                                  : tyxString(u" lines of it were dropped.")));
        return 1;
    }
    if (askQuestion(u"Save changes to the current order?", u"Confirm Save?", 5) != 1)
        return 1;
    return saveAndOfferPrint();
}

// Empties the record, ticket and grids without asking. It leaves customerId, orderType and the
// editable flags alone, so its callers have to set those for what comes next.
void App_Sale::resetOrder()
{
    order.clear();
    orderLines.clear();
    orderLines.clearModified();
    orderLines.setOrderNumber(tyxString());
    orderLines.setCustomer(u"", u"", u"", u"", u"", u"", u"", u"", u"", u"");
    paymentsGrid.removeAllRows();
    refundsGrid.removeAllRows();
    dirty = 0;
    refreshBalance();
}

int App_Sale::clearOrder()
{
    if (confirmSaveChanges() == 0)
        return 0;
    resetOrder();
    return 1;
}

int App_Sale::startNewOrder(const tyxString& type, const tyxString& customerKey)
{
    if (clearOrder() == 0)
        return 0;
    // A type other than these three becomes Pickup. An accepted one keeps the caller's spelling,
    // which works because addProductLine compares types without regard to case.
    if (type.equalsIgnoreCase(u"DineIn") || type.equalsIgnoreCase(u"Pickup") || type.equalsIgnoreCase(u"Delivery"))
        orderType = type;
    else
        orderType = u"Pickup";
    order.OrderType = orderType;
    order.OrderStatus = u"New";
    order.CustomerID = customerId;
    setCustomer(customerKey);
    updateEditability();
    refreshBalance();
    return 1;
}

int App_Sale::loadOrder(const tyxString& key)
{
    if (clearOrder() == 0)
        return 0;
    // Loaded into a local record first, so order is replaced only after one of the two lookups has
    // succeeded.
    OrderRecord loaded;
    if (loaded.load(key) != 1 && loaded.loadByNativeId(key) != 1) {
        showErrorMessage(u"Unable to retrieve order number " + key, u"The order number you have entered is invalid");
        return 0;
    }
    order = loaded;
    tyxWaitCursor wait(*this);
    orderLines.setOrderStatus(order.OrderStatus);
    // The percentage wins when there is one: at 18 percent the tip is set as a rate, while a
    // percent of 0 with an amount of 5.00 sets a fixed 5.00. The surcharge follows the same rule.
    if (order.GratuityPercent >= 0.01)
        orderLines.setTip(order.GratuityPercent, true, order.GratuityPaidToEmployeeNo);
    else
        orderLines.setTip(order.GratuityAmount, false, order.GratuityPaidToEmployeeNo);
    if (order.SurchargePercent >= 0.01)
        orderLines.setSurcharge(order.SurchargePercent, true);
    else
        orderLines.setSurcharge(order.SurchargeAmount, false);
    // Read once before the loop, so all the lines get the same time even if the clock moves on
    // meanwhile.
    const tyxString today = todayYYYYMMDD();
    const tyxString now = timeNow();
    for (const OrderDetailRecord& line : order.lines) {
        const int index = orderLines.addLine(static_cast<int>(line.OrderQuantity), line.Name, line.UnitPrice, 0);
        if (index < 0)
            continue;
        // The uid ties the ticket line to its stored row; creditItem needs it to change a line of
        // a locked order.
        orderLines.setLineUid(index, line.tyxuid);
        orderLines.setLineSku(index, line.Sku);
        orderLines.setLineSerialNumber(index, line.SerialNumber);
        orderLines.setLineReturnedQuantity(index, static_cast<int>(line.ReturnedQuantity));
        orderLines.setLinePrintedToKitchenQuantity(index, static_cast<int>(line.OrderQuantityPrintedToKitchen));
        orderLines.setLineTaxes(index, line.IsTaxExempt, line.VATIncluded, line.VATAmountPerUnit, line.Tax1Rate,
                                line.Tax2Rate, line.Tax3Rate);
        orderLines.setLineDiscountRate(index, line.DiscountRate);
        orderLines.setLineProductId(index, line.ProductID);
        orderLines.setLineDate(index, today);
        orderLines.setLineTime(index, now);
        orderLines.setLineChangeDate(index, today);
        orderLines.setLineSeatNumber(index, line.SeatOrCheckNo);
        orderLines.setLineCategory(index, line.CategoryID, line.CategoryID);
        orderLines.setLineEmployee(index, line.EmployeeID, tyxString());
        orderLines.setLineProperty(index, u"RentalStartDateTime", line.RentalStartDateTime);
        // Add-ons are attached through the id of the line just added, so they must be added inside
        // this loop while that line is at hand.
        const int lineId = orderLines.getLineId(index);
        for (const OrderDetailAddOnRecord& addOn : line.addOns) {
            const int addOnIndex =
                orderLines.addAddOnLine(addOn.Description, tyxString::fromDouble(addOn.Price, 2), lineId, 0, 0);
            // A stored add-on went to the kitchen with the save that stored it, as its line did.
            if (addOnIndex >= 0 && line.OrderQuantityPrintedToKitchen >= 1)
                orderLines.setLinePrintedToKitchenQuantity(addOnIndex, 1);
        }
    }
    orderLines.setSelectedLine(0);

    std::vector<OrderPaymentRecord> payments;
    OrderPaymentRecord::listForOrder(order.tyxuid, payments);
    for (const OrderPaymentRecord& payment : payments)
        appendPaymentRow(payment, tyxString(), payment.EmployeeID);
    if (paymentsGrid.getRowCount() > 0)
        paymentsGrid.setSelectedRow(0);
    std::vector<RefundRecord> refunds;
    RefundRecord::listForOrder(order.tyxuid, refunds);
    for (const RefundRecord& refund : refunds)
        appendRefundRow(refund, tyxString());
    if (refundsGrid.getRowCount() > 0)
        refundsGrid.setSelectedRow(0);

    for (tyxTextField* field : {&skuField, &nameField, &priceField, &quantityField})
        field->setText(tyxString());
    orderLines.setOrderNumber(order.NativeID);
    orderType = order.OrderType;
    customerId = order.CustomerID;
    loadCustomer(customerId);
    // Filling the screen is not an edit, so the ticket's own mark and dirty are cleared once
    // everything is in place. Otherwise an order that was just opened could ask to be saved.
    orderLines.clearModified();
    dirty = 0;
    updateEditability();
    refreshBalance();
    return 1;
}

int App_Sale::loadOrderByNativeId(const tyxString& orderNumber)
{
    OrderRecord found;
    // Looks the number up before anything is cleared, so an unknown number returns 0 with the
    // present order untouched and no save question asked.
    if (found.loadByNativeId(orderNumber) != 1)
        return 0;
    return loadOrder(found.tyxuid);
}

int App_Sale::lookupOrder(int fromList)
{
    tyxString key;
    if (fromList) {
        if (!saleChooseOrder(this, key) || key.isEmpty())
            return 0;
        return loadOrder(key);
    }
    // The typed number is passed on as the key; loadOrder does not find it as a tyxuid and then
    // tries it as an order number.
    if (!askNumberText(this, u"Order Number:", key, u"Enter the order number you wish to view", 2, 0, false) ||
        key.isEmpty())
        return 0;
    return loadOrder(key);
}

int App_Sale::loadFromQuote(const tyxString& quoteKey)
{
    QuoteRecord quote;
    // The quote is read before startNewOrder clears the screen, so a quote that cannot be found
    // costs the user nothing.
    if (quote.load(quoteKey) != 1 && quote.loadByNativeId(quoteKey) != 1)
        return 0;
    tyxWaitCursor wait(*this);
    if (startNewOrder(u"Pickup", quote.CustomerID) == 0)
        return 0;
    const tyxString today = todayYYYYMMDD();
    const tyxString now = timeNow();
    for (const QuoteDetailRecord& line : quote.lines) {
        ProductRecord product;
        // The product is fetched just to see that it still exists; a line whose product is gone is
        // left out. Name, price and discount come from the quote, so the customer keeps the quoted
        // terms.
        if (product.findByUid(line.ProductID) != 1)
            continue;
        const int index = orderLines.addLine(static_cast<int>(line.QuoteQuantity), line.Name, line.UnitPrice, 0);
        if (index < 0)
            continue;
        orderLines.setLineSku(index, line.Sku);
        orderLines.setLinePrintedToKitchenQuantity(index, 0);
        orderLines.setLineProductId(index, line.ProductID);
        orderLines.setLineDiscountRate(index, line.DiscountRate);
        orderLines.setLineDate(index, today);
        orderLines.setLineTime(index, now);
        orderLines.setLineChangeDate(index, today);
        orderLines.setLineCategory(index, line.CategoryID, line.CategoryID);
    }
    customerId = quote.CustomerID;
    loadCustomer(customerId);
    // A converted quote that nobody has edited can be closed without a save question. Saving it
    // still works, because save does not look at dirty.
    dirty = 0;
    updateEditability();
    refreshBalance();
    return 1;
}

// Returns 1 once the order is stored and 0 when a check or the write stops it; each way to 0 shows
// a message or leaves that to checkBalance.
int App_Sale::save()
{
    if (linesEditable == 0 && paymentsEditable == 0 && refundsEditable == 0) {
        showWarningMessage(u"This order is read-only, you cannot make or save any changes to it",
                           u"Cannot modify an existing order");
        return 0;
    }
    if (customerId.isEmpty()) {
        tyxString name = customerNameField.getTrimmedText();
        if (name.isEmpty()) {
            showErrorMessage(u"Please select or enter a new customer information in order to save this order", u"");
            return 0;
        }
        CustomerRecord existing;
        std::int64_t count = 0;
        tyxString chosen;
        // A name already on file may be the same person, so the cashier is offered the matches.
        // Cancelling that choice leaves chosen empty, and a new customer is created.
        if (existing.findByName(name, &count) == 1 && count > 0) {
            showWarningMessage(
                tyxString::fromInt64(count) +
                    u" customer(s) with a matching customer name is already in the database, please select an "
                    u"existing customer record if it belongs to this same customer, or click Cancel in the next "
                    u"popup to go ahead and save this as a new customer",
                u"Duplicate customer name found");
            saleChooseNamedCustomer(this, name, chosen);
        }
        if (!chosen.isEmpty()) {
            customerId = chosen;
        } else {
            CustomerRecord customer;
            customer.clear();
            customer.Name = name;
            customer.AddressLine1 = addressLine1Field.getText();
            customer.AddressLine2 = addressLine2Field.getText();
            customer.Telephone = telephoneField.getText();
            tyxString error;
            if (customer.save(error) != 1) {
                showErrorMessage(u"Error saving the entered customer information", u"");
                return 0;
            }
            // Kept on the panel even if a later check stops the save, so the next attempt does not
            // create the same customer again.
            customerId = customer.tyxuid;
        }
    }
    std::vector<PaymentData> payments;
    std::vector<RefundRecord> refunds;
    collectPayments(payments);
    collectRefunds(refunds);
    // This check has to wait until the customer is known, since the record chosen above may turn
    // out to be the walk-in customer.
    if (customerId.equalsIgnoreCase(walkInId())) {
        for (int i = 0; i < orderLines.getLineCount(); ++i) {
            tyxString rental;
            // Add-on lines are skipped because the rental mark sits on the product line.
            if (!orderLines.isAddOnLine(i) && orderLines.getLineProperty(i, u"IsRentalProduct", rental) &&
                rental.equalsIgnoreCase(u"Y")) {
                showErrorMessage(u"This order cannot be saved because you have added rental product(s) which "
                                 u"require a non-walkin customer in order to rent them",
                                 u"Order not saved");
                return 0;
            }
        }
    }
    tyxWaitCursor wait(*this);
    const int settles = requiresSettledSave();
    // The settle requirement is also passed as showMessages, so where unpaid orders may be saved,
    // a balance that is still open raises no message and does not stop the save.
    const int balanced = checkBalance(settles);
    if (settles && balanced == 0)
        return 0;
    if (App_Software::instance()->isRestaurant())
        orderLines.printKitchenTicket();
    // Marked before the write, so the printed quantities are stored with the order and loadOrder
    // can put them back on the lines.
    order.markAllPrintedToKitchen();
    // The cashier who rang the order up; a stored order keeps the one it has.
    if (order.EmployeeID.isEmpty())
        order.EmployeeID = theApplication().getCurrentEmployeeId();
    // Settled in the same transaction as the rows, so a paid order is never left "New".
    const tyxString statusBefore = order.OrderStatus;
    if (settles && balanced && !order.OrderStatus.equalsIgnoreCase(u"Settled"))
        order.OrderStatus = u"Settled";
    tyxString error;
    if (order.save(payments, refunds, 1, 1, error) != 1) {
        // The write failed, so the record must not go on saying Settled; with the old status back,
        // the next attempt starts from the same state.
        order.OrderStatus = statusBefore;
        // Nothing of the screen is cleared: the cashier saves again once the file is free.
        showErrorMessage(explainWriteFailure(error), u"Error Saving the Order");
        return 0;
    }
    // Must be 0 before loadOrder, which goes through clearOrder: with dirty still set, the user
    // would be asked to save the order that was just saved.
    dirty = 0;
    // A copy is needed, because loadOrder takes its key by reference and clears order before it
    // uses the key; order.tyxuid passed directly would be emptied on the way.
    const tyxString key = order.tyxuid;
    loadOrder(key);
    // Told after the reload, so the listener gets the key and number as they were stored.
    if (orderSavedListener != nullptr)
        orderSavedListener->orderSaved(order.tyxuid, order.NativeID);
    return 1;
}

int App_Sale::saveAndOfferPrint()
{
    if (save() != 1)
        return 0;
    // The status is that of the reloaded record, so the receipt is offered for an order stored as
    // Settled. Declining to print does not change the result, as the order is already saved.
    if (order.OrderStatus.equalsIgnoreCase(u"Settled") &&
        askQuestion(u"Print receipt now?", u"Confirm printing of Order",
                    static_cast<int>(MessageBoxKind::YesNoEscapeNo)) == AnswerYes)
        printReceipt(this, order.tyxuid);
    return 1;
}

// Returns 0 both when the user declines and when the void fails, and in either case the screen
// stays as it was.
int App_Sale::confirmVoid(const tyxString& orderKey)
{
    if (askQuestion(u"Are you sure you want to void this order?", u"Confirm Void", 5) != 1)
        return 0;
    if (OrderRecord::voidOrder(orderKey) != 1)
        return 0;
    // Unsaved changes must not be written back over the voided order: no save question.
    resetOrder();
    // resetOrder does not touch the editable flags, so they are worked out again for the now empty
    // order.
    updateEditability();
    return 1;
}
