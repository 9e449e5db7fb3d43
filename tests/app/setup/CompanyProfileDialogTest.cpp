/*
 * Drives CompanyProfileDialog with scripted clicks and typing and checks what reaches the single
 * company row. SetUp saves a known record first, so a dialog opens on values the test can name.
 * storedContacts() reads the contact columns by plain SQL and deciphers them itself, which keeps
 * that check independent of loadCompanyInformation. Other tests follow the typed name onto a
 * printed receipt, drop the table to make a write fail, and on MariaDB narrow two columns to see
 * the schema rebuild widen them again.
 */
#include "StoreListsFixture.h"

#include "tests/support/PdfReader.h"

#include "app/records/OrderRecord.h"
#include "app/sales/App_Sale.h"
#include "app/setup/CompanyProfileDialog.h"
#include "app/setup/SetupScreens.h"
#include "app/shell/AdminScreens.h"
#include "app/shell/CompanyInformation.h"
#include "app/shell/DatabaseRebuild.h"
#include "framework/core/App_Software.h"
#include "framework/core/FieldCipher.h"

#include <filesystem>

namespace {

using Dialog = CompanyProfileDialog;

constexpr const char* locations = "system_locations_table1234";

class CompanyProfileTest : public StoreListsFixture {
protected:
    void SetUp() override
    {
        StoreListsFixture::SetUp();
        if (HasFatalFailure())
            return;
        // Zeroed at the start, so the fields not set here, such as city, state and postal code,
        // are saved empty.
        CompanyInformation company{};
        setCompanyField(company.companyName, 100, u"Harbour Books");
        setCompanyField(company.address1, 100, u"12 Quay Street");
        setCompanyField(company.address2, 100, u"Portsmouth, NH 03801");
        // The size given with a field is two more than the typing limit tested further down: 50
        // here against 48 characters, and 100 against 98 for the e-mail.
        setCompanyField(company.telephone, 50, u"(603) 555-0100");
        setCompanyField(company.fax, 50, u"(603) 555-0101");
        setCompanyField(company.email, 100, u"info@harbour.test");
        ASSERT_EQ(saveCompanyInformation(database.get(), &company), 1);
    }

    // Blocks until the dialog closes, so a script ends with Cancel or with a Save that is expected
    // to succeed.
    void runDialog(std::vector<Step> script)
    {
        run(std::move(script), [](tyxFrame& main) {
            Dialog dialog;
            dialog.showModal(&main);
        });
    }
    static Step clickSave()
    {
        return click<Dialog>([](Dialog& d) -> const tyxComponent& { return d.getPanel().getSaveButton(); });
    }
    static Step clickCancel()
    {
        return click<Dialog>([](Dialog& d) -> const tyxComponent& { return d.getPanel().getCancelButton(); });
    }
    // Sets all three fields every time, so a case spells out the full contents of the screen and
    // not just its change.
    static Step setFields(const char16_t* telephone, const char16_t* fax, const char16_t* email)
    {
        return with<Dialog>([=](Dialog& d) {
            d.getPanel().getTelephoneField().setText(telephone);
            d.getPanel().getFaxField().setText(fax);
            d.getPanel().getEmailField().setText(email);
        });
    }
    // Still open: the next step finds the dialog active.
    static Step stillOpen()
    {
        return with<Dialog>([](Dialog& d) { EXPECT_EQ(d.getTitle().toUtf8(), "Company Information"); });
    }
    // The deciphered telephone, fax and e-mail of the stored row, read straight from the table.
    std::string storedContacts() const
    {
        std::string joined;
        for (const char* column : {"companytelephone", "companyfax", "companyemail"}) {
            std::string raw = single(std::string("SELECT ") + column + " FROM " + locations);
            // A NULL column counts as an empty field and must not reach the deciphering as the
            // literal text <null>.
            if (raw == "<null>")
                raw.clear();
            // The bar is added once there is text before it, so a cleared fax gives
            // telephone||e-mail, while an empty telephone would leave no bar in front.
            joined += (joined.empty() ? "" : "|") + utf8(decryptIfEnciphered(utf8ToWide(raw)));
        }
        return joined;
    }
    std::string declaredWidth(const char* column) const
    {
        if (onMariaDb())
            return single(std::string("SELECT CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS WHERE "
                                      "TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '") +
                          locations + "' AND COLUMN_NAME = '" + column + "'");
        for (const ColumnInfo& info : database->getColumnNames(utf8ToWide(locations)))
            if (info.name.equalsIgnoreCase(utf8ToWide(column)))
                return std::to_string(info.size);
        return "<none>";
    }
};

TEST_F(CompanyProfileTest, ShowsTheRecordAndCancelWritesNothing)
{
    runDialog({with<Dialog>([](Dialog& d) {
                   EXPECT_EQ(d.getTitle().toUtf8(), "Company Information");
                   CompanyProfilePanel& panel = d.getPanel();
                   EXPECT_EQ(panel.getNameField().getText().toUtf8(), "Harbour Books");
                   EXPECT_EQ(panel.getAddressField().getText().toUtf8(), "12 Quay Street");
                   EXPECT_EQ(panel.getSecondAddressField().getText().toUtf8(), "Portsmouth, NH 03801");
                   EXPECT_EQ(panel.getSeparator().getText().toUtf8(), "You can edit the information below");
                   EXPECT_EQ(panel.getTelephoneField().getText().toUtf8(), "(603) 555-0100");
                   EXPECT_EQ(panel.getFaxField().getText().toUtf8(), "(603) 555-0101");
                   EXPECT_EQ(panel.getEmailField().getText().toUtf8(), "info@harbour.test");
                   // A width above zero shows that the panel has really been laid out, not merely
                   // filled with text.
                   EXPECT_GT(panel.getNameField().getBounds().width, 0);
               }),
               snapshot("company_information"),
               with<Dialog>([](Dialog& d) { d.getPanel().getTelephoneField().setText(u"000"); }), clickCancel()});
    EXPECT_EQ(storedContacts(), "(603) 555-0100|(603) 555-0101|info@harbour.test");
    EXPECT_TRUE(shown.empty());
}

// What Save makes of the three fields as typed over the stored ones: "(603) 555-0100",
// "(603) 555-0101", "info@harbour.test".
TEST_F(CompanyProfileTest, SaveWritesAllThreeOnlyWhenOneChangedBeyondCase)
{
    struct Case {
        const char* what;
        const char16_t* telephone;
        const char16_t* fax;
        const char16_t* email;
        bool closes;
        std::string stored;
    };
    const Case cases[] = {
        {"nothing changed", u"(603) 555-0100", u"(603) 555-0101", u"info@harbour.test", false,
         "(603) 555-0100|(603) 555-0101|info@harbour.test"},
        {"only the case of the e-mail", u"(603) 555-0100", u"(603) 555-0101", u"INFO@Harbour.test", false,
         "(603) 555-0100|(603) 555-0101|info@harbour.test"},
        {"one change writes the others as they stand", u"(603) 555-0199", u"(603) 555-0101", u"INFO@Harbour.test",
         true, "(603) 555-0199|(603) 555-0101|INFO@Harbour.test"},
        {"a cleared fax", u"(603) 555-0100", u"", u"info@harbour.test", true,
         "(603) 555-0100||info@harbour.test"},
        {"thirty characters each", u"+1 (603) 555-0100 ext. 1234567", u"+1 (603) 555-0101 ext. 7654321",
         u"orders@harbour.test", true,
         "+1 (603) 555-0100 ext. 1234567|+1 (603) 555-0101 ext. 7654321|orders@harbour.test"},
    };
    const std::string before = storedContacts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Step> script{setFields(c.telephone, c.fax, c.email), clickSave()};
        // A Save that found no change leaves the dialog up, so the script first confirms that it
        // is there and then cancels it.
        if (!c.closes)
            script.insert(script.end(), {stillOpen(), clickCancel()});
        runDialog(script);
        EXPECT_TRUE(shown.empty()) << shown.front();
        EXPECT_EQ(storedContacts(), c.stored);
        // A save must change the existing row and not add another.
        EXPECT_EQ(single(std::string("SELECT COUNT(*) FROM ") + locations), "1");
        // Back to the stored values of the fixture for the next case.
        if (c.closes)
            runDialog({setFields(u"(603) 555-0100", u"(603) 555-0101", u"info@harbour.test"), clickSave()});
        // Checked after the cases that wrote nothing as well, so an unwanted write cannot slip
        // into the next case.
        EXPECT_EQ(storedContacts(), before);
    }
}

// Typing stops at what the record keeps: 48 characters of telephone and fax, 98 of e-mail.
// The shop's own name and address, typed on the screen, head its receipts; the program
// maker's name is on none of them.
TEST_F(CompanyProfileTest, TheNameAndAddressTypedHerePrintOnTheReceipt)
{
    using Panel = CompanyProfilePanel;
    // Takes the panel's getter as a member pointer and calls it when the step runs, because no
    // panel exists while the script is being built.
    auto fill = [](tyxTextField& (Panel::*field)(), const char16_t* text) {
        return with<Dialog>([=](Dialog& d) { (d.getPanel().*field)().setText(text); });
    };
    runDialog({fill(&Panel::getNameField, u"Lantern Stationers"), fill(&Panel::getAddressField, u"4 Mill Lane"),
               fill(&Panel::getSecondAddressField, u"Unit 2"), fill(&Panel::getCityField, u"Dover"),
               fill(&Panel::getStateField, u"DE"), fill(&Panel::getZipField, u"19901"), clickSave()});
    EXPECT_TRUE(shown.empty()) << shown.front();
    CompanyInformation stored{};
    loadCompanyInformation(database.get(), &stored);
    // The telephone was not typed in this run, so its old value shows that a save of name and
    // address leaves the contacts alone.
    EXPECT_EQ(utf8(companyField(stored.companyName)) + "|" + utf8(companyField(stored.address1)) + "|" +
                  utf8(companyField(stored.address2)) + "|" + utf8(companyField(stored.city)) + "|" +
                  utf8(companyField(stored.state)) + "|" + utf8(companyField(stored.postalCode)) + "|" +
                  utf8(companyField(stored.telephone)),
              "Lantern Stationers|4 Mill Lane|Unit 2|Dover|DE|19901|(603) 555-0100");
    // Read raw on purpose: the load above returns the city in plain text and could not show that
    // the column holds cipher text.
    EXPECT_TRUE(isFieldCipherText(utf8ToWide(single(std::string("SELECT companycity FROM ") + locations))));

    OrderRecord order;
    order.CustomerID = u"C1";
    order.addLine(u"P1", u"PEN-1", u"", u"", u"", u"Fountain pen", 1, 12, u"", u"", 0, 0, 0, 0, 0, 0, 0, u"1", u"");
    tyxString error;
    ASSERT_EQ(order.save({}, {}, 1, 1, error), 1) << utf8(error);
    // Queued before the call, because a box that finds no waiting answer is answered as closed.
    native::pushModalAnswer({1, "PDF"});
    App_Sale::printReceipt(nullptr, order.getUid());
    std::vector<std::string> printed;
    // With an error code the iterator does not throw when the folder is missing; the loop is then
    // empty and the count below reports the failure.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(folder) / "prints", ignored))
        printed.push_back(pdfReader::pageText(entry.path().string(), 1));
    ASSERT_EQ(printed.size(), 1u);
    // The search is case-sensitive, and the name is expected as the receipt prints it: typed as
    // Lantern Stationers, it appears with a small s.
    for (const char* expected : {"Lantern stationers", "4 Mill Lane", "Unit 2", "Fountain pen"})
        EXPECT_NE(printed[0].find(expected), std::string::npos) << expected << "\n" << printed[0];
    EXPECT_EQ(printed[0].find(utf8(App_Software::instance()->getMakerName())), std::string::npos) << printed[0];
}

TEST_F(CompanyProfileTest, OverLongInputStopsAtTheFieldLimits)
{
    // Both texts are longer than their limits, 60 against 48 and 110 against 98, so the cut is
    // certain to be reached.
    const std::u16string sixty(60, u'7');
    const std::u16string longMail = std::u16string(110, u'm');
    auto typeInto = [&](std::function<tyxTextField&(Dialog&)> field, const std::u16string& text) {
        // The field is emptied, then clicked to give it the focus, then typed into. Without the
        // emptying, the stored text would take up part of the limit and mix with the typed
        // characters.
        return std::vector<Step>{with<Dialog>([field](Dialog& d) { field(d).setText(u""); }),
                                 click<Dialog>([field](Dialog& d) -> const tyxComponent& { return field(d); }),
                                 type(text)};
    };
    std::vector<Step> script;
    for (const auto& steps : {typeInto([](Dialog& d) -> tyxTextField& { return d.getPanel().getTelephoneField(); }, sixty),
                        typeInto([](Dialog& d) -> tyxTextField& { return d.getPanel().getFaxField(); }, sixty),
                        typeInto([](Dialog& d) -> tyxTextField& { return d.getPanel().getEmailField(); }, longMail)})
        script.insert(script.end(), steps.begin(), steps.end());
    script.push_back(with<Dialog>([](Dialog& d) {
        EXPECT_EQ(d.getPanel().getTelephoneField().getMaxLength(), 48);
        EXPECT_EQ(d.getPanel().getEmailField().getMaxLength(), 98);
        EXPECT_EQ(d.getPanel().getTelephoneField().getText().length(), 48);
        EXPECT_EQ(d.getPanel().getFaxField().getText().length(), 48);
        EXPECT_EQ(d.getPanel().getEmailField().getText().length(), 98);
    }));
    script.push_back(clickSave());
    runDialog(script);
    EXPECT_TRUE(shown.empty()) << shown.front();
    // The full 48 and 98 characters come back after deciphering, so the columns are wide enough
    // for the longest input the screen allows.
    EXPECT_EQ(storedContacts(), std::string(48, '7') + "|" + std::string(48, '7') + "|" + std::string(98, 'm'));
}

TEST_F(CompanyProfileTest, AFailedWriteWarnsAndKeepsWhatWasTyped)
{
    // The table is dropped from inside the open dialog, after the record has been loaded, so that
    // it is the save that fails and not the loading.
    runDialog({with<Dialog>([this](Dialog&) { exec(std::string("DROP TABLE ") + locations); }),
               setFields(u"(603) 555-0199", u"(603) 555-0101", u"info@harbour.test"), clickSave(),
               with<Dialog>([](Dialog& d) {
                   // The dialog is still open after the warning and keeps the typed number, so the
                   // user can try again without retyping.
                   EXPECT_EQ(d.getPanel().getTelephoneField().getText().toUtf8(), "(603) 555-0199");
               }),
               clickCancel()});
    EXPECT_EQ(shown, std::vector<std::string>{"Database error: Error saving the information to the database"});
}

TEST_F(CompanyProfileTest, TheInstalledOpenerShowsTheDialogOverThePanel)
{
    // Starts from an empty set of openers, so the one found below can only come from
    // installSetupScreens.
    clearAdminScreenOpeners();
    installSetupScreens();
    ASSERT_TRUE(hasAdminScreenOpener(AdminScreen::CompanyInformation));
    run({stillOpen(), clickCancel()}, [](tyxFrame& main) { openAdminScreen(AdminScreen::CompanyInformation, &main); });
    clearAdminScreenOpeners();
}

TEST_F(CompanyProfileTest, TelephoneAndFaxColumnsHoldTheirCipherText)
{
    // Cipher text takes more room than the plain text: as the next test shows, a telephone of 30
    // characters does not fit into a column 30 wide.
    EXPECT_EQ(declaredWidth("companytelephone"), "100");
    EXPECT_EQ(declaredWidth("companyfax"), "100");
}

// A server database made by an older program: its 30-wide columns refuse a long telephone's
// cipher text until the rebuild widens them, keeping the row.
TEST_F(CompanyProfileTest, TheRebuildWidensOldNarrowColumnsAndKeepsTheRow)
{
    if (!onMariaDb())
        GTEST_SKIP() << "SQLite keeps any length";
    exec(std::string("ALTER TABLE ") + locations + " MODIFY companytelephone VARCHAR(30)");
    exec(std::string("ALTER TABLE ") + locations + " MODIFY companyfax VARCHAR(30)");
    ASSERT_EQ(declaredWidth("companytelephone"), "30");
    // The whole record is loaded first, so that the save differs from the stored row in the
    // telephone alone.
    CompanyInformation company{};
    loadCompanyInformation(database.get(), &company);
    setCompanyField(company.telephone, 50, u"+1 (603) 555-0100 ext. 1234567");
    EXPECT_EQ(saveCompanyInformation(database.get(), &company), 0) << "too long for the old column";

    std::vector<std::string> reported;
    ASSERT_TRUE(rebuildDatabaseSchema(database.get(), [&](const tyxString& text) { reported.push_back(utf8(text)); }));
    EXPECT_EQ(declaredWidth("companytelephone"), "100");
    EXPECT_EQ(declaredWidth("companyfax"), "100");
    EXPECT_EQ(single(std::string("SELECT COUNT(*) FROM ") + locations), "1");
    // Still the original telephone: neither the refused save nor the rebuild has altered the row.
    EXPECT_EQ(storedContacts(), "(603) 555-0100|(603) 555-0101|info@harbour.test") << "the row is kept";
    // The same structure that was refused above is saved again unchanged, so the column width was
    // what stood in its way.
    EXPECT_EQ(saveCompanyInformation(database.get(), &company), 1);
    EXPECT_EQ(storedContacts(), "+1 (603) 555-0100 ext. 1234567|(603) 555-0101|info@harbour.test");
}

} // namespace
