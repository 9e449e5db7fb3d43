// Saving a sale: an order of 10 lines with 2 payments into a database that already holds
// 1,000,000 orders (each with a line and a payment), through OrderRecord::save, next to
// the same rows written with raw SQLite prepared statements in one transaction (names
// ending in "Raw"). A re-save of an unchanged stored order is measured too.
#include "app/records/CustomerRecord.h"
#include "app/records/OrderPaymentRecord.h"
#include "app/records/OrderRecord.h"
#include "app/records/PaymentMethodRecord.h"
#include "app/records/ProductPartRecord.h"
#include "app/records/ProductRecord.h"
#include "app/records/RefundRecord.h"
#include "framework/core/FieldCipher.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/tyxDatabase.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr int storedOrders = 1000000;
constexpr int linesPerOrder = 10;

std::string benchFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/vexa-bench-orders-XXXXXX";
    if (!mkdtemp(pattern.data()))
        std::abort();
    return pattern;
}

void run(sqlite3* db, const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
        std::abort();
    }
}

sqlite3_stmt* prepare(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
        std::abort();
    }
    return statement;
}

void step(sqlite3_stmt* statement)
{
    if (sqlite3_step(statement) != SQLITE_DONE) {
        std::fprintf(stderr, "%s: %s\n", sqlite3_sql(statement), sqlite3_errmsg(sqlite3_db_handle(statement)));
        std::abort();
    }
    sqlite3_reset(statement);
}

void bindText(sqlite3_stmt* statement, int index, const std::string& text)
{
    sqlite3_bind_text(statement, index, text.c_str(), -1, SQLITE_TRANSIENT);
}

struct Fixture {
    Fixture()
    {
        folder = benchFolder();
        setenv("TMPDIR", folder.c_str(), 1);
        setenv("VEXAPOS_DATA_DIR", folder.c_str(), 1);
        static const unsigned char key[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
        setFieldCipherKey(key);
        database = std::make_unique<tyxDatabase>();
        database->setDatabaseType(IDatabase::typeSqlite);
        if (!database->connect(utf8ToWide(folder + "/orders.db"), u"", u"", u"", u"", u"", 0))
            std::abort();
        theApplication().setDatabase(database.get(), false);
        theApplication().setCurrentUser(u"E1", u"clerk", u"");

        IDatabase* db = database.get();
        db->beginTransaction();
        OrderRecord::createTables(db);
        OrderPaymentRecord::createTable(db);
        RefundRecord::createTable(db);
        PaymentMethodRecord::createTable(db);
        CustomerRecord::createTable(db);
        ProductRecord::createTable(db);
        ProductPartRecord::createTable(db);
        db->commitTransaction();
        fill();

        PaymentMethodRecord cash;
        cash.Name = u"Cash";
        cash.PaymentType = u"Cash";
        tyxString error;
        cash.save(error);
    }
    ~Fixture()
    {
        theApplication().setDatabase(nullptr, false);
        database.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    sqlite3* handle() const { return static_cast<sqlite3*>(database->getNativeHandle()); }

    // The stored orders: raw inserts, one transaction, for speed.
    void fill()
    {
        sqlite3* db = handle();
        run(db, "BEGIN");
        run(db, "INSERT INTO Customer (tyxuid, Name, Balance, isactive) VALUES ('C1', 'Bench Customer', 0, 'Y')");
        for (int p = 0; p < linesPerOrder; ++p) {
            const std::string sql = "INSERT INTO Product (tyxuid, Sku, Name, Price, CurrentInventory, IsSerialized, "
                                    "IsRentalProduct, isactive) VALUES ('P" + std::to_string(p) + "', 'SKU" +
                                    std::to_string(p) + "', 'Item', 10, 1000000000, 'N', 'N', 'Y')";
            run(db, sql.c_str());
        }
        sqlite3_stmt* header = prepare(db, "INSERT INTO OrderHeader (tyxuid, lastupdatedate, lastupdatetime, isactive, "
                                           "OrderDate, CustomerID, OrderStatus, OrderType, OrderTotal, PaymentsTotal) "
                                           "VALUES (?, '20260101', ?, 'Y', '20260101', ?, 'Settled', 'DineIn', 10.5, "
                                           "10.5)");
        sqlite3_stmt* line = prepare(db, "INSERT INTO OrderDetail (tyxuid, lastupdatedate, lastupdatetime, isactive, "
                                         "OrderID, CustomerID, ProductID, OrderQuantity, ShippedQuantity, UnitPrice, "
                                         "Tax1Rate, Tax1Amount) VALUES (?, '20260101', ?, 'Y', ?, ?, 'P0', 1, 1, 10, "
                                         "5, 0.5)");
        sqlite3_stmt* payment = prepare(db, "INSERT INTO OrderPayment (tyxuid, lastupdatedate, lastupdatetime, "
                                            "isactive, OrderID, CustomerID, PaymentType, PaymentDate, PaymentAmount) "
                                            "VALUES (?, '20260101', ?, 'Y', ?, ?, 'Cash', '20260101', 10.5)");
        char text[32];
        for (int i = 0; i < storedOrders; ++i) {
            std::snprintf(text, sizeof text, "%09d", i % 235959999);
            const std::string time = text;
            const std::string order = "H" + std::to_string(i);
            const std::string customer = "K" + std::to_string(i % 5000);
            bindText(header, 1, order);
            bindText(header, 2, time);
            bindText(header, 3, customer);
            step(header);
            bindText(line, 1, "L" + std::to_string(i));
            bindText(line, 2, time);
            bindText(line, 3, order);
            bindText(line, 4, customer);
            step(line);
            bindText(payment, 1, "Y" + std::to_string(i));
            bindText(payment, 2, time);
            bindText(payment, 3, order);
            bindText(payment, 4, customer);
            step(payment);
        }
        sqlite3_finalize(header);
        sqlite3_finalize(line);
        sqlite3_finalize(payment);
        run(db, "COMMIT");
    }

    std::string folder;
    std::unique_ptr<tyxDatabase> database;
};

Fixture& fixture()
{
    static Fixture instance;
    return instance;
}

OrderRecord benchOrder()
{
    OrderRecord order;
    order.CustomerID = u"C1";
    for (int p = 0; p < linesPerOrder; ++p) {
        const tyxString product = u"P" + tyxString::fromInt(p);
        order.addLine(product, u"SKU" + tyxString::fromInt(p), u"", u"CAT", u"Category", u"Item", 2, 10, u"", u"", 0,
                      0, 0, 5, 0, 0, 0, u"1", u"");
    }
    return order;
}

std::vector<PaymentData> benchPayments()
{
    PaymentData cash;
    cash.PaymentType = u"Cash";
    cash.PaymentAmount = 100;
    PaymentData card;
    card.PaymentType = u"CreditCard";
    card.PaymentReferenceNo = u"4111111111111111";
    card.GatewayTransactionID = u"T-1";
    card.GatewayAuthorizationCode = u"A-1";
    card.PaymentAmount = 110;
    return {cash, card};
}

void BM_OrderSave(benchmark::State& state)
{
    fixture();
    const std::vector<PaymentData> payments = benchPayments();
    for (auto _ : state) {
        OrderRecord order = benchOrder();
        tyxString error;
        if (!order.save(payments, {}, 1, 1, error)) {
            state.SkipWithError(error.toUtf8().c_str());
            break;
        }
        benchmark::DoNotOptimize(order);
    }
}
BENCHMARK(BM_OrderSave)->Unit(benchmark::kMicrosecond);

// The same stored rows and moves, written straight through prepared statements.
void BM_OrderSaveRaw(benchmark::State& state)
{
    sqlite3* db = fixture().handle();
    sqlite3_stmt* begin = prepare(db, "BEGIN");
    sqlite3_stmt* commit = prepare(db, "COMMIT");
    sqlite3_stmt* header = prepare(
        db, "INSERT INTO OrderHeader (tyxuid, lastupdatedate, lastupdatetime, updatedatetime, locationid, isactive, "
            "CreatedDate, OrderDate, CustomerID, EmployeeID, ShipToName, ShipToAddressLine1, ShipToAddressLine2, "
            "ShipToTelephone, ShippingMethod, OrderType, OrderStatus, OrderNote, GratuityAmount, GratuityPercent, "
            "GratuityPaidToEmployeeNo, SurchargeAmount, SurchargePercent, OrderTotal, PaymentsTotal, RefundsTotal) "
            "VALUES (?, '20261221', '120000000', '20261221120000000', '1', 'Y', '20261221', '20261221', 'C1', '', '', "
            "'', '', '', '', 'DineIn', 'New', '', 0, 0, '', 0, 0, 210, 210, 0)");
    sqlite3_stmt* line = prepare(
        db, "INSERT INTO OrderDetail (tyxuid, lastupdatedate, lastupdatetime, updatedatetime, locationid, isactive, "
            "CreatedDate, CustomerID, EmployeeID, OrderID, ProductID, Sku, SerialNumber, Name, OrderQuantity, "
            "ShippedQuantity, FullfilledQuantity, OrderQuantityPrintedToKitchen, UnitPrice, AddOnsPricePerUnit, "
            "VATAmountPerUnit, Tax1Rate, Tax2Rate, Tax3Rate, Tax1Amount, Tax2Amount, Tax3Amount, DiscountRate, "
            "SeatOrCheckNo, CategoryID, IsTaxExempt, VATIncluded, RentalStartDateTime, ProductCost, CommissionAmount) "
            "VALUES (?, '20261221', '120000000', '20261221120000000', '1', 'Y', '20261221', 'C1', 'E1', ?, ?, ?, '', "
            "'Item', 2, 2, 0, 0, 10, 0, 0, 5, 0, 0, 1, 0, 0, 0, '1', 'CAT', 'N', 'N', '', 0, 0)");
    sqlite3_stmt* stock = prepare(db, "UPDATE Product SET CurrentInventory = COALESCE(CurrentInventory, 0) + ? "
                                      "WHERE tyxuid = ?");
    sqlite3_stmt* payment = prepare(
        db, "INSERT INTO OrderPayment (tyxuid, lastupdatedate, lastupdatetime, updatedatetime, locationid, isactive, "
            "CreatedDate, OrderID, LayawayItemID, CustomerID, EmployeeID, PaymentType, PaymentMethodName, "
            "PaymentReferenceNo, PaymentDate, GatewayTransactionID, GatewayAuthorizationCode, "
            "GatewayCancelAuthorizationCode, GatewayStatusCode, GatewayErrorText, GatewayAuthorizationType, GatewayID, "
            "PaymentAmount) VALUES (?, '20261221', '120000000', '20261221120000000', '1', 'Y', '20261221', ?, '', 'C1', "
            "'E1', ?, 'Cash', ?, '20261221', ?, ?, '', '', '', '', '', ?)");
    sqlite3_stmt* balance = prepare(db, "UPDATE Customer SET Balance = ROUND(COALESCE(Balance, 0) + ?, 2) "
                                        "WHERE tyxuid = ?");
    const std::string cardReference = encryptField(u"4111111111111111");
    static long long counter = 0;
    for (auto _ : state) {
        step(begin);
        const std::string order = "RAW" + std::to_string(++counter);
        bindText(header, 1, order);
        step(header);
        sqlite3_bind_double(balance, 1, 210);
        bindText(balance, 2, "C1");
        step(balance);
        for (int p = 0; p < linesPerOrder; ++p) {
            const std::string product = "P" + std::to_string(p);
            bindText(line, 1, order + "-" + std::to_string(p));
            bindText(line, 2, order);
            bindText(line, 3, product);
            bindText(line, 4, "SKU" + std::to_string(p));
            step(line);
            sqlite3_bind_int(stock, 1, -2);
            bindText(stock, 2, product);
            step(stock);
        }
        for (int i = 0; i < 2; ++i) {
            bindText(payment, 1, order + "-P" + std::to_string(i));
            bindText(payment, 2, order);
            bindText(payment, 3, i == 0 ? "Cash" : "CreditCard");
            bindText(payment, 4, i == 0 ? encryptField(u"") : cardReference);
            bindText(payment, 5, encryptField(i == 0 ? u"" : u"T-1"));
            bindText(payment, 6, encryptField(i == 0 ? u"" : u"A-1"));
            sqlite3_bind_double(payment, 7, i == 0 ? 100 : 110);
            step(payment);
            sqlite3_bind_double(balance, 1, i == 0 ? -100 : -110);
            bindText(balance, 2, "C1");
            step(balance);
        }
        step(commit);
    }
    for (sqlite3_stmt* statement : {begin, commit, header, line, stock, payment, balance})
        sqlite3_finalize(statement);
}
BENCHMARK(BM_OrderSaveRaw)->Unit(benchmark::kMicrosecond);

// The sale screen's save of a stored order it did not change: nothing may move.
void BM_OrderResaveUnchanged(benchmark::State& state)
{
    fixture();
    OrderRecord order = benchOrder();
    tyxString error;
    if (!order.save(benchPayments(), {}, 1, 1, error)) {
        state.SkipWithError(error.toUtf8().c_str());
        return;
    }
    std::vector<OrderPaymentRecord> stored;
    OrderPaymentRecord::listForOrder(order.getUid(), stored);
    const std::vector<PaymentData> payments(stored.begin(), stored.end());
    for (auto _ : state) {
        if (!order.save(payments, {}, 1, 1, error)) {
            state.SkipWithError(error.toUtf8().c_str());
            break;
        }
    }
}
BENCHMARK(BM_OrderResaveUnchanged)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
