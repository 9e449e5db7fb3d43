// The staff screens on a business of 300 employees with five years of weekly pay (78,000
// payroll entries), 375,000 clock records, seven schedule rows each and their time off:
// the payroll and labour lists opened on a month, the time off on its default range, the
// labour list's next page with its worked times, the all-employees schedule of a day and
// the payroll register of one pay date to "PDF". Each is next to raw sqlite3 (and, for the
// register, raw pango-cairo) doing the same reads and writing ("Raw").
//
// The dates follow today, as the screens' default ranges do: the file is made once in the
// build folder and made again when this program is rebuilt or the data no longer ends
// this week.
#include "app/records/SchemaCreation.h"
#include "app/staff/App_TimeoffDialog.h"
#include "app/staff/ClockInOutDialog.h"
#include "app/staff/EmployeeScheduleDialog.h"
#include "app/staff/PayrollDialog.h"
#include "app/staff/PayrollReport.h"
#include "bench/BenchScreens.h"
#include "bench/BenchShopFile.h"
#include "bench/BenchSqlite.h"
#include "framework/core/DataFolders.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/tyxDatabase.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"
#include "framework/platform/Surface.h"
#include "framework/ui/tyxFrame.h"
#include "framework/ui/tyxGraphics.h"
#include "framework/widgets/tyxGridDatabase.h"

#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#ifndef VEXA_BENCH_DATA_DIR
#define VEXA_BENCH_DATA_DIR "."
#endif

namespace {

using namespace benchSqlite;

constexpr int employees = 300;
constexpr int departments = 12;
constexpr int payWeeks = 260;
constexpr std::int64_t payrollEntries = std::int64_t{employees} * payWeeks;
// Five years of working days, Monday to Friday, each employee clocked in once a day.
constexpr int workDays = 1250;
constexpr std::int64_t clockRecords = std::int64_t{employees} * workDays;
// Four leaves a year each, from five years back to a year ahead.
constexpr int leavesPerEmployee = 24;
constexpr int leaveGap = 91;
constexpr int paintWidth = 1100;
constexpr int paintHeight = 560;

const char* const dayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const firstNames[] = {"Alex", "Blair", "Casey", "Dana", "Eli", "Fran", "Gale", "Hal", "Ira", "Jo",
                                  "Kim", "Lee", "Max", "Noor", "Oli", "Pat", "Quin", "Rae", "Sam", "Toni"};

std::string keyOf(int kind, std::int64_t i) { return benchKey(44, kind, i); }
std::string employeeKey(std::int64_t i) { return keyOf(41, i); }
std::string departmentKey(std::int64_t i) { return keyOf(42, i); }
std::string firstName(std::int64_t i) { return firstNames[i % 20]; }
std::string lastName(std::int64_t i) { return "Worker " + std::to_string(i); }

// 0 for Sunday up to 6 for Saturday.
int weekday(std::int64_t number) { return static_cast<int>(((number % 7) + 11) % 7); }
// Pay day is Friday: the last one on or before today.
std::int64_t lastPayDay()
{
    std::int64_t day = benchToday();
    while (weekday(day) != 5)
        --day;
    return day;
}

// The key and the update stamp of a row written on a date.
void bindStandard(sqlite3_stmt* statement, const std::string& key, const std::string& date, std::int64_t i)
{
    char time[16];
    std::snprintf(time, sizeof time, "%09lld", static_cast<long long>(80000000 + i % 100000000));
    bindText(statement, 1, key);
    bindText(statement, 2, date);
    bindText(statement, 3, time);
    bindText(statement, 4, date + time);
}

const char* const deductionNames[] = {"Federal Tax", "State Tax", "Social Security", "Medicare", "Pension"};

void fillShop(sqlite3* raw)
{
    const std::int64_t now = benchToday();
    const std::string start = benchDateText(now - 5 * 365);
    run(raw, "PRAGMA cache_size=-200000");
    run(raw, "BEGIN");
    sqlite3_stmt* department = benchPrepareInsert(raw, "Department", "Name, Location", 2);
    for (int i = 0; i < departments; ++i) {
        bindStandard(department, departmentKey(i), start, i);
        bindText(department, 5, "Department " + std::to_string(i));
        bindText(department, 6, "Floor " + std::to_string(i % 3));
        step(department);
    }
    sqlite3_finalize(department);

    sqlite3_stmt* employee = benchPrepareInsert(raw, "Employee", "FirstName, LastName, UserName, DepartmentID, HireDate", 5);
    for (int i = 0; i < employees; ++i) {
        bindStandard(employee, employeeKey(i), start, i);
        bindText(employee, 5, firstName(i));
        bindText(employee, 6, lastName(i));
        bindText(employee, 7, "staff" + std::to_string(i));
        bindText(employee, 8, departmentKey(i % departments));
        bindText(employee, 9, start);
        step(employee);
    }
    sqlite3_finalize(employee);

    // Seven days each, the week-end shorter.
    sqlite3_stmt* schedule = benchPrepareInsert(raw, "EmployeeSchedule", "EmployeeID, DayNumber, DayName, StartTime, EndTime", 5);
    for (int i = 0; i < employees; ++i)
        for (int d = 0; d < 7; ++d) {
            const int begin = 8 * 60 + (i % 4) * 30;
            bindStandard(schedule, keyOf(43, i * 7 + d), start, i * 7 + d);
            bindText(schedule, 5, employeeKey(i));
            sqlite3_bind_int(schedule, 6, d + 1);
            bindText(schedule, 7, dayNames[d]);
            bindText(schedule, 8, hhmm(begin));
            bindText(schedule, 9, hhmm(begin + (d == 0 || d == 6 ? 4 : 8) * 60));
            step(schedule);
        }
    sqlite3_finalize(schedule);

    // Every employee paid each Friday for five years; three to five deductions each.
    sqlite3_stmt* pay = benchPrepareInsert(raw, "PayrollRecord",
        "EmployeeID, PaymentDate, ReferenceNumber, GrossPay, NetPay, Deduction1Name, Deduction1Amount, Deduction2Name, "
        "Deduction2Amount, Deduction3Name, Deduction3Amount, Deduction4Name, Deduction4Amount, Deduction5Name, "
        "Deduction5Amount", 15);
    const std::int64_t payDay = lastPayDay();
    std::int64_t n = 0;
    for (int w = 0; w < payWeeks; ++w) {
        const std::string date = benchDateText(payDay - 7 * (payWeeks - 1 - w));
        for (int i = 0; i < employees; ++i, ++n) {
            const double gross = 600 + (i % 50) * 12.5 + (w % 4) * 0.25;
            const int deductions = 3 + i % 3;
            double net = gross;
            bindStandard(pay, keyOf(44, n), date, n);
            bindText(pay, 5, employeeKey(i));
            bindText(pay, 6, date);
            bindText(pay, 7, "PAY-" + std::to_string(100000 + n));
            sqlite3_bind_double(pay, 8, gross);
            for (int d = 0; d < 5; ++d) {
                const double amount = d < deductions ? gross * (0.02 + d * 0.01) : 0;
                net -= amount;
                bindText(pay, 10 + 2 * d, d < deductions ? deductionNames[d] : "");
                sqlite3_bind_double(pay, 11 + 2 * d, static_cast<double>(static_cast<std::int64_t>(amount * 100)) / 100);
            }
            sqlite3_bind_double(pay, 9, static_cast<double>(static_cast<std::int64_t>(net * 100)) / 100);
            step(pay);
        }
    }
    sqlite3_finalize(pay);

    // The working days up to today, each employee once a day: the day shift, or one in
    // ten the night shift to the next morning. Today's records are still open.
    std::vector<std::int64_t> days;
    for (std::int64_t day = now; static_cast<int>(days.size()) < workDays; --day)
        if (weekday(day) != 0 && weekday(day) != 6)
            days.push_back(day);
    sqlite3_stmt* clock = benchPrepareInsert(raw, "ClockInOutRecord",
        "ClockedInEmployeeID, ClockedOutEmployeeID, ClockInDate, ClockInTime, ClockOutDate, ClockOutTime", 6);
    n = 0;
    for (auto day = days.rbegin(); day != days.rend(); ++day) {
        const std::string date = benchDateText(*day);
        for (int i = 0; i < employees; ++i, ++n) {
            const bool night = i % 10 == 9;
            const int in = night ? 22 * 60 : 8 * 60 + static_cast<int>((i * 7 + n) % 45);
            const int out = in + 8 * 60 + static_cast<int>((n * 13) % 40);
            const bool open = *day == now;
            bindStandard(clock, keyOf(45, n), date, n);
            bindText(clock, 5, employeeKey(i));
            bindText(clock, 6, open ? "" : employeeKey(i));
            bindText(clock, 7, date);
            bindText(clock, 8, hhmm(in));
            bindText(clock, 9, open ? "" : benchDateText(*day + (out >= 24 * 60 ? 1 : 0)));
            bindText(clock, 10, open ? "" : hhmm(out));
            step(clock);
        }
    }
    sqlite3_finalize(clock);
    if (n != clockRecords)
        std::abort();

    sqlite3_stmt* leave = benchPrepareInsert(raw, "EmployeeTimeOff",
        "EmployeeID, StartDate, ReturnDate, VacationDays, IsTaken, Note", 6);
    n = 0;
    for (int i = 0; i < employees; ++i)
        for (int k = 0; k < leavesPerEmployee; ++k, ++n) {
            const std::int64_t first = now - 5 * 365 + k * leaveGap + (i * 3) % leaveGap;
            const int length = 1 + static_cast<int>(n % 10);
            bindStandard(leave, keyOf(46, n), benchDateText(first - 20), n);
            bindText(leave, 5, employeeKey(i));
            bindText(leave, 6, benchDateText(first));
            bindText(leave, 7, benchDateText(first + length));
            sqlite3_bind_int(leave, 8, length);
            sqlite3_bind_int(leave, 9, first < now ? 1 : 0);
            bindText(leave, 10, k % 4 == 0 ? "Summer holiday" : "Leave");
            step(leave);
        }
    sqlite3_finalize(leave);
    run(raw, "COMMIT");
    // No ANALYZE: the program never runs it, so its plans must hold without statistics.
    run(raw, "PRAGMA wal_checkpoint(TRUNCATE)");
}

struct Shop : HeadlessBoxes, BenchShopFile {
    std::unique_ptr<tyxFrame> frame;
    native::Surface surface;
    tyxGraphics drawable;

    Shop()
    {
        // The log and the prints go to a data folder of the bench's own.
        const std::string data = std::string(VEXA_BENCH_DATA_DIR) + "/staff-data";
        std::filesystem::create_directories(data);
        theApplication().initFolders(utf8ToWide(data), utf8ToWide(data), utf8ToWide(data + "/Vexa.ini"));
        theApplication().setCurrentUser(u"0", u"ADMIN", u"");
        open(std::string(VEXA_BENCH_DATA_DIR) + "/staff-shop.db",
             [](BenchShopFile& shop) { fillShop(shop.raw); },
             [](BenchShopFile& shop) {
                 return shop.count("SELECT COUNT(*) FROM ClockInOutRecord") == clockRecords &&
                        shop.count(("SELECT COUNT(*) FROM PayrollRecord WHERE PaymentDate = '" + benchDateText(lastPayDay()) +
                                    "'").c_str()) == employees;
             });
        theApplication().setDatabase(database.get(), false);
        frame = std::make_unique<tyxFrame>();
        surface.create(paintWidth, paintHeight);
        drawable.getNativeGraphic()->attachDC(&surface);
    }
    ~Shop()
    {
        frame.reset();
        theApplication().setDatabase(nullptr, false);
        database.reset();
        native::shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(std::string(VEXA_BENCH_DATA_DIR) + "/staff-data", ignored);
    }
};

Shop& shop()
{
    static Shop made;
    return made;
}

void paintGrid(tyxGrid& grid)
{
    Shop& s = shop();
    grid.setSize(paintWidth, paintHeight);
    grid.paint(&s.drawable, tyxRect(0, 0, paintWidth, paintHeight));
}

// The first of the month to today, as the payroll and labour lists open.
std::string monthStart() { return benchDateText(benchToday()).substr(0, 6) + "01"; }
std::string todayText() { return benchDateText(benchToday()); }

constexpr const char* active = "COALESCE(isactive, '') <> 'N'";

// --- Raw: a dated list's count, its first window and its names ------------------------------

// What a dated list reads to show its first page: the rows of the range counted, a window
// of them in the list's order, and the employee names of the window. The labour list's
// worked time is worked out per row as the painted cells need it.
struct RawList {
    sqlite3_stmt* count;
    sqlite3_stmt* window;
    sqlite3_stmt* name;
    int dateColumn = -1;
    bool labour;
    RawList(sqlite3* raw, const std::string& table, const std::string& date, const std::string& order, bool clock,
            const char* nameColumns)
        : labour(clock)
    {
        const std::string where = " WHERE " + date + " >= ?1 AND " + date + " <= ?2 AND " + active;
        count = prepare(raw, ("SELECT count(*) FROM " + table + where).c_str());
        window = prepare(raw, ("SELECT * FROM " + table + where + order + " LIMIT ?3 OFFSET ?4").c_str());
        name = prepare(raw, (std::string("SELECT ") + nameColumns + " FROM Employee WHERE tyxuid = ?1 AND " + active).c_str());
    }
    ~RawList()
    {
        for (sqlite3_stmt* statement : {count, window, name})
            sqlite3_finalize(statement);
    }
    std::int64_t rows(const std::string& start, const std::string& end)
    {
        bindText(count, 1, start);
        bindText(count, 2, end);
        sqlite3_step(count);
        const std::int64_t n = sqlite3_column_int64(count, 0);
        sqlite3_reset(count);
        return n;
    }
    // One window: every column read, the names resolved once each; for the labour list
    // the texts its cells show (dates and times in display form, the worked time).
    std::int64_t read(const std::string& start, const std::string& end, std::int64_t offset, std::int64_t size,
                      std::unordered_map<std::string, std::string>& names,
                      std::vector<std::vector<std::string>>* shown = nullptr)
    {
        bindText(window, 1, start);
        bindText(window, 2, end);
        sqlite3_bind_int64(window, 3, size);
        sqlite3_bind_int64(window, 4, offset);
        if (shown)
            shown->clear();
        std::int64_t n = 0;
        std::string text;
        while (sqlite3_step(window) == SQLITE_ROW) {
            std::string employee, in[2], out[2];
            for (int i = 0; i < sqlite3_column_count(window); ++i) {
                text = columnText(window, i);
                const char* column = sqlite3_column_name(window, i);
                if (!std::strcmp(column, "EmployeeID") || !std::strcmp(column, "ClockedInEmployeeID"))
                    employee = text;
                else if (!std::strcmp(column, "ClockInDate"))
                    in[0] = text;
                else if (!std::strcmp(column, "ClockInTime"))
                    in[1] = text;
                else if (!std::strcmp(column, "ClockOutDate"))
                    out[0] = text;
                else if (!std::strcmp(column, "ClockOutTime"))
                    out[1] = text;
            }
            auto known = names.find(employee);
            if (known == names.end()) {
                bindText(name, 1, employee);
                std::string found = employee;
                if (sqlite3_step(name) == SQLITE_ROW) {
                    found = columnText(name, 0);
                    if (sqlite3_column_count(name) > 1)
                        found += " " + columnText(name, 1);
                }
                sqlite3_reset(name);
                known = names.emplace(employee, found).first;
            }
            if (labour && shown)
                shown->push_back({known->second, displayDate(in[0]), displayTime(in[1]), displayDate(out[0]),
                                  displayTime(out[1]), workedTime(in, out)});
            ++n;
        }
        sqlite3_reset(window);
        benchmark::DoNotOptimize(text);
        return n;
    }
    static std::string displayDate(const std::string& date)
    {
        return date.size() == 8 ? date.substr(4, 2) + "/" + date.substr(6, 2) + "/" + date.substr(0, 4) : date;
    }
    static std::string displayTime(const std::string& time)
    {
        return time.size() == 4 ? time.substr(0, 2) + ":" + time.substr(2, 2) : time;
    }
    // Hours "h-" minutes "m" across midnight; 0h-0m while open.
    static std::string workedTime(const std::string in[2], const std::string out[2])
    {
        std::int64_t seconds = 0;
        if (in[0].size() == 8 && out[0].size() == 8 && in[1].size() == 4 && out[1].size() == 4) {
            const auto day = [](const std::string& d) {
                return benchDayNumber(std::stoi(d.substr(0, 4)), std::stoi(d.substr(4, 2)), std::stoi(d.substr(6, 2)));
            };
            const auto minutes = [](const std::string& t) { return std::stoi(t.substr(0, 2)) * 60 + std::stoi(t.substr(2, 2)); };
            seconds = ((day(out[0]) - day(in[0])) * 1440 + minutes(out[1]) - minutes(in[1])) * 60;
        }
        return std::to_string(seconds / 3600) + "h-" + std::to_string(seconds % 3600 / 60) + "m";
    }
};

// The three dated lists: payroll and labour on the month, time off on its default range.
struct ListCase {
    const char* label;
    const char* table;
    const char* dateColumn;
    const char* order;
    const char* names;
    bool labour;
};
const ListCase listCases[] = {
    {"payroll month", "PayrollRecord", "PaymentDate", " ORDER BY PaymentDate ASC, NativeID ASC", "FirstName", false},
    {"labour month", "ClockInOutRecord", "ClockInDate", " ORDER BY ClockInDate ASC, NativeID ASC", "FirstName", true},
    {"time off range", "EmployeeTimeOff", "StartDate", " ORDER BY lastupdatedate DESC, lastupdatetime DESC, NativeID DESC",
     "FirstName, LastName", false},
};

void rangeOf(int list, std::string& start, std::string& end)
{
    if (list == 2) {
        start = benchDateText(benchToday() - 180);
        end = benchDateText(benchToday() + 180);
    } else {
        start = monthStart();
        end = todayText();
    }
}

// A list reads windows of 50 rows; a painted page shows 25 at the bench's size.
constexpr std::int64_t windowRows = 50;
constexpr std::int64_t pageRows = 25;

void RawListOpen(benchmark::State& state)
{
    Shop& s = shop();
    const ListCase& c = listCases[state.range(0)];
    RawList raw(s.raw, c.table, c.dateColumn, c.order, c.labour, c.names);
    std::string start, end;
    rangeOf(static_cast<int>(state.range(0)), start, end);
    std::int64_t rows = 0;
    for (auto _ : state) {
        std::unordered_map<std::string, std::string> names;
        rows = raw.rows(start, end);
        if (raw.read(start, end, 0, windowRows, names) != windowRows)
            state.SkipWithError("not a full window");
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.SetLabel(c.label);
}
BENCHMARK(RawListOpen)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// A grid's page drawn by pango-cairo as the grid lays it out: the caption, the header and
// the rows of boxed cells, the widths shared out in proportion.
struct RawPainter {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, paintWidth, paintHeight);
    cairo_t* cr = cairo_create(surface);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Arial 10");
    RawPainter() { pango_layout_set_font_description(layout, font); }
    ~RawPainter()
    {
        pango_font_description_free(font);
        g_object_unref(layout);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    void text(const std::string& shown, double x, double y)
    {
        pango_layout_set_text(layout, shown.c_str(), -1);
        cairo_move_to(cr, x, y);
        pango_cairo_show_layout(cr, layout);
    }
    void page(const char* caption, const std::vector<std::string>& captions, const std::vector<double>& weights,
              const std::vector<std::vector<std::string>>& rows)
    {
        double total = 0;
        for (double weight : weights)
            total += weight;
        const double rowHeight = 20;
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        text(caption, 4, 4);
        double x = 0;
        for (std::size_t column = 0; column < captions.size(); ++column) {
            text(captions[column], x + 2, 27);
            x += paintWidth * weights[column] / total;
        }
        for (std::size_t r = 0; r < rows.size() && 50 + (r + 1) * rowHeight <= paintHeight; ++r) {
            x = 0;
            const double y = 50 + static_cast<double>(r) * rowHeight;
            for (std::size_t column = 0; column < captions.size(); ++column) {
                const double width = paintWidth * weights[column] / total;
                cairo_rectangle(cr, x, y, width, rowHeight);
                cairo_stroke(cr);
                text(rows[r][column], x + 2, y + 2);
                x += width;
            }
        }
        cairo_surface_flush(surface);
    }
};

// The labour list one page further down each round, its names already known, the page's
// cells drawn by pango-cairo as the grid lays them out: the caption, the header and 25
// rows of six boxed cells.
void RawLabourNextPage(benchmark::State& state)
{
    Shop& s = shop();
    const ListCase& c = listCases[1];
    RawList raw(s.raw, c.table, c.dateColumn, c.order, c.labour, c.names);
    std::string start, end;
    rangeOf(1, start, end);
    const std::int64_t rows = raw.rows(start, end);
    std::unordered_map<std::string, std::string> names;
    std::vector<std::vector<std::string>> page;
    raw.read(start, end, 0, pageRows, names, &page);
    RawPainter painter;
    std::int64_t first = 0;
    for (auto _ : state) {
        first += pageRows;
        if (first + pageRows > rows)
            first = 0;
        if (raw.read(start, end, first, pageRows, names, &page) != pageRows)
            state.SkipWithError("not a full page");
        painter.page("L A B O R   R E C O R D S", {"Employee", "In-Date", "In-Time", "Out-Date", "Out-Time",
                     "Total Minutes"}, {40, 15, 15, 15, 15, 15}, page);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(RawLabourNextPage)->Unit(benchmark::kMillisecond);

// --- The list screens ----------------------------------------------------------------------

tyxGrid& gridOf(PayrollDialog& screen) { return screen.getPanel().getGrid(); }
tyxGrid& gridOf(ClockInOutDialog& screen) { return screen.getPanel().getGrid(); }
tyxGrid& gridOf(App_TimeoffDialog& screen) { return screen.getGrid(); }

template <class Screen>
const char* screenLabel()
{
    return std::is_same_v<Screen, PayrollDialog>      ? "payroll month"
           : std::is_same_v<Screen, ClockInOutDialog> ? "labour month"
                                                      : "time off range";
}

// The screen made and shown as the panel opens it, on its default range: the range
// counted, the first window read with its employee names (and worked times), painted.
template <class Screen>
void ScreenOpen(benchmark::State& state)
{
    tyxFrame& parent = *shop().frame;
    std::int64_t rows = 0;
    for (auto _ : state) {
        OpenedOnce<Screen> screen;
        screen.showModal(&parent);
        rows = gridOf(screen).getRowCount();
        tyxString code, name;
        gridOf(screen).getCellText(0, std::is_same_v<Screen, ClockInOutDialog> ? u"ClockedInEmployeeID" : u"EmployeeID",
                                   code);
        gridOf(screen).lookupText(std::is_same_v<Screen, ClockInOutDialog> ? u"ClockedInEmployeeID" : u"EmployeeID",
                                  code, name);
        if (rows == 0 || name == code || screen.paints == 0) {
            state.SkipWithError("not painted, no rows, or the employee's name not shown");
            break;
        }
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.SetLabel(screenLabel<Screen>());
}
BENCHMARK(ScreenOpen<PayrollDialog>)->Unit(benchmark::kMillisecond);
BENCHMARK(ScreenOpen<ClockInOutDialog>)->Unit(benchmark::kMillisecond);
BENCHMARK(ScreenOpen<App_TimeoffDialog>)->Unit(benchmark::kMillisecond);

// The open labour screen one page further down each round, its worked times painted.
void LabourScreenNextPage(benchmark::State& state)
{
    tyxFrame& parent = *shop().frame;
    OpenedOnce<ClockInOutDialog> screen;
    std::int64_t page = 0;
    screen.work = [&](ClockInOutDialog& d) {
        tyxGrid& grid = gridOf(d);
        paintGrid(grid);
        // The shown grid repaints itself in the window.
        page = pageDownEachRound(state, grid, [] {});
        tyxString worked;
        grid.getCellText(grid.getSelectedRow(), u"TotalMinutes", worked);
        benchmark::DoNotOptimize(worked);
    };
    screen.showModal(&parent);
    state.counters["page"] = static_cast<double>(page);
}
BENCHMARK(LabourScreenNextPage)->Unit(benchmark::kMillisecond);

// --- Raw: the all-employees schedule of a day -----------------------------------------------

// The active employees and departments read once, as the screen is made, then the day's
// schedule rows matched to them and the first page drawn with its times as HH:MM.
void RawScheduleDay(benchmark::State& state)
{
    Shop& s = shop();
    sqlite3_stmt* people = prepare(s.raw, "SELECT tyxuid, FirstName, LastName, DepartmentID FROM Employee WHERE "
                                          "COALESCE(isactive, '') <> 'N'");
    sqlite3_stmt* units = prepare(s.raw, "SELECT tyxuid, Name FROM Department WHERE COALESCE(isactive, '') <> 'N'");
    sqlite3_stmt* day = prepare(s.raw, "SELECT tyxuid, EmployeeID, DayName, StartTime, EndTime FROM EmployeeSchedule "
                                       "WHERE DayName = ?1 AND COALESCE(isactive, '') <> 'N'");
    RawPainter painter;
    std::int64_t matched = 0;
    for (auto _ : state) {
        // Name, department, start, end, employee, schedule row.
        std::vector<std::vector<std::string>> list;
        std::unordered_map<std::string, std::size_t> byKey;
        while (sqlite3_step(people) == SQLITE_ROW) {
            byKey[columnText(people, 0)] = list.size();
            list.push_back({columnText(people, 1) + " " + columnText(people, 2), columnText(people, 3), {}, {},
                            columnText(people, 0), {}});
        }
        sqlite3_reset(people);
        std::unordered_map<std::string, std::string> unitNames;
        while (sqlite3_step(units) == SQLITE_ROW)
            unitNames[columnText(units, 0)] = columnText(units, 1);
        sqlite3_reset(units);
        for (std::vector<std::string>& entry : list)
            if (auto found = unitNames.find(entry[1]); found != unitNames.end())
                entry[1] = found->second;
        bindText(day, 1, "Sunday");
        matched = 0;
        while (sqlite3_step(day) == SQLITE_ROW)
            if (auto found = byKey.find(columnText(day, 1)); found != byKey.end()) {
                std::vector<std::string>& entry = list[found->second];
                entry[2] = RawList::displayTime(columnText(day, 3));
                entry[3] = RawList::displayTime(columnText(day, 4));
                entry[5] = columnText(day, 0);
                ++matched;
            }
        sqlite3_reset(day);
        painter.page("Employee Schedule", {"Employee Name", "Department", "Start Time", "End Time"}, {40, 30, 15, 15},
                     list);
    }
    if (matched != employees)
        state.SkipWithError("not every employee's Sunday");
    state.counters["rows"] = static_cast<double>(matched);
    for (sqlite3_stmt* statement : {people, units, day})
        sqlite3_finalize(statement);
}
BENCHMARK(RawScheduleDay)->Unit(benchmark::kMillisecond);

// --- The all-employees schedule of a day ---------------------------------------------------

// The schedule screen made and shown as the panel opens it: every active employee with
// its department read, Sunday's rows matched to them, the grid painted.
void ScheduleOpen(benchmark::State& state)
{
    tyxFrame& parent = *shop().frame;
    for (auto _ : state) {
        OpenedOnce<EmployeeScheduleDialog> screen;
        screen.work = [&](EmployeeScheduleDialog& d) { paintGrid(d.getGrid()); };
        screen.showModal(&parent);
        tyxString start;
        screen.getGrid().getCellText(employees - 1, u"StartTime", start);
        if (screen.getGrid().getRowCount() != employees || start.isEmpty()) {
            state.SkipWithError("not every employee's Sunday");
            break;
        }
    }
}
BENCHMARK(ScheduleOpen)->Unit(benchmark::kMillisecond);

// The open screen's day loaded again and painted, as a pick in the day selector does.
void ScheduleDay(benchmark::State& state)
{
    tyxFrame& parent = *shop().frame;
    OpenedOnce<EmployeeScheduleDialog> screen;
    screen.work = [&](EmployeeScheduleDialog& d) {
        for (auto _ : state) {
            d.loadSchedule();
            paintGrid(d.getGrid());
            if (d.getGrid().getRowCount() != employees) {
                state.SkipWithError("not every employee");
                break;
            }
        }
    };
    screen.showModal(&parent);
}
BENCHMARK(ScheduleDay)->Unit(benchmark::kMillisecond);

// --- The payroll register of a pay date -----------------------------------------------------

// The register's prints land in the data folder's prints folder; each round removes them.
std::filesystem::path printsFolder() { return std::filesystem::path(theApplication().getDataFolder().toUtf8()) / "prints"; }

std::int64_t printedFiles()
{
    std::error_code ignored;
    std::int64_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(printsFolder(), ignored))
        files += entry.is_regular_file() ? 1 : 0;
    return files;
}

const char* const formNames[] = {"detailed", "summary"};

// The last pay day's 300 entries through the program's register to "PDF", summary
// (argument 1) or detailed (0).
void Register(benchmark::State& state)
{
    shop();
    const int summary = static_cast<int>(state.range(0));
    const tyxString payDate = utf8ToWide(benchDateText(lastPayDay()));
    std::error_code ignored;
    for (auto _ : state) {
        native::pushModalAnswer({1, "PDF"});
        showPayrollReport(payDate, summary);
        if (printedFiles() != 1) {
            state.SkipWithError("no register printed");
            break;
        }
        std::filesystem::remove_all(printsFolder(), ignored);
    }
    // The printer's temporary folder goes with the run.
    removePrivateTemporaryFolder();
    state.SetLabel(formNames[summary]);
}
BENCHMARK(Register)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// The same with sqlite3 and pango-cairo: the pay date's entries read with each employee's
// name, the five header lines on each letter page, a line per entry (summary) or a block
// with its named deductions (detailed), then the totals, at 600 dots per inch.
void RawRegister(benchmark::State& state)
{
    Shop& s = shop();
    const int summary = static_cast<int>(state.range(0));
    const std::filesystem::path folder = std::filesystem::path(VEXA_BENCH_DATA_DIR) / "staff-raw-prints";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "raw-register.pdf").string();
    sqlite3_stmt* entries = prepare(s.raw, "SELECT * FROM PayrollRecord WHERE PaymentDate = ?1");
    sqlite3_stmt* person = prepare(s.raw, "SELECT FirstName, LastName FROM Employee WHERE tyxuid = ?1 AND "
                                          "COALESCE(isactive, '') <> 'N'");
    const std::string payDate = benchDateText(lastPayDay());
    std::int64_t lines = 0;
    std::int64_t entryCount = 0;
    for (auto _ : state) {
        cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), 612, 792);
        cairo_t* cr = cairo_create(surface);
        cairo_scale(cr, 72.0 / 600, 72.0 / 600);
        PangoLayout* layout = pango_cairo_create_layout(cr);
        pango_cairo_context_set_resolution(pango_layout_get_context(layout), 96);
        PangoFontDescription* font = pango_font_description_from_string("Arial 12");
        pango_font_description_set_absolute_size(font, 100 * PANGO_SCALE);
        pango_layout_set_font_description(layout, font);
        double y = 0;
        const auto cell = [&](const std::string& text, double x) {
            pango_layout_set_text(layout, text.c_str(), -1);
            cairo_move_to(cr, x, y);
            pango_cairo_show_layout(cr, layout);
        };
        // A new page with its header when the line does not fit.
        const auto line = [&] {
            if (lines % 50 == 0) {
                if (lines > 0)
                    cairo_show_page(cr);
                y = 330;
                for (const char* header : {"PAYROLL REGISTER", "Corner Shop & Sons", "Pay Date", "", "EMPLOYEE"}) {
                    cell(header, 255);
                    y += 120;
                }
            }
            y += 100;
            ++lines;
        };
        const auto amount = [](double value) {
            char text[32];
            std::snprintf(text, sizeof text, "%.2f", value);
            return std::string(text);
        };
        bindText(entries, 1, payDate);
        int gross = -1, net = -1, employee = -1, firstDeduction = -1;
        double grossTotal = 0, netTotal = 0;
        lines = 0;
        entryCount = 0;
        while (sqlite3_step(entries) == SQLITE_ROW) {
            if (gross < 0)
                for (int i = 0; i < sqlite3_column_count(entries); ++i) {
                    const char* column = sqlite3_column_name(entries, i);
                    gross = !std::strcmp(column, "GrossPay") ? i : gross;
                    net = !std::strcmp(column, "NetPay") ? i : net;
                    employee = !std::strcmp(column, "EmployeeID") ? i : employee;
                    firstDeduction = !std::strcmp(column, "Deduction1Name") ? i : firstDeduction;
                }
            const std::string id = columnText(entries, employee);
            bindText(person, 1, id);
            std::string name;
            if (sqlite3_step(person) == SQLITE_ROW)
                name = columnText(person, 0) + " " + columnText(person, 1);
            sqlite3_reset(person);
            const double g = sqlite3_column_double(entries, gross), n = sqlite3_column_double(entries, net);
            grossTotal += g;
            netTotal += n;
            line();
            if (summary) {
                cell(name + " (ID: " + id + ")", 255);
                cell(amount(g), 3600);
                cell(amount(n), 4500);
            } else {
                cell(name + " (ID: " + id + ")", 255);
                line();
                cell("Gross Pay", 255);
                cell(amount(g), 4500);
                line();
                cell("DEDUCTION", 255);
                cell("AMOUNT", 4500);
                for (int d = 0; d < 9; ++d) {
                    const std::string deduction = columnText(entries, firstDeduction + 2 * d);
                    if (deduction.empty())
                        continue;
                    line();
                    cell(deduction, 3000);
                    cell(columnText(entries, firstDeduction + 2 * d + 1), 4500);
                }
                line();
                cell("Net Pay", 255);
                cell(amount(n), 4500);
                line();
            }
            ++entryCount;
        }
        sqlite3_reset(entries);
        line();
        cell("TOTALS", 255);
        cell(amount(grossTotal), 3600);
        cell(amount(netTotal), 4500);
        pango_font_description_free(font);
        g_object_unref(layout);
        cairo_destroy(cr);
        cairo_surface_finish(surface);
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS || entryCount != employees)
            state.SkipWithError("raw register not written");
        cairo_surface_destroy(surface);
    }
    state.counters["entries"] = static_cast<double>(entryCount);
    state.counters["lines"] = static_cast<double>(lines);
    state.SetLabel(formNames[summary]);
    sqlite3_finalize(entries);
    sqlite3_finalize(person);
    std::filesystem::remove_all(folder);
}
BENCHMARK(RawRegister)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
