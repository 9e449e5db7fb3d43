// The balance rebuild and the sums on a database server reached through ODBC (the SQLite
// driver, and MariaDB where scripts/test runs it): the UPDATE of the server path and the
// return credits give every customer its summary's balance.
#include "app/sales/CustomerAccount.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/ODBCConnection.h"
#include "framework/database/ReadOnlyCursor.h"
#include "framework/database/tyxDatabase.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"
#include "tests/framework/database/OdbcTestDrivers.h"

#include <cmath>
#include <memory>

namespace {

using odbctest::Driver;

// Initialising this pointer registers the environment during static initialisation, before the
// tests run. GoogleTest takes ownership of the object, so nothing here deletes it.
const auto* const odbcEnvironment = ::testing::AddGlobalTestEnvironment(new odbctest::Environment);

// Runs the same test body on two engines behind one ODBC path. SetUp gives a test its own database
// under a unique name, makes it the application's current one and fills it with fixed rows. The
// account functions under test take no database argument, so they depend on that registration.
class CustomerAccountServer : public ::testing::TestWithParam<Driver> {
protected:
    void SetUp() override
    {
        native::initialize(native::BackendKind::headless);
        // Texts of message boxes no test has announced are collected in shown, where the tests
        // compare them.
        native::setUnexpectedBoxHandler([this](const std::string& text) { shown.push_back(text); });
        tyxString connectionString;
        if (GetParam() == Driver::Sqlite) {
            connectionString = odbctest::sqliteConnectionString(odbctest::uniqueName("accounts") + ".db");
        } else {
            server = odbctest::MariaDbServer::fromEnvironment();
            // A failed assertion in SetUp keeps the test body from running, so an unreachable
            // server is reported with its reason and not as wrong sums.
            ASSERT_TRUE(server.available()) << server.reason;
            databaseName = odbctest::uniqueName("vexa_accounts_");
            // This first connection names no database, because the one the test uses has yet to be
            // created through it.
            ODBCConnection admin;
            ASSERT_TRUE(admin.connectWithString(server.connectionString(""))) << admin.getLastError();
            ASSERT_TRUE(admin.execute(utf8ToWide("CREATE DATABASE " + databaseName + " CHARACTER SET utf8mb4"), {}));
            connectionString = server.connectionString(databaseName);
        }
        database = std::make_unique<tyxDatabase>();
        // The type is set before opening, since the text passed next is an ODBC connection string
        // and not a file path.
        database->setDatabaseType(IDatabase::typeOdbc);
        ASSERT_EQ(database->openDatabaseFile(connectionString), 1);
        // The application gets a plain pointer while the fixture keeps the owning one, so TearDown
        // has to withdraw it before the object goes.
        theApplication().setDatabase(database.get(), false);
        // Plain tables of the columns the sums read, which both engines accept.
        const char16_t* tables[] = {
            u"CREATE TABLE Customer (NativeID INT, tyxuid VARCHAR(40), FirstName VARCHAR(40), isactive VARCHAR(1), "
            u"Balance DECIMAL(30,2))",
            u"CREATE TABLE OrderHeader (NativeID INT, tyxuid VARCHAR(40), CustomerID VARCHAR(40), OrderStatus "
            u"VARCHAR(12), OrderTotal DECIMAL(30,2))",
            u"CREATE TABLE OrderDetail (NativeID INT, tyxuid VARCHAR(40), OrderID VARCHAR(40), CustomerID VARCHAR(40), "
            u"OrderQuantity DECIMAL(30,2), UnitPrice DECIMAL(30,2), DiscountRate DECIMAL(30,2), Tax1Amount "
            u"DECIMAL(30,2), Tax2Amount DECIMAL(30,2), Tax3Amount DECIMAL(30,2))",
            u"CREATE TABLE Returns (NativeID INT, tyxuid VARCHAR(40), CustomerID VARCHAR(40), Quantity DECIMAL(30,2), "
            u"UnitPrice DECIMAL(30,2), DiscountRate DECIMAL(30,2), Tax1Rate DECIMAL(30,2), Tax2Rate DECIMAL(30,2), "
            u"Tax3Rate DECIMAL(30,2), AddOnsPricePerUnit DECIMAL(30,2), VATAmountPerUnit DECIMAL(30,2), IsTaxExempt "
            u"VARCHAR(1), VATIncluded VARCHAR(1))",
            u"CREATE TABLE OrderPayment (NativeID INT, tyxuid VARCHAR(40), OrderID VARCHAR(40), CustomerID "
            u"VARCHAR(40), PaymentAmount DECIMAL(30,2))",
            u"CREATE TABLE Refund (NativeID INT, tyxuid VARCHAR(40), CustomerID VARCHAR(40), RefundAmount "
            u"DECIMAL(30,2))",
        };
        for (const char16_t* sql : tables)
            ASSERT_EQ(database->executeSql(sql), 1) << tyxString(sql).toUtf8();
        // Every row names its NativeID: a server's own numbering differs by engine.
        const char16_t* fixture[] = {
            u"INSERT INTO Customer (NativeID, tyxuid, FirstName, isactive, Balance) VALUES (1, 'K''A', 'A', 'Y', 99)",
            u"INSERT INTO Customer (NativeID, tyxuid, FirstName, isactive, Balance) VALUES (2, 'KB', 'B', 'N', 99)",
            u"INSERT INTO OrderHeader (NativeID, tyxuid, CustomerID, OrderStatus, OrderTotal) VALUES (3, 'H1', 'K''A', "
            u"'Settled', 22.85)",
            u"INSERT INTO OrderHeader (NativeID, tyxuid, CustomerID, OrderStatus, OrderTotal) VALUES (4, 'H2', 'K''A', "
            u"'Voided', 108)",
            u"INSERT INTO OrderDetail (NativeID, tyxuid, OrderID, CustomerID, OrderQuantity, UnitPrice, DiscountRate, "
            u"Tax1Amount) VALUES (5, 'D1', 'H1', 'K''A', 2, 10, 10, 1.60)",
            u"INSERT INTO OrderDetail (NativeID, tyxuid, OrderID, CustomerID, OrderQuantity, UnitPrice, Tax2Amount) VALUES "
            u"(101, 'D2', 'H1', 'K''A', 1, 3, 0.25)",
            u"INSERT INTO OrderDetail (NativeID, tyxuid, OrderID, CustomerID, OrderQuantity, UnitPrice) VALUES "
            u"(102, 'D3', 'H2', 'K''A', 1, 100)",
            u"INSERT INTO OrderDetail (NativeID, tyxuid, OrderID, CustomerID, OrderQuantity, UnitPrice) VALUES "
            u"(103, 'D4', 'gone', 'K''A', 1, 50)",
            u"INSERT INTO Returns (NativeID, tyxuid, CustomerID, Quantity, UnitPrice, DiscountRate, Tax1Rate) VALUES "
            u"(104, 'R1', 'K''A', 2, 10, 10, 8)",
            u"INSERT INTO OrderPayment (NativeID, tyxuid, OrderID, CustomerID, PaymentAmount) VALUES (6, 'Y1', 'H1', 'K''A', 5)",
            u"INSERT INTO OrderPayment (NativeID, tyxuid, OrderID, CustomerID, PaymentAmount) VALUES (7, 'Y2', 'H2', 'K''A', 7)",
            u"INSERT INTO Refund (NativeID, tyxuid, CustomerID, RefundAmount) VALUES (8, 'F1', 'K''A', 2.50)",
        };
        // The customers start at 99, a value no sum here yields, so a balance the rebuild skipped
        // stands out. The doubled quote makes the key K'A, which would break a statement that
        // pasted it in unescaped. Columns left out of an INSERT stay NULL and must count as zero.
        for (const char16_t* sql : fixture) {
            tyxString error;
            const int ran = database->executeSql(sql);
            // The error text is fetched before the assertion, because a failing ASSERT returns at
            // once and could not read it afterwards.
            database->getLastError(error);
            ASSERT_EQ(ran, 1) << tyxString(sql).toUtf8() << ": " << error.toUtf8();
        }
    }

    void TearDown() override
    {
        // The application must let go of the database before reset destroys it, or it would keep a
        // dangling pointer.
        theApplication().setDatabase(nullptr, false);
        database.reset();
        // The database stays until the run throws the test server away: dropping databases while
        // other tests read the server's catalogue upsets this server.
    }

    // Reads the stored balance back with the key as a bound parameter, so its apostrophe needs no
    // escaping. It uses EXPECT because ASSERT works only in functions that return void.
    double balance(const char16_t* key)
    {
        ReadOnlyCursor cursor;
        EXPECT_EQ(cursor.execute(database->getNativeConnection(), database->getDatabaseType(),
                                 u"SELECT Balance FROM Customer WHERE tyxuid = ?", {key}),
                  1);
        EXPECT_EQ(cursor.next(), 1);
        return cursor.getFieldValueAt(0).toDouble();
    }

    std::unique_ptr<tyxDatabase> database;
    odbctest::MariaDbServer server;
    // Filled only for MariaDB; the SQLite branch puts its file name straight into the connection
    // string.
    std::string databaseName;
    std::vector<std::string> shown;
};

// Checks the four sums, the balance the rebuild writes from them, and that a failed rebuild leaves
// the old balances alone.
TEST_P(CustomerAccountServer, TheRebuildGivesTheSummaryBalance)
{
    double sales = 0, returns = 0, refunds = 0, payments = 0;
    ASSERT_EQ(getCustomerBalanceSummary(u"K'A", sales, returns, refunds, payments), 1);
    // The valid order H1 alone makes up the sales: 2 x 10 less 10% plus 1.60 tax is 19.60, and 3
    // plus 0.25 tax is 3.25, together 22.85. The voided order and the line whose order does not
    // exist add nothing.
    EXPECT_NEAR(sales, 22.85, 0.001);
    // 2 x 10 less 10% is 18.00, and 8% tax on that is 1.44.
    EXPECT_NEAR(returns, 19.44, 0.001);
    // 5 + 7: a payment on the voided order still counts.
    EXPECT_NEAR(payments, 12, 0.001);
    EXPECT_NEAR(refunds, 2.50, 0.001);
    rebuildCustomerBalances();
    EXPECT_EQ(shown, std::vector<std::string>{"Done...: Rebuilding the customers balance has completed"});
    // 22.85 - 19.44 - 12 + 2.50 = -6.09. Rounding to whole cents keeps binary fractions out of the
    // comparison.
    EXPECT_EQ(std::llround(balance(u"K'A") * 100), -609);
    // KB is inactive and has no entries, yet its 99 must become 0.
    EXPECT_EQ(std::llround(balance(u"KB") * 100), 0);

    // A sum that cannot run rolls the whole rebuild back.
    ASSERT_EQ(database->executeSql(u"UPDATE Customer SET Balance = 99"), 1);
    ASSERT_EQ(database->executeSql(u"DROP TABLE Refund"), 1);
    // Drops the message of the successful rebuild, so the size check below counts only the failing
    // one.
    shown.clear();
    EXPECT_EQ(setCustomerBalance(u"K'A"), 0);
    rebuildCustomerBalances();
    ASSERT_EQ(shown.size(), 1u);
    // Only the start of the text is compared, because the rest comes from the engine and differs
    // between the two.
    EXPECT_EQ(shown[0].rfind("Database Error: Error rebuilding the customer balance: ", 0), 0u) << shown[0];
    EXPECT_EQ(balance(u"K'A"), 99);
    EXPECT_EQ(balance(u"KB"), 99);
}

// Creates the test once per driver, with driverName supplying the readable suffix of the test
// name.
INSTANTIATE_TEST_SUITE_P(Drivers, CustomerAccountServer, ::testing::Values(Driver::Sqlite, Driver::MariaDb),
                         odbctest::driverName);

} // namespace
