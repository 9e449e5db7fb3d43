// The reports over a year of a busy shop (ShopYear.h: 500,000 orders, about 1,000,000
// lines, 100,000 products, 20 employees and their payments, refunds, returns, paid-outs,
// income and shifts): a day of the daily summary; the year's figures reports from the call
// to the painted preview; the year's reconciliation to its PDF; each listing's first painted
// page, its "Next Page" and its whole spool. Each is next to raw sqlite3 running the same
// statements with the same values ("Raw").
//
// The previews run modally as the reports menu runs them; a timer of the frame acts on the
// preview once its loop has painted it and then closes it. The shop file is made once in
// the build folder and reused until this program is rebuilt.
#include "app/reports/App_DailyReport.h"
#include "app/reports/ReconciliationReport.h"
#include "app/reports/PaymentReports.h"
#include "app/reports/SalesReports.h"
#include "app/reports/TaxReports.h"
#include "bench/ReportBenchShop.h"
#include "bench/BenchScreens.h"
#include "bench/BenchShopFile.h"
#include "bench/BenchSqlite.h"
#include "bench/ShopYear.h"
#include "framework/core/App_Software.h"
#include "framework/core/tyxApplication.h"
#include "framework/platform/MessageQueue.h"
#include "framework/platform/Surface.h"
#include "framework/platform/Timers.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFrame.h"
#include "framework/ui/tyxGraphics.h"
#include "framework/widgets/tyxReportViewer.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace benchSqlite;

const ShopYearCounts counts;
const std::string yearFrom = std::to_string(counts.year) + "0101";
const std::string yearTo = std::to_string(counts.year) + "1231";
// Two busy December days (a Saturday and a Monday) for the daily summary to go between.
const std::string busyDay = shopYear::dateOf(counts.year, 346);
const std::string otherDay = shopYear::dateOf(counts.year, 348);

struct Shop : ReportBenchShop {
    Shop()
        : ReportBenchShop(
              "reports", "reports-shop.db", [](BenchShopFile& shop) { shopYear::fill(shop.raw, counts); },
              [](BenchShopFile& shop) { return shop.count("SELECT COUNT(*) FROM OrderHeader") == counts.orders; })
    {
    }
};

Shop& shop()
{
    static Shop made;
    return made;
}

// What the frame's timer does once a preview is up and painted: act on it (nothing by
// default), then leave it open (true) for a later tick or close it (false).
struct PreviewWatch {
    std::function<bool(tyxDialog&, tyxReportViewer&)> act;
    tyxString title;
    bool painted = false;
};
PreviewWatch*& watching()
{
    static PreviewWatch* current = nullptr;
    return current;
}

void watchPreview(native::WindowHandle frame, std::uint64_t, std::uint64_t)
{
    PreviewWatch* watch = watching();
    const native::WindowHandle active = native::getActiveWindow();
    if (watch == nullptr || active == frame || native::getUserData(active) == nullptr)
        return;
    auto* dialog = dynamic_cast<tyxDialog*>(static_cast<tyxWindow*>(native::getUserData(active)));
    tyxReportViewer* viewer = dialog ? viewerOf(*dialog) : nullptr;
    if (viewer == nullptr)
        return;
    // Paints come before timers, so a preview seen here has had its first paint.
    if (!watch->painted) {
        watch->painted = viewer->getRowsPerPage() > 0 || viewer->getRecordCount() == 0;
        watch->title = dialog->getTitle();
        if (!watch->painted)
            return;
    }
    if (watch->act && watch->act(*dialog, *viewer))
        return;
    watch->act = nullptr;
    native::Message close;
    close.code = native::MessageCode::close;
    native::postMessage(active, close);
}

// Runs show (a builder) under the watch; false when no painted preview titled title came.
bool runPreview(PreviewWatch& watch, const std::function<void(tyxComponent*)>& show, const tyxString& title)
{
    Shop& s = shop();
    watching() = &watch;
    native::setTimer(s.frame->getHandle(), 7, 1, &watchPreview);
    show(s.frame.get());
    native::killTimer(s.frame->getHandle(), 7);
    watching() = nullptr;
    return watch.painted && watch.title == title && s.boxes == 0;
}

void checkPreview(benchmark::State& state, bool shown, const char* what)
{
    if (!shown && !state.error_occurred()) {
        Shop& s = shop();
        state.SkipWithError((std::string("no painted preview of ") + what +
                             (s.boxes ? ", a box: " + s.lastBox : std::string()))
                                .c_str());
    }
}

// The statements the period totals and the builders run, as they write them, with the period
// bound as ?1 and ?2.
const std::string salesTotals =
    "SELECT sum(OrderDetail.OrderQuantity*OrderDetail.UnitPrice) AS SalesTotal,"
    "sum((OrderDetail.OrderQuantity*OrderDetail.UnitPrice)*OrderDetail.DiscountRate/100.0) AS DiscountTotal,"
    "sum(COALESCE(OrderDetail.Tax1Amount,0)+COALESCE(OrderDetail.Tax2Amount,0)+"
    "COALESCE(OrderDetail.Tax3Amount,0)) AS TaxTotal,sum(OrderDetail.OrderQuantity*OrderDetail.ProductCost) "
    "AS CostTotal,sum(OrderDetail.CommissionAmount) AS CommissionsTotal FROM OrderDetail LEFT OUTER JOIN "
    "OrderHeader ON OrderDetail.OrderID=OrderHeader.tyxuid WHERE OrderHeader.OrderStatus<>'Voided' AND "
    "OrderDetail.lastupdatedate>=?1 AND OrderDetail.lastupdatedate<=?2";
const std::string taxTotals =
    "SELECT sum(OrderDetail.Tax1Amount) AS Tax1,sum(OrderDetail.Tax2Amount) AS Tax2,"
    "sum(OrderDetail.Tax3Amount) AS Tax3,"
    "sum(OrderDetail.VATAmountPerUnit*((OrderDetail.OrderQuantity*OrderDetail.UnitPrice)-"
    "((OrderDetail.OrderQuantity*OrderDetail.UnitPrice)*OrderDetail.DiscountRate/100.0))) AS VAT FROM "
    "OrderDetail LEFT OUTER JOIN OrderHeader ON OrderDetail.OrderID=OrderHeader.tyxuid WHERE "
    "OrderHeader.OrderStatus<>'Voided' AND OrderDetail.lastupdatedate>=?1 AND OrderDetail.lastupdatedate<=?2";
const std::string returnsTotal =
    "SELECT sum(Quantity*UnitPrice) AS ReturnsTotal FROM Returns WHERE lastupdatedate>=?1 AND "
    "lastupdatedate<=?2";
const std::string paymentsTotal =
    "SELECT sum(PaymentAmount) AS PaymentsTotal FROM OrderPayment WHERE PaymentDate>=?1 AND PaymentDate<=?2";
const std::string refundsTotal =
    "SELECT sum(RefundAmount) AS RefundsTotal FROM Refund WHERE RefundDate>=?1 AND RefundDate<=?2";
const std::string expensesTotal =
    "SELECT sum(PaymentAmount) AS ExpensesTotal FROM Expense WHERE lastupdatedate>=?1 AND lastupdatedate<=?2";
const std::string incomeTotal =
    "SELECT sum(Amount) AS IncomeTotal FROM DailyIncome WHERE EntryDate>=?1 AND EntryDate<=?2";
const std::string shiftCashTotal =
    "SELECT sum((OutDenomination1*OutDenomination1Count+OutDenomination2*OutDenomination2Count+"
    "OutDenomination3*OutDenomination3Count+OutDenomination4*OutDenomination4Count+"
    "OutDenomination5*OutDenomination5Count+OutDenomination6*OutDenomination6Count+"
    "OutDenomination7*OutDenomination7Count+OutDenomination8*OutDenomination8Count+"
    "OutDenomination9*OutDenomination9Count+OutDenomination10*OutDenomination10Count+"
    "OutDenomination11*OutDenomination11Count+OutDenomination12*OutDenomination12Count)-"
    "(InDenomination1*InDenomination1Count+InDenomination2*InDenomination2Count+"
    "InDenomination3*InDenomination3Count+InDenomination4*InDenomination4Count+"
    "InDenomination5*InDenomination5Count+InDenomination6*InDenomination6Count+"
    "InDenomination7*InDenomination7Count+InDenomination8*InDenomination8Count+"
    "InDenomination9*InDenomination9Count+InDenomination10*InDenomination10Count+"
    "InDenomination11*InDenomination11Count+InDenomination12*InDenomination12Count+InAdditionalAmount)) AS "
    "IncomeTotal FROM CashierShift WHERE EntryDate>=?1 AND EntryDate<=?2 AND IsCheckedOut='Y'";
const std::string taxDetail =
    "SELECT OrderDetail.lastupdatedate AS lastupdatedate,'SALE' AS transactiontype,OrderDetail.Tax1Amount AS "
    "Tax1,OrderDetail.Tax2Amount AS Tax2,OrderDetail.Tax3Amount AS Tax3,"
    "OrderDetail.VATAmountPerUnit*((OrderDetail.OrderQuantity*OrderDetail.UnitPrice)-"
    "(OrderDetail.OrderQuantity*OrderDetail.UnitPrice)*OrderDetail.DiscountRate/100.0) AS VAT FROM "
    "OrderDetail LEFT OUTER JOIN OrderHeader ON OrderDetail.OrderID=OrderHeader.tyxuid WHERE "
    "OrderHeader.OrderStatus<>'Voided' AND OrderDetail.lastupdatedate>=?1 AND OrderDetail.lastupdatedate<=?2 "
    "ORDER BY OrderDetail.lastupdatedate";
const std::string taxByDay =
    "SELECT OrderDetail.lastupdatedate AS lastupdatedate,SUM(OrderDetail.Tax1Amount) AS Tax1,"
    "SUM(OrderDetail.Tax2Amount) AS Tax2,SUM(OrderDetail.Tax3Amount) AS Tax3,"
    "SUM(OrderDetail.VATAmountPerUnit*((OrderDetail.OrderQuantity*OrderDetail.UnitPrice)-"
    "(OrderDetail.OrderQuantity*OrderDetail.UnitPrice)*OrderDetail.DiscountRate/100.0)) AS VAT FROM "
    "OrderDetail LEFT OUTER JOIN OrderHeader ON OrderDetail.OrderID=OrderHeader.tyxuid WHERE "
    "OrderHeader.OrderStatus<>'Voided' AND OrderDetail.lastupdatedate>=?1 AND OrderDetail.lastupdatedate<=?2 "
    "GROUP BY OrderDetail.lastupdatedate ORDER BY OrderDetail.lastupdatedate";
const std::string salesByProduct =
    "SELECT OrderDetail.ProductID AS ProductID,OrderDetail.Name AS Name,"
    "SUM(OrderDetail.OrderQuantity*OrderDetail.UnitPrice) AS SalesTotal,"
    "SUM((OrderDetail.OrderQuantity*OrderDetail.UnitPrice)*OrderDetail.DiscountRate/100.0) AS DiscountTotal,"
    "SUM(COALESCE(OrderDetail.Tax1Amount,0)+COALESCE(OrderDetail.Tax2Amount,0)+"
    "COALESCE(OrderDetail.Tax3Amount,0)) AS TaxTotal,SUM(((OrderDetail.OrderQuantity*OrderDetail.UnitPrice)-"
    "((OrderDetail.OrderQuantity*OrderDetail.UnitPrice)*OrderDetail.DiscountRate/100.0)+"
    "(COALESCE(OrderDetail.Tax1Amount,0)+COALESCE(OrderDetail.Tax2Amount,0)+COALESCE(OrderDetail.Tax3Amount,"
    "0)))) AS LineTotal,SUM(OrderDetail.OrderQuantity*OrderDetail.ProductCost) AS CostTotal,"
    "SUM(OrderDetail.CommissionAmount) AS CommissionsTotal FROM OrderDetail LEFT OUTER JOIN OrderHeader ON "
    "OrderDetail.OrderID=OrderHeader.tyxuid WHERE OrderHeader.OrderStatus<>'Voided' AND "
    "OrderDetail.lastupdatedate>=?1 AND OrderDetail.lastupdatedate<=?2 GROUP BY OrderDetail.ProductID,"
    "OrderDetail.Name";
const std::string paymentsListing =
    "SELECT OrderPayment.*, Customer.Name AS CustomerName, OrderHeader.NativeID AS OrderNumber FROM "
    "OrderPayment LEFT OUTER JOIN OrderHeader ON OrderPayment.OrderID = OrderHeader.tyxuid LEFT OUTER JOIN "
    "Customer ON OrderPayment.CustomerID = Customer.tyxuid WHERE OrderPayment.lastupdatedate >= ?1 AND "
    "OrderPayment.lastupdatedate <= ?2 ORDER BY OrderPayment.lastupdatedate DESC";

// Prepared statements bound to a period, run to their end each round.
class RawStatements {
public:
    RawStatements(const std::vector<std::string>& sqls, const std::string& from, const std::string& to)
    {
        for (const std::string& sql : sqls) {
            statements.push_back(prepare(shop().raw, sql.c_str()));
            bindText(statements.back(), 1, from);
            bindText(statements.back(), 2, to);
        }
    }
    ~RawStatements()
    {
        for (sqlite3_stmt* statement : statements)
            sqlite3_finalize(statement);
    }
    RawStatements(const RawStatements&) = delete;
    RawStatements& operator=(const RawStatements&) = delete;
    std::int64_t runAll()
    {
        std::int64_t rows = 0;
        for (sqlite3_stmt* statement : statements)
            rows += readAll(statement);
        return rows;
    }
    std::vector<sqlite3_stmt*> statements;
};

void rawRounds(benchmark::State& state, const std::vector<std::string>& sqls, const std::string& from,
               const std::string& to)
{
    RawStatements raw(sqls, from, to);
    std::int64_t rows = 0;
    for (auto _ : state)
        rows = raw.runAll();
    state.counters["rows"] = static_cast<double>(rows);
}

// The daily summary: the dialog made once, then each round another day chosen (the day
// shown again would run nothing).
void DailySummaryDay(benchmark::State& state)
{
    Shop& s = shop();
    App_DailyReport report;
    bool busy = false;
    for (auto _ : state) {
        busy = !busy;
        report.computeDay(utf8ToWide(busy ? busyDay : otherDay));
    }
    if (report.getShownDay().toUtf8() != (busy ? busyDay : otherDay) || s.boxes != 0)
        state.SkipWithError(("the day was not shown: " + s.lastBox).c_str());
}
BENCHMARK(DailySummaryDay)->Unit(benchmark::kMillisecond);

void RawDailySummaryDay(benchmark::State& state)
{
    RawStatements busy({salesTotals, returnsTotal, paymentsTotal, expensesTotal, incomeTotal}, busyDay, busyDay);
    RawStatements other({salesTotals, returnsTotal, paymentsTotal, expensesTotal, incomeTotal}, otherDay, otherDay);
    bool which = false;
    for (auto _ : state) {
        which = !which;
        (which ? busy : other).runAll();
    }
}
BENCHMARK(RawDailySummaryDay)->Unit(benchmark::kMillisecond);

// A figures report of the year from the call to its painted preview (then closed).
void figuresReport(benchmark::State& state, void (*show)(tyxComponent*, const tyxString&, const tyxString&),
                   const char16_t* title)
{
    for (auto _ : state) {
        PreviewWatch watch;
        const bool shown = runPreview(
            watch, [&](tyxComponent* parent) { show(parent, utf8ToWide(yearFrom), utf8ToWide(yearTo)); }, title);
        checkPreview(state, shown, tyxString(title).toUtf8().c_str());
        if (!shown)
            break;
    }
}

void TaxTotalsYear(benchmark::State& state) { figuresReport(state, &showTaxTotalsReport, u"TAX REPORT TOTALS"); }
BENCHMARK(TaxTotalsYear)->Unit(benchmark::kMillisecond);
void RawTaxTotalsYear(benchmark::State& state) { rawRounds(state, {taxTotals}, yearFrom, yearTo); }
BENCHMARK(RawTaxTotalsYear)->Unit(benchmark::kMillisecond);

void RevenueSummaryYear(benchmark::State& state)
{
    figuresReport(state, &showRevenueSummaryReport, u"REVENUE SUMMARY REPORT");
}
BENCHMARK(RevenueSummaryYear)->Unit(benchmark::kMillisecond);
void ProfitSummaryYear(benchmark::State& state)
{
    figuresReport(state, &showProfitSummaryReport, u"PROFIT SUMMARY REPORT");
}
BENCHMARK(ProfitSummaryYear)->Unit(benchmark::kMillisecond);
// Both summaries read the sales totals and the returns.
void RawSalesTotalsYear(benchmark::State& state) { rawRounds(state, {salesTotals, returnsTotal}, yearFrom, yearTo); }
BENCHMARK(RawSalesTotalsYear)->Unit(benchmark::kMillisecond);

// The year's reconciliation printed to the "PDF" printer, to its written file.
void ReconciliationYearToPdf(benchmark::State& state)
{
    Shop& s = shop();
    for (auto _ : state) {
        state.PauseTiming();
        s.clearPrints();
        native::clearModalAnswers();
        native::pushModalAnswer({1, "PDF"});
        state.ResumeTiming();
        showReconciliationReport(s.frame.get(), utf8ToWide(yearFrom), utf8ToWide(yearTo));
        if (s.prints().size() != 1 || s.boxes != 0 || native::pendingModalAnswers() != 0) {
            state.SkipWithError(("no PDF written: " + s.lastBox).c_str());
            break;
        }
    }
    native::clearModalAnswers();
}
BENCHMARK(ReconciliationYearToPdf)->Unit(benchmark::kMillisecond);
void RawReconciliationYear(benchmark::State& state)
{
    rawRounds(state, {paymentsTotal, refundsTotal, expensesTotal, shiftCashTotal}, yearFrom, yearTo);
}
BENCHMARK(RawReconciliationYear)->Unit(benchmark::kMillisecond);

// The listings of the year: its builder, title, statement and values.
struct Listing {
    void (*show)(tyxComponent*, const tyxString&, const tyxString&);
    const char16_t* title;
    std::vector<std::string> statements; // the listing's, then the foot's figures
};

void showYearPayments(tyxComponent* parent, const tyxString& from, const tyxString& to)
{
    showPaymentsReport(parent, from, to, tyxString());
}

const Listing& listing(int which)
{
    static const std::vector<Listing> listings = {
        {&showDetailedSalesReport, u"DETAILED SALES REPORT", {salesByProduct, salesTotals, returnsTotal}},
        {&showTaxSummaryReport, u"TAX REPORT SUMMARY BY DAY", {taxByDay, taxTotals}},
        {&showTaxDetailReport, u"DETAILED TAX REPORT", {taxDetail, taxTotals}},
        {&showYearPayments, u"RECEIVED PAYMENTS REPORT", {paymentsListing}},
    };
    return listings.at(static_cast<std::size_t>(which));
}
const char* listingNames[] = {"sales by product", "tax by day", "tax detail of every line", "payments"};

void nameListing(benchmark::State& state) { state.SetLabel(listingNames[state.range(0)]); }

// The first page: from the call to the painted preview, closed then.
void ListingFirstPage(benchmark::State& state)
{
    nameListing(state);
    const Listing& l = listing(static_cast<int>(state.range(0)));
    std::int64_t rows = 0;
    for (auto _ : state) {
        PreviewWatch watch;
        watch.act = [&](tyxDialog&, tyxReportViewer& viewer) {
            rows = viewer.getLastShownRow() - viewer.getFirstRow() + 1;
            return false;
        };
        const bool shown = runPreview(
            watch, [&](tyxComponent* parent) { l.show(parent, utf8ToWide(yearFrom), utf8ToWide(yearTo)); }, l.title);
        checkPreview(state, shown && rows > 0, listingNames[state.range(0)]);
        if (!shown)
            break;
    }
    state.counters["page rows"] = static_cast<double>(rows);
}
BENCHMARK(ListingFirstPage)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// Raw: the foot's figures and the listing's rows of the first page (40, more than a page).
void RawListingFirstPage(benchmark::State& state)
{
    nameListing(state);
    const Listing& l = listing(static_cast<int>(state.range(0)));
    RawStatements raw(l.statements, yearFrom, yearTo);
    for (auto _ : state) {
        for (std::size_t i = 1; i < raw.statements.size(); ++i)
            readAll(raw.statements[i]);
        std::string text;
        for (int row = 0; row < 40 && sqlite3_step(raw.statements[0]) == SQLITE_ROW; ++row)
            for (int column = 0; column < sqlite3_column_count(raw.statements[0]); ++column)
                text = columnText(raw.statements[0], column);
        sqlite3_reset(raw.statements[0]);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(RawListingFirstPage)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// "Next Page" on the open preview, pressed on its tool bar and the page painted; back to
// the first page (untimed) within the rows spooled before the preview opened, so each round
// turns a page and none waits for the rest of the spool.
void ListingNextPage(benchmark::State& state)
{
    nameListing(state);
    const Listing& l = listing(static_cast<int>(state.range(0)));
    native::Surface surface;
    surface.create(1780, 720);
    tyxGraphics drawable;
    drawable.getNativeGraphic()->attachDC(&surface);
    bool ran = false;
    PreviewWatch watch;
    watch.act = [&](tyxDialog&, tyxReportViewer& viewer) {
        auto press = [&](int command) {
            ActionEvent event;
            event.setSourceId(viewer.getToolBar().getId());
            event.setId(command);
            viewer.actionPerformed(event);
            viewer.paint(&drawable, viewer.getBounds());
        };
        viewer.paint(&drawable, viewer.getBounds());
        for (auto _ : state) {
            if (viewer.getLastShownRow() + viewer.getRowsPerPage() >= tyxReportViewer::firstSliceRows) {
                state.PauseTiming();
                press(tyxReportViewer::firstPageCommand);
                state.ResumeTiming();
            }
            press(tyxReportViewer::nextPageCommand);
        }
        ran = viewer.getFirstRow() > 0;
        return false;
    };
    const bool shown = runPreview(
        watch, [&](tyxComponent* parent) { l.show(parent, utf8ToWide(yearFrom), utf8ToWide(yearTo)); }, l.title);
    checkPreview(state, shown && ran, listingNames[state.range(0)]);
}
// Tax by day has one page of the year's days: the other three page.
BENCHMARK(ListingNextPage)->Arg(0)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// Raw: the next 40 rows of the open statement, run again (untimed) to its first row at its end.
void RawListingNextPage(benchmark::State& state)
{
    nameListing(state);
    const Listing& l = listing(static_cast<int>(state.range(0)));
    RawStatements raw({l.statements[0]}, yearFrom, yearTo);
    sqlite3_stmt* rows = raw.statements[0];
    std::string text;
    bool atEnd = true;
    for (auto _ : state) {
        if (atEnd) {
            // A grouped statement gives its first row only once every line is read.
            state.PauseTiming();
            sqlite3_reset(rows);
            atEnd = sqlite3_step(rows) != SQLITE_ROW;
            state.ResumeTiming();
        }
        for (int row = 0; row < 40 && !atEnd; ++row) {
            for (int column = 0; column < sqlite3_column_count(rows); ++column)
                text = columnText(rows, column);
            atEnd = sqlite3_step(rows) != SQLITE_ROW;
        }
    }
    benchmark::DoNotOptimize(text);
}
BENCHMARK(RawListingNextPage)->Arg(0)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// The whole spool: from the call until every row is in the page store ("Last Page" waits
// for it), then closed.
void ListingWholeSpool(benchmark::State& state)
{
    nameListing(state);
    const Listing& l = listing(static_cast<int>(state.range(0)));
    std::int64_t count = 0;
    for (auto _ : state) {
        PreviewWatch watch;
        watch.act = [&](tyxDialog&, tyxReportViewer& viewer) {
            ActionEvent event;
            event.setSourceId(viewer.getToolBar().getId());
            event.setId(tyxReportViewer::lastPageCommand);
            viewer.actionPerformed(event);
            count = viewer.getRecordCount();
            return false;
        };
        const bool shown = runPreview(
            watch, [&](tyxComponent* parent) { l.show(parent, utf8ToWide(yearFrom), utf8ToWide(yearTo)); }, l.title);
        checkPreview(state, shown && count > 0, listingNames[state.range(0)]);
        if (!shown)
            break;
    }
    state.counters["rows"] = static_cast<double>(count);
}
BENCHMARK(ListingWholeSpool)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(3);

void RawListingWholeSpool(benchmark::State& state)
{
    nameListing(state);
    rawRounds(state, listing(static_cast<int>(state.range(0))).statements, yearFrom, yearTo);
}
BENCHMARK(RawListingWholeSpool)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
