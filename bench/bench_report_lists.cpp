// The report lists over a year of a busy shop (ShopYear.h with ShopYearExtras.h: about
// 1,000,000 order lines, 100,000 customers and products, the clerks' clock records, December's
// lines still to ship, a month of two fuel tanks, a year of rentals): the "Filtered Reports"
// dialog's Show Report to its painted first page (the sales lines whose name contains a text,
// the customers whose telephone starts with one) and its export of 100,000 rows to workbooks;
// the unshipped orders', the inventory's and the rentals' first painted page; the year's labour
// report and a month's tank reconciliation printed to their PDF. Each is next to raw sqlite3
// running the same statements (the count and the first 50 rows, or the statement stepped), and
// the export next to raw libxlsxwriter writing the same cells. A first page's raw partner runs
// the statements the report ran (traced from its own run) to the rows of its page and lays the
// page out with raw Pango/Cairo (RawReportPage.h).
//
// The dialog and the previews run modally as the reports menu runs them; a timer of the frame
// acts on them once their loop has painted them, then closes them. The shop file is made once
// in the build folder and reused until this program is rebuilt.
#include "app/reports/CatalogueReports.h"
#include "app/reports/FilteredReports.h"
#include "app/reports/FulfilmentReports.h"
#include "app/reports/RentalReports.h"
#include "app/reports/StaffReports.h"
#include "app/reports/TankReconciliationReport.h"
#include "bench/ReportBenchShop.h"
#include "bench/BenchScreens.h"
#include "bench/BenchShopFile.h"
#include "bench/BenchSqlite.h"
#include "bench/RawReportPage.h"
#include "bench/ShopYear.h"
#include "bench/ShopYearExtras.h"
#include "framework/core/App_Software.h"
#include "framework/core/MessageHook.h"
#include "framework/core/tyxApplication.h"
#include "framework/platform/MessageQueue.h"
#include "framework/platform/Timers.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFrame.h"
#include "framework/widgets/tyxGridDatabase.h"
#include "framework/widgets/tyxReportViewer.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <xlsxwriter.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace benchSqlite;
using Clock = std::chrono::steady_clock;

const ShopYearCounts counts;
const ShopYearExtraCounts extras;
const std::string yearFrom = std::to_string(counts.year) + "0101";
const std::string yearTo = std::to_string(counts.year) + "1231";
const std::string monthFrom = std::to_string(counts.year) + "1201";
const std::string monthTo = std::to_string(counts.year) + "1231";

struct Shop : ReportBenchShop {
    Shop()
        : ReportBenchShop(
              "report-lists", "report-lists-shop.db",
              [](BenchShopFile& shop) {
                  shopYear::fill(shop.raw, counts);
                  shopYearExtras::fill(shop.raw, counts, extras);
              },
              [](BenchShopFile& shop) {
                  return shop.count("SELECT COUNT(*) FROM OrderHeader") == counts.orders &&
                         shop.count("SELECT COUNT(*) FROM Customer") == extras.customers &&
                         shop.count("SELECT COUNT(*) FROM ProductRentalHistory") == extras.rentals;
              })
    {
    }
};

Shop& shop()
{
    static Shop made;
    return made;
}

// The window the user sees on top, when it is one of the program's and not the frame.
tyxWindow* activeScreen(native::WindowHandle frame)
{
    const native::WindowHandle active = native::getActiveWindow();
    if (active == frame || active == native::noWindow || native::getUserData(active) == nullptr)
        return nullptr;
    return static_cast<tyxWindow*>(native::getUserData(active));
}

void closeActive()
{
    native::Message close;
    close.code = native::MessageCode::close;
    native::postMessage(native::getActiveWindow(), close);
}

// --- Previews -------------------------------------------------------------------------------

// What the frame's timer does once a preview is up and painted: act on it, then close it.
struct PreviewWatch {
    std::function<void(tyxReportViewer&)> act;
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
    auto* dialog = dynamic_cast<tyxDialog*>(activeScreen(frame));
    tyxReportViewer* viewer = watch && dialog ? viewerOf(*dialog) : nullptr;
    if (viewer == nullptr)
        return;
    // Paints come before timers, so a preview seen here has had its first paint.
    watch->painted = viewer->getRowsPerPage() > 0 || viewer->getRecordCount() == 0;
    if (!watch->painted)
        return;
    watch->title = dialog->getTitle();
    if (watch->act)
        watch->act(*viewer);
    watch->act = nullptr;
    closeActive();
}

// A builder from the call to its painted first page, each round; the rows of that page are
// counted. A preview that never came (a builder not written yet) is timed as it is and said.
void firstPage(benchmark::State& state, const std::function<void(tyxComponent*)>& show, const tyxString& title)
{
    Shop& s = shop();
    std::int64_t rows = 0;
    std::int64_t records = 0;
    bool shown = true;
    for (auto _ : state) {
        PreviewWatch watch;
        watch.act = [&](tyxReportViewer& viewer) {
            rows = viewer.getLastShownRow() - viewer.getFirstRow() + 1;
            records = viewer.getRecordCount();
        };
        watching() = &watch;
        native::setTimer(s.frame->getHandle(), 7, 1, &watchPreview);
        show(s.frame.get());
        native::killTimer(s.frame->getHandle(), 7);
        watching() = nullptr;
        shown = shown && watch.painted && watch.title.startsWith(title, 0);
    }
    if (s.boxes != 0)
        state.SkipWithError(("a box: " + s.lastBox).c_str());
    else if (!shown)
        state.SetLabel("no preview came");
    state.counters["page rows"] = static_cast<double>(rows);
    state.counters["spooled"] = static_cast<double>(records);
}

// A report's first page as it showed once (untimed), for its raw partner: the statements it
// ran, the rows of its page, the viewer's size and the preview's title.
struct ShownPage {
    std::vector<rawReport::RanStatement> statements;
    std::int64_t rows = 0;
    int width = 0;
    int height = 0;
    tyxString title;
    bool shown = false;
};
ShownPage observe(const std::function<void(tyxComponent*)>& show, const tyxString& title)
{
    Shop& s = shop();
    ShownPage page;
    PreviewWatch watch;
    watch.act = [&](tyxReportViewer& viewer) {
        page.rows = viewer.getRecordCount() == 0 ? 0 : viewer.getLastShownRow() - viewer.getFirstRow() + 1;
        page.width = viewer.getBounds().width;
        page.height = viewer.getBounds().height;
    };
    page.statements = rawReport::statementsRunBy(s.raw, [&] {
        watching() = &watch;
        native::setTimer(s.frame->getHandle(), 7, 1, &watchPreview);
        show(s.frame.get());
        native::killTimer(s.frame->getHandle(), 7);
        watching() = nullptr;
    });
    page.title = watch.title;
    page.shown = watch.painted && watch.title.startsWith(title, 0) && s.boxes == 0;
    return page;
}

// Raw: the statements the report ran (values bound in turns from and to), the listing's
// stepped to the rows of its page, and the page laid out: the title head, the headings, a
// rule and the rows.
void rawFirstPage(benchmark::State& state, const std::function<void(tyxComponent*)>& show, const tyxString& title,
                  rawReport::RawStyle titleStyle, rawReport::RawStyle headingStyle,
                  const std::vector<rawReport::RawColumn>& columns, const std::string& from = {},
                  const std::string& to = {})
{
    using namespace rawReport;
    const ShownPage shown = observe(show, title);
    RawStatements raw(shop().raw, shown.statements, from, to);
    if (!shown.shown || !raw.ok) {
        state.SkipWithError("the report did not show, or the raw statements are not the ones it ran");
        return;
    }
    std::vector<RawRow> head{{{shown.title.toUtf8(), 100, 4, titleStyle}}, {}};
    RawRow headings;
    for (const RawColumn& column : columns)
        headings.push_back({column.heading, column.width, column.alignment, headingStyle});
    head.push_back(headings);
    head.push_back(ruleRow);
    RawPage page(std::max(shown.width, 1), std::max(shown.height, 1));
    sqlite3_stmt* listing = raw.statements.back();
    for (auto _ : state) {
        for (std::size_t i = 0; i + 1 < raw.statements.size(); ++i)
            readAll(raw.statements[i]);
        const std::vector<RawRow> rows = pageRows(listing, columns, static_cast<int>(shown.rows));
        sqlite3_reset(listing);
        page.paint(head, rows, {});
    }
    state.counters["page rows"] = static_cast<double>(shown.rows);
    state.counters["statements"] = static_cast<double>(shown.statements.size());
}

// A printed report from the call to its PDF on the "PDF" printer.
void toPdf(benchmark::State& state, const std::function<void(tyxComponent*)>& print)
{
    Shop& s = shop();
    bool printed = true;
    std::uintmax_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.clearPrints();
        native::clearModalAnswers();
        native::pushModalAnswer({1, "PDF"});
        state.ResumeTiming();
        print(s.frame.get());
        state.PauseTiming();
        const auto files = s.prints();
        printed = printed && files.size() == 1;
        std::error_code ignored;
        bytes = files.empty() ? 0 : std::filesystem::file_size(files.front(), ignored);
        state.ResumeTiming();
    }
    native::clearModalAnswers();
    if (s.boxes != 0)
        state.SkipWithError(("a box: " + s.lastBox).c_str());
    else if (!printed)
        state.SetLabel("no PDF written");
    state.counters["PDF bytes"] = static_cast<double>(bytes);
}

// Raw: a statement's first rows (all of them with limit -1), each column read as text.
std::int64_t readRows(sqlite3_stmt* statement, std::int64_t limit)
{
    std::int64_t rows = 0;
    std::string text;
    while ((limit < 0 || rows < limit) && sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            text = columnText(statement, column);
        ++rows;
    }
    sqlite3_reset(statement);
    benchmark::DoNotOptimize(text);
    return rows;
}

// Raw statements each round: values bound in order, each read to limit rows.
void rawRounds(benchmark::State& state, const std::vector<std::pair<std::string, std::vector<std::string>>>& sqls,
               std::int64_t limit)
{
    std::vector<sqlite3_stmt*> statements;
    for (const auto& [sql, values] : sqls) {
        statements.push_back(prepare(shop().raw, sql.c_str()));
        for (std::size_t i = 0; i < values.size(); ++i)
            bindText(statements.back(), static_cast<int>(i + 1), values[i]);
    }
    std::int64_t rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (sqlite3_stmt* statement : statements)
            rows += readRows(statement, limit);
    }
    for (sqlite3_stmt* statement : statements)
        sqlite3_finalize(statement);
    state.counters["rows"] = static_cast<double>(rows);
}

// --- The filtered reports dialog -------------------------------------------------------------

// A condition of the dialog and, for the export, the answers its prompts get.
struct FilteredCase {
    const char16_t* reportType;
    const char16_t* filterBy; // the Filter By item's text; empty for the whole table
    const char16_t* operatorValue;
    const char16_t* value;
    // Once the first page is painted: queues the export's answers; its time is then what
    // is measured instead of the Show Report's.
    void (*prepareExport)() = nullptr;
    bool (*exported)() = nullptr;
};

struct FilteredRun {
    const FilteredCase* what = nullptr;
    int stage = 0;
    int waited = 0;
    Clock::time_point started;
    double seconds = 0;
    std::int64_t rows = 0;
    std::int64_t pageRows = 0;
    bool exported = false;
};
FilteredRun*& filteredRun()
{
    static FilteredRun* current = nullptr;
    return current;
}

// A click in the middle of a laid-out button, posted as the user's mouse gives it.
void click(native::WindowHandle window, const tyxComponent& button)
{
    const tyxRect r = button.getBounds();
    native::Message message;
    message.x = r.x + r.width / 2;
    message.y = r.y + r.height / 2;
    message.clickCount = 1;
    message.code = native::MessageCode::leftButtonDown;
    message.leftButtonDown = true;
    native::postInput(window, message);
    message.code = native::MessageCode::leftButtonUp;
    message.leftButtonDown = false;
    native::postInput(window, message);
}

// The dialog as the user works it, one step a tick so it paints in between: the report type,
// the condition, then a click on "Show Report"; once the grid has painted its first page the
// time since the click is taken; for the export then a click on "Export" and the time until
// its last prompt was answered. Then the dialog closes.
void driveFiltered(native::WindowHandle frame, std::uint64_t, std::uint64_t)
{
    FilteredRun* run = filteredRun();
    auto* dialog = dynamic_cast<FilteredReports*>(activeScreen(frame));
    if (run == nullptr || dialog == nullptr)
        return;
    const native::WindowHandle window = native::getActiveWindow();
    tyxGridDatabase& grid = dialog->getGrid();
    switch (run->stage) {
    case 0:
        dialog->getReportTypeCombo().setSelectedText(run->what->reportType);
        if (*run->what->filterBy) {
            dialog->getFilterByCombo().setSelectedText(run->what->filterBy);
            dialog->getOperatorCombo().setSelectedValue(run->what->operatorValue);
            dialog->getValueField().setText(run->what->value);
        }
        run->stage = 1;
        return;
    case 1:
        run->started = Clock::now();
        click(window, dialog->getShowReportButton());
        run->stage = 2;
        return;
    case 2:
        if (grid.getLastShownRow() < 0 && ++run->waited < 1000)
            return;
        run->seconds = std::chrono::duration<double>(Clock::now() - run->started).count();
        run->rows = grid.getRowCount();
        run->pageRows = grid.getLastShownRow() - grid.getFirstVisibleRow() + 1;
        if (run->what->prepareExport && run->rows > 0) {
            run->what->prepareExport();
            run->stage = 3;
            run->waited = 0;
            run->started = Clock::now();
            click(window, dialog->getExportButton());
            return;
        }
        break;
    default:
        // The export runs within the click; its prompts have all been answered after it.
        if (native::pendingModalAnswers() != 0 && ++run->waited < 1000)
            return;
        run->seconds = std::chrono::duration<double>(Clock::now() - run->started).count();
        run->exported = run->what->exported();
        native::clearModalAnswers();
        break;
    }
    run->stage = 4;
    closeActive();
}

// Each round opens the dialog as the reports menu does, works it and times the step.
void filteredRounds(benchmark::State& state, const FilteredCase& what)
{
    Shop& s = shop();
    FilteredRun last;
    for (auto _ : state) {
        FilteredRun run;
        run.what = &what;
        filteredRun() = &run;
        native::setTimer(s.frame->getHandle(), 8, 1, &driveFiltered);
        openFilteredReports(s.frame.get());
        native::killTimer(s.frame->getHandle(), 8);
        filteredRun() = nullptr;
        state.SetIterationTime(run.stage == 4 ? run.seconds : 0);
        last = run;
    }
    if (s.boxes != 0)
        state.SkipWithError(("a box: " + s.lastBox).c_str());
    else if (last.stage != 4)
        state.SetLabel("no Filtered Reports dialog came");
    else if (last.rows <= 0)
        state.SetLabel("no rows listed");
    else if (what.prepareExport && !last.exported)
        state.SetLabel("the workbooks were not all written");
    state.counters["rows"] = static_cast<double>(last.rows);
    state.counters["page rows"] = static_cast<double>(last.pageRows);
}

// The grid's reading as the record layer phrases it on SQLite: the condition with the
// active-row test, newest change first, the first window of 50 rows and the count. A
// "contains" is counted first, and with few matches its window is ordered without the index
// (one scan and a sort of the matches rather than a walk of the whole index); a prefix reads
// the window first through the index. Either carries the schema's version.
const std::string activeRows = "(isActive<>'N' COLLATE NOCASE or isActive IS NULL  )";
const std::string newestFirst = " ORDER BY lastupdatedate DESC, lastupdatetime DESC, NativeID DESC";
const std::string newestFirstUnindexed = " ORDER BY +lastupdatedate DESC, +lastupdatetime DESC, +NativeID DESC";
const std::string firstWindow = " LIMIT 50 OFFSET 0";
const std::string withVersion = ", (SELECT schema_version FROM pragma_schema_version) as SchemaVersion";
const std::string salesCondition = " FROM OrderDetail WHERE Name LIKE ?1 ESCAPE '!' and " + activeRows;
const std::string customersCondition = " FROM Customer WHERE Telephone LIKE ?1 ESCAPE '!' and " + activeRows;

// "Sales", Name contains "number 4711": about a hundred of the year's lines.
const FilteredCase salesContains{u"Sales", u"Name", u"contains", u"number 4711"};
void FilteredSalesNameContains(benchmark::State& state) { filteredRounds(state, salesContains); }
BENCHMARK(FilteredSalesNameContains)->UseManualTime()->Unit(benchmark::kMillisecond);
void RawFilteredSalesNameContains(benchmark::State& state)
{
    rawRounds(state,
              {{"SELECT count(*) as TotalMatchingRecordCount" + withVersion + salesCondition, {"%number 4711%"}},
               {"SELECT *" + salesCondition + newestFirstUnindexed + firstWindow, {"%number 4711%"}}},
              -1);
}
BENCHMARK(RawFilteredSalesNameContains)->Unit(benchmark::kMillisecond);

// "Customers", Telephone starts with "555-1": one in nine of the first 20,000.
const FilteredCase customersStartWith{u"Customers", u"Telephone", u"startsWith", u"555-1"};
void FilteredCustomersTelephoneStartsWith(benchmark::State& state) { filteredRounds(state, customersStartWith); }
BENCHMARK(FilteredCustomersTelephoneStartsWith)->UseManualTime()->Unit(benchmark::kMillisecond);
void RawFilteredCustomersTelephoneStartsWith(benchmark::State& state)
{
    rawRounds(state,
              {{"SELECT *" + withVersion + customersCondition + newestFirst + firstWindow, {"555-1%"}},
               {"SELECT count(*) as TotalMatchingRecordCount" + customersCondition, {"555-1%"}}},
              -1);
}
BENCHMARK(RawFilteredCustomersTelephoneStartsWith)->Unit(benchmark::kMillisecond);

// Every customer listed, then "Export", "Export to Excel" into a fresh folder: 20 workbooks.
std::string exportFolder() { return shop().folder + "/export"; }
void prepareExport()
{
    std::error_code ignored;
    std::filesystem::remove_all(exportFolder(), ignored);
    std::filesystem::create_directories(exportFolder(), ignored);
    native::clearModalAnswers();
    native::pushModalAnswer({FilteredReports::exportToExcelCommand, ""});
    native::pushModalAnswer({1, exportFolder()});
    native::pushModalAnswer({AnswerNo, ""});
    native::pushModalAnswer({AnswerOk, ""});
}
bool exported()
{
    return native::pendingModalAnswers() == 0 && std::filesystem::exists(exportFolder() + "/output_20.xlsx") &&
           !std::filesystem::exists(exportFolder() + "/output_21.xlsx");
}
const FilteredCase customersExport{u"Customers", u"", u"", u"", &prepareExport, &exported};
void FilteredCustomersExportToWorkbooks(benchmark::State& state) { filteredRounds(state, customersExport); }
BENCHMARK(FilteredCustomersExportToWorkbooks)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Raw: the same rows read and written as the same text cells, 5000 a workbook.
void RawCustomersExportToWorkbooks(benchmark::State& state)
{
    const std::string out = shop().folder + "/raw-export";
    sqlite3_stmt* rows = prepare(shop().raw, ("SELECT FirstName, LastName, AddressLine1, Telephone FROM Customer WHERE " +
                                              activeRows + newestFirst)
                                                 .c_str());
    std::int64_t written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(out);
        std::filesystem::create_directories(out);
        state.ResumeTiming();
        written = 0;
        bool more = sqlite3_step(rows) == SQLITE_ROW;
        for (int file = 1; more; ++file) {
            const std::string path = out + "/output_" + std::to_string(file) + ".xlsx";
            lxw_workbook* workbook = workbook_new(path.c_str());
            lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Sheet1");
            lxw_format* wrap = workbook_add_format(workbook);
            format_set_text_wrap(wrap);
            const char* captions[] = {"First Name", "Last Name", "Address", "Telephone"};
            for (lxw_col_t c = 0; c < 4; ++c)
                worksheet_write_string(sheet, 0, c, captions[c], wrap);
            for (lxw_row_t s = 1; s <= 5000 && more; ++s, ++written) {
                for (int c = 0; c < 4; ++c) {
                    const unsigned char* text = sqlite3_column_text(rows, c);
                    if (text && *text)
                        worksheet_write_string(sheet, s, static_cast<lxw_col_t>(c),
                                               reinterpret_cast<const char*>(text), nullptr);
                }
                more = sqlite3_step(rows) == SQLITE_ROW;
            }
            if (workbook_close(workbook) != LXW_NO_ERROR)
                state.SkipWithError("libxlsxwriter could not write a file");
        }
        sqlite3_reset(rows);
    }
    sqlite3_finalize(rows);
    state.counters["rows"] = static_cast<double>(written);
}
BENCHMARK(RawCustomersExportToWorkbooks)->Unit(benchmark::kMillisecond)->Iterations(3);

// --- Report builders ------------------------------------------------------------------------

void UnshippedOrdersFirstPage(benchmark::State& state)
{
    firstPage(state, [](tyxComponent* parent) { showUnshippedOrdersReport(parent); },
              u"Orders that have NOT been shipped");
}
BENCHMARK(UnshippedOrdersFirstPage)->Unit(benchmark::kMillisecond);
void RawUnshippedOrdersFirstPage(benchmark::State& state)
{
    rawFirstPage(state, [](tyxComponent* parent) { showUnshippedOrdersReport(parent); },
                 u"Orders that have NOT been shipped", rawReport::rawSmallTitle, rawReport::rawSmallStatics,
                 {{"ORDER DATE", 1, 0, "OrderDate", 's'},
                  {"ORDER#", 1, 0, "OrderNo", 't'},
                  {"CUSTOMER", 2, 0, "CustomerName", 't'},
                  {"SKU", 2, 0, "ProductSku", 't'},
                  {"PRODUCT", 2, 0, "ProductName", 't'},
                  {"ORDERED QUANTITY", 1, 4, "OrderQuantity", 't'},
                  {"RETURNED QUANTITY", 1, 4, "ReturnedQuantity", 't'},
                  {"SHIPPED QTY", 1, 4, "ShippedQuantity", 't'},
                  {"UN-SHIPPED QTY", 1, 4, "Remaining", 't'}});
}
BENCHMARK(RawUnshippedOrdersFirstPage)->Unit(benchmark::kMillisecond);

void InventoryFirstPage(benchmark::State& state)
{
    firstPage(state, [](tyxComponent* parent) { showInventoryReport(parent); }, u"PRODUCT INVENTORY REPORT");
}
BENCHMARK(InventoryFirstPage)->Unit(benchmark::kMillisecond);
void RawInventoryFirstPage(benchmark::State& state)
{
    rawFirstPage(state, [](tyxComponent* parent) { showInventoryReport(parent); }, u"PRODUCT INVENTORY REPORT",
                 rawReport::rawTitle, rawReport::rawStatics,
                 {{"Name", 2, 0, "Name", 't'},
                  {"Initial Inventory", 1, 2, "InitialInventory", 't'},
                  {"Minimum Inventory", 1, 2, "MinimumInventory", 't'},
                  {"Maximum Inventory", 1, 2, "MaximumInventory", 't'},
                  {"Current Inventory", 1, 2, "CurrentInventory", 't'}});
}
BENCHMARK(RawInventoryFirstPage)->Unit(benchmark::kMillisecond);

void RentedOutProductsFirstPage(benchmark::State& state)
{
    firstPage(state, [](tyxComponent* parent) { showRentedOutProductsReport(parent); },
              u"RENTED OUT PRODUCTS REPORT");
}
BENCHMARK(RentedOutProductsFirstPage)->Unit(benchmark::kMillisecond);
void RawRentedOutProductsFirstPage(benchmark::State& state)
{
    rawFirstPage(state, [](tyxComponent* parent) { showRentedOutProductsReport(parent); },
                 u"RENTED OUT PRODUCTS REPORT", rawReport::rawSmallTitle, rawReport::rawSmallStatics,
                 {{"PRODUCT", 2, 0, "ProductName", 't'},
                  {"SERIAL#", 2, 0, "SerialNumber", 't'},
                  {"RENTED ON", 1, 0, "RentalStartDateTime", 's'},
                  {"CUSTOMER", 2, 0, "CustomerName", 't'}});
}
BENCHMARK(RawRentedOutProductsFirstPage)->Unit(benchmark::kMillisecond);

void RentalHistoryYearFirstPage(benchmark::State& state)
{
    firstPage(state,
              [](tyxComponent* parent) {
                  showRentalHistoryReport(parent, tyxString(), utf8ToWide(yearFrom), utf8ToWide(yearTo));
              },
              u"RENTAL HISTORY REPORT");
}
BENCHMARK(RentalHistoryYearFirstPage)->Unit(benchmark::kMillisecond);
void RawRentalHistoryYearFirstPage(benchmark::State& state)
{
    rawFirstPage(
        state,
        [](tyxComponent* parent) {
            showRentalHistoryReport(parent, tyxString(), utf8ToWide(yearFrom), utf8ToWide(yearTo));
        },
        u"RENTAL HISTORY REPORT", rawReport::rawSmallTitle, rawReport::rawSmallStatics,
        {{"SERIAL NUMBER", 2, 0, "SerialNumber", 't'},
         {"RENTED ON", 1, 0, "RentalDateTime", 's'},
         {"RETURNED ON", 1, 0, "RentalReturnDateTime", 's'},
         {"CUSTOMER", 2, 0, "CustomerName", 't'}},
        yearFrom, yearTo + "235959");
}
BENCHMARK(RawRentalHistoryYearFirstPage)->Unit(benchmark::kMillisecond);

void LabourYearToPdf(benchmark::State& state)
{
    toPdf(state, [](tyxComponent* parent) {
        showTimeClockReport(parent, utf8ToWide(yearFrom), utf8ToWide(yearTo));
    });
}
BENCHMARK(LabourYearToPdf)->Unit(benchmark::kMillisecond);
void RawLabourYear(benchmark::State& state)
{
    rawRounds(state,
              {{"SELECT Employee.FirstName AS FirstName, Employee.LastName AS LastName, ClockInOutRecord.* FROM ClockInOutRecord LEFT OUTER "
                "JOIN Employee ON Employee.tyxuid = ClockInOutRecord.ClockedInEmployeeID WHERE "
                "(ClockInOutRecord.ClockInDate >= ?1 AND ClockInOutRecord.ClockInDate <= ?2) OR "
                "(ClockInOutRecord.ClockOutDate >= ?3 AND ClockInOutRecord.ClockOutDate <= ?4) ORDER BY "
                "ClockInOutRecord.ClockedInEmployeeID",
                {yearFrom, yearTo, yearFrom, yearTo}}},
              -1);
}
BENCHMARK(RawLabourYear)->Unit(benchmark::kMillisecond);

// The gas station's edition for the tank's report, the shop's again after it.
struct GasStationEdition {
    GasStationEdition() { App_Software::instance()->setEditionForTesting(u"VexaGasStation"); }
    ~GasStationEdition() { App_Software::instance()->setEditionForTesting(u"VexaRetail"); }
    GasStationEdition(const GasStationEdition&) = delete;
    GasStationEdition& operator=(const GasStationEdition&) = delete;
};

void TankReconciliationMonthToPdf(benchmark::State& state)
{
    shop();
    GasStationEdition edition;
    toPdf(state, [](tyxComponent* parent) {
        showTankReconciliationReport(parent, counts.year, extras.fuelMonth, utf8ToWide(shopYearExtras::tankKey(1)));
    });
}
BENCHMARK(TankReconciliationMonthToPdf)->Unit(benchmark::kMillisecond);
void RawTankReconciliationMonth(benchmark::State& state)
{
    const std::string tank = shopYearExtras::tankKey(1);
    rawRounds(state,
              {{"SELECT * FROM FuelTank WHERE tyxuid=?1 and " + activeRows +
                    " ORDER BY lastupdatetime DESC, NativeID DESC LIMIT 1 OFFSET 0",
                {tank}},
               {"SELECT StickReading FROM FuelSale WHERE EntryDate < ?1 AND TankID = ?2 ORDER BY EntryDate DESC "
                "LIMIT 1",
                {monthFrom, tank}},
               {"SELECT * FROM FuelSale WHERE EntryDate >= ?1 AND EntryDate <= ?2 AND TankID = ?3 ORDER BY EntryDate",
                {monthFrom, monthTo, tank}},
               {"SELECT InvoiceDate, SUM(Volume) AS Volume FROM FuelPurchase WHERE InvoiceDate >= ?1 AND "
                "InvoiceDate <= ?2 AND TankID = ?3 GROUP BY InvoiceDate ORDER BY InvoiceDate",
                {monthFrom, monthTo, tank}}},
              -1);
}
BENCHMARK(RawTankReconciliationMonth)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
