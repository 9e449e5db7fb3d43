/*
 * Takes back goods and pays out refunds against an order already on file. selectOrder leads to
 * loadOrder, which fills the customer fields and both grids; after that returnItem, addRefund and
 * deleteRefund each change the stored data at once, then the grid, then call computeTotals. The
 * loaded order, the batch id and the grids are the shared state. The grids' hidden itemid cells
 * link a row to its record, so a row must carry its key before it can be acted on.
 */
#include "app/documents/App_ReturnsWithReceipt.h"

#include "app/records/CustomerRecord.h"
#include "app/records/OrderDetailRecord.h"
#include "app/records/OrderReturnsValue.h"
#include "app/records/RefundRecord.h"
#include "app/sales/App_RefundEntryDialog.h"
#include "app/search/OrderSearchDialog.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/MessageHook.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/ValueDialogs.h"
#include "framework/ui/tyxPaintPause.h"
#include "framework/widgets/tyxGridColumn.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int leftAligned = 0;
constexpr int rightAligned = 2;
constexpr int centred = 4;
constexpr int yesNo = 5;
constexpr int fill = tyxFormLayout::fill;

// Serves both as the id of the button column and as the command onAction compares with, so the two
// can't drift apart.
const char16_t* const returnCommand = u"returnaction";
const char16_t* const balanceCaption = u"Balance:";

// The text's leading whole number: "2.7" is 2, "-3" is -3, text that is no number 0.
long leadingWhole(const tyxString& text)
{
    tyxString trimmed = text;
    const std::string utf8 = trimmed.trim().toUtf8();
    // Base 10 reads "010" as 10, not as octal. A number too large for long comes back as the
    // largest long, which returnItem then refuses as above its maximum.
    return std::strtol(utf8.c_str(), nullptr, 10);
}

// Rounds to the nearest cent instead of cutting off: 19.99 * 100 falls just below 1999 in binary
// floating point, and a plain cast would give 1998.
std::int64_t cents(double amount) { return std::llround(amount * 100); }

tyxString amountText(double amount) { return tyxString::fromDouble(amount, 2); }

// Cuts towards zero, as leadingWhole does when it reads the cell back: 2.7 is shown as "2".
tyxString wholeText(double quantity) { return tyxString::fromLong(static_cast<long>(std::trunc(quantity))); }

} // namespace

App_ReturnsWithReceipt::App_ReturnsWithReceipt()
{
    layout();
    // Gives the panel a batch id from the start; loadOrder replaces it for each order it loads.
    batchId = nowStampMillis();
}

App_ReturnsWithReceipt::~App_ReturnsWithReceipt() = default;

void App_ReturnsWithReceipt::createControls()
{
    const tyxApplication& application = theApplication();
    selectOrderButton.setText(u"Select Order");
    selectOrderButton.setImage(application.getImagePath(u"select.gif"), 0);
    addRefundButton.setText(u"Add Refund");
    addRefundButton.setImage(application.getImagePath(u"add.gif"), 0);
    deleteRefundButton.setText(u"Delete Refund");
    deleteRefundButton.setImage(application.getImagePath(u"delete.gif"), 0);
    for (tyxButton* button : {&selectOrderButton, &addRefundButton, &deleteRefundButton})
        button->setActionHandler(this);

    customerBox.setTitle(u"Customer Information");
    const char16_t* const hints[] = {u"Customer Name", u"Address Line 1", u"Address Line 2", u"Telephone"};
    for (int i = 0; i < 4; ++i) {
        customerFields[i].setHint(hints[i]);
        customerFields[i].setAlignment(centred);
        // The fields only display the order's customer, and nothing reads them back.
        customerFields[i].setEnabled(0);
    }

    const int text = tyxGridColumn::text;
    const bool hidden = false;
    returnGrid.setCaption(u"ORDER RETURN");
    returnGrid.setRowNumbersVisible(false);
    returnGrid.setActionHandler(this);
    returnGrid.addColumn(u"Sku", u"Sku", 2, leftAligned, false, text);
    returnGrid.addColumn(u"Name", u"Name", 3, leftAligned, false, text);
    returnGrid.addColumn(u"Quantity", u"Quantity", 1, leftAligned, false, text);
    returnGrid.addColumn(u"ReturnedQuantity", u"Returned<br>Quantity", 1, leftAligned, false, text);
    returnGrid.addColumn(u"unitprice", u"Price<br>Per Unit", 1, rightAligned, false, tyxGridColumn::amount);
    returnGrid.addColumn(returnCommand, u"Return Item", 1, centred, false, tyxGridColumn::button);
    returnGrid.addColumn(u"taxrate", u"Tax%", 1, rightAligned, false, text, tyxString(), 9, 2, tyxColor(), tyxColor(),
                         hidden);
    returnGrid.addColumn(u"discountrate", u"Discount%", 1, rightAligned, false, text, tyxString(), 9, 2, tyxColor(),
                         tyxColor(), hidden);
    // Holds the order line's key. returnItem reads it to tell which line to update, so the column
    // must stay even though it isn't shown.
    returnGrid.addColumn(u"itemid", u"itemid", 30, leftAligned, false, text, tyxString(), 9, 2, tyxColor(), tyxColor(),
                         hidden);

    refundGrid.setCaption(u"Refunds");
    refundGrid.setRowNumbersVisible(false);
    refundGrid.setPagingBarVisible(false);
    refundGrid.addColumn(u"RefundDate", u"Date", 1, centred, false, tyxGridColumn::date);
    refundGrid.addColumn(u"PaymentType", u"Refund Method", 1, centred, false, text);
    refundGrid.addColumn(u"RefundAmount", u"Refund Amount", 1, rightAligned, false, tyxGridColumn::amount);
    refundGrid.addColumn(u"Note", u"Note", 1, leftAligned, false, text, tyxString(), 9, 2, tyxColor(), tyxColor(),
                         hidden);
    // Holds the refund's key, which deleteRefund needs to remove the record.
    refundGrid.addColumn(u"itemid", u"itemid", 30, leftAligned, false, text, tyxString(), 9, 2, tyxColor(), tyxColor(),
                         hidden);

    const char16_t* const captions[] = {u"Order Total:", u"Returns Total:", u"Payments:", u"Refunds:", balanceCaption};
    for (int i = 0; i < 5; ++i) {
        captionLabels[i].setText(captions[i]);
        valueLabels[i].setBorderShown(1);
        valueLabels[i].setText(amountText(0));
    }
}

void App_ReturnsWithReceipt::layout()
{
    createControls();
    customerForm.columns({fill, fill})
        .rows({fill, fill, fill, fill})
        .cells({{&customerFields[0], 0, 0, 2},
                {&customerFields[1], 0, 1, 2},
                {&customerFields[2], 0, 2, 2},
                {&customerFields[3], 0, 3, 2}})
        .applyTo(customerBox);
    form.columns({fill, 150, 10, 120, 100, 10, 250})
        .rows({30, 5, 130, fill, 5, 30, 30, 30, 30, 30})
        .cells({{&returnGrid, 0, 0, 5, 4},
                {&selectOrderButton, 6, 0},
                {&customerBox, 6, 2},
                {&refundGrid, 0, 5, 1, 5},
                {&addRefundButton, 1, 5, 2, 2},
                {&deleteRefundButton, 1, 7, 2, 2},
                {&captionLabels[0], 3, 5},
                {&valueLabels[0], 4, 5},
                {&captionLabels[1], 3, 6},
                {&valueLabels[1], 4, 6},
                {&captionLabels[2], 3, 7},
                {&valueLabels[2], 4, 7},
                {&captionLabels[3], 3, 8},
                {&valueLabels[3], 4, 8},
                {&captionLabels[4], 3, 9},
                {&valueLabels[4], 4, 9}})
        .applyTo(*this);
}

// A grid action counts only when both its source and its command match, so other actions from the
// return grid are ignored. The refund grid has no handler set here; its rows are acted on through
// the buttons.
void App_ReturnsWithReceipt::onAction(ActionEvent& event)
{
    if (event.sourceId == selectOrderButton.getId())
        selectOrder();
    else if (event.sourceId == addRefundButton.getId())
        addRefund();
    else if (event.sourceId == deleteRefundButton.getId())
        deleteRefund();
    else if (event.sourceId == returnGrid.getId() && event.actionCommand.equalsIgnoreCase(returnCommand))
        returnItem();
}

void App_ReturnsWithReceipt::selectOrder()
{
    // Voided orders are listed too, with their status.
    OrderSearchDialog search(true);
    search.showModal(this);
    tyxString key, display;
    // Closing the search without a choice leaves the order on screen as it was.
    if (search.getSelection(key, display) == 1 && !key.isEmpty())
        loadOrder(key);
}

// Used in two places: computeTotals drops the charge of a voided order, and returnItem refuses
// goods against it.
bool App_ReturnsWithReceipt::isVoided() const { return order.OrderStatus.equalsIgnoreCase(u"Voided"); }

// Returns true once the order is loaded and shown. An empty key changes nothing, while a failed
// load leaves both grids empty.
bool App_ReturnsWithReceipt::loadOrder(const tyxString& key)
{
    if (key.isEmpty())
        return false;
    {
        // The inner block ends both pauses before the order is loaded and before an error box can
        // appear; showLines and showRefunds open their own.
        tyxPaintPause pauseLines(returnGrid);
        tyxPaintPause pauseRefunds(refundGrid);
        returnGrid.removeAllRows();
        refundGrid.removeAllRows();
    }
    if (order.load(key) != 1) {
        // The grids are already empty, so the order is cleared too; otherwise later actions could
        // still work on an order whose rows are gone.
        order.clear();
        showErrorMessage(u"Error loading selected order", tyxString());
        return false;
    }
    showCustomer();
    showLines();
    showRefunds();
    // One batch id covers the returns and refunds taken while this order is on screen. Loading an
    // order again, even the same one, starts a new batch.
    batchId = nowStampMillis();
    // Has to follow showRefunds, because the refund total is summed from the grid's rows.
    computeTotals();
    return true;
}

void App_ReturnsWithReceipt::showCustomer()
{
    tyxString walkIn;
    // Checked before the lookup because the walk-in customer has no record to find; the name is a
    // fixed text and the other three fields are emptied.
    if (theApplication().getWalkInCustomerId(walkIn) && order.CustomerID == walkIn) {
        customerFields[0].setText(u"Walk-in Customer");
        for (int i = 1; i < 4; ++i)
            customerFields[i].setText(tyxString());
        return;
    }
    CustomerRecord customer;
    if (customer.findByUid(order.CustomerID) != 1)
        return;
    customerFields[0].setText(customer.Name);
    customerFields[1].setText(customer.AddressLine1);
    customerFields[2].setText(customer.AddressLine2);
    customerFields[3].setText(customer.Telephone);
}

void App_ReturnsWithReceipt::showLines()
{
    tyxPaintPause pause(returnGrid);
    for (int i = 0; i < order.getLineCount(); ++i) {
        OrderDetailRecord line;
        // A line that can't be read is passed over and the rest are still shown, whereas a grid
        // that refuses a row ends the loop.
        if (order.getLine(i, line) != 1)
            continue;
        const std::int64_t row = returnGrid.addRow();
        if (row < 0)
            break;
        returnGrid.setCellText(row, u"Sku", line.Sku);
        returnGrid.setCellText(row, u"Name", line.Name);
        returnGrid.setCellText(row, u"Quantity", wholeText(line.OrderQuantity));
        returnGrid.setCellText(row, u"ReturnedQuantity", wholeText(line.ReturnedQuantity));
        returnGrid.setCellText(row, u"unitprice", amountText(line.UnitPrice));
        returnGrid.setCellText(row, returnCommand, u"Return Item");
        // The three tax rates are added into one figure: 5, 2.5 and 0 give "7.50".
        returnGrid.setCellText(row, u"taxrate", amountText(line.Tax1Rate + line.Tax2Rate + line.Tax3Rate));
        returnGrid.setCellText(row, u"discountrate", amountText(line.DiscountRate));
        // The row number may differ from the line's index when a line was skipped, so the key is
        // kept with the row.
        returnGrid.setCellText(row, u"itemid", line.getUid());
    }
    if (returnGrid.getRowCount() > 0)
        returnGrid.setSelectedRow(0);
}

void App_ReturnsWithReceipt::showRefunds()
{
    tyxPaintPause pause(refundGrid);
    std::vector<RefundRecord> listed;
    RefundRecord::listForOrder(order.getUid(), listed);
    for (const RefundRecord& refund : listed) {
        const std::int64_t row = refundGrid.addRow();
        if (row < 0)
            break;
        refundGrid.setCellText(row, u"RefundAmount", amountText(refund.RefundAmount));
        refundGrid.setCellText(row, u"Note", refund.Note);
        refundGrid.setCellText(row, u"RefundDate", refund.RefundDate);
        refundGrid.setCellText(row, u"PaymentType", refund.PaymentType);
        refundGrid.setCellText(row, u"itemid", refund.getUid());
    }
    if (refundGrid.getRowCount() > 0)
        refundGrid.setSelectedRow(0);
}

void App_ReturnsWithReceipt::computeTotals()
{
    // In cents, so the balance is the difference of the figures shown.
    std::int64_t refundCents = 0;
    // Refunds come from the grid, while the returns value is asked for by order key below. Callers
    // must therefore have stored a return, or updated the refund rows, before they call this.
    for (std::int64_t row = 0; row < refundGrid.getRowCount(); ++row) {
        double amount = 0;
        // A cell that yields no number adds nothing to the sum.
        if (refundGrid.getCellNumber(row, u"RefundAmount", &amount))
            refundCents += cents(amount);
    }
    double credited = 0;
    if (hasOrder())
        sumOrderReturnsValue(order.getUid(), credited);
    // A voided order charges nothing, but its payments still count: 50.00 paid on it and not yet
    // refunded gives a balance of -50.00, a credit to the customer.
    const std::int64_t orderCents = hasOrder() && !isVoided() ? cents(order.OrderTotal) : 0;
    const std::int64_t returnsCents = cents(credited);
    const std::int64_t paymentCents = hasOrder() ? cents(order.PaymentsTotal) : 0;
    const std::int64_t balanceCents = orderCents - returnsCents - paymentCents + refundCents;
    orderTotal = static_cast<double>(orderCents) / 100;
    returnsTotal = static_cast<double>(returnsCents) / 100;
    payments = static_cast<double>(paymentCents) / 100;
    refunds = static_cast<double>(refundCents) / 100;
    balance = static_cast<double>(balanceCents) / 100;
    // Same order as the captions in createControls; the index alone pairs each figure with its
    // label.
    const double figures[] = {orderTotal, returnsTotal, payments, refunds, balance};
    for (int i = 0; i < 5; ++i)
        valueLabels[i].setText(amountText(figures[i]));
    if (balanceCents > 0)
        captionLabels[4].setText(u"Balance Due:");
    else if (balanceCents < 0)
        captionLabels[4].setText(u"Customer Credit:");
    repaint();
}

// Checks the selected line, asks for a quantity, stores it and only then updates the grid. Each
// refusal on the way returns before anything is stored.
void App_ReturnsWithReceipt::returnItem()
{
    const std::int64_t row = returnGrid.getSelectedRow();
    if (row < 0 || !hasOrder())
        return;
    // The voided order gave its charge back already; goods taken against it would be
    // credited a second time.
    if (isVoided()) {
        showErrorMessage(u"This order was voided; nothing can be returned against it", tyxString());
        return;
    }
    tyxString key, quantityText, returnedText;
    returnGrid.getCellText(row, u"itemid", key);
    returnGrid.getCellText(row, u"Quantity", quantityText);
    returnGrid.getCellText(row, u"ReturnedQuantity", returnedText);
    // Both numbers come from the grid's text, so the limit rests on that text being current: with
    // 5 sold and 2 returned, 3 is the most that can be entered.
    const long sold = leadingWhole(quantityText);
    const long returned = leadingWhole(returnedText);
    if (returned >= sold) {
        showWarningMessage(u"This item appears to have been fully returned", tyxString());
        return;
    }
    const long most = sold - returned;
    tyxString answer;
    if (!askString(this, u"Quantity to return (Max Allowed: " + tyxString::fromLong(most) + u")", answer, 0,
                   u"Please enter the quantity to return", 0))
        return;
    // The answer is free text. "2.7" becomes 2, while an empty or non-numeric answer becomes 0 and
    // is refused below together with negative numbers.
    const long quantity = leadingWhole(answer);
    if (quantity < 1) {
        showErrorMessage(u"Nothing returned", tyxString());
        return;
    }
    if (quantity > most) {
        showErrorMessage(u"The quantity you have entered exceeds the maximum quantity allowed to be returned for this item",
                         u"Nothing saved");
        return;
    }
    tyxString error;
    // Passes the quantity of this return alone, not the new sum, along with the batch id that the
    // refunds also carry.
    if (OrderDetailRecord::addReturnedQuantity(key, batchId, quantity, error) != 1) {
        showErrorMessage(error, u"Error");
        return;
    }
    // Reached only after a successful store. The new sum becomes the basis for the next return of
    // this line, so with 5 sold, 2 returned and 2 more taken, just 1 remains.
    returnGrid.setCellText(row, u"ReturnedQuantity", tyxString::fromLong(returned + quantity));
    computeTotals();
}

// Unlike returnItem, this accepts a voided order: its payments still count in the balance, and a
// refund moves that credit back towards zero.
void App_ReturnsWithReceipt::addRefund()
{
    if (!hasOrder()) {
        showErrorMessage(u"Please select an order first!", tyxString());
        return;
    }
    App_RefundEntryDialog entry(order.CustomerID, 0, 0);
    entry.showModal(this);
    // A dismissed entry and an amount of zero or less both end here quietly, with nothing stored.
    if (!entry.getResult() || entry.getRefundAmount() <= 0)
        return;
    RefundRecord refund;
    entry.copyTo(refund);
    // The same id that returnItem passes on, so the goods taken back and the money paid out for
    // this order can be matched.
    refund.ReturnsBatchID = batchId;
    refund.CustomerID = order.CustomerID;
    refund.EmployeeID = theApplication().getCurrentEmployeeId();
    refund.OrderID = order.getUid();
    tyxString error;
    // Saved before a row is added: a refused refund never shows in the grid or counts in the
    // totals, and the row below takes its key from the stored record.
    if (refund.saveAgainstOrder(error) != 1) {
        showErrorMessage(error, u"Error saving the refund you entered");
        return;
    }
    const std::int64_t row = refundGrid.addRow();
    if (row >= 0) {
        refundGrid.setCellText(row, u"Note", refund.Note);
        refundGrid.setCellText(row, u"RefundAmount", amountText(refund.RefundAmount));
        refundGrid.setCellText(row, u"RefundDate", refund.RefundDate);
        refundGrid.setCellText(row, u"PaymentType", refund.PaymentType);
        refundGrid.setCellText(row, u"itemid", refund.getUid());
        refundGrid.setSelectedRow(row);
    }
    computeTotals();
}

void App_ReturnsWithReceipt::deleteRefund()
{
    const std::int64_t row = refundGrid.getSelectedRow();
    if (row < 0) {
        showErrorMessage(u"Please select the refund you want to delete", tyxString());
        return;
    }
    tyxString key;
    refundGrid.getCellText(row, u"itemid", key);
    if (key.isEmpty()) {
        showErrorMessage(u"Error retrieving the selected refund information", tyxString());
        return;
    }
    // The key was read before the question, and any answer other than Yes keeps the refund.
    if (askQuestion(u"Are you sure you want to delete the selected refund?", u"Confirm Deletion", yesNo) != AnswerYes)
        return;
    // The record goes first. If it can't be removed, the row and the totals stay as they are,
    // still matching what is stored.
    if (RefundRecord::remove(key) != 1)
        return;
    refundGrid.deleteRow(row);
    // Needs the row gone, since the refund total is taken from the rows that remain.
    computeTotals();
}
