// The daily summary over a real shop database, driven modally on the headless backend: the
// day chosen on the strip and its figures, the edition panels, the rows behind each Detail
// button in the real query viewer, the printout read back from its PDF, and a figure that
// cannot be read.
#include "tests/app/reports/ReportsFixture.h"
#include "tests/app/records/ReportShopSeed.h"
#include "tests/support/PdfReader.h"

#include "app/dashboards/QueryViewerDialog.h"
#include "app/reports/App_DailyReport.h"
#include "framework/core/App_Software.h"
#include "framework/core/DateTimeText.h"
#include "app/shell/AdminScreens.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/VirtualKey.h"
#include "framework/ui/tyxLabel.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Daily = App_DailyReport;
using Figure = App_DailyReport::Figure;

const std::string shownDay = "20260415";
const int shownDayOfMonth = 15;

// The fields of a "|"-joined row with each number written without trailing zeros, so a
// row reads alike whether the engine gives 2.5 or 2.5000.
std::string numbersPlain(const std::string& row)
{
    std::string out, field;
    auto flush = [&] {
        char* end = nullptr;
        std::strtod(field.c_str(), &end);
        if (!field.empty() && end == field.c_str() + field.size() && field.find('.') != std::string::npos) {
            while (field.back() == '0')
                field.pop_back();
            if (field.back() == '.')
                field.pop_back();
        }
        out += field;
        field.clear();
    };
    for (char c : row) {
        if (c == '|') {
            flush();
            out += '|';
        } else
            field += c;
    }
    flush();
    return out;
}

class DailyReport : public ReportsFixture {
protected:
    // Sales 100, discount 10, tax 5, returns 20, payments 50, expenses 5 and income 30 on the
    // shown day, and rows on the days around it and of a voided order that must not count.
    void seedExample()
    {
        exec("INSERT INTO Product (tyxuid, Name) VALUES ('P1', 'Widget'), ('P2', 'Gadget')");
        exec("INSERT INTO Customer (tyxuid, Name) VALUES ('C1', 'Ann Lee')");
        exec("INSERT INTO CurrencyType (tyxuid, Name) VALUES ('T1', 'Cash'), ('T2', 'Checks')");
        exec("INSERT INTO Supplier (tyxuid, Name) VALUES ('S1', 'Fuel Co'), ('S2', 'Acme Oil')");
        exec("INSERT INTO OrderHeader (tyxuid, OrderStatus) VALUES ('O1', 'Settled'), ('O2', 'Voided')");
        exec("INSERT INTO OrderDetail (tyxuid, OrderID, ProductID, Name, OrderQuantity, UnitPrice, DiscountRate, "
             "Tax1Amount, Tax2Amount, Tax3Amount, lastupdatedate) VALUES "
             "('L1', 'O1', 'P1', 'Widget', 2, 25, 10, 1, 1, 0.5, '20260415'), "
             "('L2', 'O1', 'P2', 'Gadget', 1, 50, 10, 2, 0.5, 0, '20260415'), "
             "('L3', 'O1', 'P1', 'Widget', 1, 70, 0, 0, 0, 0, '20260414'), "
             "('L4', 'O1', 'P1', 'Widget', 1, 80, 0, 0, 0, 0, '20260416'), "
             "('L5', 'O2', 'P2', 'Gadget', 3, 90, 0, 1, 0, 0, '20260415')");
        exec("INSERT INTO Returns (tyxuid, ProductID, Quantity, UnitPrice, lastupdatedate) VALUES "
             "('R1', 'P1', 2, 7.5, '20260415'), ('R2', 'P2', 1, 5, '20260415'), ('R3', 'P2', 1, 9, '20260416')");
        exec("INSERT INTO OrderPayment (tyxuid, OrderID, CustomerID, PaymentMethodName, PaymentAmount, PaymentDate) "
             "VALUES ('Y1', 'O1', 'C1', 'Cash', 30, '20260415'), ('Y2', 'O2', 'C1', 'Visa', 20, '20260415'), "
             "('Y3', 'O1', 'C1', 'Cash', 11, '20260414')");
        // An expense counts by its last change, its list by its payment date.
        exec("INSERT INTO Expense (tyxuid, PaidToName, Description, PaymentAmount, PaymentDate, lastupdatedate) "
             "VALUES ('X1', 'Water Works', 'Bottles', 2, '20260415', '20260415'), "
             "('X2', 'Power', 'Bill', 3, '20260410', '20260415'), "
             "('X3', 'Window Man', 'Cleaning', 4, '20260415', '20260420')");
        exec("INSERT INTO DailyIncome (tyxuid, CurrencyTypeID, Amount, EntryDate) VALUES "
             "('I1', 'T1', 25, '20260415'), ('I2', 'T2', 5, '20260415'), ('I3', 'T1', 99, '20260416')");
    }
    // The gas station's and the cellular store's figures of the shown day.
    void seedEditionRows()
    {
        exec("INSERT INTO GasStationStoreSale (tyxuid, ProductID, Amount, Quantity, EntryDate) VALUES "
             "('G1', 'P1', 12.5, 3, '20260415'), ('G2', 'P2', 7, 1, '20260415'), ('G3', 'P1', 1, 1, '20260416')");
        exec("INSERT INTO GasStationStorePurchase (tyxuid, Amount, InvoiceDate) VALUES ('H1', 40.25, '20260415')");
        exec("INSERT INTO FuelSale (tyxuid, Amount, EntryDate) VALUES ('F1', 300, '20260415'), "
             "('F2', 1, '20260414')");
        exec("INSERT INTO FuelPurchase (tyxuid, SupplierID, InvoiceNo, Volume, TotalCostPerGallon, InvoiceDate) "
             "VALUES ('U1', 'S2', 'B-7', 100, 2.5, '20260415'), ('U2', 'S1', 'A-2', 10, 3, '20260415'), "
             "('U3', 'S1', 'A-1', 20, 3, '20260415'), ('U4', 'S1', 'A-0', 5, 3, '20260416')");
        exec("INSERT INTO PriceAdjustment (tyxuid, AdjustmentAmount, EntryDate) VALUES ('A1', -4.5, '20260415')");
        exec("INSERT INTO AirtimePayment (tyxuid, PaymentAmount, EntryDate) VALUES ('M1', 15, '20260415'), "
             "('M2', 1, '20260416')");
        exec("INSERT INTO RepairOrder (tyxuid, PaymentAmount, EntryDate) VALUES ('N1', 60.5, '20260415')");
    }

    // Runs the summary with the script; the fields are read by the steps.
    void runSummary(std::vector<Step> script)
    {
        run(std::move(script), [&](tyxFrame& main) {
            Daily dialog;
            dialog.showModal(&main);
            result = dialog.getResult();
        });
        EXPECT_EQ(native::pendingModalAnswers(), 0);
        native::clearModalAnswers();
    }

    // Shows the strip's month of the date (YYYYMMDD) and clicks that day's cell: the user's way.
    static Step chooseDate(const std::string& date)
    {
        return [date](tyxWindow& w, native::WindowHandle h) {
            auto* d = dynamic_cast<Daily*>(&w);
            ASSERT_NE(d, nullptr) << "the summary is not active";
            tyxHorizontalCalendar& strip = d->getDayStrip();
            if (strip.getSelectedDate().toUtf8().substr(0, 6) != date.substr(0, 6)) {
                strip.setSelectedDate(std::stoi(date.substr(0, 4)), std::stoi(date.substr(4, 2)), 1);
                w.paintNow();
            }
            int first = 0;
            while (first < tyxHorizontalCalendar::cellCount && strip.getCell(first).flag != 1)
                ++first;
            const int dayOfMonth = std::stoi(date.substr(6, 2));
            ASSERT_LT(first + dayOfMonth - 1, tyxHorizontalCalendar::cellCount);
            clickAt(h, strip.getCell(first + dayOfMonth - 1).rect);
        };
    }
    static Step chooseDay(int dayOfMonth)
    {
        return chooseDate(shownDay.substr(0, 6) + (dayOfMonth < 10 ? "0" : "") + std::to_string(dayOfMonth));
    }
    static Step clickDetail(Figure figure)
    {
        return [figure](tyxWindow& w, native::WindowHandle h) {
            auto* d = dynamic_cast<Daily*>(&w);
            ASSERT_NE(d, nullptr) << "the summary is not active";
            const tyxButton* button = d->getDetailButton(figure);
            ASSERT_NE(button, nullptr);
            ASSERT_GT(button->getBounds().width, 0) << "not laid out";
            clickAt(h, button->getBounds());
        };
    }
    static Step press(const tyxButton& (Daily::*button)() const)
    {
        return click<Daily>([button](Daily& d) -> const tyxComponent& { return (d.*button)(); });
    }
    static Step answer(int code, const std::string& text = "")
    {
        return [code, text](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({code, text}); };
    }

    // "caption|field text" of each figure in the order given.
    static std::vector<std::string> figures(Daily& d, const std::vector<Figure>& order)
    {
        std::vector<std::string> all;
        for (Figure f : order)
            all.push_back(Daily::captionOf(f).toUtf8() + "|" + d.getFigureField(f).getText().toUtf8());
        return all;
    }
    static Step figuresAre(std::vector<Figure> order, std::vector<std::string> expected)
    {
        return with<Daily>([order, expected](Daily& d) { EXPECT_EQ(figures(d, order), expected); });
    }
    // The figures laid out in a panel, by their place from the top: "caption|text".
    static std::vector<std::string> panelFigures(Daily& d, const tyxTablePanel& panel)
    {
        struct Placed {
            int y;
            std::string line;
        };
        std::vector<Placed> placed;
        const tyxRect area = panel.getBounds();
        for (int f = 0; f < Daily::figureCount; ++f) {
            const tyxLabel* label = d.getCaptionLabel(static_cast<Figure>(f));
            if (label == nullptr)
                continue;
            const tyxRect b = label->getBounds();
            if (b.x >= area.x && b.x < area.x + area.width && b.y >= area.y && b.y < area.y + area.height)
                placed.push_back({b.y, label->getText().toUtf8() + "|" +
                                           d.getFigureField(static_cast<Figure>(f)).getText().toUtf8()});
        }
        std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.y < b.y; });
        std::vector<std::string> lines;
        for (const Placed& p : placed)
            lines.push_back(p.line);
        return lines;
    }

    // The lines of the one printout's first page, blanks squeezed.
    std::vector<std::string> printedLines(const std::string& picture)
    {
        const auto files = prints();
        EXPECT_EQ(files.size(), 1u);
        if (files.size() != 1)
            return {};
        EXPECT_EQ(pdfReader::pageCount(files[0].string()), 1);
        std::error_code ignored;
        std::filesystem::create_directories(screenshotFolder(), ignored);
        pdfReader::runOutput("pdftoppm -png -r 60 -f 1 -l 1 -singlefile '" + files[0].string() + "' '" +
                             screenshotFolder() + "/" + picture + "' 2>/dev/null");
        return pdfReader::squeezedLines(files[0].string(), 1);
    }

    static std::string displayDay() { return formatDateForDisplay(utf8ToWide(shownDay)).toUtf8(); }
    // The engine's sum of an expression over the rows of the day (the shown one unless
    // given), 0 when none.
    double daySum(const std::string& expression, const std::string& table, const std::string& dateColumn,
                  const std::string& day = shownDay) const
    {
        const std::string sum = single("SELECT SUM(" + expression + ") FROM " + table + " WHERE " + dateColumn +
                                       " >= '" + day + "' AND " + dateColumn + " <= '" + day + "'");
        return sum == "<null>" || sum == "<none>" ? 0.0 : std::stod(sum);
    }
    static std::string amount(double value) { return tyxString::fromDouble(value, 2).toUtf8(); }
    std::string dayTotal(const std::string& expression, const std::string& table, const std::string& dateColumn,
                         const std::string& day = shownDay) const
    {
        return amount(daySum(expression, table, dateColumn, day));
    }
    // The gas station's five figures of the day, by the engine, "caption|amount ".
    std::vector<std::string> gasStationFigures(const std::string& day = shownDay) const
    {
        return {"Price Adjustments: |" + dayTotal("AdjustmentAmount", "PriceAdjustment", "EntryDate", day) + " ",
                "Fuel Sales: |" + dayTotal("Amount", "FuelSale", "EntryDate", day) + " ",
                "Fuel Purchases: |" + dayTotal("TotalCostPerGallon*Volume", "FuelPurchase", "InvoiceDate", day) + " ",
                "Store Sales: |" + dayTotal("Amount", "GasStationStoreSale", "EntryDate", day) + " ",
                "Store Purchases: |" + dayTotal("Amount", "GasStationStorePurchase", "InvoiceDate", day) + " "};
    }
    std::vector<std::string> cellularFigures(const std::string& day = shownDay) const
    {
        return {"Airtime Payments: |" + dayTotal("PaymentAmount", "AirtimePayment", "EntryDate", day) + " ",
                "Repairs Payments: |" + dayTotal("PaymentAmount", "RepairOrder", "EntryDate", day) + " "};
    }
    // The till's eight figures of the day, in panel order, from the engine's sums: the
    // lines of orders not voided dated by their own last change, the whole store's returns,
    // payments by their date, expenses by their last change, income by its entry date.
    std::vector<std::string> tillFigures(const std::string& day) const
    {
        const std::string lines = "FROM OrderDetail d JOIN OrderHeader h ON h.tyxuid = d.OrderID WHERE "
                                  "h.OrderStatus <> 'Voided' AND d.lastupdatedate = '" + day + "'";
        auto total = [this](const std::string& sql) {
            const std::string sum = single(sql);
            return sum == "<null>" || sum == "<none>" ? 0.0 : std::stod(sum);
        };
        const double sales = total("SELECT SUM(d.OrderQuantity*d.UnitPrice) " + lines);
        const double discount = total("SELECT SUM(d.OrderQuantity*d.UnitPrice*d.DiscountRate/100.0) " + lines);
        // A NULL line tax counts as none, the line's other taxes still counting.
        const double tax = total(
            "SELECT SUM(COALESCE(d.Tax1Amount, 0)+COALESCE(d.Tax2Amount, 0)+COALESCE(d.Tax3Amount, 0)) " + lines);
        const double returns = daySum("Quantity*UnitPrice", "Returns", "lastupdatedate", day);
        const double payments = daySum("PaymentAmount", "OrderPayment", "PaymentDate", day);
        const double expenses = daySum("PaymentAmount", "Expense", "lastupdatedate", day);
        const double income = daySum("Amount", "DailyIncome", "EntryDate", day);
        const double should = sales - returns - discount + tax - payments - expenses;
        return {"Sales: |" + amount(sales - discount + tax) + " ", "Payments Received: |" + amount(payments) + " ",
                "Returns: |" + amount(returns) + " ",                "Expenses: |" + amount(expenses) + " ",
                "Income: |" + amount(income) + " ",                  "Should Have: |" + amount(should) + " ",
                "Have: |" + amount(income) + " ",                    "Short/Over: |" + amount(income - should) + " "};
    }

    int result = -1;
};

const std::vector<Figure> commonOrder = {Daily::sales,      Daily::paymentsReceived, Daily::returns,
                                         Daily::expenses,   Daily::income,           Daily::shouldHave,
                                         Daily::have,       Daily::shortOver};

std::vector<std::string> zeroes(const std::vector<Figure>& order)
{
    std::vector<std::string> all;
    for (Figure f : order)
        all.push_back(Daily::captionOf(f).toUtf8() + "|0.00 ");
    return all;
}

const std::vector<std::string> exampleFigures = {
    "Sales: |95.00 ",       "Payments Received: |50.00 ", "Returns: |20.00 ", "Expenses: |5.00 ",
    "Income: |30.00 ",      "Should Have: |20.00 ",       "Have: |30.00 ",    "Short/Over: |10.00 "};

// The summary opens on today; a day without activity shows "0.00 " everywhere, Short/Over
// too. The shown day chosen on the strip gives the till's figures: sales less discount plus
// tax (returns apart), Should Have = sales - returns - discount + tax - payments -
// expenses, Short/Over = income - Should Have. Lines of other days and of the voided order
// do not count; its payment does. The window is laid out as the user sees it.
TEST_F(DailyReport, TheChosenDaysFiguresAndWhatTheTillShouldHold)
{
    seedExample();
    runSummary({
        with<Daily>([](Daily& d) {
            EXPECT_EQ(d.getTitle().toUtf8(), "Daily Summary Report");
            EXPECT_EQ(d.getShownDay().toUtf8(), todayYYYYMMDD().toUtf8());
            for (Figure f : commonOrder) {
                EXPECT_FALSE(d.getFigureField(f).isEnabled()) << Daily::captionOf(f).toUtf8();
                EXPECT_EQ(d.getFigureField(f).getAlignment(), 2);
            }
            // The strip on top across the window, the panels side by side, the buttons under them.
            const tyxRect strip = d.getDayStrip().getBounds(), common = d.getCommonPanel().getBounds(),
                          edition = d.getEditionPanel().getBounds(), print = d.getPrintButton().getBounds(),
                          close = d.getCloseButton().getBounds();
            EXPECT_EQ(strip.height, 120);
            EXPECT_GT(common.y, strip.y + strip.height);
            EXPECT_EQ(edition.y, common.y);
            EXPECT_GT(edition.x, common.x + common.width);
            EXPECT_GT(print.y, common.y + common.height - 1);
            EXPECT_GT(close.x, print.x);
            EXPECT_EQ(d.getPrintButton().getText().toUtf8(), "Print");
            EXPECT_EQ(d.getCloseButton().getText().toUtf8(), "Close");
            // A Detail button beside each of the first five figures only.
            for (Figure f : commonOrder) {
                const tyxButton* detail = d.getDetailButton(f);
                const bool listed = f != Daily::shouldHave && f != Daily::have && f != Daily::shortOver;
                EXPECT_EQ(detail != nullptr && detail->getBounds().width > 0, listed) << Daily::captionOf(f).toUtf8();
                if (listed && detail != nullptr) {
                    EXPECT_EQ(detail->getText().toUtf8(), "Detail");
                    EXPECT_GT(detail->getBounds().x, d.getFigureField(f).getBounds().x);
                }
            }
        }),
        chooseDay(3),
        // The panel shows its rows top down.
        with<Daily>([](Daily& d) { EXPECT_EQ(panelFigures(d, d.getCommonPanel()), zeroes(commonOrder)); }),
        chooseDay(shownDayOfMonth),
        with<Daily>([](Daily& d) { EXPECT_EQ(d.getShownDay().toUtf8(), shownDay); }),
        figuresAre(commonOrder, exampleFigures),
        snapshot("daily_summary"),
        press(&Daily::getCloseButton),
    });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(shown.empty());
}

// Choosing the day already shown reads nothing: with the tables gone after the first read
// no error follows and the figures stay. Another day then reads, and its failure shows one
// "Database Error" box with the database's text and no figure, the strip keeping that day.
TEST_F(DailyReport, TheDayShownChosenAgainReadsNothing)
{
    seedExample();
    runSummary({
        chooseDay(shownDayOfMonth),
        figuresAre(commonOrder, exampleFigures),
        with<Daily>([this](Daily&) {
            for (const char* table : {"OrderDetail", "Returns", "OrderPayment", "Expense", "DailyIncome"})
                exec(std::string("DROP TABLE ") + table);
        }),
        chooseDay(shownDayOfMonth),
        figuresAre(commonOrder, exampleFigures),
        with<Daily>([this](Daily&) { EXPECT_TRUE(shown.empty()); }),
        chooseDay(shownDayOfMonth + 1),
        with<Daily>([this](Daily& d) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].rfind("Database Error: ", 0), 0u) << shown[0];
            EXPECT_NE(shown[0].find("OrderDetail"), std::string::npos) << shown[0];
            EXPECT_EQ(d.getDayStrip().getSelectedDate().toUtf8(), "20260416");
            for (int f = 0; f < Daily::figureCount; ++f)
                EXPECT_EQ(d.getFigureField(static_cast<Figure>(f)).getText().toUtf8(), "");
        }),
        pressKey(native::vk::escape),
    });
}

// A figure whose table is renamed away: one "Database Error" box naming it, every figure
// field empty, the strip on the day chosen. Once the table is back, choosing the same day
// reads again, as nothing was shown for it.
TEST_F(DailyReport, AFigureThatCannotBeReadShowsTheErrorAndNoFigure)
{
    seedExample();
    seedEditionRows();
    struct Case {
        const char16_t* edition;
        const char* table;
    };
    for (const Case& c : {Case{u"VexaRetail", "OrderDetail"}, Case{u"VexaRetail", "Returns"},
                          Case{u"VexaRetail", "OrderPayment"}, Case{u"VexaRetail", "Expense"},
                          Case{u"VexaRetail", "DailyIncome"}, Case{u"VexaGasStation", "FuelPurchase"},
                          Case{u"VexaGasStation", "PriceAdjustment"}, Case{u"VexaCellular", "RepairOrder"}}) {
        SCOPED_TRACE(std::string(c.table) + " in " + tyxString(c.edition).toUtf8());
        App_Software::instance()->setEditionForTesting(c.edition);
        shown.clear();
        const std::string table = c.table;
        runSummary({
            with<Daily>([this, table](Daily&) { exec("ALTER TABLE " + table + " RENAME TO Gone" + table); }),
            chooseDay(shownDayOfMonth),
            with<Daily>([this, table](Daily& d) {
                ASSERT_EQ(shown.size(), 1u);
                EXPECT_EQ(shown[0].rfind("Database Error: ", 0), 0u) << shown[0];
                EXPECT_NE(shown[0].find(table), std::string::npos) << shown[0];
                EXPECT_EQ(d.getDayStrip().getSelectedDate().toUtf8(), shownDay);
                for (int f = 0; f < Daily::figureCount; ++f)
                    EXPECT_EQ(d.getFigureField(static_cast<Figure>(f)).getText().toUtf8(), "");
                exec("ALTER TABLE Gone" + table + " RENAME TO " + table);
            }),
            chooseDay(shownDayOfMonth),
            figuresAre(commonOrder, exampleFigures),
            with<Daily>([this](Daily&) { EXPECT_EQ(shown.size(), 1u); }),
            press(&Daily::getCloseButton),
        });
    }
}

// Over the seeded shop, each day of its cases (two orders, the voided one, the line edited
// later and the day it moved to, the NULL line tax, an empty day, the year before) in each
// edition: the panels' figures are the engine's own sums of the day.
TEST_F(DailyReport, EachDaysFiguresAreTheEnginesSumsOfThatDay)
{
    reportshop::Orders orders;
    std::string error;
    ASSERT_TRUE(reportshop::seed(orders, error)) << error;
    const std::vector<std::string> days = {
        utf8(reportshop::firstDay), utf8(reportshop::voidDay), utf8(reportshop::thirdDay),  utf8(reportshop::editDay),
        utf8(reportshop::lastDay),  utf8(reportshop::emptyDay), utf8(reportshop::yearBefore)};
    // The voided order's lines are left out of its day, the edited line counts on its new day.
    ASSERT_EQ(tillFigures(utf8(reportshop::voidDay))[0], "Sales: |0.00 ");
    ASSERT_NE(tillFigures(utf8(reportshop::editDay))[0], "Sales: |0.00 ");
    for (const char16_t* edition : {u"VexaRetail", u"VexaGasStation", u"VexaCellular"}) {
        SCOPED_TRACE(tyxString(edition).toUtf8());
        App_Software::instance()->setEditionForTesting(edition);
        std::vector<Step> script;
        for (const std::string& day : days) {
            std::vector<std::string> edited;
            if (App_Software::instance()->isGasStation())
                edited = gasStationFigures(day);
            else if (App_Software::instance()->isCellular())
                edited = cellularFigures(day);
            const std::vector<std::string> till = tillFigures(day);
            script.push_back(chooseDate(day));
            script.push_back(with<Daily>([day, till, edited](Daily& d) {
                SCOPED_TRACE(day);
                EXPECT_EQ(d.getShownDay().toUtf8(), day);
                EXPECT_EQ(panelFigures(d, d.getCommonPanel()), till);
                EXPECT_EQ(panelFigures(d, d.getEditionPanel()), edited);
            }));
        }
        script.push_back(press(&Daily::getCloseButton));
        runSummary(std::move(script));
        EXPECT_TRUE(shown.empty());
    }
}

// The edition panel: empty in the retail edition; the gas station's five figures and the
// cellular store's two, top down, none of them changing Should Have.
TEST_F(DailyReport, TheEditionPanelShowsItsEditionsFiguresApartFromTheTill)
{
    seedExample();
    seedEditionRows();
    struct Case {
        const char16_t* edition;
        std::vector<std::string> panel;
    };
    const std::vector<Case> cases = {
        {u"VexaRetail", {}}, {u"VexaGasStation", gasStationFigures()}, {u"VexaCellular", cellularFigures()}};
    // Rows of other days are there to be left out.
    ASSERT_EQ(gasStationFigures()[2], "Fuel Purchases: |340.00 ");
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.edition).toUtf8());
        App_Software::instance()->setEditionForTesting(c.edition);
        std::vector<Step> script = {
            chooseDay(shownDayOfMonth),
            figuresAre(commonOrder, exampleFigures),
            with<Daily>([c](Daily& d) {
                EXPECT_EQ(panelFigures(d, d.getEditionPanel()), c.panel);
                EXPECT_EQ(panelFigures(d, d.getCommonPanel()), exampleFigures);
                // Each edition figure has its Detail button beside it; the other
                // editions' figures are neither laid out nor filled.
                int laidOut = 0;
                for (int f = 0; f < Daily::figureCount; ++f) {
                    const Figure figure = static_cast<Figure>(f);
                    const tyxLabel* caption = d.getCaptionLabel(figure);
                    if (caption == nullptr) {
                        EXPECT_EQ(d.getFigureField(figure).getText().toUtf8(), "") << Daily::captionOf(figure).toUtf8();
                        continue;
                    }
                    ++laidOut;
                    EXPECT_FALSE(d.getFigureField(figure).isEnabled());
                    const tyxButton* detail = d.getDetailButton(figure);
                    if (detail != nullptr) {
                        EXPECT_EQ(detail->getBounds().y, caption->getBounds().y);
                    }
                }
                EXPECT_EQ(laidOut, static_cast<int>(commonOrder.size() + c.panel.size()));
            }),
        };
        if (App_Software::instance()->isGasStation())
            script.push_back(snapshot("daily_summary_gas_station"));
        script.push_back(press(&Daily::getCloseButton));
        runSummary(std::move(script));
        EXPECT_TRUE(shown.empty());
    }
}

// The Detail buttons beside figures without a list open nothing: the summary stays the
// active window and the next step still finds it.
TEST_F(DailyReport, TheDetailButtonsWithoutAListOpenNothing)
{
    struct Case {
        const char16_t* edition;
        std::vector<Figure> inactive;
    };
    for (const Case& c : {Case{u"VexaGasStation", {Daily::priceAdjustments, Daily::fuelSales, Daily::storePurchases}},
                          Case{u"VexaCellular", {Daily::airtimePayments, Daily::repairsPayments}}}) {
        SCOPED_TRACE(tyxString(c.edition).toUtf8());
        App_Software::instance()->setEditionForTesting(c.edition);
        std::vector<Step> script;
        for (Figure f : c.inactive) {
            script.push_back(clickDetail(f));
            script.push_back(with<Daily>([](Daily&) {}));
        }
        script.push_back(press(&Daily::getCloseButton));
        runSummary(std::move(script));
        EXPECT_TRUE(shown.empty());
    }
}

// Each Detail list in the real query viewer: its title with the day in display form, its
// columns (key, caption, type), its rows as the engine selects them for the day on both
// bounds, and the looked-up names.
TEST_F(DailyReport, EachDetailListsTheRowsBehindItsFigure)
{
    seedExample();
    seedEditionRows();
    struct Column {
        const char* key;
        const char* caption;
        int type;
    };
    struct Case {
        const char16_t* edition;
        Figure figure;
        std::string title;
        std::vector<Column> columns;
        std::string select; // the expected rows, columns in the order above
        std::vector<std::string> shownNames; // the first column's looked-up texts; empty: no look-up
    };
    const std::string on = " WHERE %s >= '20260415' AND %s <= '20260415'";
    auto where = [&on](const std::string& column) {
        std::string text = on;
        for (std::size_t at = text.find("%s"); at != std::string::npos; at = text.find("%s"))
            text.replace(at, 2, column);
        return text;
    };
    const std::vector<Case> cases = {
        {u"VexaRetail",
         Daily::sales,
         "Sales - ",
         {{"Name", "Product", 1}, {"SalesTotal", "Subtotal", 18}, {"DiscountTotal", "Discount", 6},
          {"TaxTotal", "Tax", 6}, {"LineTotal", "Total", 6}},
         "SELECT d.Name, d.OrderQuantity*d.UnitPrice, (d.OrderQuantity*d.UnitPrice)*d.DiscountRate/100.0, "
         "d.Tax1Amount+d.Tax2Amount+d.Tax3Amount, (d.OrderQuantity*d.UnitPrice)-((d.OrderQuantity*d.UnitPrice)*"
         "d.DiscountRate/100.0)+(d.Tax1Amount+d.Tax2Amount+d.Tax3Amount) FROM OrderDetail d JOIN OrderHeader h ON "
         "h.tyxuid = d.OrderID AND h.OrderStatus <> 'Voided'" + where("d.lastupdatedate"),
         {}},
        {u"VexaRetail",
         Daily::paymentsReceived,
         "Payments Received - ",
         {{"CustomerID", "Customer", 2}, {"OrderID", "Invoice Number", 1}, {"PaymentMethodName", "Payment Method", 1},
          {"PaymentAmount", "Amount", 18}},
         "SELECT CustomerID, OrderID, PaymentMethodName, PaymentAmount FROM OrderPayment" + where("PaymentDate"),
         {"Ann Lee", "Ann Lee"}},
        {u"VexaRetail",
         Daily::returns,
         "Customer Returns - ",
         {{"ProductID", "Product", 2}, {"UnitPrice", "Unit Price", 18}, {"Quantity", "Quantity", 6}},
         "SELECT ProductID, UnitPrice, Quantity FROM Returns" + where("lastupdatedate"),
         {"Widget", "Gadget"}},
        {u"VexaRetail",
         Daily::expenses,
         "Expenses (Paid-outs) - ",
         {{"PaidToName", "Paid To", 1}, {"Description", "Description", 1}, {"PaymentAmount", "Amount", 18}},
         "SELECT PaidToName, Description, PaymentAmount FROM Expense" + where("PaymentDate"),
         {}},
        {u"VexaRetail",
         Daily::income,
         "Income - ",
         {{"CurrencyTypeID", "Income Type", 2}, {"Amount", "Amount", 18}},
         "SELECT CurrencyTypeID, Amount FROM DailyIncome" + where("EntryDate"),
         {"Cash", "Checks"}},
        {u"VexaGasStation",
         Daily::fuelPurchases,
         "Fuel Purchases - ",
         {{"SupplierID", "Vendor", 2}, {"InvoiceNo", "Invoice#", 1}, {"Volume", "Volume", 1},
          {"TotalCostPerGallon", "Price Per Gallon/Litre", 18}},
         "SELECT SupplierID, InvoiceNo, Volume, TotalCostPerGallon FROM FuelPurchase" + where("InvoiceDate") +
             " ORDER BY SupplierID, InvoiceNo",
         {"Fuel Co", "Fuel Co", "Acme Oil"}},
        {u"VexaGasStation",
         Daily::storeSales,
         "Store Sales - ",
         {{"ProductID", "Product", 2}, {"Amount", "Amount", 18}, {"Quantity", "Quantity", 6}},
         "SELECT ProductID, Amount, Quantity FROM GasStationStoreSale" + where("EntryDate"),
         {"Widget", "Gadget"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        App_Software::instance()->setEditionForTesting(c.edition);
        std::vector<std::string> expected;
        for (const std::string& row : rows(c.select))
            expected.push_back(numbersPlain(row));
        std::vector<std::string> listed, names;
        std::string title;
        std::vector<std::string> columns;
        const Step look = [&](tyxWindow& w, native::WindowHandle) {
            auto* viewer = dynamic_cast<QueryViewerDialog*>(&w);
            ASSERT_NE(viewer, nullptr) << "no list opened";
            title = viewer->getTitle().toUtf8();
            tyxGridCache& grid = viewer->getGrid();
            for (int i = 0; i < grid.getColumnCount(); ++i) {
                const tyxGridColumn* column = grid.getColumn(i);
                columns.push_back(column->name.toUtf8() + "|" + column->caption.toUtf8() + "|" +
                                  std::to_string(column->type));
            }
            for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
                std::string line;
                for (std::size_t i = 0; i < c.columns.size(); ++i) {
                    tyxString text;
                    grid.getCellText(row, utf8ToWide(c.columns[i].key), text);
                    line += (i ? "|" : "") + text.toUtf8();
                }
                listed.push_back(numbersPlain(line));
                if (!c.shownNames.empty()) {
                    tyxString code, name;
                    grid.getCellText(row, utf8ToWide(c.columns[0].key), code);
                    EXPECT_TRUE(grid.lookupText(utf8ToWide(c.columns[0].key), code, name));
                    names.push_back(name.toUtf8());
                }
            }
        };
        std::vector<Step> script = {chooseDay(shownDayOfMonth), clickDetail(c.figure), look};
        if (c.figure == Daily::sales)
            script.push_back(snapshot("daily_summary_sales_detail"));
        script.push_back(
            click<QueryViewerDialog>([](QueryViewerDialog& v) -> const tyxComponent& { return v.getOkButton(); }));
        script.push_back(press(&Daily::getCloseButton));
        runSummary(std::move(script));
        EXPECT_EQ(title, c.title + displayDay());
        std::vector<std::string> expectedColumns;
        for (const Column& column : c.columns)
            expectedColumns.push_back(std::string(column.key) + "|" + column.caption + "|" + std::to_string(column.type));
        EXPECT_EQ(columns, expectedColumns);
        ASSERT_FALSE(expected.empty());
        // The engine gives the rows; the viewer shows them in the statement's order, which
        // only the fuel purchases fix.
        if (c.figure != Daily::fuelPurchases) {
            std::sort(listed.begin(), listed.end());
            std::sort(expected.begin(), expected.end());
        }
        EXPECT_EQ(listed.size(), expected.size());
        EXPECT_EQ(listed, expected);
        if (!c.shownNames.empty()) {
            std::vector<std::string> want = c.shownNames;
            if (c.figure != Daily::fuelPurchases) {
                std::sort(names.begin(), names.end());
                std::sort(want.begin(), want.end());
            }
            EXPECT_EQ(names, want);
        }
        EXPECT_TRUE(shown.empty());
    }
}

// "Print" prints the day shown: the title, the day as the period, a line per figure shown
// with its amount, the separators as rules; the edition's figures after the till's.
TEST_F(DailyReport, PrintPrintsTheShownDaysFigures)
{
    seedExample();
    seedEditionRows();
    const std::string period = displayDay() + " - " + displayDay();
    struct Case {
        const char16_t* edition;
        const char* picture;
        std::vector<std::string> lines;
    };
    const std::vector<std::string> till = {"DAILY SUMMARY REPORT", period,         "Sales: 95.00",
                                           "Payments Received: 50.00", "Returns: 20.00", "Expenses: 5.00",
                                           "Income: 30.00",            "Should Have: 20.00", "Have: 30.00",
                                           "Short/Over: 10.00"};
    std::vector<std::string> gas = till;
    for (std::string line : gasStationFigures()) {
        line.replace(line.find('|'), 1, "");
        line.pop_back();
        gas.push_back(line);
    }
    for (const Case& c : {Case{u"VexaRetail", "daily_summary_printed", till},
                          Case{u"VexaGasStation", "daily_summary_printed_gas_station", gas}}) {
        SCOPED_TRACE(tyxString(c.edition).toUtf8());
        App_Software::instance()->setEditionForTesting(c.edition);
        std::error_code ignored;
        std::filesystem::remove_all(folder + "/prints", ignored);
        runSummary({chooseDay(shownDayOfMonth), answer(1, "PDF"), press(&Daily::getPrintButton),
                    with<Daily>([](Daily&) {}), press(&Daily::getCloseButton)});
        EXPECT_EQ(printedLines(c.picture), c.lines);
        EXPECT_TRUE(shown.empty());
    }
}

// Nothing prints when the printer prompt is cancelled, nor when no figure is shown.
TEST_F(DailyReport, NothingPrintsWithoutAPrinterOrWithoutFigures)
{
    seedExample();
    runSummary({chooseDay(shownDayOfMonth), answer(0), press(&Daily::getPrintButton), with<Daily>([](Daily&) {}),
                with<Daily>([this](Daily&) { exec("ALTER TABLE Expense RENAME TO GoneExpense"); }),
                chooseDay(shownDayOfMonth + 1), press(&Daily::getPrintButton), with<Daily>([](Daily&) {}),
                press(&Daily::getCloseButton)});
    EXPECT_TRUE(prints().empty());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("Database Error: ", 0), 0u) << shown[0];
}

// Enter accepts, Escape cancels; the reports menu's "Daily Report" (1) opens the summary.
TEST_F(DailyReport, EnterAcceptsEscapeCancelsAndTheMenuOpensIt)
{
    struct Case {
        int key;
        int result;
    };
    for (const Case& c : {Case{native::vk::returnKey, 1}, Case{native::vk::escape, 0}}) {
        runSummary({pressKey(c.key)});
        EXPECT_EQ(result, c.result);
    }
    ASSERT_TRUE(hasAdminReportRunner(1));
    std::string opened;
    run({with<Daily>([&opened](Daily& d) { opened = d.getTitle().toUtf8(); }), pressKey(native::vk::escape)},
        [](tyxFrame& main) { runAdminReport(1, &main, AdminReportRequest{}); });
    EXPECT_EQ(opened, "Daily Summary Report");
}

} // namespace
