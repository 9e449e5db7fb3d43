/*
 * Builds the salon's home screen and carries out its commands, while the members that answer the
 * appointment book are defined in App_Dashboard_SalonBook.cpp. Both halves share the shown day,
 * the chosen stylist and the pending move, so a command here can end a move begun in the book.
 * Presses arrive in actionPerformed, which picks the source, and grid buttons go on to runCommand
 * by their id. A successful customer lookup fills the selected customer fields, which the two
 * histories and the e-mail command then use.
 */
#include "app/dashboards/App_Dashboard_Salon.h"

#include "app/dashboards/App_CustomerHistoryReport.h"
#include "app/dashboards/HomeHeading.h"
#include "app/dashboards/ICustomerDashboard.h"
#include "app/dashboards/ScreenOpeners.h"
#include "app/dashboards/SendEmailDialog.h"
#include "app/dashboards/ServiceScreens.h"
#include "app/dashboards/SmsMessages.h"
#include "app/records/CustomerRecord.h"
#include "app/sales/App_SaleDialog.h"
#include "app/search/CustomerSearchDialog.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/ValueDialogs.h"

namespace {

constexpr int fill = tyxTablePanel::fillMarker;
constexpr int alignCentre = 4;

struct Command {
    const char16_t* caption;
    const char16_t* id;
    const char16_t* picture;
};
// Eight entries fill the grid of two columns by four rows exactly. The middle text is the id that
// runCommand compares, so it must match a branch there.
constexpr Command commands[] = {
    {u"Waiting List Request", u"RequestAppointment", u"add.gif"},
    {u"Waiting List", u"RequestedAppointments", u"waitinglist.gif"},
    {u"Sale", u"Sale", u"order.gif"},
    {u"Gift Card", u"GiftCard", u"giftcard.gif"},
    {u"Returns/Receipt", u"CustomerReturnsWithReceipt", u"returnsreceipt.gif"},
    {u"Returns/No Receipt", u"CustomerReturnsNoReceipt", u"returnsnoreceipt.gif"},
    {u"Send Email", u"SendEmail", u"sendemail.gif"},
    {u"Send SMS", u"SendSMS", u"sendsms.gif"},
};

} // namespace

App_Dashboard_Salon::App_Dashboard_Salon()
{
    createControls();
    layoutControls();
}

App_Dashboard_Salon::~App_Dashboard_Salon() = default;

void App_Dashboard_Salon::createControls()
{
    // Must come before the refresh at the end of this method, which reads columns and bookings for
    // this day.
    shownDate = todayYYYYMMDD();

    lookupButton.setText(u"Lookup Customer");
    lookupButton.setImage(theApplication().getImagePath(u"select.gif"), 0);
    appointmentHistoryButton.setText(u"Customer Appointment History");
    appointmentHistoryButton.setImage(theApplication().getImagePath(u"view.gif"), 0);
    customerHistoryButton.setText(u"Customer History");
    customerHistoryButton.setImage(theApplication().getImagePath(u"view.gif"), 0);
    // Shown from the first lookup on.
    appointmentHistoryButton.setVisible(0);
    // Both history buttons need a selected customer, and lookupSelectedCustomer is what makes them
    // visible.
    customerHistoryButton.setVisible(0);
    for (tyxButton* button : {&lookupButton, &appointmentHistoryButton, &customerHistoryButton})
        button->setActionHandler(this);

    buttonGrid.setTitle(tyxString());
    buttonGrid.setColumnCount(2);
    buttonGrid.setRowCount(4);
    buttonGrid.setImageTextLayout(1);
    for (const Command& command : commands)
        buttonGrid.addButton(command.caption, command.id, theApplication().getImagePath(command.picture),
                             defaultButtonColor(), defaultButtonTextColor());
    buttonGrid.setActionHandler(this);

    dayStrip.setSelectionHandler(this);
    appointmentBook.setListener(this);
    // Replaced by loadColumns during the refresh below, which writes the title for the view being
    // shown.
    appointmentBook.setTitle(u"Appointments for the day of " + todayForDisplay());

    setUpHomeDate(dateLabel, todayForDisplay());
    setUpHomeTitle(headingLabel, u"Beauty Salon and Spa Software");
    customerLabel.setAlignment(alignCentre);

    // Runs during construction, so the call reaches this class's own refresh. The book is filled
    // here before layoutControls places it on the panel.
    refresh();
}

void App_Dashboard_Salon::layoutControls()
{
    addColumn(fill, 350);
    addColumn(10);
    addColumn(fill);
    // The two rows of height 5 are gaps that hold no control; the day strip, the header, the
    // customer panel and the book's row take the other four. Changing this list shifts the row
    // numbers used below.
    for (int height : {120, 5, 40, 55, 5, fill})
        addRow(height);
    add(&dayStrip, 0, 0, 3, 1);
    add(&headerPanel, 0, 2, 3, 1);
    add(&customerPanel, 0, 3, 3, 1);
    add(&buttonGrid, 0, 5, 1, 1);
    add(&appointmentBook, 2, 5, 1, 1);

    headerPanel.addRow(fill);
    headerPanel.addColumn(fill);
    headerPanel.addColumn(fill);
    headerPanel.add(&headingLabel, 0, 0);
    headerPanel.add(&dateLabel, 1, 0);

    customerPanel.setTitle(u"SELECTED CUSTOMER");
    customerPanel.setInsets(0, 0, 0, 0);
    customerPanel.addRow(fill);
    // Columns 1 and 3, both 10 wide, are spacers, which is why the controls sit in columns 0, 2, 4
    // and 5.
    for (int width : {180, 10, fill, 10, 210, 180})
        customerPanel.addColumn(width);
    customerPanel.add(&lookupButton, 0, 0);
    customerPanel.add(&customerLabel, 2, 0);
    customerPanel.add(&appointmentHistoryButton, 4, 0);
    customerPanel.add(&customerHistoryButton, 5, 0);
}

// Answers with the home dashboard's customer. The one looked up on this screen is kept apart in
// selectedCustomerId and is not returned here.
int App_Dashboard_Salon::getCurrentCustomer(tyxString& outId)
{
    return currentCustomerOf(customerDashboard, outId);
}

void App_Dashboard_Salon::refresh()
{
    // The columns come first because bookings are placed by column id, and loadColumns clears the
    // book before adding them.
    loadColumns();
    loadAppointments(shownDate);
}

void App_Dashboard_Salon::actionPerformed(ActionEvent& event)
{
    // Any command abandons a pending move.
    moveInProgress = 0;
    if (event.sourceId == lookupButton.getId())
        lookupSelectedCustomer();
    else if (event.sourceId == buttonGrid.getId())
        runCommand(event.actionCommand);
    else if (event.sourceId == appointmentHistoryButton.getId())
        showAppointmentHistory();
    else if (event.sourceId == customerHistoryButton.getId())
        showCustomerHistory();
}

void App_Dashboard_Salon::runCommand(const tyxString& commandId)
{
    if (commandId.equalsIgnoreCase(u"RequestAppointment")) {
        serviceRequestAppointment(this);
        // The waiting list screens may have booked a request, so the bookings are read again; the
        // columns are left as they are.
        loadAppointments(shownDate);
    } else if (commandId.equalsIgnoreCase(u"RequestedAppointments")) {
        serviceShowRequestedAppointments(this);
        loadAppointments(shownDate);
    } else if (commandId.equalsIgnoreCase(u"Sale")) {
        // The sale takes its customer in its own customer block, not the looked-up one.
        App_SaleDialog dialog{tyxString()};
        tyxString orderId;
        dialog.newPickupOrder(this, orderId);
    } else if (commandId.equalsIgnoreCase(u"CustomerReturnsWithReceipt")) {
        openScreen(DashboardScreen::ReturnsWithReceipt, this);
    } else if (commandId.equalsIgnoreCase(u"CustomerReturnsNoReceipt")) {
        openScreen(DashboardScreen::ReturnsNoReceipt, this);
    } else if (commandId.equalsIgnoreCase(u"GiftCard")) {
        openScreen(DashboardScreen::GiftCertificate, this);
    } else if (commandId.equalsIgnoreCase(u"SendEmail")) {
        SendEmailDialog dialog;
        // Empty when nobody has been looked up or the customer's record was not found.
        dialog.presetAddress = selectedCustomerEmail;
        dialog.showModal(this);
    } else if (commandId.equalsIgnoreCase(u"SendSMS")) {
        sendSms();
    }
}

void App_Dashboard_Salon::lookupSelectedCustomer()
{
    CustomerSearchDialog search(1, 0, 0, 0);
    search.showModal(this);
    tyxString key;
    tyxString display;
    // A search closed without a choice keeps the previously selected customer, name and address.
    if (search.getSelection(key, display) != 1)
        return;
    // Cleared before the record is read, so that a failed read cannot leave the former customer's
    // address beside the new customer's key.
    selectedCustomerEmail = tyxString();
    CustomerRecord customer;
    if (customer.findByUid(key) == 1)
        selectedCustomerEmail = customer.Email;
    selectedCustomerId = key;
    selectedCustomerName = display;
    // The upper-casing works on a copy, so selectedCustomerName keeps its own letter case.
    tyxString shownName = display;
    customerLabel.setText(shownName.toUpperCase());
    appointmentHistoryButton.setVisible(1);
    customerHistoryButton.setVisible(1);
    repaint();
}

void App_Dashboard_Salon::sendSms()
{
    tyxString key;
    tyxString display;
    // The recipient is picked anew for this message and does not replace the customer selected on
    // the screen.
    if (!CustomerSearchDialog::pickStoredCustomer(this, key, display))
        return;
    tyxString message;
    // Nothing is sent when the question is cancelled or the text is empty.
    if (!askString(this, u"Message Text:", message, 0, u"SMS Message", -1) || message.isEmpty())
        return;
    tyxString error;
    const SmsSendOutcome outcome = deliverSmsToCustomer(key, message, error);
    // Only 1 counts as delivered; any other result falls through to the error box.
    if (outcome.sent == 1) {
        showInfoMessage(u"SMS Message successfully delivered to the carrier", tyxString());
        return;
    }
    // The mail client's refusal, or why no message could be addressed or sent at all.
    showErrorMessage(outcome.boxText.isEmpty() ? error : outcome.boxText,
                     u"Error sending SMS message to selected customer");
}

void App_Dashboard_Salon::showAppointmentHistory()
{
    // The button is hidden until a lookup has succeeded, so this second guard keeps an empty key
    // from reaching the history screen.
    if (selectedCustomerId.isEmpty()) {
        showErrorMessage(u"Please lookup a customer first", tyxString());
        return;
    }
    serviceShowAppointmentHistory(this, selectedCustomerId);
}

void App_Dashboard_Salon::showCustomerHistory()
{
    if (selectedCustomerId.isEmpty()) {
        showErrorMessage(u"Please lookup a customer first", tyxString());
        return;
    }
    // Takes the key of the looked-up customer, so the report does not depend on the home
    // dashboard's selection.
    App_CustomerHistoryReport report(selectedCustomerId);
    report.showModal(this);
}
