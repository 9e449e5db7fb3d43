// The salon and the store's mailing on a busy shop: 20 stylists (service staff, each with a
// week of schedule rows, one day off), 5 other employees, 300,000 appointments over 1,000
// days (300 a day, 15 per stylist), 2,000 appointment requests and 100,000 customers (one
// in twenty out of marketing, one in forty with no answer). One regular customer has 400
// appointments; 10,000 opted-in customers carry a "...wood" last name (and some who opted
// out), 200 others are "Fairweather". Timed, each next to raw sqlite3 running the same
// reads ("Raw"): the 21-day slot search to the filled chooser, the waiting list opened and
// a freed spot's fitting requests offered, one customer's history opened and painted, the
// marketing list opened with a last-name filter and painted, its forward read of the 10,000
// rows, and 200 mails to the local SMTP listener beside raw libcurl sending them. The reads
// that an index serves are timed with and without it.
//
// The file is made once in the build folder, and again when this program is rebuilt or
// the appointments no longer lie around today. The mail benchmarks need the listener of
// scripts/servers/smtp.sh (run through the test servers' wrapper); without it they skip.
#include "app/dashboards/EmailSettings.h"
#include "app/modules/service/App_AppointmentHistoryDialog.h"
#include "app/modules/service/App_MarketingDialog.h"
#include "app/modules/service/MarketingRecipients.h"
#include "app/modules/service/RequestedAppointmentsDialog.h"
#include "app/modules/service/TimeSlotBooking.h"
#include "app/search/MemoryGridSelectionDialog.h"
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
#include "framework/platform/Timers.h"
#include "framework/platform/Window.h"
#include "framework/ui/tyxFrame.h"
#include "framework/ui/tyxGetNoteDialog.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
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

constexpr int stylists = 20;
constexpr int otherEmployees = 5;
constexpr int appointmentDays = 1000;
// The appointments reach this many days past today: bookings made ahead.
constexpr int daysAhead = 100;
constexpr int perStylistPerDay = 15;
constexpr std::int64_t appointments = std::int64_t{appointmentDays} * stylists * perStylistPerDay;
constexpr int requests = 2000;
constexpr std::int64_t customers = 100000;
// Every 750th appointment is the regular's (and a few others fall to that customer too).
constexpr std::int64_t regular = 4242;
std::int64_t customerOf(std::int64_t appointment) { return appointment % 750 == 0 ? regular : (appointment * 7919) % 100000; }
constexpr std::int64_t woodCustomers = customers / 10;
constexpr std::int64_t mailCustomers = 200;
// The slot search of the bench: any stylist, 21 days from tomorrow, 09:00 to 17:00, 15 minutes.
constexpr int searchDays = 21;
constexpr int screenWidth = 1280;
constexpr int screenHeight = 1024;

const char* const weekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const firstNames[] = {"Ava",   "Liam",  "Noah",  "Emma",   "Olivia", "Mason", "Sophia", "Lucas",
                                  "Mia",   "Ethan", "Isla",  "Harper", "Logan",  "Chloe", "Owen",   "Zoe",
                                  "Ruby",  "Felix", "Nora",  "Hugo",   "Ella",   "Leo",   "Maya",   "Jack",
                                  "Iris",  "Theo",  "Lena",  "Omar",   "Priya",  "Kenji", "Sofia",  "Mateo",
                                  "Aisha", "Yusuf", "Hana",  "Ivan",   "Elif",   "Diego", "Ines",   "Tomas"};
// No "wood" and no "Fairweather" among these.
const char* const lastNames[] = {"Smith",  "Garcia",  "Nguyen", "Patel",   "Kowalski", "Okafor", "Rossi",
                                 "Muller", "Tanaka",  "Silva",  "Dubois",  "Jensen",   "Haddad", "Novak",
                                 "Kim",    "Moreau",  "Brennan", "Castro", "Lindqvist", "Mbeki", "Olsen",
                                 "Park",   "Quinn",   "Reyes",  "Schmidt", "Turner",   "Vargas", "Walsh",
                                 "Young",  "Zhang",   "Abbott", "Baker",   "Carter",   "Dalton", "Ellis",
                                 "Fischer", "Grant",  "Hughes", "Ibrahim", "Jovanovic"};
const char* const woodNames[] = {"Eastwood", "Norwood",   "Sherwood", "Lockwood", "Harwood",
                                 "Greenwood", "Underwood", "Atwood",   "Redwood",  "Blackwood"};
const char* const cities[] = {"Springfield, IL", "Portland, OR", "Austin, TX",  "Madison, WI",
                              "Boulder, CO",     "Raleigh, NC",  "Tucson, AZ",  "Albany, NY",
                              "Savannah, GA",    "Eugene, OR",   "Dayton, OH",  "Fresno, CA"};
const char* const services[] = {"Haircut", "Colour", "Highlights", "Blow-dry", "Beard trim", "Perm", "Treatment"};

std::string keyOf(int kind, std::int64_t i) { return benchKey(46, kind, i); }
std::string stylistKey(int i) { return keyOf(61, i); }
std::string customerKey(std::int64_t i) { return keyOf(62, i); }

// A stylist's day off: stylist s rests on weekday s % 7.
int dayOff(int stylist) { return stylist % 7; }

std::string firstNameOf(std::int64_t i) { return firstNames[(i * 7 + i / 10) % 40]; }
std::string lastNameOf(std::int64_t i)
{
    if (i % 10 == 3)
        return woodNames[(i / 10) % 10];
    if (i % 10 == 5 && (i / 10) % 50 == 0)
        return "Fairweather";
    // Some of those out of marketing carry the names too: the filter must leave them out.
    if (i % 20 == 7 && i % 60 == 7)
        return woodNames[(i / 20) % 10];
    return lastNames[(i / 3) % 40];
}
// "N" for one in twenty, no answer for one in forty, "Y" for the rest: the "wood" and
// "Fairweather" groups are never "N".
const char* marketingOf(std::int64_t i) { return i % 20 == 7 ? "N" : i % 40 == 13 ? nullptr : "Y"; }

void fillShop(sqlite3* raw)
{
    const std::int64_t now = benchToday();
    run(raw, "PRAGMA cache_size=-400000");
    run(raw, "BEGIN");

    // The stylists, then the other staff; a week of rows each, the day off with none.
    sqlite3_stmt* employee =
        benchPrepareInsert(raw, "Employee", "FirstName, LastName, UserName, IsServiceStaff, Active", 5);
    sqlite3_stmt* schedule =
        benchPrepareInsert(raw, "EmployeeSchedule", "EmployeeID, DayNumber, DayName, StartTime, EndTime", 5);
    for (int e = 0; e < stylists + otherEmployees; ++e) {
        const bool service = e < stylists;
        const std::string key = service ? stylistKey(e) : keyOf(63, e);
        bindStandard(employee, key, benchDateText(now - 2000 + e), stampTime(9 * 3600 + e));
        bindText(employee, 5, firstNames[e % 40]);
        bindText(employee, 6, lastNames[(e * 3) % 40]);
        bindText(employee, 7, "user" + std::to_string(e));
        bindText(employee, 8, service ? "Y" : "N");
        bindText(employee, 9, "Y");
        step(employee);
        if (!service)
            continue;
        for (int d = 0; d < 7; ++d) {
            if (d == dayOff(e))
                continue;
            bindStandard(schedule, keyOf(64, e * 7 + d), benchDateText(now - 2000 + e), stampTime(10 * 3600 + d));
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

    // Customers entered over 3,000 days, newest last.
    sqlite3_stmt* customer = benchPrepareInsert(raw, "Customer",
        "Name, FirstName, LastName, AddressLine1, AddressLine2, Telephone, SMSNumber, Email, IncludeInMarketing, "
        "Active", 10);
    for (std::int64_t i = 0; i < customers; ++i) {
        const std::string first = firstNameOf(i);
        const std::string last = lastNameOf(i);
        bindStandard(customer, customerKey(i), benchDateText(now - 3000 + i * 3000 / customers),
                     stampTime(8 * 3600 + static_cast<int>(i % 36000)));
        bindText(customer, 5, first + " " + last);
        bindText(customer, 6, first);
        bindText(customer, 7, last);
        bindText(customer, 8, std::to_string(1 + i % 9999) + " Main Street");
        bindText(customer, 9, cities[i % 12]);
        bindText(customer, 10, "555-" + std::to_string(1000000 + i));
        bindText(customer, 11, std::to_string(5550000000 + i));
        bindText(customer, 12, first + "." + last + "." + std::to_string(i) + "@example.test");
        if (const char* flag = marketingOf(i))
            bindText(customer, 13, flag);
        else
            sqlite3_bind_null(customer, 13);
        bindText(customer, 14, "Y");
        step(customer);
    }
    sqlite3_finalize(customer);

    // Each stylist's day: 15 bookings of 30 minutes from 08:00, 45 minutes apart, so a
    // quarter of an hour lies free after each. One in twenty is cancelled; the past ones
    // are completed.
    sqlite3_stmt* appointment = benchPrepareInsert(raw, "Appointment",
        "CustomerID, Name, Telephone, RequestedService, Description, AppointmentDate, AppointmentTime, "
        "AppointmentLengthInMinutes, AppointmentStatus, ScheduleeID, EmployeeID", 11);
    std::int64_t n = 0;
    for (int d = 0; d < appointmentDays; ++d) {
        const std::int64_t day = now - (appointmentDays - daysAhead) + d;
        const std::string date = benchDateText(day);
        for (int s = 0; s < stylists; ++s) {
            for (int k = 0; k < perStylistPerDay; ++k, ++n) {
                const std::int64_t who = customerOf(n);
                const char* service = services[(n + k) % 7];
                bindStandard(appointment, keyOf(65, n), benchDateText(day - 1 - n % 20), stampTime(9 * 3600 + k * 60));
                bindText(appointment, 5, customerKey(who));
                bindText(appointment, 6, firstNameOf(who) + " " + lastNameOf(who));
                bindText(appointment, 7, "555-" + std::to_string(1000000 + who));
                bindText(appointment, 8, service);
                bindText(appointment, 9, std::string(service) + " with " + firstNames[s % 40]);
                bindText(appointment, 10, date);
                bindText(appointment, 11, hhmm(8 * 60 + k * 45));
                sqlite3_bind_int(appointment, 12, 30);
                bindText(appointment, 13, n % 20 == 9 ? "Cancelled" : day < now ? "Completed" : "ACTIVE");
                bindText(appointment, 14, stylistKey(s));
                bindText(appointment, 15, keyOf(63, stylists + n % otherEmployees));
                step(appointment);
            }
        }
    }
    sqlite3_finalize(appointment);

    // Waiting requests for the coming month, a third for any stylist.
    sqlite3_stmt* request = benchPrepareInsert(raw, "AppointmentRequest",
        "CustomerID, CustomerName, StylistID, StylistName, Telephone, RequestedService, Note, FromDate, FromTime, "
        "ToDate, ToTime, AppointmentLengthInMinutes, EmployeeID", 13);
    for (int r = 0; r < requests; ++r) {
        const std::int64_t who = (r * 104729LL) % customers;
        const int s = r % stylists;
        const bool any = r % 3 == 0;
        const std::int64_t from = now + r % 30;
        bindStandard(request, keyOf(66, r), benchDateText(now - 1 - r % 10), stampTime(11 * 3600 + r));
        bindText(request, 5, customerKey(who));
        bindText(request, 6, firstNameOf(who) + " " + lastNameOf(who));
        bindText(request, 7, any ? "" : stylistKey(s));
        bindText(request, 8, any ? "" : std::string(firstNames[s % 40]) + " " + lastNames[(s * 3) % 40]);
        bindText(request, 9, "555-" + std::to_string(1000000 + who));
        bindText(request, 10, services[r % 7]);
        bindText(request, 11, services[r % 7]);
        bindText(request, 12, benchDateText(from));
        bindText(request, 13, hhmm(9 * 60 + (r % 8) * 30));
        bindText(request, 14, benchDateText(from + 14));
        bindText(request, 15, hhmm(13 * 60 + (r % 8) * 30));
        sqlite3_bind_int(request, 16, 15 * (1 + r % 6));
        bindText(request, 17, keyOf(63, stylists + r % otherEmployees));
        step(request);
    }
    sqlite3_finalize(request);
    run(raw, "COMMIT");
    // No ANALYZE: the program never runs it, so its plans must hold without statistics.
    run(raw, "PRAGMA wal_checkpoint(TRUNCATE)");
}

std::int64_t woodMatches()
{
    std::int64_t count = 0;
    for (std::int64_t i = 0; i < customers; ++i) {
        const std::string last = lastNameOf(i);
        const char* flag = marketingOf(i);
        if (last.find("wood") != std::string::npos && (!flag || std::strcmp(flag, "N") != 0))
            ++count;
    }
    return count;
}

std::int64_t regularVisits()
{
    std::int64_t count = 0;
    for (std::int64_t n = 0; n < appointments; ++n)
        count += customerOf(n) == regular;
    return count;
}

struct Shop : HeadlessBoxes, BenchShopFile {
    std::unique_ptr<tyxFrame> frame;
    std::string data;

    Shop()
    {
        App_Software::instance()->setEditionForTesting(u"VexaSalon");
        data = std::string(VEXA_BENCH_DATA_DIR) + "/service-data";
        std::filesystem::create_directories(data);
        // The listener's certificate authority, as the store's settings name it.
        if (const char* ca = std::getenv("VEXA_SMTP_CA_FILE"))
            std::ofstream(data + "/Vexa.ini") << "[Security]\nCAFile=" << ca << "\n";
        theApplication().initFolders(utf8ToWide(data), utf8ToWide(VEXA_BENCH_IMAGES_DIR), utf8ToWide(data + "/Vexa.ini"));
        theApplication().setCurrentUser(u"0", u"ADMIN", u"");
        open(std::string(VEXA_BENCH_DATA_DIR) + "/service-shop.db", [](BenchShopFile& shop) { fillShop(shop.raw); },
             [](BenchShopFile& shop) {
                 return shop.count("SELECT COUNT(*) FROM Appointment") == appointments &&
                        shop.count(("SELECT COUNT(*) FROM Appointment WHERE AppointmentDate = '" +
                                    benchDateText(benchToday() + 1) + "'")
                                       .c_str()) == stylists * perStylistPerDay;
             });
        theApplication().setDatabase(database.get(), false);
        frame = std::make_unique<tyxFrame>();
        const native::WindowHandle handle = frame->getHandle();
        native::moveWindow(handle, native::Rect{0, 0, screenWidth, screenHeight}, false);
        native::showWindow(handle, native::ShowCommand::showMaximized);
    }
    ~Shop()
    {
        frame.reset();
        theApplication().setDatabase(nullptr, false);
        database.reset();
        native::shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
    }
};

Shop& shop()
{
    static Shop made;
    return made;
}

constexpr const char* dayIndex = "%ON Appointment(AppointmentDate)%";
constexpr const char* historyIndex = "%ON Appointment(CustomerID, AppointmentDate)%";

constexpr const char* active = " (isActive<>'N' COLLATE NOCASE or isActive IS NULL  )";

// --- Raw: the slot search's reads ------------------------------------------------------------

// The service staff in table order and every schedule row, newest first, once; then each
// of the 21 days' bookings.
void RawSlotSearch(benchmark::State& state)
{
    Shop& s = shop();
    IndexCase index(state, s.raw, dayIndex, "appointment date index", state.range(0));
    if (!index.usable)
        return;
    state.SetLabel(index.label);
    sqlite3_stmt* staff = prepare(s.raw, "SELECT tyxuid, FirstName, LastName FROM Employee WHERE isActive <> ?1 AND "
                                         "IsServiceStaff = ?2 ORDER BY NativeID");
    sqlite3_stmt* week = prepare(s.raw, "SELECT EmployeeID, DayName, StartTime, EndTime FROM EmployeeSchedule WHERE "
                                        "isActive <> ?1 ORDER BY lastupdatedate DESC, lastupdatetime DESC, NativeID DESC");
    sqlite3_stmt* day = prepare(s.raw, "SELECT ScheduleeID, AppointmentTime, AppointmentLengthInMinutes FROM "
                                       "Appointment WHERE AppointmentDate = ?1 AND isActive <> ?2");
    const std::int64_t first = benchToday() + 1;
    std::int64_t bookings = 0, rows = 0, people = 0;
    for (auto _ : state) {
        bindText(staff, 1, "N");
        bindText(staff, 2, "Y");
        people = readAll(staff);
        bindText(week, 1, "N");
        rows = readAll(week);
        bookings = 0;
        for (int d = 0; d < searchDays; ++d) {
            bindText(day, 1, benchDateText(first + d));
            bindText(day, 2, "N");
            bookings += readAll(day);
        }
    }
    if (people != stylists || bookings != std::int64_t{searchDays} * stylists * perStylistPerDay)
        state.SkipWithError("not the shop's stylists and bookings");
    state.counters["bookings"] = static_cast<double>(bookings);
    state.counters["schedules"] = static_cast<double>(rows);
    for (sqlite3_stmt* statement : {staff, week, day})
        sqlite3_finalize(statement);
}
BENCHMARK(RawSlotSearch)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// --- The slot search to its painted chooser --------------------------------------------------

// The chooser of a search, found on the frame's timer while its loop runs: its rows are
// counted, it is painted as shown (and written out on request) and cancelled.
struct ChooserWatch {
    static ChooserWatch*& current()
    {
        static ChooserWatch* watch = nullptr;
        return watch;
    }
    std::int64_t rows = -1;
    bool write = false;
    static void tick(native::WindowHandle, std::uint64_t, std::uint64_t)
    {
        ChooserWatch* watch = current();
        const native::WindowHandle handle = native::getActiveWindow();
        auto* chooser = handle == native::noWindow
                            ? nullptr
                            : dynamic_cast<MemoryGridSelectionDialog*>(static_cast<tyxWindow*>(native::getUserData(handle)));
        if (!watch || !chooser)
            return;
        watch->rows = chooser->getGrid().getRowCount();
        if (watch->write) {
            snapshot(handle, "service-slot-chooser");
            watch->write = false;
        }
        chooser->cancel();
    }
};

// The request dialog's search: any stylist, 21 days from tomorrow (the window runs on a
// month, the cap stops it), 09:00 to 17:00, 15 minutes; the chooser filled, shown over the
// frame, painted and cancelled.
void SlotSearch(benchmark::State& state)
{
    Shop& s = shop();
    IndexCase index(state, s.raw, dayIndex, "appointment date index", state.range(0));
    if (!index.usable)
        return;
    state.SetLabel(index.label);
    const tyxString from = utf8ToWide(benchDateText(benchToday() + 1));
    const tyxString to = utf8ToWide(benchDateText(benchToday() + 31));
    ChooserWatch watch;
    watch.write = true;
    ChooserWatch::current() = &watch;
    native::setTimer(s.frame->getHandle(), 7, 1, &ChooserWatch::tick);
    bool booked = false;
    for (auto _ : state) {
        watch.rows = -1;
        booked = showAvailableTimeSlots(s.frame.get(), u"", from, to, u"0900", u"1700", u"15", utf8ToWide(customerKey(7)),
                                        u"Ava Smith", u"555-1000007", u"Haircut") || booked;
        if (watch.rows <= 0)
            break;
    }
    native::killTimer(s.frame->getHandle(), 7);
    ChooserWatch::current() = nullptr;
    if (booked || watch.rows <= 0)
        state.SkipWithError("the chooser was not shown with free times, or a time was booked");
    state.counters["slots"] = static_cast<double>(watch.rows);
}
BENCHMARK(SlotSearch)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// --- The waiting list --------------------------------------------------------------------------

// The list's recordset counts the active requests and reads its first window, oldest first.
void RawRequestedAppointments(benchmark::State& state)
{
    Shop& s = shop();
    sqlite3_stmt* count = prepare(s.raw, (std::string("SELECT count(*) FROM AppointmentRequest WHERE") + active).c_str());
    sqlite3_stmt* window = prepare(s.raw, (std::string("SELECT * FROM AppointmentRequest WHERE") + active +
                                           " ORDER BY CreatedDate ASC, NativeID ASC LIMIT 50 OFFSET 0")
                                              .c_str());
    std::int64_t counted = 0, rows = 0;
    for (auto _ : state) {
        counted = countOf(count);
        rows = readAll(window);
    }
    if (counted != requests || rows != 50)
        state.SkipWithError("not the shop's requests");
    state.counters["requests"] = static_cast<double>(counted);
    sqlite3_finalize(count);
    sqlite3_finalize(window);
}
BENCHMARK(RawRequestedAppointments)->Unit(benchmark::kMillisecond);

// The salon home's opener of the waiting list: shown over the frame, painted, closed.
void RequestedAppointmentsOpen(benchmark::State& state)
{
    Shop& s = shop();
    std::int64_t rows = -1;
    bool write = true;
    for (auto _ : state) {
        OpenedOnce<RequestedAppointmentsDialog> screen;
        screen.work = [&](RequestedAppointmentsDialog& d) {
            rows = d.getGrid().getRowCount();
            if (write)
                snapshot(d.getHandle(), "service-requests");
            write = false;
        };
        screen.showModal(s.frame.get());
    }
    if (rows != requests)
        state.SkipWithError("the list does not hold the shop's requests");
    state.counters["requests"] = static_cast<double>(rows);
}
BENCHMARK(RequestedAppointmentsOpen)->Unit(benchmark::kMillisecond);

// A spot of the first stylist that came free ten days on at 10:00 for 30 minutes: the
// requests that start by that day read in table order.
void RawRequestsForSpot(benchmark::State& state)
{
    Shop& s = shop();
    sqlite3_stmt* read = prepare(s.raw, "SELECT tyxuid, CustomerID, CustomerName, Telephone, StylistID, StylistName, "
                                        "FromDate, ToDate, FromTime, ToTime, AppointmentLengthInMinutes, Note FROM "
                                        "AppointmentRequest WHERE isActive <> ?1 AND FromDate <= ?2 ORDER BY NativeID");
    const std::string date = benchDateText(benchToday() + 10);
    std::int64_t rows = 0;
    for (auto _ : state) {
        bindText(read, 1, "N");
        bindText(read, 2, date);
        rows = readAll(read);
    }
    if (rows <= 0)
        state.SkipWithError("no request starts by the spot's day");
    state.counters["requests"] = static_cast<double>(rows);
    sqlite3_finalize(read);
}
BENCHMARK(RawRequestsForSpot)->Unit(benchmark::kMillisecond);

// The same spot offered to the waiting list: the fitting requests fill the chooser, which
// is shown, painted and cancelled.
void RequestsForSpot(benchmark::State& state)
{
    Shop& s = shop();
    const tyxString date = utf8ToWide(benchDateText(benchToday() + 10));
    ChooserWatch watch;
    ChooserWatch::current() = &watch;
    native::setTimer(s.frame->getHandle(), 7, 1, &ChooserWatch::tick);
    bool booked = false;
    for (auto _ : state) {
        watch.rows = -1;
        booked = bookRequestForSlot(s.frame.get(), utf8ToWide(stylistKey(0)), date, u"1000", u"30") || booked;
        if (watch.rows <= 0)
            break;
    }
    native::killTimer(s.frame->getHandle(), 7);
    ChooserWatch::current() = nullptr;
    if (booked || watch.rows <= 0)
        state.SkipWithError("the chooser was not shown with requests, or one was booked");
    state.counters["requests"] = static_cast<double>(watch.rows);
}
BENCHMARK(RequestsForSpot)->Unit(benchmark::kMillisecond);

// --- Raw: one customer's history -------------------------------------------------------------

// The grid's recordset counts the customer's rows and reads its first window in date order.
void RawAppointmentHistory(benchmark::State& state)
{
    Shop& s = shop();
    IndexCase index(state, s.raw, historyIndex, "customer and date index", state.range(0));
    if (!index.usable)
        return;
    state.SetLabel(index.label);
    sqlite3_stmt* count = prepare(s.raw, (std::string("SELECT count(*) FROM Appointment WHERE CustomerID=?1 and") +
                                          active).c_str());
    sqlite3_stmt* window = prepare(s.raw, (std::string("SELECT * FROM Appointment WHERE CustomerID=?1 and") + active +
                                           " ORDER BY AppointmentDate ASC, NativeID ASC LIMIT 50 OFFSET 0")
                                              .c_str());
    std::int64_t counted = 0, rows = 0;
    for (auto _ : state) {
        bindText(count, 1, customerKey(regular));
        counted = countOf(count);
        bindText(window, 1, customerKey(regular));
        rows = readAll(window);
    }
    if (counted != regularVisits() || rows != 50)
        state.SkipWithError("not the regular's appointments");
    state.counters["appointments"] = static_cast<double>(counted);
    sqlite3_finalize(count);
    sqlite3_finalize(window);
}
BENCHMARK(RawAppointmentHistory)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// --- One customer's history opened and painted ------------------------------------------------

// The salon home's opener: the dialog on the stack, shown modal over the frame (its grid
// opened on the customer's rows and painted) and closed.
void AppointmentHistoryOpen(benchmark::State& state)
{
    Shop& s = shop();
    IndexCase index(state, s.raw, historyIndex, "customer and date index", state.range(0));
    if (!index.usable)
        return;
    state.SetLabel(index.label);
    std::int64_t rows = -1;
    int paints = 0;
    bool write = true;
    for (auto _ : state) {
        OpenedOnce<App_AppointmentHistoryDialog> screen(utf8ToWide(customerKey(regular)));
        screen.work = [&](App_AppointmentHistoryDialog& d) {
            rows = d.getGrid().getRowCount();
            if (write)
                snapshot(d.getHandle(), "service-history");
            write = false;
        };
        screen.showModal(s.frame.get());
        paints = screen.paints;
    }
    if (rows != regularVisits() || paints < 1)
        state.SkipWithError("the history does not list the regular's appointments");
    state.counters["appointments"] = static_cast<double>(rows);
    state.counters["paints"] = paints;
}
BENCHMARK(AppointmentHistoryOpen)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// --- Raw: the marketing list with a last-name filter -----------------------------------------

std::string marketingWhere()
{
    return std::string(" FROM Customer WHERE (IncludeInMarketing<>'N' COLLATE NOCASE or IncludeInMarketing IS NULL  ) "
                       "and LastName LIKE ?1 ESCAPE '!' and") + active;
}
constexpr const char* newestFirst = " ORDER BY lastupdatedate DESC, lastupdatetime DESC, NativeID DESC";

// The matching customers counted, then the first window of fifty, newest first.
void RawMarketingOpen(benchmark::State& state)
{
    Shop& s = shop();
    sqlite3_stmt* count = prepare(s.raw, ("SELECT count(*)" + marketingWhere()).c_str());
    sqlite3_stmt* window = prepare(s.raw, ("SELECT *" + marketingWhere() + newestFirst + " LIMIT 50 OFFSET 0").c_str());
    std::int64_t counted = 0, rows = 0;
    for (auto _ : state) {
        bindText(count, 1, "%wood%");
        counted = countOf(count);
        bindText(window, 1, "%wood%");
        rows = readAll(window);
    }
    if (counted != woodMatches() || rows != 50)
        state.SkipWithError("not the opted-in customers of the filter");
    state.counters["customers"] = static_cast<double>(counted);
    sqlite3_finalize(count);
    sqlite3_finalize(window);
}
BENCHMARK(RawMarketingOpen)->Unit(benchmark::kMillisecond);

// Every matching customer's key and address, newest first, as a sending reads them: the
// table scanned and the matches sorted (argument 1, the program's statement), or the date
// index walked in the list's order (0), which fetches every customer row by row.
void RawMarketingForwardRead(benchmark::State& state)
{
    Shop& s = shop();
    const bool scan = state.range(0) != 0;
    state.SetLabel(scan ? "scan and sort" : "date index walked");
    sqlite3_stmt* all = prepare(s.raw, ("SELECT tyxuid, Email" + marketingWhere() +
                                        (scan ? " ORDER BY +lastupdatedate DESC, +lastupdatetime DESC, +NativeID DESC"
                                              : newestFirst))
                                           .c_str());
    std::int64_t rows = 0;
    for (auto _ : state) {
        bindText(all, 1, "%wood%");
        rows = readAll(all);
    }
    if (rows != woodMatches())
        state.SkipWithError("not the opted-in customers of the filter");
    state.counters["customers"] = static_cast<double>(rows);
    sqlite3_finalize(all);
}
BENCHMARK(RawMarketingForwardRead)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// --- The marketing list opened and painted ------------------------------------------------------

// The administration panel's opener with a last name typed in beforehand (argument 1:
// "wood", the list then opens on its 10,000 customers) or none (0: all who take marketing).
void MarketingOpen(benchmark::State& state)
{
    Shop& s = shop();
    const bool filtered = state.range(0) != 0;
    state.SetLabel(filtered ? "last name \"wood\"" : "no filter");
    std::int64_t rows = -1;
    int paints = 0;
    bool write = true;
    for (auto _ : state) {
        OpenedOnce<App_MarketingDialog> screen;
        if (filtered)
            screen.getLastNameField().setText(u"wood");
        screen.work = [&](App_MarketingDialog& d) {
            rows = d.getGrid().getRowCount();
            if (write)
                snapshot(d.getHandle(), filtered ? "service-marketing-wood" : "service-marketing");
            write = false;
        };
        screen.showModal(s.frame.get());
        paints = screen.paints;
    }
    if ((filtered && rows != woodMatches()) || rows <= 0 || paints < 1)
        state.SkipWithError("the list does not hold the customers of the filter");
    state.counters["customers"] = static_cast<double>(rows);
    state.counters["paints"] = paints;
}
BENCHMARK(MarketingOpen)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The list open unfiltered, then "wood" typed and Filter pressed: the grid reloads and
// repaints.
void MarketingFilter(benchmark::State& state)
{
    Shop& s = shop();
    std::int64_t rows = -1;
    OpenedOnce<App_MarketingDialog> screen;
    screen.work = [&](App_MarketingDialog& d) {
        for (auto _ : state) {
            state.PauseTiming();
            d.getLastNameField().setText(u"");
            d.loadCustomers();
            d.getLastNameField().setText(u"wood");
            state.ResumeTiming();
            ActionEvent press;
            press.sourceId = d.getFilterButton().getId();
            d.actionPerformed(press);
            d.paintNow();
        }
        rows = d.getGrid().getRowCount();
    };
    screen.showModal(s.frame.get());
    if (rows != woodMatches())
        state.SkipWithError("the list does not hold the customers of the filter");
    state.counters["customers"] = static_cast<double>(rows);
}
BENCHMARK(MarketingFilter)->Unit(benchmark::kMillisecond);

// The sends' forward read of the listed customers' keys and addresses.
void MarketingForwardRead(benchmark::State& state)
{
    shop();
    const std::vector<RecordsetFilter> filters = marketingFilters(u"", u"wood", u"");
    std::int64_t rows = 0;
    tyxString error;
    for (auto _ : state) {
        rows = 0;
        if (!forEachMarketingCustomer(filters, [&](const tyxString&, const tyxString& email) {
                rows += !email.isEmpty();
                return true;
            }, error))
            break;
    }
    if (rows != woodMatches())
        state.SkipWithError(("not the opted-in customers of the filter " + error.toUtf8()).c_str());
    state.counters["customers"] = static_cast<double>(rows);
}
BENCHMARK(MarketingForwardRead)->Unit(benchmark::kMillisecond);

// --- Mails to the local listener -------------------------------------------------------------

struct Listener {
    std::string port, user, password, ca;
    bool up = false;
    Listener()
    {
        const char* p = std::getenv("VEXA_SMTP_STARTTLS_PORT");
        const char* u = std::getenv("VEXA_SMTP_USER");
        const char* w = std::getenv("VEXA_SMTP_PASSWORD");
        const char* c = std::getenv("VEXA_SMTP_CA_FILE");
        up = p && u && w && c;
        if (up) {
            port = p;
            user = u;
            password = w;
            ca = c;
        }
    }
};

// The recipients of a sending: the 200 "Fairweather" customers' addresses.
std::vector<std::string> mailRecipients()
{
    std::vector<std::string> out;
    for (std::int64_t i = 0; i < customers && static_cast<std::int64_t>(out.size()) < mailCustomers; ++i) {
        const char* flag = marketingOf(i);
        if (lastNameOf(i) == "Fairweather" && (!flag || std::strcmp(flag, "N") != 0))
            out.push_back(firstNameOf(i) + ".Fairweather." + std::to_string(i) + "@example.test");
    }
    return out;
}

constexpr const char* mailText = "Our spring colours are in: book a visit this month and the blow-dry is on us.";

// The listener's authority added to the system's bundle, as the program's trust does.
CURLcode addListenerAuthority(CURL*, void* context, void* file)
{
    X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(context));
    return store && X509_STORE_load_locations(store, static_cast<const char*>(file), nullptr) == 1
               ? CURLE_OK
               : CURLE_SSL_CACERT_BADFILE;
}

struct Upload {
    std::string text;
    std::size_t at = 0;
};

std::size_t readUpload(char* buffer, std::size_t size, std::size_t count, void* user)
{
    Upload& upload = *static_cast<Upload*>(user);
    const std::size_t n = std::min(size * count, upload.text.size() - upload.at);
    std::memcpy(buffer, upload.text.data() + upload.at, n);
    upload.at += n;
    return n;
}

// libcurl alone sending the same messages, one connection each (STARTTLS, AUTH), trusting
// the system's authorities and the listener's as the store's sender does (argument 1), or
// the listener's alone (0): each new connection otherwise loads the whole system bundle.
void RawMails(benchmark::State& state)
{
    const Listener listener;
    if (!listener.up) {
        state.SkipWithError("the SMTP listener is not running (scripts/servers/smtp.sh)");
        return;
    }
    const bool bundle = state.range(0) != 0;
    state.SetLabel(bundle ? "the system's authorities and the listener's" : "the listener's authority alone");
    const std::vector<std::string> to = mailRecipients();
    std::int64_t sent = 0;
    for (auto _ : state) {
        for (const std::string& address : to) {
            CURL* curl = curl_easy_init();
            Upload upload{"From: shop@example.test\r\nTo: " + address + "\r\nSubject: Bench Salon\r\n\r\n" + mailText +
                          "\r\n"};
            curl_slist* recipients = curl_slist_append(nullptr, address.c_str());
            curl_easy_setopt(curl, CURLOPT_URL, ("smtp://127.0.0.1:" + listener.port).c_str());
            curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
            if (bundle) {
                curl_easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, &addListenerAuthority);
                curl_easy_setopt(curl, CURLOPT_SSL_CTX_DATA, const_cast<char*>(listener.ca.c_str()));
            } else {
                curl_easy_setopt(curl, CURLOPT_CAINFO, listener.ca.c_str());
            }
            curl_easy_setopt(curl, CURLOPT_USERNAME, listener.user.c_str());
            curl_easy_setopt(curl, CURLOPT_PASSWORD, listener.password.c_str());
            curl_easy_setopt(curl, CURLOPT_MAIL_FROM, "<shop@example.test>");
            curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
            curl_easy_setopt(curl, CURLOPT_READFUNCTION, readUpload);
            curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
            curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
            if (curl_easy_perform(curl) == CURLE_OK)
                ++sent;
            curl_slist_free_all(recipients);
            curl_easy_cleanup(curl);
        }
    }
    if (sent != static_cast<std::int64_t>(to.size() * state.iterations()))
        state.SkipWithError("not every mail was taken");
    state.counters["mails/s"] = benchmark::Counter(static_cast<double>(sent), benchmark::Counter::kIsRate);
}
BENCHMARK(RawMails)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The store's sender, the account read from its file once, as a sending reads it.
void StoreAccountMails(benchmark::State& state)
{
    const Listener listener;
    if (!listener.up) {
        state.SkipWithError("the SMTP listener is not running (scripts/servers/smtp.sh)");
        return;
    }
    shop();
    EmailAccount account;
    account.fromAddress = u"shop@example.test";
    account.server = u"127.0.0.1";
    account.port = utf8ToWide(listener.port);
    account.userName = utf8ToWide(listener.user);
    account.password = utf8ToWide(listener.password);
    tyxString error;
    if (!writeEmailSettings(account, error)) {
        state.SkipWithError(error.toUtf8().c_str());
        return;
    }
    const std::vector<std::string> to = mailRecipients();
    std::int64_t sent = 0;
    for (auto _ : state) {
        EmailAccount read;
        if (!readEmailAccount(read))
            break;
        for (const std::string& address : to)
            sent += sendThroughEmailAccount(read, utf8ToWide(address), u"Bench Salon", utf8ToWide(mailText), error) == 1;
    }
    if (sent != static_cast<std::int64_t>(to.size() * state.iterations()))
        state.SkipWithError(("not every mail was taken: " + error.toUtf8()).c_str());
    state.counters["mails/s"] = benchmark::Counter(static_cast<double>(sent), benchmark::Counter::kIsRate);
}
BENCHMARK(StoreAccountMails)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The message box of Send Emails, answered on the frame's timer while its loop runs.
void answerNote(native::WindowHandle, std::uint64_t, std::uint64_t)
{
    const native::WindowHandle handle = native::getActiveWindow();
    auto* note = handle == native::noWindow
                     ? nullptr
                     : dynamic_cast<tyxGetNoteDialog*>(static_cast<tyxWindow*>(native::getUserData(handle)));
    if (!note)
        return;
    note->getTextArea().setText(utf8ToWide(mailText));
    note->onAccept();
}

// The marketing screen's Send Emails over the 200 "Fairweather" customers: the message
// typed, every address read and mailed, the summary box.
void MarketingSendEmails(benchmark::State& state)
{
    const Listener listener;
    if (!listener.up) {
        state.SkipWithError("the SMTP listener is not running (scripts/servers/smtp.sh)");
        return;
    }
    Shop& s = shop();
    EmailAccount account;
    account.fromAddress = u"shop@example.test";
    account.server = u"127.0.0.1";
    account.port = utf8ToWide(listener.port);
    account.userName = utf8ToWide(listener.user);
    account.password = utf8ToWide(listener.password);
    tyxString error;
    if (!writeEmailSettings(account, error)) {
        state.SkipWithError(error.toUtf8().c_str());
        return;
    }
    native::setTimer(s.frame->getHandle(), 8, 1, &answerNote);
    std::int64_t rows = -1;
    for (auto _ : state) {
        OpenedOnce<App_MarketingDialog> screen;
        screen.getLastNameField().setText(u"Fairweather");
        screen.work = [&](App_MarketingDialog& d) {
            rows = d.getGrid().getRowCount();
            d.sendEmails();
        };
        screen.showModal(s.frame.get());
    }
    native::killTimer(s.frame->getHandle(), 8);
    const std::string expected = "Emails sent: " + std::to_string(mailCustomers);
    if (rows != mailCustomers || s.lastBox.find(expected) == std::string::npos)
        state.SkipWithError(("not every customer was mailed: " + s.lastBox).c_str());
    state.counters["mails/s"] =
        benchmark::Counter(static_cast<double>(rows * static_cast<std::int64_t>(state.iterations())),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(MarketingSendEmails)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
