#pragma once
// Stations ringing up sales at once, each a process of its own with its own connection to
// one database: the stations' work, their tallies, and the check of the books afterwards.
// The records suite runs a few hundred orders a station; bench_stations runs a thousand.
#include "app/records/CustomerRecord.h"
#include "app/records/OrderPaymentRecord.h"
#include "app/records/OrderRecord.h"
#include "app/records/PaymentMethodRecord.h"
#include "app/records/ProductPartRecord.h"
#include "app/records/ProductRecord.h"
#include "app/records/RefundRecord.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/LastDatabaseError.h"
#include "framework/database/ReadOnlyCursor.h"
#include "framework/database/tyxDatabase.h"
#include "tests/support/ChildProcess.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

namespace stations {

// Products S01..S20 (S01-S04 sold most) with ample stock, customers K01..K10 (K01-K03
// buy most), balance 0.
constexpr int productCount = 20;
constexpr int customerCount = 10;
constexpr long startingStock = 1000000;

inline std::string productKey(int i) { return (i < 9 ? "S0" : "S") + std::to_string(i + 1); }
inline std::string customerKey(int i) { return (i < 9 ? "K0" : "K") + std::to_string(i + 1); }

// The sale tables (when makeTables) and the stations' products and customers.
inline bool seed(IDatabase* db, bool makeTables)
{
    if (makeTables) {
        if (db->beginTransaction() != 1)
            return false;
        OrderRecord::createTables(db);
        OrderPaymentRecord::createTable(db);
        RefundRecord::createTable(db);
        PaymentMethodRecord::createTable(db);
        CustomerRecord::createTable(db);
        ProductRecord::createTable(db);
        ProductPartRecord::createTable(db);
        if (db->commitTransaction() != 1)
            return false;
    }
    tyxString sql = u"INSERT INTO Product (tyxuid, Name, Price, CurrentInventory, IsSerialized, IsRentalProduct, "
                    u"CommissionRate, ProductCost) VALUES ";
    for (int i = 0; i < productCount; ++i)
        sql += tyxString(i ? u", " : u"") + u"('" + utf8ToWide(productKey(i)) + u"', 'Item', 1, " +
               tyxString::fromLong(startingStock) + u", 'N', 'N', 0, 1)";
    if (db->executeSql(sql) != 1)
        return false;
    sql = u"INSERT INTO Customer (tyxuid, Name, Balance) VALUES ";
    for (int i = 0; i < customerCount; ++i)
        sql += tyxString(i ? u", " : u"") + u"('" + utf8ToWide(customerKey(i)) + u"', 'Buyer', 0)";
    return db->executeSql(sql) == 1;
}

// What one station does.
struct Plan {
    int orders = 200;
    int seed = 0;
    // Two lines, of S01 and S02, in that order or (reversed) the other way round.
    bool twoProducts = false;
    bool reversed = false;
    // Instead of new orders, saves again the latest order of another station, one more of
    // its first line, paid anew.
    bool resaves = false;
};

// How one station's saves went.
struct Tally {
    int saved = 0;
    // "Another station is saving", or a server's deadlock or lock-wait text.
    int refusedForLocks = 0;
    // "This order was changed at another station ...".
    int refusedChanged = 0;
    int refusedOther = 0;
    std::string firstOtherError;
    // Milliseconds of each save, and the moments the first began and the last ended
    // (steady clock, which all processes of the machine share).
    std::vector<double> latencies;
    double firstStartMs = 0;
    double lastEndMs = 0;
};

inline double nowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline bool isLockRefusal(const tyxString& error)
{
    return error.contains(stationBusyMessage, 0) || error.contains(u"Deadlock", 0) ||
           error.contains(u"Lock wait timeout", 0) || error.contains(u"database is locked", 0);
}

inline void count(Tally& tally, int saved, const tyxString& error)
{
    if (saved == 1)
        ++tally.saved;
    else if (isLockRefusal(error))
        ++tally.refusedForLocks;
    else if (error == OrderRecord::changedElsewhereMessage)
        ++tally.refusedChanged;
    else if (++tally.refusedOther == 1)
        tally.firstOtherError = error.toUtf8();
}

inline tyxString wide(const std::string& text) { return utf8ToWide(text); }

inline PaymentData cash(double amount)
{
    PaymentData payment;
    payment.PaymentType = u"Cash";
    payment.PaymentAmount = std::round(amount * 100) / 100;
    return payment;
}

// Pays nine tenths of the order: the balance then holds what each save moved.
inline std::vector<PaymentData> payMost(const OrderRecord& order)
{
    double subtotal = 0, tax = 0, discount = 0, total = 0;
    order.computeTotals(subtotal, tax, discount, total);
    return {cash(total * 0.9)};
}

inline OrderRecord newOrder(const Plan& plan, std::mt19937& random)
{
    const auto pick = [&random](int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); };
    OrderRecord order;
    if (plan.twoProducts) {
        order.CustomerID = wide(customerKey(0));
        for (int i = 0; i < 2; ++i)
            order.addLine(wide(productKey(plan.reversed ? 1 - i : i)), u"SKU", u"", u"CAT", u"Item", 1 + pick(3), 2.5,
                          u"", 0, 0, 0, 0, u"1", 0, 0, u"");
        return order;
    }
    order.CustomerID = wide(customerKey(pick(10) < 8 ? pick(3) : 3 + pick(customerCount - 3)));
    const int lines = 1 + pick(5);
    for (int i = 0; i < lines; ++i) {
        const int product = pick(10) < 8 ? pick(4) : 4 + pick(productCount - 4);
        const int index = order.addLine(wide(productKey(product)), u"SKU", u"", u"CAT", u"Item", 1 + pick(3),
                                        1.25 + product, u"", pick(2) ? 7.5 : 0, 0, 0, pick(4) ? 0 : 10, u"1", 0, 0,
                                        u"");
        if (pick(3) == 0)
            order.addLineAddOn(index, u"Extra", 0.75);
    }
    return order;
}

// The newest order that this station did not write.
inline tyxString latestOrderOfAnother(IDatabase* db, const std::vector<tyxString>& own)
{
    ReadOnlyCursor latest;
    if (!latest.execute(db->getNativeConnection(), db->getDatabaseType(),
                        u"SELECT tyxuid FROM OrderHeader ORDER BY NativeID DESC LIMIT 20"))
        return tyxString();
    while (latest.next() == 1) {
        const tyxString key = latest.getFieldValueAt(0);
        if (std::find(own.begin(), own.end(), key) == own.end())
            return key;
    }
    return tyxString();
}

// The station's work through db (connected, the application's database).
inline Tally run(IDatabase* db, const Plan& plan)
{
    Tally tally;
    std::mt19937 random(static_cast<unsigned>(plan.seed) * 7919u + 17u);
    std::vector<tyxString> own;
    tally.firstStartMs = nowMs();
    for (int i = 0; i < plan.orders; ++i) {
        OrderRecord order;
        if (plan.resaves) {
            const tyxString key = latestOrderOfAnother(db, own);
            if (key.isEmpty() || order.load(key) != 1 || order.lines.empty()) {
                usleep(1000);
                continue;
            }
            order.lines[0].OrderQuantity += 1;
        } else {
            order = newOrder(plan, random);
        }
        tyxString error;
        const double start = nowMs();
        const int saved = order.save(payMost(order), {}, 1, 1, error);
        tally.lastEndMs = nowMs();
        tally.latencies.push_back(tally.lastEndMs - start);
        count(tally, saved, error);
        if (saved == 1 && !plan.resaves)
            own.push_back(order.tyxuid);
    }
    return tally;
}

inline void write(const Tally& tally, const std::string& path)
{
    std::ofstream out(path);
    out << tally.saved << ' ' << tally.refusedForLocks << ' ' << tally.refusedChanged << ' ' << tally.refusedOther
        << ' ' << static_cast<long long>(tally.firstStartMs * 1000) << ' '
        << static_cast<long long>(tally.lastEndMs * 1000) << '\n'
        << tally.firstOtherError << '\n';
    for (double ms : tally.latencies)
        out << ms << '\n';
}

inline bool read(Tally& tally, const std::string& path)
{
    std::ifstream in(path);
    long long first = 0, last = 0;
    if (!(in >> tally.saved >> tally.refusedForLocks >> tally.refusedChanged >> tally.refusedOther >> first >> last))
        return false;
    tally.firstStartMs = static_cast<double>(first) / 1000;
    tally.lastEndMs = static_cast<double>(last) / 1000;
    in.ignore(1);
    std::getline(in, tally.firstOtherError);
    for (double ms = 0; in >> ms;)
        tally.latencies.push_back(ms);
    return true;
}

// In a forked child: connects (a connection of its own), calls ready, waits for the start
// (every writer of go closed), runs the plan and writes the tally; exit 101 when it cannot
// connect.
[[noreturn]] inline void station(const std::function<int(tyxDatabase&)>& connect, const Plan& plan, int go,
                                 const std::function<void()>& ready, const std::string& tallyPath)
{
    tyxDatabase db;
    if (connect(db) != 1)
        ::_exit(101);
    theApplication().setDatabase(&db, false);
    ready();
    char byte = 0;
    (void)!::read(go, &byte, 1);
    write(run(&db, plan), tallyPath);
    theApplication().setDatabase(nullptr, false);
    db.disconnect();
    ::_exit(0);
}

// The stations' figures together.
struct Summary {
    int saved = 0, refusedForLocks = 0, refusedChanged = 0, refusedOther = 0;
    // Of the stations that write new orders only.
    int refusedChangedByNewOrders = 0;
    double p50 = 0, p99 = 0, longest = 0;
    double savesPerSecond = 0;
    std::string firstOtherError;
};

inline Summary summarize(const std::vector<Tally>& tallies, const std::vector<Plan>& plans)
{
    Summary summary;
    std::vector<double> all;
    double first = 0, last = 0;
    for (std::size_t i = 0; i < tallies.size(); ++i) {
        const Tally& tally = tallies[i];
        summary.saved += tally.saved;
        summary.refusedForLocks += tally.refusedForLocks;
        summary.refusedChanged += tally.refusedChanged;
        summary.refusedOther += tally.refusedOther;
        if (!plans[i].resaves)
            summary.refusedChangedByNewOrders += tally.refusedChanged;
        if (summary.firstOtherError.empty())
            summary.firstOtherError = tally.firstOtherError;
        all.insert(all.end(), tally.latencies.begin(), tally.latencies.end());
        first = i == 0 ? tally.firstStartMs : std::min(first, tally.firstStartMs);
        last = std::max(last, tally.lastEndMs);
    }
    std::sort(all.begin(), all.end());
    if (!all.empty()) {
        summary.p50 = all[all.size() / 2];
        summary.p99 = all[std::min(all.size() - 1, all.size() * 99 / 100)];
        summary.longest = all.back();
    }
    if (last > first)
        summary.savesPerSecond = static_cast<double>(all.size()) / ((last - first) / 1000);
    return summary;
}

// The books after the run, as texts of what is off (none when exact): every order's total
// is what its stored lines give, every product's stock is its start less what its lines
// sold, every customer's balance is what its orders charged less what they were paid, and
// nothing belongs to an order that is not there.
inline std::vector<std::string> booksOff(IDatabase* db)
{
    std::vector<std::string> off;
    const auto rows = [db](const tyxString& sql) {
        std::vector<std::vector<tyxString>> result;
        ReadOnlyCursor cursor;
        if (!cursor.execute(db->getNativeConnection(), db->getDatabaseType(), sql))
            return result;
        while (cursor.next() == 1) {
            std::vector<tyxString> row;
            for (int i = 0; i < cursor.getColumnCount(); ++i)
                row.push_back(cursor.getFieldValueAt(i));
            result.push_back(row);
        }
        return result;
    };
    for (const auto& row : rows(u"SELECT tyxuid, OrderTotal FROM OrderHeader")) {
        OrderRecord order;
        double subtotal = 0, tax = 0, discount = 0, total = 0;
        if (order.load(row[0]) != 1 || !order.computeTotals(subtotal, tax, discount, total) ||
            std::fabs(std::round(total * 100) / 100 - row[1].toDouble()) > 0.001)
            off.push_back("order " + row[0].toUtf8() + " total " + row[1].toUtf8() + " lines give " +
                          std::to_string(total));
    }
    for (const auto& row : rows(u"SELECT p.tyxuid, p.CurrentInventory, (SELECT COALESCE(SUM(d.OrderQuantity), 0) "
                                u"FROM OrderDetail d WHERE d.ProductID = p.tyxuid) FROM Product p "
                                u"WHERE p.tyxuid LIKE 'S%'"))
        if (std::fabs(row[1].toDouble() - (static_cast<double>(startingStock) - row[2].toDouble())) > 0.001)
            off.push_back("stock of " + row[0].toUtf8() + " " + row[1].toUtf8() + ", sold " + row[2].toUtf8());
    for (const auto& row :
         rows(u"SELECT c.tyxuid, c.Balance, (SELECT COALESCE(SUM(h.OrderTotal), 0) FROM OrderHeader h "
              u"WHERE h.CustomerID = c.tyxuid), (SELECT COALESCE(SUM(p.PaymentAmount), 0) FROM OrderPayment p "
              u"WHERE p.CustomerID = c.tyxuid) FROM Customer c WHERE c.tyxuid LIKE 'K%'"))
        if (std::fabs(row[1].toDouble() - (row[2].toDouble() - row[3].toDouble())) > 0.001)
            off.push_back("balance of " + row[0].toUtf8() + " " + row[1].toUtf8() + ", charged " + row[2].toUtf8() +
                          ", paid " + row[3].toUtf8());
    for (const auto& row : rows(u"SELECT COUNT(*) FROM OrderDetail WHERE OrderID NOT IN (SELECT tyxuid FROM "
                                u"OrderHeader)"))
        if (row[0].toDouble() != 0)
            off.push_back(row[0].toUtf8() + " lines of no order");
    for (const auto& row : rows(u"SELECT COUNT(*) FROM OrderPayment WHERE OrderID NOT IN (SELECT tyxuid FROM "
                                u"OrderHeader)"))
        if (row[0].toDouble() != 0)
            off.push_back(row[0].toUtf8() + " payments of no order");
    return off;
}

} // namespace stations

namespace stations {

// Forks one station per plan, starts them together once all are connected, and gathers
// their tallies (a station that failed gives an empty one and a note in failures).
inline std::vector<Tally> runAll(const std::vector<Plan>& plans, const std::function<int(tyxDatabase&)>& connect,
                          const std::string& folder, std::vector<std::string>& failures)
{
    int go[2] = {-1, -1};
    if (::pipe(go) != 0) {
        failures.push_back("no pipe");
        return {};
    }
    std::vector<std::unique_ptr<ChildProcess>> children;
    for (std::size_t i = 0; i < plans.size(); ++i) {
        const std::string path = folder + "/station-" + std::to_string(i) + ".txt";
        children.push_back(std::make_unique<ChildProcess>([&, i, path](auto tell) {
            ::close(go[1]);
            station(connect, plans[i], go[0], [&tell] { tell('c'); }, path);
        }));
    }
    ::close(go[0]);
    for (auto& child : children)
        if (child->nextReport() != 'c')
            failures.push_back("a station could not connect");
    ::close(go[1]);
    std::vector<Tally> tallies(plans.size());
    for (std::size_t i = 0; i < plans.size(); ++i) {
        children[i]->wait();
        if (!read(tallies[i], folder + "/station-" + std::to_string(i) + ".txt"))
            failures.push_back("station " + std::to_string(i) + " left no tally");
    }
    return tallies;
}

} // namespace stations
