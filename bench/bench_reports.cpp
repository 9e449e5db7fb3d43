// The reports over a year of a busy shop (ShopYear.h: 500,000 orders, about 1,000,000
// lines, 100,000 products, 20 employees and their payments, refunds, returns, paid-outs,
// income and shifts): a day of the daily summary; the year's figures reports from the call
// to the painted preview; the year's reconciliation to its PDF; each listing's first painted
// page, its "Next Page" and its whole spool. Each is next to a raw partner ("Raw") doing the
// same work: raw sqlite3 running the statements the report ran, as it wrote them and with the
// same values (taken once from the report's own run, so that the two cannot drift apart), and
// for a preview raw Pango/Cairo laying out the same page: the head, the headings, the page's
// rows read from the listing's statement and formatted, and the foot of the figures read.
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
#include "bench/RawReportPage.h"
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
#include <cairo.h>
#include <pango/pangocairo.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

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

// --- The raw partners ------------------------------------------------------------------------

using namespace rawReport;

std::vector<RanStatement> statementsRunBy(const std::function<void()>& run)
{
    return rawReport::statementsRunBy(shop().raw, run);
}
struct ShopStatements : RawStatements {
    ShopStatements(const std::vector<RanStatement>& ran, const std::string& from, const std::string& to)
        : RawStatements(shop().raw, ran, from, to)
    {
    }
};

// The head of every year's report: title, empty, period, empty.
std::vector<RawRow> reportHead(const char* title, int periodAlignment = 2, int titleAlignment = 4)
{
    return {{{title, 100, titleAlignment, rawTitle}},
            {},
            {{displayDate(yearFrom) + " - " + displayDate(yearTo), 100, periodAlignment, rawStatics}},
            {}};
}
RawRow figureRow(const std::string& label, double amount)
{
    return {{label, 50, 2, rawStatics}, {amountText(amount), 15, 2, rawStatics}, {"", 35, 2, rawStatics}};
}

// What the raw partner of a preview knows of its report: the listing's columns (none for a
// figures report) and its foot, or its figure rows, from the figures read.
struct RawLayout {
    std::vector<RawColumn> columns;
    std::function<std::vector<RawRow>(const Figures&)> rows; // the foot, or the figure rows
    int periodAlignment = 2;
    int titleAlignment = 4;
};

// A report as its preview showed it once (untimed): the statements it ran, the rows its
// first page held and the viewer's size.
struct ShownReport {
    std::vector<RanStatement> statements;
    std::int64_t pageRows = 0;
    int width = 0;
    int height = 0;
    bool shown = false;
};

// A raw partner's round: the report's statements (the listing's last, stepped to the page's
// rows, reset after) and the page laid out with their figures.
class RawPreview {
public:
    RawPreview(const ShownReport& report, const RawLayout& laidOut, const char* title)
        : statements(report.statements, yearFrom, yearTo), page(std::max(report.width, 1), std::max(report.height, 1)),
          layout(laidOut), rows(static_cast<int>(report.pageRows))
    {
        head = reportHead(title, layout.periodAlignment, layout.titleAlignment);
        if (!layout.columns.empty()) {
            RawRow headings;
            for (const RawColumn& column : layout.columns)
                headings.push_back({column.heading, column.width, column.alignment, rawStatics});
            head.push_back(headings);
            head.push_back(ruleRow);
        }
    }
    bool ok() const { return statements.ok && rows >= 0; }
    std::size_t figureStatements() const
    {
        return statements.statements.size() - (layout.columns.empty() ? 0 : 1);
    }
    // The figures and the first page.
    void build()
    {
        Figures figures;
        for (std::size_t i = 0; i < figureStatements(); ++i)
            addFigures(statements.statements[i], figures);
        if (layout.columns.empty()) {
            page.paint(head, layout.rows(figures), {});
            return;
        }
        sqlite3_stmt* listing = statements.statements.back();
        const std::vector<RawRow> data = pageRows(listing, layout.columns, rows);
        sqlite3_reset(listing);
        page.paint(head, data, layout.rows(figures));
    }
    // The next page of the open listing (its figures read once): false at its end.
    bool nextPage(const Figures& figures)
    {
        const std::vector<RawRow> data = pageRows(statements.statements.back(), layout.columns, rows);
        page.paint(head, data, layout.rows(figures));
        return static_cast<int>(data.size()) == rows;
    }
    ShopStatements statements;
    RawPage page;
    RawLayout layout;
    std::vector<RawRow> head;
    int rows;
};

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

// Raw: the statements the summary ran for each of the two days, run again in turns.
void RawDailySummaryDay(benchmark::State& state)
{
    shop();
    App_DailyReport report;
    const std::vector<RanStatement> busyRan = statementsRunBy([&] { report.computeDay(utf8ToWide(busyDay)); });
    const std::vector<RanStatement> otherRan = statementsRunBy([&] { report.computeDay(utf8ToWide(otherDay)); });
    ShopStatements busy(busyRan, busyDay, busyDay);
    ShopStatements other(otherRan, otherDay, otherDay);
    if (!busy.ok || !other.ok) {
        state.SkipWithError("the raw statements are not the ones the summary ran");
        return;
    }
    bool which = false;
    for (auto _ : state) {
        which = !which;
        (which ? busy : other).runAll();
    }
    state.counters["statements"] = static_cast<double>(busyRan.size());
}
BENCHMARK(RawDailySummaryDay)->Unit(benchmark::kMillisecond);

// The report shown once with the watch, for what its raw partner needs of it.
ShownReport observe(const std::function<void(tyxComponent*)>& show, const tyxString& title)
{
    ShownReport report;
    PreviewWatch watch;
    watch.act = [&](tyxDialog&, tyxReportViewer& viewer) {
        report.pageRows = viewer.getRecordCount() == 0 ? 0 : viewer.getLastShownRow() - viewer.getFirstRow() + 1;
        report.width = viewer.getBounds().width;
        report.height = viewer.getBounds().height;
        return false;
    };
    report.statements = statementsRunBy([&] { report.shown = runPreview(watch, show, title); });
    return report;
}

void showYear(tyxComponent* parent, void (*show)(tyxComponent*, const tyxString&, const tyxString&))
{
    show(parent, utf8ToWide(yearFrom), utf8ToWide(yearTo));
}

// A raw partner's first page each round, after the report was shown once to learn it.
void rawPreviewRounds(benchmark::State& state, void (*show)(tyxComponent*, const tyxString&, const tyxString&),
                      const char16_t* title, const RawLayout& layout)
{
    const ShownReport report = observe([&](tyxComponent* parent) { showYear(parent, show); }, title);
    RawPreview raw(report, layout, tyxString(title).toUtf8().c_str());
    if (!report.shown || !raw.ok()) {
        state.SkipWithError("the report did not show, or the raw statements are not the ones it ran");
        return;
    }
    for (auto _ : state)
        raw.build();
    state.counters["statements"] = static_cast<double>(report.statements.size());
    state.counters["page rows"] = static_cast<double>(report.pageRows);
}

// A figures report of the year from the call to its painted preview (then closed).
void figuresReport(benchmark::State& state, void (*show)(tyxComponent*, const tyxString&, const tyxString&),
                   const char16_t* title)
{
    for (auto _ : state) {
        PreviewWatch watch;
        const bool shown = runPreview(watch, [&](tyxComponent* parent) { showYear(parent, show); }, title);
        checkPreview(state, shown, tyxString(title).toUtf8().c_str());
        if (!shown)
            break;
    }
}

double figure(const Figures& f, const char* name)
{
    const auto found = f.find(name);
    return found == f.end() ? 0 : found->second;
}
// The sales figures as the reports show them: each rounded to cents.
double sales(const Figures& f) { return cents(figure(f, "SalesTotal")); }
double discount(const Figures& f) { return cents(figure(f, "DiscountTotal")); }
double tax(const Figures& f) { return cents(figure(f, "TaxTotal")); }

const RawLayout taxTotalsLayout{{}, [](const Figures& f) {
                                    const double t1 = figure(f, "Tax1"), t2 = figure(f, "Tax2"),
                                                 t3 = figure(f, "Tax3"), vat = figure(f, "VAT");
                                    return std::vector<RawRow>{ruleRow,
                                                               figureRow("Tax-1 Total: ", t1),
                                                               figureRow("Tax-2 Total: ", t2),
                                                               figureRow("Tax-3 Total: ", t3),
                                                               figureRow("VAT Total: ", vat),
                                                               ruleRow,
                                                               figureRow("Total Collected Taxes: ",
                                                                         t1 + t2 + t3 + vat)};
                                }};
const RawLayout revenueLayout{{}, [](const Figures& f) {
                                  const double returns = figure(f, "ReturnsTotal");
                                  RawRow discounts = figureRow("Discounts Total: ", discount(f));
                                  discounts[1].text = "-" + discounts[1].text;
                                  return std::vector<RawRow>{ruleRow,
                                                             figureRow("Sales Total: ", sales(f)),
                                                             figureRow("Returns Total: ", returns),
                                                             discounts,
                                                             ruleRow,
                                                             figureRow("Net Revenue: ",
                                                                       sales(f) - returns - discount(f))};
                              }};
const RawLayout profitLayout{{},
                             [](const Figures& f) {
                                 return std::vector<RawRow>{
                                     figureRow("Sales Total with Taxes: ", sales(f) - discount(f) + tax(f)),
                                     figureRow("Sales Total without Taxes: ", sales(f) - discount(f)),
                                     figureRow("Profit Total: ", sales(f) - discount(f) - figure(f, "CostTotal"))};
                             },
                             4, 4};

void TaxTotalsYear(benchmark::State& state) { figuresReport(state, &showTaxTotalsReport, u"TAX REPORT TOTALS"); }
BENCHMARK(TaxTotalsYear)->Unit(benchmark::kMillisecond);
void RawTaxTotalsYear(benchmark::State& state)
{
    rawPreviewRounds(state, &showTaxTotalsReport, u"TAX REPORT TOTALS", taxTotalsLayout);
}
BENCHMARK(RawTaxTotalsYear)->Unit(benchmark::kMillisecond);

void RevenueSummaryYear(benchmark::State& state)
{
    figuresReport(state, &showRevenueSummaryReport, u"REVENUE SUMMARY REPORT");
}
BENCHMARK(RevenueSummaryYear)->Unit(benchmark::kMillisecond);
void RawRevenueSummaryYear(benchmark::State& state)
{
    rawPreviewRounds(state, &showRevenueSummaryReport, u"REVENUE SUMMARY REPORT", revenueLayout);
}
BENCHMARK(RawRevenueSummaryYear)->Unit(benchmark::kMillisecond);
void ProfitSummaryYear(benchmark::State& state)
{
    figuresReport(state, &showProfitSummaryReport, u"PROFIT SUMMARY REPORT");
}
BENCHMARK(ProfitSummaryYear)->Unit(benchmark::kMillisecond);
void RawProfitSummaryYear(benchmark::State& state)
{
    rawPreviewRounds(state, &showProfitSummaryReport, u"PROFIT SUMMARY REPORT", profitLayout);
}
BENCHMARK(RawProfitSummaryYear)->Unit(benchmark::kMillisecond);

// The year's reconciliation printed to the "PDF" printer, to its written file.
void printReconciliation()
{
    Shop& s = shop();
    s.clearPrints();
    native::clearModalAnswers();
    native::pushModalAnswer({1, "PDF"});
    showReconciliationReport(s.frame.get(), utf8ToWide(yearFrom), utf8ToWide(yearTo));
}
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
// Raw: the statements the reconciliation ran (its PDF is the line printer's, timed in
// bench_printing).
void RawReconciliationYear(benchmark::State& state)
{
    const std::vector<RanStatement> ran = statementsRunBy(&printReconciliation);
    native::clearModalAnswers();
    ShopStatements raw(ran, yearFrom, yearTo);
    if (!raw.ok) {
        state.SkipWithError("the raw statements are not the ones the reconciliation ran");
        return;
    }
    std::int64_t rows = 0;
    for (auto _ : state)
        rows = raw.runAll();
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["statements"] = static_cast<double>(ran.size());
}
BENCHMARK(RawReconciliationYear)->Unit(benchmark::kMillisecond);

// The listings of the year: the builder, title and what the raw partner lays out.
struct Listing {
    void (*show)(tyxComponent*, const tyxString&, const tyxString&);
    const char16_t* title;
    RawLayout layout;
};

void showYearPayments(tyxComponent* parent, const tyxString& from, const tyxString& to)
{
    showPaymentsReport(parent, from, to, tyxString());
}

// A foot of a rule and "TOTAL:" under the first column, then the amounts.
std::function<std::vector<RawRow>(const Figures&)> totalsFoot(int firstWidth,
                                                               std::vector<double (*)(const Figures&)> amounts)
{
    return [firstWidth, amounts](const Figures& f) {
        RawRow totals{{"TOTAL:", firstWidth, 0, rawStatics}};
        for (auto amount : amounts)
            totals.push_back({amountText(amount(f)), 1, 2, rawStatics});
        return std::vector<RawRow>{ruleRow, totals};
    };
}
double tax1(const Figures& f) { return figure(f, "Tax1"); }
double tax2(const Figures& f) { return figure(f, "Tax2"); }
double tax3(const Figures& f) { return figure(f, "Tax3"); }
double vat(const Figures& f) { return figure(f, "VAT"); }
double lineTotal(const Figures& f) { return sales(f) - discount(f) + tax(f); }

const Listing& listing(int which)
{
    static const std::vector<RawColumn> taxes = {
        {"Tax-1", 1, 2, "Tax1", 'a'}, {"Tax-2", 1, 2, "Tax2", 'a'}, {"Tax-3", 1, 2, "Tax3", 'a'},
        {"VAT", 1, 2, "VAT", 'a'}};
    auto withTaxes = [](std::vector<RawColumn> columns) {
        columns.insert(columns.end(), taxes.begin(), taxes.end());
        return columns;
    };
    static const std::vector<Listing> listings = {
        {&showDetailedSalesReport,
         u"DETAILED SALES REPORT",
         {{{"Product", 3, 0, "Name", 't'},
           {"Subtotal", 1, 2, "SalesTotal", 'a'},
           {"Discount", 1, 2, "DiscountTotal", 'a'},
           {"Taxes", 1, 2, "TaxTotal", 'a'},
           {"Total", 1, 2, "LineTotal", 'a'}},
          totalsFoot(3, {&sales, &discount, &tax, &lineTotal})}},
        {&showTaxSummaryReport,
         u"TAX REPORT SUMMARY BY DAY",
         {withTaxes({{"Date", 2, 0, "lastupdatedate", 'd'}}), totalsFoot(2, {&tax1, &tax2, &tax3, &vat})}},
        {&showTaxDetailReport,
         u"DETAILED TAX REPORT",
         {withTaxes({{"Date", 2, 0, "lastupdatedate", 'd'}, {"Transaction Type", 2, 0, "transactiontype", 't'}}),
          [](const Figures& f) {
              RawRow totals{{"TOTAL:", 2, 0, rawStatics}, {"", 2, 0, rawStatics}};
              for (double amount : {tax1(f), tax2(f), tax3(f), vat(f)})
                  totals.push_back({amountText(amount), 1, 2, rawStatics});
              return std::vector<RawRow>{ruleRow, totals};
          }}},
        {&showYearPayments,
         u"RECEIVED PAYMENTS REPORT",
         {{{"Date", 1, 4, "PaymentDate", 'd'},
           {"Customer", 3, 0, "CustomerName", 't'},
           {"Order", 3, 0, "OrderNumber", 't'},
           {"LayawayItemID", 3, 0, "LayawayItemID", 't'},
           {"Amount", 1, 2, "PaymentAmount", 'a'}},
          [](const Figures&) { return std::vector<RawRow>{}; }}},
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

// Raw: the statements the report ran, the foot's figures read to their end and the listing
// stepped to the rows of its first page, and that page laid out.
void RawListingFirstPage(benchmark::State& state)
{
    nameListing(state);
    const Listing& l = listing(static_cast<int>(state.range(0)));
    rawPreviewRounds(state, l.show, l.title, l.layout);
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

// Raw: the next page's rows of the open listing stepped and the page laid out with the foot
// of the figures read once; at its end the listing is run again (untimed) to its first row.
void RawListingNextPage(benchmark::State& state)
{
    nameListing(state);
    const Listing& l = listing(static_cast<int>(state.range(0)));
    const ShownReport report = observe([&](tyxComponent* parent) { showYear(parent, l.show); }, l.title);
    RawPreview raw(report, l.layout, tyxString(l.title).toUtf8().c_str());
    if (!report.shown || !raw.ok() || report.pageRows <= 0) {
        state.SkipWithError("the report did not show, or the raw statements are not the ones it ran");
        return;
    }
    Figures figures;
    for (std::size_t i = 0; i < raw.figureStatements(); ++i)
        addFigures(raw.statements.statements[i], figures);
    bool atEnd = true;
    for (auto _ : state) {
        if (atEnd) {
            // A grouped statement gives its first row only once every line is read.
            state.PauseTiming();
            sqlite3_reset(raw.statements.statements.back());
            atEnd = !raw.nextPage(figures);
            state.ResumeTiming();
        }
        atEnd = !raw.nextPage(figures);
    }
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

// Raw: the statements the report ran, each to its end.
void RawListingWholeSpool(benchmark::State& state)
{
    nameListing(state);
    const Listing& l = listing(static_cast<int>(state.range(0)));
    const ShownReport report = observe([&](tyxComponent* parent) { showYear(parent, l.show); }, l.title);
    ShopStatements raw(report.statements, yearFrom, yearTo);
    if (!report.shown || !raw.ok) {
        state.SkipWithError("the report did not show, or the raw statements are not the ones it ran");
        return;
    }
    std::int64_t rows = 0;
    for (auto _ : state)
        rows = raw.runAll();
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(RawListingWholeSpool)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
