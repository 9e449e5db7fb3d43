#include "DashboardDialogScript.h"

#include "app/dashboards/App_SMSCarrierSetupDialog.h"
#include "app/dashboards/EmailSettings.h"
#include "app/dashboards/SmsMessages.h"
#include "TestEmailAccount.h"
#include "app/records/SMSCarrierRecord.h"
#include "framework/core/MessageHook.h"
#include "framework/ui/tyxComboBox.h"
#include "framework/ui/tyxMultipleInputDialog.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

using Carriers = App_SMSCarrierSetupDialog;

class SmsMessagesTest : public DashboardDialogScript {
protected:
    tyxString addCarrier(const char16_t* name, const char16_t* prefix, const char16_t* domain)
    {
        SMSCarrierRecord carrier;
        carrier.CarrierName = name;
        carrier.Prefix = prefix;
        carrier.EmailDomain = domain;
        tyxString error;
        EXPECT_EQ(carrier.save(error), 1) << utf8(error);
        return carrier.getUid();
    }
    tyxString addTextingCustomer(const char16_t* first, const char16_t* number, const tyxString& carrier)
    {
        const tyxString key = addCustomer(first, u"Lee");
        exec("UPDATE Customer SET SMSNumber='" + utf8(number) + "', SMSCarrierID='" + utf8(carrier) +
             "' WHERE tyxuid='" + utf8(key) + "'");
        return key;
    }

    void runCarriers(std::vector<Step> script)
    {
        run(std::move(script), [](tyxFrame& main) {
            Carriers setup;
            setup.showModal(&main);
        });
    }
    static Step clickButton(const tyxButton& (Carriers::*button)() const)
    {
        return click<Carriers>([button](Carriers& d) -> const tyxButton& { return (d.*button)(); });
    }
    // Fills the carrier form (checking the texts it opened with) and accepts it.
    static Step form(std::vector<std::u16string> opened, std::vector<std::u16string> typed, bool accept = true)
    {
        return [=](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<tyxMultipleInputDialog*>(&w);
            ASSERT_NE(dialog, nullptr) << "the carrier form is not open";
            EXPECT_EQ(utf8(dialog->getTitle()), "New Carrier");
            ASSERT_EQ(dialog->getRowCount(), 3);
            EXPECT_EQ(utf8(dialog->getRow(0)->label.getText()), "Carrier Name: (ATT, Verizon, Sprint, T-mobile, etc)");
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(dialog->getRow(i)->field.getText(), tyxString(opened[static_cast<std::size_t>(i)]));
                dialog->getRow(i)->field.setText(tyxString(typed[static_cast<std::size_t>(i)]));
            }
            clickAt(h, accept ? dialog->getOkButton().getBounds() : dialog->getCancelButton().getBounds());
        };
    }
    static std::vector<std::string> gridRows(Carriers& d)
    {
        std::vector<std::string> rows;
        for (std::int64_t row = 0; row < d.getGrid().getRowCount(); ++row) {
            tyxString name, prefix, domain, key;
            d.getGrid().getCellText(row, u"CarrierName", name);
            d.getGrid().getCellText(row, u"Prefix", prefix);
            d.getGrid().getCellText(row, u"EmailDomain", domain);
            d.getGrid().getCellText(row, u"itemid", key);
            rows.push_back(utf8(name) + "|" + utf8(prefix) + "|" + utf8(domain) + (key.isEmpty() ? "|no key" : ""));
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    static Step rowsAre(std::vector<std::string> expected)
    {
        return with<Carriers>([expected](Carriers& d) { EXPECT_EQ(gridRows(d), expected); });
    }
    static Step selectRow(const char16_t* name)
    {
        return with<Carriers>([name](Carriers& d) {
            for (std::int64_t row = 0; row < d.getGrid().getRowCount(); ++row) {
                tyxString text;
                d.getGrid().getCellText(row, u"CarrierName", text);
                if (text == name)
                    d.getGrid().setSelectedRow(row);
            }
        });
    }
};

TEST_F(SmsMessagesTest, CarrierDialogAddsEditsByDoubleClickAndDeletes)
{
    const tyxString gone = addCarrier(u"Old", u"", u"old.test");
    exec("UPDATE SMSCarrier SET isActive='N' WHERE tyxuid='" + utf8(gone) + "'");
    runCarriers({with<Carriers>([](Carriers& d) {
                     EXPECT_EQ(utf8(d.getTitle()), "SMS Carrier Setup");
                     EXPECT_EQ(utf8(d.getGrid().getCaption()), "SMS Carriers");
                 }),
                 rowsAre({}),
                 // Nothing selected.
                 clickButton(&Carriers::getEditButton), clickButton(&Carriers::getDeleteButton),
                 clickButton(&Carriers::getAddButton), form({u"", u"", u""}, {u"Verizon", u"", u"vtext.com"}),
                 // Refused texts: no domain, then a name of blanks that only the record refuses.
                 clickButton(&Carriers::getAddButton), form({u"", u"", u""}, {u"Sprint", u"", u""}),
                 clickButton(&Carriers::getAddButton), form({u"", u"", u""}, {u"", u"", u"x.test"}),
                 clickButton(&Carriers::getAddButton), form({u"", u"", u""}, {u"  ", u"", u"x.test"}),
                 clickButton(&Carriers::getAddButton), form({u"", u"", u""}, {u"Sprint", u"1", u"sprint.test"}, false),
                 clickButton(&Carriers::getAddButton), form({u"", u"", u""}, {u"ATT", u"+1", u"txt.att.test"}),
                 rowsAre({"ATT|+1|txt.att.test", "Verizon||vtext.com"}),
                 // A double click on a row opens the form filled with it.
                 selectRow(u"Verizon"),
                 with<Carriers>([](Carriers& d) {
                     MouseEvent doubleClick;
                     doubleClick.sourceId = d.getGrid().getId();
                     doubleClick.clickCount = 2;
                     d.mouseEvent(doubleClick);
                 }),
                 form({u"Verizon", u"", u"vtext.com"}, {u"Verizon Wireless", u"", u"vzw.test"}),
                 rowsAre({"ATT|+1|txt.att.test", "Verizon Wireless||vzw.test"}),
                 // Delete: No keeps the row, Yes removes it.
                 selectRow(u"ATT"),
                 [](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({AnswerNo, ""}); },
                 clickButton(&Carriers::getDeleteButton), rowsAre({"ATT|+1|txt.att.test", "Verizon Wireless||vzw.test"}),
                 [](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({AnswerYes, ""}); },
                 clickButton(&Carriers::getDeleteButton), rowsAre({"Verizon Wireless||vzw.test"}),
                 clickButton(&Carriers::getCloseButton)});
    EXPECT_EQ(shown, (std::vector<std::string>{"Nothing selected: Please select a carrier",
                                               "Nothing selected: Please select the carrier you wish to delete",
                                               ": Invalid domain name", ": Invalid carrier name",
                                               ": Carrier name is not set"}));
    EXPECT_EQ(single("SELECT COUNT(*) FROM SMSCarrier WHERE isActive<>'N'"), "1");
    EXPECT_EQ(single("SELECT isActive FROM SMSCarrier WHERE CarrierName='ATT'"), "N");
    EXPECT_EQ(single("SELECT Prefix || '|' || EmailDomain FROM SMSCarrier WHERE CarrierName='Verizon Wireless'"),
              "|vzw.test");
    // The customer form's list offers the active ones, sorted.
    addCarrier(u"alpha", u"", u"a.test");
    tyxComboBox box;
    box.addItem(u"stale", u"", 0);
    fillSmsCarrierList(box);
    ASSERT_EQ(box.getItemCount(), 2U);
    tyxString text, value;
    ASSERT_TRUE(box.getItem(0, text, value));
    EXPECT_EQ(utf8(text), "alpha");
    ASSERT_TRUE(box.getItem(1, text, value));
    EXPECT_EQ(utf8(text), "Verizon Wireless");
    EXPECT_EQ(utf8(value), single("SELECT tyxuid FROM SMSCarrier WHERE CarrierName='Verizon Wireless'"));
}

TEST_F(SmsMessagesTest, AddressOfEachCustomer)
{
    const tyxString plain = addCarrier(u"Plain", u"", u"sms.test");
    const tyxString prefixed = addCarrier(u"Prefixed", u"01", u"gw.test");
    const tyxString emptied = addCarrier(u"Emptied", u"", u"e.test");
    exec("UPDATE SMSCarrier SET EmailDomain='' WHERE tyxuid='" + utf8(emptied) + "'");
    const tyxString deleted = addCarrier(u"Deleted", u"", u"d.test");
    exec("UPDATE SMSCarrier SET isActive='N' WHERE tyxuid='" + utf8(deleted) + "'");
    const std::string digitsOnly = "The SMS number of the selected customer may hold digits only";
    struct Case {
        const char* name;
        tyxString customer;
        const char* address;
        std::string error;
    } cases[] = {
        {"no prefix", addTextingCustomer(u"Ann", u"5550100", plain), "5550100@sms.test", ""},
        {"a prefix", addTextingCustomer(u"Bo", u"555012", prefixed), "01555012@gw.test", ""},
        {"no number", addTextingCustomer(u"Cy", u"", prefixed), "", "There is no SMS number setup for the selected customer"},
        // Only digits go into the address: nothing else can end it or add a recipient.
        {"a dash", addTextingCustomer(u"Dan", u"555-0100", plain), "", digitsOnly},
        {"a blank", addTextingCustomer(u"Eli", u"555 012", prefixed), "", digitsOnly},
        {"a second address", addTextingCustomer(u"Fay", u"1,2@evil.test", plain), "", digitsOnly},
        {"a plus", addTextingCustomer(u"Gus", u"+15550100", plain), "", digitsOnly},
        {"no carrier", addTextingCustomer(u"Di", u"5550", tyxString()), "",
         "There is no carrier setup for the selected customer"},
        {"emptied domain", addTextingCustomer(u"Ed", u"5550", emptied), "",
         "The domain name for the SMS Carrier [Emptied] is not specified in the setup"},
        {"deleted carrier", addTextingCustomer(u"Flo", u"5550", deleted), "",
         "Error loading the record of the SMS carrier with ID = " + utf8(deleted)},
        {"no such customer", u"NOPE", "", "Error retrieving the record of the customer with id = NOPE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tyxString error = u"untouched";
        EXPECT_EQ(utf8(buildSmsAddress(c.customer, error)), c.address);
        EXPECT_EQ(utf8(error), c.error.empty() ? "untouched" : c.error);
        tyxString sendError;
        if (!c.error.empty()) {
            EXPECT_EQ(sendSmsToCustomer(c.customer, u"hi", sendError), 0);
            EXPECT_EQ(utf8(sendError), c.error) << "nothing sent, no box";
        }
    }
    tyxString error;
    EXPECT_EQ(sendSmsToCustomer(cases[0].customer, u"hi", error), 0);
    EXPECT_EQ(utf8(error), "Error retrieving the email profile") << "no account file";
}


TEST_F(SmsMessagesTest, DeliveredAndRefusedThroughTheStoreAccount)
{
    SmtpServer server;
    ASSERT_TRUE(smtpServer(server)) << "the SMTP test server is not running (scripts/servers/smtp.sh)";
    std::ofstream(folder + "/Vexa.ini") << "[Security]\nCAFile=" << server.caFile << "\n";
    const tyxString carrier = addCarrier(u"Test Mobile", u"1", u"sms.example.test");
    // A number of its own per run: the listener's spool is shared.
    const std::string number = std::to_string(::getpid()) + std::to_string(std::time(nullptr));
    const tyxString customer = addTextingCustomer(u"Ann", utf8ToWide(number).c_str(), carrier);
    EmailAccount account = testEmailAccount(server);
    tyxString error;
    ASSERT_TRUE(writeEmailSettings(account, error)) << utf8(error);

    native::pushModalAnswer({AnswerOk, ""});
    const int sent = sendSmsToCustomer(customer, u"Your order is ready.\r\nThanks!", error);
    EXPECT_EQ(sent, 1) << utf8(error);
    EXPECT_EQ(utf8(error), "");
    const std::string address = "1" + number + "@sms.example.test";
    const std::vector<std::string> messages = messagesTo(server.spool + "/starttls", address);
    ASSERT_EQ(messages.size(), 1U);
    const std::string& message = messages[0];
    const std::vector<std::string> wanted = {"X-Test-Envelope-From: shop@example.test", "X-Test-Authenticated: yes",
                                             "From: shop@example.test", "To: " + address,
                                             "Your order is ready.\r\nThanks!"};
    for (const std::string& expected : wanted)
        EXPECT_NE(message.find(expected), std::string::npos) << expected << "\n" << message;
    EXPECT_NE(message.find("Subject: \r\n"), std::string::npos) << "an empty subject\n" << message;

    // The box of a sent message carries no error icon.
    const SmsSendOutcome delivered = deliverSmsToCustomer(customer, u"second", error);
    EXPECT_EQ(delivered.sent, 1);
    EXPECT_EQ(delivered.boxKind, MessageBoxKind::Information);
    EXPECT_EQ(utf8(delivered.boxCaption + u": " + delivered.boxText), "Message Delivered: Message Sent");

    // A wrong password: the server refuses, the client's text in the error box.
    account.password = u"wrong";
    ASSERT_TRUE(writeEmailSettings(account, error)) << utf8(error);
    const SmsSendOutcome refused = deliverSmsToCustomer(customer, u"third", error);
    EXPECT_EQ(refused.sent, 0);
    EXPECT_EQ(refused.boxKind, MessageBoxKind::Error);
    EXPECT_EQ(utf8(refused.boxCaption), "Error sending the sms message");
    EXPECT_FALSE(refused.boxText.isEmpty());
    EXPECT_EQ(refused.boxText.indexOf(u"wrong", 0, 1), -1) << "the password never shows";
    EXPECT_EQ(sendSmsToCustomer(customer, u"fourth", error), 0);
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].rfind("Error sending the sms message: ", 0), 0U) << shown[0];
    EXPECT_EQ(utf8(error), "") << "the sender reports it itself";
    EXPECT_EQ(messagesTo(server.spool + "/starttls", address).size(), 2U) << "the refused ones never arrived";
}

} // namespace
