/*
 * Drives the tax rate dialog through scripted modal runs and checks what is left in the TaxRate
 * table. A test usually stores a starting row with storedRates, hands runDialog a list of steps
 * that type, click or change the table while the dialog is open, and then compares the saved flag,
 * the rows from history and the message boxes gathered in shown. Rows form a dated chain: a change
 * opens a row from today and ends the earlier one yesterday, so the expected texts are built from
 * the two date helpers. The last test leaves runDialog aside and reaches the dialog through the
 * administration opener.
 */
#include "DashboardDialogScript.h"

#include "app/dashboards/DashboardScreens.h"
#include "app/dashboards/TaxRateDialog.h"
#include "app/records/TaxRateRecord.h"
#include "app/shell/AdminScreens.h"
#include "framework/core/DateTimeText.h"
#include "framework/platform/VirtualKey.h"
#include "framework/ui/tyxLabel.h"

#include <cstdio>
#include <ctime>
#include <sstream>

namespace {

using Dialog = TaxRateDialog;

// The calendar day before today, as YYYYMMDD, worked out apart from the program's dates.
std::string yesterday()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // On the first of a month this gives day 0, which mktime below turns into the last day of the
    // month before; 1 March becomes 28 or 29 February.
    local.tm_mday -= 1;
    // Noon keeps the date right when the clocks changed overnight: an hour added or taken by
    // mktime cannot push noon into another day, as it could near midnight.
    local.tm_hour = 12;
    std::mktime(&local);
    char text[16];
    std::strftime(text, sizeof text, "%Y%m%d", &local);
    return text;
}

class TaxRateDialogTest : public DashboardDialogScript {
protected:
    void TearDown() override
    {
        // The openers are set through free functions, not held by the fixture, so those that the
        // layout test installs would otherwise still be there for the next test.
        clearAdminScreenOpeners();
        setSupplierFormOpener({});
        DashboardDialogScript::TearDown();
    }

    // Runs the dialog over a frame; gives the saved flag.
    bool runDialog(std::vector<Step> script)
    {
        // Stays false unless the dialog reports a save; the flag is read after showModal returns,
        // while the dialog object still exists.
        bool saved = false;
        run(std::move(script), [&](tyxFrame& main) {
            Dialog dialog;
            dialog.showModal(&main);
            saved = dialog.isSaved();
        });
        return saved;
    }

    static Step on(std::function<void(Dialog&)> action) { return with<Dialog>(std::move(action)); }
    static Step rates(const char16_t* tax1, const char16_t* tax2, const char16_t* tax3)
    {
        // The script is built before the dialog exists, so the values are captured by copy. For
        // the rates that copies just the pointers, which is enough for string literals but not for
        // a temporary buffer.
        return on([=](Dialog& d) {
            d.getTax1Field().setText(tax1);
            d.getTax2Field().setText(tax2);
            d.getTax3Field().setText(tax3);
        });
    }
    static Step shows(std::string tax1, std::string tax2, std::string tax3)
    {
        return on([=](Dialog& d) {
            EXPECT_EQ(utf8(d.getTax1Field().getText()), tax1);
            EXPECT_EQ(utf8(d.getTax2Field().getText()), tax2);
            EXPECT_EQ(utf8(d.getTax3Field().getText()), tax3);
        });
    }
    // The button is named by a function instead of a reference because there is no dialog yet when
    // the script is written.
    static Step clickSave() { return click<Dialog>([](Dialog& d) -> const tyxComponent& { return d.getSaveButton(); }); }
    static Step clickCancel()
    {
        return click<Dialog>([](Dialog& d) -> const tyxComponent& { return d.getCancelButton(); });
    }

    // A row of the history stored the record's way, then dated as given.
    std::string storedRates(const char16_t* tax1, const char16_t* tax2, const char16_t* tax3,
                            const std::string& effective)
    {
        TaxRateRecord rates;
        rates.Tax1Rate = tax1;
        rates.Tax2Rate = tax2;
        rates.Tax3Rate = tax3;
        tyxString error;
        EXPECT_EQ(rates.save(error), 1) << utf8(error);
        const std::string key = utf8(rates.getUid());
        // Moves the start date into the past, so that a change made today can end this row
        // yesterday. The returned key lets a test alter the same row behind an open dialog.
        exec("UPDATE TaxRate SET TaxEffectiveDate='" + effective + "' WHERE tyxuid='" + key + "'");
        return key;
    }

    // Every row as "effective|end|tax1|tax2|tax3", oldest first, the rates with two decimals
    // whatever the engine gives for its decimal column.
    std::vector<std::string> history() const
    {
        std::vector<std::string> out;
        // COALESCE turns a missing end date into an empty part, so a row still in force reads
        // "20260101||8.25|0.00|0.00" with two bars together. NativeID settles the order of rows
        // that start on the same day.
        for (const std::string& row : rows("SELECT TaxEffectiveDate, COALESCE(TaxEndDate, ''), Tax1Rate, Tax2Rate, "
                                           "Tax3Rate FROM TaxRate ORDER BY TaxEffectiveDate, NativeID")) {
            std::stringstream parts(row);
            std::string part, line;
            for (int column = 0; std::getline(parts, part, '|'); ++column) {
                // Columns 0 and 1 are dates and stay as they are. A rate of "8.5" becomes "8.50";
                // a null or empty rate is passed through, since std::stod would throw on it.
                if (column >= 2 && part != "<null>" && !part.empty()) {
                    char text[32];
                    std::snprintf(text, sizeof text, "%.2f", std::stod(part));
                    part = text;
                }
                line += (column == 0 ? "" : "|") + part;
            }
            out.push_back(line);
        }
        return out;
    }
};

// Today as the program itself sees it, unlike yesterday, which asks the C library.
std::string today() { return todayYYYYMMDD().toUtf8(); }

TEST_F(TaxRateDialogTest, SavedRatesWriteTheHistoryAsTheRecordDecides)
{
    struct Case {
        const char* name;
        const char16_t* rates[3];
        bool enter; // else the Save button
        std::vector<std::string> history;
    };
    const std::string old = "20260101|";
    // The expected rows start with the old row's date, then its end date or nothing. With 8.50
    // typed, the old row gains yesterday as its end and a second row starts today with no end. The
    // values 8.254, 0.004 and 0.001 come to 8.25, 0.00 and 0.00 at two decimals, so no second row
    // is expected, while 8.26 makes one.
    const Case cases[] = {
        {"the same rates: no row", {u"8.25", u"0.00", u"0.00"}, false, {old + "|8.25|0.00|0.00"}},
        {"a new first rate: a row from today, the old one ends yesterday", {u"8.50", u"0.00", u"0.00"}, false,
         {old + yesterday() + "|8.25|0.00|0.00", today() + "||8.50|0.00|0.00"}},
        {"each field its own column", {u"8.25", u"1.50", u"2.75"}, false,
         {old + yesterday() + "|8.25|0.00|0.00", today() + "||8.25|1.50|2.75"}},
        {"less than a cent apart: no change", {u"8.254", u"0.004", u"0.001"}, false, {old + "|8.25|0.00|0.00"}},
        {"a cent apart: a change", {u"8.26", u"0.00", u"0.00"}, false,
         {old + yesterday() + "|8.25|0.00|0.00", today() + "||8.26|0.00|0.00"}},
        {"Enter saves", {u"9.00", u"0.00", u"0.00"}, true,
         {old + yesterday() + "|8.25|0.00|0.00", today() + "||9.00|0.00|0.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one table, so each begins again with a single open row of 8.25.
        exec("DELETE FROM TaxRate");
        storedRates(u"8.25", u"0", u"0", "20260101");
        // True is expected even where no row is added: the flag tells that the dialog was left by
        // saving, not that the rates differed.
        EXPECT_TRUE(runDialog({shows("8.25", "0.00", "0.00"), rates(c.rates[0], c.rates[1], c.rates[2]),
                               c.enter ? pressKey(native::vk::returnKey) : clickSave()}))
            << "the dialog closes as saved";
        EXPECT_EQ(history(), c.history);
    }
    EXPECT_TRUE(shown.empty());
}

TEST_F(TaxRateDialogTest, CancelAndEscapeWriteNothing)
{
    storedRates(u"8.25", u"0", u"0", "20260101");
    // Both ways out run against the same stored row, so the second pass also starts from what the
    // first one left untouched.
    for (const Step& leave : {clickCancel(), pressKey(native::vk::escape)}) {
        EXPECT_FALSE(runDialog({rates(u"9.99", u"1", u"1"), leave}));
        EXPECT_EQ(history(), std::vector<std::string>{"20260101||8.25|0.00|0.00"});
    }
}

TEST_F(TaxRateDialogTest, WithoutRatesTheFieldsOpenEmptyAndTheFirstSaveMakesTheRow)
{
    ASSERT_TRUE(history().empty());
    // With no row to load the fields are empty, not "0.00". The two rates left empty are stored as
    // zero, and there is no earlier row to end.
    EXPECT_TRUE(runDialog({shows("", "", ""), rates(u"7.00", u"", u""), clickSave()}));
    EXPECT_EQ(history(), std::vector<std::string>{today() + "||7.00|0.00|0.00"});
    EXPECT_TRUE(shown.empty());
}

TEST_F(TaxRateDialogTest, TwoChangesOnOneDayLeaveOnlyTheNewestRowOpen)
{
    storedRates(u"8.25", u"0", u"0", "20260101");
    EXPECT_TRUE(runDialog({rates(u"8.50", u"0.00", u"0.00"), clickSave()}));
    // The second dialog must open with 8.50, which shows that it loads the row written by the
    // first save and not the one from January.
    EXPECT_TRUE(runDialog({shows("8.50", "0.00", "0.00"), rates(u"8.75", u"0.00", u"0.00"), clickSave()}));
    // The first change of the day ends the day before it began.
    EXPECT_EQ(history(), (std::vector<std::string>{"20260101|" + yesterday() + "|8.25|0.00|0.00",
                                                   today() + "|" + yesterday() + "|8.50|0.00|0.00",
                                                   today() + "||8.75|0.00|0.00"}));
    EXPECT_EQ(single("SELECT COUNT(*) FROM TaxRate WHERE COALESCE(TaxEndDate, '') = ''"), "1");
}

TEST_F(TaxRateDialogTest, RowsChangedMeanwhileAreRefusedUnderTheDialogsTitle)
{
    struct Case {
        const char* name;
        std::string meanwhile; // run on the shown row (its key in place of "@")
        std::vector<std::string> boxes;
        bool saved;
        std::vector<std::string> history;
    } cases[] = {
        {"closed meanwhile, rates changed", "UPDATE TaxRate SET TaxEndDate='20260301' WHERE tyxuid='@'",
         {"Error saving the tax rate: These tax rates are no longer in force; load the current rates and change "
          "those"},
         false, {"20260101|20260301|8.25|0.00|0.00"}},
        {"gone meanwhile", "DELETE FROM TaxRate WHERE tyxuid='@'",
         {"Error saving the tax rate: The tax rates to change no longer exist"}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        exec("DELETE FROM TaxRate");
        const std::string key = storedRates(u"8.25", u"0", u"0", "20260101");
        std::string sql = c.meanwhile;
        // Puts the stored key in place of the mark. Each statement must hold one "@", because
        // replace throws when find gives no position.
        sql.replace(sql.find('@'), 1, key);
        // The first step changes the row after the dialog has loaded it, so the clash comes to
        // light at Save. The refusal leaves the dialog open with 8.50 still typed, which is why
        // the script needs Cancel to end and the flag stays false.
        const bool saved = runDialog({on([&](Dialog&) { exec(sql); }), rates(u"8.50", u"0.00", u"0.00"), clickSave(),
                                      shows("8.50", "0.00", "0.00"), clickCancel()});
        EXPECT_EQ(saved, c.saved);
        EXPECT_EQ(shown, c.boxes);
        EXPECT_EQ(history(), c.history);
    }

    // Unchanged rates of a row closed meanwhile write nothing and close.
    shown.clear();
    exec("DELETE FROM TaxRate");
    const std::string key = storedRates(u"8.25", u"0", u"0", "20260101");
    EXPECT_TRUE(runDialog(
        {on([&](Dialog&) { exec("UPDATE TaxRate SET TaxEndDate='20260301' WHERE tyxuid='" + key + "'"); }),
         clickSave()}));
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(history(), std::vector<std::string>{"20260101|20260301|8.25|0.00|0.00"});

    // A database that cannot be read gives its own error text under the same title.
    EXPECT_FALSE(runDialog({on([](Dialog&) {}), rates(u"8.50", u"0.00", u"0.00"),
                            on([&](Dialog&) { exec("DROP TABLE TaxRate"); }), clickSave(), clickCancel()}));
    // Fatal on failure, because shown[0] is read next.
    ASSERT_EQ(shown.size(), 1U);
    // Finding the text at position 0 means that the box starts with it. What follows comes from
    // the database engine, so the next check asks just that there is some.
    EXPECT_EQ(shown[0].rfind("Error saving the tax rate: ", 0), 0U) << shown[0];
    EXPECT_GT(shown[0].size(), std::string("Error saving the tax rate: ").size()) << "the engine's text";
}

TEST_F(TaxRateDialogTest, LayoutAndTheAdministrationOpener)
{
    storedRates(u"8.25", u"1.5", u"0", "20260101");
    installDashboardScreens();
    // The run below opens the dialog through this opener; without it there would be no dialog for
    // the steps.
    ASSERT_TRUE(hasAdminScreenOpener(AdminScreen::TaxRateSetup));
    run({on([](Dialog& d) {
             EXPECT_EQ(utf8(d.getTitle()), "Tax Rate Setup");
             struct Placed {
                 const tyxComponent* component;
                 const char* caption;
                 int column, row;
             };
             const Placed cells[] = {
                 {&d.getTax1Field(), "Tax-1 Rate:", 1, 0}, {&d.getTax2Field(), "Tax-2 Rate:", 1, 1},
                 {&d.getTax3Field(), "Tax-3 Rate:", 1, 2}, {&d.getSaveButton(), "Save", 3, 0},
                 {&d.getCancelButton(), "Cancel", 3, 1},
             };
             for (const Placed& p : cells) {
                 SCOPED_TRACE(p.caption);
                 EXPECT_EQ(p.component->getLayoutColumn(), p.column);
                 EXPECT_EQ(p.component->getLayoutRow(), p.row);
                 // The fields have a caption label in column 0, next to their own column 1. The
                 // buttons have none, so they reach the other branch and are compared by their own
                 // text; the cast there relies on every cell without a label being a button.
                 if (const tyxLabel* caption = d.getLayout().captionOf(p.component)) {
                     EXPECT_EQ(utf8(caption->getText()), p.caption);
                     EXPECT_EQ(caption->getLayoutColumn(), 0);
                     EXPECT_GT(caption->getBounds().width, 0);
                 } else {
                     EXPECT_EQ(utf8(static_cast<const tyxButton*>(p.component)->getText()), p.caption);
                 }
                 EXPECT_GT(p.component->getBounds().width, 0);
             }
             EXPECT_EQ(d.getTax1Field().getKind(), tyxTextFieldHelper::numericKind);
             // Two decimals are why the stored 1.5 is shown as "1.50" in the step after this one.
             EXPECT_EQ(d.getTax1Field().getEngine().getDecimals(), 2);
             EXPECT_TRUE(d.getTax1Field().hasFocus());
         }),
         shows("8.25", "1.50", "0.00"), snapshot("tax_rate_setup"), clickCancel()},
        [](tyxFrame& main) { openAdminScreen(AdminScreen::TaxRateSetup, &main); });
}

} // namespace
