/*
 * Lists refunds in a grid, narrowed by a date range and optionally by one customer, and lets the
 * user add, edit or delete them. customerFilter holds the customer's key: setCustomerFilter
 * changes it and refreshes, and addFilters turns it into a grid condition. Adding and editing run
 * App_RefundEntryDialog, and only after a nonzero result is the RefundRecord filled and saved
 * here. Menu clicks and the two filter buttons arrive in onCommand.
 */
#include "app/sales/App_Refunds.h"

#include "app/records/RefundRecord.h"
#include "app/sales/App_RefundEntryDialog.h"
#include "app/search/CustomerSearchDialog.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/widgets/tyxGridColumn.h"

namespace {

constexpr int leftAligned = 0;
constexpr int centred = 1;
constexpr int rightAligned = 2;

} // namespace

// The first refresh runs from this constructor and not from the base one, so virtual calls made
// below it already reach this class's overrides, such as addFilters.
App_Refunds::App_Refunds() : App_HistoryPanel({u"Refund", u"RefundDate", true, u"R E F U N D S"})
{
    layoutControls();
}

void App_Refunds::layoutControls()
{
    customerCaption.setText(u"Customer Filter:");
    customerField.setEnabled(0);
    customerField.setAlignment(centred);
    filterButton.setText(u"Filter By Customer");
    filterButton.setImage(theApplication().getImagePath(u"select.gif"), 0);
    clearButton.setText(u"Clear Filter");
    clearButton.setImage(theApplication().getImagePath(u"clear.gif"), 0);
    filterButton.setActionHandler(this);
    clearButton.setActionHandler(this);
    // onCommand compares against these same number strings, so a changed one has to change in both
    // places.
    fillCommandMenu(commandMenu,
                    {{u"Add Refund", u"1001"}, {u"", u""}, {u"Edit Refund", u"1002"}, {u"Delete Refund", u"1003"}});
    grid.setCaption(u"R E F U N D S");
    grid.addColumn(u"CustomerID", u"Customer", 30, leftAligned, false, tyxGridColumn::lookup);
    // CustomerID holds a key; the grid looks it up as tyxuid among the Customer rows and shows
    // Name.
    grid.setLookupColumn(u"CustomerID", u"Customer", u"tyxuid", u"Name");
    grid.addColumn(u"RefundAmount", u"Refund Amount", 15, rightAligned, false, tyxGridColumn::amount);
    grid.addColumn(u"RefundDate", u"Refund Date", 15, centred, false, tyxGridColumn::date);
    grid.addColumn(u"PaymentType", u"Refund Method", 15, centred, false, tyxGridColumn::text);
    grid.addColumn(u"Note", u"Note", 40, leftAligned, false, tyxGridColumn::text);
    const tyxString today = todayYYYYMMDD();
    // left(6) keeps the year and month of a YYYYMMDD text, and 01 makes it the first of that
    // month. The range and the columns are set before refresh, which needs them.
    setRange(today.left(6) + u"01", today);
    refresh();

    for (int width : {120, 100, 100, 100, 120, 120, 120, -1, 10, 140})
        addColumn(width);
    for (int height : {30, 10, -1, 10, 30})
        addRow(height);
    add(&startCaption, 0, 0);
    add(&startField, 1, 0);
    add(&startButton, 2, 0);
    add(&endCaption, 3, 0, 2, 1);
    add(&endField, 5, 0);
    add(&endButton, 6, 0);
    add(&grid, 0, 2, 8, 1);
    add(&commandMenu, 9, 0, 1, 3);
    add(&customerCaption, 0, 4);
    add(&customerField, 1, 4, 2, 1);
    add(&filterButton, 3, 4, 2, 1);
    add(&clearButton, 5, 4, 2, 1);
}

void App_Refunds::addFilters()
{
    if (!customerFilter.isEmpty())
        grid.addFilter(u"CustomerID", u"=", customerFilter);
}

void App_Refunds::setCustomerFilter(const tyxString& key, const tyxString& displayText)
{
    customerFilter = key;
    customerField.setText(displayText);
    refresh();
}

void App_Refunds::clearCustomerFilter()
{
    if (customerFilter.isEmpty())
        return;
    setCustomerFilter(tyxString(), tyxString());
}

void App_Refunds::pickCustomerFilter()
{
    tyxString key, display;
    if (CustomerSearchDialog::pickStoredCustomer(this, key, display))
        setCustomerFilter(key, display);
}

void App_Refunds::onCommand(ActionEvent& event)
{
    if (event.sourceId == filterButton.getId()) {
        pickCustomerFilter();
    } else if (event.sourceId == clearButton.getId()) {
        clearCustomerFilter();
    } else if (event.sourceId == commandMenu.getId()) {
        if (event.actionCommand == u"1001")
            addRefund();
        else if (event.actionCommand == u"1002")
            editSelected();
        else if (event.actionCommand == u"1003")
            deleteSelected();
    }
}

void App_Refunds::addRefund()
{
    App_RefundEntryDialog entry(tyxString(), 1, 1);
    entry.showModal(this);
    if (!entry.getResult())
        return;
    RefundRecord refund;
    entry.copyTo(refund);
    // A refund added here belongs to no order.
    refund.OrderID = tyxString();
    tyxString error;
    if (!refund.save(error)) {
        showErrorMessage(u"Error saving this refund: " + error, tyxString());
        return;
    }
    // Only a refund the grid would list reloads it.
    if ((customerFilter.isEmpty() || customerFilter.equalsIgnoreCase(refund.CustomerID)) &&
        rangeHolds(refund.RefundDate))
        refresh();
}

void App_Refunds::editSelected()
{
    tyxString key;
    if (!keyToEdit(u"Please select the refund you wish to modify", key))
        return;
    // The record is read by key and not rebuilt from the grid row, so columns the dialog does not
    // edit, such as OrderID, keep their values through the save.
    RefundRecord refund;
    if (!refund.findByUid(key)) {
        showErrorMessage(u"Error retrieving the selected refund record from the database", tyxString());
        return;
    }
    App_RefundEntryDialog entry(refund.CustomerID, 1, 1);
    // Set before showModal, since the window copies these values into its controls as it opens.
    entry.setRefundDate(refund.RefundDate);
    entry.setRefundMethod(refund.PaymentType);
    entry.setNote(refund.Note);
    entry.setRefundAmount(refund.RefundAmount);
    entry.showModal(this);
    if (!entry.getResult())
        return;
    entry.copyTo(refund);
    tyxString error;
    // Refreshes without the test addRefund makes: the row was listed already, and its new date or
    // customer may take it out of the list.
    if (refund.save(error))
        refresh();
    else
        showErrorMessage(u"Error updating the refund: " + error, tyxString());
}

void App_Refunds::deleteSelected()
{
    // The removal also takes the amount back off the customer's balance.
    deleteSelectedRow(u"Please select the refund you wish to delete",
                      u"Are you sure you want to delete the selected refund?", RefundRecord::remove);
}

// The base is constructed before panel, so App_HistoryDialog's constructor may keep a reference to
// it but must not use the panel yet.
App_RefundsDialog::App_RefundsDialog() : App_HistoryDialog(u"Refund History", panel) {}
