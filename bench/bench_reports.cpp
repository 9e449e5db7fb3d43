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

#ifndef VEXA_BENCH_DATA_DIR
#define VEXA_BENCH_DATA_DIR "."
#endif
#ifndef VEXA_BENCH_IMAGES_DIR
#define VEXA_BENCH_IMAGES_DIR "."
#endif

namespace {

using namespace benchSqlite;

const ShopYearCounts counts;
const std::string yearFrom = std::to_string(counts.year) + "0101";
const std::string yearTo = std::to_string(counts.year) + "1231";
// Two busy December days (a Saturday and a Monday) for the daily summary to go between.
const std::string busyDay = shopYear::dateOf(counts.year, 346);
const std::string otherDay = shopYear::dateOf(counts.year, 348);

// The virtual clock is chosen before the headless backend starts.
struct VirtualClock {
    VirtualClock() { native::useVirtualClock(true); }
};

struct Shop : VirtualClock, HeadlessBoxes, BenchShopFile {
    std::string folder = benchFolder("reports");
    std::unique_ptr<tyxFrame> frame;

    Shop()
    {
        ::setenv("TMPDIR", folder.c_str(), 1);
        theApplication().initFolders(utf8ToWide(folder), utf8ToWide(VEXA_BENCH_IMAGES_DIR),
                                     utf8ToWide(folder + "/VexaRetail.ini"));
        theApplication().setCurrentUser(u"0", u"admin", u"");
        App_Software::instance()->setEditionForTesting(u"VexaRetail");
        open(std::string(VEXA_BENCH_DATA_DIR) + "/reports-shop.db",
             [](BenchShopFile& shop) { shopYear::fill(shop.raw, counts); },
             [](BenchShopFile& shop) { return shop.count("SELECT COUNT(*) FROM OrderHeader") == counts.orders; });
        theApplication().setDatabase(database.get(), false);
        frame = std::make_unique<tyxFrame>();
        native::setUserData(frame->getHandle(), static_cast<tyxWindow*>(frame.get()));
        native::moveWindow(frame->getHandle(), native::Rect{0, 0, 1900, 1000}, false);
        native::showWindow(frame->getHandle(), native::ShowCommand::show);
    }
    ~Shop()
    {
        frame.reset();
        theApplication().setDatabase(nullptr, false);
        database.reset();
        native::shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::vector<std::filesystem::path> prints() const
    {
        std::vector<std::filesystem::path> files;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder + "/prints", ignored))
            files.push_back(entry.path());
        return files;
    }
    void clearPrints() const
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder + "/prints", ignored);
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

tyxReportViewer* viewerOf(tyxDialog& dialog)
{
    for (tyxComponent* child : dialog.getContentPanel()->getChildren())
        if (auto* viewer = dynamic_cast<tyxReportViewer*>(child))
            return viewer;
    return nullptr;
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

// The statements, as the period totals and the builders write them.
const std::string orderLines = " FROM OrderDetail LEFT OUTER JOIN OrderHeader ON OrderDetail.OrderID = "
                               "OrderHeader.tyxuid WHERE OrderHeader.OrderStatus <> 'Voided' AND "
                               "OrderDetail.lastupdatedate >= ?1 AND OrderDetail.lastupdatedate <= ?2";
const std::string salesTotals = "SELECT sum(OrderQuantity*UnitPrice) as SalesTotal, "
                                "sum((OrderQuantity*UnitPrice)*DiscountRate/100.0) as DiscountTotal, "
                                "sum(tax1Amount+tax2Amount+tax3Amount) as TaxTotal, "
                                "sum(OrderQuantity*ProductCost) as CostTotal, "
                                "sum(CommissionAmount) as CommissionsTotal" + orderLines;
const std::string returnsTotal = "SELECT sum(Quantity*UnitPrice) as ReturnsTotal FROM Returns WHERE "
                                 "lastupdatedate >= ?1 AND lastupdatedate <= ?2";
const std::string vat = "VATAmountPerUnit*((OrderQuantity*UnitPrice)-((OrderQuantity*UnitPrice)*DiscountRate/100.0))";
const std::string taxTotals = "SELECT sum(tax1amount) as Tax1, sum(tax2amount) as Tax2, sum(tax3amount) as Tax3, "
                              "sum(" + vat + ") as VAT" + orderLines;
const std::string paymentsTotal = "SELECT sum(PaymentAmount) AS PaymentsTotal FROM OrderPayment WHERE "
                                  "PaymentDate >= ?1 AND PaymentDate <= ?2";
const std::string refundsTotal = "SELECT sum(RefundAmount) AS RefundsTotal FROM Refund WHERE RefundDate >= ?1 AND "
                                 "RefundDate <= ?2";
const std::string expensesTotal = "SELECT sum(PaymentAmount) AS ExpensesTotal FROM Expense WHERE lastupdatedate >= "
                                  "?1 AND lastupdatedate <= ?2";
const std::string incomeTotal = "SELECT sum(Amount) AS IncomeTotal FROM DailyIncome WHERE EntryDate >= ?1 AND "
                                "EntryDate <= ?2";
std::string shiftCash()
{
    std::string out, in;
    for (int i = 1; i <= 12; ++i) {
        const std::string n = std::to_string(i);
        out += (i > 1 ? "+" : "") + std::string("OutDenomination") + n + "*OutDenomination" + n + "Count";
        in += (i > 1 ? "+" : "") + std::string("InDenomination") + n + "*InDenomination" + n + "Count";
    }
    return "SELECT SUM((" + out + ")-(" + in + "+InAdditionalAmount)) AS IncomeTotal FROM CashierShift WHERE "
           "IsCheckedOut = 'Y' AND EntryDate >= ?1 AND EntryDate <= ?2";
}
const std::string taxDetail = "SELECT OrderDetail.lastupdatedate, 'SALE' as transactiontype, tax1amount as Tax1, "
                              "tax2amount as Tax2, tax3amount as Tax3, " + vat + " as VAT" + orderLines +
                              " ORDER BY OrderDetail.lastupdatedate";
const std::string taxByDay = "SELECT OrderDetail.lastupdatedate, sum(tax1amount) as Tax1, sum(tax2amount) as Tax2, "
                             "sum(tax3amount) as Tax3, sum(" + vat + ") as VAT" + orderLines +
                             " GROUP BY OrderDetail.lastupdatedate ORDER BY OrderDetail.lastupdatedate";
const std::string salesByProduct =
    "SELECT ProductID, Name, SUM(OrderQuantity*UnitPrice) as SalesTotal, "
    "SUM((OrderQuantity*UnitPrice)*DiscountRate/100.0) as DiscountTotal, SUM(tax1Amount+tax2Amount+tax3Amount) as "
    "TaxTotal, SUM((OrderQuantity*UnitPrice)-((OrderQuantity*UnitPrice)*DiscountRate/100.0)+(tax1Amount+tax2Amount+"
    "tax3Amount)) as LineTotal, SUM(OrderQuantity*ProductCost) as CostTotal, SUM(CommissionAmount) as "
    "CommissionsTotal" + orderLines + " GROUP BY ProductID,Name";
const std::string paymentsListing =
    "SELECT OrderPayment.*, Customer.Name AS CustomerName, OrderHeader.NativeID AS OrderNumber FROM OrderPayment "
    "LEFT OUTER JOIN OrderHeader ON OrderPayment.OrderID = OrderHeader.tyxuid LEFT OUTER JOIN Customer ON "
    "OrderPayment.CustomerID = Customer.tyxuid WHERE OrderPayment.lastupdatedate >= ?1 AND "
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
    rawRounds(state, {paymentsTotal, refundsTotal, expensesTotal, shiftCash()}, yearFrom, yearTo);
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
// the first page (untimed) before the spooled rows run out.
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
            if (viewer.getLastShownRow() + viewer.getRowsPerPage() >= 2000) {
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

// Raw: the next 40 rows of the open statement.
void RawListingNextPage(benchmark::State& state)
{
    nameListing(state);
    const Listing& l = listing(static_cast<int>(state.range(0)));
    RawStatements raw({l.statements[0]}, yearFrom, yearTo);
    sqlite3_stmt* rows = raw.statements[0];
    std::string text;
    std::int64_t read = 0;
    for (auto _ : state) {
        for (int row = 0; row < 40; ++row, ++read) {
            if (read >= 2000 || sqlite3_step(rows) != SQLITE_ROW) {
                state.PauseTiming();
                sqlite3_reset(rows);
                read = 0;
                state.ResumeTiming();
                sqlite3_step(rows);
            }
            for (int column = 0; column < sqlite3_column_count(rows); ++column)
                text = columnText(rows, column);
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
