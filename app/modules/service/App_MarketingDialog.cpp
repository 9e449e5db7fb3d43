/*
 * Sends one text to many customers by e-mail or SMS. Filter turns the name fields into
 * loadedFilters and opens the grid with them; a send asks for its text, checks the mail account,
 * and then reads the recipients from the database again with those same filters. Names typed after
 * the last Filter therefore do not change who gets the message. Each customer's result goes into a
 * MarketingTally, shown once at the end.
 */
#include "app/modules/service/App_MarketingDialog.h"

#include "app/dashboards/EmailSettings.h"
#include "app/dashboards/SmsMessages.h"
#include "app/modules/service/MarketingRecipients.h"
#include "app/modules/service/MarketingTally.h"
#include "app/shell/CompanyInformation.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/ValueDialogs.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxWaitCursor.h"
#include "framework/widgets/tyxGridColumn.h"

namespace {

constexpr int fill = tyxFormLayout::fill;
constexpr int right = 2;

} // namespace

App_MarketingDialog::App_MarketingDialog()
{
    setUpButtons({{&filterButton, u"Filter", u"filter.gif"},
                  {&sendEmailsButton, u"Send Emails", u"sendemail.gif"},
                  {&sendSmsButton, u"Send SMS", u"sendsms.gif"},
                  {&closeButton, u"Close", u"close.gif"}},
                 this);
    setEnterAccepts(1);
    setEscapeCancels(1);
    // Added here and not in windowOpened, which may run more than once and would then add the
    // columns again.
    grid.addColumns({
        {u"Name", u"Customer Name", 30, right, tyxGridColumn::text},
        {u"FirstName", u"First Name", 30, right, tyxGridColumn::text},
        {u"LastName", u"Last Name", 30, right, tyxGridColumn::text},
        {u"AddressLine2", u"City and State", 40, right, tyxGridColumn::text},
    });
    grid.setCaption(u"Email/SMS Marketing");
    grid.setRowNumbersVisible(false);
}

App_MarketingDialog::~App_MarketingDialog() = default;

void App_MarketingDialog::windowOpened(WindowEvent&)
{
    setTitle(u"Email/SMS Marketing Campaign");
    setSize(1200, 720);
    setCentered(1);
    tyxTablePanel* content = getContentPanel();
    if (content == nullptr)
        return;
    // Only the layout is limited to the first opening.
    if (!form.isApplied())
        form.insets(20)
            .columns({120, 120, 120, 120, 120, 120, fill, 120})
            .rows({30, 30, 30, 10, fill, 15, 30})
            .fields({{0, u"First Name:", &firstNameField, 2},
                     {1, u"Last Name:", &lastNameField, 2},
                     {2, u"Customer Name:", &customerNameField, 2}})
            .cells({{&filterButton, 7, 0},
                    {&grid, 0, 4, 8},
                    {&sendEmailsButton, 0, 6},
                    {&sendSmsButton, 4, 6},
                    {&closeButton, 7, 6}})
            .applyTo(*content);
    // Outside the check above, so each opening that has a panel queries again, using whatever
    // names the fields still hold.
    loadCustomers();
}

void App_MarketingDialog::loadCustomers()
{
    // Kept in a member because listedCustomers later selects the recipients with it.
    loadedFilters = marketingFilters(firstNameField.getText(), lastNameField.getText(), customerNameField.getText());
    // Filters add up, so the old ones must go first: after "Ann" and then "Bob", a row would
    // otherwise have to match both.
    grid.clearFilters();
    for (const RecordsetFilter& filter : loadedFilters)
        grid.addFilter(filter.column, filter.operatorText, filter.value);
    grid.openTable(u"Customer", tyxString(), false);
}

// Shows its own error box in both refusals, so a caller just returns. It runs before any recipient
// is read, which means an unsuitable account stops the whole send with one message.
bool App_MarketingDialog::readBulkAccount(EmailAccount& account)
{
    if (!readEmailAccount(account)) {
        showErrorMessage(u"Error retrieving the email profile", tyxString());
        return false;
    }
    // The desktop mail program would open once for every customer.
    if (account.useMapi) {
        showErrorMessage(u"Marketing messages are sent through the SMTP server only, and the email account is set to "
                         u"use the desktop mail program. Save the account again in Email Account Settings.",
                         tyxString());
        return false;
    }
    return true;
}

// A read that fails partway may leave some customers in the vector. The callers return on false
// before their loop, so a partial list is not mailed.
bool App_MarketingDialog::listedCustomers(std::vector<std::pair<tyxString, tyxString>>& customers)
{
    // Read whole before the first send, so no read stays open over the network exchanges.
    tyxString error;
    const bool read = forEachMarketingCustomer(
        loadedFilters,
        [&customers](const tyxString& key, const tyxString& email) {
            customers.emplace_back(key, email);
            return true;
        },
        error);
    if (!read)
        showErrorMessage(error, u"Database Error");
    return read;
}

void App_MarketingDialog::sendEmails()
{
    // Tests the rows the grid has loaded; the recipients themselves are read afresh below and may
    // differ in number.
    if (grid.getRowCount() <= 0) {
        showErrorMessage(u"There are no customers to email", tyxString());
        return;
    }
    tyxString message = u"Type the email message here...";
    if (!askNote(this, u"Email Marketing Message", message, tyxString()))
        return;
    EmailAccount account;
    if (!readBulkAccount(account))
        return;
    MarketingTally tally;
    {
        // The inner block ends the wait cursor's life before the summary box opens, and also on
        // the early return. The tally is declared outside it because the box needs it afterwards.
        const tyxWaitCursor wait(*this);
        // Value-initialised, so the company name is blank and not indeterminate if the load fills
        // nothing in.
        CompanyInformation company{};
        loadCompanyInformation(theApplication().getDatabase(), &company);
        const tyxString subject = marketingSubject(companyField(company.companyName));
        std::vector<std::pair<tyxString, tyxString>> customers;
        if (!listedCustomers(customers))
            return;
        for (const auto& [key, email] : customers) {
            // An address refused here counts as skipped and not as failed, and no send is tried
            // for it.
            if (!isSingleMailAddress(email)) {
                ++tally.skipped;
                continue;
            }
            tyxString error;
            // Only 1 counts as sent. A failure is noted and the loop goes on: of five customers
            // with one refused address and one failed send, three are sent, one skipped and one
            // failed.
            if (sendThroughEmailAccount(account, email, subject, message, error) == 1)
                ++tally.sent;
            else
                tally.failure(error);
        }
    }
    infoBox(this, tally.summary(u"Emails"), u"Email Marketing");
}

void App_MarketingDialog::sendSms()
{
    if (grid.getRowCount() <= 0) {
        showErrorMessage(u"There are no customers to send SMS to", tyxString());
        return;
    }
    tyxString text;
    // An empty text ends the send just as Cancel does, without a message.
    if (!askString(this, u"Text of the Message to Send:", text, 0, u"SMS Message", 0) || text.isEmpty())
        return;
    EmailAccount account;
    // The account is not handed to deliverSmsToCustomer; it is read here for the checks, so that a
    // bad account is reported once and not for each customer.
    if (!readBulkAccount(account))
        return;
    MarketingTally tally;
    {
        const tyxWaitCursor wait(*this);
        std::vector<std::pair<tyxString, tyxString>> customers;
        if (!listedCustomers(customers))
            return;
        for (const auto& customer : customers) {
            // A customer without a usable carrier or number comes back with no box due.
            tyxString unusable;
            const SmsSendOutcome outcome = deliverSmsToCustomer(customer.first, text, unusable);
            // The order of the tests matters: an empty caption means "skipped" only once success
            // has been ruled out. With a caption, the box text is recorded as the failure's reason
            // instead of being shown during the loop.
            if (outcome.sent == 1)
                ++tally.sent;
            else if (outcome.boxCaption.isEmpty())
                ++tally.skipped;
            else
                tally.failure(outcome.boxText);
        }
    }
    infoBox(this, tally.summary(u"SMS"), u"SMS Marketing");
}

void App_MarketingDialog::actionPerformed(ActionEvent& event)
{
    // Close takes the same path as Enter, which merely dismisses.
    if (event.sourceId == closeButton.getId())
        onAccept();
    else if (event.sourceId == filterButton.getId())
        loadCustomers();
    else if (event.sourceId == sendEmailsButton.getId())
        sendEmails();
    else if (event.sourceId == sendSmsButton.getId())
        sendSms();
}

void App_MarketingDialog::onAccept() { dismiss(); }

void App_MarketingDialog::onCancel() { dismiss(); }
