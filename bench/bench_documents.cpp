// Sales documents around the order: saving and loading a quote of 100 lines with two
// add-ons each, and re-saving a received purchase order of 100 lines, in a database that
// already holds 100,000 quotes and 100,000 purchase orders (each with a line), through
// the record classes, next to the same rows written and read with raw SQLite prepared
// statements (names ending in "Raw").
#include "app/records/PurchaseOrderRecord.h"
#include "app/records/QuoteRecord.h"
#include "bench/BenchSqlite.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/tyxDatabase.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// fill() writes five rows for each index (quote, quote line, add-on, order, order line), so this
// value puts 500,000 rows in the tables before anything is measured.
constexpr int storedDocuments = 100000;
// A benchmark quote is 1 header, 100 lines and 200 add-ons, so 301 rows per save. The load and
// re-save checks compare against this same count.
constexpr int linesPerDocument = 100;
constexpr int addOnsPerLine = 2;

using benchSqlite::bindText;
using benchSqlite::prepare;
using benchSqlite::run;
using benchSqlite::step;

// Keys as the database layer makes them: digits only.
std::string key(long long base, long long i) { return std::to_string(base + i); }

// Owns the benchmark folder and the one database connection that the record classes and the raw
// statements share. The constructor leaves the tables created and filled, and the destructor takes
// things down in reverse order.
struct Fixture {
    Fixture()
    {
        folder = benchSqlite::benchFolder("documents");
        // Both variables are set before the database object exists, so whatever reads them from
        // then on sees the benchmark folder. The last argument, 1, replaces a value already in the
        // environment.
        setenv("TMPDIR", folder.c_str(), 1);
        setenv("VEXAPOS_DATA_DIR", folder.c_str(), 1);
        database = std::make_unique<tyxDatabase>();
        database->setDatabaseType(IDatabase::typeSqlite);
        if (!database->connect(utf8ToWide(folder + "/documents.db"), u"", u"", u"", u"", u"", 0))
            std::abort();
        // The records are never handed a database in this program; they are given one through the
        // application. It gets a plain pointer while the unique_ptr here keeps the object, so that
        // pointer must be cleared before the database is destroyed.
        theApplication().setDatabase(database.get(), false);
        theApplication().setCurrentUser(u"E1", u"clerk", u"");
        IDatabase* db = database.get();
        // The transaction for the tables has to be committed before fill() runs, because fill()
        // issues its own BEGIN on the native handle and SQLite does not nest BEGIN.
        db->beginTransaction();
        QuoteRecord::createTables(db);
        PurchaseOrderRecord::createTables(db);
        db->commitTransaction();
        fill();
    }
    ~Fixture()
    {
        // Detach the database from the application first, then destroy it, then remove the folder
        // that holds its file. In another order the application would keep a dangling pointer, or
        // the file would be deleted while still open.
        theApplication().setDatabase(nullptr, false);
        database.reset();
        // With an error_code, a folder that cannot be removed is ignored instead of throwing a
        // filesystem error out of a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // The handle is borrowed from the tyxDatabase connection, so callers finalize their own
    // statements but must not close it.
    sqlite3* handle() const { return static_cast<sqlite3*>(database->getNativeHandle()); }

    // The stored documents: raw inserts, one transaction, for speed.
    void fill()
    {
        // The five statements are prepared once and rebound for every document. That relies on
        // step() leaving a statement ready for new values, since SQLite refuses to bind to one
        // that is still running.
        sqlite3* db = handle();
        run(db, "BEGIN");
        sqlite3_stmt* quote = prepare(db, "INSERT INTO QuoteHeader (tyxuid, lastupdatedate, lastupdatetime, isactive, "
                                          "QuoteDate, CustomerID, IsConverted, QuoteTotal) VALUES (?, '20260101', ?, "
                                          "'Y', '20260101', ?, 'N', 12)");
        sqlite3_stmt* quoteLine = prepare(db, "INSERT INTO QuoteDetail (tyxuid, lastupdatedate, lastupdatetime, "
                                              "isactive, QuoteID, CustomerID, ProductID, Sku, Name, QuoteQuantity, "
                                              "UnitPrice, AddOnsPricePerUnit, DiscountRate) VALUES (?, '20260101', ?, "
                                              "'Y', ?, ?, 'P1', 'SKU1', 'Item', 1, 10, 2, 0)");
        sqlite3_stmt* addOn = prepare(db, "INSERT INTO QuoteDetailAddOn (tyxuid, lastupdatedate, lastupdatetime, "
                                          "isactive, OrderID, OrderDetailID, Description, Price) VALUES (?, "
                                          "'20260101', ?, 'Y', ?, ?, 'Extra', 2)");
        sqlite3_stmt* order = prepare(db, "INSERT INTO PurchaseOrderHeader (tyxuid, lastupdatedate, lastupdatetime, "
                                          "isactive, OrderDate, SupplierID, PaymentTerm) VALUES (?, '20260101', ?, "
                                          "'Y', '20260101', ?, 'None')");
        sqlite3_stmt* orderLine = prepare(db, "INSERT INTO PurchaseOrderDetail (tyxuid, lastupdatedate, "
                                              "lastupdatetime, isactive, OrderID, ProductID, Sku, Name, "
                                              "OrderQuantity, ReceivedQuantity, UnitCost) VALUES (?, '20260101', ?, "
                                              "'Y', ?, 'P1', 'SKU1', 'Item', 10, 10, 4)");
        char text[32];
        for (int i = 0; i < storedDocuments; ++i) {
            // Nine digits with leading zeros, so i = 42 gives "000000042", as wide as the
            // '120000000' the raw benchmarks write. The remainder changes nothing while
            // storedDocuments stays below 235,959,999.
            std::snprintf(text, sizeof text, "%09d", i % 235959999);
            const std::string time = text;
            // 5,000 customers with 20 quotes each, K0 to K4999. None of them is C1, the customer
            // of the benchmark quotes.
            const std::string customer = "K" + std::to_string(i % 5000);
            bindText(quote, 1, key(100000000000LL, i));
            bindText(quote, 2, time);
            bindText(quote, 3, customer);
            step(quote);
            bindText(quoteLine, 1, key(200000000000LL, i));
            bindText(quoteLine, 2, time);
            bindText(quoteLine, 3, key(100000000000LL, i));
            bindText(quoteLine, 4, customer);
            step(quoteLine);
            bindText(addOn, 1, key(300000000000LL, i));
            bindText(addOn, 2, time);
            // An add-on carries two parents: OrderID holds the key of the quote and OrderDetailID
            // the key of the quote line. The raw load depends on both.
            bindText(addOn, 3, key(100000000000LL, i));
            bindText(addOn, 4, key(200000000000LL, i));
            step(addOn);
            bindText(order, 1, key(400000000000LL, i));
            bindText(order, 2, time);
            // 200 suppliers with 500 orders each, S0 to S199, so S1, the supplier of the re-saved
            // order, already has 500 orders here.
            bindText(order, 3, "S" + std::to_string(i % 200));
            step(order);
            bindText(orderLine, 1, key(500000000000LL, i));
            bindText(orderLine, 2, time);
            bindText(orderLine, 3, key(400000000000LL, i));
            step(orderLine);
        }
        // The connection outlives this function, and statements left unfinalized would hold it
        // open when the database is closed.
        for (sqlite3_stmt* statement : {quote, quoteLine, addOn, order, orderLine})
            sqlite3_finalize(statement);
        run(db, "COMMIT");
    }

    std::string folder;
    std::unique_ptr<tyxDatabase> database;
};

// Built on the first call, which the benchmarks make ahead of their timed loops, so filling the
// tables is not measured. It must also come before storedQuoteKey() and receivedOrder(), which
// save records through the application's database.
Fixture& fixture()
{
    static Fixture instance;
    return instance;
}

// Builds the quote in memory and saves nothing. Two add-ons at 1.50 make 3.00 per unit on each
// line, which is the AddOnsPricePerUnit the raw insert writes.
QuoteRecord benchQuote()
{
    QuoteRecord quote;
    quote.CustomerID = u"C1";
    quote.SurchargeAmount = 3;
    for (int i = 0; i < linesPerDocument; ++i) {
        // The discount and the add-ons are attached through the position addLine returns, not
        // through i, so they land on the line just added.
        const int index = quote.addLine(u"P" + tyxString::fromInt(i), u"SKU" + tyxString::fromInt(i), u"CAT",
                                        u"Item", 2, 10, u"");
        quote.lines[static_cast<size_t>(index)].DiscountRate = 5;
        for (int a = 0; a < addOnsPerLine; ++a)
            quote.addLineAddOn(index, u"Extra " + tyxString::fromInt(a), 1.5);
    }
    return quote;
}

void BM_QuoteSave(benchmark::State& state)
{
    fixture();
    for (auto _ : state) {
        // A new record every round, because saving the same one twice would measure a re-save.
        // Building the 100 lines and 200 add-ons is therefore part of the measured time.
        QuoteRecord quote = benchQuote();
        tyxString error;
        // SkipWithError marks the run as failed but does not leave the loop, hence the break.
        if (!quote.save(error)) {
            state.SkipWithError(error.toUtf8().c_str());
            break;
        }
        benchmark::DoNotOptimize(quote);
    }
}
BENCHMARK(BM_QuoteSave)->Unit(benchmark::kMillisecond);

// The same rows, written straight through prepared statements in one transaction.
void BM_QuoteSaveRaw(benchmark::State& state)
{
    sqlite3* db = fixture().handle();
    // BEGIN and COMMIT are prepared ahead like the inserts, so the loop spends no time parsing
    // SQL.
    sqlite3_stmt* begin = prepare(db, "BEGIN");
    sqlite3_stmt* commit = prepare(db, "COMMIT");
    sqlite3_stmt* header = prepare(
        db, "INSERT INTO QuoteHeader (tyxuid, lastupdatedate, lastupdatetime, updatedatetime, locationid, isactive, "
            "CreatedDate, QuoteDate, CustomerID, EmployeeID, IsConverted, QuoteNote, SurchargeAmount, "
            "SurchargePercent, QuoteTotal) VALUES (?, '20261221', '120000000', '20261221120000000', '1', 'Y', "
            "'20261221', '20261221', 'C1', '', 'N', '', '3.00', '0.00', '2573.00')");
    sqlite3_stmt* line = prepare(
        db, "INSERT INTO QuoteDetail (tyxuid, lastupdatedate, lastupdatetime, updatedatetime, locationid, isactive, "
            "CreatedDate, CustomerID, EmployeeID, QuoteID, ProductID, Name, QuoteQuantity, UnitPrice, DiscountRate, "
            "AddOnsPricePerUnit, Sku, CategoryID) VALUES (?, '20261221', '120000000', '20261221120000000', '1', 'Y', "
            "'20261221', 'C1', 'E1', ?, ?, 'Item', '2.00', '10.00', '5.00', '3.00', ?, 'CAT')");
    sqlite3_stmt* addOn = prepare(
        db, "INSERT INTO QuoteDetailAddOn (tyxuid, lastupdatedate, lastupdatetime, updatedatetime, locationid, "
            "isactive, CreatedDate, OrderID, OrderDetailID, Description, Price) VALUES (?, '20261221', '120000000', "
            "'20261221120000000', '1', 'Y', '20261221', ?, ?, ?, '1.50')");
    // Static because the library may call this function several times while it settles on an
    // iteration count. A local counter would start again and repeat keys already stored.
    static long long counter = 0;
    for (auto _ : state) {
        step(begin);
        // Quote numbers are 1,000 apart, starting at 900000001000. Times ten, that leaves 10,000
        // line and add-on numbers per quote, of which 300 are used.
        const long long quoteNumber = 900000000000LL + ++counter * 1000;
        const std::string quote = std::to_string(quoteNumber);
        bindText(header, 1, quote);
        step(header);
        for (int i = 0; i < linesPerDocument; ++i) {
            const long long lineNumber = 100000000000000LL + quoteNumber * 10 + i * 3;
            const std::string lineKey = std::to_string(lineNumber);
            bindText(line, 1, lineKey);
            bindText(line, 2, quote);
            bindText(line, 3, "P" + std::to_string(i));
            bindText(line, 4, "SKU" + std::to_string(i));
            step(line);
            for (int a = 0; a < addOnsPerLine; ++a) {
                bindText(addOn, 1, std::to_string(lineNumber + 1 + a));
                bindText(addOn, 2, quote);
                bindText(addOn, 3, lineKey);
                bindText(addOn, 4, "Extra " + std::to_string(a));
                step(addOn);
            }
        }
        step(commit);
    }
    for (sqlite3_stmt* statement : {begin, commit, header, line, addOn})
        sqlite3_finalize(statement);
}
BENCHMARK(BM_QuoteSaveRaw)->Unit(benchmark::kMillisecond);

// Saves one quote on the first call and returns its key from then on, so both load benchmarks read
// the same rows. There is no benchmark state here to report an error to, so a failed save aborts.
tyxString storedQuoteKey()
{
    static const tyxString stored = [] {
        QuoteRecord quote = benchQuote();
        tyxString error;
        if (!quote.save(error))
            std::abort();
        return quote.getUid();
    }();
    return stored;
}

void BM_QuoteLoad(benchmark::State& state)
{
    fixture();
    const tyxString quoteKey = storedQuoteKey();
    for (auto _ : state) {
        QuoteRecord quote;
        // The line count is tested before lines.back(), so back() is not reached on an empty
        // quote. The add-ons are checked on the last line alone.
        if (!quote.load(quoteKey) || quote.getLineCount() != linesPerDocument ||
            quote.lines.back().addOns.size() != addOnsPerLine) {
            state.SkipWithError("quote not loaded whole");
            break;
        }
        benchmark::DoNotOptimize(quote);
    }
}
BENCHMARK(BM_QuoteLoad)->Unit(benchmark::kMillisecond);

// The same rows read with prepared statements into the same record values.
void BM_QuoteLoadRaw(benchmark::State& state)
{
    sqlite3* db = fixture().handle();
    const std::string quoteKey = storedQuoteKey().toUtf8();
    // The loop reads columns by position, so a change to a SELECT list must be matched in the
    // column numbers below.
    sqlite3_stmt* header = prepare(db, "SELECT tyxuid, NativeID, QuoteDate, CustomerID, EmployeeID, IsConverted, "
                                       "QuoteNote, SurchargeAmount, SurchargePercent, QuoteTotal FROM QuoteHeader "
                                       "WHERE tyxuid = ? AND (isactive IS NULL OR isactive <> 'N')");
    // The NULL test is needed because isactive <> 'N' is not true for NULL, and rows without a
    // flag would drop out.
    sqlite3_stmt* lines = prepare(db, "SELECT tyxuid, NativeID, CustomerID, EmployeeID, QuoteID, ProductID, Sku, "
                                      "CategoryID, Name, QuoteQuantity, UnitPrice, AddOnsPricePerUnit, DiscountRate "
                                      "FROM QuoteDetail WHERE QuoteID = ? AND (isactive IS NULL OR isactive <> 'N') "
                                      "ORDER BY NativeID");
    // One query fetches the add-ons of the whole quote by its key, instead of one query for each
    // of the 100 lines.
    sqlite3_stmt* addOns = prepare(db, "SELECT tyxuid, NativeID, OrderID, OrderDetailID, Description, Price FROM "
                                       "QuoteDetailAddOn WHERE OrderID = ? AND (isactive IS NULL OR isactive <> 'N') "
                                       "ORDER BY NativeID");
    // SQLite returns a null pointer for a NULL column; it becomes empty text here.
    auto text = [](sqlite3_stmt* statement, int column) {
        const unsigned char* value = sqlite3_column_text(statement, column);
        return utf8ToWide(value ? reinterpret_cast<const char*>(value) : "");
    };
    for (auto _ : state) {
        QuoteRecord quote;
        bindText(header, 1, quoteKey);
        if (sqlite3_step(header) == SQLITE_ROW) {
            quote.tyxuid = text(header, 0);
            quote.NativeID = text(header, 1);
            quote.QuoteDate = text(header, 2);
            quote.CustomerID = text(header, 3);
            quote.EmployeeID = text(header, 4);
            quote.IsConverted = text(header, 5).equalsIgnoreCase(u"Y");
            quote.QuoteNote = text(header, 6);
            quote.SurchargeAmount = sqlite3_column_double(header, 7);
            quote.SurchargePercent = sqlite3_column_double(header, 8);
            quote.QuoteTotal = sqlite3_column_double(header, 9);
        }
        // Ends the read so that the key can be bound again in the next round.
        sqlite3_reset(header);
        bindText(lines, 1, quoteKey);
        while (sqlite3_step(lines) == SQLITE_ROW) {
            QuoteDetailRecord line;
            line.tyxuid = text(lines, 0);
            line.NativeID = text(lines, 1);
            line.CustomerID = text(lines, 2);
            line.EmployeeID = text(lines, 3);
            line.QuoteID = text(lines, 4);
            line.ProductID = text(lines, 5);
            line.Sku = text(lines, 6);
            line.CategoryID = text(lines, 7);
            line.Name = text(lines, 8);
            line.QuoteQuantity = sqlite3_column_double(lines, 9);
            line.UnitPrice = sqlite3_column_double(lines, 10);
            line.AddOnsPricePerUnit = sqlite3_column_double(lines, 11);
            line.DiscountRate = sqlite3_column_double(lines, 12);
            quote.lines.push_back(line);
        }
        sqlite3_reset(lines);
        bindText(addOns, 1, quoteKey);
        while (sqlite3_step(addOns) == SQLITE_ROW) {
            OrderDetailAddOnRecord addOn;
            addOn.tyxuid = text(addOns, 0);
            addOn.NativeID = text(addOns, 1);
            addOn.OrderID = text(addOns, 2);
            addOn.OrderDetailID = text(addOns, 3);
            addOn.Description = text(addOns, 4);
            addOn.Price = sqlite3_column_double(addOns, 5);
            // Add-ons are matched to lines by a linear search, about 10,100 key comparisons for
            // 200 add-ons on 100 lines. The reference matters: a copy of the line would lose the
            // add-on. One whose line is not found is left out.
            for (QuoteDetailRecord& line : quote.lines)
                if (line.tyxuid.equalsIgnoreCase(addOn.OrderDetailID)) {
                    line.addOns.push_back(addOn);
                    break;
                }
        }
        sqlite3_reset(addOns);
        benchmark::DoNotOptimize(quote);
    }
    for (sqlite3_stmt* statement : {header, lines, addOns})
        sqlite3_finalize(statement);
}
BENCHMARK(BM_QuoteLoadRaw)->Unit(benchmark::kMillisecond);

// A purchase order of 100 lines, each received in part, as the screen holds it.
PurchaseOrderRecord& receivedOrder()
{
    // Built once and shared by both re-save benchmarks, which need its stored line keys.
    static PurchaseOrderRecord order = [] {
        PurchaseOrderRecord value;
        value.SupplierID = u"S1";
        for (int i = 0; i < linesPerDocument; ++i)
            value.addLine(u"P" + tyxString::fromInt(i), u"SKU" + tyxString::fromInt(i), u"SUP" + tyxString::fromInt(i),
                          u"Item", 10, 4.25);
        tyxString error;
        if (!value.save(error))
            std::abort();
        // receiveProduct is given the order's key and not the record, so the 3 of 10 received are
        // not read from value. The order is loaded afresh below to hold them.
        for (int i = 0; i < linesPerDocument; ++i)
            PurchaseOrderRecord::receiveProduct(value.getUid(), u"P" + tyxString::fromInt(i), 3);
        PurchaseOrderRecord loaded;
        if (!loaded.load(value.getUid()))
            std::abort();
        return loaded;
    }();
    return order;
}

void BM_PurchaseOrderResave(benchmark::State& state)
{
    fixture();
    PurchaseOrderRecord& order = receivedOrder();
    int round = 0;
    for (auto _ : state) {
        // The note differs from round to round, so every save has a changed header to write.
        order.OrderNote = u"round " + tyxString::fromInt(++round);
        tyxString error;
        if (!order.save(error)) {
            state.SkipWithError(error.toUtf8().c_str());
            break;
        }
    }
    // Every line kept its row and what was received on it.
    PurchaseOrderRecord stored;
    // Reads the order back from the database after the timed loop, so the check is on the stored
    // rows and costs no measured time.
    if (!stored.load(order.getUid()) || stored.getLineCount() != linesPerDocument)
        state.SkipWithError("lines lost by the re-save");
    // Lines are compared by position, which relies on load returning them in the same order as
    // before.
    for (int i = 0; i < stored.getLineCount(); ++i)
        if (stored.lines[static_cast<size_t>(i)].ReceivedQuantity != 3 ||
            stored.lines[static_cast<size_t>(i)].tyxuid != order.lines[static_cast<size_t>(i)].tyxuid) {
            state.SkipWithError("a line changed its key or its received quantity");
            break;
        }
}
BENCHMARK(BM_PurchaseOrderResave)->Unit(benchmark::kMillisecond);

// The same writes straight through prepared statements: the header, and each stored line
// updated in place by key, in one transaction.
void BM_PurchaseOrderResaveRaw(benchmark::State& state)
{
    sqlite3* db = fixture().handle();
    PurchaseOrderRecord& order = receivedOrder();
    const std::string orderKey = order.getUid().toUtf8();
    // Keys are converted before the loop to keep that out of the timing. Entry i is later paired
    // with P and SKU number i, so order.lines must still be in the order the lines were added.
    std::vector<std::string> lineKeys;
    for (const PurchaseOrderDetailRecord& line : order.lines)
        lineKeys.push_back(line.tyxuid.toUtf8());
    sqlite3_stmt* begin = prepare(db, "BEGIN");
    sqlite3_stmt* commit = prepare(db, "COMMIT");
    sqlite3_stmt* header = prepare(
        db, "UPDATE PurchaseOrderHeader SET OrderDate = '20261221', SupplierID = 'S1', PaymentTerm = 'None', "
            "OrderNote = ?, lastupdatedate = '20261221', lastupdatetime = '120000000', "
            "updatedatetime = '20261221120000000' WHERE tyxuid = ?");
    sqlite3_stmt* stored = prepare(db, "SELECT tyxuid, ReceivedQuantity FROM PurchaseOrderDetail WHERE OrderID = ? "
                                       "AND (isactive IS NULL OR isactive <> 'N') ORDER BY NativeID");
    // ReceivedQuantity is not among the updated columns, so the 3 received on each line survives.
    sqlite3_stmt* line = prepare(
        db, "UPDATE PurchaseOrderDetail SET OrderID = ?, Sku = ?, SupplierSku = ?, ProductID = ?, Name = 'Item', "
            "OrderQuantity = '10.00', UnitCost = '4.25', lastupdatedate = '20261221', lastupdatetime = '120000000', "
            "updatedatetime = '20261221120000000' WHERE tyxuid = ?");
    int round = 0;
    for (auto _ : state) {
        step(begin);
        bindText(header, 1, "raw round " + std::to_string(++round));
        bindText(header, 2, orderKey);
        step(header);
        bindText(stored, 1, orderKey);
        int rows = 0;
        // The stored lines are read and counted, and nothing else of them is used. The reset below
        // ends this read before the updates change the same table.
        while (sqlite3_step(stored) == SQLITE_ROW)
            ++rows;
        sqlite3_reset(stored);
        benchmark::DoNotOptimize(rows);
        for (int i = 0; i < linesPerDocument; ++i) {
            bindText(line, 1, orderKey);
            bindText(line, 2, "SKU" + std::to_string(i));
            bindText(line, 3, "SUP" + std::to_string(i));
            bindText(line, 4, "P" + std::to_string(i));
            bindText(line, 5, lineKeys[static_cast<size_t>(i)]);
            step(line);
        }
        step(commit);
    }
    for (sqlite3_stmt* statement : {begin, commit, header, stored, line})
        sqlite3_finalize(statement);
}
BENCHMARK(BM_PurchaseOrderResaveRaw)->Unit(benchmark::kMillisecond);

} // namespace

// Stands outside the unnamed namespace because it defines main, which must be global. The
// benchmarks have registered themselves by the time main runs.
BENCHMARK_MAIN();
