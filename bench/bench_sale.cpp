// The sale screen on a shop of 100,000 products with an order of 100 lines, in a frame shown
// maximised at 1280 x 1024 (on the X server named by DISPLAY when there is one, else on the
// headless backend; the row's label says which), the ticket at its real size.
// Enter posted in the quantity field, to the repainted ticket: the loop runs until idle, so
// the line is priced and added, the balance refreshed and the paint message handled, as the
// user waits for it; the line stays in memory until Save, so nothing is written. The ticket's
// paints per key press are counted. Save of the changed order with its reload and repaint
// likewise. Each case starts from its own copy of the shop and its own screen, so that the
// cases run in any order. Their raw partners: for Enter, Cairo and Pango drawing the ticket
// as it stands after the key (keeping laid-out texts and button faces, as the ticket's device
// does), checked in the set-up to show the ticket's pixels, and writing nothing; for Save,
// SQLite updating the same rows, every column of them, reading them back and drawing the
// ticket the same way.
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
#include "bench/BenchScreens.h"
#include "bench/PixelMatch.h"
#include "bench/RawSaleTicket.h"
#include "framework/platform/Desktop.h"
#include "framework/platform/MessageQueue.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"
#include "framework/platform/VirtualKey.h"
#include "framework/platform/Window.h"
#include "framework/ui/tyxFrame.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxRestaurantSalesReceipt.h"

#include <benchmark/benchmark.h>
#include <SDL.h>
#include <cairo.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int products = 100000;
constexpr int orderLines = 100;
constexpr int screenWidth = 1280;
constexpr int screenHeight = 1024;

using benchSqlite::bindText;
using benchSqlite::prepare;
using benchSqlite::run;
using benchSqlite::step;

std::string skuOf(int i) { return "SKU-" + std::to_string(100000 + i); }
// A key of the layer's form (stamp, station, counter): digits only, as stored keys are.
std::string productKey(int i) { return "2026010112000000027182818" + std::to_string(i + 1); }

// Handles every message waiting, the paint messages last, as the program's loop does
// before it waits for the next input.
void runUntilIdle()
{
    native::Message message;
    while (native::peekMessage(message, native::PeekMode::remove)) {
        if (message.code == native::MessageCode::quit)
            break;
        native::translateMessage(message);
        native::dispatchMessage(message);
    }
}

// The shop's file, made once a run and copied for each case: the products, a customer, the
// tax rate and cash. Its folder goes at the end of the run.
class ShopFile {
public:
    ShopFile()
    {
        folder = benchSqlite::benchFolder("sale");
        setenv("TMPDIR", folder.c_str(), 1);
        static const unsigned char key[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
        setFieldCipherKey(key);
        App_Software::instance()->setEditionForTesting(u"VexaWholesale");
        path = folder + "/shop-template.db";
        tyxDatabase database;
        database.setDatabaseType(IDatabase::typeSqlite);
        if (!database.connect(utf8ToWide(path), u"", u"", u"", u"", u"", 0))
            std::abort();
        theApplication().setDatabase(&database, false);
        if (!createAllTables(&database))
            std::abort();
        sqlite3* raw = static_cast<sqlite3*>(database.getNativeHandle());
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
        theApplication().setDatabase(nullptr, false);
        database.disconnect();
    }
    ~ShopFile()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    ShopFile(const ShopFile&) = delete;
    ShopFile& operator=(const ShopFile&) = delete;

    std::string folder;
    std::string path;
};

ShopFile& shopFile()
{
    static ShopFile instance;
    return instance;
}

// The backend the frame is shown on: the X server when DISPLAY names one, else headless.
native::BackendKind frameBackend()
{
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && *display != 0 ? native::BackendKind::sdl : native::BackendKind::headless;
}

// One case's shop: its own copy of the file, the screen in a maximised frame and an order of
// 100 lines on it, in memory.
struct Shop {
    explicit Shop(benchmark::State& state)
    {
        ShopFile& file = shopFile();
        static int cases = 0;
        folder = file.folder + "/case-" + std::to_string(++cases);
        std::filesystem::create_directories(folder + "/images");
        std::filesystem::copy_file(file.path, folder + "/shop.db");
        backend = frameBackend();
        if (backend == native::BackendKind::headless)
            native::setHeadlessScreenSize(screenWidth, screenHeight);
        if (!native::initialize(backend)) {
            state.SkipWithError(("the display cannot be used: " + native::getLastErrorText()).c_str());
            return;
        }
        state.SetLabel(backend == native::BackendKind::sdl ? "xvfb" : "headless");
        setenv("VEXAPOS_DATA_DIR", folder.c_str(), 1);
        theApplication().initFolders(utf8ToWide(folder), utf8ToWide(folder + "/images"),
                                     utf8ToWide(folder + "/Vexa.ini"));
        database = std::make_unique<tyxDatabase>();
        database->setDatabaseType(IDatabase::typeSqlite);
        if (!database->connect(utf8ToWide(folder + "/shop.db"), u"", u"", u"", u"", u"", 0))
            std::abort();
        theApplication().setDatabase(database.get(), false);
        theApplication().setCurrentUser(u"E1", u"clerk", u"");

        frame = std::make_unique<tyxFrame>();
        sale = std::make_unique<App_Sale>();
        // What the frame's loop does first: its messages reach the frame.
        native::setUserData(frame->getHandle(), static_cast<tyxWindow*>(frame.get()));
        showOverMaximisedFrame(*frame, *sale, screenWidth, screenHeight);
        settle();
        sale->setCustomer(u"C1");
        for (int i = 0; i < orderLines; ++i)
            sale->addProductBySku(utf8ToWide(skuOf(i * 997 % products)), 1 + i % 3);
        settle();
        ready = true;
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
    Shop(const Shop&) = delete;
    Shop& operator=(const Shop&) = delete;

    // On an X server the window's map and first exposures come in their own time.
    void settle()
    {
        runUntilIdle();
        if (backend == native::BackendKind::headless)
            return;
        for (int i = 0; i < 10; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            runUntilIdle();
        }
    }
    sqlite3* handle() const { return static_cast<sqlite3*>(database->getNativeHandle()); }
    void enter(tyxComponent& field)
    {
        ActionEvent event;
        event.sourceId = field.getId();
        sale->onAction(event);
    }
    // Enter pressed in the focused field, handled and painted as the loop does it.
    void pressEnter()
    {
        native::Message key;
        key.code = native::MessageCode::keyDown;
        key.keyCode = native::vk::returnKey;
        native::postInput(frame->getHandle(), key);
        runUntilIdle();
    }
    // The SKU typed and looked up, a quantity typed and the field focused: Enter in it adds
    // the line.
    void prepareTheLine(const tyxString& sku)
    {
        sale->getSkuField().setText(sku);
        sale->getQuantityField().setText(u"2");
        frame->setFocusTo(&sale->getQuantityField());
        runUntilIdle();
    }
    int ticketPaints() { return sale->getOrderLines().getPaintCount(); }
    void ticketSize(benchmark::State& state)
    {
        state.counters["ticketWidth"] = sale->getOrderLines().getWidth();
        state.counters["ticketHeight"] = sale->getOrderLines().getHeight();
    }
    // The order stored once, as a Save of it leaves it.
    bool store(benchmark::State& state)
    {
        if (sale->getOrderUid().isEmpty() && sale->save() != 1) {
            state.SkipWithError("the first save failed");
            return false;
        }
        settle();
        return true;
    }

    bool ready = false;
    native::BackendKind backend = native::BackendKind::headless;
    std::string folder;
    std::unique_ptr<tyxDatabase> database;
    std::unique_ptr<tyxFrame> frame;
    std::unique_ptr<App_Sale> sale;
};

// Enter in the quantity field for a product found by its SKU: the 101st line priced, added
// and painted; the line is taken off again, and that painted, outside the timing.
void EnterInTheQuantityField(benchmark::State& state)
{
    Shop s(state);
    if (!s.ready)
        return;
    App_Sale& sale = *s.sale;
    sale.getSkuField().setText(utf8ToWide(skuOf(4242)));
    s.enter(sale.getSkuField());
    const tyxString sku = sale.getCurrentProduct().Sku;
    runUntilIdle();
    int paints = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.prepareTheLine(sku);
        const int before = s.ticketPaints();
        state.ResumeTiming();
        s.pressEnter();
        state.PauseTiming();
        paints += s.ticketPaints() - before;
        tyxRestaurantSalesReceipt& ticket = sale.getOrderLines();
        if (ticket.getLineCount() != orderLines + 1) {
            state.SkipWithError("the line was not added");
            break;
        }
        ticket.removeLine(ticket.getLineCount() - 1);
        runUntilIdle();
        state.ResumeTiming();
    }
    state.counters["ticketPaintsPerKey"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
    state.counters["lines"] = sale.getOrderLines().getLineCount();
    s.ticketSize(state);
}

// A changed price on the stored order, then Save: the one-transaction write, the reload
// of the order and the repaint of the screen.
void SaveWithReloadAndRepaint(benchmark::State& state)
{
    Shop s(state);
    if (!s.ready || !s.store(state))
        return;
    App_Sale& sale = *s.sale;
    // Opened again, as the clerk would.
    if (sale.loadOrder(sale.getOrderUid()) != 1) {
        state.SkipWithError("the order did not load");
        return;
    }
    s.settle();
    int round = 0;
    int paints = 0;
    for (auto _ : state) {
        state.PauseTiming();
        sale.getOrderLines().setLinePrice(0, 10 + (++round % 2));
        sale.getOrderLines().setSelectedLine(0);
        ChangeEvent changed;
        changed.sourceId = sale.getOrderLines().getId();
        sale.onDataChanged(changed);
        runUntilIdle();
        const int before = s.ticketPaints();
        state.ResumeTiming();
        if (sale.save() != 1) {
            state.SkipWithError("the save failed");
            break;
        }
        runUntilIdle();
        state.PauseTiming();
        paints += s.ticketPaints() - before;
        state.ResumeTiming();
    }
    state.counters["ticketPaintsPerSave"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
    state.counters["lines"] = sale.getOrderLines().getLineCount();
    s.ticketSize(state);
}

// The same stored order saved by the record alone (no screen, no reload).
void OrderRecordSaveAlone(benchmark::State& state)
{
    Shop s(state);
    if (!s.ready || !s.store(state))
        return;
    OrderRecord order;
    if (order.load(s.sale->getOrderUid()) != 1) {
        state.SkipWithError("the order did not load");
        return;
    }
    std::vector<PaymentData> payments;
    std::vector<RefundRecord> refunds;
    int round = 0;
    for (auto _ : state) {
        order.lines[0].UnitPrice = 10 + (++round % 2);
        tyxString error;
        if (order.save(payments, refunds, 1, 1, error) != 1) {
            state.SkipWithError("the save failed");
            break;
        }
    }
}

// Rows of one table rewritten raw: every column but the key set again from the row's own
// values, read once.
class RawRowWriter {
public:
    RawRowWriter(sqlite3* db, const std::string& table, const std::vector<std::string>& keys)
    {
        std::vector<std::string> columns;
        sqlite3_stmt* info = prepare(db, "SELECT name FROM pragma_table_info(?1)");
        bindText(info, 1, table);
        while (sqlite3_step(info) == SQLITE_ROW) {
            const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(info, 0));
            if (name != "tyxuid")
                columns.push_back(name);
        }
        sqlite3_finalize(info);
        std::string update = "UPDATE " + table + " SET ";
        std::string select = "SELECT ";
        for (std::size_t i = 0; i < columns.size(); ++i) {
            update += (i ? ", " : "") + columns[i] + " = ?" + std::to_string(i + 1);
            select += (i ? ", " : "") + columns[i];
        }
        update += " WHERE tyxuid = ?" + std::to_string(columns.size() + 1);
        select += " FROM " + table + " WHERE tyxuid = ?1";
        statement = prepare(db, update.c_str());
        sqlite3_stmt* read = prepare(db, select.c_str());
        for (const std::string& key : keys) {
            bindText(read, 1, key);
            Row row{key, {}};
            if (sqlite3_step(read) == SQLITE_ROW)
                for (int i = 0; i < static_cast<int>(columns.size()); ++i)
                    row.values.push_back(sqlite3_value_dup(sqlite3_column_value(read, i)));
            sqlite3_reset(read);
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(read);
    }
    ~RawRowWriter()
    {
        for (Row& row : rows)
            for (sqlite3_value* value : row.values)
                sqlite3_value_free(value);
        sqlite3_finalize(statement);
    }
    RawRowWriter(const RawRowWriter&) = delete;
    RawRowWriter& operator=(const RawRowWriter&) = delete;

    void writeAll()
    {
        for (const Row& row : rows) {
            const int count = static_cast<int>(row.values.size());
            for (int i = 0; i < count; ++i)
                sqlite3_bind_value(statement, i + 1, row.values[static_cast<std::size_t>(i)]);
            bindText(statement, count + 1, row.key);
            step(statement);
        }
    }
    std::size_t size() const { return rows.size(); }

private:
    struct Row {
        std::string key;
        std::vector<sqlite3_value*> values;
    };
    sqlite3_stmt* statement = nullptr;
    std::vector<Row> rows;
};

std::vector<std::string> lineKeysOf(sqlite3* db, const std::string& order)
{
    std::vector<std::string> keys;
    sqlite3_stmt* list = prepare(db, "SELECT tyxuid FROM OrderDetail WHERE OrderID = ?1 ORDER BY NativeID");
    bindText(list, 1, order);
    while (sqlite3_step(list) == SQLITE_ROW)
        keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
    sqlite3_finalize(list);
    return keys;
}

// The header and the lines read back as the screen's reload reads them: every column.
void rawReload(sqlite3* db, const std::string& order)
{
    static const char* const reads[] = {"SELECT * FROM OrderHeader WHERE tyxuid = ?1",
                                        "SELECT * FROM OrderDetail WHERE OrderID = ?1 ORDER BY NativeID"};
    for (const char* sql : reads) {
        sqlite3_stmt* read = prepare(db, sql);
        bindText(read, 1, order);
        while (sqlite3_step(read) == SQLITE_ROW)
            for (int i = 0; i < sqlite3_column_count(read); ++i)
                benchmark::DoNotOptimize(sqlite3_column_text(read, i));
        sqlite3_finalize(read);
    }
}

// On an X server the raw ticket goes on to a window of its own, as the program's paint ends
// in its window's pixels on the server: blitted into the window's surface and updated.
class RawWindow {
public:
    RawWindow(int width, int height)
        : window(SDL_CreateWindow("raw ticket", 0, 0, width, height, SDL_WINDOW_SHOWN))
    {
    }
    ~RawWindow()
    {
        if (window != nullptr)
            SDL_DestroyWindow(window);
    }
    RawWindow(const RawWindow&) = delete;
    RawWindow& operator=(const RawWindow&) = delete;

    bool ready() const { return window != nullptr; }
    void present(cairo_surface_t* picture)
    {
        SDL_Surface* screen = SDL_GetWindowSurface(window);
        if (screen == nullptr)
            return;
        cairo_surface_flush(picture);
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
            cairo_image_surface_get_data(picture), cairo_image_surface_get_width(picture),
            cairo_image_surface_get_height(picture), 32, cairo_image_surface_get_stride(picture),
            SDL_PIXELFORMAT_RGB888);
        if (source == nullptr)
            return;
        SDL_Rect area{0, 0, source->w, source->h};
        SDL_Rect target = area;
        SDL_BlitSurface(source, &area, screen, &target);
        SDL_FreeSurface(source);
        SDL_UpdateWindowSurfaceRects(window, &area, 1);
        SDL_PumpEvents();
    }

private:
    SDL_Window* window;
};

// The raw's window when the frame is on an X server; none on the headless backend.
std::unique_ptr<RawWindow> rawWindowFor(const Shop& s, const RawTicketAsShown& raw, benchmark::State& state)
{
    if (s.backend != native::BackendKind::sdl)
        return nullptr;
    auto window = std::make_unique<RawWindow>(raw.width, raw.height);
    if (!window->ready())
        state.SkipWithError("the raw's window cannot be made");
    return window;
}

// Raw partner of Enter: the line is in memory only, so nothing is written; the ticket's rows
// as they stand after the key drawn again.
void EnterInTheQuantityFieldRaw(benchmark::State& state)
{
    Shop s(state);
    if (!s.ready)
        return;
    App_Sale& sale = *s.sale;
    sale.getSkuField().setText(utf8ToWide(skuOf(4242)));
    s.enter(sale.getSkuField());
    s.prepareTheLine(sale.getCurrentProduct().Sku);
    s.pressEnter();
    s.settle();
    tyxRestaurantSalesReceipt& ticket = sale.getOrderLines();
    if (ticket.getLineCount() != orderLines + 1) {
        state.SkipWithError("the line was not added");
        return;
    }
    RawTicketAsShown raw(ticket);
    if (!raw.same(state, ticket, "sale-after-enter"))
        return;
    const std::unique_ptr<RawWindow> window = rawWindowFor(s, raw, state);
    for (auto _ : state) {
        raw.draw();
        if (window)
            window->present(raw.windowPicture());
    }
    state.counters["ticketWidth"] = raw.width;
    state.counters["rows"] = raw.shown;
}

// Raw partner of Save: the header and the 100 lines, every column, in one transaction, read
// back, and the rows the reloaded ticket shows drawn.
void SaveWithReloadAndRepaintRaw(benchmark::State& state)
{
    Shop s(state);
    if (!s.ready || !s.store(state))
        return;
    sqlite3* db = s.handle();
    const std::string order = s.sale->getOrderUid().toUtf8();
    if (s.sale->loadOrder(s.sale->getOrderUid()) != 1) {
        state.SkipWithError("the order did not load");
        return;
    }
    s.settle();
    RawTicketAsShown raw(s.sale->getOrderLines());
    if (!raw.same(state, s.sale->getOrderLines(), "sale-after-save"))
        return;
    RawRowWriter header(db, "OrderHeader", {order});
    RawRowWriter lines(db, "OrderDetail", lineKeysOf(db, order));
    const std::unique_ptr<RawWindow> window = rawWindowFor(s, raw, state);
    for (auto _ : state) {
        run(db, "BEGIN");
        lines.writeAll();
        header.writeAll();
        run(db, "COMMIT");
        rawReload(db, order);
        raw.draw();
        if (window)
            window->present(raw.windowPicture());
    }
    state.counters["lines"] = static_cast<double>(lines.size());
}

// Raw partner of the record's save: the same header and lines, every column, in one
// transaction.
void OrderRecordSaveAloneRaw(benchmark::State& state)
{
    Shop s(state);
    if (!s.ready || !s.store(state))
        return;
    sqlite3* db = s.handle();
    const std::string order = s.sale->getOrderUid().toUtf8();
    RawRowWriter header(db, "OrderHeader", {order});
    RawRowWriter lines(db, "OrderDetail", lineKeysOf(db, order));
    for (auto _ : state) {
        run(db, "BEGIN");
        lines.writeAll();
        header.writeAll();
        run(db, "COMMIT");
    }
    state.counters["lines"] = static_cast<double>(lines.size());
}

// Each beside its raw partner.
BENCHMARK(EnterInTheQuantityField)->Unit(benchmark::kMillisecond);
BENCHMARK(EnterInTheQuantityFieldRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveWithReloadAndRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveWithReloadAndRepaintRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(OrderRecordSaveAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(OrderRecordSaveAloneRaw)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
