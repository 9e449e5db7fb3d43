// The shop's database on the MariaDB server that scripts/servers/mariadb.sh starts (its
// VEXA_MARIADB_PORT, VEXA_MARIADB_USER and VEXA_MARIADB_PASSWORD; the ODBC driver is
// "MariaDB Unicode" unless VEXA_BENCH_MARIADB_DRIVER names another): an order save of five
// lines and a payment through OrderRecord::save, next to raw ODBC prepared statements
// reading the same products and writing the same rows and moves in one transaction ("Raw"),
// each with the statements it sends per save as the counter "statements" and the requests
// the server answered per save (statements, prepares, transaction steps) as "roundtrips"
// (VEXA_BENCH_LIST_STATEMENTS=1 lists the program's); and a customer found by key
// and by name among 1,000,000 (VEXA_BENCH_ROWS), through the record and raw.
#include "app/records/CustomerRecord.h"
#include "app/records/OrderPaymentRecord.h"
#include "app/records/OrderRecord.h"
#include "app/records/PaymentMethodRecord.h"
#include "app/records/ProductPartRecord.h"
#include "app/records/ProductRecord.h"
#include "app/records/RefundRecord.h"
#include "framework/core/FieldCipher.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/NativeConnection.h"
#include "framework/database/ODBCConnection.h"
#include "framework/database/tyxDatabase.h"

#include <benchmark/benchmark.h>
#include <sql.h>
#include <sqlext.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <functional>
#include <vector>

namespace {

// Measures order saves and customer look-ups through the program's records against hand-written
// ODBC on the same server and tables. A fixture, built on first use, creates a database of its
// own, fills it, gives it to the application and opens a second connection for the raw side. If
// the setup stops early it leaves a reason, and each benchmark then skips with that text. The save
// benchmarks also count requests from the server's session counters, so each count must be read on
// the connection that does the work.
const long long customerRows = std::getenv("VEXA_BENCH_ROWS") ? std::atoll(std::getenv("VEXA_BENCH_ROWS")) : 1000000;

// A variable that is set but empty counts as unset and gives the fallback.
std::string env(const char* name, const char* fallback = "")
{
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

// The fill and the look-ups both build keys and names from the row number with these two
// functions, so a look-up can name a row without reading it first. Row 7 has the key ending in 8.
std::string customerKey(long long i) { return "2026010112000000027182818" + std::to_string(i + 1); }
// Scatters the numbers so that names do not follow the key order: row 1 is Customer 7919 and row
// 200 is Customer 583797 (1583800 - 1000003). The two factors share no divisor, so names are
// unique up to 1,000,003 rows and repeat beyond that.
std::string customerName(long long i) { return "Customer " + std::to_string(i * 7919 % 1000003); }

// Where to connect, read from the environment once, when the fixture is made.
struct Server {
    std::string driver = env("VEXA_BENCH_MARIADB_DRIVER", "MariaDB Unicode");
    std::string port = env("VEXA_MARIADB_PORT");
    std::string user = env("VEXA_MARIADB_USER");
    std::string password = env("VEXA_MARIADB_PASSWORD");
    // The process id keeps two runs at the same time out of each other's database.
    std::string database = "vexa_bench_" + std::to_string(::getpid());

    // The form without a database is for creating and dropping it, when it does not exist yet or
    // must not be relied on. The braces let the password hold characters such as a semicolon,
    // which would otherwise end the value.
    std::string connectionString(bool withDatabase) const
    {
        return "Driver={" + driver + "};Server=127.0.0.1;Port=" + port + ";Uid=" + user + ";Pwd={" + password +
               "};CHARSET=utf8mb4;OPTION=2;" + (withDatabase ? "Database=" + database + ";" : "");
    }
};

// A raw ODBC connection with statements prepared once.
struct RawOdbc {
    // Handles depend on each other in this order: environment, connection, statements. They are
    // allocated that way round and freed in reverse.
    SQLHENV environment = SQL_NULL_HENV;
    SQLHDBC connection = SQL_NULL_HDBC;
    std::vector<SQLHSTMT> statements;

    bool open(const std::string& text)
    {
        SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment);
        // The ODBC version has to be set before a connection handle is allocated; the driver
        // manager refuses the allocation otherwise.
        SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLAllocHandle(SQL_HANDLE_DBC, environment, &connection);
        // No prompt: with something missing from the text the call fails instead of opening a
        // dialog. A connection that comes with a warning still counts as open.
        const SQLRETURN rc = SQLDriverConnect(connection, nullptr, (SQLCHAR*)text.c_str(), SQL_NTS, nullptr, 0,
                                              nullptr, SQL_DRIVER_NOPROMPT);
        return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO;
    }
    // The handle is also kept in the list, which the destructor frees, so callers never free it
    // themselves.
    SQLHSTMT prepare(const std::string& sql)
    {
        SQLHSTMT statement = SQL_NULL_HSTMT;
        SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement);
        SQLPrepare(statement, (SQLCHAR*)sql.c_str(), SQL_NTS);
        statements.push_back(statement);
        return statement;
    }
    // Binds texts (kept alive by the caller) and runs the statement.
    static bool run(SQLHSTMT statement, const std::vector<std::string>& values)
    {
        // ODBC counts parameters from 1 and stores only the address of each text, reading it at
        // execute; the values must not move or die before then. The null length pointer means the
        // text ends at its zero byte, and the + 1 keeps the declared size above zero for an empty
        // text.
        for (std::size_t i = 0; i < values.size(); ++i)
            SQLBindParameter(statement, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                             values[i].size() + 1, 0, (SQLPOINTER)values[i].c_str(), 0, nullptr);
        const SQLRETURN rc = SQLExecute(statement);
        // SQL_NO_DATA is what an update that matches no row returns; it counts as done here.
        const bool done = rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO || rc == SQL_NO_DATA;
        if (!done) {
            SQLCHAR state[6] = {};
            SQLCHAR message[512] = {};
            SQLINTEGER native = 0;
            SQLSMALLINT length = 0;
            SQLGetDiagRec(SQL_HANDLE_STMT, statement, 1, state, &native, message, sizeof message, &length);
            std::fprintf(stderr, "raw statement failed: %s\n", reinterpret_cast<const char*>(message));
        }
        // Closes the result but keeps the statement prepared, so the next call only binds and
        // executes.
        SQLFreeStmt(statement, SQL_CLOSE);
        return done;
    }
    // Runs a query with its texts bound and reads every column of its rows as text: true
    // when it gave the rows expected.
    static bool query(SQLHSTMT statement, const std::vector<std::string>& values, int expectedRows)
    {
        for (std::size_t i = 0; i < values.size(); ++i)
            SQLBindParameter(statement, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                             values[i].size() + 1, 0, (SQLPOINTER)values[i].c_str(), 0, nullptr);
        int rows = 0;
        if (SQL_SUCCEEDED(SQLExecute(statement))) {
            SQLSMALLINT columns = 0;
            SQLNumResultCols(statement, &columns);
            // Longer values are cut to this buffer. That does no harm, since the texts are read
            // for their cost and then dropped.
            char text[256];
            SQLLEN length = 0;
            while (SQL_SUCCEEDED(SQLFetch(statement))) {
                for (SQLUSMALLINT column = 1; column <= static_cast<SQLUSMALLINT>(columns); ++column)
                    SQLGetData(statement, column, SQL_C_CHAR, text, sizeof text, &length);
                ++rows;
            }
        }
        // An open cursor would make the next execute of this statement fail.
        SQLFreeStmt(statement, SQL_CLOSE);
        // A failed execute leaves the count at 0, so it gives false whenever rows were expected.
        return rows == expectedRows;
    }
    // With autocommit off the next statement opens a transaction, which lasts until SQLEndTran;
    // turning it on again returns to one commit per statement.
    void setAutocommit(bool on)
    {
        SQLSetConnectAttr(connection, SQL_ATTR_AUTOCOMMIT,
                          reinterpret_cast<SQLPOINTER>(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF), 0);
    }
    ~RawOdbc()
    {
        for (SQLHSTMT statement : statements)
            SQLFreeHandle(SQL_HANDLE_STMT, statement);
        // A connection must be disconnected before its handle can be freed. The null checks cover
        // a fixture that stopped before it opened the raw connection.
        if (connection) {
            SQLDisconnect(connection);
            SQLFreeHandle(SQL_HANDLE_DBC, connection);
        }
        if (environment)
            SQLFreeHandle(SQL_HANDLE_ENV, environment);
    }
};

// Sets up the database in its constructor and takes it down in its destructor. The setup returns
// at the first step that fails, with the reason filled in, so what comes after it can count on the
// earlier steps.
struct Fixture {
    Fixture()
    {
        // The password is not asked for here, as an account may have none.
        if (server.port.empty() || server.user.empty()) {
            reason = "start scripts/servers/mariadb.sh first (VEXA_MARIADB_PORT, VEXA_MARIADB_USER, "
                     "VEXA_MARIADB_PASSWORD)";
            return;
        }
        static const unsigned char key[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
        setFieldCipherKey(key);
        ODBCConnection admin;
        // This connection names no database because the new one does not exist yet. The collation
        // is binary, so plain comparisons tell upper from lower case and count trailing spaces; a
        // look-up by name that ignores case has to name another collation.
        if (!admin.connectWithString(utf8ToWide(server.connectionString(false))) ||
            !admin.execute(utf8ToWide("CREATE DATABASE " + server.database +
                                      " CHARACTER SET utf8mb4 COLLATE utf8mb4_nopad_bin"),
                           {})) {
            reason = "the server refused: " + admin.getLastError().toUtf8();
            return;
        }
        database = std::make_unique<tyxDatabase>();
        database->setDatabaseType(IDatabase::typeMariaDb);
        if (database->connect(utf8ToWide(server.database), utf8ToWide(server.driver), u"127.0.0.1",
                              utf8ToWide(server.port), utf8ToWide(server.user), utf8ToWide(server.password), 0) != 1) {
            tyxString error;
            database->getLastError(error);
            reason = "no connection: " + error.toUtf8();
            return;
        }
        // The records in the benchmarks are not handed a database, so the application's must be
        // set before they run. The user set next has the id E1, which the raw save writes as its
        // employee.
        theApplication().setDatabase(database.get(), false);
        theApplication().setCurrentUser(u"E1", u"clerk", u"");
        IDatabase* db = database.get();
        OrderRecord::createTables(db);
        OrderPaymentRecord::createTable(db);
        RefundRecord::createTable(db);
        PaymentMethodRecord::createTable(db);
        CustomerRecord::createTable(db);
        ProductRecord::createTable(db);
        ProductPartRecord::createTable(db);
        // Products 1 to 5, the ids that the raw save reads and lowers the stock of. Each save
        // takes 1 + 2 + 3 + 4 + 5 = 15 pieces in all, so a stock of a billion outlasts any run.
        for (int i = 0; i < 5; ++i)
            db->executeSql(u"INSERT INTO Product (tyxuid, Name, Sku, Price, CurrentInventory, IsSerialized, "
                           u"IsRentalProduct) VALUES (?, ?, ?, 10, 1000000000, 'N', 'N')",
                           {tyxString::fromInt(i + 1), u"Product " + tyxString::fromInt(i), u"SKU" + tyxString::fromInt(i)});
        fillCustomers();
        // Opened last, since its connection text names the database created above.
        raw.open(server.connectionString(true));
    }

    // Multi-row inserts in one transaction: the fill takes seconds, not minutes.
    void fillCustomers()
    {
        database->beginTransaction();
        constexpr long long perStatement = 1000;
        // The last statement takes what is left: 2500 customers go in as 1000, 1000 and 500.
        for (long long first = 0; first < customerRows; first += perStatement) {
            std::string sql = "INSERT INTO Customer (tyxuid, isactive, Name, Balance) VALUES ";
            // The first row opens the list and the others add a comma. Keys and names are made of
            // digits, letters and a space, with no quote among them, so they can stand in the text
            // as they are.
            for (long long i = first; i < std::min(customerRows, first + perStatement); ++i)
                sql += (i == first ? "('" : ",('") + customerKey(i) + "','Y','" + customerName(i) + "',0)";
            database->executeSql(utf8ToWide(sql));
        }
        database->commitTransaction();
    }

    ~Fixture()
    {
        // The application lets go of its pointer first, then the program's connection closes. The
        // raw one is still open at the drop, because members are destroyed after this body, so it
        // must not be left inside a transaction that would block the drop.
        theApplication().setDatabase(nullptr, false);
        database.reset();
        ODBCConnection admin;
        if (!reason.empty() || !admin.connectWithString(utf8ToWide(server.connectionString(false))))
            return;
        admin.execute(utf8ToWide("DROP DATABASE IF EXISTS " + server.database), {});
    }

    Server server;
    // Empty when the fixture is ready; otherwise the text that the benchmarks skip with.
    std::string reason;
    std::unique_ptr<tyxDatabase> database;
    RawOdbc raw;
};

// A setup that failed is not tried again: later callers get the same fixture with the same reason.
Fixture& fixture()
{
    static Fixture made;
    return made;
}

// What the server counted of one connection's requests, each of which waits for its answer:
// statements run (a query, or an execute of a prepared one) and statement prepares.
constexpr const char* roundTripsQuery =
    "SELECT SUM(VARIABLE_VALUE) FROM information_schema.SESSION_STATUS WHERE VARIABLE_NAME IN "
    "('QUESTIONS', 'COM_STMT_PREPARE', 'COM_STMT_RESET', 'COM_STMT_FETCH')";

// Gives -1 when the counters cannot be read. They are kept per session, so the query must go
// through the very connection whose requests are wanted.
long long roundTripsOf(ODBCConnection& connection)
{
    tyxString value;
    return connection.queryValue(utf8ToWide(roundTripsQuery), {}, value) ? value.toInt64() : -1;
}

// The same count for a raw connection, also -1 on failure. It runs directly on a handle of its
// own, so it adds no prepare and leaves the benchmark's statements alone.
long long roundTripsOf(SQLHDBC connection)
{
    SQLHSTMT statement = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement);
    long long count = -1;
    if (SQL_SUCCEEDED(SQLExecDirect(statement, (SQLCHAR*)roundTripsQuery, SQL_NTS)) &&
        SQL_SUCCEEDED(SQLFetch(statement))) {
        char text[32] = {};
        SQLLEN length = 0;
        if (SQL_SUCCEEDED(SQLGetData(statement, 1, SQL_C_CHAR, text, sizeof text, &length)))
            count = std::atoll(text);
    }
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    return count;
}

// The round trips a run of iterations sent: the count after less the count before, less
// what the reading of the count costs itself (read twice in a row to know it).
class RoundTrips {
public:
    // Two reads in a row differ by what one read costs. If they give 100 and 103, the cost is 3
    // and the start 103; a later read of 1106 means 1106 - 103 - 3 = 1000 requests, or 10 each
    // over 100 iterations. Make it right before the loop, after all preparing, or that work is
    // counted as well.
    explicit RoundTrips(std::function<long long()> count) : m_count(std::move(count))
    {
        const long long first = m_count();
        m_start = m_count();
        m_ownCost = m_start - first;
    }
    // Reads the counters again, so it belongs after the loop and before anything else is sent on
    // that connection.
    double perIteration(const benchmark::State& state) const
    {
        const long long sent = m_count() - m_start - m_ownCost;
        return state.iterations() > 0 ? static_cast<double>(sent) / static_cast<double>(state.iterations()) : 0;
    }

private:
    std::function<long long()> m_count;
    long long m_start = 0;
    long long m_ownCost = 0;
};

// Quantities 1 to 5 at a price of 10 make 150; with the 7.50 of tax that the raw save writes for
// the same lines, that is the 157.50 paid. The customer is the eighth one filled.
OrderRecord sale()
{
    OrderRecord order;
    order.CustomerID = utf8ToWide(customerKey(7));
    for (int line = 0; line < 5; ++line)
        order.addLine(tyxString::fromInt(line + 1), u"SKU", u"", u"CAT", u"Category", u"Product", 1 + line, 10, u"",
                      u"", 0, 0, 0, 5, 0, 0, 0, u"1", u"");
    return order;
}

void BM_OrderSave(benchmark::State& state)
{
    Fixture& f = fixture();
    if (!f.reason.empty()) {
        state.SkipWithError(f.reason.c_str());
        return;
    }
    tyxString error;
    // Every statement the layer sends the server, counted by the connection's observer.
    ODBCConnection* odbc = f.database->getNativeConnection()->odbc();
    long long statements = 0;
    RoundTrips trips([odbc] { return roundTripsOf(*odbc); });
    // VEXA_BENCH_LIST_STATEMENTS=1 lists the statements of the first save.
    const bool list = !env("VEXA_BENCH_LIST_STATEMENTS").empty();
    // Installed after the round-trip counter has made its first two reads, so those do not show up
    // as statements.
    odbc->setStatementObserver([&statements, list](const tyxString& sql) {
        // The limit keeps the listing short however many iterations run.
        if (list && statements < 64)
            std::fprintf(stderr, "statement %lld: %s\n", statements + 1, sql.toUtf8().c_str());
        ++statements;
    });
    for (auto _ : state) {
        // A new order each time, so that every iteration saves one that was not saved before;
        // building it is part of the time.
        OrderRecord order = sale();
        PaymentData payment;
        payment.PaymentType = u"Cash";
        payment.PaymentAmount = 157.5;
        if (order.save({payment}, {}, 1, 1, error) != 1)
            state.SkipWithError(error.toUtf8().c_str());
    }
    // Removed before the function returns, because the observer refers to a local variable. It
    // also comes before the last read of the counters, which would otherwise count as a statement.
    odbc->setStatementObserver(nullptr);
    // The library divides this total by the iterations; the round trips below are already per
    // iteration and go in as they are.
    state.counters["statements"] = benchmark::Counter(static_cast<double>(statements), benchmark::Counter::kAvgIterations);
    state.counters["roundtrips"] = trips.perIteration(state);
}
BENCHMARK(BM_OrderSave)->Unit(benchmark::kMillisecond);

void BM_OrderSaveRaw(benchmark::State& state)
{
    Fixture& f = fixture();
    if (!f.reason.empty()) {
        state.SkipWithError(f.reason.c_str());
        return;
    }
    RawOdbc& raw = f.raw;
    // The program's own insert texts: every column it writes, bound, the new row's NativeID
    // handed back by the insert.
    static SQLHSTMT header = raw.prepare(
        "INSERT INTO OrderHeader(tyxuid, lastupdatedate,lastupdatetime,updatedatetime,locationid,isactive,"
        "createddate,OrderDate,CustomerID,EmployeeID,ShipToName,ShipToAddressLine1,ShipToAddressLine2,"
        "ShipToTelephone,ShippingMethod,OrderStatus,OrderType,OrderNote,GratuityAmount,SurchargeAmount,"
        "GratuityPercent,SurchargePercent,GratuityPaidToEmployeeNo,OrderTotal,PaymentsTotal,RefundsTotal) "
        "VALUES(?,?,?,?,'1','Y',?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?) RETURNING NativeID");
    // The statements are static because the library calls this function more than once: they are
    // prepared a single time, on the fixture's connection, and stay valid as long as it does. The
    // literals for locationid and isactive take no parameter, so the values bound skip over them.
    static SQLHSTMT detail = raw.prepare(
        "INSERT INTO OrderDetail(tyxuid, lastupdatedate,lastupdatetime,updatedatetime,locationid,isactive,"
        "createddate,CustomerID,EmployeeID,OrderID,ProductID,Sku,SerialNumber,CategoryID,Name,OrderQuantity,"
        "ShippedQuantity,FullfilledQuantity,OrderQuantityPrintedToKitchen,UnitPrice,AddOnsPricePerUnit,"
        "VATAmountPerUnit,Tax1Amount,Tax1Rate,Tax2Amount,Tax2Rate,Tax3Amount,Tax3Rate,DiscountRate,SeatOrCheckNo,"
        "IsTaxExempt,VATIncluded,ProductCost,CommissionAmount,RentalStartDateTime) "
        "VALUES(?,?,?,?,'1','Y',?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?) RETURNING NativeID");
    static SQLHSTMT paymentRow = raw.prepare(
        "INSERT INTO OrderPayment(tyxuid, lastupdatedate,lastupdatetime,updatedatetime,locationid,isactive,"
        "createddate,OrderID,LayawayItemID,CustomerID,EmployeeID,PaymentType,PaymentMethodName,PaymentReferenceNo,"
        "PaymentDate,GatewayTransactionID,GatewayAuthorizationCode,GatewayCancelAuthorizationCode,"
        "GatewayStatusCode,GatewayErrorText,GatewayAuthorizationType,GatewayID,PaymentAmount) "
        "VALUES(?,?,?,?,'1','Y',?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?) RETURNING NativeID");
    // The server does the sum on its current value, so the stock need not be read first.
    static SQLHSTMT stock = raw.prepare("UPDATE Product SET CurrentInventory = CurrentInventory - ? WHERE tyxuid = ?");
    static SQLHSTMT balance = raw.prepare("UPDATE Customer SET Balance = Balance + ? WHERE tyxuid = ?");
    // What the save must know of the products before it writes a line: their cost,
    // commission and kind, in one statement as the program reads them.
    static SQLHSTMT facts = raw.prepare("SELECT tyxuid, IsSerialized, IsRentalProduct, CommissionRate, ProductCost "
                                        "FROM Product WHERE (isactive IS NULL OR UPPER(isactive) <> 'N') AND tyxuid "
                                        "IN (?, ?, ?, ?, ?)");
    // Never starts again between calls of this function, so no order key is used twice in a run.
    static long long n = 0;
    const std::string customer = customerKey(7);
    long long statements = 0;
    RoundTrips trips([&raw] { return roundTripsOf(raw.connection); });
    for (auto _ : state) {
        const std::string orderKey = "raw" + std::to_string(::getpid()) + "-" + std::to_string(++n);
        raw.setAutocommit(false);
        // From here on each step runs only if those before it worked; after a failure nothing more
        // is sent and the transaction is rolled back.
        bool done = RawOdbc::query(facts, {"1", "2", "3", "4", "5"}, 5);
        const std::vector<std::string> stamp{"20260101", "120000000", "20260101120000000", "20260101"};
        // Puts the key first, then the four stamp values, then the row's own, in the order of the
        // placeholders: tyxuid, the three update columns, createddate, and the rest. The stamps go
        // in before the key, since both are inserted at the front.
        const auto with = [&stamp](const std::string& key, std::vector<std::string> values) {
            values.insert(values.begin(), stamp.begin(), stamp.end());
            values.insert(values.begin(), key);
            return values;
        };
        // RETURNING makes the insert give a row, so it goes through query, which expects exactly
        // one, and not through run.
        done = done && RawOdbc::query(header,
                                      with(orderKey, {"20260101", customer, "E1", "", "", "", "", "", "New", "DineIn",
                                                      "", "0.00", "0.00", "0.00", "0.00", "", "157.50", "157.50",
                                                      "0.00"}),
                                      1);
        for (int line = 0; line < 5; ++line) {
            const std::string quantity = std::to_string(line + 1);
            // Five percent of quantity times 10 is half the quantity, written without floating
            // point: 3 gives 1 and .50, 4 gives 2 and .00. The five lines add up to 7.50.
            const std::string tax = std::to_string((line + 1) / 2) + ((line + 1) % 2 ? ".50" : ".00");
            done = done && RawOdbc::query(detail,
                                          with(orderKey + "-" + quantity,
                                               {customer, "E1", orderKey, std::to_string(line + 1), "SKU", "", "CAT",
                                                "Product", quantity + ".00", quantity + ".00", "0.00", "0.00", "10.00",
                                                "0.00", "0.00", tax, "5.000000", "0.00", "0.000000", "0.00",
                                                "0.000000", "0.000000", "1", "N", "N", "0.00", "0.00", ""}),
                                          1);
            done = done && RawOdbc::run(stock, {quantity, std::to_string(line + 1)});
        }
        done = done && RawOdbc::query(paymentRow,
                                      with(orderKey + "-p", {orderKey, "", customer, "E1", "Cash", "", "", "20260101",
                                                             "", "", "", "", "", "", "", "157.50"}),
                                      1);
        // The order is paid in full, so the balance moves by 0, but the update is still sent.
        done = done && RawOdbc::run(balance, {"0", customer});
        // Ends the transaction before autocommit goes back on, because switching it on would
        // itself commit whatever is still open.
        SQLEndTran(SQL_HANDLE_DBC, raw.connection, done ? SQL_COMMIT : SQL_ROLLBACK);
        raw.setAutocommit(true);
        // The products, the header, a line and a stock move for each of 5 lines, the
        // payment, the balance.
        statements += 1 + 1 + 5 * 2 + 2;
        if (!done)
            state.SkipWithError("a raw statement failed");
    }
    state.counters["statements"] = benchmark::Counter(static_cast<double>(statements), benchmark::Counter::kAvgIterations);
    state.counters["roundtrips"] = trips.perIteration(state);
}
BENCHMARK(BM_OrderSaveRaw)->Unit(benchmark::kMillisecond);

void BM_FindCustomerByKey(benchmark::State& state)
{
    Fixture& f = fixture();
    if (!f.reason.empty()) {
        state.SkipWithError(f.reason.c_str());
        return;
    }
    // Steps through the table in jumps of 7717, so neighbouring look-ups do not hit neighbouring
    // keys: rows 0, 7717, 15434 and so on, wrapping at the row count. With 1,000,000 rows the jump
    // shares no factor with the count, so no customer comes twice before all have been asked for.
    long long i = 0;
    for (auto _ : state) {
        CustomerRecord customer;
        if (customer.findByUid(utf8ToWide(customerKey(i++ * 7717 % customerRows))) != 1)
            state.SkipWithError("not found");
    }
}
BENCHMARK(BM_FindCustomerByKey)->Unit(benchmark::kMicrosecond);

void BM_FindCustomerByName(benchmark::State& state)
{
    Fixture& f = fixture();
    if (!f.reason.empty()) {
        state.SkipWithError(f.reason.c_str());
        return;
    }
    long long i = 0;
    for (auto _ : state) {
        CustomerRecord customer;
        std::int64_t count = 0;
        // Typed in another case: the case-ignoring collation and its index serve it.
        std::string name = customerName(i++ * 7717 % customerRows);
        for (char& c : name)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (customer.findByName(utf8ToWide(name), &count) != 1)
            state.SkipWithError("not found");
    }
}
BENCHMARK(BM_FindCustomerByName)->Unit(benchmark::kMicrosecond);

void BM_FindCustomerRaw(benchmark::State& state, bool byName)
{
    Fixture& f = fixture();
    if (!f.reason.empty()) {
        state.SkipWithError(f.reason.c_str());
        return;
    }
    // The column's own collation is binary, so the search by name has to ask for one that ignores
    // case. A row with a null isactive would not match, but the fill writes Y in each.
    SQLHSTMT statement =
        f.raw.prepare(byName ? "SELECT * FROM Customer WHERE Name = ? COLLATE utf8mb4_uca1400_as_ci AND isactive <> 'N'"
                             : "SELECT * FROM Customer WHERE tyxuid = ? AND isactive <> 'N'");
    long long i = 0;
    for (auto _ : state) {
        const long long row = i++ * 7717 % customerRows;
        std::string value = byName ? customerName(row) : customerKey(row);
        // Bound again in each iteration, since the text is a new object whose address may differ;
        // it stays alive until the execute has read it.
        SQLBindParameter(statement, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, value.size() + 1, 0,
                         (SQLPOINTER)value.c_str(), 0, nullptr);
        SQLExecute(statement);
        char text[256];
        SQLLEN length = 0;
        const bool found = SQL_SUCCEEDED(SQLFetch(statement));
        if (found)
            for (SQLUSMALLINT column = 1; column <= 12; ++column)
                SQLGetData(statement, column, SQL_C_CHAR, text, sizeof text, &length);
        // Drops whatever is left of the result, as only one row is fetched, and frees the
        // statement for the next execute.
        SQLFreeStmt(statement, SQL_CLOSE);
        if (!found)
            state.SkipWithError("not found");
    }
}
// One function serves both look-ups; the flag picks the query and the value bound to it.
BENCHMARK_CAPTURE(BM_FindCustomerRaw, ByKey, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindCustomerRaw, ByName, true)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
