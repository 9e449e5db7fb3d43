/*
 * Runs the dialog in which a cashier counts the starting cash of a shift. It opens locked; a
 * confirmed password loads the open shift, if there is one, and unlocks the fields. Typing then
 * updates the amount labels through the change handler, and saving writes to the open shift or to
 * a new one, offers a receipt and closes the dialog. The modified flag tracks unsaved typing, so
 * code that fills the fields itself has to reset it afterwards.
 */
#include "app/sales/App_StartCashierShiftDialog.h"

#include "app/records/CashierShiftRecord.h"
#include "app/sales/StartingCashReceipt.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/tyxFont.h"
#include "framework/ui/tyxTablePanel.h"

namespace {

constexpr int leftAligned = 0;
constexpr int centred = 1;
constexpr int rightAligned = 2;

} // namespace

App_StartCashierShiftDialog::App_StartCashierShiftDialog()
{
    setUpButtons({{&saveButton, u"Save", u"save.gif"},
                  {&cancelButton, u"Cancel", u"cancel.gif"},
                  {&printButton, u"Print", u"print.gif"},
                  {&loginButton, u"Login", u"login.gif"}},
                 this);
    titleLabel.setText(u"STARTING CASH");
    denominationHead.setText(u"Denomination");
    countHead.setText(u"Count");
    amountHead.setText(u"Amount");
    otherCaption.setText(u"Other Denominations Total:");
    // Registering the dialog as handler is what brings typed counts to dataChanged, where the
    // amounts are recomputed.
    for (int i = 0; i < shiftDenominations; ++i) {
        countFields[i].setNumericMask(0);
        countFields[i].setDataChangeHandler(this);
        amountLabels[i].setAlignment(rightAligned);
    }
    // An amount with its cents: without decimals a typed 9.20 would read 920.
    otherField.setNumericMask(2);
    otherField.setDataChangeHandler(this);
}

void App_StartCashierShiftDialog::windowOpened(WindowEvent&) { buildUi(); }

// Size and title are set on each call, but the layout is built once. Without a content panel built
// stays unset, so a later call can still do the work.
void App_StartCashierShiftDialog::buildUi()
{
    setSize(450, 585);
    setTitle(u"Start Cashier Shift");
    setCentered(1);
    tyxTablePanel* panel = getContentPanel();
    if (panel == nullptr || built)
        return;
    built = 1;
    // Fixed when the layout is built: saveShift uses this date as EntryDate, however long the
    // dialog stays open.
    shiftDate = todayYYYYMMDD();
    openingTime = nowHHMMSS();
    shiftStartText = formatTimestampForDisplay(shiftDate + openingTime);
    dateLabel.setText(formatDateForDisplay(shiftDate));
    dateLabel.setAlignment(rightAligned);
    // Cuts hours and minutes out of the time text: 142530 gives 14 and 25.
    timeLabel.setText(formatTime(openingTime.substring(0, 2), openingTime.substring(2, 2)));
    timeLabel.setAlignment(leftAligned);
    statusLabel.setText(tyxString());
    statusLabel.setAlignment(centred);
    titleLabel.setAlignment(centred);
    denominationHead.setAlignment(centred);
    countHead.setAlignment(centred);
    amountHead.setAlignment(rightAligned);
    for (tyxLabel* label : {&dateLabel, &timeLabel, &statusLabel, &titleLabel, &denominationHead, &countHead, &amountHead})
        label->setFont(defaultFontName(), defaultFontSize(), 1, 0);

    panel->setInsets(10, 10, 10, 10);
    for (int i = 0; i < 3; ++i)
        panel->addColumn(-1);
    // These calls make 19 rows, numbered 0 to 18. Row 17 is the low spacer above the buttons in
    // row 18.
    panel->addRow(30);
    panel->addRow(35);
    for (int i = 0; i < 15; ++i)
        panel->addRow(25);
    panel->addRow(15);
    panel->addRow(30);
    panel->add(&dateLabel, 0, 0);
    panel->add(&timeLabel, 1, 0);
    panel->add(&loginButton, 2, 0);
    panel->add(&statusLabel, 0, 1, 3, 1);
    panel->add(&titleLabel, 0, 2, 3, 1);
    panel->add(&denominationHead, 0, 3);
    panel->add(&countHead, 1, 3);
    panel->add(&amountHead, 2, 3);
    // Denominations start at row 4 and the other total sits in row 16, which leaves room for
    // twelve. A larger shiftDenominations needs more rows and a lower place for what follows.
    for (int i = 0; i < shiftDenominations; ++i) {
        panel->add(&captions[i], 0, 4 + i);
        panel->add(&countFields[i], 1, 4 + i);
        panel->add(&amountLabels[i], 2, 4 + i);
    }
    panel->add(&otherCaption, 0, 16, 2, 1);
    panel->add(&otherField, 2, 16);
    panel->add(&printButton, 0, 18);
    panel->add(&saveButton, 1, 18);
    panel->add(&cancelButton, 2, 18);

    tyxString faces[shiftDenominations];
    loadDenominationCaptions(faces);
    for (int i = 0; i < shiftDenominations; ++i)
        captions[i].setText(faces[i]);
    // Locked until login succeeds; the login and cancel buttons are not affected.
    setInputsEnabled(false);
    // Reset last, so that change events raised while the fields are set up do not count as typing.
    modified = 0;
}

// The enabled state of the save button also serves as the lock that save tests.
void App_StartCashierShiftDialog::setInputsEnabled(bool on)
{
    const int flag = on ? 1 : 0;
    otherField.setEnabled(flag);
    for (tyxMaskedField& field : countFields)
        field.setEnabled(flag);
    printButton.setEnabled(flag);
    saveButton.setEnabled(flag);
}

// Works from the caption text as well as the count, so the captions must be loaded before this
// gives useful amounts. The other total is entered as money and needs no computing.
void App_StartCashierShiftDialog::recalculate()
{
    for (int i = 0; i < shiftDenominations; ++i)
        amountLabels[i].setText(money(countedAmount(captions[i].getText(), countFields[i].getText())));
}

bool App_StartCashierShiftDialog::isCountSource(std::int64_t sourceId) const
{
    if (sourceId == otherField.getId())
        return true;
    for (const tyxMaskedField& field : countFields)
        if (sourceId == field.getId())
            return true;
    return false;
}

// Once modified is set, an event from another source triggers a recalculation as well.
void App_StartCashierShiftDialog::dataChanged(ChangeEvent& event)
{
    if (isCountSource(event.getSourceId()))
        modified = 1;
    if (modified)
        recalculate();
}

// Logging in again reloads the form, so counts typed since the last save are replaced.
void App_StartCashierShiftDialog::login()
{
    if (!confirmCashierPassword(this))
        return;
    loadOpenShift();
}

// Blanks the fields first, so that with no open shift the cashier starts from an empty form.
void App_StartCashierShiftDialog::loadOpenShift()
{
    statusLabel.setText(tyxString());
    otherField.setText(tyxString());
    for (tyxMaskedField& field : countFields)
        field.setText(tyxString());
    CashierShiftRecord shift;
    if (shift.findOpenShift()) {
        otherField.setText(money(shift.InAdditionalAmount));
        for (int i = 0; i < shiftDenominations; ++i)
            countFields[i].setText(shift.InDenominationCount[i]);
        shiftStartText = formatTimestampForDisplay(shift.InDateTime);
        statusLabel.setText(u"Shift started on: " + shiftStartText);
    }
    recalculate();
    setInputsEnabled(true);
    // Filling the fields above may have raised change events; without this reset, cancelling would
    // ask for confirmation although nothing was typed.
    modified = 0;
}

// Looks for the open shift again instead of keeping the record from loadOpenShift. Only a new
// shift gets a start time here, so saving an open one again keeps its original start. Captions are
// stored with the counts, which keeps each count tied to its denomination.
bool App_StartCashierShiftDialog::saveShift()
{
    recalculate();
    CashierShiftRecord shift;
    if (!shift.findOpenShift()) {
        shift.clear();
        shift.InDateTime = nowStampMillis();
    }
    shift.IsCheckedOut = 0;
    shift.EmployeeID = theApplication().getCurrentEmployeeId();
    shift.EntryDate = shiftDate;
    for (int i = 0; i < shiftDenominations; ++i) {
        shift.InDenomination[i] = captions[i].getText();
        shift.InDenominationCount[i] = countFields[i].getText();
    }
    shift.InAdditionalAmount = otherField.getText().toDouble();
    tyxString error;
    if (!shift.save(error)) {
        showErrorMessage(error, tyxString());
        return false;
    }
    // Taken from the saved record, so the receipt printed after this shows the start time of the
    // shift and not the time the dialog opened.
    shiftStartText = formatTimestampForDisplay(shift.InDateTime);
    modified = 0;
    return true;
}

void App_StartCashierShiftDialog::save()
{
    // Enter may reach here while the dialog is still locked.
    if (!saveButton.isEnabled())
        return;
    if (!saveShift()) {
        showErrorMessage(u"Error saving the information", u"Database Error");
        return;
    }
    // Printing follows the save because it uses the start text set there. The dialog closes
    // whether or not a receipt is wanted or gets printed.
    if (askQuestion(u"Would you like to print a receipt", u"Print Report?", 5) == 1)
        printReceipt();
    dismiss();
}

void App_StartCashierShiftDialog::confirmCancel()
{
    // The question is asked only when there is unsaved typing to lose.
    if (modified && askQuestion(u"Are you sure you wish to cancel?", u"Confirm Cancel", 5) != 1)
        return;
    dismiss();
}

// Prints what the fields show, not the stored record. The print button can therefore produce a
// receipt of counts that have not been saved.
bool App_StartCashierShiftDialog::printReceipt()
{
    StartingCash cash;
    for (int i = 0; i < shiftDenominations; ++i) {
        cash.captions[i] = captions[i].getText();
        cash.counts[i] = countFields[i].getText();
    }
    cash.otherAmount = otherField.getText();
    return printStartingCashReceipt(shiftStartText, cash);
}

void App_StartCashierShiftDialog::onAccept() { save(); }

void App_StartCashierShiftDialog::onCancel() { confirmCancel(); }

// Printing checks its button here, whereas save does that itself because onAccept reaches it
// without passing through this method.
void App_StartCashierShiftDialog::actionPerformed(ActionEvent& event)
{
    if (event.getSourceId() == loginButton.getId())
        login();
    else if (event.getSourceId() == saveButton.getId())
        save();
    else if (event.getSourceId() == cancelButton.getId())
        confirmCancel();
    else if (event.getSourceId() == printButton.getId() && printButton.isEnabled())
        printReceipt();
}
