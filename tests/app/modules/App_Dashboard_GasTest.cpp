// The gas station's home over a real shop database in a headless frame of 1280 x 1024:
// the seven day grids read back card by card, the day strip, and the entries each grid
// opens for the chosen day, with only the saved entry's grid reloaded.
#include "GasFixture.h"
#include "tests/support/HeadlessFrame.h"

#include "app/dashboards/App_CustomerDashboard.h"
#include "app/modules/gas/App_Dashboard_Gas.h"
#include "app/modules/gas/App_FuelPurchasesDialog.h"
#include "app/modules/gas/App_FuelSalesDialog.h"
#include "app/modules/gas/App_GasStationStorePurchasesDialog.h"
#include "app/modules/gas/App_GasStationStoreSalesDialog.h"
#include "app/modules/gas/App_IncomeDialog.h"
#include "app/modules/gas/App_PriceAdjustmentsDialog.h"
#include "app/sales/App_Expenses.h"
#include "framework/core/DateTimeText.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Cards = std::vector<std::string>;

// The string's own conversion fills an existing object; this wrapper returns a value, so it can be
// used inside an expression.
tyxString fromUtf8(const std::string& bytes)
{
    tyxString text;
    text.fromUtf8(bytes);
    return text;
}

// Sets the saved flag an entry reports, when the window is that entry.
template <typename Dialog>
bool setSaved(tyxWindow& window, bool save)
{
    // The cast gives null for a window of another type. The result tells whether the type matched,
    // not what was saved, so callers can try one type after another with || until one fits.
    auto* dialog = dynamic_cast<Dialog*>(&window);
    if (dialog != nullptr)
        dialog->saved = save;
    return dialog != nullptr;
}

// SetUp stores the grades, products and currency that the day grids refer to. A test then seeds
// entries, calls showHome and compares the cards. Rows stored after showHome stay unseen until a
// grid is reloaded, so the order of seeding and showing matters.
class GasDashboard : public GasFixture {
protected:
    void SetUp() override
    {
        GasFixture::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // checked here before anything is stored.
        if (HasFatalFailure())
            return;
        today = todayYYYYMMDD().toUtf8();
        // Another day of the month the strip shows, so a click on its cell reaches it.
        otherDayOfMonth = today.substr(6, 2) == "01" ? 2 : 1;
        // On 20261101 the other day is 2, giving 20261102; on 20261115 it is 1, giving 20261101.
        // Both days exist in every month, and the result is never today.
        otherDay = today.substr(0, 6) + (otherDayOfMonth == 1 ? "01" : "02");
        // Two grades (Regular changed last, so read first), a third one set up no more.
        stored("FuelType", "F1", "20261101120000", {{"Name", "Regular"}, {"Code", "REG"}});
        stored("FuelType", "F2", "20261101110000", {{"Name", "Premium"}, {"Code", "PRE"}});
        // An inactive grade. Sales that refer to it must vanish from the fuel grids.
        stored("FuelType", "F3", "20261101100000", {{"Name", "Diesel"}, {"Code", "DSL"}}, "N");
        stored("Product", "P1", "20261101120000", {{"Name", "Milk"}, {"Sku", "MILK"}});
        stored("Product", "P2", "20261101110000", {{"Name", "Bread"}, {"Sku", "BREAD"}});
        // An inactive product behaves differently from an inactive grade: its sale still gets a
        // card, only with an empty name.
        stored("Product", "P3", "20261101100000", {{"Name", "Gone"}, {"Sku", "GONE"}}, "N");
        stored("CurrencyType", "C1", "20261101100000", {{"Name", "CASH"}, {"Description", "Cash in the till"}});
    }
    void TearDown() override
    {
        // The frame was given a bare pointer to the dashboard, so the frame goes first. Both go
        // before the base fixture tears down what they were built on.
        frameHost.reset();
        home.reset();
        GasFixture::TearDown();
    }

    // A row stored as the system stores it, with the stamp deciding the read order (the
    // latest changed first).
    void stored(const std::string& table, const std::string& key, const std::string& stamp,
                const std::vector<std::pair<std::string, std::string>>& values, const std::string& active = "Y")
    {
        // The stamp is a date followed by a time, 14 digits. "20261101120000" puts "20261101" into
        // lastupdatedate and the whole stamp into lastupdatetime.
        std::string columns = "tyxuid, isactive, lastupdatedate, lastupdatetime";
        std::string texts = "'" + key + "', '" + active + "', '" + stamp.substr(0, 8) + "', '" + stamp + "'";
        // Columns and values grow side by side, so the n-th name always matches the n-th text.
        for (const auto& [column, value] : values) {
            columns += ", " + column;
            texts += ", '" + value + "'";
        }
        exec("INSERT INTO " + table + " (" + columns + ") VALUES (" + texts + ")");
    }
    // The figures of a busy day: every edge case of the seven grids ("DAY" stands for the day).
    void seedDay(const std::string& day, const std::string& keyPrefix = "")
    {
        // The seeds are a local, changeable array, so each call starts again with the "DAY" marks
        // in place. The prefix keeps the keys apart when a second day is seeded: with "X" the sale
        // S1 is stored as XS1.
        struct Seed {
            const char* table;
            const char* key;
            const char* time;
            std::vector<std::pair<std::string, std::string>> values;
        } seeds[] = {
            {"FuelSale", "S1", "090000",
             {{"FuelTypeID", "F1"}, {"EntryDate", "DAY"}, {"Gallons", "10.6"}, {"Amount", "30.10"}}},
            {"FuelSale", "S2", "080000",
             {{"FuelTypeID", "F1"}, {"EntryDate", "DAY"}, {"Gallons", "10.6"}, {"Amount", "30.25"}}},
            {"FuelSale", "S3", "070000",
             {{"FuelTypeID", "F3"}, {"EntryDate", "DAY"}, {"Gallons", "5"}, {"Amount", "15"}}},
            {"FuelPurchase", "U1", "090000",
             {{"FuelTypeID", "F2"}, {"InvoiceDate", "DAY"}, {"Volume", "100.5"}, {"TotalCostPerGallon", "2.5"}}},
            {"GasStationStoreSale", "G1", "090000",
             {{"ProductID", "P1"}, {"EntryDate", "DAY"}, {"Quantity", "2.9"}, {"Amount", "5.8"}}},
            {"GasStationStoreSale", "G2", "080000",
             {{"ProductID", "P3"}, {"EntryDate", "DAY"}, {"Quantity", "1"}, {"Amount", "3"}}},
            {"GasStationStorePurchase", "B1", "090000",
             {{"ProductID", "P2"}, {"InvoiceDate", "DAY"}, {"InvoiceNo", "100"}, {"Quantity", "3"}, {"Amount", "6"}}},
            {"GasStationStorePurchase", "B2", "080000",
             {{"ProductID", "P1"}, {"InvoiceDate", "DAY"}, {"InvoiceNo", "100"}, {"Quantity", "0.5"}, {"Amount", "4"}}},
            {"GasStationStorePurchase", "B3", "070000",
             {{"ProductID", "P2"}, {"InvoiceDate", "DAY"}, {"InvoiceNo", "101"}, {"Quantity", "2"}, {"Amount", "5"}}},
            {"DailyIncome", "I1", "090000", {{"CurrencyTypeID", "C1"}, {"EntryDate", "DAY"}, {"Amount", "120.5"}}},
            {"PriceAdjustment", "A1", "090000",
             {{"ProductID", "P1"}, {"EntryDate", "DAY"}, {"AdjustmentAmount", "-1"}}},
            {"Expense", "E1", "090000", {{"PaidToName", "Power Co"}, {"PaymentDate", "DAY"}, {"PaymentAmount", "75"}}},
        };
        for (Seed& seed : seeds) {
            for (auto& value : seed.values)
                if (value.second == "DAY")
                    value.second = day;
            // Within a table the seeds listed first carry the later times, so they are read first.
            // That is why Bread, from B1 at 09:00, comes before Milk, from B2 at 08:00, on the
            // store purchases.
            stored(seed.table, keyPrefix + seed.key, day + seed.time, seed.values);
        }
    }

    void showHome()
    {
        home = std::make_unique<App_Dashboard_Gas>();
        frameHost = showInHeadlessFrame(home.get(), 1280, 1024);
    }

    // The cards of a day grid in order, "RowID|field|field...".
    Cards cards(int gridId) const
    {
        // Cards are gathered section by section. The column tells how many fields a card has, and
        // the section's rows are then filtered by column, because one row list serves all of its
        // columns.
        Cards out;
        for (const tyxMultiGridSection& section : home->getMultiGrid().getSections()) {
            std::size_t fieldCount = 0;
            for (const tyxMultiGridColumn& column : section.columns)
                if (column.id == gridId)
                    fieldCount = column.fields.size();
            for (const tyxMultiGridRow& row : section.rows) {
                // Rows of other grids are skipped, and so are rows that are not cells, which would
                // otherwise be read as cards.
                if (row.columnId != gridId || !row.isCell())
                    continue;
                std::string line;
                for (const tyxProperty& extra : row.extraValues)
                    if (extra.name == u"RowID")
                        line = extra.value.toUtf8();
                // The column's field count sets the length of the line. A card with too few lines
                // gets empty fields, so a missing value shows up in the comparison.
                for (std::size_t k = 0; k < fieldCount; ++k)
                    line += "|" + (k < row.lines.size() ? row.lines[k].toUtf8() : std::string());
                out.push_back(line);
            }
        }
        return out;
    }
    // Every day grid by a short name.
    std::map<std::string, int> gridIds() const
    {
        // The ids are read from the dashboard on each call, so showHome must have run. The names
        // are the keys that the expected maps use.
        const App_Dashboard_Gas::DayGrids& g = home->getDayGrids();
        return {{"fuel sales", g.fuelSales},         {"fuel purchases", g.fuelPurchases},
                {"store sales", g.storeSales},       {"store purchases", g.storePurchases},
                {"income", g.income},                {"price adjustments", g.priceAdjustments},
                {"expenses", g.expenses}};
    }
    std::map<std::string, Cards> allCards() const
    {
        // Each grid gets an entry even when it has no cards, so comparing whole maps also proves
        // that the other grids are empty or unchanged.
        std::map<std::string, Cards> all;
        for (const auto& [name, id] : gridIds())
            all[name] = cards(id);
        return all;
    }

    void clickOnFrame(const tyxRect& r)
    {
        // A press and a release are posted at the middle of the rectangle, then the queue is
        // drained, since posted input does nothing until it is handled. The rectangle must be in
        // the frame's coordinates.
        for (native::MessageCode code : {native::MessageCode::leftButtonDown, native::MessageCode::leftButtonUp})
            ASSERT_TRUE(native::postInput(frameHost->getHandle(), mouse(code, r.x + r.width / 2, r.y + r.height / 2)));
        drainMessages();
    }
    void clickDay(int day)
    {
        // Day 1 is taken to be the first cell whose flag is 1, and the other days follow one cell
        // each. If that cell is number 3, day 2 is cell 4.
        const tyxHorizontalCalendar& strip = home->getDayStrip();
        int first = 0;
        while (first < tyxHorizontalCalendar::cellCount && strip.getCell(first).flag != 1)
            ++first;
        // Also stops when no cell has the flag: first then equals the cell count, and every day
        // from 1 on lies outside.
        ASSERT_LT(first + day - 1, tyxHorizontalCalendar::cellCount);
        clickOnFrame(strip.getCell(first + day - 1).rect);
    }
    // The painted Add or Edit button of a day grid.
    tyxRect gridButton(int gridId, bool add)
    {
        // The button rectangles are filled in by painting, so the frame is painted before they are
        // read.
        frameHost->paintNow();
        for (const tyxMultiGridSection& section : home->getMultiGrid().getSections())
            for (const tyxMultiGridColumn& column : section.columns)
                if (column.id == gridId)
                    return add ? column.addButtonBounds : column.editButtonBounds;
        // An unknown grid fails here and returns an empty rectangle, which makes press stop at its
        // width check and not click at a corner of the frame.
        ADD_FAILURE() << "no day grid " << gridId;
        return tyxRect();
    }
    // Presses a grid's button while the script acts on what it opens.
    void press(int gridId, bool add, std::vector<Step> script)
    {
        const tyxRect bounds = gridButton(gridId, add);
        ASSERT_GT(bounds.width, 0) << "the button was painted";
        // The click happens inside run because the entry it opens is modal: the script has to act
        // on the entry before the click returns.
        run(std::move(script), [this, bounds](tyxFrame&) { clickOnFrame(bounds); });
    }

    std::unique_ptr<App_Dashboard_Gas> home;
    std::unique_ptr<tyxFrame> frameHost;
    std::string today;
    std::string otherDay;
    // Must stay in step with otherDay: clickDay takes this number, while the expected texts use
    // the date.
    int otherDayOfMonth = 1;
};

// The cases run one after another on the same dashboard and database, each starting from what the
// one before left.
TEST_F(GasDashboard, ShowsTheDaysFiguresCardByCard)
{
    seedDay(today);
    // The same figures on a second day, under other keys. They must not add to today's cards, and
    // the last case goes to that day.
    seedDay("20200101", "X");
    showHome();
    struct Case {
        const char* what;
        std::function<void(App_Dashboard_Gas&)> before;
        // The fuel grids list each active grade, with zeros when nothing was entered; the other
        // five list only what has entries. In the busy day 10.6 gallons count as 10 before they
        // are summed, so two sales give 20 and not 21, for 30.10 + 30.25 = 60.35. The purchase is
        // 100.5 x 2.5 = 251.25 although it shows 100. Bread is 3 + 2 = 5 for 6 + 5 = 11.00, or
        // 2.20 a unit.
        std::map<std::string, Cards> shown;
    } cases[] = {
        {"a busy day: 10.6 + 10.6 gallons is 20, a quantity of 2.9 is 2, two invoices of one product are one "
         "card, a summed quantity of 0 costs 0.00 a unit, an inactive product has no name, the sales of a "
         "grade set up no more are dropped",
         nullptr,
         {{"fuel sales", {"F1|Regular|20|60.35", "F2|Premium|0|0.00"}},
          {"fuel purchases", {"F1|Regular|0|0.00", "F2|Premium|100|251.25"}},
          {"store sales", {"P1|Milk|2|5.80", "P3||1|3.00"}},
          {"store purchases", {"P2|Bread|5|11.00|2.20", "P1|Milk|0|4.00|0.00"}},
          {"income", {"C1|CASH|120.50"}},
          {"price adjustments", {"P1|Milk|-1.00"}},
          {"expenses", {"E1|Power Co|75.00"}}}},
        {"a day without entries",
         [](App_Dashboard_Gas& d) {
             // A day with no rows stored. The grids are reloaded after the date is set, so cards
             // left over from today would show as a difference.
             d.getDayStrip().setSelectedDate(2020, 1, 2);
             d.reloadDay();
         },
         {{"fuel sales", {"F1|Regular|0|0.00", "F2|Premium|0|0.00"}},
          {"fuel purchases", {"F1|Regular|0|0.00", "F2|Premium|0|0.00"}},
          {"store sales", {}},
          {"store purchases", {}},
          {"income", {}},
          {"price adjustments", {}},
          {"expenses", {}}}},
        {"a quantity beyond every whole-number type is shown whole, not wrapped",
         [this](App_Dashboard_Gas& d) {
             // The quantity is 10 to the power of 20, while an unsigned 64-bit number ends near
             // 1.8 times 10 to the power of 19. Only the fraction .5 may be dropped.
             stored("GasStationStoreSale", "BIG", "20200103090000",
                    {{"ProductID", "P1"}, {"EntryDate", "20200103"}, {"Quantity", "100000000000000000000.5"},
                     {"Amount", "1"}});
             d.getDayStrip().setSelectedDate(2020, 1, 3);
             d.reloadDay();
         },
         {{"fuel sales", {"F1|Regular|0|0.00", "F2|Premium|0|0.00"}},
          {"fuel purchases", {"F1|Regular|0|0.00", "F2|Premium|0|0.00"}},
          {"store sales", {"P1|Milk|100000000000000000000|1.00"}},
          {"store purchases", {}},
          {"income", {}},
          {"price adjustments", {}},
          {"expenses", {}}}},
        {"a grade deactivated in setup, after the refresh",
         [this](App_Dashboard_Gas& d) {
             // The seeded purchase of 251.25 belongs to F2, so it disappears together with the
             // grade. The expense card now reads XE1 because expense cards carry the entry's own
             // key, while the others carry the key of the grade, product or currency.
             exec("UPDATE FuelType SET isactive = 'N' WHERE tyxuid = 'F2'");
             d.getDayStrip().setSelectedDate(2020, 1, 1);
             d.refresh();
         },
         {{"fuel sales", {"F1|Regular|20|60.35"}},
          {"fuel purchases", {"F1|Regular|0|0.00"}},
          {"store sales", {"P1|Milk|2|5.80", "P3||1|3.00"}},
          {"store purchases", {"P2|Bread|5|11.00|2.20", "P1|Milk|0|4.00|0.00"}},
          {"income", {"C1|CASH|120.50"}},
          {"price adjustments", {"P1|Milk|-1.00"}},
          {"expenses", {"XE1|Power Co|75.00"}}}},
    };
    // The order matters: the last case deactivates a grade, which would change the fuel cards of
    // any case after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case has no preparation and looks at the dashboard as it opened; calling an
        // empty function would throw.
        if (c.before)
            c.before(*home);
        EXPECT_EQ(allCards(), c.shown);
    }
}

TEST_F(GasDashboard, TheStripChoosesTheDayAndTheTodayLabelStays)
{
    // The only sale lies on the other day, so today's cards must be all zeros and the figures can
    // appear only through the click on the strip.
    stored("FuelSale", "S9", otherDay + "090000",
           {{"FuelTypeID", "F2"}, {"EntryDate", otherDay}, {"Gallons", "7"}, {"Amount", "21"}});
    showHome();
    const std::string todayLabel = "Today: " + formatDateForDisplay(fromUtf8(today)).toUtf8() + "  ";
    EXPECT_EQ(home->getDateLabel().getText().toUtf8(), todayLabel);
    EXPECT_EQ(home->getTitleLabel().getText().toUtf8(), "Gas Station Back-office Software");
    EXPECT_EQ(cards(home->getDayGrids().fuelSales), (Cards{"F1|Regular|0|0.00", "F2|Premium|0|0.00"}));

    clickDay(otherDayOfMonth);
    EXPECT_EQ(home->getSelectedDay().toUtf8(), otherDay);
    // The label keeps naming today although the grids have moved to another day.
    EXPECT_EQ(home->getDateLabel().getText().toUtf8(), todayLabel);
    EXPECT_EQ(cards(home->getDayGrids().fuelSales), (Cards{"F1|Regular|0|0.00", "F2|Premium|7|21.00"}));

    // The entry opens for the chosen day, not for today.
    const std::string title = "Fuel Sales for " + formatDateForDisplay(fromUtf8(otherDay)).toUtf8();
    // This presses Edit. The title is captured by value, so the step has its own copy, and the
    // dialog must be dismissed for the click to return.
    press(home->getDayGrids().fuelSales, false, {with<App_FuelSalesDialog>([title](App_FuelSalesDialog& d) {
              EXPECT_EQ(d.getTitle().toUtf8(), title);
              d.dismiss();
          })});
    EXPECT_TRUE(shown.empty()) << shown.front();
}

TEST_F(GasDashboard, AddOpensOnlyThePurchaseEntries)
{
    showHome();
    const App_Dashboard_Gas::DayGrids& g = home->getDayGrids();
    // The command goes straight to the handler, so the check does not depend on whether these
    // grids paint an Add button.
    for (int gridId : {g.fuelSales, g.storeSales, g.income, g.priceAdjustments, g.expenses}) {
        SCOPED_TRACE(gridId);
        // Nothing opens, so the script has nothing to act on.
        run({}, [&](tyxFrame&) { home->onGridCommand(home->getMultiGrid().getId(), u"Add", u"", gridId, -1); });
    }
    for (int gridId : {g.fuelPurchases, g.storePurchases}) {
        SCOPED_TRACE(gridId);
        // The purchase grids offer Edit next to Add, so both must have been painted.
        EXPECT_EQ(gridButton(gridId, false).width > 0, true);
        press(gridId, true, {[](tyxWindow& w, native::WindowHandle) {
                  auto* dialog = dynamic_cast<tyxDialog*>(&w);
                  ASSERT_NE(dialog, nullptr);
                  EXPECT_TRUE(dynamic_cast<App_FuelPurchasesDialog*>(&w) != nullptr ||
                              dynamic_cast<App_GasStationStorePurchasesDialog*>(&w) != nullptr);
                  dialog->dismiss();
              }});
    }
    // A command of another multi-grid is not this dashboard's.
    run({}, [&](tyxFrame&) { home->onGridCommand(home->getMultiGrid().getId() + 1000, u"Edit", u"", g.income, -1); });
}

// Each entry while the day gets a new row in every table: the saved entry's grid shows its
// new row and no other grid changes; a cancelled entry changes no grid.
TEST_F(GasDashboard, OnlyTheSavedEntrysGridReloads)
{
    addTank(u"1", u"F1");
    addSupplier(u"Fuel Co");
    showHome();
    // Taken before any new row is stored. Each grid has to keep showing these cards until its own
    // entry is saved.
    const std::map<std::string, Cards> before = allCards();
    // Stores one new row in each of the seven tables. The figures are small enough to check by
    // hand: the fuel purchase is 10 x 2 = 20.00, and the store purchase is 8 for 4, or 2.00 a
    // unit.
    const auto addEverywhere = [this](const std::string& suffix) {
        stored("FuelSale", "NS" + suffix, today + "120000",
               {{"FuelTypeID", "F2"}, {"EntryDate", today}, {"Gallons", "1"}, {"Amount", "3"}});
        stored("FuelPurchase", "NU" + suffix, today + "120000",
               {{"FuelTypeID", "F2"}, {"InvoiceDate", today}, {"Volume", "10"}, {"TotalCostPerGallon", "2"}});
        stored("GasStationStoreSale", "NG" + suffix, today + "120000",
               {{"ProductID", "P2"}, {"EntryDate", today}, {"Quantity", "1"}, {"Amount", "2"}});
        stored("GasStationStorePurchase", "NB" + suffix, today + "120000",
               {{"ProductID", "P2"}, {"InvoiceDate", today}, {"InvoiceNo", "9"}, {"Quantity", "4"}, {"Amount", "8"}});
        stored("DailyIncome", "NI" + suffix, today + "120000",
               {{"CurrencyTypeID", "C1"}, {"EntryDate", today}, {"Amount", "9"}});
        stored("PriceAdjustment", "NA" + suffix, today + "120000",
               {{"ProductID", "P2"}, {"EntryDate", today}, {"AdjustmentAmount", "2"}});
        stored("Expense", "NE" + suffix, today + "120000",
               {{"PaidToName", "Water Co"}, {"PaymentDate", today}, {"PaymentAmount", "5"}});
    };
    // What a reload of each grid shows once every table has one new row.
    const std::map<std::string, Cards> reloaded = {
        {"fuel sales", {"F1|Regular|0|0.00", "F2|Premium|1|3.00"}},
        {"fuel purchases", {"F1|Regular|0|0.00", "F2|Premium|10|20.00"}},
        {"store sales", {"P2|Bread|1|2.00"}},
        {"store purchases", {"P2|Bread|4|8.00|2.00"}},
        {"income", {"C1|CASH|9.00"}},
        {"price adjustments", {"P2|Bread|2.00"}},
        {"expenses", {"NE1|Water Co|5.00"}}};
    // Saves or cancels the entry open on top, whatever its kind.
    const auto finish = [](bool save) -> Step {
        // The flag is captured by value because the step runs after finish has returned.
        return [save](tyxWindow& w, native::WindowHandle h) {
            // The expenses entry is not driven by a flag here: its Close button stands for a save
            // and a plain dismissal for a cancel. It is handled first and returns, so the code
            // below never sees it.
            if (auto* expenses = dynamic_cast<App_ExpensesDialog*>(&w)) {
                if (save)
                    clickAt(h, expenses->getCloseButton().getBounds());
                else
                    expenses->dismiss();
                return;
            }
            auto* dialog = dynamic_cast<tyxDialog*>(&w);
            ASSERT_NE(dialog, nullptr);
            // The chain stops at the first type that fits, and that call has already set the flag,
            // to false as well as to true. If none fits, the failure is recorded and the dialog is
            // still dismissed, so the run can end.
            if (!(setSaved<App_FuelSalesDialog>(w, save) || setSaved<App_FuelPurchasesDialog>(w, save) ||
                  setSaved<App_GasStationStoreSalesDialog>(w, save) ||
                  setSaved<App_GasStationStorePurchasesDialog>(w, save) || setSaved<App_IncomeDialog>(w, save) ||
                  setSaved<App_PriceAdjustmentsDialog>(w, save)))
                ADD_FAILURE() << "not an entry of the day";
            dialog->dismiss();
        };
    };
    // Fuel sales is cancelled first, when the new rows have just been stored, so a reload after a
    // cancel would be noticed at once. Income and expenses are also cancelled before they are
    // saved.
    struct Case {
        const char* grid;
        bool save;
    } cases[] = {{"fuel sales", false},      {"fuel sales", true},     {"fuel purchases", true},
                 {"store sales", true},      {"store purchases", true}, {"income", false},
                 {"income", true},           {"price adjustments", true}, {"expenses", false},
                 {"expenses", true}};
    // Carried through all cases: a grid whose entry was saved keeps its new cards for the rest of
    // the test.
    std::map<std::string, Cards> expected = before;
    bool added = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.grid) + (c.save ? " saved" : " cancelled"));
        press(gridIds().at(c.grid), false,
              {[&](tyxWindow&, native::WindowHandle) {
                   // The rows are added while the first entry is open, so the dashboard's grids
                   // were filled without them. They are added only once, since a second round
                   // would use the same keys again.
                   if (!added)
                       addEverywhere("1");
                   added = true;
               },
               finish(c.save)});
        // After the first save fuel sales shows Premium with 1 and 3.00, while fuel purchases must
        // still show 0 and 0.00 although its new row is already in the database.
        if (c.save)
            expected[c.grid] = reloaded.at(c.grid);
        EXPECT_EQ(allCards(), expected);
    }
    EXPECT_TRUE(shown.empty()) << shown.front();
}

TEST_F(GasDashboard, IsTheEditionsHomeAndShowsNewGradesAfterAdministration)
{
    App_CustomerDashboard customerHome;
    // The cast proves the type of the dashboard in the slot and gives access to its grids; null
    // stops the test before they are used.
    auto* placed = dynamic_cast<App_Dashboard_Gas*>(customerHome.getCurrentDashboard());
    ASSERT_NE(placed, nullptr) << "the gas slot is the gas station's dashboard";
    // The frame refreshes the home dashboard when the administration panel is left.
    stored("FuelType", "F4", "20261101130000", {{"Name", "Ethanol"}, {"Code", "E85"}});
    // The grade was stored after the dashboard was built, so only this refresh can bring it in.
    customerHome.refresh();
    std::vector<std::string> grades;
    for (const tyxMultiGridSection& section : placed->getMultiGrid().getSections())
        for (const tyxMultiGridRow& row : section.rows)
            if (row.columnId == placed->getDayGrids().fuelPurchases && row.isCell())
                grades.push_back(row.lines.at(0).toUtf8());
    // Ethanol leads because its stamp of 13:00 is the latest. Diesel is inactive and stays out.
    // The purchase grid serves for this because it has a card for each active grade even without
    // entries.
    EXPECT_EQ(grades, (std::vector<std::string>{"Ethanol", "Regular", "Premium"}));
}

// Makes a picture to look at and compares nothing; the test fails only when the image cannot be
// written.
TEST_F(GasDashboard, Screenshot)
{
    seedDay(today);
    showHome();
    frameHost->paintNow();
    const std::string shots = screenshotFolder();
    // With an error code the call does not throw, and a folder that already exists is no error.
    // The image write below is what decides the result.
    std::error_code ignored;
    std::filesystem::create_directories(shots, ignored);
    EXPECT_TRUE(native::writeWindowPng(frameHost->getHandle(), shots + "/gas-dashboard.png"));
}

} // namespace
