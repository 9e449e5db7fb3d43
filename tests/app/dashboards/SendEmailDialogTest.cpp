// The send e-mail dialog over a real shop database and the test mail server's STARTTLS
// listener: its refusals, the customer pick, and what reaches the listener.
#include "DashboardDialogScript.h"

#include "app/dashboards/EmailSettings.h"
#include "app/dashboards/SendEmailDialog.h"
#include "app/search/CustomerSearchDialog.h"
#include "framework/core/FileChooserHook.h"
#include "tests/app/dashboards/TestEmailAccount.h"

#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

using Dialog = ::SendEmailDialog;

// The fixture has the same name as the dialog class and hides it inside this namespace, which is
// why the alias above names the global one. Tests write the account with useListener(), play a
// script with runDialog() and then compare the boxes in shown, the inputs read while the dialog
// was open, and the mail found in the spool.
class SendEmailDialog : public DashboardDialogScript {
protected:
    void SetUp() override
    {
        DashboardDialogScript::SetUp();
        if (HasFatalFailure())
            return;
        // The listener's spool is shared between runs: addresses of this run only.
        tag = std::to_string(std::time(nullptr) % 1000000) + std::to_string(::getpid() % 100);
    }
    void TearDown() override
    {
        // The hook is global to the process, so a chooser answer left in place would reach later
        // tests.
        setFileChooserHook({});
        DashboardDialogScript::TearDown();
    }

    std::string address(const std::string& name) const { return name + "." + tag + "@example.test"; }

    // The store's account on the listener (or on port) and the CA that signs the listener.
    bool useListener(const std::string& port = "")
    {
        // Fills the server member, whose spool path mailTo() needs, so this has to run before any
        // look at the mail. The result is false when the listener is down, and callers assert on
        // it.
        if (!smtpServer(server)) {
            ADD_FAILURE() << "the SMTP test server is not running (scripts/servers/smtp.sh)";
            return false;
        }
        // The mail client must trust the CA that signed the listener's certificate, or the
        // STARTTLS connection would be refused.
        std::ofstream(folder + "/Vexa.ini") << "[Security]\nCAFile=" << server.caFile << "\n";
        EmailAccount account = testEmailAccount(server);
        // Replaces the port alone, so a send to a closed port differs from a good one in nothing
        // else.
        if (!port.empty())
            account.port = utf8ToWide(port);
        tyxString error;
        EXPECT_TRUE(writeEmailSettings(account, error)) << error.toUtf8();
        return true;
    }
    std::vector<std::string> mailTo(const std::string& to) const
    {
        return messagesTo(server.spool + "/starttls", to);
    }

    // Runs the dialog with the preset address. One that should stay open is left by Cancel
    // after the script; one that should close by itself leaves no step behind.
    void runDialog(const tyxString& preset, std::vector<Step> script, bool staysOpen = true)
    {
        // Without this last step a dialog that stays open would keep the modal run from ending.
        // When the script closes the dialog itself, the step would have no dialog to act on, hence
        // the flag.
        if (staysOpen)
            script.push_back(press(&Dialog::getCancelButton));
        run(std::move(script), [&preset](tyxFrame& main) {
            Dialog dialog;
            // Set before the dialog is shown, so that the address field starts with it.
            dialog.presetAddress = preset;
            dialog.showModal(&main);
        });
    }
    static Step fill(const tyxString& to, const tyxString& subject, const tyxString& message)
    {
        // The texts are captured by value because the step runs later, when the caller's
        // temporaries may be gone.
        return with<Dialog>([=](Dialog& d) {
            d.getAddressField().setText(to);
            d.getSubjectField().setText(subject);
            d.getMessageArea().setText(message);
        });
    }
    // Takes the getter rather than a button, since the dialog does not exist yet when the script
    // is written. The getter is applied to the live dialog when the step runs.
    static Step press(const tyxButton& (Dialog::*button)() const)
    {
        return click<Dialog>([button](Dialog& d) -> const tyxComponent& { return (d.*button)(); });
    }
    // The inputs as "address|subject|message|attachment", read while the dialog is open.
    static Step readInputs(std::string& out)
    {
        // Writes through a reference, so the string must be declared before the run and outlive
        // it.
        return with<Dialog>([&out](Dialog& d) {
            out = d.getAddressField().getText().toUtf8() + "|" + d.getSubjectField().getText().toUtf8() + "|" +
                  d.getMessageArea().getText().toUtf8() + "|" + d.getAttachmentField().getText().toUtf8();
        });
    }
    // The file chooser answers with path (and checks what the dialog asked for).
    void chooserAnswers(const std::string& path)
    {
        // Stands in for the native file chooser. Returning true means that a file was chosen, with
        // its path in out.
        setFileChooserHook([path](const FileChooserRequest& request, tyxString& out) {
            EXPECT_EQ(request.title.toUtf8(), "File to Attach (*.txt)");
            EXPECT_TRUE(request.mustExist);
            out = utf8ToWide(path);
            return true;
        });
    }
    static Step pick(const tyxString& key)
    {
        // Ends the customer search as if the row with this key had been picked. It also checks
        // that the search opened from here offers neither a new customer nor the walk-in one.
        return with<CustomerSearchDialog>([key](CustomerSearchDialog& search) {
            EXPECT_EQ(search.showsNew(), 0);
            EXPECT_EQ(search.showsWalkIn(), 0);
            search.finishWithSelection(1, key, u"");
        });
    }
    static std::string sansElapsed(const std::string& text)
    {
        // Two sends of the same mail take different times, so "after 12 ms" and "after 15 ms" both
        // become "after N ms" before they are compared.
        return std::regex_replace(text, std::regex("after [0-9]+ ms"), "after N ms");
    }

    std::string tag;
    SmtpServer server;
};

TEST_F(SendEmailDialog, RefusesAnEmptyAddressSubjectOrMessageKeepingTheInputs)
{
    ASSERT_TRUE(useListener());
    const std::string to = address("refused");
    struct Case {
        const char* what;
        tyxString to, subject, message;
        // Boxes are recorded as title, colon and text, so a leading ": " stands for a box with an
        // empty title.
        const char* box;
    };
    const Case cases[] = {
        {"no address", u"", u"Order", u"Hello", ": Please enter a email address or select a customer with a valid "
                                                 "email address"},
        {"blanks for an address", u"   ", u"Order", u"Hello",
         ": Please enter a email address or select a customer with a valid email address"},
        {"blanks for a subject", utf8ToWide(to), u"  ", u"Hello", ": Please enter a subject"},
        {"blanks for a message", utf8ToWide(to), u"Order", u"     ", ": Please enter a message"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        std::string inputs;
        // Reading the inputs after Send also proves that the dialog is still open, since the step
        // needs a live one.
        runDialog(u"", {fill(c.to, c.subject, c.message), press(&Dialog::getSendButton), readInputs(inputs)});
        EXPECT_EQ(shown, std::vector<std::string>{c.box});
        // The blanks must come back as typed: the check for emptiness may trim, but the fields may
        // not change.
        EXPECT_EQ(inputs, c.to.toUtf8() + "|" + c.subject.toUtf8() + "|" + c.message.toUtf8() + "|");
    }
    // Looked up once after all cases, which is enough because those with an address share the same
    // one.
    EXPECT_TRUE(mailTo(to).empty());
}

TEST_F(SendEmailDialog, CustomerButtonTakesThePickedCustomersAddress)
{
    const tyxString withMail = addCustomer(u"Ann", u"Mailer");
    exec("UPDATE Customer SET Email = 'ann@example.test' WHERE tyxuid = '" + withMail.toUtf8() + "'");
    const tyxString without = addCustomer(u"Ned", u"Nomail");
    std::string preset, picked, cancelled, emptied;
    // Four readings in one run: the preset address, the picked customer's, the same after a
    // cancelled search, and the empty field after picking a customer without an address. Subject
    // and message are then filled so that the address is the only thing Send can object to.
    runDialog(u"old@example.test",
              {readInputs(preset), press(&Dialog::getCustomerButton), pick(withMail), readInputs(picked),
               press(&Dialog::getCustomerButton),
               with<CustomerSearchDialog>([](CustomerSearchDialog& s) { s.finishWithSelection(0, u"", u""); }),
               readInputs(cancelled), press(&Dialog::getCustomerButton), pick(without), readInputs(emptied),
               with<Dialog>([](Dialog& d) {
                   d.getSubjectField().setText(u"Order");
                   d.getMessageArea().setText(u"Hello");
               }),
               press(&Dialog::getSendButton)});
    EXPECT_EQ(preset, "old@example.test|||");
    EXPECT_EQ(picked, "ann@example.test|||");
    EXPECT_EQ(cancelled, "ann@example.test|||");
    EXPECT_EQ(emptied, "|||") << "a customer without an address empties the field";
    // The single box comes from the last Send, so none of the three searches raised one.
    EXPECT_EQ(shown, std::vector<std::string>{
                         ": Please enter a email address or select a customer with a valid email address"});
}

TEST_F(SendEmailDialog, WithoutAMailAccountNothingIsSentAndTheDialogStays)
{
    // Confirms the starting point: useListener() is not called here, so no settings file exists.
    ASSERT_FALSE(std::filesystem::exists(emailSettingsPath().toUtf8()));
    std::string inputs;
    runDialog(u"ann@example.test", {fill(u"ann@example.test", u"Order", u"Hello"), press(&Dialog::getSendButton),
                                    readInputs(inputs)});
    // The missing account raises no message box, and the inputs read after Send show that the
    // dialog did not close.
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(inputs, "ann@example.test|Order|Hello|");
}

TEST_F(SendEmailDialog, SendsTheTypedSubjectTheUntrimmedBodyAndTheChosenFile)
{
    ASSERT_TRUE(useListener());
    const std::string to = address("sent");
    const std::string attachment = folder + "/packing list.txt";
    std::ofstream(attachment) << "line one\nline two\n";
    chooserAnswers(attachment);
    std::string inputs;
    // The preset has blanks on both sides. The field shows them unchanged, while the box and the
    // mail's To line carry the bare address.
    runDialog(utf8ToWide("  " + to + " "),
              {press(&Dialog::getAttachButton),
               with<Dialog>([](Dialog& d) {
                   d.getSubjectField().setText(u"Your order 1042");
                   // Three leading blanks are part of the body and must arrive, unlike those
                   // around the address.
                   d.getMessageArea().setText(u"   Dear Ann,\r\nyour order has shipped.");
               }),
               readInputs(inputs), snapshot("send-email-dialog"), press(&Dialog::getSendButton)},
              false);
    EXPECT_EQ(inputs, "  " + to + " |Your order 1042|   Dear Ann,\r\nyour order has shipped.|" + attachment);
    EXPECT_EQ(shown, std::vector<std::string>{"Email sent...: Email sent to " + to});
    const std::vector<std::string> messages = mailTo(to);
    // Fatal because the loop reads the first message. It also catches a mail that was sent twice.
    ASSERT_EQ(messages.size(), 1U);
    for (const std::string& expected :
         {std::string("To: ") + to, std::string("Subject: Your order 1042\r\n"),
          std::string("\r\n   Dear Ann,\r\nyour order has shipped."), std::string("filename=\"packing list.txt\""),
          std::string("bGluZSBvbmUKbGluZSB0d28K")})
        EXPECT_NE(messages[0].find(expected), std::string::npos) << expected << "\n" << messages[0];
}

TEST_F(SendEmailDialog, AFailedSendShowsTheClientsTextAndKeepsTheInputs)
{
    const std::string attachment = folder + "/note.txt";
    std::ofstream(attachment) << "note";
    struct Case {
        const char* what;
        bool closedPort;
        bool removeFile;
    };
    const Case cases[] = {
        {"a closed port", true, false},
        {"an attachment that cannot be read any more", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        // Written anew for each case, since a case may have removed it.
        std::ofstream(attachment) << "note";
        ASSERT_TRUE(useListener(c.closedPort ? std::to_string(closedPort()) : std::string()));
        const std::string to = address(c.closedPort ? "port" : "file");
        // What the mail client says for the same send.
        EmailAccount account;
        ASSERT_TRUE(readEmailAccount(account));
        // The client is asked to send under the same fault as the dialog will meet, so its text
        // can serve as the expected one instead of a wording fixed in the test.
        if (c.removeFile)
            std::filesystem::remove(attachment);
        tyxString clientText;
        ASSERT_EQ(sendThroughEmailAccount(account, utf8ToWide(to), u"x", u"x", utf8ToWide(attachment), u"", clientText),
                  0);
        ASSERT_FALSE(clientText.isEmpty());
        // The file has to exist again while the dialog attaches it. The script removes it a second
        // time just before Send.
        if (c.removeFile)
            std::ofstream(attachment) << "note";

        chooserAnswers(attachment);
        std::string inputs;
        std::vector<Step> script = {press(&Dialog::getAttachButton), fill(utf8ToWide(to), u"Order",
                                                                          u"Hello")};
        // The order matters: attach, fill, remove, send. The file is there when it is chosen and
        // gone when the mail is built.
        if (c.removeFile)
            script.push_back(with<Dialog>([attachment](Dialog&) { std::filesystem::remove(attachment); }));
        script.push_back(press(&Dialog::getSendButton));
        script.push_back(readInputs(inputs));
        runDialog(u"", std::move(script));
        ASSERT_EQ(shown.size(), 1U);
        // The dialog puts its own title in front of the client's text. Any elapsed time is masked
        // on both sides.
        EXPECT_EQ(sansElapsed(shown[0]), sansElapsed("Error sending email: " + clientText.toUtf8()));
        EXPECT_EQ(inputs, to + "|Order|Hello|" + attachment);
        EXPECT_TRUE(mailTo(to).empty());
    }
}

TEST_F(SendEmailDialog, AcceptAndCancelCloseWithoutSending)
{
    ASSERT_TRUE(useListener());
    const std::string to = address("unsent");
    // Both ways out are tried with all three inputs filled, so a missing input cannot be the
    // reason that nothing was sent. Neither needs the extra Cancel step, as each closes the
    // dialog.
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accept" : "Cancel");
        shown.clear();
        runDialog(u"", {fill(utf8ToWide(to), u"Order", u"Hello"),
                        accept ? with<Dialog>([](Dialog& d) { d.onAccept(); }) : press(&Dialog::getCancelButton)},
                  false);
        EXPECT_TRUE(shown.empty());
    }
    EXPECT_TRUE(mailTo(to).empty());
}

} // namespace
