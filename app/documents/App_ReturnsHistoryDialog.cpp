#include "app/documents/App_ReturnsHistoryDialog.h"

#include "app/records/CurrentUserRights.h"
#include "app/records/CustomerRecord.h"
#include "app/records/ReturnsRecord.h"
#include "app/search/CustomerSearchDialog.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxGridColumn.h"

namespace {

constexpr int fill = tyxFormLayout::fill;
constexpr int left = 0;
constexpr int right = 2;
constexpr int centred = 4;
constexpr int answerYes = 1;
constexpr int yesNo = 5;

} // namespace

App_ReturnsHistoryDialog::App_ReturnsHistoryDialog() { createControls(); }

App_ReturnsHistoryDialog::~App_ReturnsHistoryDialog() = default;

void App_ReturnsHistoryDialog::createControls()
{
    for (tyxLabel* label : {&filter.recordLabel, &filter.fromDateLabel, &filter.toDateLabel}) {
        label->setBorderShown(1);
        label->setAlignment(left);
    }
    setUpButtons({{&closeButton, u"Close", u"close.gif"},
                  {&filterByCustomerButton, u"Filter By Customer", u"select.gif"},
                  {&filterByDateButton, u"Filter By Date", u"calendar.gif"},
                  {&filter.clearButton, u"Clear Filters", u"clear.gif"},
                  {&deleteButton, u"Delete Return", u"delete.gif"}},
                 this);
    filter.clearButton.setEnabled(0);
    grid.setCaption(u"Return History");
    grid.setRowNumbersVisible(false);
    // Enter belongs to the focused control.
    setEnterAccepts(0);
}

void App_ReturnsHistoryDialog::windowOpened(WindowEvent&)
{
    setTitle(u"Returns History");
    setSize(1400, 800);
    setCentered(1);
    accepted = 0;
    tyxTablePanel* content = getContentPanel();
    if (content == nullptr || form.isApplied())
        return;
    form.insets(20)
        .columns({140, 180, 180, fill, 100, 100, 100, 100, 100, 120})
        .rows({30, 10, fill, 15, 30})
        .fields({{0, u"Customer:", &filter.recordLabel, 1, 0},
                 {0, u"From Date:", &filter.fromDateLabel, 1, 5},
                 {0, u"To Date:", &filter.toDateLabel, 1, 7}})
        .cells({{&filterByCustomerButton, 2, 0},
                {&filterByDateButton, 3, 0, 2},
                {&filter.clearButton, 9, 0},
                {&grid, 0, 2, 10},
                {&deleteButton, 0, 4},
                {&closeButton, 9, 4}})
        .applyTo(*content);
    // The headings show at once; the rows come with the first filter.
    setUpColumns();
}

void App_ReturnsHistoryDialog::setUpColumns()
{
    grid.reset();
    grid.setCaption(u"Returns History");
    grid.setRowNumbersVisible(false);
    grid.addColumn(u"lastupdatedate", u"Return Date", 1, centred, false, tyxGridColumn::date);
    grid.addColumn(u"CustomerID", u"Customer", 2, left, false, tyxGridColumn::lookup);
    grid.setLookupColumn(u"CustomerID", u"Customer", u"tyxuid", u"Name");
    grid.addColumn(u"ProductID", u"Product", 2, left, false, tyxGridColumn::lookup);
    grid.setLookupColumn(u"ProductID", u"Product", u"tyxuid", u"Name");
    grid.addColumn(u"UnitPrice", u"Unit<br>Price", 1, right, false, tyxGridColumn::amount);
    grid.addColumn(u"Quantity", u"Returned<br>Quantity", 1, centred, false, tyxGridColumn::text);
    grid.addColumn(u"InvoiceItemID", u"Item<br>ID", 1, centred, false, tyxGridColumn::text);
}

void App_ReturnsHistoryDialog::refresh()
{
    setCursor(4);
    grid.setPaintEnabled(0);
    setUpColumns();
    // Bound values; the dates compare as YYYYMMDD texts, both ends included.
    if (!filter.getRecord().isEmpty())
        grid.addFilter(u"CustomerID", u"=", filter.getRecord());
    if (!filter.getFromDate().isEmpty())
        grid.addFilter(u"lastupdatedate", u">=", filter.getFromDate());
    if (!filter.getToDate().isEmpty())
        grid.addFilter(u"lastupdatedate", u"<=", filter.getToDate());
    // The layer's default order is the newest update first (date, time, then number), the
    // order of the table's index: a page is read at its edge instead of sorting every row.
    grid.openTable(u"Returns", tyxString(), false);
    grid.setPaintEnabled(1);
    setCursor(1);
}

void App_ReturnsHistoryDialog::filterByCustomer()
{
    tyxString chosen;
    tyxString display;
    if (CustomerSearchDialog::pickStoredCustomer(this, chosen, display))
        applyCustomerFilter(chosen);
}

bool App_ReturnsHistoryDialog::applyCustomerFilter(const tyxString& customerId)
{
    CustomerRecord customer;
    if (customerId.isEmpty() || customer.findByUid(customerId) != 1)
        return false;
    filter.setRecord(customer.tyxuid, customer.Name);
    refresh();
    return true;
}

void App_ReturnsHistoryDialog::filterByDate()
{
    if (filter.pickDateRange(this))
        refresh();
}

void App_ReturnsHistoryDialog::clearFilters()
{
    filter.clear();
    refresh();
}

void App_ReturnsHistoryDialog::deleteReturn()
{
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showWarningMessage(u"No return is currently selected", u"");
        return;
    }
    // Taking back a credit is a refund: read at every press, so a change of user counts.
    if (getCurrentUserRights().EditRefunds == 0) {
        showErrorMessage(u"You do not have the proper permissions to access this feature", u"Unauthorized");
        return;
    }
    tyxString key;
    if (!grid.getCellText(row, u"tyxuid", key) || key.isEmpty())
        return;
    if (askQuestion(u"The return will be deleted permanently, are you sure you want to delete the selected return?",
                    u"Confirm Deletion", yesNo) != answerYes)
        return;
    tyxString error;
    if (ReturnsRecord::remove(key, error) != 1)
        showErrorMessage(error.isEmpty() ? tyxString(u"Error deleting the return") : error, u"Delete Return");
    // Deleted here or gone elsewhere: the list shows what is stored now.
    refresh();
}

void App_ReturnsHistoryDialog::closeWithOk()
{
    accepted = 1;
    close();
}

void App_ReturnsHistoryDialog::onAccept() { closeWithOk(); }

void App_ReturnsHistoryDialog::onCancel()
{
    accepted = 0;
    close();
}

void App_ReturnsHistoryDialog::actionPerformed(ActionEvent& event)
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
        deleteReturn();
}
