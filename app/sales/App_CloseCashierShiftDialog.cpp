/*
 * Closes the logged-in employee's open shift by comparing the money counted at its end with what
 * its starting cash, payments, refunds and paidouts add up to. The first opening builds the form
 * with its inputs locked; login() confirms the password, loads the shift and its totals, and only
 * then unlocks them. From then on edits lead to computeSummary(), which reads the fields and also
 * the figures held as text in the summary labels, so those labels are working state and not just
 * display. closeShift() asks for confirmation and saveClosing() writes everything to the shift
 * record.
 */
#include "app/sales/App_CloseCashierShiftDialog.h"

#include "app/records/CashierShiftRecord.h"
#include "app/records/PaymentMethodRecord.h"
#include "app/records/PeriodTotals.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/tyxFont.h"
#include "framework/ui/tyxTablePanel.h"

namespace {

constexpr int leftAligned = 0;
constexpr int centred = 1;
constexpr int rightAligned = 2;
const tyxColor red(255, 0, 0);

// The period of a shift runs to the end of every date the program stores.
constexpr const char16_t* periodEnd = u"22001231235959999";

void makeHead(tyxLabel& label, const char16_t* text, int alignment)
{
    label.setText(text);
    label.setAlignment(alignment);
    label.setUnderline(true);
    label.setFont(defaultFontName(), defaultFontSize(), 1, 0);
}

} // namespace

App_CloseCashierShiftDialog::App_CloseCashierShiftDialog()
{
    setUpButtons({{&closeShiftButton, u"Close Shift", u"closeshift.gif"},
                  {&cancelButton, u"Cancel", u"cancel.gif"},
                  {&loginButton, u"Login", u"login.gif"}},
                 this);
    prepareBlock(starting, u"STARTING CASH");
    prepareBlock(ending, u"ENDING MONEY");
    creditCardsCaption.setText(u"Credit Cards Total:");
    checksCaption.setText(u"Checks Total:");
    nonCashCaption.setText(u"Other Non-Cash Total:");
    // Amounts keep their cents; counts stay whole.
    for (tyxMaskedField* field : {&creditCardsField, &checksField, &nonCashField}) {
        field->setNumericMask(2);
        field->setDataChangeHandler(this);
    }
    makeHead(summaryHead, u"SUMMARY", centred);
    // The order must match the row constants such as refundsRow and differenceRow, which index the
    // same arrays. A caption moved on its own would label another row's figure.
    static const char16_t* const captions[summaryRows] = {
        u"Starting Total:", u"Credit Card Payments:", u"Non-Cash Payments:", u"Cash Payments:", u"Refunds:",
        u"Paidouts:",       u"Tips:",                 u"SHOULD HAVE:",       u"HAVE:",          u"SHORT/OVER:"};
    for (int row = 0; row < summaryRows; ++row) {
        summaryCaptions[row].setText(captions[row]);
        summaryValues[row].setUnderline(true);
        summaryValues[row].setAlignment(rightAligned);
    }
    // Red marks the three rows that computeSummary() subtracts.
    for (int row : {refundsRow, paidoutsRow, tipsRow}) {
        summaryCaptions[row].setForeground(red);
        summaryValues[row].setForeground(red);
    }
    noteCaption.setText(u"Note:");
    noteCaption.setAlignment(leftAligned);
    leftSeparator.setHorizontal(0);
    rightSeparator.setHorizontal(0);
}

// Used for both blocks, so that starting and ending money are laid out, masked and wired alike.
// Counts take no decimals, the other-denominations total takes two.
void App_CloseCashierShiftDialog::prepareBlock(CountBlock& block, const char16_t* heading)
{
    makeHead(block.head, heading, centred);
    makeHead(block.denominationHead, u"Denomination", centred);
    makeHead(block.countHead, u"Count", centred);
    makeHead(block.amountHead, u"Amount", rightAligned);
    block.otherCaption.setText(u"Other Denominations Total:");
    for (int i = 0; i < shiftDenominations; ++i) {
        block.counts[i].setNumericMask(0);
        block.counts[i].setDataChangeHandler(this);
        block.amounts[i].setAlignment(rightAligned);
    }
    block.other.setNumericMask(2);
    block.other.setDataChangeHandler(this);
}

// column is the leftmost of the three columns a block takes up. The denominations start at row 4
// and the other-denominations total sits in row 16, so there is room for twelve; a larger
// shiftDenominations would run into that total. buildUi() has checked the content panel for null
// before calling.
void App_CloseCashierShiftDialog::placeBlock(CountBlock& block, int column)
{
    tyxTablePanel* panel = getContentPanel();
    panel->add(&block.head, column, 2, 3, 1);
    panel->add(&block.denominationHead, column, 3);
    panel->add(&block.countHead, column + 1, 3);
    panel->add(&block.amountHead, column + 2, 3);
    for (int i = 0; i < shiftDenominations; ++i) {
        panel->add(&block.captions[i], column, 4 + i);
        panel->add(&block.counts[i], column + 1, 4 + i);
        panel->add(&block.amounts[i], column + 2, 4 + i);
    }
    panel->add(&block.otherCaption, column, 16, 2, 1);
    panel->add(&block.other, column + 2, 16);
}

void App_CloseCashierShiftDialog::windowOpened(WindowEvent&) { buildUi(); }

void App_CloseCashierShiftDialog::buildUi()
{
    setSize(1000, 685);
    setTitle(u"Shift Closing");
    setCentered(1);
    tyxTablePanel* panel = getContentPanel();
    if (panel == nullptr || built)
        return;
    built = 1;
    // Taken when the form is first built and stored later as EntryDate, so a shift closed after
    // midnight keeps the day on which the dialog was opened.
    shiftDate = todayYYYYMMDD();
    panel->setInsets(20, 20, 20, 20);
    for (int width : {100, 100, 100, 10, 100, 100, 100, 10, -1, 100, 100})
        panel->addColumn(width);
    panel->addRow(30);
    panel->addRow(15);
    // These are rows 2 to 20, the stretch both separators span; the gap after them is row 21 and
    // the closing buttons are in row 22.
    for (int i = 0; i < 19; ++i)
        panel->addRow(25);
    panel->addRow(15);
    panel->addRow(30);
    panel->add(&loginButton, 10, 0);
    placeBlock(starting, 0);
    placeBlock(ending, 4);
    panel->add(&summaryHead, 8, 2, 3, 1);
    panel->add(&creditCardsCaption, 4, 18, 2, 1);
    panel->add(&creditCardsField, 6, 18);
    panel->add(&checksCaption, 4, 19, 2, 1);
    panel->add(&checksField, 6, 19);
    panel->add(&nonCashCaption, 4, 20, 2, 1);
    panel->add(&nonCashField, 6, 20);
    for (int row = 0; row < summaryRows; ++row) {
        panel->add(&summaryCaptions[row], 8, 3 + row, 2, 1);
        panel->add(&summaryValues[row], 10, 3 + row);
    }
    panel->add(&noteCaption, 8, 13, 3, 1);
    panel->add(&noteField, 8, 14, 3, 5);
    panel->add(&leftSeparator, 3, 2, 1, 19);
    panel->add(&rightSeparator, 7, 2, 1, 19);
    panel->add(&closeShiftButton, 8, 22, 2, 1);
    panel->add(&cancelButton, 10, 22);

    // Nothing can be typed or closed until a login has loaded the shift.
    setInputsEnabled(false);
    closeShiftButton.setEnabled(0);
    modified = 0;
    tyxString faces[shiftDenominations];
    // The captions are data as well as labels: blockTotal() computes the amounts from their text
    // and saveClosing() stores it. Any decoration added to a caption would reach both.
    loadDenominationCaptions(faces);
    for (int i = 0; i < shiftDenominations; ++i) {
        starting.captions[i].setText(faces[i]);
        ending.captions[i].setText(faces[i]);
    }
}

// The starting block stays locked whatever the argument, because it shows what was recorded when
// the shift began. Only the ending counts and the three typed totals follow it.
void App_CloseCashierShiftDialog::setInputsEnabled(bool on)
{
    const int flag = on ? 1 : 0;
    starting.other.setEnabled(0);
    for (tyxMaskedField& field : starting.counts)
        field.setEnabled(0);
    ending.other.setEnabled(flag);
    for (tyxMaskedField& field : ending.counts)
        field.setEnabled(flag);
    for (tyxMaskedField* field : {&creditCardsField, &checksField, &nonCashField})
        field->setEnabled(flag);
}

void App_CloseCashierShiftDialog::enableEndingInputs() { setInputsEnabled(true); }

void App_CloseCashierShiftDialog::login()
{
    if (!confirmCashierPassword(this))
        return;
    loadOpenShift();
}

void App_CloseCashierShiftDialog::loadOpenShift()
{
    CashierShiftRecord shift;
    // Without an open shift the method leaves before touching any field.
    if (!shift.findOpenShift()) {
        showErrorMessage(u"There is currently no shift started for user " + theApplication().getCurrentUserName(),
                         tyxString());
        return;
    }
    starting.other.setText(money(shift.InAdditionalAmount));
    for (int i = 0; i < shiftDenominations; ++i)
        starting.counts[i].setText(shift.InDenominationCount[i]);
    // Shows the starting total and the counted amounts even if the totals cannot be read below.
    computeSummary();
    tyxString error;
    if (!loadShiftTotals(error)) {
        // A shift closed on a missing figure would be stored short of its takings.
        loaded = 0;
        setInputsEnabled(false);
        closeShiftButton.setEnabled(0);
        showErrorMessage(error, tyxString());
        return;
    }
    enableEndingInputs();
    closeShiftButton.setEnabled(1);
    // Filling the fields is not an edit, so the flag is cleared once that is done. loaded comes
    // last and means that both the shift and its totals were read; closeShift() depends on it.
    modified = 0;
    loaded = 1;
}

// Looks the open shift up again by itself; if there is none, the figures are all 0 and the result
// is still true. The summary rows are written only after the three queries have succeeded, so a
// failure leaves them as they were, and the checks stop at the first query that fails.
bool App_CloseCashierShiftDialog::loadShiftTotals(tyxString& error)
{
    std::vector<tyxProperty> payments;
    double refunds = 0, expenses = 0;
    CashierShiftRecord shift;
    if (shift.findOpenShift()) {
        // The whole start day counts, whatever the time the shift started.
        const tyxString from = shift.InDateTime.left(8);
        const tyxString employee = theApplication().getCurrentEmployeeId();
        if (!getPaymentsByMethod(from, periodEnd, tyxString(), employee, payments, error) ||
            !getRefundsTotal(from, periodEnd, tyxString(), employee, refunds, error) ||
            !getExpensesTotal(from, periodEnd, tyxString(), employee, expenses, error))
            return false;
    }
    // A payment's kind is its method's type; a name no active method carries is non-cash.
    std::vector<PaymentMethodRecord> methods;
    PaymentMethodRecord::listActive(methods);
    PaymentMethodRecord cash;
    const tyxString cashName = PaymentMethodRecord::findCash(cash) ? cash.Name : tyxString();
    double cashPayments = 0, cardPayments = 0, otherPayments = 0;
    for (const tyxProperty& group : payments) {
        // Cash is recognised by name before the method list is searched, so it never counts as a
        // card or other payment. With groups of 120 under the cash method's name, 80 under an
        // active credit-card method and 30 under any other name, the rows get 120, 80 and 30.
        // Groups of the same kind add up.
        if (group.name.equalsIgnoreCase(cashName)) {
            cashPayments += group.doubleValue;
            continue;
        }
        bool isCard = false;
        for (const PaymentMethodRecord& method : methods)
            if (group.name.equalsIgnoreCase(method.Name) &&
                method.PaymentType.equalsIgnoreCase(PaymentMethodRecord::getTypeCreditCard()))
                isCard = true;
        (isCard ? cardPayments : otherPayments) += group.doubleValue;
    }
    // Tips are reported, not paid from the drawer.
    setSummary(creditCardPaymentsRow, cardPayments);
    setSummary(nonCashPaymentsRow, otherPayments);
    setSummary(cashPaymentsRow, cashPayments);
    setSummary(refundsRow, refunds);
    setSummary(paidoutsRow, expenses);
    setSummary(tipsRow, 0);
    // The rows just set enter SHOULD HAVE and the difference, so both are worked out again.
    computeSummary();
    return true;
}

// Besides returning the total, this refreshes the amount label beside each count. The labels show
// the formatted amount, while the sum uses the value before formatting.
double App_CloseCashierShiftDialog::blockTotal(CountBlock& block)
{
    double total = block.other.getText().toDouble();
    for (int i = 0; i < shiftDenominations; ++i) {
        const double amount = countedAmount(block.captions[i].getText(), block.counts[i].getText());
        block.amounts[i].setText(money(amount));
        total += amount;
    }
    return total;
}

void App_CloseCashierShiftDialog::computeSummary()
{
    const double startingTotal = blockTotal(starting);
    const double have = blockTotal(ending) + creditCardsField.getText().toDouble() +
                        checksField.getText().toDouble() + nonCashField.getText().toDouble();
    // Has to be written before SHOULD HAVE is worked out, because that sum reads the starting
    // total back from its label.
    setSummary(startingTotalRow, startingTotal);
    // HAVE counts the drawer's cash and the typed non-cash totals, so SHOULD HAVE counts
    // every payment the shift took. Every figure enters as shown, rounded to cents.
    const double shouldHave = summaryNumber(startingTotalRow) + summaryNumber(cashPaymentsRow) +
                              summaryNumber(creditCardPaymentsRow) + summaryNumber(nonCashPaymentsRow) -
                              summaryNumber(refundsRow) - summaryNumber(paidoutsRow) - summaryNumber(tipsRow);
    // For example, a start of 200 with 500 cash, 300 card and 50 other payments, less 20 refunds,
    // 30 paidouts and 0 tips, gives 1000. If HAVE is 995, the difference is -5 and the last
    // caption reads "Short:".
    setSummary(shouldHaveRow, shouldHave);
    setSummary(haveRow, have);
    // Computed from the two figures as shown, so the three rows always agree to the cent. Reading
    // the result back from its label also removes any tiny floating-point remainder, which would
    // otherwise turn an exact match into "Over:" or "Short:".
    setSummary(differenceRow, summaryNumber(haveRow) - summaryNumber(shouldHaveRow));
    const double difference = summaryNumber(differenceRow);
    tyxLabel& caption = summaryCaptions[differenceRow];
    // Each branch sets the colour as well as the text, because the caption may still be red from
    // an earlier shortage.
    if (difference > 0) {
        caption.setText(u"Over:");
        caption.setForeground(defaultTextColor());
    } else if (difference < 0) {
        caption.setText(u"Short:");
        caption.setForeground(red);
    } else {
        caption.setText(u"Over/Short:");
        caption.setForeground(defaultTextColor());
    }
}

// Covers the fields that enter the summary. The note is left out because it changes no figure.
bool App_CloseCashierShiftDialog::isInputSource(std::int64_t sourceId) const
{
    for (const tyxMaskedField* field : {&starting.other, &ending.other, &creditCardsField, &checksField, &nonCashField})
        if (sourceId == field->getId())
            return true;
    for (int i = 0; i < shiftDenominations; ++i)
        if (sourceId == starting.counts[i].getId() || sourceId == ending.counts[i].getId())
            return true;
    return false;
}

void App_CloseCashierShiftDialog::dataChanged(ChangeEvent& event)
{
    // The flag stays set until a load or a save clears it, and while it is set any change event
    // recomputes the whole summary. Events from other controls do not set it.
    if (isInputSource(event.getSourceId()))
        modified = 1;
    if (modified)
        computeSummary();
}

bool App_CloseCashierShiftDialog::saveClosing()
{
    // Brings the summary labels up to date with the fields, since some of the stored figures are
    // read from those labels.
    computeSummary();
    CashierShiftRecord shift;
    // The row is read afresh, so values this form does not set are kept. If the shift is no longer
    // open, nothing is written and closeShift() reports the failure.
    if (!shift.findOpenShift())
        return false;
    shift.OutDateTime = nowStampMillis();
    shift.IsCheckedOut = 1;
    shift.EntryDate = shiftDate;
    for (int i = 0; i < shiftDenominations; ++i) {
        // The face values are stored beside their counts, so the record can still be read if the
        // denominations are changed later.
        shift.InDenomination[i] = starting.captions[i].getText();
        shift.InDenominationCount[i] = starting.counts[i].getText();
        shift.OutDenomination[i] = ending.captions[i].getText();
        shift.OutDenominationCount[i] = ending.counts[i].getText();
    }
    shift.InAdditionalAmount = starting.other.getText().toDouble();
    shift.OutAmountOther = ending.other.getText().toDouble();
    shift.OutAmountCreditCards = creditCardsField.getText().toDouble();
    shift.OutAmountChecks = checksField.getText().toDouble();
    shift.OutAmountNonCash = nonCashField.getText().toDouble();
    // These six come from the summary, so the record holds the figures the cashier saw, rounded to
    // cents; the amounts above come straight from the typed fields.
    shift.OutCreditCardPayments = summaryNumber(creditCardPaymentsRow);
    shift.OutOtherNonCashPayments = summaryNumber(nonCashPaymentsRow);
    shift.OutCashPayments = summaryNumber(cashPaymentsRow);
    shift.OutCashRefunds = summaryNumber(refundsRow);
    shift.OutCashPaidouts = summaryNumber(paidoutsRow);
    shift.OutTips = summaryNumber(tipsRow);
    shift.OutNote = noteField.getText();
    tyxString error;
    if (!shift.save(error)) {
        showErrorMessage(error, tyxString());
        return false;
    }
    modified = 0;
    return true;
}

void App_CloseCashierShiftDialog::closeShift()
{
    // Enter may reach here before a login loaded the shift and its totals.
    if (!loaded)
        return;
    // Any answer other than 1 leaves the shift open and the entries untouched.
    if (askQuestion(u"If you close the shift, you will not be able to modify this information again.",
                    u"Are you sure you want to close this shift?", 5) != 1)
        return;
    // After a failed save the dialog stays open and loaded stays set, so closing can be tried
    // again without a new login.
    if (!saveClosing()) {
        showErrorMessage(u"Error saving the information", u"Database Error");
        return;
    }
    dismiss();
}

void App_CloseCashierShiftDialog::onAccept() { closeShift(); }

// Leaves without writing anything, so the shift stays open and the counts typed so far are not
// stored.
void App_CloseCashierShiftDialog::onCancel() { dismiss(); }

void App_CloseCashierShiftDialog::actionPerformed(ActionEvent& event)
{
    if (event.getSourceId() == loginButton.getId())
        login();
    else if (event.getSourceId() == closeShiftButton.getId())
        closeShift();
    else if (event.getSourceId() == cancelButton.getId())
        dismiss();
}
