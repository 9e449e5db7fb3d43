// The restaurant's screens on a year of service: 200,000 orders of five lines each
// (1,000,000 lines, 40 of them still open in the kitchen, 30 orders "New"), 100,000 add-ons
// (two on every other open line), 24 tables on the floor plan and 100,000 reservations over
// 2,000 days around today. Timed: the home's refresh to its painted floor plan, the
// kitchen monitor's reload to its painted queue and a day change of the reservations list,
// each next to raw sqlite3 running the same statements ("Raw"). The open-lines condition
// compares two columns, so only a partial index serves it: the kitchen is timed with and
// without it, and the home with and without its index on the order status.
//
// The file is made once in the build folder, and again when this program is rebuilt or
// the reservations no longer lie around today.
#include "app/modules/restaurant/App_Dashboard_Restaurant.h"
#include "app/modules/restaurant/App_KitchenMonitorDialog.h"
#include "app/modules/restaurant/App_ReservationsDialog.h"
#include "app/records/SchemaCreation.h"
#include "bench/BenchScreens.h"
#include "bench/BenchShopFile.h"
#include "bench/BenchSqlite.h"
#include "framework/core/App_Software.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/tyxDatabase.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"
#include "framework/platform/Window.h"
#include "framework/ui/tyxFrame.h"
#include "framework/ui/tyxTablePanel.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

constexpr std::int64_t orders = 200000;
constexpr int linesPerOrder = 5;
constexpr std::int64_t lines = orders * linesPerOrder;
constexpr int ordersPerDay = 500;
constexpr int newOrders = 30;
// The first 20 of the "New" orders have their first two lines open.
constexpr int ordersWithOpenLines = 20;
constexpr int openLinesPerOrder = 2;
constexpr int openLines = ordersWithOpenLines * openLinesPerOrder;
constexpr int tables = 24;
constexpr int reservationDays = 2000;
constexpr int reservationsPerDay = 50;
constexpr int reservationDaysBack = 1500;
constexpr std::int64_t reservations = std::int64_t{reservationDays} * reservationsPerDay;
// The headless main frame.
constexpr int screenWidth = 1280;
constexpr int screenHeight = 1024;

const char* const dishes[] = {"Margherita Pizza", "Caesar Salad",  "Grilled Salmon", "Beef Burger",   "Chicken Curry",
                              "Lamb Chops",       "Pasta Carbonara", "Mushroom Risotto", "Fish and Chips", "Tomato Soup",
                              "Garlic Bread",     "Cheesecake",    "Iced Tea",       "Espresso",      "Lemonade",
                              "Club Sandwich"};
const char* const orderTypes[] = {"DineIn", "DineIn", "Pickup", "Delivery", "DineIn"};
const char* const guestNames[] = {"Morgan", "Riley", "Jordan", "Avery", "Quinn", "Taylor", "Reese", "Skyler"};
const char* const reservationStates[] = {"Active", "Waiting", "Seated", "Completed", "Cancelled"};

std::string keyOf(int kind, std::int64_t i) { return benchKey(45, kind, i); }
std::string orderKey(std::int64_t i) { return keyOf(51, i); }
std::string lineKey(std::int64_t i) { return keyOf(52, i); }

// Order i is on day i / 500 of the 400 days up to today, its time through the day's
// service from 08:00; the last 30 are "New", one in fifty of the rest voided.
std::string orderDate(std::int64_t i, std::int64_t now) { return benchDateText(now - (orders - 1 - i) / ordersPerDay); }
std::string orderTime(std::int64_t i) { return stampTime(8 * 3600 + static_cast<int>(i % ordersPerDay) * 100); }
bool isNew(std::int64_t i) { return i >= orders - newOrders; }
// The open lines: the first two of the first 20 "New" orders.
bool isOpen(std::int64_t order, int line)
{
    return order >= orders - newOrders && order < orders - newOrders + ordersWithOpenLines && line < openLinesPerOrder;
}

void fillShop(sqlite3* raw)
{
    const std::int64_t now = benchToday();
    run(raw, "PRAGMA cache_size=-400000");
    run(raw, "BEGIN");
    sqlite3_stmt* header = benchPrepareInsert(raw, "OrderHeader",
        "OrderDate, CustomerID, EmployeeID, OrderStatus, OrderType, OrderTotal, PaymentsTotal", 7);
    sqlite3_stmt* detail = benchPrepareInsert(raw, "OrderDetail",
        "OrderID, ProductID, Sku, Name, OrderQuantity, ShippedQuantity, FullfilledQuantity, UnitPrice, CustomerID, "
        "EmployeeID, CategoryID", 11);
    sqlite3_stmt* addOn = benchPrepareInsert(raw, "OrderDetailAddOn", "OrderID, OrderDetailID, Description, Price", 4);
    std::int64_t addOns = 0;
    const auto addAddOn = [&](const std::string& date, const std::string& time, const std::string& order,
                              const std::string& line, const char* text, double price) {
        bindStandard(addOn, keyOf(53, addOns), date, time);
        bindText(addOn, 5, order);
        bindText(addOn, 6, line);
        bindText(addOn, 7, text);
        sqlite3_bind_double(addOn, 8, price);
        step(addOn);
        ++addOns;
    };
    std::int64_t openCount = 0;
    for (std::int64_t i = 0; i < orders; ++i) {
        const std::string date = orderDate(i, now);
        const std::string time = orderTime(i);
        const std::string key = orderKey(i);
        double total = 0;
        for (int l = 0; l < linesPerOrder; ++l) {
            const std::int64_t n = i * linesPerOrder + l;
            const int dish = static_cast<int>((i * 7 + l * 3) % 16);
            const int quantity = 1 + static_cast<int>(n % 3);
            const double price = 4.5 + dish;
            total += quantity * price;
            bindStandard(detail, lineKey(n), date, time);
            bindText(detail, 5, key);
            bindText(detail, 6, keyOf(54, dish));
            bindText(detail, 7, "DISH-" + std::to_string(100 + dish));
            bindText(detail, 8, dishes[dish]);
            sqlite3_bind_int(detail, 9, quantity);
            sqlite3_bind_int(detail, 10, quantity);
            if (!isOpen(i, l))
                sqlite3_bind_int(detail, 11, quantity);
            else if (openCount++ % 2 == 0)
                sqlite3_bind_null(detail, 11);
            else
                sqlite3_bind_int(detail, 11, quantity - 1);
            sqlite3_bind_double(detail, 12, price);
            bindText(detail, 13, "WALKIN");
            bindText(detail, 14, keyOf(55, i % 12));
            bindText(detail, 15, keyOf(56, dish % 4));
            step(detail);
            if (isOpen(i, l) && openCount % 2 == 1) {
                addAddOn(date, time, key, lineKey(n), "No onions", 0);
                addAddOn(date, time, key, lineKey(n), "Extra cheese", 1.5);
            } else if (n % 10 == 3 && addOns < 100000) {
                addAddOn(date, time, key, lineKey(n), "Well done", 0);
            }
        }
        bindStandard(header, key, date, time);
        bindText(header, 5, date);
        bindText(header, 6, "WALKIN");
        bindText(header, 7, keyOf(55, i % 12));
        bindText(header, 8, isNew(i) ? "New" : i % 50 == 7 ? "Voided" : "Settled");
        bindText(header, 9, orderTypes[i % 5]);
        sqlite3_bind_double(header, 10, total);
        sqlite3_bind_double(header, 11, isNew(i) ? 0 : total);
        step(header);
    }
    if (openCount != openLines)
        std::abort();
    for (sqlite3_stmt* statement : {header, detail, addOn})
        sqlite3_finalize(statement);

    // Three rows of eight tables; every fourth seated with one of the "New" dine-in orders,
    // every sixth reserved.
    sqlite3_stmt* table = benchPrepareInsert(raw, "FloorLayoutItem",
        "Name, ActionName, ImagePath, BackgroundColor, ForegroundColor, StartRow, StartColumn, RowSpan, ColumnSpan, "
        "Status, GuestCount, GuestName, OrderID", 13);
    for (int t = 0; t < tables; ++t) {
        const bool seated = t % 4 == 0;
        const bool reserved = !seated && t % 6 == 1;
        bindStandard(table, keyOf(57, t), benchDateText(now - 30), stampTime(9 * 3600 + t * 60));
        bindText(table, 5, "Table " + std::to_string(t + 1));
        bindText(table, 6, "Table" + std::to_string(t + 1));
        bindText(table, 7, "dineinorder.gif");
        bindText(table, 8, seated ? "255,220,220" : reserved ? "255,255,200" : "220,255,220");
        bindText(table, 9, "0,0,0");
        sqlite3_bind_int(table, 10, (t / 8) * 2 + 1);
        sqlite3_bind_int(table, 11, t % 8 + 1);
        sqlite3_bind_int(table, 12, 1);
        sqlite3_bind_int(table, 13, 1);
        bindText(table, 14, seated ? "Occupied" : reserved ? "Reserved" : "Available");
        sqlite3_bind_int(table, 15, seated || reserved ? 2 + t % 5 : 0);
        bindText(table, 16, seated || reserved ? guestNames[t % 8] : "");
        // The "New" orders' dine-in ones are every fifth from orders - 30 + 0.
        bindText(table, 17, seated ? orderKey(orders - newOrders + (t / 4) * 5) : "");
        step(table);
    }
    sqlite3_finalize(table);

    // Fifty a day from 1,500 days back, entered up to a month ahead.
    sqlite3_stmt* booking = benchPrepareInsert(raw, "Reservation",
        "ReservationDate, ReservationTime, ReservationName, ReservationTelephone, ReservationCount, ReservedObject, "
        "ReservedOn, ReservedBy, ReservationStatus", 9);
    std::int64_t n = 0;
    for (int d = 0; d < reservationDays; ++d) {
        const std::int64_t day = now - reservationDaysBack + d;
        for (int r = 0; r < reservationsPerDay; ++r, ++n) {
            const std::string entered = benchDateText(day - 1 - r % 30);
            char time[8];
            std::snprintf(time, sizeof time, "%02d%02d", 11 + r / 5, (r % 4) * 15);
            bindStandard(booking, keyOf(58, n), entered, stampTime(10 * 3600 + r * 37));
            bindText(booking, 5, benchDateText(day));
            bindText(booking, 6, time);
            bindText(booking, 7, std::string(guestNames[(n + r) % 8]) + " party " + std::to_string(n % 997));
            bindText(booking, 8, "555-" + std::to_string(1000 + n % 9000));
            sqlite3_bind_int(booking, 9, 2 + r % 7);
            bindText(booking, 10, "Table " + std::to_string(1 + r % tables));
            bindText(booking, 11, entered);
            bindText(booking, 12, keyOf(55, r % 12));
            bindText(booking, 13, reservationStates[day < now ? 3 : r % 3]);
            step(booking);
        }
    }
    sqlite3_finalize(booking);
    run(raw, "COMMIT");
    // No ANALYZE: the program never runs it, so its plans must hold without statistics.
    run(raw, "PRAGMA wal_checkpoint(TRUNCATE)");
}

struct Shop : HeadlessBoxes, BenchShopFile {
    std::unique_ptr<tyxFrame> frame;
    std::unique_ptr<App_Dashboard_Restaurant> home;

    Shop()
    {
        App_Software::instance()->setEditionForTesting(u"VexaRestaurant");
        const std::string data = std::string(VEXA_BENCH_DATA_DIR) + "/restaurant-data";
        std::filesystem::create_directories(data);
        theApplication().initFolders(utf8ToWide(data), utf8ToWide(VEXA_BENCH_IMAGES_DIR), utf8ToWide(data + "/Vexa.ini"));
        theApplication().setCurrentUser(u"0", u"ADMIN", u"");
        open(std::string(VEXA_BENCH_DATA_DIR) + "/restaurant-shop.db",
             [](BenchShopFile& shop) { fillShop(shop.raw); },
             [](BenchShopFile& shop) {
                 return shop.count("SELECT COUNT(*) FROM OrderDetail") == lines &&
                        shop.count(("SELECT COUNT(*) FROM Reservation WHERE ReservationDate = '" + benchDateText(benchToday()) +
                                    "'").c_str()) == reservationsPerDay;
             });
        theApplication().setDatabase(database.get(), false);
        frame = std::make_unique<tyxFrame>();
    }
    ~Shop()
    {
        home.reset();
        frame.reset();
        theApplication().setDatabase(nullptr, false);
        database.reset();
        native::shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(std::string(VEXA_BENCH_DATA_DIR) + "/restaurant-data", ignored);
    }
};

Shop& shop()
{
    static Shop made;
    return made;
}

// The kitchen's partial index over the open lines, and the home's over the order status.
constexpr const char* openLinesIndex = "%ON OrderDetail%WHERE%FullfilledQuantity%";
constexpr const char* statusIndex = "%ON OrderHeader%(OrderStatus%";

int columnIndex(sqlite3_stmt* statement, const char* name)
{
    for (int i = 0; i < sqlite3_column_count(statement); ++i)
        if (sqlite3_stricmp(sqlite3_column_name(statement, i), name) == 0)
            return i;
    std::abort();
}

// --- Raw: the home's floor plan and un-settled orders ---------------------------------------

// The tiles' recordset reads a window of fifty rows, the schema's version beside them.
constexpr const char* tilesSql =
    "SELECT NativeID,tyxuid,lastupdatedate,lastupdatetime,updatedatetime,locationid,isactive,CreatedDate,Name,"
    "ActionName,ImagePath,BackgroundColor,ForegroundColor,StartRow,StartColumn,RowSpan,ColumnSpan,Status,GuestCount,"
    "GuestName,OrderID, (SELECT schema_version FROM pragma_schema_version) as SchemaVersion FROM FloorLayoutItem WHERE "
    "(isActive<>'N' COLLATE NOCASE or isActive IS NULL  ) ORDER BY lastupdatedate DESC, lastupdatetime DESC, "
    "NativeID DESC LIMIT 50 OFFSET 0";
constexpr const char* newOrdersSql =
    "SELECT tyxuid, NativeID, OrderType, OrderStatus FROM OrderHeader WHERE OrderStatus = ? ORDER BY updatedatetime ASC";

void RawDashboardRefresh(benchmark::State& state)
{
    Shop& s = shop();
    IndexCase index(state, s.raw, statusIndex, "order status index", state.range(0));
    if (!index.usable)
        return;
    state.SetLabel(index.label);
    sqlite3_stmt* tiles = prepare(s.raw, tilesSql);
    sqlite3_stmt* list = prepare(s.raw, newOrdersSql);
    std::int64_t tileRows = 0, listRows = 0;
    for (auto _ : state) {
        tileRows = readAll(tiles);
        bindText(list, 1, "New");
        listRows = readAll(list);
    }
    if (tileRows != tables || listRows != newOrders)
        state.SkipWithError("not the shop's tables and new orders");
    state.counters["tiles"] = static_cast<double>(tileRows);
    state.counters["orders"] = static_cast<double>(listRows);
    sqlite3_finalize(tiles);
    sqlite3_finalize(list);
}
BENCHMARK(RawDashboardRefresh)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// --- The home's refresh to its painted floor plan --------------------------------------------

// The restaurant home in the main frame at the screen's size, on its "TableLayout" card;
// made once, it lives as long as the frame.
App_Dashboard_Restaurant& home()
{
    Shop& s = shop();
    if (!s.home) {
        s.home = std::make_unique<App_Dashboard_Restaurant>();
        showOverMaximisedFrame(*s.frame, *s.home, screenWidth, screenHeight);
        s.home->showTables();
        s.frame->paintNow();
    }
    return *s.home;
}

// refresh (tiles, then the un-settled list) and the card painted, as the "DineIn" command
// and the end of an order edited from the list do; argument 0 paints alone.
void DashboardRefresh(benchmark::State& state)
{
    Shop& s = shop();
    App_Dashboard_Restaurant& dashboard = home();
    const bool load = state.range(0) != 0;
    IndexCase index(state, s.raw, statusIndex, "order status index", state.range(1));
    if (!index.usable)
        return;
    for (auto _ : state) {
        if (load)
            dashboard.refresh();
        s.frame->paintNow();
    }
    snapshot(s.frame->getHandle(), "restaurant-home");
    if (dashboard.getOrderList().getRowCount() != newOrders)
        state.SkipWithError("the un-settled list is not the shop's new orders");
    state.counters["orders"] = static_cast<double>(dashboard.getOrderList().getRowCount());
    state.SetLabel((load ? "refresh and paint, " : "paint only, ") + index.label);
}
BENCHMARK(DashboardRefresh)->Args({1, 1})->Args({1, 0})->Args({0, 1})->Unit(benchmark::kMillisecond);

// --- Raw: the kitchen's open lines with their add-ons ---------------------------------------

constexpr const char* openLinesSql =
    "SELECT OrderDetail.*, OrderHeader.NativeID AS OrderNumber FROM OrderDetail JOIN OrderHeader ON "
    "OrderHeader.tyxuid = OrderDetail.OrderID WHERE (OrderDetail.FullfilledQuantity IS NULL OR "
    "OrderDetail.FullfilledQuantity < OrderDetail.OrderQuantity) AND COALESCE(OrderDetail.isactive, '') <> 'N' AND "
    "COALESCE(OrderHeader.isactive, '') <> 'N' AND COALESCE(OrderHeader.OrderStatus, '') <> 'Voided' ORDER BY "
    "OrderDetail.lastupdatetime ASC, OrderDetail.NativeID ASC";
// Every add-on of the open lines in one statement, newest first; CROSS JOIN keeps the open
// lines the outer loop.
constexpr const char* openAddOnsSql =
    "SELECT OrderDetailAddOn.OrderID, OrderDetailAddOn.OrderDetailID, OrderDetailAddOn.Description FROM OrderDetail "
    "CROSS JOIN OrderDetailAddOn ON OrderDetailAddOn.OrderDetailID = OrderDetail.tyxuid WHERE "
    "(OrderDetail.FullfilledQuantity IS NULL OR OrderDetail.FullfilledQuantity < OrderDetail.OrderQuantity) AND "
    "COALESCE(OrderDetail.isactive, '') <> 'N' AND COALESCE(OrderDetailAddOn.isactive, '') <> 'N' ORDER BY "
    "OrderDetailAddOn.lastupdatetime DESC, OrderDetailAddOn.NativeID DESC";

// The open lines read, every column, those with whole units left counted and their
// orders collected in their first line's order; then the add-ons of the open lines.
void RawKitchenReload(benchmark::State& state)
{
    Shop& s = shop();
    IndexCase index(state, s.raw, openLinesIndex, "open-lines index", state.range(0));
    if (!index.usable)
        return;
    state.SetLabel(index.label);
    sqlite3_stmt* open = prepare(s.raw, openLinesSql);
    sqlite3_stmt* addOns = prepare(s.raw, openAddOnsSql);
    const int orderColumn = columnIndex(open, "OrderID");
    const int ordered = columnIndex(open, "OrderQuantity");
    const int fulfilled = columnIndex(open, "FullfilledQuantity");
    std::int64_t shown = 0, notes = 0, tiles = 0;
    std::string text;
    for (auto _ : state) {
        std::vector<std::string> items;
        shown = 0;
        while (sqlite3_step(open) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(open); ++i)
                text = columnText(open, i);
            if (sqlite3_column_int(open, ordered) <= sqlite3_column_int(open, fulfilled))
                continue;
            std::string order = columnText(open, orderColumn);
            if (std::find(items.begin(), items.end(), order) == items.end())
                items.push_back(std::move(order));
            ++shown;
        }
        sqlite3_reset(open);
        tiles = static_cast<std::int64_t>(items.size());
        notes = readAll(addOns);
    }
    benchmark::DoNotOptimize(text);
    if (shown != openLines || notes != openLines)
        state.SkipWithError("not the shop's open lines and their add-ons");
    state.counters["orders"] = static_cast<double>(tiles);
    state.counters["lines"] = static_cast<double>(shown);
    state.counters["addOns"] = static_cast<double>(notes);
    sqlite3_finalize(open);
    sqlite3_finalize(addOns);
}
BENCHMARK(RawKitchenReload)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// --- The kitchen monitor's reload to its painted queue ---------------------------------------

// The monitor's window open maximised as its opener shows it; each round a reload, as the
// 30-second tick and Refresh run it: the board emptied, the open lines and their add-ons
// read, the queue repainted once.
void KitchenReload(benchmark::State& state)
{
    Shop& s = shop();
    IndexCase index(state, s.raw, openLinesIndex, "open-lines index", state.range(0));
    if (!index.usable)
        return;
    state.SetLabel(index.label);
    OpenedOnce<App_KitchenMonitorDialog> screen;
    screen.work = [&](App_KitchenMonitorDialog& d) {
        App_KitchenMonitor& monitor = d.getMonitor();
        for (auto _ : state) {
            monitor.reload();
            if (monitor.getQueue().getItemCount() != ordersWithOpenLines) {
                state.SkipWithError("the board does not hold the shop's open orders");
                break;
            }
        }
        state.counters["orders"] = static_cast<double>(monitor.getQueue().getItemCount());
        snapshot(d.getHandle(), "restaurant-kitchen");
    };
    screen.showModal(s.frame.get());
}
BENCHMARK(KitchenReload)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// --- Raw: a reservation day ------------------------------------------------------------------

// The list's recordset counts the day's rows, then reads its first window of fifty.
constexpr const char* reservationCountSql =
    "SELECT count(*) as TotalMatchingRecordCount FROM Reservation WHERE ReservationDate=?1 and (isActive<>'N' "
    "COLLATE NOCASE or isActive IS NULL  )";
constexpr const char* reservationDaySql =
    "SELECT NativeID,tyxuid,lastupdatedate,lastupdatetime,updatedatetime,locationid,isactive,CreatedDate,"
    "ReservationDate,ReservationTime,ReservationName,ReservationTelephone,ReservationCount,ReservedObject,ReservedOn,"
    "ReservedBy,ReservationStatus, (SELECT schema_version FROM pragma_schema_version) as SchemaVersion FROM "
    "Reservation WHERE ReservationDate=?1 and (isActive<>'N' COLLATE NOCASE or isActive IS NULL  ) ORDER BY "
    "lastupdatedate DESC, lastupdatetime DESC, NativeID DESC LIMIT 50 OFFSET 0";

// The 1st and the 2nd of the month in turn, each day's rows counted and read.
void RawReservationDay(benchmark::State& state)
{
    Shop& s = shop();
    sqlite3_stmt* count = prepare(s.raw, reservationCountSql);
    sqlite3_stmt* day = prepare(s.raw, reservationDaySql);
    const std::string month = benchDateText(benchToday()).substr(0, 6);
    const std::string days[] = {month + "01", month + "02"};
    std::int64_t rows = 0, counted = 0, round = 0;
    for (auto _ : state) {
        const std::string& date = days[round++ % 2];
        bindText(count, 1, date);
        counted = countOf(count);
        bindText(day, 1, date);
        rows = readAll(day);
    }
    if (rows != reservationsPerDay || counted != reservationsPerDay)
        state.SkipWithError("not a day's reservations");
    state.counters["rows"] = static_cast<double>(rows);
    sqlite3_finalize(count);
    sqlite3_finalize(day);
}
BENCHMARK(RawReservationDay)->Unit(benchmark::kMillisecond);

// --- A reservation day chosen on the strip ---------------------------------------------------

// The list open on today; each round a press on the strip's cell of the 1st, then the 2nd
// of the month (and so on in turn) reloads the list, which repaints with the strip.
void ReservationDayChange(benchmark::State& state)
{
    tyxFrame& parent = *shop().frame;
    OpenedOnce<App_ReservationsDialog> screen;
    screen.work = [&](App_ReservationsDialog& d) {
        tyxHorizontalCalendar& strip = d.getDayStrip();
        std::vector<tyxRect> days;
        for (int i = 0; i < tyxHorizontalCalendar::cellCount && days.size() < 2; ++i)
            if (strip.getCell(i).flag == 1)
                days.push_back(strip.getCell(i).rect);
        if (days.size() != 2) {
            state.SkipWithError("the strip shows no days");
            return;
        }
        std::int64_t round = 0;
        tyxString previous = strip.getSelectedDate();
        for (auto _ : state) {
            const tyxRect& cell = days[static_cast<std::size_t>(round++ % 2)];
            MouseEvent press;
            press.sourceId = strip.getId();
            press.x = cell.x + cell.width / 2;
            press.y = cell.y + cell.height / 2;
            strip.mousePressed(press);
            if (strip.getSelectedDate() == previous || d.getList().getRowCount() != reservationsPerDay) {
                state.SkipWithError("the day did not change to its reservations");
                break;
            }
            previous = strip.getSelectedDate();
        }
        state.counters["rows"] = static_cast<double>(d.getList().getRowCount());
        snapshot(d.getHandle(), "restaurant-reservations");
    };
    screen.showModal(&parent);
    state.counters["paints"] = static_cast<double>(screen.paints);
}
BENCHMARK(ReservationDayChange)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
