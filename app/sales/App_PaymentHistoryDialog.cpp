/*
 * Lists stored payments in a database grid and lets the user narrow the list or delete a payment.
 * The filter object holds the chosen customer and dates; each change to it is followed by
 * loadGrid, which sets the grid up from nothing and applies the filters that are set. Deletion
 * takes only the key from the grid and leaves the work to deleteStoredPayment, then loads the list
 * again.
 */
#include "app/sales/App_PaymentHistoryDialog.h"

#include "app/records/CustomerRecord.h"
#include "app/search/CustomerSearchDialog.h"
#include "app/sales/PaymentDeletion.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/tyxTablePanel.h"

App_PaymentHistoryDialog::App_PaymentHistoryDialog()
{
    customerCaption.setText(u"Customer:");
    fromDateCaption.setText(u"From Date:");
    toDateCaption.setText(u"To Date:");
    for (tyxLabel* label : {&filter.recordLabel, &filter.fromDateLabel, &filter.toDateLabel}) {
        label->setBorderShown(1);
        label->setAlignment(0);
    }
    setUpButtons({{&closeButton, u"Close", u"close.gif"},
                  {&filterByCustomerButton, u"Filter By Customer", u"select.gif"},
                  {&filterByDateButton, u"Filter By Date", u"calendar.gif"},
                  {&filter.clearButton, u"Clear Filters", u"clear.gif"},
                  {&deleteButton, u"Delete", u"delete.gif"}},
                 this);
    // No filter is set yet, so there is nothing to clear.
    filter.clearButton.setEnabled(0);
    grid.setCaption(u"Payment History");
    grid.setRowNumbersVisible(false);
    setEnterAccepts(1);
    setEscapeCancels(1);
}

void App_PaymentHistoryDialog::windowOpened(WindowEvent&)
{
    setTitle(u"Payment History");
    setSize(1400, 800);
    setCentered(1);
    result = 0;
    tyxTablePanel* panel = getContentPanel();
    if (panel == nullptr || built)
        return;
    built = 1;
    panel->setInsets(20, 20, 20, 20);
    // Ten columns, 0 to 9; the grid below spans all of them, so its span has to follow a change
    // here.
    for (int width : {110, 180, 180, -1, 100, 100, 100, 100, 100, 110})
        panel->addColumn(width);
    for (int height : {30, 10, -1, 15, 30})
        panel->addRow(height);
    panel->add(&customerCaption, 0, 0);
    panel->add(&filter.recordLabel, 1, 0);
    panel->add(&filterByCustomerButton, 2, 0);
    panel->add(&filterByDateButton, 3, 0, 2, 1);
    panel->add(&fromDateCaption, 5, 0);
    panel->add(&filter.fromDateLabel, 6, 0);
    panel->add(&toDateCaption, 7, 0);
    panel->add(&filter.toDateLabel, 8, 0);
    panel->add(&filter.clearButton, 9, 0);
    panel->add(&grid, 0, 2, 10, 1);
    panel->add(&deleteButton, 0, 4);
    panel->add(&closeButton, 9, 4);
    loadGrid();
}

// Order matters: reset() comes first, then columns and filters are described, and openTable runs
// last with all of them in place. Painting is off in between, so the half-built grid is not drawn.
void App_PaymentHistoryDialog::loadGrid()
{
    setCursor(4);
    grid.setPaintEnabled(0);
    grid.reset();
    grid.setCaption(u"Payment History");
    grid.setRowNumbersVisible(false);
    grid.addColumn(u"CustomerID", u"Customer", 30, 0, false, 2);
    // The payment row holds only the customer's key; the lookup matches it with tyxuid in Customer
    // and shows the Name.
    grid.setLookupColumn(u"CustomerID", u"Customer", u"tyxuid", u"Name");
    grid.addColumn(u"PaymentAmount", u"Payment<br>Amount", 15, 2, false, 18);
    grid.addColumn(u"PaymentDate", u"Payment Date", 15, 4, false, 7);
    grid.addColumn(u"PaymentMethodName", u"Payment Method", 20, 0, false, 1);
    // Bound values, compared as the stored texts compare.
    if (!filter.getRecord().isEmpty())
        grid.addFilter(u"CustomerID", u"=", filter.getRecord());
    // Both ends belong to the range, so a payment dated exactly on either limit is listed. An
    // empty date leaves that side open.
    if (!filter.getFromDate().isEmpty())
        grid.addFilter(u"PaymentDate", u">=", filter.getFromDate());
    if (!filter.getToDate().isEmpty())
        grid.addFilter(u"PaymentDate", u"<=", filter.getToDate());
    grid.openTable(u"OrderPayment", u"UpdateDatetime", false);
    grid.setPaintEnabled(1);
    setCursor(1);
}

void App_PaymentHistoryDialog::filterByCustomer()
{
    tyxString chosen;
    if (customerChooser) {
        // A chooser that was set replaces the picker completely: when it returns false the method
        // ends, and the picker does not open after it.
        if (customerChooser(this, chosen))
            applyCustomerFilter(chosen);
        return;
    }
    tyxString display;
    if (CustomerSearchDialog::pickStoredCustomer(this, chosen, display))
        applyCustomerFilter(chosen);
}

bool App_PaymentHistoryDialog::applyCustomerFilter(const tyxString& customerId)
{
    CustomerRecord customer;
    if (customerId.isEmpty() || customer.findByUid(customerId) != 1)
        return false;
    // Uses the key and name of the customer record just read, so the label shows the stored name
    // whoever supplied the key.
    filter.setRecord(customer.tyxuid, customer.Name);
    loadGrid();
    return true;
}

void App_PaymentHistoryDialog::filterByDate()
{
    if (filter.pickDateRange(this))
        loadGrid();
}

void App_PaymentHistoryDialog::clearFilters()
{
    filter.clear();
    loadGrid();
}

void App_PaymentHistoryDialog::deleteSelected()
{
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showWarningMessage(u"No payment is currently selected", u"");
        return;
    }
    // The payment is deleted from its stored row (gateway codes deciphered by its load),
    // never from the grid's enciphered cells.
    tyxString key;
    // An unreadable or empty key stops here, so the deletion is not called without a payment to
    // name.
    if (!grid.getCellText(row, u"tyxuid", key) || key.isEmpty()) {
        showErrorMessage(u"Error retrieving the selected payment info", u"");
        return;
    }
    // Only the answer 1 goes on; any other answer leaves the payment alone.
    if (askQuestion(u"The payment will be deleted permanently, are you sure you want to delete the selected payment?",
                    u"Confirm Deletion", 5) != 1)
        return;
    // The grid is loaded again only after a completed deletion; otherwise the list and its
    // selection stay.
    if (deleteStoredPayment(key, this) == 1)
        loadGrid();
}

// Reached by Enter, while the Close button goes to onCancel and gives 0. Deletions are carried out
// at once, so neither way of closing takes them back.
void App_PaymentHistoryDialog::onAccept()
{
    result = 1;
    close();
}

void App_PaymentHistoryDialog::onCancel()
{
    result = 0;
    close();
}

void App_PaymentHistoryDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == closeButton.getId())
        onCancel();
    else if (event.sourceId == filterByCustomerButton.getId())
        filterByCustomer();
    else if (event.sourceId == filterByDateButton.getId())
        filterByDate();
    else if (event.sourceId == filter.clearButton.getId())
        clearFilters();
    else if (event.sourceId == deleteButton.getId())
        deleteSelected();
}
