/*
 * Handles the money side of a sale: payments, refunds, discount, tip and surcharge, up to settling
 * the order. Payments and refunds live as text rows in two grids and the ticket total comes from
 * orderLines; the balance is worked out from these three whenever it is needed, not stored. Edits
 * change a grid or orderLines, set dirty and refresh the balance in the status text. Settling
 * saves pending edits, checks the balance, writes the new status and then reloads the order.
 */
#include "app/records/FloorLayoutItemRecord.h"
#include "app/records/PaymentMethodRecord.h"
#include "app/sales/App_GratuityDialog.h"
#include "app/sales/App_PaymentDialog.h"
#include "app/sales/App_Sale.h"
#include "app/sales/PaymentGatewayBase.h"
#include "app/sales/PaymentGatewayInstall.h"
#include "app/sales/SaleHooks.h"
#include "app/sales/tyxDialogListener.h"
#include "app/sales/tyxPaymentGatewayHelper.h"
#include "framework/core/App_Software.h"
#include "framework/ui/ValueDialogs.h"

namespace {

// Adds up a money column by parsing its text. The string is shared by the rows, so the check on
// getCellText keeps a failed read from counting a leftover value.
double gridSum(tyxGridMemory& grid, const char16_t* column)
{
    double sum = 0;
    tyxString text;
    for (std::int64_t row = 0; row < grid.getRowCount(); ++row)
        if (grid.getCellText(row, column, text))
            sum += text.toDouble();
    return sum;
}

// The result of getCellText is dropped, so callers cannot tell an unreadable cell from an empty
// one.
tyxString cell(tyxGridMemory& grid, std::int64_t row, const char16_t* column)
{
    tyxString text;
    grid.getCellText(row, column, text);
    return text;
}

double ticketTotal(tyxRestaurantSalesReceipt& lines)
{
    double subtotal = 0, tax = 0, discount = 0, tip = 0, surcharge = 0, total = 0;
    lines.getTotals(subtotal, tax, discount, tip, surcharge, total);
    return total;
}

} // namespace

double App_Sale::sumPaymentsGrid() { return gridSum(paymentsGrid, u"PaymentAmount"); }

double App_Sale::sumRefundsGrid() { return gridSum(refundsGrid, u"RefundAmount"); }

// A positive balance is still owed by the customer, a negative one is owed back. Refunds are added
// because they cancel money already paid: a ticket of 50.00 with 60.00 paid and 10.00 refunded
// gives 50 + 10 - 60 = 0. When payments are not editable the method returns 0 and leaves balance
// at 0, so check the result before reading that as nothing owed.
int App_Sale::computeBalance(double& balance)
{
    balance = 0;
    if (paymentsEditable == 0)
        return 0;
    balance = ticketTotal(orderLines) + sumRefundsGrid() - sumPaymentsGrid();
    return 1;
}

// Without a listener, or when computeBalance returns 0, the status text keeps what it showed
// before.
void App_Sale::refreshBalance()
{
    double balance = 0;
    if (dialogListener != nullptr && computeBalance(balance) == 1)
        dialogListener->setStatusText(u"Balance: " + tyxString::fromDouble(balance, 2));
}

// Turns the payment rows back into records and returns the sum of their amounts; earlier content
// of out is discarded. The column names must match those written by appendPaymentRow, because cell
// does not report a failed read.
double App_Sale::collectPayments(std::vector<PaymentData>& out)
{
    out.clear();
    double sum = 0;
    for (std::int64_t row = 0; row < paymentsGrid.getRowCount(); ++row) {
        PaymentData payment;
        payment.PaymentType = cell(paymentsGrid, row, u"PaymentType");
        payment.PaymentReferenceNo = cell(paymentsGrid, row, u"PaymentReferenceNo");
        payment.PaymentAmount = cell(paymentsGrid, row, u"PaymentAmount").toDouble();
        payment.PaymentMethodName = cell(paymentsGrid, row, u"PaymentMethodName");
        payment.PaymentDate = cell(paymentsGrid, row, u"PaymentDate");
        payment.CreditCardExpirationDate = cell(paymentsGrid, row, u"CreditCardExpirationDate");
        payment.CreditCardSecurityCode = cell(paymentsGrid, row, u"CreditCardSecurityCode");
        payment.NameOnCreditCard = cell(paymentsGrid, row, u"NameOnCreditCard");
        payment.GatewayTransactionID = cell(paymentsGrid, row, u"GatewayTransactionID");
        payment.GatewayAuthorizationCode = cell(paymentsGrid, row, u"GatewayAuthorizationCode");
        payment.GatewayCancelAuthorizationCode = cell(paymentsGrid, row, u"GatewayCancelAuthorizationCode");
        payment.GatewayStatusCode = cell(paymentsGrid, row, u"GatewayStatusCode");
        payment.GatewayErrorText = cell(paymentsGrid, row, u"GatewayErrorText");
        payment.GatewayAuthorizationType = cell(paymentsGrid, row, u"GatewayAuthorizationType");
        payment.GatewayID = cell(paymentsGrid, row, u"GatewayID");
        payment.EmployeeID = cell(paymentsGrid, row, u"EmployeeID");
        sum += payment.PaymentAmount;
        out.push_back(payment);
    }
    return sum;
}

// Refund counterpart of collectPayments. The sum is returned as it stands in the grid; the balance
// formula in checkBalance decides that it counts against the payments.
double App_Sale::collectRefunds(std::vector<RefundRecord>& out)
{
    out.clear();
    double sum = 0;
    for (std::int64_t row = 0; row < refundsGrid.getRowCount(); ++row) {
        RefundRecord refund;
        refund.RefundAmount = cell(refundsGrid, row, u"RefundAmount").toDouble();
        refund.Note = cell(refundsGrid, row, u"Note");
        refund.PaymentType = cell(refundsGrid, row, u"PaymentType");
        // A new refund is dated today by the record; a stored one keeps its own.
        const tyxString date = cell(refundsGrid, row, u"RefundDate");
        // appendRefundRow leaves this cell blank for a new refund, and copying the blank would
        // wipe the date the record set for itself.
        if (!date.isEmpty())
            refund.RefundDate = date;
        refund.EmployeeID = cell(refundsGrid, row, u"EmployeeID");
        refund.ReturnsBatchID = cell(refundsGrid, row, u"ReturnsBatchID");
        sum += refund.RefundAmount;
        out.push_back(refund);
    }
    return sum;
}

// Adds one payment row, or nothing when the grid gives no row. There is no result to test, so
// addPayment compares row counts to learn whether it worked. The amount is written with two
// decimals, so a third decimal is gone before a balance is computed from the grid. The employee
// comes from the separate parameter, not from payment.EmployeeID.
void App_Sale::appendPaymentRow(const PaymentData& payment, const tyxString& isNew, const tyxString& employeeId)
{
    const std::int64_t row = paymentsGrid.addRow();
    if (row < 0)
        return;
    // Status is display text derived from GatewayAuthorizationType, and collectPayments does not
    // read it back. A payment field that must survive the trip through the grid needs an entry
    // here and a matching read there.
    const std::pair<const char16_t*, tyxString> values[] = {
        {u"PaymentType", payment.PaymentType},
        {u"PaymentAmount", tyxString::fromDouble(payment.PaymentAmount, 2)},
        {u"Status", getGatewayStatusText(payment.GatewayAuthorizationType)},
        {u"IsNewPayment", isNew},
        {u"PaymentReferenceNo", payment.PaymentReferenceNo},
        {u"PaymentMethodName", payment.PaymentMethodName},
        {u"PaymentDate", payment.PaymentDate},
        {u"CreditCardExpirationDate", payment.CreditCardExpirationDate},
        {u"CreditCardSecurityCode", payment.CreditCardSecurityCode},
        {u"NameOnCreditCard", payment.NameOnCreditCard},
        {u"GatewayTransactionID", payment.GatewayTransactionID},
        {u"GatewayAuthorizationCode", payment.GatewayAuthorizationCode},
        {u"GatewayCancelAuthorizationCode", payment.GatewayCancelAuthorizationCode},
        {u"GatewayStatusCode", payment.GatewayStatusCode},
        {u"GatewayErrorText", payment.GatewayErrorText},
        {u"GatewayAuthorizationType", payment.GatewayAuthorizationType},
        {u"GatewayID", payment.GatewayID},
        {u"EmployeeID", employeeId},
    };
    for (const auto& value : values)
        paymentsGrid.setCellText(row, value.first, value.second);
    paymentsGrid.saveRow();
}

void App_Sale::appendRefundRow(const RefundRecord& refund, const tyxString& isNew)
{
    const std::int64_t row = refundsGrid.addRow();
    if (row < 0)
        return;
    refundsGrid.setCellText(row, u"PaymentType", refund.PaymentType);
    refundsGrid.setCellText(row, u"RefundAmount", tyxString::fromDouble(refund.RefundAmount, 2));
    refundsGrid.setCellText(row, u"Note", refund.Note);
    refundsGrid.setCellText(row, u"IsNewRefund", isNew);
    // An empty isNew marks a stored refund, which brings its own date, employee and batch. For a
    // new one these cells are not filled in.
    if (isNew.isEmpty()) {
        refundsGrid.setCellText(row, u"RefundDate", refund.RefundDate);
        refundsGrid.setCellText(row, u"EmployeeID", refund.EmployeeID);
        refundsGrid.setCellText(row, u"ReturnsBatchID", refund.ReturnsBatchID);
    }
    refundsGrid.saveRow();
}

// Rewrites the member order from the ticket: customer, tip, surcharge and lines. The lines are
// cleared first, so repeated calls do not pile up duplicates. checkBalance calls this, so even a
// silent balance check changes order in memory.
void App_Sale::rebuildOrderFromScreen()
{
    order.CustomerID = customerId;
    order.clearLines();
    double tipValue = 0, tipAmount = 0;
    int tipIsPercent = 0;
    tyxString tipEmployee;
    orderLines.getTip(tipValue, tipIsPercent, tipAmount, tipEmployee);
    order.GratuityAmount = tipAmount;
    order.GratuityPaidToEmployeeNo = tipEmployee;
    // The percentage is kept only in percent mode: an 18 percent tip stores 18 next to the amount
    // from getTip, a flat tip stores 0 next to its amount. printReceipt chooses the mode by
    // testing this percentage.
    order.GratuityPercent = tipIsPercent ? tipValue : 0;
    double surchargeValue = 0, surchargeAmount = 0;
    int surchargeIsPercent = 0;
    orderLines.getSurcharge(surchargeValue, surchargeIsPercent, surchargeAmount);
    order.SurchargeAmount = surchargeAmount;
    order.SurchargePercent = surchargeIsPercent ? surchargeValue : 0;

    // Index within order of the latest main line, which is not the same as i. With a burger, a
    // cheese add-on and a cola, the cola is at i = 2 but is only the second line added to order.
    int last = -1;
    for (int i = 0; i < orderLines.getLineCount(); ++i) {
        const ReceiptLine* line = orderLines.getLine(i);
        if (line == nullptr)
            continue;
        // An add-on goes to the main line added last, so this relies on the ticket listing add-ons
        // straight after their parent; parentLineId is only tested for being set. When addLine
        // fails, last turns negative and the add-ons that follow are dropped instead of landing on
        // an earlier line.
        if (line->isAddOn) {
            if (line->parentLineId >= 0 && last >= 0)
                order.addLineAddOn(last, line->name, line->unitPrice);
            continue;
        }
        tyxString rentalStart;
        orderLines.getLineProperty(i, u"RentalStartDateTime", rentalStart);
        last = order.addLine(line->productId, line->sku, line->serialNumber, line->categoryId, line->categoryText,
                             line->name, line->quantity, line->unitPrice, line->employeeId, line->employeeName,
                             line->isTaxExempt, line->vatIncluded, line->vatAmountPerUnit, line->tax1Rate,
                             line->tax2Rate, line->tax3Rate, line->discountRate, line->seatOrCheckNo, rentalStart);
        if (last >= 0) {
            order.setPrintedToKitchenQuantity(last, line->printedToKitchenQuantity);
            // The stored row this line stands for, so the save updates it in place.
            if (!line->uid.isEmpty())
                order.setLineUid(last, line->uid);
        }
    }
}

// Returns 1 when payments, refunds and ticket total agree to within a cent. Passing 0 for
// showMessages runs the same check without error messages. The two vectors are by-products; only
// the sums are used.
int App_Sale::checkBalance(int showMessages)
{
    std::vector<PaymentData> payments;
    std::vector<RefundRecord> refunds;
    const double paid = collectPayments(payments);
    const double refunded = collectRefunds(refunds);
    rebuildOrderFromScreen();
    double subtotal = 0, tax = 0, discount = 0, total = 0;
    // This confirms that the rebuilt order can be priced; the total it yields is not the one
    // compared below.
    if (order.computeTotals(subtotal, tax, discount, total) != 1) {
        if (showMessages)
            showErrorMessage(u"Error calculating this order total", u"");
        return 0;
    }
    // The ticket's total: it prices what the customer kept, as the screen shows it. In
    // cents, so 100.00 less 99.99 counts as the cent it is.
    const double balance = roundToDecimals(ticketTotal(orderLines) + refunded - paid, 2);
    // After rounding, a difference of one cent passes and two cents fail. Unrounded, 100.00 less
    // 99.99 comes out slightly above 0.01 in binary floating point and would be refused.
    if (balance > 0.01) {
        if (showMessages)
            showErrorMessage(u"You must pay the balance of " + tyxString::fromDouble(balance, 2) +
                                 u" before you may settle this order",
                             u"");
        return 0;
    }
    if (balance < -0.01) {
        if (showMessages)
            showErrorMessage(u"You must refund the amount of " + tyxString::fromDouble(-balance, 2) +
                                 u" before you may settle this order",
                             u"");
        return 0;
    }
    return 1;
}

void App_Sale::addPayment()
{
    if (paymentsEditable == 0)
        return;
    double balance = 0;
    // The result can be ignored, because the guard above tests the same flag as computeBalance.
    computeBalance(balance);
    PaymentData payment;
    if (runPaymentDialog(this, balance, payment)) {
        const std::int64_t before = paymentsGrid.getRowCount();
        appendPaymentRow(payment, u"Y", tyxString());
        if (paymentsGrid.getRowCount() > before)
            dirty = 1;
    }
    refreshBalance();
}

// Removes the selected payment, cancelling a card transaction first. The row must go last: if it
// went before a cancellation that then failed, the sale would show less paid than the card was
// charged.
void App_Sale::deletePayment()
{
    if (paymentsEditable == 0)
        return;
    const std::int64_t row = paymentsGrid.getSelectedRow();
    if (row < 0 || row >= paymentsGrid.getRowCount()) {
        showErrorMessage(u"Please select the payment you wish to delete", u"");
        return;
    }
    // Read before the question, so an unreadable row is reported without asking the user to
    // confirm anything.
    tyxString transactionId, authorizationType, authorizationCode;
    if (!paymentsGrid.getCellText(row, u"GatewayTransactionID", transactionId) ||
        !paymentsGrid.getCellText(row, u"GatewayAuthorizationType", authorizationType) ||
        !paymentsGrid.getCellText(row, u"GatewayAuthorizationCode", authorizationCode)) {
        showErrorMessage(u"Error retrieving the selected payment info", u"");
        return;
    }
    if (askQuestion(u"Are you sure you want to delete the selected payment?", u"Confirm Deletion", 5) != 1)
        return;
    // Other payment types skip the gateway and are only removed from the grid.
    if (cell(paymentsGrid, row, u"PaymentType").equalsIgnoreCase(PaymentMethodRecord::getTypeCreditCard())) {
        tyxPaymentGatewayHelper* gateway = installedPaymentGateway();
        if (gateway == nullptr) {
            tyxPaymentGatewayHelper::reportNotSet();
            return;
        }
        // Zero ends the deletion with the row still in place. A non-zero result is not yet an
        // approval; for gateway authorization types isApproved has the last word.
        if (gateway->cancelTransaction(authorizationCode, transactionId, authorizationType) == 0)
            return;
        // A declined void leaves the charge standing: the payment row must stay with it.
        if (isGatewayAuthorizationType(authorizationType) && gateway->isApproved() == 0) {
            tyxString reason = gateway->getResponseReasonText();
            if (reason.isEmpty())
                reason = u"The card service did not approve the void.";
            showErrorMessage(reason, u"Payment Processing Error");
            return;
        }
    }
    if (paymentsGrid.deleteRow(row)) {
        dirty = 1;
        refreshBalance();
    }
}

void App_Sale::addRefund()
{
    if (refundsEditable == 0)
        return;
    RefundRecord refund;
    if (!saleEnterRefund(this, customerId, refund.RefundAmount, refund.Note, refund.PaymentType))
        return;
    // The negated comparison refuses zero, negative and not-a-number amounts alike.
    if (!(refund.RefundAmount > 0))
        return;
    appendRefundRow(refund, u"Y");
    dirty = 1;
    refreshBalance();
}

void App_Sale::editRefund()
{
    if (refundsEditable == 0)
        return;
    const std::int64_t row = refundsGrid.getSelectedRow();
    if (row < 0 || row >= refundsGrid.getRowCount()) {
        showErrorMessage(u"Please select the refund you wish to edit", u"");
        return;
    }
    tyxString amount;
    if (!refundsGrid.getCellText(row, u"RefundAmount", amount)) {
        showErrorMessage(u"Error retrieving the selected refund info", u"");
        return;
    }
    // The current amount goes in and the new one comes back through the same string; backing out
    // leaves the row and dirty untouched.
    if (!askNumber(this, 0, 999999, 2, u"Refund Amount", amount, u""))
        return;
    // Parsed and written again with two decimals, the form appendRefundRow uses for this column.
    refundsGrid.setCellText(row, u"RefundAmount", tyxString::fromDouble(amount.toDouble(), 2));
    dirty = 1;
    refreshBalance();
}

void App_Sale::deleteRefund()
{
    if (refundsEditable == 0)
        return;
    const std::int64_t row = refundsGrid.getSelectedRow();
    if (row < 0 || row >= refundsGrid.getRowCount()) {
        showErrorMessage(u"Please select the refund you wish to delete", u"");
        return;
    }
    tyxString isNew;
    if (!refundsGrid.getCellText(row, u"IsNewRefund", isNew)) {
        showErrorMessage(u"Error retrieving the selected refund info", u"");
        return;
    }
    if (askQuestion(u"Are you sure you want to delete the selected refund?", u"Confirm Deletion", 5) != 1)
        return;
    // The sale counts as changed only if the grid really dropped the row.
    if (refundsGrid.deleteRow(row)) {
        dirty = 1;
        refreshBalance();
    }
}

void App_Sale::discountOrder()
{
    if (orderLines.getLineCount() == 0) {
        showErrorMessage(u"Order does not contain any items", u"");
        focusSku();
        return;
    }
    tyxString text;
    if (askNumberText(this, u"Discount Percent:", text, u"Please enter the discount rate...", 1, 2, true)) {
        const double rate = text.toDouble();
        // The limit itself is allowed: 100 goes on to the confirmation, 100.01 is refused.
        if (rate > 100) {
            showErrorMessage(u"Discount percentage cannot exceed 100%!", u"Invalid discount rate.");
        } else if (askQuestion(u"Are you sure you want to discount the order by " + text + u"% ?",
                               u"Confirm Discount", 5) == 1) {
            orderLines.setDiscountRateForAllLines(rate);
            dirty = 1;
            refreshBalance();
        }
    }
    focusSku();
}

// Lets the user set the tip as a percentage or as a flat amount and names the employee it is paid
// to. Nothing changes unless the dialog is accepted.
void App_Sale::setGratuity()
{
    double value = 0, amount = 0;
    int isPercent = 0;
    tyxString employee;
    orderLines.getTip(value, isPercent, amount, employee);
    App_GratuityDialog dialog;
    dialog.setAllowedRange(0, 9999999, 2);
    dialog.setTitle(u"Set Gratuity");
    if (isPercent && value >= 0 && value <= 100)
        dialog.getPercentSpinner().setText(tyxString::fromInt(static_cast<int>(value)));
    else
        dialog.getAmountField().setText(tyxString::fromDouble(value, -6));
    dialog.showModal(this);
    if (dialog.isAccepted() != 1)
        return;
    const int percent = dialog.getPercentSpinner().getText().toInt();
    const tyxString paidTo = dialog.getEmployeeList().getSelectedValue();
    // A percentage above zero wins over the amount field. With 15 in the spinner and 4.00 in the
    // field the tip becomes 15 percent; with 0 in the spinner it becomes a flat 4.00.
    if (percent > 0)
        orderLines.setTip(percent, true, paidTo);
    else
        orderLines.setTip(dialog.getAmountField().getText().toDouble(), false, paidTo);
    orderLines.markModified();
    dirty = 1;
    refreshBalance();
}

void App_Sale::setSurcharge()
{
    double value = 0, amount = 0;
    int isPercent = 0;
    orderLines.getSurcharge(value, isPercent, amount);
    // value and isPercent carry the current surcharge into the dialog and the chosen one out, so
    // the user may switch between amount and percentage.
    if (!askAmountOrPercentage(this, 0, 100, 2, u"Amount:", value, isPercent, u"Surcharge"))
        return;
    orderLines.setSurcharge(value, isPercent != 0);
    dirty = 1;
    refreshBalance();
}

// Closes the order and returns 1, or returns 0 when the user declines or a step up to the status
// write fails. A save made on the way is not undone if the balance check then refuses.
int App_Sale::settle()
{
    // setStatus works on the stored order by its uid, so an order without one has to be saved
    // first. Pending edits must be stored as well, before the reload further down.
    if (order.tyxuid.isEmpty() || dirty) {
        if (askQuestion(u"Order must be saved before it may be settled, would you like to save it now?",
                        u"Confirm saving", 5) != 1)
            return 0;
        if (save() != 1)
            return 0;
    }
    if (checkBalance(1) != 1)
        return 0;
    if (OrderRecord::setStatus(order.tyxuid, u"Settled") != 1)
        return 0;
    // A copy, not a reference into order, so the key stays valid for finish whatever loadOrder
    // does to that record.
    const tyxString key = order.tyxuid;
    // Frees the table that holds this order. The status is already written by now, so a table that
    // is not found or not saved does not stop the settlement.
    if (App_Software::instance()->isRestaurant()) {
        FloorLayoutItemRecord table;
        if (table.findByOrderID(key) == 1) {
            table.OrderID = tyxString();
            table.GuestName = tyxString();
            table.GuestCount = 0;
            table.Status = u"Available";
            tyxString ignored;
            table.save(ignored);
        }
    }
    dirty = 0;
    loadOrder(key);
    if (dialogListener != nullptr)
        dialogListener->finish(1, key);
    return 1;
}
