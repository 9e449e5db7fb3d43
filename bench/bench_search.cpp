// The search dialogs on a shop of 100,000 customers and 100,000 products with realistic
// names, headless. Each path is timed from "Find Matches" (the panel's filter and reload)
// to the painted first page of the grid, or for the product look-up the whole call, next
// to raw SQLite prepared statements doing what any such screen must: the count and the
// first 50 rows in the dialog's order ("Raw" in the name).
//
//   customer contains, common   last name contains "son" (thousands of matches)
//   customer contains, rare     last name contains "quix" (three matches)
//   product name contains       name contains "steel"
//   product look-up by SKU      the sale screen's finder with a unique SKU, beside the
//                               indexed equality read of that SKU (and the "contains"
//                               scan it needs only when no SKU is the text itself)
//
// The raw side reads as the layer does for a value that may occur anywhere: a count, then
// the first rows through the Name index when many match, or by a scan and a sort
// ("+Name") when few do; the rare case also shows the walk of the Name index.
#include "app/records/SchemaCreation.h"
#include "app/sales/SaleHooks.h"
#include "app/search/CustomerSearchDialog.h"
#include "app/search/ProductLookup.h"
#include "app/search/ProductSearchDialog.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/tyxDatabase.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"
#include "framework/platform/Surface.h"
#include "framework/ui/tyxGraphics.h"

#include "BenchSqlite.h"

#include <benchmark/benchmark.h>
#include <pango/pangocairo.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int customerRows = 100000;
constexpr int productRows = 100000;
constexpr int gridWidth = 740;
constexpr int gridHeight = 300;

const char* const firstNames[] = {
    "James", "Mary", "Robert", "Patricia", "John", "Jennifer", "Michael", "Linda", "David", "Elizabeth", "William",
    "Barbara", "Richard", "Susan", "Joseph", "Jessica", "Thomas", "Sarah", "Charles", "Karen", "Daniel", "Lisa",
    "Matthew", "Nancy", "Anthony", "Betty", "Mark", "Sandra", "Donald", "Margaret", "Steven", "Ashley", "Paul",
    "Kimberly", "Andrew", "Emily", "Joshua", "Donna", "Kenneth", "Michelle", "Kevin", "Carol", "Brian", "Amanda",
    "George", "Melissa", "Timothy", "Deborah", "Ronald", "Stephanie", "Jason", "Rebecca", "Edward", "Laura",
    "Jeffrey", "Helen", "Ryan", "Sharon", "Jacob", "Cynthia", "Gary", "Kathleen", "Nicholas", "Amy", "Eric",
    "Shirley", "Jonathan", "Angela", "Stephen", "Anna", "Larry", "Ruth", "Justin", "Brenda", "Scott", "Pamela",
    "Brandon", "Nicole", "Benjamin", "Katherine", "Samuel", "Samantha", "Gregory", "Christine", "Alexander",
    "Emma", "Patrick", "Catherine", "Frank", "Debra", "Raymond", "Virginia", "Jack", "Rachel", "Dennis", "Carolyn",
    "Priya", "Aiko", "Tomás", "Lena"};
const char* const lastNames[] = {
    "Smith", "Johnson", "Williams", "Brown", "Jones", "Garcia", "Miller", "Davis", "Rodriguez", "Martinez",
    "Hernandez", "Lopez", "Gonzalez", "Wilson", "Anderson", "Thomas", "Taylor", "Moore", "Jackson", "Martin",
    "Lee", "Perez", "Thompson", "White", "Harris", "Sanchez", "Clark", "Ramirez", "Lewis", "Robinson", "Walker",
    "Young", "Allen", "King", "Wright", "Scott", "Torres", "Nguyen", "Hill", "Flores", "Green", "Adams", "Nelson",
    "Baker", "Hall", "Rivera", "Campbell", "Mitchell", "Carter", "Roberts", "Gomez", "Phillips", "Evans", "Turner",
    "Diaz", "Parker", "Cruz", "Edwards", "Collins", "Reyes", "Stewart", "Morris", "Morales", "Murphy", "Cook",
    "Rogers", "Gutierrez", "Ortiz", "Morgan", "Cooper", "Peterson", "Bailey", "Reed", "Kelly", "Howard", "Ramos",
    "Kim", "Cox", "Ward", "Richardson", "Watson", "Brooks", "Chavez", "Wood", "James", "Bennett", "Gray", "Mendoza",
    "Ruiz", "Hughes", "Price", "Alvarez", "Castillo", "Sanders", "Patel", "Myers", "Long", "Ross", "Foster",
    "Jimenez", "Powell", "Jenkins", "Perry", "Russell", "Sullivan", "Bell", "Coleman", "Butler", "Henderson",
    "Barnes", "Gonzales", "Fisher", "Vasquez", "Simmons", "Romero", "Jordan", "Patterson", "Alexander", "Hamilton",
    "Graham", "Reynolds", "Griffin", "Wallace", "Moreno", "West", "Cole", "Hayes", "Bryant", "Herrera", "Gibson",
    "Ellis", "Tran", "Medina", "Aguilar", "Stevens", "Murray", "Ford", "Castro", "Marshall", "Owens", "Harrison",
    "Fernandez", "McDonald", "Woods", "Washington", "Kennedy", "Wells", "Vargas", "Henry", "Chen", "Freeman",
    "Webb", "Tucker", "Guzman", "Burns", "Crawford", "Olson", "Simpson", "Porter", "Hunter", "Gordon", "Mendez",
    "Silva", "Shaw", "Snyder", "Mason", "Dixon", "Munoz", "Hunt", "Hicks", "Holmes", "Palmer", "Wagner", "Black",
    "Robertson", "Boyd", "Rose", "Stone", "Salazar", "Fox", "Warren", "Mills", "Meyer", "Rice", "Schmidt", "Garza",
    "Daniels", "Ferguson", "Nichols", "Stephens", "Soto", "Weaver", "Ryan", "Gardner", "Payne", "Grant", "Dunn",
    "Kelley", "Spencer", "Hawkins", "Arnold", "Pierce", "Vazquez", "Hansen", "Peters", "Santos", "Hart", "Bradley",
    "Knight", "Elliott", "Cunningham", "Duncan", "Armstrong", "Hudson", "Carroll", "Lane", "Riley", "Andrews",
    "Alvarado", "Ray", "Delgado", "Berry", "Perkins", "Hoffman", "Johnston", "Matthews", "Pena", "Richards",
    "Natarajan", "Tanaka", "O'Brien", "Whitfield", "Greenberg", "Hoffmann"};
const char* const streets[] = {"Main St", "Oak Ave", "Maple St", "Cedar Blvd", "Pine Hollow", "Harbor Road",
                               "Birch Lane", "Summit Ave", "River Dr", "Orchard Way", "Elm Court", "Lake St"};
const char* const adjectives[] = {"Stainless", "Classic", "Deluxe", "Compact", "Heavy Duty", "Organic", "Premium",
                                  "Wireless", "Vintage", "Ergonomic", "Portable", "Rustic", "Smart", "Eco",
                                  "Professional", "Mini"};
const char* const materials[] = {"Steel", "Oak", "Cotton", "Bamboo", "Leather", "Ceramic", "Glass", "Copper",
                                 "Wool", "Silicone", "Aluminium", "Linen"};
const char* const nouns[] = {"Water Bottle", "Cutting Board", "Tote Bag", "Desk Lamp", "Coffee Mug", "Notebook",
                             "Chef Knife", "Frying Pan", "Throw Blanket", "Phone Case", "Backpack", "Wall Clock",
                             "Candle", "Planter", "Headphones", "Sunglasses", "Wallet", "Teapot", "Stool",
                             "Picture Frame"};
const char* const sizes[] = {"Small", "Medium", "Large", "XL", "250ml", "500ml", "750ml", "1L"};

template <typename T, std::size_t N>
constexpr std::size_t countOf(const T (&)[N])
{
    return N;
}

void fillCustomers(sqlite3* db)
{
    benchSqlite::run(db, "BEGIN");
    sqlite3_stmt* insert = benchSqlite::prepare(
        db, "INSERT INTO Customer (tyxuid, lastupdatedate, lastupdatetime, isactive, FirstName, LastName, Name, "
            "AddressLine1, AddressLine2, Telephone, Email) VALUES (?, ?, ?, 'Y', ?, ?, ?, ?, ?, ?, ?)");
    for (int i = 0; i < customerRows; ++i) {
        const std::string first = firstNames[(static_cast<std::size_t>(i) * 7919) % countOf(firstNames)];
        // Three customers carry a rare name.
        const std::string last = i % 33331 == 17 ? "Quixley"
                                                 : lastNames[(static_cast<std::size_t>(i) * 104729 / 7) % countOf(lastNames)];
        char date[16], time[16], phone[32], address[64], key[32];
        std::snprintf(key, sizeof key, "C%08d", i);
        std::snprintf(date, sizeof date, "2025%02d%02d", 1 + i % 12, 1 + i % 28);
        std::snprintf(time, sizeof time, "%06d", (i * 7919) % 235959);
        std::snprintf(phone, sizeof phone, "503-555-%04d", i % 10000);
        std::snprintf(address, sizeof address, "%d %s", 1 + (i * 37) % 9999, streets[i % countOf(streets)]);
        const std::string values[] = {key, date, time, first, last, first + " " + last, address, "Portland, OR 97204",
                                      phone, first + "." + last + "@example.com"};
        for (int c = 0; c < 10; ++c)
            benchSqlite::bindText(insert, c + 1, values[c]);
        benchSqlite::step(insert);
    }
    sqlite3_finalize(insert);
    benchSqlite::run(db, "COMMIT");
}

void fillProducts(sqlite3* db)
{
    benchSqlite::run(db, "BEGIN");
    sqlite3_stmt* insert = benchSqlite::prepare(
        db, "INSERT INTO Product (tyxuid, lastupdatedate, lastupdatetime, isactive, Sku, Name, Size, Weight, Price, "
            "CurrentInventory, IsSerialized) VALUES (?, ?, ?, 'Y', ?, ?, ?, ?, ?, ?, 'N')");
    for (int i = 0; i < productRows; ++i) {
        char key[32], date[16], time[16], sku[32], weight[16], price[16], stock[16];
        std::snprintf(key, sizeof key, "P%08d", i);
        std::snprintf(date, sizeof date, "2025%02d%02d", 1 + i % 12, 1 + i % 28);
        std::snprintf(time, sizeof time, "%06lld", static_cast<long long>(i) * 104729 % 235959);
        std::snprintf(sku, sizeof sku, "SKU-%06lld", static_cast<long long>(i) * 7919 % 1000003);
        std::snprintf(weight, sizeof weight, "%d g", 50 + i % 950);
        std::snprintf(price, sizeof price, "%d.%02d", 1 + i % 300, i % 100);
        std::snprintf(stock, sizeof stock, "%d", i % 250);
        const std::string name = std::string(adjectives[i % countOf(adjectives)]) + " "
                                 + materials[(i / 16) % countOf(materials)] + " " + nouns[(i / 192) % countOf(nouns)];
        const std::string values[] = {key, date, time, sku, name, sizes[i % countOf(sizes)], weight, price, stock};
        for (int c = 0; c < 9; ++c)
            benchSqlite::bindText(insert, c + 1, values[c]);
        benchSqlite::step(insert);
    }
    sqlite3_finalize(insert);
    benchSqlite::run(db, "COMMIT");
}

void dropIndexes(sqlite3* db, const char* table)
{
    sqlite3_stmt* list = benchSqlite::prepare(
        db, (std::string("SELECT name FROM sqlite_master WHERE type='index' AND sql IS NOT NULL AND tbl_name='") + table
             + "'")
                .c_str());
    std::vector<std::string> names;
    while (sqlite3_step(list) == SQLITE_ROW)
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
    sqlite3_finalize(list);
    for (const std::string& name : names)
        benchSqlite::run(db, ("DROP INDEX \"" + name + "\"").c_str());
}

struct Fixture {
    Fixture()
    {
        native::initialize(native::BackendKind::headless);
        native::setUnexpectedBoxHandler([](const std::string& text) { std::fprintf(stderr, "box: %s\n", text.c_str()); });
        folder = benchSqlite::benchFolder("search");
        theApplication().initFolders(utf8ToWide(folder), utf8ToWide(folder + "/images"),
                                     utf8ToWide(folder + "/Vexa.ini"));
        const std::string path = folder + "/shop.db";
        database = std::make_unique<tyxDatabase>();
        database->setDatabaseType(IDatabase::typeSqlite);
        database->connect(utf8ToWide(path), u"", u"", u"", u"", u"", 0);
        if (!createAllTables(database.get()))
            std::abort();
        database->disconnect();
        const auto started = std::chrono::steady_clock::now();
        {
            // The rows go in through a plain connection of their own, without the indexes,
            // which the schema creation then makes again in one pass each.
            sqlite3* raw = nullptr;
            if (sqlite3_open(path.c_str(), &raw) != SQLITE_OK)
                std::abort();
            dropIndexes(raw, "Customer");
            dropIndexes(raw, "Product");
            auto phase = [&](const char* name) {
                std::fprintf(stderr, "%s: %.1f s\n", name,
                             std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
            };
            phase("indexes dropped");
            fillCustomers(raw);
            phase("customers");
            fillProducts(raw);
            phase("products");
            sqlite3_close(raw);
        }
        database->connect(utf8ToWide(path), u"", u"", u"", u"", u"", 0);
        theApplication().setDatabase(database.get(), false);
        if (!createAllTables(database.get()))
            std::abort();
        db = static_cast<sqlite3*>(database->getNativeHandle());
        benchSqlite::run(db, "ANALYZE");
        benchSqlite::run(db, "PRAGMA wal_checkpoint(TRUNCATE)");
        std::fprintf(stderr, "fixture: %.1f s\n",
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        surface.create(gridWidth, gridHeight);
        drawable.getNativeGraphic()->attachDC(&surface);
    }
    ~Fixture()
    {
        theApplication().setDatabase(nullptr, false);
        database.reset();
        std::filesystem::remove_all(folder);
    }
    std::string folder;
    std::unique_ptr<tyxDatabase> database;
    sqlite3* db = nullptr;
    native::Surface surface;
    tyxGraphics drawable;
};

Fixture& fixture()
{
    static Fixture made;
    return made;
}

// "Find Matches" with one value on a freshly shown list, then the paint of the grid.
void findAndPaint(benchmark::State& state, SearchDialog& dialog, const char16_t* column, const char16_t* value)
{
    Fixture& made = fixture();
    tyxGridDatabase& grid = dialog.getGrid();
    grid.setRowNumbersVisible(false);
    grid.setCaption(dialog.getTitle());
    grid.setSize(gridWidth, gridHeight);
    std::int64_t rows = 0;
    for (auto _ : state) {
        dialog.resetFilters();
        dialog.addFilter(column, u"contains", value);
        dialog.reload();
        grid.paint(&made.drawable, tyxRect(0, 0, gridWidth, gridHeight));
        rows = grid.getRowCount();
    }
    state.counters["matches"] = static_cast<double>(rows);
    state.counters["shown"] = static_cast<double>(grid.getLastShownRow() + 1);
}

// The raw side's paint of the first page: a header and the rows that fit, each cell
// framed and its text laid out by Pango, on a surface of the grid's size.
struct RawPage {
    RawPage()
        : surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, gridWidth, gridHeight)), cr(cairo_create(surface)),
          layout(pango_cairo_create_layout(cr)), font(pango_font_description_from_string("Arial 10"))
    {
        pango_layout_set_font_description(layout, font);
    }
    ~RawPage()
    {
        pango_font_description_free(font);
        g_object_unref(layout);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    RawPage(const RawPage&) = delete;
    RawPage& operator=(const RawPage&) = delete;
    void paint(const std::vector<std::vector<std::string>>& rows, int columns)
    {
        constexpr int rowHeight = 20;
        const double cellWidth = static_cast<double>(gridWidth) / columns;
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_line_width(cr, 1);
        const int fit = gridHeight / rowHeight - 1;
        for (int r = -1; r < fit && r < static_cast<int>(rows.size()); ++r) {
            const double y = (r + 1) * rowHeight;
            for (int c = 0; c < columns; ++c) {
                cairo_rectangle(cr, c * cellWidth + 0.5, y + 0.5, cellWidth, rowHeight);
                cairo_stroke(cr);
                const char* text =
                    r < 0 ? "Column" : rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].c_str();
                pango_layout_set_text(layout, text, -1);
                cairo_move_to(cr, c * cellWidth + 3, y + 2);
                pango_cairo_show_layout(cr, layout);
            }
        }
        cairo_surface_flush(surface);
    }
    cairo_surface_t* surface;
    cairo_t* cr;
    PangoLayout* layout;
    PangoFontDescription* font;
};

// The raw side: the count and the first 50 rows in the same order, prepared once, and the
// paint of the first page.
void countAndFirstRows(benchmark::State& state, const char* table, const char* column, const char* pattern,
                       const char* columns, const char* order)
{
    sqlite3* db = fixture().db;
    const std::string where = std::string(" FROM ") + table + " WHERE " + column
                              + " LIKE ?1 ESCAPE '!' AND (isactive <> 'N' OR isactive IS NULL)";
    sqlite3_stmt* count = benchSqlite::prepare(db, ("SELECT count(*)" + where).c_str());
    sqlite3_stmt* first = benchSqlite::prepare(
        db, (std::string("SELECT ") + columns + where + " ORDER BY " + order + " LIMIT 50").c_str());
    benchSqlite::bindText(count, 1, pattern);
    benchSqlite::bindText(first, 1, pattern);
    std::int64_t matches = 0;
    RawPage page;
    std::vector<std::vector<std::string>> rows;
    const int shown = sqlite3_column_count(first) - 1; // the key is not shown
    for (auto _ : state) {
        sqlite3_step(count);
        matches = sqlite3_column_int64(count, 0);
        sqlite3_reset(count);
        rows.clear();
        while (sqlite3_step(first) == SQLITE_ROW) {
            std::vector<std::string>& row = rows.emplace_back();
            for (int c = 1; c <= shown; ++c) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(first, c));
                row.emplace_back(text ? text : "");
            }
        }
        sqlite3_reset(first);
        page.paint(rows, shown);
    }
    sqlite3_finalize(count);
    sqlite3_finalize(first);
    state.counters["matches"] = static_cast<double>(matches);
}

const char* const customerColumns = "tyxuid, FirstName, LastName, AddressLine1, Telephone, Name";
const char* const productColumns = "tyxuid, Name, weight, size, price, CurrentInventory";

void BM_CustomerContainsCommon(benchmark::State& state)
{
    fixture();
    CustomerSearchDialog dialog(1, 1, 0, 0);
    findAndPaint(state, dialog, u"lastname", u"son");
}
BENCHMARK(BM_CustomerContainsCommon)->Unit(benchmark::kMillisecond);

void BM_CustomerContainsCommonRaw(benchmark::State& state)
{
    countAndFirstRows(state, "Customer", "LastName", "%son%", customerColumns, "Name, NativeID");
}
BENCHMARK(BM_CustomerContainsCommonRaw)->Unit(benchmark::kMillisecond);

void BM_CustomerContainsRare(benchmark::State& state)
{
    fixture();
    CustomerSearchDialog dialog(1, 1, 0, 0);
    findAndPaint(state, dialog, u"lastname", u"quix");
}
BENCHMARK(BM_CustomerContainsRare)->Unit(benchmark::kMillisecond);

void BM_CustomerContainsRareRaw(benchmark::State& state)
{
    countAndFirstRows(state, "Customer", "LastName", "%quix%", customerColumns, "+Name, +NativeID");
}
BENCHMARK(BM_CustomerContainsRareRaw)->Unit(benchmark::kMillisecond);

// The same first rows read through the Name index: a walk of the whole index with a row
// read per entry, what a rare value's first window costs that way.
void BM_CustomerContainsRareByNameIndexRaw(benchmark::State& state)
{
    countAndFirstRows(state, "Customer", "LastName", "%quix%", customerColumns, "Name, NativeID");
}
BENCHMARK(BM_CustomerContainsRareByNameIndexRaw)->Unit(benchmark::kMillisecond);

void BM_ProductNameContains(benchmark::State& state)
{
    fixture();
    ProductSearchDialog dialog;
    findAndPaint(state, dialog, u"name", u"steel");
}
BENCHMARK(BM_ProductNameContains)->Unit(benchmark::kMillisecond);

void BM_ProductNameContainsRaw(benchmark::State& state)
{
    countAndFirstRows(state, "Product", "Name", "%steel%", productColumns, "Name, NativeID");
}
BENCHMARK(BM_ProductNameContainsRaw)->Unit(benchmark::kMillisecond);

// The SKU of the product row picked by the iteration: another row each time, spread over
// the table, so that no look-up reads pages the one before it left in the cache.
std::string skuOfIteration(long long& iteration)
{
    const long long row = iteration++ * 7727 % productRows;
    char sku[32];
    std::snprintf(sku, sizeof sku, "SKU-%06lld", row * 7919 % 1000003);
    return sku;
}

// As the sale screen takes a typed SKU: a fresh record through its finder, kept as the
// screen's current product.
void BM_FindProductByUniqueSku(benchmark::State& state)
{
    fixture();
    ProductRecord current;
    long long iteration = 0;
    for (auto _ : state) {
        const tyxString sku = utf8ToWide(skuOfIteration(iteration));
        ProductRecord product;
        bool cancelled = false;
        const int found = saleFindProduct(nullptr, sku, u"", product, cancelled);
        current = std::move(product);
        benchmark::DoNotOptimize(current);
        if (found != 1 || current.Sku != sku) {
            state.SkipWithError("the SKU was not found");
            break;
        }
    }
}
BENCHMARK(BM_FindProductByUniqueSku)->Unit(benchmark::kMicrosecond);

// What a look-up of a whole SKU needs: the active rows with that SKU through the SKU
// index (declared NOCASE, as the layer compares it), every column of each read.
void BM_FindProductByUniqueSkuRaw(benchmark::State& state)
{
    sqlite3* db = fixture().db;
    sqlite3_stmt* exact = benchSqlite::prepare(
        db, "SELECT * FROM Product WHERE Sku = ?1 COLLATE NOCASE AND (isactive <> 'N' OR isactive IS NULL) "
            "ORDER BY lastupdatedate DESC, lastupdatetime DESC, NativeID DESC");
    long long iteration = 0;
    for (auto _ : state) {
        const std::string sku = skuOfIteration(iteration);
        benchSqlite::bindText(exact, 1, sku);
        int read = 0;
        while (sqlite3_step(exact) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(exact); ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(exact, c));
            ++read;
        }
        sqlite3_reset(exact);
        if (read != 1) {
            state.SkipWithError("the SKU was not found once");
            break;
        }
    }
    sqlite3_finalize(exact);
}

// The scan for SKUs containing a text, which the look-up now runs only when no SKU is
// the text itself.
void BM_FindProductBySkuPartRaw(benchmark::State& state)
{
    countAndFirstRows(state, "Product", "Sku", "%SKU-948815%", productColumns,
                      "lastupdatedate DESC, lastupdatetime DESC, NativeID DESC");
}
BENCHMARK(BM_FindProductBySkuPartRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindProductByUniqueSkuRaw)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
