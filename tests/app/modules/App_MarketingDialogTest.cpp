// The marketing screen over a real shop database and the test mail server's STARTTLS
// listener: what it lists, who receives each send, and the one box that ends it.
#include "ModulesFixture.h"

#include "app/dashboards/EmailSettings.h"
#include "app/modules/service/App_MarketingDialog.h"
#include "app/records/SMSCarrierRecord.h"
#include "app/shell/CompanyInformation.h"
#include "framework/core/MessageHook.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/VirtualKey.h"
#include "framework/ui/tyxGetNoteDialog.h"
#include "framework/ui/tyxGetStringDialog.h"
#include "tests/app/dashboards/TestEmailAccount.h"

#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

using Marketing = App_MarketingDialog;

// Every test builds a script of steps first and then runs it against one modal dialog, so the
// helpers below return steps that look up the open window when they run. State shared between the
// helpers is the run's tag, the row stamp and the mail account last handed to the settings file.
class MarketingDialog : public ModulesFixture {
protected:
    void SetUp() override
    {
        ModulesFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The listener's spool is shared between runs: addresses of this run only, short
        // enough that two of them fit the Email column.
        tag = std::to_string(std::time(nullptr) % 1000000) + std::to_string(::getpid() % 100);
    }

    std::string address(const std::string& key) const { return key + "." + tag + "@example.test"; }

    // Rows go in by SQL, so values the screens might not accept, such as an address holding a line
    // break, reach the table as given. The date is the same for each row and the time grows by
    // one, which makes a later call the newer row. The ASSERT ends only this helper, so the
    // calling test carries on after a failed insert.
    void customer(const std::string& key, const std::string& first, const std::string& last, const std::string& email,
                  const std::string& marketing = "Y", const std::string& active = "Y")
    {
        // Bound parameters keep the apostrophe in "O'Brown" and the line break in an address out
        // of the SQL text. The result is the number of rows inserted, so it must be 1.
        ASSERT_EQ(database->executeSql(u"INSERT INTO Customer (tyxuid, isactive, lastupdatedate, lastupdatetime, "
                                       u"FirstName, LastName, Name, AddressLine2, Email, IncludeInMarketing) VALUES "
                                       u"(?, ?, '20260101', ?, ?, ?, ?, 'Springfield, IL', ?, ?)",
                                       {utf8ToWide(key), utf8ToWide(active), utf8ToWide(std::to_string(++stamp)),
                                        utf8ToWide(first), utf8ToWide(last), utf8ToWide(first + " " + last),
                                        utf8ToWide(email), utf8ToWide(marketing)}),
                  1)
            << lastError();
    }
    std::string lastError() const
    {
        tyxString error;
        database->getLastError(error);
        return error.toUtf8();
    }

    // The store's account on the listener (or on port), and the CA that signs the listener.
    bool useListener(SmtpServer& server, const std::string& port = "")
    {
        // The failure is recorded without ending the test, so a caller has to return when this
        // gives false.
        if (!smtpServer(server)) {
            ADD_FAILURE() << "the SMTP test server is not running (scripts/servers/smtp.sh)";
            return false;
        }
        // The stream is a temporary, destroyed at the end of this statement, so the file is
        // complete on disk before a send needs the CA.
        std::ofstream(folder + "/Vexa.ini") << "[Security]\nCAFile=" << server.caFile << "\n";
        account = testEmailAccount(server);
        // The port is replaced before the settings are written, so the stored account and the
        // member agree, and a test that sends through the member directly meets the same port as
        // the dialog.
        if (!port.empty())
            account.port = utf8ToWide(port);
        tyxString error;
        EXPECT_TRUE(writeEmailSettings(account, error)) << error.toUtf8();
        return true;
    }
    // The company row with that name as stored text, line breaks and all.
    void companyName(const char16_t* name)
    {
        // A new database has no company row until one is saved.
        CompanyInformation company{};
        // The real text is put in by the UPDATE below, which has no WHERE clause. Its expected
        // count of 1 therefore also checks that the placeholder's row is the only company row.
        setCompanyField(company.companyName, 100, u"placeholder");
        ASSERT_EQ(saveCompanyInformation(theApplication().getDatabase(), &company), 1);
        ASSERT_EQ(database->executeSql(u"UPDATE system_locations_table1234 SET companyname = ?", {tyxString(name)}), 1);
    }

    // The dialog lives only inside the callback, and showModal returns when a step closes it, so a
    // script has to end with something that closes the dialog.
    void runMarketing(std::vector<Step> script)
    {
        run(std::move(script), [](tyxFrame& main) {
            Marketing dialog;
            dialog.showModal(&main);
        });
        // An answer still queued here means that a box the script expected never opened. The queue
        // is then emptied so that a leftover cannot answer a box in a later run.
        EXPECT_EQ(native::pendingModalAnswers(), 0);
        native::clearModalAnswers();
    }
    // The button is passed as a pointer to its accessor because no dialog exists yet while the
    // script is being built. It is resolved on the dialog that is open when the step runs.
    static Step press(const tyxButton& (Marketing::*button)() const)
    {
        return click<Marketing>([button](Marketing& d) -> const tyxComponent& { return (d.*button)(); });
    }
    // All three fields are written each time, so nothing from an earlier filter stays behind. The
    // step keeps the pointers and not the text, so the arguments must outlive the script, as
    // string literals do.
    static Step filterBy(const char16_t* first, const char16_t* last, const char16_t* name)
    {
        return with<Marketing>([=](Marketing& d) {
            d.getFirstNameField().setText(first);
            d.getLastNameField().setText(last);
            d.getCustomerNameField().setText(name);
        });
    }
    // The note box: the texts it opened with, then the message, OK or Cancel.
    static Step note(const char16_t* message, bool accept = true)
    {
        // The step is handed whichever window is open, so the cast is what proves that the note
        // box came up. A null result ends the step before the box is touched.
        return [=](tyxWindow& w, native::WindowHandle h) {
            auto* box = dynamic_cast<tyxGetNoteDialog*>(&w);
            ASSERT_NE(box, nullptr) << "the message box is not open";
            EXPECT_EQ(box->getTitle().toUtf8(), "");
            EXPECT_EQ(box->getTextArea().getText().toUtf8(), "Type the email message here...");
            box->getTextArea().setText(message);
            clickAt(h, accept ? box->getOkButton().getBounds() : box->getCancelButton().getBounds());
        };
    }
    // Unlike the note box, this one has a title and opens with an empty field, so sending without
    // typing means an empty text.
    static Step smsText(const char16_t* message)
    {
        return [=](tyxWindow& w, native::WindowHandle h) {
            auto* box = dynamic_cast<tyxGetStringDialog*>(&w);
            ASSERT_NE(box, nullptr) << "the SMS text box is not open";
            EXPECT_EQ(box->getTitle().toUtf8(), "SMS Message");
            EXPECT_EQ(box->getField().getText().toUtf8(), "");
            box->getField().setText(message);
            clickAt(h, box->getOkButton().getBounds());
        };
    }
    // The listed rows as "first last", in the list's order.
    static std::vector<std::string> listed(Marketing& d)
    {
        std::vector<std::string> names;
        for (std::int64_t row = 0; row < d.getGrid().getRowCount(); ++row) {
            tyxString first, last;
            d.getGrid().getCellText(row, u"FirstName", first);
            d.getGrid().getCellText(row, u"LastName", last);
            names.push_back(first.toUtf8() + " " + last.toUtf8());
        }
        return names;
    }
    std::vector<std::string> mailTo(const SmtpServer& server, const std::string& to) const
    {
        return messagesTo(server.spool + "/starttls", to);
    }

    std::string tag;
    // Raised before use, so the first row gets 100001. Starting at six digits keeps the stamps
    // equally long, and comparing them as text then gives the same order as comparing them as
    // numbers.
    int stamp = 100000;
    // Kept after useListener so that a test can send through it directly, or change a field and
    // write it again.
    EmailAccount account;
};

// Covers which customers are listed, in what order, and how the three filter fields work together.
// An empty marketing flag (k2) counts as opted in, while "N" (k3) and an inactive row (k4) keep a
// customer out.
TEST_F(MarketingDialog, ListsOptedInCustomersFilteredAndEnterClosesWithoutSending)
{
    customer("k1", "Anna", "Brown", address("k1"));
    customer("k2", "Joanne", "Smith", address("k2"), "");
    customer("k3", "Dean", "Branson", address("k3"), "N");
    customer("k4", "Hannah", "Lee", address("k4"), "Y", "N");
    customer("k5", "Ian", "O'Brown", address("k5"));
    customer("k6", "Sandy", "Cole", address("k6"));
    runMarketing({with<Marketing>([](Marketing& d) {
                      EXPECT_EQ(d.getTitle().toUtf8(), "Email/SMS Marketing Campaign");
                      EXPECT_EQ(d.getGrid().getCaption().toUtf8(), "Email/SMS Marketing");
                      // The newest row comes first: k6, k5, k2, k1, the reverse of the order in
                      // which they were inserted.
                      EXPECT_EQ(listed(d), (std::vector<std::string>{"Sandy Cole", "Ian O'Brown", "Joanne Smith",
                                                                     "Anna Brown"}));
                  }),
                  // Typing alone changes nothing until Filter.
                  filterBy(u" aN  ", u"", u""),
                  with<Marketing>([](Marketing& d) { EXPECT_EQ(listed(d).size(), 4U); }), press(&Marketing::getFilterButton),
                  with<Marketing>([](Marketing& d) {
                      // All four stay because the filter drops the outer blanks, ignores case and
                      // matches inside a name: "an" is in Sandy, Ian, Joanne and Anna. With the
                      // blanks kept, none would match.
                      EXPECT_EQ(listed(d), (std::vector<std::string>{"Sandy Cole", "Ian O'Brown", "Joanne Smith",
                                                                     "Anna Brown"}));
                  }),
                  filterBy(u"nN", u"BROWN", u""), press(&Marketing::getFilterButton),
                  with<Marketing>([](Marketing& d) {
                      // The fields must all match. "nn" is in Anna and Joanne, and "brown" in
                      // Brown and O'Brown, which leaves Anna Brown alone.
                      EXPECT_EQ(listed(d), (std::vector<std::string>{"Anna Brown"}));
                  }),
                  filterBy(u"", u"", u"o'b"), press(&Marketing::getFilterButton),
                  with<Marketing>([](Marketing& d) {
                      // The apostrophe is matched as an ordinary character, here through the
                      // customer name field.
                      EXPECT_EQ(listed(d), (std::vector<std::string>{"Ian O'Brown"}));
                  }),
                  filterBy(u"", u"", u""), press(&Marketing::getFilterButton),
                  with<Marketing>([](Marketing& d) { EXPECT_EQ(listed(d).size(), 4U); }),
                  filterBy(u"", u"Br", u""), press(&Marketing::getFilterButton), snapshot("marketing"),
                  // Enter closes; no message box ever opens.
                  pressKey(native::vk::returnKey)});
    // The text after << is evaluated only when the check fails, which is when shown has a first
    // element.
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// The send must cover the whole filtered list and not just the rows on screen, write to each
// address once, and report in a single box. Customers who are not listed must not appear in any of
// the counts.
TEST_F(MarketingDialog, EmailsEveryListedCustomerOnceAndCountsTheSkipped)
{
    SmtpServer server;
    if (!useListener(server))
        return;
    // The name becomes the mail's subject, where a line break would end the header. The check
    // below expects the break to turn into one space: "Corner Shop".
    companyName(u"Corner\r\nShop");
    // Three pages of opted-in customers, and the ones no mail may reach.
    std::vector<std::string> reached;
    for (int i = 0; i < 120; ++i) {
        const std::string key = "m" + std::to_string(i);
        customer(key, "First" + std::to_string(i), "Last", address(key));
        reached.push_back(address(key));
    }
    customer("out", "Olga", "Last", address("out"), "N");
    customer("gone", "Gina", "Last", address("gone"), "Y", "N");
    // Two addresses in one field are skipped as a whole, so neither a nor b gets the mail.
    customer("two", "Tom", "Last", address("a") + ", " + address("b"));
    // Written into a header as it stands, this address would start a Bcc line of its own. The row
    // is expected among the skipped, with nothing delivered to h or c.
    customer("header", "Hal", "Last", address("h") + "\r\nBcc: " + address("c"));
    customer("noat", "Nat", "Last", "nat." + tag + ".example.test");
    customer("none", "Nia", "Last", "");
    runMarketing({press(&Marketing::getSendEmailsButton), note(u"Spring sale\r\nEverything 10% off"),
                  press(&Marketing::getCloseButton)});
    // The four skipped are two, header, noat and none. The rows out and gone are not listed, so
    // they are neither skipped nor failed.
    EXPECT_EQ(shown, (std::vector<std::string>{"Email Marketing: Emails sent: 120\nFailed: 0\nSkipped: 4"}));
    for (const std::string& to : reached) {
        const std::vector<std::string> messages = mailTo(server, to);
        // Exactly one, so a customer repeated at the border between two pages would be caught as
        // well as one left out.
        ASSERT_EQ(messages.size(), 1U) << to;
        EXPECT_NE(messages[0].find("Subject: Corner Shop\r\n"), std::string::npos) << messages[0];
        // The body keeps its line break and its percent sign as typed.
        EXPECT_NE(messages[0].find("Spring sale\r\nEverything 10% off"), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find("X-Test-Authenticated: yes"), std::string::npos);
    }
    for (const char* key : {"out", "gone", "a", "b", "h", "c"})
        EXPECT_TRUE(mailTo(server, address(key)).empty()) << key;
}

// With nothing listening on the port each attempt fails, yet the result is still one box that
// carries only the first failure's text. The third customer's address has no @, so it is skipped
// and not counted as failed.
TEST_F(MarketingDialog, AClosedPortCountsEverySendFailedWithTheClientsText)
{
    SmtpServer server;
    const std::string port = std::to_string(closedPort());
    if (!useListener(server, port))
        return;
    customer("f1", "Fay", "Lane", address("f1"));
    customer("f2", "Flo", "Lane", address("f2"));
    customer("f3", "Fox", "Lane", "fox at example.test");
    tyxString clientText;
    // A direct send through the same account supplies the text to expect, so the test does not fix
    // the mail client's wording. A result of 0 means the send failed.
    ASSERT_EQ(sendThroughEmailAccount(account, utf8ToWide(address("probe")), u"x", u"x", clientText), 0);
    ASSERT_FALSE(clientText.isEmpty());
    runMarketing({press(&Marketing::getSendEmailsButton), note(u"hello"), press(&Marketing::getCloseButton)});
    // The client's text names how long the refused connect took, which differs between tries.
    const auto sansElapsed = [](const std::string& text) {
        // For example "after 3 ms" and "after 12 ms" both become "after N ms". Both sides of the
        // comparison go through this.
        return std::regex_replace(text, std::regex("after [0-9]+ ms"), "after N ms");
    };
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(sansElapsed(shown[0]), sansElapsed("Email Marketing: Emails sent: 0\nFailed: 2\nSkipped: 1\nFirst failure: " +
                                                 clientText.toUtf8()));
}

// Sam and Sue can be texted, Sue without any e-mail address. Sid has no carrier and Sol's number
// holds a hyphen, so those two are skipped.
TEST_F(MarketingDialog, SmsGoesToEachCarrierGatewayWithOneBox)
{
    SmtpServer server;
    if (!useListener(server))
        return;
    SMSCarrierRecord carrier;
    carrier.CarrierName = u"Test Mobile";
    carrier.Prefix = u"1";
    carrier.EmailDomain = u"sms.example.test";
    tyxString error;
    ASSERT_EQ(carrier.save(error), 1) << error.toUtf8();
    // Process number and time together make numbers that belong to this run, since the gateway
    // addresses do not carry the tag.
    const std::string number = std::to_string(::getpid()) + std::to_string(std::time(nullptr));
    const std::string numbers[] = {number + "1", number + "2", number + "3", number + "-4"};
    customer("s1", "Sam", "Text", address("s1"));
    customer("s2", "Sue", "Text", "");
    customer("s3", "Sid", "Text", address("s3"));
    customer("s4", "Sol", "Text", address("s4"));
    const struct {
        const char* key;
        // A reference into the numbers array above, which has to outlive this table.
        const std::string& number;
        bool carrier;
    } texting[] = {{"s1", numbers[0], true}, {"s2", numbers[1], true}, {"s3", numbers[2], false},
                   {"s4", numbers[3], true}};
    for (const auto& t : texting)
        ASSERT_EQ(database->executeSql(u"UPDATE Customer SET SMSNumber = ?, SMSCarrierID = ? WHERE tyxuid = ?",
                                       {utf8ToWide(t.number), t.carrier ? carrier.getUid() : tyxString(),
                                        utf8ToWide(t.key)}),
                  1);
    runMarketing({press(&Marketing::getSendSmsButton), smsText(u"Sale today"), press(&Marketing::getCloseButton)});
    EXPECT_EQ(shown, (std::vector<std::string>{"SMS Marketing: SMS sent: 2\nFailed: 0\nSkipped: 2"}));
    for (int i : {0, 1}) {
        const std::vector<std::string> messages = mailTo(server, "1" + numbers[i] + "@sms.example.test");
        ASSERT_EQ(messages.size(), 1U) << numbers[i];
        EXPECT_NE(messages[0].find("Sale today"), std::string::npos);
        // A text message goes out with an empty subject, unlike the e-mail send, which uses the
        // company name.
        EXPECT_NE(messages[0].find("Subject: \r\n"), std::string::npos);
    }
    // Looked up with and without the prefix, so that a number sent on without its carrier's data
    // would show up too.
    EXPECT_TRUE(mailTo(server, numbers[2] + "@sms.example.test").empty());
    EXPECT_TRUE(mailTo(server, "1" + numbers[2] + "@sms.example.test").empty());
    EXPECT_TRUE(mailTo(server, "1" + numbers[3] + "@sms.example.test").empty());
    for (const char* key : {"s1", "s3", "s4"})
        EXPECT_TRUE(mailTo(server, address(key)).empty()) << "no e-mail for an SMS send";

    // A refused login: each gateway message counted failed, with the client's text, in the one box.
    account.password = u"wrong";
    // Only the stored account changes. The customers stay as they are, so the same two messages
    // are tried and the same two rows skipped.
    ASSERT_TRUE(writeEmailSettings(account, error)) << error.toUtf8();
    tyxString clientText;
    ASSERT_EQ(sendThroughEmailAccount(account, u"probe@sms.example.test", tyxString(), u"x", clientText), 0);
    shown.clear();
    runMarketing({press(&Marketing::getSendSmsButton), smsText(u"Second"), press(&Marketing::getCloseButton)});
    EXPECT_EQ(shown, (std::vector<std::string>{"SMS Marketing: SMS sent: 0\nFailed: 2\nSkipped: 2\nFirst failure: " +
                                               clientText.toUtf8()}));
    // Still the one message from the first send, so the refused one left nothing in the spool.
    EXPECT_EQ(mailTo(server, "1" + numbers[0] + "@sms.example.test").size(), 1U);
}

// Each case starts from its own customers and account file. The scripts also fix the order of the
// checks: an empty list is refused before any text box opens, while the account is looked at only
// after a text was entered.
TEST_F(MarketingDialog, NothingIsSentWhenTheSendCannotGoAhead)
{
    SmtpServer server;
    if (!useListener(server))
        return;
    std::array<unsigned char, emailSettingsBytes> desktopMail{};
    tyxString error;
    ASSERT_TRUE(encodeEmailSettings(account, desktopMail, error)) << error.toUtf8();
    // The offset counts two-byte characters, hence the doubling. The flag is set in the encoded
    // bytes, and the other settings stay those of the working account.
    desktopMail[2 * emailUseMapiOffset] = 'Y';
    const std::string settings = emailSettingsPath().toUtf8();
    // A box is recorded as its title, a colon and its message, so a leading ": " stands for an
    // empty title.
    const std::string desktopMailRefusal =
        ": Marketing messages are sent through the SMTP server only, and the email account is set to use the desktop "
        "mail program. Save the account again in Email Account Settings.";
    const struct Case {
        const char* name;
        bool customers;
        // The account file: "smtp", "desktop" or "none".
        const char* file;
        std::vector<Step> script;
        std::vector<std::string> boxes;
    } cases[] = {
        {"no customers to email", false, "smtp", {press(&Marketing::getSendEmailsButton)},
         {": There are no customers to email"}},
        {"no customers to text", false, "smtp", {press(&Marketing::getSendSmsButton)},
         {": There are no customers to send SMS to"}},
        {"message cancelled", true, "smtp", {press(&Marketing::getSendEmailsButton), note(u"never", false)}, {}},
        {"SMS text empty", true, "smtp", {press(&Marketing::getSendSmsButton), smsText(u"")}, {}},
        {"desktop mail (e-mail)", true, "desktop", {press(&Marketing::getSendEmailsButton), note(u"never")},
         {desktopMailRefusal}},
        {"desktop mail (SMS)", true, "desktop", {press(&Marketing::getSendSmsButton), smsText(u"never")},
         {desktopMailRefusal}},
        {"no account", true, "none", {press(&Marketing::getSendEmailsButton), note(u"never")},
         {": Error retrieving the email profile"}},
        {"Escape", true, "smtp", {pressKey(native::vk::escape)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM Customer");
        if (c.customers)
            customer("n1", "Nora", "Case", address("n1"));
        // Removed for each case, so that "none" really has no file and no case inherits the
        // previous one's account.
        std::filesystem::remove(settings);
        if (std::string(c.file) == "smtp") {
            ASSERT_TRUE(writeEmailSettings(account, error)) << error.toUtf8();
        } else if (std::string(c.file) == "desktop") {
            std::ofstream(settings, std::ios::binary)
                .write(reinterpret_cast<const char*>(desktopMail.data()), static_cast<std::streamsize>(desktopMail.size()));
        }
        shown.clear();
        std::vector<Step> script = c.script;
        // Escape closes the dialog by itself. In the other cases it is still open after the
        // refusal or the cancelled text, and needs Close to end the run.
        if (std::string(c.name) != "Escape")
            script.push_back(press(&Marketing::getCloseButton));
        runMarketing(script);
        EXPECT_EQ(shown, c.boxes);
        EXPECT_TRUE(mailTo(server, address("n1")).empty());
    }
}

} // namespace
