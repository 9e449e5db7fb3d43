/*
 * Drives BusinessSettingsDialog with scripted steps, then checks the one row it keeps in the
 * BusinessSettings table. A test builds a list of steps, runDialog shows the dialog modally while
 * they act on it, and message boxes collect in the shared shown vector; stored() and rowCount()
 * then read the table by plain SQL. The table-driven tests empty the table before each case, so a
 * case starts from the defaults and not from its predecessor's values. The edition is global state
 * that TearDown puts back. The last test needs no dialog and calls the cell functions directly.
 */
#include "StoreListsFixture.h"

#include "app/setup/BusinessHoursCell.h"
#include "app/setup/BusinessSettingsDialog.h"
#include "app/setup/SetupScreens.h"
#include "app/shell/AdminScreens.h"
#include "framework/core/App_Software.h"
#include "framework/platform/VirtualKey.h"

#include <filesystem>

namespace {

using Dialog = BusinessSettingsDialog;

constexpr const char* table = "BusinessSettings";

// Supplies the dialog runner, ready-made steps and direct reads of the table, and restores the
// edition that some tests switch.
class BusinessSettingsTest : public StoreListsFixture {
protected:
    void SetUp() override
    {
        StoreListsFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so the failure has
        // to be checked for here before going on.
        if (HasFatalFailure())
            return;
        // The edition sits on the App_Software instance and would otherwise carry over into later
        // tests.
        previousEdition = App_Software::instance()->getEdition();
    }
    void TearDown() override
    {
        App_Software::instance()->setEditionForTesting(previousEdition);
        StoreListsFixture::TearDown();
    }

    // Shows a new dialog and blocks until it closes, so a script has to end with a step that
    // closes it: Save and Close, Cancel, Escape or Enter.
    void runDialog(std::vector<Step> script)
    {
        run(std::move(script), [](tyxFrame& main) {
            Dialog dialog;
            dialog.showModal(&main);
        });
    }
    // The step takes a function that finds the button, not the button itself, because the dialog
    // does not exist yet when the script is built.
    static Step clickSave() { return click<Dialog>([](Dialog& d) -> const tyxComponent& { return d.getSaveButton(); }); }
    static Step clickSaveAndClose()
    {
        return click<Dialog>([](Dialog& d) -> const tyxComponent& { return d.getSaveAndCloseButton(); });
    }
    static Step clickCancel() { return click<Dialog>([](Dialog& d) -> const tyxComponent& { return d.getCancelButton(); }); }
    // Sets the start and end cells of a weekday's row (0 Sunday).
    static Step setHours(int day, const char16_t* start, const char16_t* end)
    {
        // Captures by value because the step runs after setHours has returned; the pointers stay
        // good as callers pass string literals.
        return with<Dialog>([=](Dialog& d) {
            ASSERT_TRUE(d.getHoursGrid().setCellText(day, u"StartTime", start));
            ASSERT_TRUE(d.getHoursGrid().setCellText(day, u"EndTime", end));
        });
    }
    // The stored row's columns joined by "|".
    std::string stored(const std::string& columns) const
    {
        // In SQL a NULL compared with 'N' is neither true nor false, so without the IS NULL part a
        // row with no isactive value would be missed.
        return single("SELECT " + columns + " FROM " + table + " WHERE isactive <> 'N' OR isactive IS NULL");
    }
    // Counts inactive rows too, unlike stored(), so a save that retired the old row and added a
    // new one would show as 2.
    std::string rowCount() const { return RecordsFixture::single(std::string("SELECT COUNT(*) FROM ") + table); }

    tyxString previousEdition;
};

TEST_F(BusinessSettingsTest, WithoutARowTheDefaultsShowAndSaveAsTheOneRow)
{
    // The edition with a switch of its own, so the "Other" picture shows one.
    App_Software::instance()->setEditionForTesting(u"VexaRestaurant");
    ASSERT_EQ(rowCount(), "0");
    // One run checks the defaults on all five tabs, takes a picture of each and then saves without
    // changing anything, so the row read afterwards holds the defaults as the dialog writes them.
    runDialog({with<Dialog>([](Dialog& d) {
                   EXPECT_EQ(d.getTitle().toUtf8(), "Business Settings");
                   std::string names;
                   for (int i = 0; i < 5; ++i)
                       names += d.getTabs().getTabName(i).toUtf8() + "|";
                   EXPECT_EQ(names, "Business Hours|Printer Margins|Formats|Invoice Settings|Other|");
                   tyxGridMemory& grid = d.getHoursGrid();
                   // Leaves the step at once if the grid is not one row per weekday, since the
                   // loop below reads rows 0 to 6.
                   ASSERT_EQ(grid.getRowCount(), 7);
                   std::string hours;
                   for (std::int64_t row = 0; row < 7; ++row) {
                       tyxString day, start, end;
                       grid.getCellText(row, u"DayName", day);
                       grid.getCellText(row, u"StartTime", start);
                       grid.getCellText(row, u"EndTime", end);
                       hours += day.toUtf8() + " " + start.toUtf8() + "-" + end.toUtf8() + ";";
                   }
                   EXPECT_EQ(hours, "Sunday 10:00-18:00;Monday 10:00-18:00;Tuesday 10:00-18:00;Wednesday 10:00-18:00;"
                                    "Thursday 10:00-18:00;Friday 10:00-18:00;Saturday 10:00-18:00;");
                   // The three boxes are joined in order, so the right parts in the wrong places
                   // fail as well.
                   EXPECT_EQ(d.getDatePartBox(0).getSelectedValue().toUtf8() + "/" +
                                 d.getDatePartBox(1).getSelectedValue().toUtf8() + "/" +
                                 d.getDatePartBox(2).getSelectedValue().toUtf8(),
                             "MONTH/DAY/YEAR");
                   EXPECT_EQ(d.getTelephoneMaskField().getText().toUtf8(), "(###) ###-####");
                   EXPECT_EQ(d.getCurrencyNameField().getText().toUtf8(), "Dollar");
                   EXPECT_EQ(d.getCurrencySymbolField().getText().toUtf8(), "$");
                   for (tyxSpinner* margin : {&d.getLeftMarginSpinner(), &d.getTopMarginSpinner(),
                                              &d.getRightMarginSpinner(), &d.getBottomMarginSpinner()}) {
                       EXPECT_EQ(margin->getText().toUtf8(), "5");
                       EXPECT_EQ(margin->getMinimum(), 0);
                       EXPECT_EQ(margin->getMaximum(), 50);
                   }
                   EXPECT_EQ(d.getWeightUnitField().getText().toUtf8() + "|" + d.getSizeUnitField().getText().toUtf8() +
                                 "|" + d.getVolumeUnitField().getText().toUtf8(),
                             "LB|Inch|Gallon");
                   EXPECT_EQ(d.getReservationSystemBox().isChecked(), 0);
                   EXPECT_EQ(d.getWaitingListBox().isChecked(), 0);
                   EXPECT_EQ(d.getTelephoneMaskField().getMaxLength(), 30);
                   EXPECT_EQ(d.getCurrencyNameField().getMaxLength(), 40);
                   EXPECT_EQ(d.getCurrencySymbolField().getMaxLength(), 10);
                   EXPECT_EQ(d.getInvoiceNoteArea().getMaxLength(), 1024);
               }),
               snapshot("business_settings_hours"),
               with<Dialog>([](Dialog& d) { d.getTabs().getTabBar().selectTab(u"Printer Margins"); }),
               snapshot("business_settings_margins"),
               with<Dialog>([](Dialog& d) { d.getTabs().getTabBar().selectTab(u"Formats"); }),
               snapshot("business_settings_formats"),
               with<Dialog>([](Dialog& d) { d.getTabs().getTabBar().selectTab(u"Invoice Settings"); }),
               snapshot("business_settings_invoice"),
               with<Dialog>([](Dialog& d) { d.getTabs().getTabBar().selectTab(u"Other"); }),
               snapshot("business_settings_other"), clickSaveAndClose()});
    // The streamed text is evaluated only when the check fails, which means shown has an entry, so
    // front() is not called on an empty vector.
    EXPECT_TRUE(shown.empty()) << shown.front();
    EXPECT_EQ(rowCount(), "1");
    // Hours and minutes are separate number columns without padding: the cell 18:00 is stored as
    // 18 and 0.
    EXPECT_EQ(stored("MondayStartHour, MondayStartMinute, MondayEndHour, MondayEndMinute, DateFormatPartOne, "
                     "DateFormatPartTwo, DateFormatPartThree, TelephoneMask, CurrencyName, CurrencySymbol, "
                     "PrinterMarginLeft, PrinterMarginBottom, WeightUnit, SizeUnit, VolumeUnit, "
                     "IsReservationSystemEnabled, IsWaitingListEnabled"),
              "10|0|18|0|MONTH|DAY|YEAR|(###) ###-####|Dollar|$|5|5|LB|Inch|Gallon|N|N");
}

// One weekday's cells and what Save and Close makes of them: the box shown, or the four stored
// columns. Monday is row 1.
TEST_F(BusinessSettingsTest, HoursCellsAreReadAsNumbersAndRefusedOutOfRange)
{
    struct Case {
        const char16_t* start;
        const char16_t* end;
        std::string box; // empty: accepted
        std::string storedHours;
    };
    // Text that is no number counts as 0, so abc to xyz is stored as midnight to midnight. Equal
    // times pass; an end one minute earlier does not. The pair 10:00 and 9:59 shows that times are
    // compared as numbers, 600 minutes against 599: compared as text, 9:59 would come after 10:00
    // and be accepted.
    const Case cases[] = {
        {u"9:5", u"17:00", "", "9|5|17|0"},
        {u"9:00", u"17:00", "", "9|0|17|0"},
        {u"abc", u"xyz", "", "0|0|0|0"},
        {u"12:30", u"12:30", "", "12|30|12|30"},
        {u"08:00", u"23:59", "", "8|0|23|59"},
        {u"24:00", u"18:00", "Invalid Start time: Invalid start time for Monday - hour must be between 0 and 23", ""},
        {u"10:60", u"18:00", "Invalid Start time: Invalid start time for Monday - minutes must be between 0 and 59", ""},
        {u"-1:00", u"18:00", "Invalid Start time: Invalid start time for Monday - hour must be between 0 and 23", ""},
        {u"10:00", u"24:00", "Invalid End time: Invalid end time for Monday - hour must be between 0 and 23", ""},
        {u"10:00", u"17:75", "Invalid End time: Invalid end time for Monday - minutes must be between 0 and 59", ""},
        {u"10:30", u"10:29", "Invalid End time: End Time cannot be earlier than the Start Time", ""},
        {u"10:00", u"9:59", "Invalid End time: End Time cannot be earlier than the Start Time", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.start).toUtf8() + " - " + tyxString(c.end).toUtf8());
        // Without this an accepted case would leave its hours behind, and a refused case after it
        // would not find the default 10|0|18|0.
        exec(std::string("DELETE FROM ") + table);
        shown.clear();
        std::vector<Step> script{setHours(1, c.start, c.end), clickSaveAndClose()};
        // A refusal leaves the dialog open, so the script must close it; after an accepted save it
        // is already gone and a Cancel step would have nothing to click.
        if (!c.box.empty())
            script.push_back(clickCancel());
        runDialog(script);
        const std::string monday = stored("MondayStartHour, MondayStartMinute, MondayEndHour, MondayEndMinute");
        if (c.box.empty()) {
            EXPECT_TRUE(shown.empty()) << shown.front();
            EXPECT_EQ(monday, c.storedHours);
        } else {
            // Comparing the whole vector also proves that one box was shown and no second one
            // followed.
            EXPECT_EQ(shown, std::vector<std::string>{c.box});
            // The table was emptied above, yet a row is expected even though the save was refused
            // and the dialog cancelled: the defaults reach the table without an accepted save, and
            // the refused hours do not replace them.
            EXPECT_EQ(monday, "10|0|18|0") << "nothing written";
        }
    }
}

TEST_F(BusinessSettingsTest, StoredHoursShowPaddedWhenOpenedAgain)
{
    // The minutes are read as a number, not as a decimal part: 9:5 is five past nine, stored as 9
    // and 5.
    runDialog({setHours(1, u"9:5", u"17:0"), clickSaveAndClose()});
    EXPECT_EQ(stored("MondayStartHour, MondayStartMinute"), "9|5");
    // This is a second dialog object, so the padded 09:05 can come only from the stored numbers,
    // not from the text typed before.
    runDialog({with<Dialog>([](Dialog& d) {
                   tyxString start, end;
                   d.getHoursGrid().getCellText(1, u"StartTime", start);
                   d.getHoursGrid().getCellText(1, u"EndTime", end);
                   EXPECT_EQ(start.toUtf8() + "-" + end.toUtf8(), "09:05-17:00");
               }),
               clickCancel()});
}

TEST_F(BusinessSettingsTest, OnlyTheFirstFailingRowIsReported)
{
    // Sunday is valid, Tuesday has an hour out of range and Thursday ends before it starts. The
    // rows are checked from Sunday on and the check stops at Tuesday, so Thursday gets no box.
    runDialog({setHours(0, u"8:00", u"12:00"), setHours(2, u"25:00", u"18:00"), setHours(4, u"10:00", u"9:00"),
               clickSaveAndClose(), clickCancel()});
    EXPECT_EQ(shown, std::vector<std::string>{
                         "Invalid Start time: Invalid start time for Tuesday - hour must be between 0 and 23"});
    // Sunday stays at 10 to 18 instead of the typed 8 to 12, because nothing is written until
    // every row has passed.
    EXPECT_EQ(stored("SundayStartHour, SundayEndHour"), "10|18") << "the good row before it is not written either";
}

// The checks of the other tabs: each case changes controls, saves and closes, and gives the
// boxes shown and the stored columns asked for.
TEST_F(BusinessSettingsTest, FormatsUnitsAndMaskAreCheckedBeforeTheRowIsWritten)
{
    struct Case {
        const char* what;
        // Runs as a step inside the open dialog, so it can reach the controls directly; the save
        // follows as a real click.
        std::function<void(Dialog&)> change;
        std::string box;
        std::string columns;
        std::string expected;
    };
    // The text comes from the dialog, so a change of wording needs no change here; the caption is
    // still spelled out.
    const std::string maskBox = std::string("Invalid telephone mask: ") + tyxString(Dialog::telephoneMaskMessage()).toUtf8();
    const Case cases[] = {
        {"a cleared unit keeps the stored one",
         [](Dialog& d) {
             // An empty unit is skipped without a box, while the size typed beside it is saved in
             // the same write. The currency name in the next case behaves differently: clearing it
             // stores an empty text.
             d.getWeightUnitField().setText(u"");
             d.getSizeUnitField().setText(u"cm");
         },
         "", "WeightUnit, SizeUnit, VolumeUnit", "LB|cm|Gallon"},
        {"a cleared currency name is saved empty", [](Dialog& d) { d.getCurrencyNameField().setText(u""); }, "",
         "CurrencyName, CurrencySymbol", "|$"},
        {"an empty mask is refused by the # check", [](Dialog& d) { d.getTelephoneMaskField().setText(u""); }, maskBox,
         "TelephoneMask", "(###) ###-####"},
        {"a mask without # is refused", [](Dialog& d) { d.getTelephoneMaskField().setText(u"(999) 999-9999"); },
         maskBox, "TelephoneMask", "(###) ###-####"},
        {"a new mask", [](Dialog& d) { d.getTelephoneMaskField().setText(u"#### ######"); }, "", "TelephoneMask",
         "#### ######"},
        {"two equal date parts",
         [](Dialog& d) { d.getDatePartBox(2).setSelectedValue(u"MONTH"); },
         ": The date format you have selected is invalid, each component of the date must be unique",
         "DateFormatPartThree", "YEAR"},
        {"a new date order",
         [](Dialog& d) {
             // For a moment the first two boxes both say DAY. That does no harm, as the parts are
             // compared when saving and not while they are being chosen.
             d.getDatePartBox(0).setSelectedValue(u"DAY");
             d.getDatePartBox(1).setSelectedValue(u"MONTH");
         },
         "", "DateFormatPartOne, DateFormatPartTwo, DateFormatPartThree", "DAY|MONTH|YEAR"},
        {"a date part without selection", [](Dialog& d) { d.getDatePartBox(1).removeAllItems(); },
         "Part 2: Invalid Date Format", "DateFormatPartTwo", "DAY"},
        {"margins, note and currency",
         [](Dialog& d) {
             // The top margin is left alone and expected at its default 5, next to a left margin
             // of 12 and a bottom margin of 0, the lowest value the spinner takes. The note is
             // typed with a bare line feed and comes back with a carriage return before it.
             d.getLeftMarginSpinner().setValue(12);
             d.getBottomMarginSpinner().setValue(0);
             d.getInvoiceNoteArea().setText(u"Thank you\nCome again");
             d.getCurrencySymbolField().setText(u"EUR");
         },
         "", "PrinterMarginLeft, PrinterMarginTop, PrinterMarginBottom, InvoiceNote, CurrencySymbol",
         "12|5|0|Thank you\r\nCome again|EUR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec(std::string("DELETE FROM ") + table);
        shown.clear();
        std::vector<Step> script{with<Dialog>(c.change), clickSaveAndClose()};
        if (!c.box.empty())
            script.push_back(clickCancel());
        runDialog(script);
        EXPECT_EQ(shown, c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box});
        // For a refused case the expected values are the defaults, as the table was emptied before
        // the run.
        EXPECT_EQ(stored(c.columns), c.expected);
    }
}

// A switch is shown only in its edition; elsewhere it keeps the stored value through a Save.
TEST_F(BusinessSettingsTest, EachEditionShowsItsSwitchAndKeepsTheOthers)
{
    struct Case {
        const char16_t* edition;
        bool reservationShown;
        bool waitingListShown;
    };
    // None of these editions shows both switches, and the last two show neither, so each case has
    // at least one switch that must survive a save unseen.
    const Case cases[] = {{u"VexaRestaurant", true, false}, {u"VexaSalon", false, true},
                          {u"VexaGasStation", false, false}, {u"VexaRetail", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.edition).toUtf8());
        App_Software::instance()->setEditionForTesting(c.edition);
        exec(std::string("DELETE FROM ") + table);
        // Saves the defaults first so that the UPDATE below has a row to change.
        runDialog({clickSaveAndClose()});
        exec(std::string("UPDATE ") + table + " SET IsReservationSystemEnabled = 'Y', IsWaitingListEnabled = 'Y'");
        runDialog({with<Dialog>([&c](Dialog& d) {
                       // A switch that does not belong to the edition still exists as an object
                       // but has no parent, so it is not displayed. It is loaded like the other
                       // one, which is why both must be checked below.
                       EXPECT_EQ(d.getReservationSystemBox().getParent() != nullptr, c.reservationShown);
                       EXPECT_EQ(d.getWaitingListBox().getParent() != nullptr, c.waitingListShown);
                       EXPECT_EQ(d.getReservationSystemBox().isChecked(), 1);
                       EXPECT_EQ(d.getWaitingListBox().isChecked(), 1);
                   }),
                   clickSaveAndClose()});
        // If a hidden switch were left unloaded or skipped on saving, its column would come back
        // as N here.
        EXPECT_EQ(stored("IsReservationSystemEnabled, IsWaitingListEnabled"), "Y|Y");
    }
    EXPECT_TRUE(shown.empty());
}

TEST_F(BusinessSettingsTest, TwoSavesInOneRunWriteOneRow)
{
    // Save keeps the dialog open, so the second change is made in the same run, on a dialog that
    // has already written its row once.
    runDialog({setHours(3, u"7:15", u"19:45"), clickSave(),
               with<Dialog>([](Dialog& d) { d.getCurrencyNameField().setText(u"Euro"); }), clickSave(), clickCancel()});
    // The boxes have no caption, so the recorded text starts with the colon. Save and Close shows
    // no such box, which is why the other tests expect shown to be empty.
    EXPECT_EQ(shown, (std::vector<std::string>{": Saved Successfully!", ": Saved Successfully!"}));
    EXPECT_EQ(rowCount(), "1");
    // The hours come from the first save and the currency from the second, so the second write
    // must not lose what the first one stored.
    EXPECT_EQ(stored("WednesdayStartHour, WednesdayStartMinute, WednesdayEndHour, WednesdayEndMinute, CurrencyName"),
              "7|15|19|45|Euro");
}

TEST_F(BusinessSettingsTest, EscapeCancelsAndEnterSavesAndCloses)
{
    runDialog({with<Dialog>([](Dialog& d) { d.getCurrencyNameField().setText(u"Peso"); }), pressKey(native::vk::escape)});
    // Dollar is the default, present in the table even though this run was cancelled.
    EXPECT_EQ(stored("CurrencyName"), "Dollar");
    runDialog({with<Dialog>([](Dialog& d) { d.getCurrencyNameField().setText(u"Peso"); }), pressKey(native::vk::returnKey)});
    EXPECT_EQ(stored("CurrencyName"), "Peso");
    EXPECT_TRUE(shown.empty());
}

TEST_F(BusinessSettingsTest, TheInstalledOpenerShowsTheDialogOverThePanel)
{
    // The openers are kept outside the fixture. Clearing them first proves that the one found
    // below was put there by installSetupScreens, and clearing them at the end keeps it from later
    // tests.
    clearAdminScreenOpeners();
    installSetupScreens();
    // Stops before run(), because without an opener no dialog would appear for the scripted steps.
    ASSERT_TRUE(hasAdminScreenOpener(AdminScreen::BusinessSettings));
    run({with<Dialog>([](Dialog& d) { EXPECT_EQ(d.getTitle().toUtf8(), "Business Settings"); }), clickCancel()},
        [](tyxFrame& main) { openAdminScreen(AdminScreen::BusinessSettings, &main); });
    clearAdminScreenOpeners();
}

// The cell check the fuzz target drives: a refusal, or a time that reads back the same from
// its cell text.
TEST(BusinessHoursCell, ReadsTheTypedTimeOrRefusesIt)
{
    struct Case {
        const char16_t* text;
        HoursCellCheck check;
        int hour, minute;
    };
    // Blanks before a number are skipped, and a missing part reads as 0, so :45 is a quarter to
    // one at night. An hour too large for an int is held at 2147483647 instead of wrapping round
    // to a value that might pass the range check.
    const Case cases[] = {
        {u"9:5", HoursCellCheck::accepted, 9, 5},      {u"", HoursCellCheck::accepted, 0, 0},
        {u"ab:cd", HoursCellCheck::accepted, 0, 0},    {u" 7: 30", HoursCellCheck::accepted, 7, 30},
        {u":45", HoursCellCheck::accepted, 0, 45},     {u"23:59", HoursCellCheck::accepted, 23, 59},
        {u"24:00", HoursCellCheck::hourOutOfRange, 24, 0}, {u"10:60", HoursCellCheck::minuteOutOfRange, 10, 60},
        {u"99999999999:00", HoursCellCheck::hourOutOfRange, 2147483647, 0},
        {u"-3:10", HoursCellCheck::hourOutOfRange, -3, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.text).toUtf8());
        // No case expects -1, so an output that the check leaves unset is noticed.
        int hour = -1, minute = -1;
        EXPECT_EQ(checkHoursCell(c.text, hour, minute), c.check);
        // The numbers are compared for refused cells too: the check hands back what it read, such
        // as 24 or -3, along with the refusal.
        EXPECT_EQ(hour, c.hour);
        EXPECT_EQ(minute, c.minute);
    }
    // Takes the two parts as text and pads each to two digits.
    EXPECT_EQ(hoursCellText(u"9", u"5").toUtf8(), "09:05");
    EXPECT_EQ(hoursCellText(u"18", u"0").toUtf8(), "18:00");
}

} // namespace
