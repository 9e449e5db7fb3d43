// The customer documents on a shop of 100,000 products, 10,000 customers, 100,000 orders
// with 1,000,000 lines, 200,000 returned items, 1,000,000 payments and 50,000 layaway
// items: a typed search text to its products, the returns history and the sales cost base
// opened unfiltered, by customer or product and by month with their next page, a 100-line
// order loaded for a return, a return receipt looked up, a customer's layaway items and an
// item's payments, a certificate's balance and a product's sold lines given a new cost.
// Each is next to raw sqlite3 doing the same reads and writes ("Raw").
//
// The shop file is made once in the build folder and reused until this program is
// rebuilt; the benchmarks leave it as they found it.
#include "app/documents/App_Layaway.h"
#include "app/documents/App_LayawayPaymentsDialog.h"
#include "app/documents/App_Quote.h"
#include "app/documents/App_ReturnsHistoryDialog.h"
#include "app/documents/App_SalesCostDialog.h"
#include "app/records/GiftCertificateAmountUsed.h"
#include "app/records/LayawayRecord.h"
#include "app/records/OrderPaymentRecord.h"
#include "app/records/OrderRecord.h"
#include "app/records/RefundRecord.h"
#include "app/records/ReturnsRecord.h"
#include "app/records/SchemaCreation.h"
#include "app/shell/CompanyInformation.h"
#include "bench/BenchScreens.h"
#include "bench/BenchShopFile.h"
#include "bench/BenchSqlite.h"
#include "framework/core/FieldCipher.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/tyxDatabase.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"
#include "framework/platform/Surface.h"
#include "framework/ui/tyxFrame.h"
#include "framework/ui/tyxGraphics.h"
#include "framework/widgets/tyxGridDatabase.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#ifndef VEXA_BENCH_DATA_DIR
// A build that doesn't define the folder falls back to the working directory, so the shop file and
// the ini path then depend on where the program is started.
#define VEXA_BENCH_DATA_DIR "."
#endif

namespace {

using namespace benchSqlite;

constexpr std::int64_t products = 100000;
constexpr std::int64_t customers = 10000;
constexpr std::int64_t employees = 50;
constexpr std::int64_t orders = 100000;
// linesOf must add up to exactly this number; fillShop sizes an array by it and aborts when the
// total differs.
constexpr std::int64_t orderLines = 1000000;
constexpr std::int64_t returns = 200000;
constexpr std::int64_t payments = 1000000;
constexpr std::int64_t layawayItems = 50000;
constexpr std::int64_t certificates = 10000;
// Of the payments: the busy layaway item's 100, three for each other item, five for each
// certificate; the rest against orders.
constexpr std::int64_t layawayPayments = 3 * layawayItems + 100;
// With 150,100 layaway payments and these 50,000, the remaining 799,900 payments go to orders.
constexpr std::int64_t certificatePayments = 5 * certificates;
// The order of 100 lines; the customer with 2,000 returned items and 100 layaway items;
// the product on 10,000 sold lines; the layaway item with 100 payments; the certificate.
constexpr std::int64_t busyOrder = 4242;
constexpr std::int64_t busyOrderLines = 100;
constexpr std::int64_t busyCustomer = 42;
// The divisor is the same 500 as in itemCustomer; change both together or the checks for 100 items
// fail.
constexpr std::int64_t busyCustomerItems = layawayItems / 500;
constexpr std::int64_t busyProduct = 4242;
// The divisor matches the step of 100 at which fillShop hands a line to the busy product.
constexpr std::int64_t busyProductLines = orderLines / 100;
constexpr std::int64_t busyItem = 4242;
constexpr std::int64_t busyCertificate = 4242;
// Orders, layaway items and certificates are scaled by 360 and land on days 0 to 359; returns and
// payments are scaled by 361 and also reach day 360.
constexpr int lastDay = 360;
// The shared surface is created at this size and paintGrid gives its grid the same size, so a grid
// fills the surface exactly.
constexpr int paintWidth = 1100;
constexpr int paintHeight = 560;

// Each table passes its own kind, 21 to 31, so row 42 of one table and row 42 of another ask for
// different keys. A new table needs a number not yet used here.
std::string keyOf(int kind, std::int64_t i) { return benchKey(27, kind, i); }
std::string productKey(std::int64_t i) { return keyOf(21, i); }
std::string customerKey(std::int64_t i) { return keyOf(22, i); }
std::string employeeKey(std::int64_t i) { return keyOf(23, i); }
std::string orderKey(std::int64_t i) { return keyOf(24, i); }
std::string lineKey(std::int64_t i) { return keyOf(25, i); }
std::string batchKey(std::int64_t i) { return keyOf(26, i); }
std::string itemKey(std::int64_t i) { return keyOf(27, i); }
// Adding 100000 keeps the number six digits long: product 42 is SKU-100042 and product 99999 is
// SKU-199999. The last digits repeat those of the name, so a typed number is found in both.
std::string productSku(std::int64_t i) { return "SKU-" + std::to_string(100000 + i); }
std::string productName(std::int64_t i) { return "Product number " + std::to_string(i); }

std::string dateOf(int day) { return benchDateOf(day); }

// 100 lines for the busy order, one for the first ten, ten for the others.
std::int64_t linesOf(std::int64_t o)
{
    // The busy order's 90 extra lines are taken from the first ten orders, which have nine fewer
    // than the rest, so the average stays at ten lines an order.
    if (o == busyOrder)
        return busyOrderLines;
    return o < 10 ? 1 : 10;
}
// Orders go round the customers in turn, which gives each of them ten: customer 42 has orders 42,
// 10042, 20042 and so on.
std::int64_t orderCustomer(std::int64_t o) { return o % customers; }
// One layaway item in 500 is the busy customer's, none of the others.
std::int64_t itemCustomer(std::int64_t n)
{
    // 13 shares no factor with 10,000, so items are spread evenly, five to a customer before the
    // exceptions. Item 9234 works out at 120042 % 10000 = 42 and is moved on to customer 43, while
    // item 500 goes to customer 42 by the first test. That leaves the busy customer exactly the
    // 100 items at 0, 500, up to 49,500.
    const std::int64_t c = (n * 13) % customers;
    return n % 500 == 0 ? busyCustomer : c == busyCustomer ? c + 1 : c;
}

// Fills parameters 2 to 4 of an insert: the date, the time, and the two joined. Rows of one day
// still differ in time because the time is derived from the row number, so the newest-first lists
// have a definite order.
void bindDay(sqlite3_stmt* statement, int day, std::int64_t i)
{
    const std::string date = dateOf(day);
    char time[16];
    // Zero padding to nine digits makes text order equal number order: row 0 gives 080000000 and
    // row 999,999 gives 080999999. The remainder caps the value at 179999999, so it never grows to
    // a tenth digit.
    std::snprintf(time, sizeof time, "%09lld", static_cast<long long>(80000000 + i % 100000000));
    bindText(statement, 2, date);
    bindText(statement, 3, time);
    bindText(statement, 4, date + time);
}

// Fills an empty shop in one pass. The order of the tables matters in two places: returns need the
// line-to-order list built while the order lines are written, and the payments come last because
// Shop counts them to tell whether the file is full.
void fillShop(sqlite3* raw)
{
    // A negative cache_size is in KiB, so this allows about 400 MB of pages in memory while the
    // rows and their indexes are written.
    run(raw, "PRAGMA cache_size=-400000");
    // One transaction covers all the inserts; without it SQLite would commit after each of the
    // millions of rows.
    run(raw, "BEGIN");
    run(raw, "INSERT INTO Category (tyxuid, isactive, CategoryType, Name, SortOrder) VALUES "
             "('CAT1', 'Y', 'STOCK', 'Everything', 1)");
    run(raw, "INSERT INTO PaymentMethod (tyxuid, isactive, Code, Name, PaymentType) VALUES "
             "('PM1', 'Y', 'CASH', 'Cash', 'Cash'), ('PM2', 'Y', 'GIFT', 'Gift Certificate', 'GiftCard')");
    // Parameter 1 is the row's key, bindDay fills 2 to 4, and the named columns start at 5, so ten
    // columns end at 14. The other inserts follow the same layout: adding a column means raising
    // the count and binding the new last number.
    sqlite3_stmt* product = benchPrepareInsert(raw, "Product",
        "Sku, Name, Price, ProductCost, CategoryID, SortOrder, InitialInventory, CurrentInventory, IsSerialized, "
        "IsRentalProduct", 10);
    for (std::int64_t i = 0; i < products; ++i) {
        bindText(product, 1, productKey(i));
        // Products, customers and employees are all dated day 0, before or on the day of any order
        // that uses them.
        bindDay(product, 0, i);
        bindText(product, 5, productSku(i));
        bindText(product, 6, productName(i));
        // Prices run from 1 to 50. The order lines below use the same formula on the product
        // number, so a line's unit price agrees with its product.
        sqlite3_bind_double(product, 7, static_cast<double>(1 + i % 50));
        sqlite3_bind_double(product, 8, static_cast<double>(i % 50) / 2);
        bindText(product, 9, "CAT1");
        sqlite3_bind_int64(product, 10, i);
        sqlite3_bind_int(product, 11, 10);
        sqlite3_bind_int(product, 12, 10);
        bindText(product, 13, "N");
        bindText(product, 14, "N");
        step(product);
    }
    sqlite3_finalize(product);

    sqlite3_stmt* customer = benchPrepareInsert(raw, "Customer", "Name, FirstName, LastName, AddressLine1, Balance", 5);
    for (std::int64_t i = 0; i < customers; ++i) {
        bindText(customer, 1, customerKey(i));
        bindDay(customer, 0, i);
        bindText(customer, 5, "Pat Buyer " + std::to_string(i));
        bindText(customer, 6, "Pat");
        bindText(customer, 7, "Buyer " + std::to_string(i));
        bindText(customer, 8, "1 Long Road");
        sqlite3_bind_double(customer, 9, 0);
        step(customer);
    }
    sqlite3_finalize(customer);

    sqlite3_stmt* employee = benchPrepareInsert(raw, "Employee", "FirstName, LastName, UserName", 3);
    for (std::int64_t i = 0; i < employees; ++i) {
        bindText(employee, 1, employeeKey(i));
        bindDay(employee, 0, i);
        bindText(employee, 5, "Clerk");
        bindText(employee, 6, "Number " + std::to_string(i));
        bindText(employee, 7, "clerk" + std::to_string(i));
        step(employee);
    }
    sqlite3_finalize(employee);

    // The orders over the year with their lines; one line in a hundred sells the busy
    // product, the busy order's 100 lines are distinct products.
    sqlite3_stmt* header = benchPrepareInsert(raw, "OrderHeader",
        "OrderDate, CustomerID, EmployeeID, OrderStatus, OrderType, OrderTotal, PaymentsTotal, RefundsTotal", 8);
    sqlite3_stmt* line = benchPrepareInsert(raw, "OrderDetail",
        "CustomerID, EmployeeID, OrderID, ProductID, Sku, CategoryID, Name, OrderQuantity, ShippedQuantity, "
        "ReturnedQuantity, UnitPrice, Tax1Rate, DiscountRate, IsTaxExempt, VATIncluded, ProductCost", 16);
    std::int64_t lineNumber = 0;
    // Remembers which order each line belongs to, so that the returns can name the customer of the
    // order they came from without a query. It is indexed by line number and holds just orderLines
    // entries.
    std::vector<std::int64_t> lineOrder(orderLines);
    for (std::int64_t o = 0; o < orders; ++o) {
        // Days rise with the order number: order 0 is on day 0, order 50,000 on day 180 and order
        // 99,999 on day 359.
        const int day = static_cast<int>(o * lastDay / orders);
        double total = 0;
        for (std::int64_t j = 0; j < linesOf(o); ++j, ++lineNumber) {
            const bool busy = o != busyOrder && lineNumber % 100 == 0;
            // Lines of one order are 101 products apart, so even 100 lines never meet the same
            // product twice. The busy order starts at 4242 * 37 % 100000 = 56954 and ends at
            // 66953.
            std::int64_t p = busy ? busyProduct : (o * 37 + j * 101) % products;
            // A line that lands on the busy product by chance is moved to product 4243, so the
            // busy product's number of lines depends on the rule above alone.
            if (!busy && p == busyProduct)
                ++p;
            const double price = static_cast<double>(1 + p % 50);
            lineOrder[lineNumber] = o;
            bindText(line, 1, lineKey(lineNumber));
            bindDay(line, day, lineNumber);
            bindText(line, 5, customerKey(orderCustomer(o)));
            bindText(line, 6, employeeKey(o % employees));
            bindText(line, 7, orderKey(o));
            bindText(line, 8, productKey(p));
            bindText(line, 9, productSku(p));
            bindText(line, 10, "CAT1");
            bindText(line, 11, productName(p));
            // Ordered and shipped quantities are both 2, which is the factor used in the order's
            // total below.
            sqlite3_bind_double(line, 12, 2);
            sqlite3_bind_double(line, 13, 2);
            sqlite3_bind_double(line, 14, 0);
            sqlite3_bind_double(line, 15, price);
            sqlite3_bind_double(line, 16, 0);
            sqlite3_bind_double(line, 17, 0);
            sqlite3_bind_int(line, 18, 0);
            sqlite3_bind_int(line, 19, 0);
            sqlite3_bind_double(line, 20, price / 2);
            step(line);
            total += 2 * price;
        }
        // The header is written after its lines because its total is only known once they are
        // summed. The same figure is stored as the payments total, so the order counts as paid in
        // full.
        bindText(header, 1, orderKey(o));
        bindDay(header, day, o);
        bindText(header, 5, dateOf(day));
        bindText(header, 6, customerKey(orderCustomer(o)));
        bindText(header, 7, employeeKey(o % employees));
        bindText(header, 8, "Completed");
        bindText(header, 9, "Sale");
        sqlite3_bind_double(header, 10, total);
        sqlite3_bind_double(header, 11, total);
        sqlite3_bind_double(header, 12, 0);
        step(header);
    }
    sqlite3_finalize(header);
    sqlite3_finalize(line);
    // Ten orders of one line, one of 100 and 99,989 of ten make 10 + 100 + 999,890 = 1,000,000. A
    // change to linesOf or to the sizes that breaks this sum stops the program here, before
    // anything is committed.
    if (lineNumber != orderLines)
        std::abort();

    // The returned items over the year, two to a batch, each against a sold line; one in
    // a hundred by the busy customer. Every other batch has a refund.
    sqlite3_stmt* returned = benchPrepareInsert(raw, "Returns",
        "CustomerID, EmployeeID, ProductID, InvoiceItemID, ReturnsBatchID, Quantity, UnitPrice, Tax1Rate, "
        "DiscountRate, IsTaxExempt, VATIncluded", 11);
    sqlite3_stmt* refund = benchPrepareInsert(raw, "Refund",
        "CustomerID, EmployeeID, OrderID, ReturnsBatchID, Note, RefundDate, PaymentType, RefundAmount", 8);
    for (std::int64_t i = 0; i < returns; ++i) {
        // Multiplying by 361 spreads the returns over days 0 to 360, about 554 a day, which leaves
        // far more than one window of 50 in March.
        const int day = static_cast<int>(i * (lastDay + 1) / returns);
        const std::int64_t soldLine = (i * 4099) % orderLines;
        const std::int64_t o = lineOrder[soldLine];
        // Returns 0, 100, 200 and so on make 2,000 for the busy customer. The others belong to the
        // customer of the order, so a few more fall to the busy customer through that customer's
        // own orders.
        const std::int64_t c = i % 100 == 0 ? busyCustomer : orderCustomer(o);
        bindText(returned, 1, keyOf(28, i));
        bindDay(returned, day, i);
        bindText(returned, 5, customerKey(c));
        bindText(returned, 6, employeeKey(i % employees));
        bindText(returned, 7, productKey((o * 37) % products));
        bindText(returned, 8, lineKey(soldLine));
        // Integer division pairs the rows: returns 4240 and 4241 share batch 2120.
        bindText(returned, 9, batchKey(i / 2));
        sqlite3_bind_double(returned, 10, 1);
        sqlite3_bind_double(returned, 11, static_cast<double>(1 + i % 50));
        sqlite3_bind_double(returned, 12, 0);
        sqlite3_bind_double(returned, 13, 0);
        sqlite3_bind_int(returned, 14, 0);
        sqlite3_bind_int(returned, 15, 0);
        step(returned);
        // True for the second item of an even batch: return 1 gives batch 0 a refund, return 5
        // gives batch 2 one, and batches 1 and 3 get none. Testing one item of the pair keeps it
        // to a single refund a batch.
        if (i % 4 == 1) {
            bindText(refund, 1, keyOf(29, i));
            bindDay(refund, day, i);
            bindText(refund, 5, customerKey(c));
            bindText(refund, 6, employeeKey(i % employees));
            bindText(refund, 7, "");
            bindText(refund, 8, batchKey(i / 2));
            bindText(refund, 9, "");
            bindText(refund, 10, dateOf(day));
            bindText(refund, 11, "Cash");
            sqlite3_bind_double(refund, 12, 5);
            step(refund);
        }
    }
    sqlite3_finalize(returned);
    sqlite3_finalize(refund);

    // The layaway items, five to a customer and one in 500 the busy customer's.
    sqlite3_stmt* item = benchPrepareInsert(raw, "Layaway",
        "CustomerID, EmployeeID, ProductID, Sku, CategoryID, Name, OrderQuantity, UnitPrice, DiscountRate, "
        "IsTaxExempt, VATIncluded, PaymentsTotal, ItemTotal", 13);
    for (std::int64_t i = 0; i < layawayItems; ++i) {
        // 7919 shares no factor with 100,000, so the 50,000 items are of different products.
        const std::int64_t p = (i * 7919) % products;
        const double price = static_cast<double>(100 + i % 50);
        bindText(item, 1, itemKey(i));
        bindDay(item, static_cast<int>(i * lastDay / layawayItems), i);
        bindText(item, 5, customerKey(itemCustomer(i)));
        bindText(item, 6, employeeKey(i % employees));
        bindText(item, 7, productKey(p));
        bindText(item, 8, productSku(p));
        bindText(item, 9, "CAT1");
        bindText(item, 10, productName(p));
        sqlite3_bind_double(item, 11, 1);
        sqlite3_bind_double(item, 12, price);
        sqlite3_bind_double(item, 13, 0);
        sqlite3_bind_int(item, 14, 0);
        sqlite3_bind_int(item, 15, 0);
        sqlite3_bind_double(item, 16, i == busyItem ? 100 : 30);
        sqlite3_bind_double(item, 17, price);
        step(item);
    }
    sqlite3_finalize(item);

    sqlite3_stmt* certificate = benchPrepareInsert(raw, "GiftCertificate",
        "CustomerID, IssuedToName, ExpirationDate, IssuedDate, IssuedByEmployeeID, PurchaseValue, Value", 7);
    for (std::int64_t i = 0; i < certificates; ++i) {
        bindText(certificate, 1, keyOf(30, i));
        bindDay(certificate, static_cast<int>(i * lastDay / certificates), i);
        bindText(certificate, 5, customerKey(i % customers));
        bindText(certificate, 6, "Pat Buyer");
        bindText(certificate, 7, "20271231");
        bindText(certificate, 8, dateOf(static_cast<int>(i * lastDay / certificates)));
        bindText(certificate, 9, employeeKey(i % employees));
        // With five payments of 2.50 against it, a certificate worth 100 has 87.50 left, the
        // balance both certificate benchmarks expect.
        sqlite3_bind_double(certificate, 10, 100);
        sqlite3_bind_double(certificate, 11, 100);
        step(certificate);
    }
    sqlite3_finalize(certificate);

    // The payments over the year: the layaway items' (three each, the busy item's 100),
    // the certificates' (five each, their number enciphered as the payment screen stores
    // it) and the orders' for the rest.
    sqlite3_stmt* payment = benchPrepareInsert(raw, "OrderPayment",
        "OrderID, LayawayItemID, CustomerID, EmployeeID, PaymentType, PaymentMethodName, PaymentReferenceNo, "
        "PaymentDate, PaymentAmount", 9);
    for (std::int64_t i = 0; i < payments; ++i) {
        // Payments are written in date order, while the kind of payment comes from k, so that
        // layaway, certificate and order payments are mixed on any day and not stored in blocks.
        const int day = static_cast<int>(i * (lastDay + 1) / payments);
        std::string orderId, itemId, type = "Cash", method = "Cash", reference;
        // The kinds are spread over the year: k runs over every payment once.
        const std::int64_t k = (i * 7919) % payments;
        // This customer stays only on certificate payments; the layaway and order branches replace
        // it with the customer of the item or order.
        std::int64_t c = i % customers;
        // k falls into four ranges: 0 to 99 for the busy item, up to 150,099 for the other items,
        // up to 200,099 for the certificates, and the rest for orders.
        if (k < layawayPayments) {
            // After the first 100, three neighbouring values of k share an item: 100, 101 and 102
            // go to item 0, and 103 starts item 1.
            std::int64_t n = k < 100 ? busyItem : (k - 100) / 3;
            // Values 12,826 to 12,828 work out at item 4242 and are passed to item 4243. The busy
            // item thus keeps exactly 100 payments, and its neighbour has six.
            if (k >= 100 && n == busyItem)
                ++n;
            itemId = itemKey(n);
            c = itemCustomer(n);
        } else if (k < layawayPayments + certificatePayments) {
            // Both the type and the reference matter later: RawCertificateBalance selects on the
            // type GiftCard together with the enciphered number.
            type = "GiftCard";
            method = "Gift Certificate";
            // Numbers run from 1 to 10,000, as the balance is looked up by NativeID and not by the
            // loop's zero-based index. RawCertificateBalance enciphers the number again and
            // compares the texts, so this relies on encryptField giving the same text for the same
            // number.
            reference = encryptField(utf8ToWide(std::to_string((k - layawayPayments) % certificates + 1)));
        } else {
            // Stepping by 7 scatters an order's payments over the year, because orders come round
            // again only after 100,000 payments.
            orderId = orderKey((i * 7) % orders);
            c = orderCustomer((i * 7) % orders);
        }
        bindText(payment, 1, keyOf(31, i));
        bindDay(payment, day, i);
        bindText(payment, 5, orderId);
        bindText(payment, 6, itemId);
        bindText(payment, 7, customerKey(c));
        bindText(payment, 8, employeeKey(i % employees));
        bindText(payment, 9, type);
        bindText(payment, 10, method);
        bindText(payment, 11, reference);
        bindText(payment, 12, dateOf(day));
        // 2.5 is exact in binary, so five of them add up to exactly 12.5 and the benchmarks can
        // compare the balance with 87.5 without a tolerance.
        sqlite3_bind_double(payment, 13, type == "GiftCard" ? 2.5 : 10);
        step(payment);
    }
    sqlite3_finalize(payment);
    // The commit has to come before the checkpoint, which moves the finished pages from the
    // write-ahead log into the database file and empties the log. The timed reads then don't start
    // behind a log holding the whole shop.
    run(raw, "COMMIT");
    // No ANALYZE: the program never runs it, so its plans must hold without statistics.
    run(raw, "PRAGMA wal_checkpoint(TRUNCATE)");
}

// Everything the benchmarks share: the shop's two connections, one used by the application's
// classes and one by raw sqlite3, and a surface to paint on. One instance serves the whole run, so
// a change made to it by one benchmark is seen by the next.
struct Shop : HeadlessBoxes, BenchShopFile {
    std::unique_ptr<tyxFrame> frame;
    native::Surface surface;
    // Declared after the surface it draws on, so it is destroyed before it.
    tyxGraphics drawable;

    // Folders and user are set before the shop is opened, and the database is handed to the
    // application only after that, because the records and screens reach it through
    // theApplication() and not through a parameter.
    Shop()
    {
        theApplication().initFolders(utf8ToWide(VEXA_BENCH_DATA_DIR), utf8ToWide(VEXA_BENCH_DATA_DIR),
                                     utf8ToWide(std::string(VEXA_BENCH_DATA_DIR) + "/Vexa.ini"));
        theApplication().setCurrentUser(u"E1", u"clerk", u"");
        // The first function fills a new file, the second tells whether a file is complete.
        // Counting the payments is enough for that, since they are the last table filled and the
        // whole fill is one transaction: either all the tables are there or none of the rows.
        open(std::string(VEXA_BENCH_DATA_DIR) + "/sales-documents-shop.db",
             [](BenchShopFile& shop) { fillShop(shop.raw); },
             [](BenchShopFile& shop) { return shop.count("SELECT COUNT(*) FROM OrderPayment") == payments; });
        // The application is given a plain pointer, while the Shop keeps the owning one; the
        // destructor therefore takes it back before freeing the database.
        theApplication().setDatabase(database.get(), false);
        frame = std::make_unique<tyxFrame>();
        surface.create(paintWidth, paintHeight);
        drawable.getNativeGraphic()->attachDC(&surface);
    }
    // Goes in the reverse order of use: the frame first, then the application's pointer to the
    // database, then the database itself, and the platform last.
    ~Shop()
    {
        frame.reset();
        theApplication().setDatabase(nullptr, false);
        database.reset();
        native::shutdown();
    }
};

// Built on the first call and kept until the program ends. Benchmarks call it before their timed
// loop, so filling or opening the file is never measured; those that ignore the result call it
// just to have the application's database in place.
Shop& shop()
{
    static Shop made;
    return made;
}

std::string columnText(sqlite3_stmt* statement, int column)
{
    // SQLite returns a null pointer for a NULL value, which becomes empty text here. The returned
    // string is a copy, since SQLite's own buffer is lost at the next step or reset.
    const unsigned char* value = sqlite3_column_text(statement, column);
    return value ? reinterpret_cast<const char*>(value) : "";
}

// Paints a grid into the shared surface without a window. The listing benchmarks include it in the
// timed work so that whatever a grid leaves until its rows are drawn is counted as well.
void paintGrid(tyxGrid& grid)
{
    Shop& s = shop();
    grid.setSize(paintWidth, paintHeight);
    grid.paint(&s.drawable, tyxRect(0, 0, paintWidth, paintHeight));
}

// A row without a value in isactive counts as active. Plain isactive <> 'N' would be NULL for such
// a row, and WHERE would drop it.
constexpr const char* active = "COALESCE(isactive, '') <> 'N'";

// Reads a statement's rows; the edge row's order values and the looked-up codes' column
// values are collected.
std::int64_t readRows(sqlite3_stmt* statement, std::string edge[3], const std::vector<std::string>& codeColumns,
                      std::vector<std::string>& codes)
{
    // The caller's edge array is overwritten on each row, so it ends up with the last row read,
    // which is where the next page begins. When there are no rows it keeps what it held before.
    std::int64_t rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            // Names are compared exactly, letter case included, with what SQLite reports for the
            // column; a name in another case would be passed over without an error.
            const std::string name = sqlite3_column_name(statement, i);
            const std::string text = columnText(statement, i);
            if (name == "lastupdatedate")
                edge[0] = text;
            else if (name == "lastupdatetime")
                edge[1] = text;
            else if (name == "NativeID")
                edge[2] = text;
            // Codes are added in the order of the result's columns, row by row. readWindow depends
            // on this to tell customer codes from product codes.
            for (const std::string& column : codeColumns)
                if (name == column)
                    codes.push_back(text);
        }
        ++rows;
    }
    // The statement must be reset before new values can be bound to it for the next round.
    sqlite3_reset(statement);
    return rows;
}

// --- A typed search text to its products ----------------------------------------------------

// What each typed character runs: the products whose name or SKU holds the text, at most
// 1001 read (the layaway screen needs two characters). "42" finds more than the cap
// early; "99999" one product past every other.
const char* const searchTexts[] = {"42", "99999"};

// Measures the bare query for one of the two texts. The range argument is an index into
// searchTexts, and the row count of the last round is reported.
void RawProductSearch(benchmark::State& state)
{
    Shop& s = shop();
    // As the screens read: the name only, no order, one row past the cap.
    sqlite3_stmt* search = prepare(s.raw, "SELECT Sku, Name, Price FROM Product WHERE Name LIKE ?1 ESCAPE '!' LIMIT 1001");
    std::int64_t rows = 0;
    for (auto _ : state) {
        // A wildcard in front means no index on the name can narrow the search. For "42" the scan
        // stops at the 1001st match, while "99999" matches only the last product and so reads the
        // whole table.
        bindText(search, 1, std::string("%") + searchTexts[state.range(0)] + "%");
        rows = readAll(search);
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.SetLabel(searchTexts[state.range(0)]);
    sqlite3_finalize(search);
}
BENCHMARK(RawProductSearch)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// The quote screen's name search run for the typed text, its results listed and painted.
void QuoteProductSearch(benchmark::State& state)
{
    // The screen is made and its text typed once, outside the timing; a round is the search, the
    // paint of its results and the row count.
    Shop& s = shop();
    App_Quote quote;
    quote.getNameField().setText(utf8ToWide(searchTexts[state.range(0)]));
    std::int64_t rows = 0;
    for (auto _ : state) {
        quote.searchProducts();
        paintGrid(quote.getResultsGrid());
        rows = quote.getResultsGrid().getRowCount();
        if (rows == 0) {
            state.SkipWithError("nothing found");
            // Google Benchmark doesn't leave a range-for loop by itself after SkipWithError, so
            // the loop has to be ended here.
            break;
        }
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["boxes"] = static_cast<double>(s.boxes);
    state.SetLabel(searchTexts[state.range(0)]);
}
BENCHMARK(QuoteProductSearch)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// The layaway screen's search for the typed name, no kind checked, listed and painted.
void LayawayProductSearch(benchmark::State& state)
{
    // Called only so that the shop is open before the screen is made; the value isn't needed.
    shop();
    App_Layaway layaway;
    layaway.getNameField().setText(utf8ToWide(searchTexts[state.range(0)]));
    std::int64_t rows = 0;
    for (auto _ : state) {
        layaway.searchProducts();
        paintGrid(layaway.getResultsGrid());
        rows = layaway.getResultsGrid().getRowCount();
        if (rows == 0) {
            state.SkipWithError("nothing found");
            break;
        }
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.SetLabel(searchTexts[state.range(0)]);
}
BENCHMARK(LayawayProductSearch)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// --- The returns history and the sales cost base --------------------------------------------

// A list over Returns or OrderDetail: unfiltered, by the busy customer or product, or by
// March; each opened in the layer's default order, newest update first.
struct ListKind {
    // The owner is the column that the "by owner" filter tests against ownerKey: the customer for
    // returns, the product for sold lines.
    const char16_t* table;
    const char16_t* owner;
    std::string ownerKey;
};
// Indexed by the filter argument, so the order here must follow the numbers 0, 1 and 2 tested in
// configureList and RawList.
const char* const filterNames[] = {"unfiltered", "by owner", "March"};

ListKind listOf(int list)
{
    // 0 means returns and any other value the sold lines; the same numbers are used for the list
    // argument throughout these benchmarks.
    return list == 0 ? ListKind{u"Returns", u"CustomerID", customerKey(busyCustomer)}
                     : ListKind{u"OrderDetail", u"ProductID", productKey(busyProduct)};
}

// Sets up the columns, lookups and filters of a grid that is not yet open. Calls must come before
// openTable, as in both callers, so that the first read already has the filter. Filter 0 adds
// none.
void configureList(tyxGridDatabase& grid, int list, int filter)
{
    const ListKind kind = listOf(list);
    if (list == 0) {
        grid.addColumn(u"lastupdatedate", u"Return Date", 15, 1, false, tyxGridColumn::date);
        grid.addColumn(u"CustomerID", u"Customer", 30, 0, false, tyxGridColumn::lookup);
        grid.addColumn(u"ProductID", u"Product", 30, 0, false, tyxGridColumn::lookup);
        grid.addColumn(u"Quantity", u"Quantity", 10, 2, false, tyxGridColumn::text);
        grid.addColumn(u"UnitPrice", u"Price", 12, 2, false, tyxGridColumn::amount);
        // Only returns show a customer, so this lookup is set in this branch; the product lookup
        // below serves both lists.
        grid.setLookupColumn(u"CustomerID", u"Customer", u"tyxuid", u"Name");
        grid.setCaption(u"Returns History");
    } else {
        grid.addColumn(u"LastUpdateDate", u"Created Date", 15, 1, false, tyxGridColumn::date);
        grid.addColumn(u"ProductID", u"Product", 30, 0, false, tyxGridColumn::lookup);
        grid.addColumn(u"OrderQuantity", u"Quantity", 10, 2, false, tyxGridColumn::text);
        grid.addColumn(u"UnitPrice", u"Price", 12, 2, false, tyxGridColumn::amount);
        grid.addColumn(u"ProductCost", u"Cost", 12, 2, false, tyxGridColumn::amount);
        grid.setCaption(u"Sales Cost Base");
    }
    grid.setLookupColumn(u"ProductID", u"Product", u"tyxuid", u"Name");
    grid.setRowNumbersVisible(false);
    if (filter == 1)
        grid.addFilter(kind.owner, u"=", utf8ToWide(kind.ownerKey));
    if (filter == 2) {
        // Dates are kept as year, month and day in digits, so comparing them as text gives date
        // order. Both ends are included, which makes it the whole of March.
        grid.addFilter(u"lastupdatedate", u">=", u"20260301");
        grid.addFilter(u"lastupdatedate", u"<=", u"20260331");
    }
}

void ListOpen(benchmark::State& state)
{
    shop();
    const int list = static_cast<int>(state.range(0));
    const int filter = static_cast<int>(state.range(1));
    std::int64_t rows = 0;
    for (auto _ : state) {
        // A new grid each round makes the set-up, the first read and the first paint part of the
        // time, with nothing kept from the round before.
        tyxGridDatabase grid;
        configureList(grid, list, filter);
        if (!grid.openTable(listOf(list).table, tyxString(), false)) {
            state.SkipWithError("the list did not open");
            break;
        }
        paintGrid(grid);
        rows = grid.getRowCount();
        tyxString code, name;
        // Takes the product code of the first row and asks the grid for its name. A name starting
        // with "Product number" shows that the lookup reached the Product table and didn't just
        // hand back the code.
        grid.getCellText(0, u"ProductID", code);
        grid.lookupText(u"ProductID", code, name);
        if (rows == 0 || name.toUtf8().rfind("Product number", 0) != 0)
            state.SkipWithError("no rows, or the product's name not shown");
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.SetLabel(std::string(list == 0 ? "returns " : "cost base ") + filterNames[filter]);
}
BENCHMARK(ListOpen)->ArgsProduct({{0, 1}, {0, 1, 2}})->Unit(benchmark::kMillisecond);

void ListNextPage(benchmark::State& state)
{
    shop();
    const int list = static_cast<int>(state.range(0));
    const int filter = static_cast<int>(state.range(1));
    // The grid is opened and painted once before the timing, and the loop in pageDownEachRound
    // then works on this same grid, so the cost of opening is left out.
    tyxGridDatabase grid;
    configureList(grid, list, filter);
    if (!grid.openTable(listOf(list).table, tyxString(), false))
        state.SkipWithError("the list did not open");
    paintGrid(grid);
    const std::int64_t page = pageDownEachRound(state, grid, [&] { paintGrid(grid); });
    state.counters["page"] = static_cast<double>(page);
    state.SetLabel(std::string(list == 0 ? "returns " : "cost base ") + filterNames[filter]);
}
BENCHMARK(ListNextPage)->ArgsProduct({{0, 1}, {0, 1, 2}})->Unit(benchmark::kMillisecond);

// The screens themselves: the returns history and the cost base with every row (as after
// "Clear Filters") and with the busy customer or product chosen, their grid painted.
template <class Screen>
void filterScreen(Screen& screen, int list, int filter)
{
    // Each screen has only its own filter method, so the choice is made at compile time; an
    // ordinary if would not compile, as the other screen's method would be looked up as well.
    // Filters other than 0 mean the busy customer or product, since March is not offered here.
    if (filter == 0)
        screen.refresh();
    else if constexpr (std::is_same_v<Screen, App_ReturnsHistoryDialog>)
        screen.applyCustomerFilter(utf8ToWide(customerKey(busyCustomer)));
    else
        screen.applyProductFilter(utf8ToWide(productKey(busyProduct)));
    (void)list;
}

template <class Screen>
void ScreenOpen(benchmark::State& state)
{
    shop();
    // The list number follows from the screen's type, and here it only picks the label, so these
    // results line up with the ListOpen and RawListOpen labels.
    const int list = std::is_same_v<Screen, App_ReturnsHistoryDialog> ? 0 : 1;
    const int filter = static_cast<int>(state.range(0));
    std::int64_t rows = 0;
    for (auto _ : state) {
        Screen screen;
        filterScreen(screen, list, filter);
        paintGrid(screen.getGrid());
        rows = screen.getGrid().getRowCount();
        if (rows == 0) {
            state.SkipWithError("no rows");
            break;
        }
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.SetLabel(std::string(list == 0 ? "returns " : "cost base ") + filterNames[filter]);
}
BENCHMARK(ScreenOpen<App_ReturnsHistoryDialog>)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(ScreenOpen<App_SalesCostDialog>)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

template <class Screen>
void ScreenNextPage(benchmark::State& state)
{
    shop();
    const int list = std::is_same_v<Screen, App_ReturnsHistoryDialog> ? 0 : 1;
    const int filter = static_cast<int>(state.range(0));
    // One screen stays open across the rounds, filtered and painted before the timing starts.
    Screen screen;
    filterScreen(screen, list, filter);
    tyxGrid& grid = screen.getGrid();
    paintGrid(grid);
    const std::int64_t page = pageDownEachRound(state, grid, [&] { paintGrid(grid); });
    state.counters["page"] = static_cast<double>(page);
    state.SetLabel(std::string(list == 0 ? "returns " : "cost base ") + filterNames[filter]);
}
BENCHMARK(ScreenNextPage<App_ReturnsHistoryDialog>)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(ScreenNextPage<App_SalesCostDialog>)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// The count, a window of 50 in the same order and the names of its codes.
struct RawList {
    // Owns its five prepared statements and finalizes them when it goes. It must not be copied, as
    // both copies would finalize the same statements.
    sqlite3_stmt* count;
    sqlite3_stmt* window;
    sqlite3_stmt* next;
    sqlite3_stmt* product;
    sqlite3_stmt* customer;
    std::vector<std::string> codeColumns;
    int list;
    int filter;
    RawList(sqlite3* raw, int whichList, int whichFilter) : list(whichList), filter(whichFilter)
    {
        const std::string table = list == 0 ? "Returns" : "OrderDetail";
        const std::string owner = list == 0 ? "CustomerID" : "ProductID";
        std::string where = std::string(" WHERE ") + active;
        // The filter takes parameters 1 and 2 at most, which is why the position of the next page
        // starts at 3 whatever the filter is.
        if (filter == 1)
            where += " AND " + owner + " = ?1";
        if (filter == 2)
            where += " AND lastupdatedate >= ?1 AND lastupdatedate <= ?2";
        // NativeID settles the order of rows with the same date and time. Without it, a page could
        // begin in the middle of equal rows and repeat or miss some.
        const std::string order = " ORDER BY lastupdatedate DESC, lastupdatetime DESC, NativeID DESC LIMIT 50";
        count = prepare(raw, ("SELECT count(*) FROM " + table + where).c_str());
        window = prepare(raw, ("SELECT * FROM " + table + where + order).c_str());
        // Continues from the last row read by comparing all three order columns at once, so a page
        // deep in the list needn't step over the rows before it as OFFSET would. "Less than" goes
        // with the descending order, and the three columns must be in the same sequence in both
        // places.
        next = prepare(raw, ("SELECT * FROM " + table + where +
                             " AND (lastupdatedate, lastupdatetime, NativeID) < (?3, ?4, ?5)" + order).c_str());
        product = prepare(raw, "SELECT Name FROM Product WHERE tyxuid = ?1 AND COALESCE(isactive, '') <> 'N'");
        customer = prepare(raw, "SELECT Name FROM Customer WHERE tyxuid = ?1 AND COALESCE(isactive, '') <> 'N'");
        codeColumns = list == 0 ? std::vector<std::string>{"CustomerID", "ProductID"}
                                : std::vector<std::string>{"ProductID"};
    }
    ~RawList()
    {
        // Finalized while the connection is still open: a RawList is local to its benchmark, and
        // the shop lives until the program ends.
        for (sqlite3_stmt* statement : {count, window, next, product, customer})
            sqlite3_finalize(statement);
    }
    // The statement must be freshly prepared or reset, since SQLite refuses to bind to one that is
    // being stepped. With filter 0 there is nothing to bind.
    void bindFilter(sqlite3_stmt* statement)
    {
        if (filter == 1)
            bindText(statement, 1, list == 0 ? customerKey(busyCustomer) : productKey(busyProduct));
        if (filter == 2) {
            bindText(statement, 1, "20260301");
            bindText(statement, 2, "20260331");
        }
    }
    // Reads up to 50 rows, then turns their codes into names as the list would show them. Returns
    // the number of rows and leaves the last row's position in edge.
    std::int64_t readWindow(sqlite3_stmt* statement, std::string edge[3])
    {
        std::vector<std::string> codes;
        const std::int64_t rows = readRows(statement, edge, codeColumns, codes);
        std::unordered_map<std::string, std::string> names;
        // A name is looked up once per window: for the busy customer's returns the customer's code
        // comes 50 times among the 100 codes but costs one query.
        for (std::size_t i = 0; i < codes.size(); ++i) {
            if (names.count(codes[i]))
                continue;
            // Returns give two codes a row, so even positions are customers and odd ones products.
            // This holds only while CustomerID comes before ProductID in the table's columns; sold
            // lines give product codes alone.
            sqlite3_stmt* lookup = list == 0 && i % 2 == 0 ? customer : product;
            bindText(lookup, 1, codes[i]);
            // A code with no active row keeps the code itself as its name, and being stored it is
            // not looked up again.
            names[codes[i]] = sqlite3_step(lookup) == SQLITE_ROW ? columnText(lookup, 0) : codes[i];
            sqlite3_reset(lookup);
        }
        benchmark::DoNotOptimize(names);
        return rows;
    }
};

void RawListOpen(benchmark::State& state)
{
    RawList raw(shop().raw, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::int64_t rows = 0;
    for (auto _ : state) {
        // An unlimited count runs before the window, so the time covers both the total number of
        // rows and the first 50 of them.
        raw.bindFilter(raw.count);
        sqlite3_step(raw.count);
        rows = sqlite3_column_int64(raw.count, 0);
        sqlite3_reset(raw.count);
        raw.bindFilter(raw.window);
        std::string edge[3];
        if (raw.readWindow(raw.window, edge) != 50)
            state.SkipWithError("not a full window");
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.SetLabel(std::string(raw.list == 0 ? "returns " : "cost base ") + filterNames[raw.filter]);
}
BENCHMARK(RawListOpen)->ArgsProduct({{0, 1}, {0, 1, 2}})->Unit(benchmark::kMillisecond);

void RawListNextPage(benchmark::State& state)
{
    RawList raw(shop().raw, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::string edge[3];
    raw.bindFilter(raw.window);
    raw.readWindow(raw.window, edge);
    // Keeps the end of the first page, so the paging can start over at page two when the list runs
    // out.
    const std::string first[3] = {edge[0], edge[1], edge[2]};
    for (auto _ : state) {
        raw.bindFilter(raw.next);
        bindText(raw.next, 3, edge[0]);
        bindText(raw.next, 4, edge[1]);
        // The position was collected as text; turned back into an integer, the id is compared by
        // value and not digit by digit.
        sqlite3_bind_int64(raw.next, 5, std::stoll(edge[2]));
        // A short or empty page means the end was reached. The busy customer's returns, a little
        // over 2,000, give about 40 pages, after which the next round reads page two again.
        if (raw.readWindow(raw.next, edge) != 50)
            for (int i = 0; i < 3; ++i)
                edge[i] = first[i];
    }
    state.SetLabel(std::string(raw.list == 0 ? "returns " : "cost base ") + filterNames[raw.filter]);
}
BENCHMARK(RawListNextPage)->ArgsProduct({{0, 1}, {0, 1, 2}})->Unit(benchmark::kMillisecond);

// --- The records a return, a receipt and a layaway read ------------------------------------

const std::string busyOrderKey = orderKey(busyOrder);

// The records' own list of active rows by one column, newest update first, as the screens
// read them.
struct ReturnsRows : ReturnsRecord {
    using ReturnsRecord::listWhere;
};
// The using declaration makes listWhere public in this struct, so the benchmarks can call it
// directly. Nothing else is added, and the rows are still collected as the base record type.
struct RefundRows : RefundRecord {
    using RefundRecord::listWhere;
};
struct LayawayRows : LayawayRecord {
    using LayawayRecord::listWhere;
};
struct PaymentRows : OrderPaymentRecord {
    using OrderPaymentRecord::listWhere;
};

void OrderForReturnLoad(benchmark::State& state)
{
    shop();
    const tyxString key = utf8ToWide(busyOrderKey);
    for (auto _ : state) {
        OrderRecord order;
        // Success is a result of 1, and the line count is checked too, so a header loaded without
        // its lines can't pass as a fast result.
        if (order.load(key) != 1 || order.getLineCount() != busyOrderLines) {
            state.SkipWithError("not the order's 100 lines");
            break;
        }
        benchmark::DoNotOptimize(order);
    }
}
BENCHMARK(OrderForReturnLoad)->Unit(benchmark::kMillisecond);

void RawOrderForReturnLoad(benchmark::State& state)
{
    Shop& s = shop();
    sqlite3_stmt* header = prepare(s.raw, "SELECT * FROM OrderHeader WHERE tyxuid = ?1 AND COALESCE(isactive, '') <> 'N'");
    sqlite3_stmt* lines = prepare(s.raw, "SELECT * FROM OrderDetail WHERE OrderID = ?1 AND COALESCE(isactive, '') <> "
                                         "'N' ORDER BY NativeID");
    // fillShop writes no add-ons, so this statement finds nothing; what it adds is the cost of a
    // lookup that comes back empty.
    sqlite3_stmt* addOns = prepare(s.raw, "SELECT * FROM OrderDetailAddOn WHERE OrderID = ?1 AND "
                                          "COALESCE(isactive, '') <> 'N'");
    for (auto _ : state) {
        for (sqlite3_stmt* statement : {header, lines, addOns})
            bindText(statement, 1, busyOrderKey);
        readAll(header);
        // The header and add-on counts are not checked; the 100 lines are the bulk of the work and
        // the part that would show a wrong order.
        if (readAll(lines) != busyOrderLines)
            state.SkipWithError("not the order's 100 lines");
        readAll(addOns);
    }
    for (sqlite3_stmt* statement : {header, lines, addOns})
        sqlite3_finalize(statement);
}
BENCHMARK(RawOrderForReturnLoad)->Unit(benchmark::kMillisecond);

// A return receipt looked up by its batch: the returned items and the refunds.
// Even batches have a refund.
const std::string busyBatch = batchKey(2120);

// Batch 2120 holds returns 4240 and 4241. Since 4241 % 4 is 1, it has a refund as well, which
// gives the two items and one refund expected here.
void ReceiptLookup(benchmark::State& state)
{
    shop();
    const tyxString batch = utf8ToWide(busyBatch);
    for (auto _ : state) {
        std::vector<ReturnsRecord> items;
        std::vector<RefundRecord> refunds;
        if (!ReturnsRows::listWhere({{u"ReturnsBatchID", batch}}, items) ||
            !RefundRows::listWhere({{u"ReturnsBatchID", batch}}, refunds) || items.size() != 2 ||
            refunds.size() != 1) {
            state.SkipWithError("not the batch's two items and refund");
            break;
        }
        benchmark::DoNotOptimize(items);
    }
}
BENCHMARK(ReceiptLookup)->Unit(benchmark::kMillisecond);

void RawReceiptLookup(benchmark::State& state)
{
    Shop& s = shop();
    sqlite3_stmt* items = prepare(s.raw, "SELECT * FROM Returns WHERE ReturnsBatchID = ?1 AND "
                                         "COALESCE(isactive, '') <> 'N' ORDER BY updatedatetime DESC");
    sqlite3_stmt* refunds = prepare(s.raw, "SELECT * FROM Refund WHERE ReturnsBatchID = ?1 AND "
                                           "COALESCE(isactive, '') <> 'N' ORDER BY updatedatetime DESC");
    for (auto _ : state) {
        bindText(items, 1, busyBatch);
        bindText(refunds, 1, busyBatch);
        // If the items are wrong the refunds are not read, as the second test is skipped.
        if (readAll(items) != 2 || readAll(refunds) != 1)
            state.SkipWithError("not the batch's two items and refund");
    }
    sqlite3_finalize(items);
    sqlite3_finalize(refunds);
}
BENCHMARK(RawReceiptLookup)->Unit(benchmark::kMillisecond);

// The 100 expected items are numbers 0, 500, 1000 up to 49,500, which itemCustomer gives to the
// busy customer.
void CustomerLayaway(benchmark::State& state)
{
    shop();
    const tyxString customer = utf8ToWide(customerKey(busyCustomer));
    for (auto _ : state) {
        std::vector<LayawayRecord> items;
        if (!LayawayRows::listWhere({{u"CustomerID", customer}}, items) ||
            static_cast<std::int64_t>(items.size()) != busyCustomerItems) {
            state.SkipWithError("not the customer's 100 items");
            break;
        }
        benchmark::DoNotOptimize(items);
    }
}
BENCHMARK(CustomerLayaway)->Unit(benchmark::kMillisecond);

// The layaway screen with the customer chosen: the 100 items listed and painted.
void LayawayScreenCustomer(benchmark::State& state)
{
    shop();
    App_Layaway layaway;
    for (auto _ : state) {
        // Choosing the same customer again in each round is what is timed, on a screen that was
        // made beforehand.
        layaway.setCustomer(utf8ToWide(customerKey(busyCustomer)));
        paintGrid(layaway.getItemsGrid());
        if (layaway.getItemsGrid().getRowCount() != busyCustomerItems) {
            state.SkipWithError("not the customer's 100 items");
            break;
        }
    }
}
BENCHMARK(LayawayScreenCustomer)->Unit(benchmark::kMillisecond);

void RawCustomerLayaway(benchmark::State& state)
{
    Shop& s = shop();
    sqlite3_stmt* items = prepare(s.raw, "SELECT * FROM Layaway WHERE CustomerID = ?1 AND "
                                         "COALESCE(isactive, '') <> 'N' ORDER BY updatedatetime DESC");
    for (auto _ : state) {
        bindText(items, 1, customerKey(busyCustomer));
        if (readAll(items) != busyCustomerItems)
            state.SkipWithError("not the customer's 100 items");
    }
    sqlite3_finalize(items);
}
BENCHMARK(RawCustomerLayaway)->Unit(benchmark::kMillisecond);

// The 100 payments come from the first 100 values of k in fillShop and are scattered over the
// year, so they don't lie next to each other in the table.
void ItemPayments(benchmark::State& state)
{
    shop();
    const tyxString item = utf8ToWide(itemKey(busyItem));
    for (auto _ : state) {
        std::vector<OrderPaymentRecord> rows;
        if (!PaymentRows::listWhere({{u"LayawayItemID", item}}, rows) || rows.size() != 100) {
            state.SkipWithError("not the item's 100 payments");
            break;
        }
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(ItemPayments)->Unit(benchmark::kMillisecond);

// The item's payments screen: the 100 payments listed and painted.
void ItemPaymentsScreen(benchmark::State& state)
{
    shop();
    App_LayawayPaymentsDialog screen(utf8ToWide(itemKey(busyItem)));
    for (auto _ : state) {
        // The screen is told its item once, when it is made; a round loads the payments again,
        // checks that they are all listed and then paints them.
        if (!screen.loadPayments() || screen.getGrid().getRowCount() != 100) {
            state.SkipWithError("not the item's 100 payments");
            break;
        }
        paintGrid(screen.getGrid());
    }
}
BENCHMARK(ItemPaymentsScreen)->Unit(benchmark::kMillisecond);

void RawItemPayments(benchmark::State& state)
{
    Shop& s = shop();
    sqlite3_stmt* rows = prepare(s.raw, "SELECT * FROM OrderPayment WHERE LayawayItemID = ?1 AND "
                                        "COALESCE(isactive, '') <> 'N' ORDER BY updatedatetime DESC");
    for (auto _ : state) {
        bindText(rows, 1, itemKey(busyItem));
        if (readAll(rows) != 100)
            state.SkipWithError("not the item's 100 payments");
    }
    sqlite3_finalize(rows);
}
BENCHMARK(RawItemPayments)->Unit(benchmark::kMillisecond);

// --- A certificate's balance -----------------------------------------------------------------

void CertificateBalance(benchmark::State& state)
{
    shop();
    // Any number from 1 to 10,000 would give the same balance, because all certificates have the
    // same value and five equal payments.
    const tyxString number = tyxString::fromInt64(busyCertificate);
    double balance = 0;
    for (auto _ : state) {
        if (getGiftCertificateAmountUsed(number, balance) != 1 || balance != 87.5) {
            state.SkipWithError("not the certificate's balance of 87.50");
            break;
        }
    }
    state.counters["balance"] = balance;
}
BENCHMARK(CertificateBalance)->Unit(benchmark::kMillisecond);

void RawCertificateBalance(benchmark::State& state)
{
    Shop& s = shop();
    // The payment methods are read in full each round but play no part in the sum; they count only
    // towards the time.
    sqlite3_stmt* method = prepare(s.raw, "SELECT * FROM PaymentMethod WHERE COALESCE(isactive, '') <> 'N'");
    sqlite3_stmt* certificate = prepare(s.raw, "SELECT Value, PurchaseValue FROM GiftCertificate WHERE NativeID = ?1 "
                                               "AND COALESCE(isactive, '') <> 'N'");
    sqlite3_stmt* used = prepare(s.raw, "SELECT PaymentAmount FROM OrderPayment WHERE PaymentType = 'GiftCard' AND "
                                        "PaymentReferenceNo = ?1 COLLATE NOCASE AND COALESCE(isactive, '') <> 'N'");
    // Enciphered once before the loop, so the raw figure leaves out the cost of encryptField.
    const std::string reference = encryptField(tyxString::fromInt64(busyCertificate));
    double balance = 0;
    for (auto _ : state) {
        readAll(method);
        sqlite3_bind_int64(certificate, 1, busyCertificate);
        // Stays 0 if no active certificate is found; the balance would then be negative and fail
        // the check after the loop.
        double value = 0;
        if (sqlite3_step(certificate) == SQLITE_ROW)
            value = sqlite3_column_double(certificate, 0);
        sqlite3_reset(certificate);
        bindText(used, 1, reference);
        double spent = 0;
        while (sqlite3_step(used) == SQLITE_ROW)
            spent += sqlite3_column_double(used, 0);
        sqlite3_reset(used);
        balance = value - spent;
    }
    // Only the last round's balance is checked, which is enough because the loop changes nothing
    // it reads.
    if (balance != 87.5)
        state.SkipWithError("not the certificate's balance of 87.50");
    state.counters["balance"] = balance;
    for (sqlite3_stmt* statement : {method, certificate, used})
        sqlite3_finalize(statement);
}
BENCHMARK(RawCertificateBalance)->Unit(benchmark::kMillisecond);

// --- A product's sold lines given a new cost -------------------------------------------------

// Every active sold line of the busy product (10,000), in one statement with bound values;
// the costs alternate so each round changes every row.
void BulkCostUpdate(benchmark::State& state)
{
    Shop& s = shop();
    int round = 0;
    for (auto _ : state) {
        // Odd rounds write 3.25 and even ones 3.5.
        const double cost = ++round % 2 ? 3.25 : 3.5;
        if (s.database->executeSql(u"UPDATE OrderDetail SET ProductCost = ? WHERE ProductID = ? AND "
                                   u"COALESCE(isactive, '') <> 'N'",
                                   {tyxString::fromDouble(cost, 2), utf8ToWide(productKey(busyProduct))}) !=
            1) {
            state.SkipWithError("the update failed");
            break;
        }
    }
    // This is the planned size taken from the constant, not a count of the rows the statement
    // changed.
    state.counters["lines"] = static_cast<double>(busyProductLines);
}
BENCHMARK(BulkCostUpdate)->Unit(benchmark::kMillisecond);

// The cost base screen's update of every shown line: its statement with the typed cost
// bound as a number, then the list read and painted again.
void ScreenBulkCostUpdate(benchmark::State& state)
{
    Shop& s = shop();
    App_SalesCostDialog screen;
    // Set once before the loop; the update takes its product from the screen's filter, so the
    // statement and the list shown afterwards are about the same product.
    screen.applyProductFilter(utf8ToWide(productKey(busyProduct)));
    int round = 0;
    for (auto _ : state) {
        // The cost is text, as it would be typed, and SqlParameter::number has it bound as a
        // number.
        const tyxString cost = ++round % 2 ? u"3.25" : u"3.5";
        if (s.database->executeSql(u"UPDATE OrderDetail SET ProductCost = ? WHERE ProductID = ? AND isActive <> 'N'",
                                   {SqlParameter::number(cost), screen.getProductFilter()}) != 1) {
            state.SkipWithError("the update failed");
            break;
        }
        screen.refresh();
        paintGrid(screen.getGrid());
    }
}
BENCHMARK(ScreenBulkCostUpdate)->Unit(benchmark::kMillisecond);

void RawBulkCostUpdate(benchmark::State& state)
{
    Shop& s = shop();
    sqlite3_stmt* update = prepare(s.raw, "UPDATE OrderDetail SET ProductCost = ?1 WHERE ProductID = ?2 AND "
                                          "COALESCE(isactive, '') <> 'N'");
    int round = 0;
    for (auto _ : state) {
        sqlite3_bind_double(update, 1, ++round % 2 ? 3.25 : 3.5);
        bindText(update, 2, productKey(busyProduct));
        step(update);
        if (sqlite3_changes(s.raw) < busyProductLines - 10)
            state.SkipWithError("not the product's 10,000 lines");
    }
    sqlite3_finalize(update);
}
BENCHMARK(RawBulkCostUpdate)->Unit(benchmark::kMillisecond);

} // namespace

// Supplies the program's main function, so no other source linked into the same program may define
// one.
BENCHMARK_MAIN();
