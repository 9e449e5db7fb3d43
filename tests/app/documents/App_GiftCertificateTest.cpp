// Gift certificates: issued with an expiry that must be a date, a balance that is their value
// less what payments took, deleted only while unspent, printed, and opened where the
// administration panel and the dashboards open them.
#include "DocumentsFixture.h"

#include "app/documents/App_GiftCertificate.h"
#include "app/documents/GiftCertificatePrint.h"
#include "app/records/CustomerRecord.h"
#include "app/records/EmployeeRecord.h"
#include "app/records/GiftCertificateAmountUsed.h"
#include "app/records/GiftCertificateRecord.h"
#include "app/records/OrderPaymentRecord.h"
#include "app/records/PaymentMethodRecord.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/MessageHook.h"
#include "framework/ui/tyxGetNumberDialog.h"
#include "tests/support/PdfReader.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using Entry = App_GiftCertificate;

// Boxes are recorded as title, colon and text; the expected texts below that begin with ": "
// belong to boxes without a title.
const std::string askPrint = "Confirm Printing: Would you like to print a copy of the certificate?";
const std::string notFound = "Gift certificate not found: Not found!";

// Gives the tests a gift card payment method and one customer, and the steps to work the entry
// dialog. Certificates and payments are stored through their records, the dialog runs from a
// script, and the outcome is read from the result, the recorded boxes and the tables.
class App_GiftCertificateTest : public DocumentsFixture {
public:
    void SetUp() override
    {
        DocumentsFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so without this
        // check the records below would be saved on a fixture that is not ready.
        if (HasFatalFailure())
            return;
        PaymentMethodRecord method;
        method.Name = u"Gift Certificate";
        method.PaymentType = u"GiftCard";
        tyxString error;
        ASSERT_EQ(method.save(error), 1) << utf8(error);
        CustomerRecord customer;
        customer.Name = u"Ann Baker";
        customer.FirstName = u"Ann";
        customer.LastName = u"Baker";
        ASSERT_EQ(customer.save(error), 1) << utf8(error);
        // Read after the save, so that it is the key of the stored customer, which certificates
        // and payments then refer to.
        ann = customer.getUid();
    }

    // A stored certificate of that value issued by the administrator, with a payment for
    // each amount spent from it; its number.
    tyxString certificate(double value, std::vector<double> spent = {})
    {
        // Both amounts are set to the same value. The payments follow after the save because they
        // name the certificate by its number, which is read from the stored record.
        GiftCertificateRecord stored;
        stored.CustomerID = ann;
        stored.IssuedToName = u"Bea Lee";
        stored.ExpirationDate = u"20301231";
        stored.IssuedDate = u"20260315";
        stored.IssuedByEmployeeID = u"0";
        stored.PurchaseValue = value;
        stored.Value = value;
        tyxString error;
        EXPECT_EQ(stored.save(error), 1) << utf8(error);
        for (double amount : spent)
            pay(stored.getNativeId(), amount);
        return stored.getNativeId();
    }
    // Spends from a certificate: the payment is tied to it by its number in PaymentReferenceNo,
    // not by its key. No order is stored for the order ID given here. Tests also call this while
    // the dialog is open, to spend behind its back.
    void pay(const tyxString& number, double amount)
    {
        OrderPaymentRecord payment;
        payment.CustomerID = ann;
        payment.OrderID = u"order-1";
        payment.PaymentType = u"GiftCard";
        payment.PaymentReferenceNo = number;
        payment.PaymentAmount = amount;
        tyxString error;
        EXPECT_EQ(payment.save(error), 1) << utf8(error);
    }
    // Reads the flag from the table because a deleted certificate keeps its row and is marked "N".
    std::string isActive(const tyxString& number) const
    {
        return single("SELECT isactive FROM GiftCertificate WHERE NativeID = '" + utf8(number) + "'");
    }

    // Gives 1 after a save and 0 when the dialog was closed without one; -1 would mean that it
    // never came to an end. The boxes of an earlier run are cleared first, so shown afterwards
    // belongs to this run alone.
    int runEntry(std::vector<Step> script, const tyxString& number = tyxString(), const tyxString& customer = tyxString())
    {
        int result = -1;
        shown.clear();
        run(std::move(script), [&](tyxFrame& main) {
            Entry dialog(number, customer);
            dialog.showModal(&main);
            result = dialog.result;
        });
        return result;
    }
    // Takes the getter and calls it when the step runs, since the dialog does not exist while the
    // script is being put together.
    static Step press(const tyxButton& (Entry::*button)() const)
    {
        return click<Entry>([button](Entry& d) -> const tyxComponent& { return (d.*button)(); });
    }
    // Leaves an answer ready for the next modal box. It must stand before the step that opens the
    // box, because that step waits inside the box until it is answered.
    static Step queue(int code)
    {
        return [code](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({code, ""}); };
    }
    // "Find Certificate#" answered with number.
    static std::vector<Step> find(const tyxString& number)
    {
        // Pressing Find opens a second modal window, so this next step is handed the prompt and
        // not the entry dialog. The cast checks that, and the assertion ends the step if another
        // window is on top.
        return {press(&Entry::getFindButton), [number](tyxWindow& w, native::WindowHandle h) {
                    auto* ask = dynamic_cast<tyxGetNumberDialog*>(&w);
                    ASSERT_NE(ask, nullptr) << "no certificate number prompt";
                    EXPECT_EQ(utf8(ask->getTitle()), "Certificate Number");
                    ask->getField().setText(number);
                    clickAt(h, ask->getOkButton().getBounds());
                }};
    }
    // Flattens groups of steps into one script, as find gives two steps where most helpers give
    // one.
    static std::vector<Step> join(std::vector<std::vector<Step>> parts)
    {
        std::vector<Step> all;
        for (auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }
    std::vector<std::filesystem::path> prints() const
    {
        std::vector<std::filesystem::path> files;
        std::error_code ignored;
        // With an error code the iterator comes out empty when the folder is missing instead of
        // throwing, so a test can ask for prints before anything was printed.
        for (const auto& entry : std::filesystem::directory_iterator(folder + "/prints", ignored))
            files.push_back(entry.path());
        return files;
    }

    tyxString ann;
};

TEST_F(App_GiftCertificateTest, TheExpiryIsStoredYearFirstOrRefusedWhenNoDate)
{
    struct Case {
        const char16_t* typed;
        const char* stored; // empty: refused
    };
    // An empty text and the unfinished "07/04" fall back to 12/31/2099. The refused ones look like
    // dates but are not: 29 February exists in 2028 and not in 2027, April has 30 days, and a
    // month of 13 or 00, a day of 00 and the year 0000 are out of range.
    const std::vector<Case> cases = {
        {u"07/04/2030", "20300704"}, {u"12/31/2099", "20991231"}, {u"", "20991231"},
        {u"07/04", "20991231"},      {u"02/29/2028", "20280229"}, {u"02/29/2027", ""},
        {u"02/30/2031", ""},         {u"13/01/2030", ""},         {u"00/10/2030", ""},
        {u"12/00/2030", ""},         {u"04/31/2030", ""},         {u"01/01/0000", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(tyxString(c.typed)));
        // Clears the row of the case before, so that a count of 0 proves the refusal and the
        // queries without a condition find one row.
        exec("DELETE FROM GiftCertificate");
        const bool refused = std::string(c.stored).empty();
        std::vector<Step> script = {with<Entry>([&c](Entry& d) {
                                        d.getIssuedToField().setText(u"Bea Lee");
                                        d.getPurchaseValueField().setText(u"25.00");
                                        d.getExpirationField().setText(c.typed);
                                    }),
                                    press(&Entry::getSaveButton)};
        // A refused save leaves the dialog open, so the script has to close it; after a good save
        // it closes by itself and a further step would have no dialog to act on.
        if (refused)
            script.push_back(press(&Entry::getCloseButton));
        const int result = runEntry(std::move(script), tyxString(), ann);
        if (refused) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(shown, std::vector<std::string>{": Invalid expiration date"});
            EXPECT_EQ(single("SELECT COUNT(*) FROM GiftCertificate"), "0");
        } else {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(shown, std::vector<std::string>{askPrint});
            EXPECT_EQ(single("SELECT ExpirationDate || '|' || IssuedToName || '|' || CustomerID FROM GiftCertificate"),
                      std::string(c.stored) + "|Bea Lee|" + utf8(ann));
            // Compared as a number, because the engine may write the value as 25, 25.0 or 25.00.
            EXPECT_DOUBLE_EQ(std::atof(single("SELECT Value FROM GiftCertificate").c_str()), 25.0);
        }
    }
}

TEST_F(App_GiftCertificateTest, SavingChecksTheFormAndNeverChangesAStoredCertificate)
{
    const tyxString stored = certificate(30);
    // Fills in everything but the customer, which comes from the dialog's constructor, and the
    // expiry, which keeps its default. The case alone then decides what is missing.
    const auto fill = [](const char16_t* issuedTo) {
        return with<Entry>([issuedTo](Entry& d) {
            d.getIssuedToField().setText(issuedTo);
            d.getPurchaseValueField().setText(u"25.00");
        });
    };
    struct Case {
        const char* name;
        tyxString customer;
        std::vector<Step> script;
        std::vector<std::string> boxes;
        int saved;
    };
    // The first two cases leave out one required entry. The third has a complete form, yet Save is
    // refused because the certificate found before is still the one shown. Each script ends with
    // Close, as the dialog stays open after a refusal.
    const std::vector<Case> cases = {
        {"no issued-to name", ann, {fill(u""), press(&Entry::getSaveButton), press(&Entry::getCloseButton)},
         {": Issued-To Name is not set"}, 0},
        {"no customer", tyxString(), {fill(u"Bea"), press(&Entry::getSaveButton), press(&Entry::getCloseButton)},
         {": Customer ID is not set"}, 0},
        {"a stored certificate shown",
         ann,
         join({find(stored), {fill(u"Dee"), press(&Entry::getSaveButton), press(&Entry::getCloseButton)}}),
         {": You may not update existing gift certificates"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored certificate is already in the table, so the count is compared with the one
        // from before the run and not with zero.
        const std::string before = single("SELECT COUNT(*) FROM GiftCertificate");
        EXPECT_EQ(runEntry(c.script, tyxString(), c.customer), c.saved);
        EXPECT_EQ(shown, c.boxes);
        EXPECT_EQ(single("SELECT COUNT(*) FROM GiftCertificate"), before);
    }
}

TEST_F(App_GiftCertificateTest, NewAfterAStoredOneIsIssuedTodayByTheClerk)
{
    EmployeeRecord clerk;
    clerk.FirstName = u"Cyd";
    clerk.LastName = u"Moss";
    tyxString error;
    ASSERT_EQ(clerk.save(error), 1) << utf8(error);
    // Must come before the dialog is used: the clerk's key is then expected as the issuer, which
    // tells the new certificate from the stored one, issued by "0".
    theApplication().setCurrentUser(clerk.getUid(), u"cyd", u"pw");
    const tyxString stored = certificate(30);
    std::string renderFollowed;
    // Shows a stored certificate first so that New has something to clear, then issues another for
    // a customer picked in the finder. The purchase value is clicked and typed as keys, not set as
    // text, so the render value is seen following real input.
    const int saved = runEntry(
        join({find(stored),
              {press(&Entry::getNewButton), with<Entry>([](Entry& d) {
                   // Nothing of the shown certificate may remain, or the next save would count as
                   // a change to it and be refused.
                   EXPECT_TRUE(d.getNumberField().getText().isEmpty());
                   EXPECT_TRUE(d.getCustomerKey().isEmpty());
                   EXPECT_FALSE(d.getPrintButton().isEnabled());
                   d.getIssuedToField().setText(u"Eve");
               }),
               press(&Entry::getCustomerButton), pickInFinder("Customer Selection", u"Ann Baker"),
               click<Entry>([](Entry& d) -> const tyxComponent& { return d.getPurchaseValueField(); }), type(u"25"),
               with<Entry>([&renderFollowed](Entry& d) {
                   renderFollowed = utf8(d.getRenderValueField().getText());
                   // A render value of 0 is saved as the purchase value.
                   d.getRenderValueField().setText(u"0");
               }),
               press(&Entry::getSaveButton)}}));
    EXPECT_EQ(saved, 1);
    EXPECT_DOUBLE_EQ(std::atof(renderFollowed.c_str()), 25.0) << renderFollowed;
    EXPECT_EQ(shown, std::vector<std::string>{askPrint});
    // There are two certificates now, and leaving out the stored number selects the new one. Its
    // expiry is the default 20991231, not the 20301231 of the certificate shown before New.
    EXPECT_EQ(single("SELECT CustomerID || '|' || IssuedToName || '|' || IssuedDate || '|' || IssuedByEmployeeID || "
                     "'|' || ExpirationDate FROM GiftCertificate WHERE NativeID <> '" + utf8(stored) + "'"),
              utf8(ann) + "|Eve|" + utf8(todayYYYYMMDD()) + "|" + utf8(clerk.getUid()) + "|20991231");
    EXPECT_DOUBLE_EQ(
        std::atof(single("SELECT Value FROM GiftCertificate WHERE NativeID <> '" + utf8(stored) + "'").c_str()), 25.0);
}

TEST_F(App_GiftCertificateTest, TheBalanceIsTheValueLessWhatPaymentsTook)
{
    // 50.00 less 10.00 and 15.50 leaves 24.50, the balance expected below.
    const tyxString number = certificate(50, {10.00, 15.50});
    std::string balance;
    runEntry(join({find(number), {with<Entry>([&](Entry& d) {
                                      // Copied out because the dialog is gone by the time runEntry
                                      // returns.
                                      balance = utf8(d.getBalanceField().getText());
                                      EXPECT_EQ(utf8(d.getCustomerField().getText()), "Ann Baker");
                                      // The date stored as 20301231 is displayed month first.
                                      EXPECT_EQ(utf8(d.getExpirationField().getDisplayedText()), "12/31/2030");
                                      EXPECT_TRUE(d.getPrintButton().isEnabled());
                                      // Any payment blocks deletion, even though most of the value
                                      // is still left.
                                      EXPECT_FALSE(d.getDeleteButton().isEnabled());
                                  }),
                                  press(&Entry::getCloseButton)}}));
    EXPECT_EQ(balance, "24.50");
    // Works the balance out again in SQL. The sum takes in every payment in the table, which is
    // right here because the two stored above are the only ones.
    const std::string stored = single("SELECT g.Value - (SELECT SUM(p.PaymentAmount) FROM OrderPayment p) FROM "
                                      "GiftCertificate g WHERE g.NativeID = '" + utf8(number) + "'");
    EXPECT_DOUBLE_EQ(std::atof(stored.c_str()), std::atof(balance.c_str()));
    EXPECT_EQ(shown, std::vector<std::string>{});
}

TEST_F(App_GiftCertificateTest, SelectCertificateShowsThePickedOne)
{
    // A second certificate, so that the finder has a wrong row to offer and the test notices if
    // the selection is ignored.
    certificate(20);
    const tyxString picked = certificate(35, {5});
    const Step pick = [picked](tyxWindow& w, native::WindowHandle h) {
        auto* search = dynamic_cast<SearchDialog*>(&w);
        ASSERT_NE(search, nullptr) << "no certificate finder";
        EXPECT_EQ(utf8(search->getTitle()), "Gift Certificate Selection");
        tyxGridDatabase& grid = search->getGrid();
        // Looks for the row by its number instead of trusting the order of the list, selects it,
        // and then clicks Select. If the number is missing no row is chosen here, and the checks
        // on the shown certificate fail.
        for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
            tyxString number;
            if (grid.getCellText(row, u"NativeID", number) && number == picked)
                grid.setSelectedRow(row);
        }
        clickAt(h, search->getSelectButton().getBounds());
    };
    runEntry({press(&Entry::getSelectButton), pick, with<Entry>([picked](Entry& d) {
                  EXPECT_EQ(d.getNumberField().getText(), picked);
                  // 35.00 less the one payment of 5.00.
                  EXPECT_EQ(utf8(d.getBalanceField().getText()), "30.00");
                  EXPECT_TRUE(d.getPrintButton().isEnabled());
                  EXPECT_FALSE(d.getDeleteButton().isEnabled());
              }),
              press(&Entry::getCloseButton)});
    EXPECT_EQ(shown, std::vector<std::string>{});
    // An unknown number brings up a box and leaves the entry dialog open, so Close is still
    // needed.
    runEntry(join({find(u"999999"), {press(&Entry::getCloseButton)}}));
    EXPECT_EQ(shown, std::vector<std::string>{notFound});
}

TEST_F(App_GiftCertificateTest, OnlyAnUnspentCertificateIsDeleted)
{
    struct Case {
        const char* name;
        std::vector<double> spent;
        bool deletable;
    };
    // Two cents out of 50.00 are enough to keep a certificate, so the rule is whether anything was
    // spent, not whether the balance is used up.
    const std::vector<Case> cases = {
        {"no payments", {}, true},
        {"two cents spend it", {0.02}, false},
        {"10.00 and 15.50", {10.00, 15.50}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const tyxString number = certificate(50, c.spent);
        std::vector<Step> script = find(number);
        script.push_back(
            with<Entry>([&c](Entry& d) { EXPECT_EQ(d.getDeleteButton().isEnabled() != 0, c.deletable); }));
        if (c.deletable) {
            // The answer to the confirmation is queued first, since the press on Delete does not
            // return until the box is answered.
            script.push_back(queue(AnswerYes));
            script.push_back(press(&Entry::getDeleteButton));
            script.push_back(with<Entry>([](Entry& d) {
                EXPECT_TRUE(d.getCertificateKey().isEmpty());
                EXPECT_TRUE(d.getNumberField().getText().isEmpty());
            }));
            // Searches for the deleted number again in the same dialog; this is what brings up the
            // not-found box expected below.
            for (Step& step : find(number))
                script.push_back(step);
        }
        script.push_back(press(&Entry::getCloseButton));
        runEntry(std::move(script));
        EXPECT_EQ(isActive(number), c.deletable ? "N" : "Y");
        EXPECT_EQ(shown, c.deletable ? (std::vector<std::string>{notFound}) : std::vector<std::string>{});
        // The starting value is just a filler. The lookup gives 1 for a certificate still active
        // and 0 for the deleted one, so code that takes payments by number sees the deletion too.
        double balance = -1;
        EXPECT_EQ(getGiftCertificateAmountUsed(number, balance), c.deletable ? 0 : 1);
    }
}

TEST_F(App_GiftCertificateTest, ACertificateSpentAfterItWasShownIsKept)
{
    const tyxString number = certificate(40);
    // Delete is enabled when the certificate is shown, then a payment is stored without the dialog
    // knowing. The press must therefore check the payments again instead of relying on the
    // button's state, and after the refusal the button is disabled to match.
    runEntry(join({find(number),
                   {with<Entry>([](Entry& d) { ASSERT_TRUE(d.getDeleteButton().isEnabled()); }),
                    with<Entry>([this, number](Entry&) { pay(number, 5); }), press(&Entry::getDeleteButton),
                    with<Entry>([](Entry& d) { EXPECT_FALSE(d.getDeleteButton().isEnabled()); }),
                    press(&Entry::getCloseButton)}}));
    EXPECT_EQ(isActive(number), "Y");
    EXPECT_EQ(shown, std::vector<std::string>{": This gift certificate has been used and cannot be deleted"});
}

TEST_F(App_GiftCertificateTest, PrintedOnThePdfPrinter)
{
    const tyxString number = certificate(50, {10.00});
    runEntry({press(&Entry::getPrintButton), with<Entry>([](Entry& d) {
                  // Print starts disabled on an empty form; the command itself refuses too.
                  EXPECT_FALSE(d.getPrintButton().isEnabled());
                  // Calls the command directly, because pressing the disabled button in the step
                  // before does nothing. The single box expected below comes from this call.
                  d.print();
              }),
              press(&Entry::getCloseButton)});
    EXPECT_EQ(shown, std::vector<std::string>{": No record is currently selected"});
    // Has to hold before going on, since the later count of one file is meant to prove the second
    // run.
    ASSERT_TRUE(prints().empty());

    // Queues the choice of the PDF printer before Print is pressed, in the same way as the answers
    // to other modal boxes.
    runEntry(join({find(number), {[](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({1, "PDF"}); },
                                  press(&Entry::getPrintButton), press(&Entry::getCloseButton)}}));
    const std::vector<std::filesystem::path> files = prints();
    // Fatal, because the first file is read right after.
    ASSERT_EQ(files.size(), 1U);
    std::string text = pdfReader::runOutput("pdftotext -layout '" + files.front().string() + "' - 2>/dev/null");
    // The paper shows the value of 50.00, although 10.00 of it has been spent by then.
    for (const char* expected : {"$50.00", "PURCHASED FOR: Bea Lee", "Ann Baker", "12/31/2030"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
    EXPECT_NE(text.find(utf8(number)), std::string::npos) << text;
    EXPECT_EQ(shown, std::vector<std::string>{});

    tyxString file;
    // Called without the dialog, printing refuses an unknown number and an empty one by returning
    // false, and the count below shows that neither left a file behind.
    EXPECT_FALSE(printGiftCertificate(u"999999", &file));
    EXPECT_FALSE(printGiftCertificate(tyxString(), &file));
    EXPECT_EQ(prints().size(), 1U);
}

TEST_F(App_GiftCertificateTest, OpenedEmptyByTheAdministrationPanelAndTheDashboards)
{
    // The same script runs for both ways in, so the two openers must give the same empty form: no
    // number, no customer, the default expiry, and nothing to print or delete.
    for (bool fromAdministration : {true, false}) {
        SCOPED_TRACE(fromAdministration ? "administration" : "dashboard");
        shown.clear();
        run({with<Entry>([](Entry& d) {
                 EXPECT_EQ(utf8(d.getTitle()), "Gift Certificate Entry");
                 EXPECT_TRUE(d.getNumberField().getText().isEmpty());
                 EXPECT_TRUE(d.getCustomerKey().isEmpty());
                 EXPECT_EQ(utf8(d.getExpirationField().getDisplayedText()), "12/31/2099");
                 EXPECT_FALSE(d.getPrintButton().isEnabled());
                 EXPECT_FALSE(d.getDeleteButton().isEnabled());
             }),
             press(&Entry::getCloseButton)},
            [fromAdministration](tyxFrame& main) {
                if (fromAdministration)
                    openAdminScreen(AdminScreen::GiftCards, &main);
                else
                    openScreen(DashboardScreen::GiftCertificate, &main);
            });
        EXPECT_EQ(shown, std::vector<std::string>{});
    }
}

TEST_F(App_GiftCertificateTest, ScreenshotOfAShownCertificate)
{
    const tyxString number = certificate(50, {10.00, 15.50});
    // The name given to snapshot is also the file name looked for below, with .png added.
    runEntry(join({find(number), {snapshot("gift-certificate"), press(&Entry::getCloseButton)}}));
    EXPECT_TRUE(std::filesystem::exists(screenshotFolder() + "/gift-certificate.png"));
}

} // namespace
