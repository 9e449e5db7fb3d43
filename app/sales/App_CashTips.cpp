/*
 * Lists the cash tips of a date range, deletes a selected one and takes in new ones. The list
 * panel and its dialog build on the shared history classes and add the columns and the Delete
 * button. Entry is a separate path: the entry dialog only checks and holds a date and an amount,
 * while reportCashTip() finds the employee, runs that dialog, saves the record and hands the date
 * back to its caller.
 */
#include "app/sales/App_CashTips.h"

#include "app/records/CashTipRecord.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/widgets/PickDialogs.h"
#include "framework/widgets/tyxGridColumn.h"

namespace {

constexpr int leftAligned = 0;
constexpr int centred = 1;
constexpr int rightAligned = 2;

} // namespace

App_CashTips::App_CashTips() : App_HistoryPanel({u"CashTip", u"ReportedDate", true, u"C A S H   T I P S"})
{
    layoutControls();
}

void App_CashTips::layoutControls()
{
    grid.setCaption(u"C A S H   T I P S");
    grid.addColumn(u"ReportedByID", u"Reported By", 50, leftAligned, false, tyxGridColumn::lookup);
    // The column holds an employee's tyxuid; the lookup names the first and last name as the text
    // to show for it.
    grid.setLookupColumn(u"ReportedByID", u"Employee", u"tyxuid", u"FirstName+LastName");
    grid.addColumn(u"TippedEmployeeID", u"Tipped<br>Employee", 50, leftAligned, false, tyxGridColumn::lookup);
    grid.setLookupColumn(u"TippedEmployeeID", u"Employee", u"tyxuid", u"FirstName+LastName");
    grid.addColumn(u"ReportedDate", u"Reported Date", 25, centred, false, tyxGridColumn::date);
    grid.addColumn(u"Amount", u"Amount", 25, rightAligned, false, tyxGridColumn::amount);
    const tyxString today = todayYYYYMMDD();
    // The first six characters of today are its year and month, so 20300517 gives a range from
    // 20300501 to 20300517. The range is set before refresh() so that the first fill already uses
    // it.
    setRange(today.left(6) + u"01", today);
    refresh();

    for (int width : {140, 120, 120, -1, 100, -1, 120, 120})
        addColumn(width);
    for (int height : {30, 10, -1})
        addRow(height);
    add(&startCaption, 0, 0);
    add(&startField, 1, 0);
    add(&startButton, 2, 0);
    add(&endCaption, 3, 0, 3, 1);
    add(&endField, 6, 0);
    add(&endButton, 7, 0);
    add(&grid, 0, 2, 8, 1);
}

void App_CashTips::deleteSelected()
{
    deleteSelectedRow(u"Please select the cash tip you want to delete",
                      u"Are you sure you want to delete the selected record?", CashTipRecord::remove);
}

// Base classes are constructed before members, so panel and deleteButton do not exist yet when the
// base constructor receives them. It may keep their addresses but must not use them; the button is
// set up in the body for that reason.
App_CashTipsDialog::App_CashTipsDialog() : App_HistoryDialog(u"Reported Cash Tips", panel, &deleteButton)
{
    deleteButton.setText(u"Delete");
    deleteButton.setImage(theApplication().getImagePath(u"delete.gif"), 0);
}

void App_CashTipsDialog::onCommand(ActionEvent& event)
{
    if (event.sourceId == deleteButton.getId())
        panel.deleteSelected();
}

App_CashTipEntryDialog::App_CashTipEntryDialog() { init(); }

void App_CashTipEntryDialog::init()
{
    amountField.setNumericMask(2);
    setUpButtons({{&okButton, u"OK", u"ok.gif"},
                  {&cancelButton, u"Cancel", u"cancel.gif"},
                  {&dateButton, u"Select Date", u"calendar.gif"}},
                 this);
    dateCaption.setText(u"Reported Date:");
    amountCaption.setText(u"Payment Amount:");
    // Enter does not confirm the entry.
    setEnterAccepts(0);
}

void App_CashTipEntryDialog::windowOpened(WindowEvent&) { buildUi(); }

void App_CashTipEntryDialog::buildUi()
{
    setTitle(u"Cash Tip Entry");
    setSize(500, 200);
    setCentered(1);
    // Cleared at every opening, ahead of the guard below, so that a dialog shown again and
    // cancelled does not report the OK of its earlier run.
    result = 0;
    tyxTablePanel* panel = getContentPanel();
    if (panel == nullptr || built)
        return;
    built = 1;
    panel->setInsets(20, 20, 20, 20);
    for (int width : {180, 120, -1, 80, 80})
        panel->addColumn(width);
    for (int height : {30, 30, 15, 30})
        panel->addRow(height);
    panel->add(&dateCaption, 0, 0);
    panel->add(&dateField, 1, 0);
    panel->add(&dateButton, 2, 0, 3, 1);
    panel->add(&amountCaption, 0, 1);
    panel->add(&amountField, 1, 1);
    panel->add(&okButton, 3, 3);
    panel->add(&cancelButton, 4, 3);
    // The fields are filled from the held date and amount on the first opening only, because the
    // guard above returns on later ones.
    showEntryDate();
    amountField.setText(tyxString::fromDouble(amount, 2));
}

void App_CashTipEntryDialog::accept()
{
    if (getEntryDate().isEmpty()) {
        showErrorMessage(u"Reported date is not set", tyxString());
        return;
    }
    amount = amountField.getText().toDouble();
    // An amount of 0.01 is itself refused; 0.02 is the smallest amount in whole cents that passes.
    // The negated comparison also refuses a value that is not a number. amount has been
    // overwritten by now, so getAmount() counts only when the result is 1.
    if (!(amount > 0.01)) {
        showErrorMessage(u"Amount is not set", tyxString());
        return;
    }
    result = 1;
    dismiss();
}

int reportCashTip(tyxComponent* parent, tyxString& date, tyxString& error)
{
    error = tyxString();
    const tyxString employee = theApplication().getCurrentEmployeeId();
    // An empty id and "0" both mean that no employee is logged in, and a tip needs one.
    if (employee.isEmpty() || employee.equalsIgnoreCase(u"0")) {
        parent->showErrorMessage(
            u"You must be logged in with your employee credentials in order to report your cash tips", tyxString());
        return 0;
    }
    App_CashTipEntryDialog entry;
    entry.showModal(parent);
    // error is still empty here, which lets the caller tell a cancelled entry from a failed save.
    if (!entry.getResult())
        return 0;
    CashTipRecord tip;
    tip.ReportedDate = entry.getReportedDate();
    // Employees report their own tips, so the same id fills both columns.
    tip.ReportedByID = employee;
    tip.TippedEmployeeID = employee;
    tip.Amount = entry.getAmount();
    if (!tip.save(error))
        return 0;
    date = tip.ReportedDate;
    return 1;
}
