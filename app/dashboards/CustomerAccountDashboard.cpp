/*
 * Builds the screen around one chosen customer and runs the commands that its dashboards share. A
 * click arrives in actionPerformed: a grid button goes on to runCommand, where the derived
 * dashboard is asked first, and the note button goes to saveNote. selectCustomer sets
 * selectedCustomerId, which the order, refund, note and refresh steps then work on. After an
 * order, a return or a saved refund, refreshCustomer has the derived class refill its view through
 * onCustomerChanged. Two static functions serve that view: readAccountSummary makes the summary
 * lines, and showAccountHistory opens the rows behind one of them, found by the line's type text.
 */
#include "app/dashboards/CustomerAccountDashboard.h"

#include "app/dashboards/HomeHeading.h"
#include "app/dashboards/ICustomerDashboard.h"
#include "app/dashboards/QueryViewerDialog.h"
#include "app/dashboards/ScreenOpeners.h"
#include "app/records/CustomerRecord.h"
#include "app/records/RefundRecord.h"
#include "app/sales/App_RefundEntryDialog.h"
#include "app/sales/App_SaleDialog.h"
#include "app/sales/CustomerAccount.h"
#include "app/search/CustomerSearchDialog.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/DefaultColors.h"

namespace {

constexpr int fill = tyxTablePanel::fillMarker;
constexpr int alignLeft = 0;
constexpr int waitCursor = 4;
constexpr int arrowCursor = 1;

enum ColumnKind { text = 1, number = 6, date = 7 };

// One column of a history viewer; the four fields are handed to viewer.addColumn in this order.
struct HistoryColumn {
    const char16_t* key;
    const char16_t* caption;
    int width;
    int kind;
};

// type has to equal, apart from letter case, the type text that readAccountSummary gives the line,
// or a click on that line finds no history. statement points to the function that makes the query
// text for one customer.
struct History {
    const char16_t* type;
    tyxString (*statement)(const tyxString& customerId, int sumOnly, int descending);
    const char16_t* title;
    std::vector<HistoryColumn> columns;
};

// The drill-down of each summary line. Payments' Date column is the one the callers set.
const std::vector<History>& histories()
{
    // Built on the first call and shared by later ones.
    static const std::vector<History> all = {
        {u"Sales",
         getCustomerSales,
         u"Customer Sales History",
         {{u"Name", u"Product", 2, text},
          {u"UpdateDateTime", u"Date", 1, date},
          {u"OrderQuantity", u"Quantity", 1, number},
          {u"UnitPrice", u"Unit Price", 1, number},
          {u"TaxAmount", u"Tax", 1, number},
          {u"DiscountAmount", u"Discount", 1, number},
          {u"itemtotal", u"Total", 1, number}}},
        {u"Returns",
         getCustomerReturns,
         u"Customer Returns History",
         {{u"UpdateDateTime", u"Date", 1, date},
          {u"SerialNumber", u"Product", 2, text},
          {u"Quantity", u"Quantity", 1, number},
          {u"UnitPrice", u"Unit Price", 1, number},
          {u"TaxAmount", u"Tax", 1, number},
          {u"DiscountAmount", u"Discount", 1, number},
          {u"itemtotal", u"Total", 1, number}}},
        {u"Payments",
         getCustomerPayments,
         u"Customer Payment History",
         {{u"PaymentDate", u"Date", 1, text},
          {u"PaymentMethodName", u"Payment Method", 2, text},
          {u"PaymentAmount", u"Amount", 1, number}}},
        {u"Refunds",
         getCustomerRefunds,
         u"Customer Refund History",
         {{u"RefundDate", u"Date", 1, date}, {u"RefundAmount", u"Amount", 1, number}, {u"Note", u"Note", 2, text}}},
    };
    return all;
}

} // namespace

// The controls get their texts and handlers first, then their places. The derived constructor runs
// after this one and adds its account view to the finished panel. onCustomerChanged must not be
// called from here: the derived part does not exist yet, so the call could not reach it.
CustomerAccountDashboard::CustomerAccountDashboard(const tyxString& heading, std::initializer_list<Command> commands,
                                                   int customerRowHeight)
{
    buildControls(heading, commands);
    layoutControls(customerRowHeight);
}

CustomerAccountDashboard::~CustomerAccountDashboard() = default;

void CustomerAccountDashboard::buildControls(const tyxString& heading, std::initializer_list<Command> commands)
{
    // Set once: the date shown is the day the program started.
    setUpHomeDate(dateLabel, todayForDisplay());
    setUpHomeTitle(titleLabel, heading);

    nameLabel.setText(u"Customer Name:");
    addressLabel.setText(u"Address:");
    telephoneLabel.setText(u"Telephone:");
    emailLabel.setText(u"Email:");
    noteLabel.setText(u"CUSTOMER NOTE:");
    noteLabel.setAlignment(alignLeft);

    saveNoteButton.setText(u"Save Note");
    saveNoteButton.setActionHandler(this);
    saveNoteButton.setImage(theApplication().getImagePath(u"save.gif"), 0);

    // The box shows the customer; it is not where the customer is edited.
    for (tyxTextField* field : {&nameField, &addressField, &address2Field, &telephoneField, &emailField})
        field->setEnabled(0);

    buttonGrid.setTitle(tyxString());
    buttonGrid.setColumnCount(1);
    buttonGrid.setRowCount(static_cast<int>(commands.size()));
    buttonGrid.setImageTextLayout(0);
    // The id given here comes back as event.actionCommand, which runCommand compares with the ids
    // it knows.
    for (const Command& command : commands)
        buttonGrid.addButton(command.caption, command.id, theApplication().getImagePath(command.picture),
                             defaultButtonColor(), defaultButtonTextColor());
    buttonGrid.setActionHandler(this);
    separator.setHorizontal(1);
}

// The four numbers of add are column, row, columns spanned and rows spanned: the button grid at 0,
// 2, 1, 5 fills column 0 from row 2 to row 6, beside the account view. The customer box covers
// rows 2 to 4, the same height as the note's label, the gap and the note area to its right.
void CustomerAccountDashboard::layoutControls(int customerRowHeight)
{
    for (int width : {250, 10, fill, 10, fill, 120})
        addColumn(width);
    for (int height : {30, 10, customerRowHeight, 2, 110, 5, fill})
        addRow(height);
    add(&headerPanel, 0, 0, 6, 1);
    add(&separator, 0, 1, 6, 1);
    add(&buttonGrid, 0, 2, 1, 5);
    add(&customerBox, 2, 2, 1, 3);
    add(&noteLabel, 4, 2, 1, 1);
    add(&saveNoteButton, 5, 2, 1, 1);
    add(&noteArea, 4, 4, 2, 1);

    headerPanel.addRow(fill);
    headerPanel.addColumn(fill);
    headerPanel.addColumn(200);
    headerPanel.add(&titleLabel, 0, 0);
    headerPanel.add(&dateLabel, 1, 0);

    customerBox.setTitle(u"SELECTED CUSTOMER");
    for (int i = 0; i < 4; ++i)
        customerBox.addRow(fill);
    // The wide fields span columns 1 to 5. The last row divides that space between the telephone
    // (1), the email label (2) and the email field (3 to 5).
    for (int width : {200, 130, 100, 100, 100, fill})
        customerBox.addColumn(width);
    customerBox.add(&nameLabel, 0, 0);
    customerBox.add(&nameField, 1, 0, 5, 1);
    customerBox.add(&addressLabel, 0, 1);
    customerBox.add(&addressField, 1, 1, 5, 1);
    customerBox.add(&address2Label, 0, 2);
    customerBox.add(&address2Field, 1, 2, 5, 1);
    customerBox.add(&telephoneLabel, 0, 3);
    customerBox.add(&telephoneField, 1, 3);
    customerBox.add(&emailLabel, 2, 3);
    customerBox.add(&emailField, 3, 3, 3, 1);
}

// Null is accepted: it is stored, and no listener is registered.
void CustomerAccountDashboard::setCustomerDashboard(ICustomerDashboard* dashboard)
{
    customerDashboard = dashboard;
    if (dashboard != nullptr)
        dashboard->setCustomerChangeListener(this);
}

int CustomerAccountDashboard::getCurrentCustomer(tyxString& outId)
{
    return currentCustomerOf(customerDashboard, outId);
}

// Asks the application for the walk-in id on every call and ignores letter case. The callers rule
// out an empty customer id before they ask.
bool CustomerAccountDashboard::isWalkIn(const tyxString& customerId) const
{
    tyxString walkInId;
    theApplication().getWalkInCustomerId(walkInId);
    return customerId.equalsIgnoreCase(walkInId);
}

void CustomerAccountDashboard::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == buttonGrid.getId())
        runCommand(event.actionCommand);
    else if (event.sourceId == saveNoteButton.getId())
        saveNote();
}

// The derived dashboard has the first say: when runOwnCommand returns true, a shared command with
// the same id is skipped. An id that matches nothing does nothing. The order and both returns
// refill the account view once their screen call is back; a quote and a layaway do not.
void CustomerAccountDashboard::runCommand(const tyxString& commandId)
{
    if (runOwnCommand(commandId))
        return;
    if (commandId.equalsIgnoreCase(u"SelectCustomer")) {
        selectCustomer();
    } else if (commandId.equalsIgnoreCase(u"ViewCreateOrder")) {
        // Unlike a refund, an order needs no customer picked first: selectedCustomerId may still
        // be empty here.
        App_SaleDialog dialog{tyxString()};
        tyxString orderId;
        dialog.newOrder(this, u"Pickup", orderId, selectedCustomerId);
        refreshCustomer();
    } else if (commandId.equalsIgnoreCase(u"CustomerReturnsWithReceipt")) {
        openScreen(DashboardScreen::ReturnsWithReceipt, this);
        refreshCustomer();
    } else if (commandId.equalsIgnoreCase(u"CustomerReturnsNoReceipt")) {
        openScreen(DashboardScreen::ReturnsNoReceipt, this);
        refreshCustomer();
    } else if (commandId.equalsIgnoreCase(u"CustomerRefund")) {
        issueRefund();
    } else if (commandId.equalsIgnoreCase(u"Quote")) {
        openScreen(DashboardScreen::Quote, this);
    } else if (commandId.equalsIgnoreCase(u"Layaway")) {
        openScreen(DashboardScreen::Layaway, this);
    }
}

// selectedCustomerId changes only once findByUid has succeeded, so a cancelled search or a key
// without a record leaves the former customer, the box and the account view as they were.
void CustomerAccountDashboard::selectCustomer()
{
    CustomerSearchDialog search(1, 0, 0, 0);
    search.showModal(this);
    tyxString key;
    tyxString display;
    if (search.getSelection(key, display) != 1)
        return;
    CustomerRecord customer;
    if (customer.findByUid(key) != 1)
        return;
    selectedCustomerId = customer.tyxuid;
    showCustomerRow(customer);
    refreshCustomer();
}

// Runs only after a new pick. refreshCustomer does not come through here, so it does not itself
// replace a note that is still being typed.
void CustomerAccountDashboard::showCustomerRow(const CustomerRecord& customer)
{
    nameField.setText(customer.Name);
    addressField.setText(customer.AddressLine1);
    address2Field.setText(customer.AddressLine2);
    telephoneField.setText(customer.Telephone);
    emailField.setText(customer.Email);
    noteArea.setText(customer.Note);
}

// The name goes out empty because only the id is kept; the walk-in flag is worked out again each
// time.
void CustomerAccountDashboard::refreshCustomer()
{
    if (selectedCustomerId.isEmpty())
        return;
    setCursor(waitCursor);
    onCustomerChanged(selectedCustomerId, tyxString(), isWalkIn(selectedCustomerId) ? 1 : 0);
    setCursor(arrowCursor);
}

// Neither an empty choice nor the walk-in customer can get a refund. The dialog only collects the
// values: copyTo moves them into a record, whose save can still refuse them with a text for the
// user. The account view is refilled only after the save succeeded.
void CustomerAccountDashboard::issueRefund()
{
    if (selectedCustomerId.isEmpty() || isWalkIn(selectedCustomerId)) {
        showWarningMessage(u"You must select a customer to whom you wish to issue a refund first",
                           u"No customer selected");
        return;
    }
    App_RefundEntryDialog entry(selectedCustomerId, 1, 1);
    entry.showModal(this);
    if (entry.getResult() != 1)
        return;
    RefundRecord refund;
    entry.copyTo(refund);
    // Replaces whatever copyTo put there: a refund issued from here is tied to the customer and to
    // no order.
    refund.OrderID = tyxString();
    tyxString error;
    if (refund.save(error) != 1) {
        showErrorMessage(u"Error saving this refund: " + error, tyxString());
        return;
    }
    refreshCustomer();
}

void CustomerAccountDashboard::saveNote()
{
    if (selectedCustomerId.isEmpty()) {
        showErrorMessage(u"No customer is currently selected", tyxString());
        return;
    }
    if (isWalkIn(selectedCustomerId)) {
        showWarningMessage(u"You cannot save a note for a walk-in customer", tyxString());
        return;
    }
    // The record is loaded afresh, so the save writes the values stored now with just the note
    // replaced, not those read when the customer was picked.
    CustomerRecord customer;
    if (customer.findByUid(selectedCustomerId) != 1)
        return;
    customer.Note = noteArea.getText();
    tyxString error;
    if (customer.save(error) != 1) {
        showErrorMessage(error, u"Error saving the customer note");
        return;
    }
    showInfoMessage(u"Note Saved!", tyxString());
}

bool CustomerAccountDashboard::readAccountSummary(const tyxString& customerId, std::vector<SummaryLine>& lines)
{
    lines.clear();
    double sales = 0;
    double returns = 0;
    double refunds = 0;
    double payments = 0;
    // The sums come back with refunds before payments, while the lines below show payments first;
    // swapping two arguments would compile and give a wrong balance.
    if (getCustomerBalanceSummary(customerId, sales, returns, refunds, payments) != 1)
        return false;
    // The signs show how each sum moves the balance: sales of 500, returns of 50, payments of 300
    // and refunds of 20 give 500 - 50 - 300 + 20 = 170. The order matters as well, since
    // CustomerCardsDashboard gives the first four lines their link by position.
    lines = {
        {u"Sales", u"(+) " + tyxString::fromDouble(sales, 2)},
        {u"Returns", u"(-) " + tyxString::fromDouble(returns, 2)},
        {u"Payments", u"(-) " + tyxString::fromDouble(payments, 2)},
        {u"Refunds", u"(+) " + tyxString::fromDouble(refunds, 2)},
        {tyxString(), tyxString()},
        {u"Balance", tyxString::fromDouble(sales - returns - payments + refunds, 2)},
    };
    return true;
}

// Looks the type up in the table and builds the viewer from the entry found: statement, title,
// then columns. The gap and the balance have no entry, so the loop runs out and the answer is
// false.
bool CustomerAccountDashboard::showAccountHistory(tyxComponent* parent, const tyxString& type,
                                                  const tyxString& customerId, bool paymentDatesAsDates)
{
    for (const History& history : histories()) {
        if (!type.equalsIgnoreCase(history.type))
            continue;
        // 0 for sumOnly asks for the rows themselves instead of their sum, and 1 for descending
        // puts the newest first.
        QueryViewerDialog viewer(history.statement(customerId, 0, 1), {customerId});
        viewer.setTitle(history.title);
        // Compares the function pointers, so the test does not hang on the wording of a type or
        // title.
        const bool payments = history.statement == getCustomerPayments;
        for (const HistoryColumn& column : history.columns) {
            // The table lists PaymentDate as text (1). With paymentDatesAsDates it is passed as a
            // date (7) instead; the other columns keep the kind they have in the table.
            const bool paymentDate = payments && tyxString(column.key).equalsIgnoreCase(u"PaymentDate");
            viewer.addColumn(column.key, column.caption, column.width,
                             paymentDate && paymentDatesAsDates ? int(date) : column.kind);
        }
        viewer.showModal(parent);
        return true;
    }
    return false;
}
