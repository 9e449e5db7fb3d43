// The sale screen on a shop of 100,000 products with an order of 100 lines, on the headless
// backend: Enter in the quantity field to the repainted ticket (the line priced, added,
// the balance refreshed, the ticket painted into the window's buffer), and Save of the
// changed order with its reload and repaint, next to OrderRecord::save alone on the same
// order and to raw SQLite writing the same header and lines in one transaction.
#include "app/records/OrderRecord.h"
#include "app/records/PaymentMethodRecord.h"
#include "app/records/SchemaCreation.h"
#include "app/records/TaxRateRecord.h"
#include "app/sales/App_Sale.h"
#include "bench/BenchSqlite.h"
#include "framework/core/App_Software.h"
#include "framework/core/FieldCipher.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/tyxDatabase.h"
#include "framework/platform/Platform.h"
#include "framework/ui/tyxFrame.h"
#include "framework/ui/tyxTablePanel.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int products = 100000;
constexpr int orderLines = 100;

using benchSqlite::bindText;
using benchSqlite::prepare;
using benchSqlite::run;
using benchSqlite::step;

std::string skuOf(int i) { return "SKU-" + std::to_string(100000 + i); }
// A key of the layer's form (stamp, station, counter): digits only, as stored keys are.
std::string productKey(int i) { return "2026010112000000027182818" + std::to_string(i + 1); }

// The shop, the screen in a headless frame and an order of 100 lines on it.
struct Shop {
    Shop()
    {
        native::initialize(native::BackendKind::headless);
        folder = benchSqlite::benchFolder("sale");
        setenv("TMPDIR", folder.c_str(), 1);
        setenv("VEXAPOS_DATA_DIR", folder.c_str(), 1);
        static const unsigned char key[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
        setFieldCipherKey(key);
        theApplication().initFolders(utf8ToWide(folder), utf8ToWide(folder + "/images"),
                                     utf8ToWide(folder + "/Vexa.ini"));
        App_Software::instance()->setEditionForTesting(u"VexaWholesale");
        database = std::make_unique<tyxDatabase>();
        database->setDatabaseType(IDatabase::typeSqlite);
        if (!database->connect(utf8ToWide(folder + "/shop.db"), u"", u"", u"", u"", u"", 0))
            std::abort();
        theApplication().setDatabase(database.get(), false);
        theApplication().setCurrentUser(u"E1", u"clerk", u"");
        if (!createAllTables(database.get()))
            std::abort();
        sqlite3* raw = handle();
        run(raw, "BEGIN");
        sqlite3_stmt* insert = prepare(raw, "INSERT INTO Product (tyxuid, lastupdatedate, lastupdatetime, isactive, Sku, "
                                            "Name, Price, CategoryID, SortOrder) VALUES (?1, '20260101', '120000', 'Y', "
                                            "?2, ?3, ?4, 'CAT1', ?5)");
        for (int i = 0; i < products; ++i) {
            bindText(insert, 1, productKey(i));
            bindText(insert, 2, skuOf(i));
            bindText(insert, 3, "Product number " + std::to_string(i));
            sqlite3_bind_double(insert, 4, 1 + i % 50);
            sqlite3_bind_int(insert, 5, i);
            step(insert);
        }
        sqlite3_finalize(insert);
        run(raw, "INSERT INTO Customer (tyxuid, isactive, Name, FirstName, LastName) VALUES ('C1', 'Y', 'Pat Lee', "
                 "'Pat', 'Lee')");
        run(raw, "COMMIT");
        TaxRateRecord rate;
        rate.TaxEffectiveDate = u"20000101";
        rate.Tax1Rate = u"8";
        tyxString error;
        rate.save(error);
        PaymentMethodRecord cash;
        cash.Name = u"Cash";
        cash.PaymentType = u"Cash";
        cash.save(error);

        frame = std::make_unique<tyxFrame>();
        sale = std::make_unique<App_Sale>();
        tyxTablePanel* content = frame->getContentPanel();
        content->addColumn(-1);
        content->addRow(-1);
        content->add(sale.get(), 0, 0);
        content->setLocation(0, 0);
        content->setSize(1280, 900);
        sale->setLocation(0, 0);
        sale->setSize(1280, 900);
        sale->setCustomer(u"C1");
        for (int i = 0; i < orderLines; ++i)
            sale->addProductBySku(utf8ToWide(skuOf(i * 997 % products)), 1 + i % 3);
        frame->paintNow();
    }
    ~Shop()
    {
        sale.reset();
        frame.reset();
        theApplication().setDatabase(nullptr, false);
        database.reset();
        native::shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    sqlite3* handle() const { return static_cast<sqlite3*>(database->getNativeHandle()); }
    void enter(tyxComponent& field)
    {
        ActionEvent event;
        event.sourceId = field.getId();
        sale->onAction(event);
    }

    std::string folder;
    std::unique_ptr<tyxDatabase> database;
    std::unique_ptr<tyxFrame> frame;
    std::unique_ptr<App_Sale> sale;
};

Shop& shop()
{
    static Shop instance;
    return instance;
}

// Enter in the quantity field for a product found by its SKU: the 101st line priced, added
// and painted; the line is taken off again outside the timing.
void EnterInTheQuantityField(benchmark::State& state)
{
    Shop& s = shop();
    App_Sale& sale = *s.sale;
    sale.getSkuField().setText(utf8ToWide(skuOf(4242)));
    s.enter(sale.getSkuField());
    const tyxString sku = sale.getCurrentProduct().Sku;
    for (auto _ : state) {
        sale.getSkuField().setText(sku);
        sale.getQuantityField().setText(u"2");
        s.enter(sale.getQuantityField());
        state.PauseTiming();
        tyxRestaurantSalesReceipt& ticket = sale.getOrderLines();
        if (ticket.getLineCount() != orderLines + 1)
            state.SkipWithError("the line was not added");
        ticket.removeLine(ticket.getLineCount() - 1);
        state.ResumeTiming();
    }
    state.counters["lines"] = sale.getOrderLines().getLineCount();
}
BENCHMARK(EnterInTheQuantityField)->Unit(benchmark::kMillisecond);

// A changed price on the stored order, then Save: the one-transaction write, the reload
// of the order and the repaint of the screen.
void SaveWithReloadAndRepaint(benchmark::State& state)
{
    Shop& s = shop();
    App_Sale& sale = *s.sale;
    if (sale.getOrderUid().isEmpty() && sale.save() != 1)
        state.SkipWithError("the first save failed");
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        sale.getOrderLines().setLinePrice(0, 10 + (++round % 2));
        sale.getOrderLines().setSelectedLine(0);
        ChangeEvent changed;
        changed.sourceId = sale.getOrderLines().getId();
        sale.onDataChanged(changed);
        state.ResumeTiming();
        if (sale.save() != 1)
            state.SkipWithError("the save failed");
        s.frame->paintNow();
    }
    state.counters["lines"] = sale.getOrderLines().getLineCount();
}
BENCHMARK(SaveWithReloadAndRepaint)->Unit(benchmark::kMillisecond);

// The same stored order saved by the record alone (no screen, no reload).
void OrderRecordSaveAlone(benchmark::State& state)
{
    Shop& s = shop();
    if (s.sale->getOrderUid().isEmpty() && s.sale->save() != 1)
        state.SkipWithError("the first save failed");
    OrderRecord order;
    if (order.load(s.sale->getOrderUid()) != 1)
        state.SkipWithError("the order did not load");
    std::vector<PaymentData> payments;
    std::vector<RefundRecord> refunds;
    int round = 0;
    for (auto _ : state) {
        order.lines[0].UnitPrice = 10 + (++round % 2);
        tyxString error;
        if (order.save(payments, refunds, 1, 1, error) != 1)
            state.SkipWithError("the save failed");
    }
}
BENCHMARK(OrderRecordSaveAlone)->Unit(benchmark::kMillisecond);

// Raw SQLite: the header and the 100 lines updated in place, in one transaction.
void RawSqliteSameRows(benchmark::State& state)
{
    Shop& s = shop();
    if (s.sale->getOrderUid().isEmpty() && s.sale->save() != 1)
        state.SkipWithError("the first save failed");
    sqlite3* db = s.handle();
    const std::string key = s.sale->getOrderUid().toUtf8();
    sqlite3_stmt* header = prepare(db, "UPDATE OrderHeader SET OrderTotal = ?2, lastupdatetime = '120000' WHERE "
                                       "tyxuid = ?1");
    sqlite3_stmt* line = prepare(db, "UPDATE OrderDetail SET UnitPrice = ?2, Tax1Amount = ?3, OrderQuantity = ?4 "
                                     "WHERE tyxuid = ?1");
    std::vector<std::string> lines;
    sqlite3_stmt* list = prepare(db, "SELECT tyxuid FROM OrderDetail WHERE OrderID = ?1 ORDER BY NativeID");
    bindText(list, 1, key);
    while (sqlite3_step(list) == SQLITE_ROW)
        lines.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
    sqlite3_finalize(list);
    int round = 0;
    for (auto _ : state) {
        ++round;
        run(db, "BEGIN");
        for (std::size_t i = 0; i < lines.size(); ++i) {
            bindText(line, 1, lines[i]);
            sqlite3_bind_double(line, 2, 10 + round % 2);
            sqlite3_bind_double(line, 3, 0.8);
            sqlite3_bind_double(line, 4, 1 + static_cast<int>(i) % 3);
            step(line);
        }
        bindText(header, 1, key);
        sqlite3_bind_double(header, 2, 1000 + round % 2);
        step(header);
        run(db, "COMMIT");
    }
    sqlite3_finalize(line);
    sqlite3_finalize(header);
    state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(RawSqliteSameRows)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
