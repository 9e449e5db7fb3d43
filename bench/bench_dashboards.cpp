// The edition homes over a shop's years: 20,000 customers, 200,000 airtime payments and
// 50,000 repair orders over five years (the carrier's queue of the last days and a few old
// payments never passed on, repairs queued and done but not picked up), 500,000 orders of two
// lines each with a payment, a refund per ten and a return per five (two wholesale accounts
// hold one order in a hundred, some of their lines not yet shipped), 5,000 titles of 8
// copies each rented out over the years, and 100,000 appointments of 20 stylists.
//
// Timed: the home container built with all eight slots' dashboards, laid over the maximised
// frame and painted; the cellular home's queues in both views and its two lookups, each
// grid refilled and painted, also without the indexes they are read by; the customer homes'
// Select Customer (the search answered at once) and their cards refilled and painted; the
// wholesale home's unshipped lines opened and paged; the salon's day change, of all stylists
// and of one stylist's week. Each next to raw sqlite3 running the very statements the
// program ran ("Raw"): they are recorded once from the program's own run, each with the rows
// it read, and prepared, stepped and read as text the same way.
//
// The file is made once in the build folder, and again when this program is rebuilt or the
// days no longer end today.
#include "app/dashboards/App_CustomerDashboard.h"
#include "app/dashboards/App_Dashboard_Cellphone.h"
#include "app/dashboards/App_Dashboard_Salon.h"
#include "app/dashboards/App_Dashboard_Wholesale.h"
#include "app/dashboards/CustomerAccountDashboard.h"
#include "app/dashboards/DashboardScreens.h"
#include "app/dashboards/DashboardSlots.h"
#include "app/modules/GasStationScreens.h"
#include "app/modules/RestaurantScreens.h"
#include "app/records/SchemaCreation.h"
#include "app/search/CustomerSearchDialog.h"
#include "bench/BenchScreens.h"
#include "bench/BenchShopFile.h"
#include "bench/BenchSqlite.h"
#include "framework/core/App_Software.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/tyxDatabase.h"
#include "framework/platform/Platform.h"
#include "framework/platform/Timers.h"
#include "framework/platform/Window.h"
#include "framework/ui/tyxFrame.h"
#include "framework/widgets/tyxHorizontalCalendar.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#ifndef VEXA_BENCH_DATA_DIR
#define VEXA_BENCH_DATA_DIR "."
#endif
#ifndef VEXA_BENCH_IMAGES_DIR
#define VEXA_BENCH_IMAGES_DIR "."
#endif

namespace {

using namespace benchSqlite;

constexpr std::int64_t customers = 20000;
constexpr int days = 5 * 365 + 1;
constexpr std::int64_t payments = 200000;
constexpr std::int64_t repairs = 50000;
constexpr std::int64_t orders = 500000;
constexpr int linesPerOrder = 2;
constexpr int products = 5000;
constexpr int copiesPerTitle = 8;
constexpr int stylists = 20;
constexpr int otherEmployees = 3;
constexpr int appointmentDays = 1000;
constexpr int appointmentDaysAhead = 100;
constexpr int appointmentsPerStylistPerDay = 5;
constexpr std::int64_t appointments = std::int64_t{appointmentDays} * stylists * appointmentsPerStylistPerDay;
// The carrier's queue: the latest payments not yet passed on, and one in 2,000 older ones
// forgotten (so the queue is shorter than a grid's 251 rows and is read to its end).
constexpr std::int64_t queuedPayments = 150;
constexpr std::int64_t forgottenEvery = 2000;
// Repairs: the latest queued (not started or in progress), the ones before them done but
// not picked up; one in 500 without a returned flag.
constexpr std::int64_t queuedRepairs = 200;
constexpr std::int64_t waitingRepairs = 400;
// The two accounts the customer homes are timed on, each holding one order in 200 (2,500
// orders, 5,000 lines), one repair in 100 (500, 50 of them queued), and 50 copies rented,
// 25 of them out now.
const std::int64_t heavy[2] = {4242, 13131};
constexpr int screenWidth = 1280;
constexpr int screenHeight = 1024;

const char* const firstNames[] = {"Ava",  "Liam", "Noah",   "Emma",  "Olivia", "Mason", "Sophia", "Lucas",
                                  "Mia",  "Ethan", "Isla",  "Harper", "Logan", "Chloe", "Owen",   "Zoe",
                                  "Ruby", "Felix", "Nora",  "Hugo"};
const char* const lastNames[] = {"Smith",  "Garcia", "Nguyen", "Patel",  "Kowalski", "Okafor", "Rossi",
                                 "Muller", "Tanaka", "Silva",  "Dubois", "Jensen",   "Haddad", "Novak",
                                 "Kim",    "Moreau", "Brennan", "Castro", "Lindqvist", "Mbeki"};
const char* const goods[] = {"Widget", "Bracket", "Hinge", "Gasket", "Valve", "Bolt", "Washer", "Spring",
                             "Cable",  "Switch",  "Fuse",  "Relay",  "Lamp",  "Clamp", "Pulley", "Filter"};
const char* const handsets[] = {"Screen cracked", "Battery swollen", "Will not charge", "Water damage",
                                "Speaker crackles", "Camera blurred"};
const char* const weekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

std::string keyOf(int kind, std::int64_t i) { return benchKey(48, kind, i); }
std::string customerKey(std::int64_t i) { return keyOf(10, i); }
std::string productKey(std::int64_t i) { return keyOf(11, i); }
std::string stylistKey(int i) { return keyOf(12, i); }
std::string orderKey(std::int64_t i) { return keyOf(13, i); }

// Day d of the five years, the last one today.
std::string dayText(std::int64_t d) { return benchDateText(benchToday() - (days - 1) + d); }

std::string digits(std::uint64_t seed, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        text += static_cast<char>('0' + (seed >> 33) % 10);
    }
    return text;
}
std::string imeiOf(std::int64_t i) { return "35" + digits(static_cast<std::uint64_t>(i) * 2 + 1, 13); }
std::string telephoneOf(std::int64_t customer) { return "555" + digits(static_cast<std::uint64_t>(customer) + 7, 7); }

// The owner of order o: one in 200 each for the two accounts, else spread over all.
std::int64_t ownerOfOrder(std::int64_t o)
{
    if (o % 100 == 0)
        return heavy[(o / 100) % 2];
    return (o * 7919) % customers;
}

void fillPeople(sqlite3* raw)
{
    const std::string first = dayText(0);
    sqlite3_stmt* customer = benchPrepareInsert(raw, "Customer",
        "Name, FirstName, LastName, AddressLine1, AddressLine2, Telephone, Email, Note, Balance, Active", 10);
    for (std::int64_t i = 0; i < customers; ++i) {
        const std::string given = firstNames[i % 20];
        const std::string family = lastNames[(i / 20) % 20];
        bindStandard(customer, customerKey(i), first, stampTime(8 * 3600 + static_cast<int>(i % 36000)));
        bindText(customer, 5, given + " " + family);
        bindText(customer, 6, given);
        bindText(customer, 7, family);
        bindText(customer, 8, std::to_string(1 + i % 9999) + " Main Street");
        bindText(customer, 9, "Springfield, IL");
        bindText(customer, 10, telephoneOf(i));
        bindText(customer, 11, given + "." + family + "." + std::to_string(i) + "@example.test");
        bindText(customer, 12, i % 3 == 0 ? "Prefers delivery before noon" : "");
        sqlite3_bind_double(customer, 13, 0);
        bindText(customer, 14, "Y");
        step(customer);
    }
    sqlite3_finalize(customer);

    sqlite3_stmt* employee =
        benchPrepareInsert(raw, "Employee", "FirstName, LastName, UserName, IsServiceStaff, Active", 5);
    sqlite3_stmt* schedule =
        benchPrepareInsert(raw, "EmployeeSchedule", "EmployeeID, DayNumber, DayName, StartTime, EndTime", 5);
    for (int e = 0; e < stylists + otherEmployees; ++e) {
        const bool service = e < stylists;
        const std::string key = service ? stylistKey(e) : keyOf(14, e);
        bindStandard(employee, key, first, stampTime(7 * 3600 + e));
        bindText(employee, 5, firstNames[e % 20]);
        bindText(employee, 6, lastNames[(e * 3) % 20]);
        bindText(employee, 7, "user" + std::to_string(e));
        bindText(employee, 8, service ? "Y" : "N");
        bindText(employee, 9, "Y");
        step(employee);
        if (!service)
            continue;
        // Stylist e rests on weekday e % 7.
        for (int d = 0; d < 7; ++d) {
            if (d == e % 7)
                continue;
            bindStandard(schedule, keyOf(15, e * 7 + d), first, stampTime(7 * 3600 + 100 + d));
            bindText(schedule, 5, key);
            sqlite3_bind_int(schedule, 6, d + 1);
            bindText(schedule, 7, weekdays[d]);
            bindText(schedule, 8, e % 2 ? "0800" : "0900");
            bindText(schedule, 9, e % 2 ? "1700" : "1900");
            step(schedule);
        }
    }
    sqlite3_finalize(employee);
    sqlite3_finalize(schedule);

    // The shop's hours, 08:00 to 20:00 every day.
    std::string columns, values;
    for (const char* day : weekdays) {
        for (const char* part : {"StartHour", "StartMinute", "EndHour", "EndMinute"})
            columns += std::string(columns.empty() ? "" : ", ") + day + part;
        values += std::string(values.empty() ? "" : ", ") + "'8', '0', '20', '0'";
    }
    run(raw, ("INSERT INTO BusinessSettings (tyxuid, isactive, " + columns + ") VALUES ('" + keyOf(16, 0) + "', 'Y', " +
              values + ")")
                 .c_str());
}

void fillServiceDesk(sqlite3* raw)
{
    sqlite3_stmt* payment = benchPrepareInsert(raw, "AirtimePayment",
        "CarrierID, CustomerID, EmployeeID, IMEI, Telephone, Description, ReferenceNumber, EntryDate, PaymentAmount", 9);
    for (std::int64_t i = 0; i < payments; ++i) {
        const std::int64_t owner = (i * 104729) % customers;
        const std::string date = dayText(i * days / payments);
        bindStandard(payment, keyOf(20, i), date, stampTime(9 * 3600 + static_cast<int>(i % 30000)));
        bindText(payment, 5, keyOf(21, i % 4));
        // One in a thousand belongs to a customer since removed.
        bindText(payment, 6, i % 1000 == 999 ? keyOf(99, i) : customerKey(owner));
        bindText(payment, 7, keyOf(14, stylists));
        bindText(payment, 8, imeiOf(i));
        bindText(payment, 9, telephoneOf(owner));
        bindText(payment, 10, "Monthly plan " + std::to_string(20 + i % 5 * 10));
        const bool queued = i >= payments - queuedPayments || i % forgottenEvery == 17;
        if (!queued)
            bindText(payment, 11, "CR" + digits(static_cast<std::uint64_t>(i), 10));
        else if (i % 2 == 0)
            bindText(payment, 11, "");
        else
            sqlite3_bind_null(payment, 11);
        bindText(payment, 12, date);
        sqlite3_bind_double(payment, 13, 20 + static_cast<double>(i % 5) * 10);
        step(payment);
    }
    sqlite3_finalize(payment);

    sqlite3_stmt* repair = benchPrepareInsert(raw, "RepairOrder",
        "CarrierID, CustomerID, EmployeeID, IMEI, Telephone, Description, RepairStatus, EntryDate, "
        "EstimatedRepairAmount, PaymentAmount, ReturnedToOwner, ReturnedToOwnerDate", 12);
    for (std::int64_t i = 0; i < repairs; ++i) {
        const std::int64_t owner = i % 50 == 0 ? heavy[(i / 50) % 2] : (i * 7919) % customers;
        const std::string date = dayText(i * days / repairs);
        bindStandard(repair, keyOf(22, i), date, stampTime(10 * 3600 + static_cast<int>(i % 30000)));
        bindText(repair, 5, keyOf(21, i % 4));
        bindText(repair, 6, customerKey(owner));
        bindText(repair, 7, keyOf(14, stylists));
        bindText(repair, 8, imeiOf(payments + i));
        bindText(repair, 9, telephoneOf(owner));
        bindText(repair, 10, handsets[i % 6]);
        const std::int64_t fromEnd = repairs - 1 - i;
        const bool queued = fromEnd < queuedRepairs || ((owner == heavy[0] || owner == heavy[1]) && (i / 50) % 10 < 2);
        const bool waiting = !queued && fromEnd < queuedRepairs + waitingRepairs;
        bindText(repair, 11, queued ? (i % 2 ? "In Progress" : "Not Started") : "Completed");
        bindText(repair, 12, date);
        sqlite3_bind_double(repair, 13, 40 + static_cast<double>(i % 7) * 15);
        sqlite3_bind_double(repair, 14, queued ? 0 : 40 + static_cast<double>(i % 7) * 15);
        if (i % 500 == 250 && !queued)
            sqlite3_bind_null(repair, 15);
        else
            bindText(repair, 15, queued || waiting ? "N" : "Y");
        bindText(repair, 16, queued || waiting ? "" : dayText(std::min<std::int64_t>(days - 1, i * days / repairs + 3)));
        step(repair);
    }
    sqlite3_finalize(repair);
}

void fillProducts(sqlite3* raw)
{
    const std::string first = dayText(0);
    sqlite3_stmt* product =
        benchPrepareInsert(raw, "Product", "Sku, Name, Price, ProductCost, CurrentInventory, IsRentalProduct", 6);
    for (int i = 0; i < products; ++i) {
        bindStandard(product, productKey(i), first, stampTime(8 * 3600 + i));
        bindText(product, 5, "SKU-" + std::to_string(100000 + i));
        bindText(product, 6, std::string(goods[i % 16]) + " " + std::to_string(i));
        sqlite3_bind_double(product, 7, 1.5 + i % 200);
        sqlite3_bind_double(product, 8, 0.9 + i % 200);
        sqlite3_bind_int(product, 9, 500);
        bindText(product, 10, "Y");
        step(product);
    }
    sqlite3_finalize(product);

    // Each title's copies: one in three rented out now (the start after the last return),
    // one in three rented before and returned, the rest never rented. The two accounts hold
    // one copy in 400, half of them out now.
    sqlite3_stmt* part = benchPrepareInsert(raw, "ProductPart",
        "ProductID, SerialNumber, IsInStock, IsConsignment, RentalStartDateTime, RentalLastReturnDateTime, "
        "RentedByCustomerID", 7);
    const std::int64_t copies = std::int64_t{products} * copiesPerTitle;
    for (std::int64_t i = 0; i < copies; ++i) {
        const std::int64_t title = i / copiesPerTitle;
        bindStandard(part, keyOf(30, i), first, stampTime(9 * 3600 + static_cast<int>(i % 30000)));
        bindText(part, 5, productKey(title));
        bindText(part, 6, "SN" + std::to_string(1000000 + i));
        const int kind = static_cast<int>(i % 3);
        const std::int64_t renter = i % 400 == 0 ? heavy[(i / 400) % 2] : (i * 7919) % customers;
        const bool heldByAccount = i % 400 == 0;
        const bool out = heldByAccount ? (i / 400) % 4 < 2 : kind == 0;
        const std::string started = dayText(days - 1 - i % 900) + "1015" + "00";
        bindText(part, 7, out ? "N" : "Y");
        bindText(part, 8, "N");
        if (out || kind == 1 || heldByAccount) {
            bindText(part, 9, started);
            bindText(part, 10, out ? dayText(days - 1 - i % 900 - 20) + "173000" : dayText(days - 1 - i % 900 + 5) + "120000");
            bindText(part, 11, customerKey(renter));
        } else {
            sqlite3_bind_null(part, 9);
            sqlite3_bind_null(part, 10);
            sqlite3_bind_null(part, 11);
        }
        step(part);
    }
    sqlite3_finalize(part);
}

void fillOrders(sqlite3* raw)
{
    sqlite3_stmt* header = benchPrepareInsert(raw, "OrderHeader",
        "OrderDate, CustomerID, EmployeeID, OrderStatus, OrderType, GratuityAmount, OrderTotal", 7);
    sqlite3_stmt* line = benchPrepareInsert(raw, "OrderDetail",
        "CustomerID, OrderID, ProductID, Sku, Name, OrderQuantity, ShippedQuantity, UnitPrice, DiscountRate, "
        "Tax1Amount", 10);
    sqlite3_stmt* payment =
        benchPrepareInsert(raw, "OrderPayment", "OrderID, CustomerID, PaymentAmount, PaymentDate", 4);
    sqlite3_stmt* refund = benchPrepareInsert(raw, "Refund", "CustomerID, RefundAmount, RefundDate, Note", 4);
    sqlite3_stmt* returned = benchPrepareInsert(raw, "Returns",
        "CustomerID, ProductID, SerialNumber, Quantity, UnitPrice, AddOnsPricePerUnit, DiscountRate, Tax1Rate, "
        "Tax2Rate, IsTaxExempt, VATIncluded", 11);
    for (std::int64_t o = 0; o < orders; ++o) {
        const std::int64_t owner = ownerOfOrder(o);
        const bool account = owner == heavy[0] || owner == heavy[1];
        const std::int64_t day = o * days / orders;
        const std::string date = dayText(day);
        const std::string time = stampTime(8 * 3600 + static_cast<int>(o % 40000));
        double total = 0;
        for (int l = 0; l < linesPerOrder; ++l) {
            const std::int64_t n = o * linesPerOrder + l;
            const int product = static_cast<int>((n * 31) % products);
            const int quantity = account ? 4 + static_cast<int>(n % 9) : 1 + static_cast<int>(n % 3);
            const double price = 1.5 + product % 200;
            // The last month's lines ship over the following days; the accounts' older ones
            // are all shipped but those of one order in ten, back-ordered.
            const bool recent = day > days - 30;
            int shipped = quantity;
            if ((recent && n % 3 != 0) || (account && (o / 200) % 10 == 1))
                shipped = static_cast<int>(n % quantity);
            bindStandard(line, keyOf(41, n), date, time);
            bindText(line, 5, customerKey(owner));
            bindText(line, 6, orderKey(o));
            bindText(line, 7, productKey(product));
            bindText(line, 8, "SKU-" + std::to_string(100000 + product));
            bindText(line, 9, std::string(goods[product % 16]) + " " + std::to_string(product));
            sqlite3_bind_int(line, 10, quantity);
            sqlite3_bind_int(line, 11, shipped);
            sqlite3_bind_double(line, 12, price);
            sqlite3_bind_double(line, 13, static_cast<double>(n % 4) * 5);
            sqlite3_bind_double(line, 14, quantity * price * 0.08);
            step(line);
            total += quantity * price * (1 - static_cast<double>(n % 4) * 0.05) + quantity * price * 0.08;
        }
        bindStandard(header, orderKey(o), date, time);
        bindText(header, 5, date);
        bindText(header, 6, customerKey(owner));
        bindText(header, 7, keyOf(14, stylists));
        bindText(header, 8, (o + o / 100) % 50 == 7 ? "Voided" : "Settled");
        bindText(header, 9, account ? "Shipping" : "Pickup");
        sqlite3_bind_double(header, 10, 0);
        sqlite3_bind_double(header, 11, static_cast<double>(std::llround(total * 100)) / 100);
        step(header);
        bindStandard(payment, keyOf(42, o), date, time);
        bindText(payment, 5, orderKey(o));
        bindText(payment, 6, customerKey(owner));
        sqlite3_bind_double(payment, 7, static_cast<double>(std::llround(total * 90)) / 100);
        bindText(payment, 8, date);
        step(payment);
        // One order in ten gets a refund and one in five a return, the accounts' too (as one in
        // fifty is voided).
        const std::int64_t spread = o + o / 100;
        if (spread % 10 == 2) {
            bindStandard(refund, keyOf(43, o), date, time);
            bindText(refund, 5, customerKey(owner));
            sqlite3_bind_double(refund, 6, static_cast<double>(o % 700) / 100);
            bindText(refund, 7, date);
            bindText(refund, 8, "Goodwill");
            step(refund);
        }
        if (spread % 5 == 1) {
            const int product = static_cast<int>((o * 31) % products);
            bindStandard(returned, keyOf(44, o), date, time);
            bindText(returned, 5, customerKey(owner));
            bindText(returned, 6, productKey(product));
            bindText(returned, 7, "");
            sqlite3_bind_int(returned, 8, 1);
            sqlite3_bind_double(returned, 9, 1.5 + product % 200);
            sqlite3_bind_double(returned, 10, 0);
            sqlite3_bind_double(returned, 11, 0);
            sqlite3_bind_double(returned, 12, 8);
            sqlite3_bind_double(returned, 13, 0);
            bindText(returned, 14, "N");
            bindText(returned, 15, "N");
            step(returned);
        }
    }
    for (sqlite3_stmt* statement : {header, line, payment, refund, returned})
        sqlite3_finalize(statement);
}

// Each stylist's day: five bookings of 45 minutes from 09:00, an hour and a half apart; one in
// twenty cancelled.
void fillAppointments(sqlite3* raw)
{
    const std::int64_t now = benchToday();
    sqlite3_stmt* appointment = benchPrepareInsert(raw, "Appointment",
        "CustomerID, Name, Description, AppointmentDate, AppointmentTime, AppointmentLengthInMinutes, "
        "AppointmentStatus, ScheduleeID", 8);
    std::int64_t n = 0;
    for (int d = 0; d < appointmentDays; ++d) {
        const std::string date = benchDateText(now - (appointmentDays - appointmentDaysAhead) + d);
        for (int s = 0; s < stylists; ++s) {
            for (int k = 0; k < appointmentsPerStylistPerDay; ++k, ++n) {
                const std::int64_t client = (n * 7919) % customers;
                bindStandard(appointment, keyOf(50, n), date, stampTime(8 * 3600 + k));
                bindText(appointment, 5, customerKey(client));
                bindText(appointment, 6, std::string(firstNames[client % 20]) + " " + lastNames[(client / 20) % 20]);
                bindText(appointment, 7, "Haircut");
                bindText(appointment, 8, date);
                bindText(appointment, 9, hhmm(9 * 60 + k * 90));
                sqlite3_bind_int(appointment, 10, 45);
                bindText(appointment, 11, n % 20 == 7 ? "CANCELLED" : "ACTIVE");
                bindText(appointment, 12, stylistKey(s));
                step(appointment);
            }
        }
    }
    sqlite3_finalize(appointment);
}

void fillShop(sqlite3* raw)
{
    run(raw, "PRAGMA cache_size=-400000");
    run(raw, "BEGIN");
    fillPeople(raw);
    fillServiceDesk(raw);
    fillProducts(raw);
    fillOrders(raw);
    fillAppointments(raw);
    run(raw, "COMMIT");
    // No ANALYZE: the program never runs it, so its plans must hold without statistics.
    run(raw, "PRAGMA wal_checkpoint(TRUNCATE)");
}

// --- The statements a program step runs, recorded to be run again raw ------------------------

// A statement the program ran: its text with the values it had bound, the rows it read and
// whether it read on to the end.
struct RanStatement {
    std::string sql;
    std::int64_t rows = 0;
    bool toTheEnd = false;
};

// Records every statement run on the connection while it lives.
class StatementRecorder {
public:
    explicit StatementRecorder(sqlite3* database) : raw(database)
    {
        sqlite3_trace_v2(raw, SQLITE_TRACE_STMT | SQLITE_TRACE_ROW | SQLITE_TRACE_PROFILE, &StatementRecorder::seen,
                         this);
    }
    ~StatementRecorder() { sqlite3_trace_v2(raw, 0, nullptr, nullptr); }
    StatementRecorder(const StatementRecorder&) = delete;
    StatementRecorder& operator=(const StatementRecorder&) = delete;

    std::vector<RanStatement> statements;

private:
    static int seen(unsigned event, void* context, void* pointer, void*)
    {
        auto* self = static_cast<StatementRecorder*>(context);
        auto* statement = static_cast<sqlite3_stmt*>(pointer);
        if (event == SQLITE_TRACE_STMT) {
            char* sql = sqlite3_expanded_sql(statement);
            self->statements.push_back({sql ? sql : "", 0, false});
            sqlite3_free(sql);
            self->running[statement] = self->statements.size() - 1;
            return 0;
        }
        const auto found = self->running.find(statement);
        if (found == self->running.end())
            return 0;
        RanStatement& ran = self->statements[found->second];
        if (event == SQLITE_TRACE_ROW) {
            ++ran.rows;
        } else {
            // The run ends: stepped to its end, or reset or finalized before it. A statement
            // prepared before a change of the schema ends once and goes on, prepared again,
            // without a new start: its rows stay with the same run.
            ran.toTheEnd = sqlite3_stmt_busy(statement) == 0;
        }
        return 0;
    }

    sqlite3* raw;
    std::unordered_map<sqlite3_stmt*, std::size_t> running;
};

bool isRead(const std::string& sql)
{
    std::size_t i = 0;
    while (i < sql.size() && (sql[i] == ' ' || sql[i] == '\n' || sql[i] == '('))
        ++i;
    const std::string word = sql.substr(i, 6);
    return word == "SELECT" || word == "select" || word == "Select";
}

// Runs the recorded reads as the program did: each prepared, stepped for the rows it read
// (to the end when it went there), every column read as text. The rows read in all.
std::int64_t runAgain(sqlite3* raw, const std::vector<RanStatement>& statements)
{
    std::int64_t rows = 0;
    std::string text;
    for (const RanStatement& ran : statements) {
        if (!isRead(ran.sql))
            continue;
        sqlite3_stmt* statement = prepare(raw, ran.sql.c_str());
        std::int64_t read = 0;
        int result = SQLITE_ROW;
        while ((read < ran.rows || ran.toTheEnd) && (result = sqlite3_step(statement)) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(statement); ++i)
                text = columnText(statement, i);
            ++read;
        }
        sqlite3_finalize(statement);
        rows += read;
    }
    benchmark::DoNotOptimize(text);
    return rows;
}

std::int64_t readsOf(const std::vector<RanStatement>& statements)
{
    std::int64_t reads = 0;
    for (const RanStatement& ran : statements)
        reads += isRead(ran.sql) ? 1 : 0;
    return reads;
}
std::int64_t rowsOf(const std::vector<RanStatement>& statements)
{
    std::int64_t rows = 0;
    for (const RanStatement& ran : statements)
        rows += isRead(ran.sql) ? ran.rows : 0;
    return rows;
}

// VEXA_BENCH_TRACE=1 prints what was recorded, to look at the plans.
void printOnRequest(const char* step, const std::vector<RanStatement>& statements)
{
    if (!std::getenv("VEXA_BENCH_TRACE"))
        return;
    for (const RanStatement& ran : statements)
        std::fprintf(stderr, "%s: %lld rows%s: %s\n", step, static_cast<long long>(ran.rows),
                     ran.toTheEnd ? " (to the end)" : "", ran.sql.c_str());
}

// --- The shop --------------------------------------------------------------------------------

struct Edition {
    const char* name;
    const char16_t* text;
    DashboardSlot slot;
};
const Edition editions[] = {
    {"cellular", u"VexaCellular", DashboardSlot::Cellphone},
    {"jewelry", u"VexaJewelry", DashboardSlot::Jewelry},
    {"salon", u"VexaSalon", DashboardSlot::Salon},
    {"rental", u"VexaRental", DashboardSlot::TitleRental},
    {"wholesale", u"VexaWholesale", DashboardSlot::Wholesale},
};
constexpr int editionCount = 5;

// The home of one edition: its container over a maximised frame of its own (a frame's
// content is never taken back).
struct Home {
    std::unique_ptr<tyxFrame> frame;
    std::unique_ptr<App_CustomerDashboard> container;
};

struct Shop : HeadlessBoxes, BenchShopFile {
    std::map<int, Home> homes;

    Shop()
    {
        const std::string data = std::string(VEXA_BENCH_DATA_DIR) + "/dashboards-data";
        std::filesystem::create_directories(data);
        theApplication().initFolders(utf8ToWide(data), utf8ToWide(VEXA_BENCH_IMAGES_DIR), utf8ToWide(data + "/Vexa.ini"));
        theApplication().setCurrentUser(u"0", u"ADMIN", u"");
        open(std::string(VEXA_BENCH_DATA_DIR) + "/dashboards-shop.db", [](BenchShopFile& shop) { fillShop(shop.raw); },
             [](BenchShopFile& shop) {
                 return shop.count("SELECT COUNT(*) FROM OrderHeader") == orders &&
                        shop.count(("SELECT COUNT(*) FROM AirtimePayment WHERE EntryDate = '" + dayText(days - 1) +
                                    "'").c_str()) > 0;
             });
        theApplication().setDatabase(database.get(), false);
        // All eight slots, as the program installs them before its frame is built.
        installDashboardScreens();
        installRestaurantScreens();
        installGasStationScreens();
    }
    ~Shop()
    {
        for (auto& [edition, home] : homes) {
            home.container.reset();
            home.frame.reset();
        }
        theApplication().setDatabase(nullptr, false);
        database.reset();
        native::shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(std::string(VEXA_BENCH_DATA_DIR) + "/dashboards-data", ignored);
    }
};

Shop& shop()
{
    static Shop made;
    return made;
}

void useEdition(const Edition& edition) { App_Software::instance()->setEditionForTesting(edition.text); }

// A new container over a new maximised frame, painted.
Home buildHome()
{
    Home home;
    home.frame = std::make_unique<tyxFrame>();
    home.container = std::make_unique<App_CustomerDashboard>();
    showOverMaximisedFrame(*home.frame, *home.container, screenWidth, screenHeight);
    home.frame->paintNow();
    return home;
}

// The edition's home, built once and kept.
Home& homeOf(int edition)
{
    Shop& s = shop();
    useEdition(editions[edition]);
    auto found = s.homes.find(edition);
    if (found == s.homes.end())
        found = s.homes.emplace(edition, buildHome()).first;
    return found->second;
}

// The statements of one run of work, recorded once per name.
const std::vector<RanStatement>& recorded(const std::string& name, const std::function<void()>& work)
{
    static std::map<std::string, std::vector<RanStatement>> made;
    auto found = made.find(name);
    if (found == made.end()) {
        std::vector<RanStatement> statements;
        {
            StatementRecorder recorder(shop().raw);
            work();
            statements = std::move(recorder.statements);
        }
        printOnRequest(name.c_str(), statements);
        found = made.emplace(name, std::move(statements)).first;
    }
    return found->second;
}

// The recorded statements run again each round; with two lists, one in turn each round.
void rawRun(benchmark::State& state, const std::vector<const std::vector<RanStatement>*>& lists)
{
    Shop& s = shop();
    std::int64_t rows = 0, expected = 0, reads = 0;
    std::size_t round = 0;
    for (auto _ : state) {
        const std::vector<RanStatement>& statements = *lists[round++ % lists.size()];
        rows = runAgain(s.raw, statements);
        expected = rowsOf(statements);
        reads = readsOf(statements);
    }
    if (rows != expected)
        state.SkipWithError(("the statements gave " + std::to_string(rows) + " of the program's " +
                             std::to_string(expected) + " rows")
                                .c_str());
    state.counters["statements"] = static_cast<double>(reads);
    state.counters["rows"] = static_cast<double>(rows);
}

// --- The container built with all eight slots ------------------------------------------------

void destroy(Home& home)
{
    home.container.reset();
    home.frame.reset();
}

// Built, laid over the maximised frame and painted; the frame is made and both destroyed
// outside the timing.
void ContainerBuild(benchmark::State& state)
{
    shop();
    const Edition& edition = editions[state.range(0)];
    useEdition(edition);
    int unfilled = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Home home;
        home.frame = std::make_unique<tyxFrame>();
        state.ResumeTiming();
        home.container = std::make_unique<App_CustomerDashboard>();
        showOverMaximisedFrame(*home.frame, *home.container, screenWidth, screenHeight);
        home.frame->paintNow();
        state.PauseTiming();
        for (int slot = 0; slot < dashboardSlotCount; ++slot)
            unfilled += home.container->getDashboard(static_cast<DashboardSlot>(slot)) == nullptr ? 1 : 0;
        if (state.iterations() == 0)
            snapshot(home.frame->getHandle(), (std::string("home-") + edition.name).c_str());
        destroy(home);
        state.ResumeTiming();
    }
    if (unfilled != 0)
        state.SkipWithError("a slot stayed empty");
    state.SetLabel(edition.name);
}
BENCHMARK(ContainerBuild)->DenseRange(0, editionCount - 1)->Unit(benchmark::kMillisecond);

void RawContainerBuild(benchmark::State& state)
{
    const Edition& edition = editions[state.range(0)];
    useEdition(edition);
    const auto& statements = recorded(std::string("container-") + edition.name, [] {
        Home home = buildHome();
        destroy(home);
    });
    rawRun(state, {&statements});
    state.SetLabel(edition.name);
}
BENCHMARK(RawContainerBuild)->DenseRange(0, editionCount - 1)->Unit(benchmark::kMillisecond);

// --- The customer homes: Select Customer to the painted cards ---------------------------------

constexpr int jewelry = 1;
constexpr int rental = 3;
constexpr int wholesale = 4;

CustomerAccountDashboard& accountHome(int edition)
{
    Home& home = homeOf(edition);
    auto* dashboard = dynamic_cast<CustomerAccountDashboard*>(home.container->getDashboard(editions[edition].slot));
    if (dashboard == nullptr)
        std::abort();
    return *dashboard;
}

// The customer the search is answered with, by the frame's timer while it is open.
std::string pickedCustomer;

void pickInSearch(native::WindowHandle, std::uint64_t, std::uint64_t)
{
    const native::WindowHandle active = native::getActiveWindow();
    if (active == native::noWindow)
        return;
    if (auto* search = dynamic_cast<CustomerSearchDialog*>(static_cast<tyxWindow*>(native::getUserData(active))))
        search->finishWithSelection(1, utf8ToWide(pickedCustomer), u"picked");
}

// "Select Customer" pressed, the search answered with the customer as soon as it is up: the
// row found, the box filled, the cards refilled and painted (each control paints itself once
// refilled).
bool selectCustomer(Home& home, CustomerAccountDashboard& dashboard, std::int64_t customer)
{
    pickedCustomer = customerKey(customer);
    native::setTimer(home.frame->getHandle(), 77, 0, &pickInSearch);
    dashboard.runCommand(u"SelectCustomer");
    native::killTimer(home.frame->getHandle(), 77);
    return dashboard.getSelectedCustomerId().toUtf8() == pickedCustomer;
}

// The two accounts in turn.
void SelectCustomer(benchmark::State& state)
{
    const int edition = static_cast<int>(state.range(0));
    Home& home = homeOf(edition);
    CustomerAccountDashboard& dashboard = accountHome(edition);
    std::int64_t round = 0;
    int missed = 0;
    for (auto _ : state)
        missed += selectCustomer(home, dashboard, heavy[round++ % 2]) ? 0 : 1;
    if (missed != 0)
        state.SkipWithError("the picked customer was not selected");
    snapshot(home.frame->getHandle(), (std::string("home-") + editions[edition].name + "-customer").c_str());
    state.SetLabel(editions[edition].name);
}
BENCHMARK(SelectCustomer)->Arg(jewelry)->Arg(rental)->Arg(wholesale)->Unit(benchmark::kMillisecond);

void RawSelectCustomer(benchmark::State& state)
{
    const int edition = static_cast<int>(state.range(0));
    Home& home = homeOf(edition);
    CustomerAccountDashboard& dashboard = accountHome(edition);
    std::vector<const std::vector<RanStatement>*> lists;
    for (int account = 0; account < 2; ++account)
        lists.push_back(&recorded("select-" + std::string(editions[edition].name) + std::to_string(account),
                                  [&home, &dashboard, account] { selectCustomer(home, dashboard, heavy[account]); }));
    rawRun(state, lists);
    state.SetLabel(editions[edition].name);
}
BENCHMARK(RawSelectCustomer)->Arg(jewelry)->Arg(rental)->Arg(wholesale)->Unit(benchmark::kMillisecond);

// The index of one customer's rows that a home's cards read by: the runs with range(1) 0
// drop it (the rental home's titles out), to show what the cards would cost without it.
struct CardsIndex {
    std::unique_ptr<benchSqlite::IndexCase> index;
    std::string label;
    CardsIndex(benchmark::State& state, int edition)
    {
        label = editions[edition].name;
        if (edition != rental)
            return;
        index = std::make_unique<benchSqlite::IndexCase>(state, shop().raw, "%ON ProductPart%(RentedByCustomerID)%",
                                                         "titles' renter index", state.range(1));
        label += ", " + index->label;
    }
    bool usable() const { return index == nullptr || index->usable; }
};

// The cards alone: the customer's account view refilled (as after a pick or a dialog), each
// control painting itself once refilled; the two accounts in turn.
void CardsRefresh(benchmark::State& state)
{
    const int edition = static_cast<int>(state.range(0));
    Home& home = homeOf(edition);
    CustomerAccountDashboard& dashboard = accountHome(edition);
    CardsIndex index(state, edition);
    if (!index.usable())
        return;
    std::int64_t round = 0;
    for (auto _ : state)
        dashboard.onCustomerChanged(utf8ToWide(customerKey(heavy[round++ % 2])), tyxString(), 0);
    snapshot(home.frame->getHandle(), (std::string("home-") + editions[edition].name + "-cards").c_str());
    state.SetLabel(index.label);
}

void RawCardsRefresh(benchmark::State& state)
{
    const int edition = static_cast<int>(state.range(0));
    CustomerAccountDashboard& dashboard = accountHome(edition);
    CardsIndex index(state, edition);
    if (!index.usable())
        return;
    std::vector<const std::vector<RanStatement>*> lists;
    for (int account = 0; account < 2; ++account)
        lists.push_back(&recorded("cards-" + index.label + std::to_string(account), [&dashboard, account] {
            dashboard.onCustomerChanged(utf8ToWide(customerKey(heavy[account])), tyxString(), 0);
        }));
    rawRun(state, lists);
    state.SetLabel(index.label);
}

void cardsArgs(benchmark::internal::Benchmark* b)
{
    b->Args({jewelry, 1})->Args({rental, 1})->Args({rental, 0})->Args({wholesale, 1});
}
BENCHMARK(CardsRefresh)->Apply(cardsArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(RawCardsRefresh)->Apply(cardsArgs)->Unit(benchmark::kMillisecond);

// --- The cellular home: both queues' loads and the lookups -------------------------------------

constexpr int cellular = 0;

App_Dashboard_Cellphone& cellularHome()
{
    Home& home = homeOf(cellular);
    auto* dashboard = dynamic_cast<App_Dashboard_Cellphone*>(home.container->getDashboard(DashboardSlot::Cellphone));
    if (dashboard == nullptr)
        std::abort();
    return *dashboard;
}

// The indexes the queues are read by: each grid's walk down the entry dates, newest first,
// and the payments still to pass on in date order.
constexpr const char* paymentDateIndex = "%ON AirtimePayment(EntryDate)";
constexpr const char* queueIndex = "%ON AirtimePayment(EntryDate) WHERE%";
constexpr const char* repairDateIndex = "%ON RepairOrder(EntryDate)";

// What a case of the cellular home does: the grid it loads (0 payments, 1 repairs) and its
// view, or a lookup (2 by IMEI, 3 by telephone) of a recent payment's customer.
struct CellularCase {
    const char* name;
    int grid;
    int view;
};
const CellularCase cellularCases[] = {
    {"payments to process", 0, 0}, {"processed payments", 0, 1}, {"queued repairs", 1, 0},
    {"completed repairs", 1, 1},   {"Find IMEI", 2, 0},          {"Find Telephone", 3, 0},
};
constexpr int cellularCaseCount = 6;

// Four characters of a payment's IMEI and telephone number from the queue, as a clerk types
// them (the latest one's customer was removed).
tyxString imeiLookup() { return utf8ToWide(imeiOf(payments - 2).substr(6, 4)); }
tyxString telephoneLookup() { return utf8ToWide(telephoneOf(((payments - 2) * 104729) % customers).substr(5, 4)); }

void runCellularCase(App_Dashboard_Cellphone& dashboard, const CellularCase& c)
{
    if (c.grid == 0) {
        dashboard.loadAirtimePayments(c.view, tyxString(), tyxString());
    } else if (c.grid == 1) {
        dashboard.loadRepairOrders(c.view, tyxString(), tyxString());
    } else {
        tyxTextField& field = c.grid == 2 ? dashboard.getImeiField() : dashboard.getTelephoneField();
        field.setText(c.grid == 2 ? imeiLookup() : telephoneLookup());
        ActionEvent press;
        press.sourceId = c.grid == 2 ? dashboard.getFindImeiButton().getId() : dashboard.getFindTelephoneButton().getId();
        dashboard.actionPerformed(press);
    }
}

std::int64_t cellularRows(App_Dashboard_Cellphone& dashboard, const CellularCase& c)
{
    if (c.grid == 0)
        return dashboard.getPaymentsGrid().getRowCount();
    if (c.grid == 1)
        return dashboard.getRepairsGrid().getRowCount();
    return dashboard.getPaymentsGrid().getRowCount() + dashboard.getRepairsGrid().getRowCount();
}

// range(1) 2 keeps every index; 1 drops the queue's own index; 0 drops the date indexes too.
struct CellularIndexes {
    benchSqlite::IndexCase queue;
    benchSqlite::IndexCase payments;
    benchSqlite::IndexCase repairs;
    explicit CellularIndexes(benchmark::State& state)
        : queue(state, shop().raw, queueIndex, "payment queue's index", state.range(1) > 1),
          payments(state, shop().raw, paymentDateIndex, "payments' date index", state.range(1) > 0),
          repairs(state, shop().raw, repairDateIndex, "repairs' date index", state.range(1) > 0)
    {
    }
    bool usable() const { return queue.usable && payments.usable && repairs.usable; }
    static std::string label(benchmark::State& state)
    {
        const char* const labels[] = {", without the date indexes", ", without the payment queue's index", ""};
        return labels[state.range(1)];
    }
};

// Each round the case's grid (both for a lookup) is refilled and paints itself.
void CellularLoad(benchmark::State& state)
{
    App_Dashboard_Cellphone& dashboard = cellularHome();
    const CellularCase& c = cellularCases[state.range(0)];
    CellularIndexes indexes(state);
    if (!indexes.usable())
        return;
    for (auto _ : state)
        runCellularCase(dashboard, c);
    state.counters["rows"] = static_cast<double>(cellularRows(dashboard, c));
    state.SetLabel(c.name + CellularIndexes::label(state));
    if (state.range(1) == 2)
        snapshot(homeOf(cellular).frame->getHandle(), ("home-cellular-" + std::to_string(state.range(0))).c_str());
    // The next case starts from the home's first view.
    dashboard.loadAirtimePayments(0, tyxString(), tyxString());
    dashboard.loadRepairOrders(0, tyxString(), tyxString());
}

void RawCellularLoad(benchmark::State& state)
{
    App_Dashboard_Cellphone& dashboard = cellularHome();
    const CellularCase& c = cellularCases[state.range(0)];
    CellularIndexes indexes(state);
    if (!indexes.usable())
        return;
    const auto& statements = recorded(std::string("cellular-") + c.name + std::to_string(state.range(1)),
                                      [&dashboard, &c] { runCellularCase(dashboard, c); });
    rawRun(state, {&statements});
    state.SetLabel(c.name + CellularIndexes::label(state));
    dashboard.loadAirtimePayments(0, tyxString(), tyxString());
    dashboard.loadRepairOrders(0, tyxString(), tyxString());
}

void cellularArgs(benchmark::internal::Benchmark* b)
{
    for (int c = 0; c < cellularCaseCount; ++c)
        for (int kept : {2, 1, 0})
            b->Args({c, kept});
}
BENCHMARK(CellularLoad)->Apply(cellularArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(RawCellularLoad)->Apply(cellularArgs)->Unit(benchmark::kMillisecond);

// --- The salon home: a day change -------------------------------------------------------------

constexpr int salon = 2;

App_Dashboard_Salon& salonHome()
{
    Home& home = homeOf(salon);
    auto* dashboard = dynamic_cast<App_Dashboard_Salon*>(home.container->getDashboard(DashboardSlot::Salon));
    if (dashboard == nullptr)
        std::abort();
    return *dashboard;
}

// The strip's cells of the 1st and the 2nd of the month shown.
std::vector<tyxRect> twoDays(tyxHorizontalCalendar& strip)
{
    std::vector<tyxRect> cells;
    for (int i = 0; i < tyxHorizontalCalendar::cellCount && cells.size() < 2; ++i)
        if (strip.getCell(i).flag == 1)
            cells.push_back(strip.getCell(i).rect);
    return cells;
}

void pressDay(tyxHorizontalCalendar& strip, const tyxRect& cell)
{
    MouseEvent press;
    press.sourceId = strip.getId();
    press.x = cell.x + cell.width / 2;
    press.y = cell.y + cell.height / 2;
    strip.mousePressed(press);
}

// The day view of all stylists (range 0), or one stylist's week (1): a press on the strip's
// cell of another day (the 1st and the 2nd of the month in turn) reloads the book's columns
// and boxes, which paint once refilled.
void SalonDayChange(benchmark::State& state)
{
    App_Dashboard_Salon& dashboard = salonHome();
    dashboard.scheduleeFilterChanged(state.range(0) ? utf8ToWide(stylistKey(3)) : tyxString());
    tyxHorizontalCalendar& strip = dashboard.getDayStrip();
    const std::vector<tyxRect> cells = twoDays(strip);
    if (cells.size() != 2) {
        state.SkipWithError("the strip shows no days");
        return;
    }
    tyxString previous = strip.getSelectedDate();
    std::int64_t round = previous.toUtf8().ends_with("01") ? 1 : 0;
    for (auto _ : state) {
        pressDay(strip, cells[static_cast<std::size_t>(round++ % 2)]);
        if (strip.getSelectedDate() == previous) {
            state.SkipWithError("the day did not change");
            break;
        }
        previous = strip.getSelectedDate();
    }
    state.counters["boxes"] = static_cast<double>(dashboard.getAppointmentBook().getAppointments().size());
    state.SetLabel(state.range(0) ? "one stylist's week" : "all stylists' day");
    snapshot(homeOf(salon).frame->getHandle(), state.range(0) ? "home-salon-stylist" : "home-salon");
    dashboard.scheduleeFilterChanged(tyxString());
}
BENCHMARK(SalonDayChange)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void RawSalonDayChange(benchmark::State& state)
{
    App_Dashboard_Salon& dashboard = salonHome();
    dashboard.scheduleeFilterChanged(state.range(0) ? utf8ToWide(stylistKey(3)) : tyxString());
    tyxHorizontalCalendar& strip = dashboard.getDayStrip();
    const std::vector<tyxRect> cells = twoDays(strip);
    if (cells.size() != 2) {
        state.SkipWithError("the strip shows no days");
        return;
    }
    std::vector<const std::vector<RanStatement>*> lists;
    for (std::size_t day = 0; day < 2; ++day)
        lists.push_back(&recorded("salon-" + std::to_string(state.range(0)) + "-" + std::to_string(day),
                                  [&strip, &cells, day] { pressDay(strip, cells[day]); }));
    rawRun(state, lists);
    state.SetLabel(state.range(0) ? "one stylist's week" : "all stylists' day");
    dashboard.scheduleeFilterChanged(tyxString());
}
BENCHMARK(RawSalonDayChange)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// --- The wholesale home: the unshipped lines opened and paged ---------------------------------

App_Dashboard_Wholesale& wholesaleHome()
{
    return dynamic_cast<App_Dashboard_Wholesale&>(accountHome(wholesale));
}

// The lines grid opened for a customer as the home opens it: its filters (the customer's
// lines whose ordered quantity is above the shipped one), the table newest first, painted.
void openUnshipped(tyxGridDatabase& grid, std::int64_t customer)
{
    grid.setPaintEnabled(0);
    grid.clearFilters();
    grid.addFilter(u"CustomerID", u"=", utf8ToWide(customerKey(customer)));
    grid.addFilter(u"OrderQuantity", u">", u"ShippedQuantity", 0, 1);
    grid.openTable(u"OrderDetail", u"updatedatetime", false);
    grid.setPaintEnabled(1);
}

// The two accounts in turn.
void UnshippedOpen(benchmark::State& state)
{
    tyxGridDatabase& grid = wholesaleHome().getUnshippedGrid();
    std::int64_t round = 0;
    for (auto _ : state)
        openUnshipped(grid, heavy[round++ % 2]);
    state.counters["lines"] = static_cast<double>(grid.getRowCount());
    if (grid.getRowCount() == 0)
        state.SkipWithError("no unshipped lines");
}
BENCHMARK(UnshippedOpen)->Unit(benchmark::kMillisecond);

void RawUnshippedOpen(benchmark::State& state)
{
    tyxGridDatabase& grid = wholesaleHome().getUnshippedGrid();
    std::vector<const std::vector<RanStatement>*> lists;
    for (int account = 0; account < 2; ++account)
        lists.push_back(&recorded("unshipped-open-" + std::to_string(account),
                                  [&grid, account] { openUnshipped(grid, heavy[account]); }));
    rawRun(state, lists);
}
BENCHMARK(RawUnshippedOpen)->Unit(benchmark::kMillisecond);

// The next screenful of one account's lines, painted (the grid repaints itself when its
// selection moves on).
void UnshippedPage(benchmark::State& state)
{
    tyxGridDatabase& grid = wholesaleHome().getUnshippedGrid();
    openUnshipped(grid, heavy[0]);
    grid.setSelectedRow(0);
    const std::int64_t page = pageDownEachRound(state, grid, [] {});
    state.counters["rows"] = static_cast<double>(page);
    state.counters["lines"] = static_cast<double>(grid.getRowCount());
    snapshot(homeOf(wholesale).frame->getHandle(), "home-wholesale-paged");
}
BENCHMARK(UnshippedPage)->Unit(benchmark::kMillisecond);

// The statements of the first four pages down from the top.
void RawUnshippedPage(benchmark::State& state)
{
    tyxGridDatabase& grid = wholesaleHome().getUnshippedGrid();
    openUnshipped(grid, heavy[0]);
    grid.setSelectedRow(0);
    const std::int64_t page = grid.getLastShownRow() - grid.getFirstVisibleRow() + 1;
    std::vector<const std::vector<RanStatement>*> lists;
    for (int p = 1; p <= 4; ++p)
        lists.push_back(&recorded("unshipped-page-" + std::to_string(p),
                                  [&grid, page, p] { grid.setSelectedRow(p * page + page - 1); }));
    rawRun(state, lists);
    state.counters["page"] = static_cast<double>(page);
}
BENCHMARK(RawUnshippedPage)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
