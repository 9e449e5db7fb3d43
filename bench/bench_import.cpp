// The data import of 100,000 products from a "|" file of 31 columns, on the headless
// backend: the preview to the first painted page of its grid, and "Import Now" to its
// summary, next to raw SQLite writing the same rows by one prepared INSERT in one
// transaction, alone and with the two look-ups per row the product save makes (the SKU and
// the duplicate check).
#include "app/dashboards/DataImportDialog.h"
#include "app/records/SchemaCreation.h"
#include "bench/BenchScreens.h"
#include "bench/BenchSqlite.h"
#include "framework/core/App_Software.h"
#include "framework/core/FieldCipher.h"
#include "framework/core/FileChooserHook.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/tyxDatabase.h"
#include "framework/ui/tyxFrame.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int products = 100000;
constexpr int columns = 31;

using benchSqlite::bindText;
using benchSqlite::prepare;
using benchSqlite::run;
using benchSqlite::step;

// One product's 31 fields in the order of the import's product columns.
std::vector<std::string> productFields(int i)
{
    static const char* kinds[] = {"Arabica Coffee Beans", "Darjeeling Loose Tea", "Stoneware Mug", "Oat Biscuits",
                                  "Dark Chocolate Bar", "Glass Water Bottle", "Linen Tea Towel", "Honey Jar"};
    static const char* makes[] = {"Northwind", "Contoso", "Fabrikam", "Tailspin", "Litware"};
    static const char* colours[] = {"Brown", "Green", "Blue", "Natural", "Black"};
    static const char* categories[] = {"Coffee", "Tea", "Kitchen", "Bakery", "Sweets", "Home"};
    const std::string number = std::to_string(100000 + i);
    const double price = 2 + (i % 4000) / 100.0;
    char text[32];
    auto money = [&text](double value) {
        std::snprintf(text, sizeof text, "%.2f", value);
        return std::string(text);
    };
    return {"P-" + number,
            "SKU-" + number,
            "N",
            "N",
            "N",
            categories[i % 6],
            "Grocery",
            "MF-" + std::to_string(i % 9973),
            std::string(kinds[i % 8]) + " " + std::to_string(250 + i % 5 * 250) + " g #" + number,
            makes[i % 5],
            "Classic",
            std::to_string(1 + i % 9) + "00 g",
            colours[i % 5],
            std::to_string(250 + i % 5 * 250) + " g",
            money(price),
            money(price * 0.6),
            money(price),
            money(price * 0.45),
            std::to_string(i % 120),
            "5",
            "200",
            "12",
            "N",
            i % 50 == 0 ? "Y" : "N",
            "N",
            "N",
            "0",
            "2025-03-01",
            "2.5",
            "0",
            "Days"};
}

// The shop's empty database and the products file.
struct Shop {
    Shop()
    {
        folder = benchSqlite::benchFolder("import");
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
        if (!createAllTables(database.get()))
            std::abort();
        file = folder + "/products.txt";
        std::ofstream out(file, std::ios::binary);
        for (int i = 0; i < products; ++i) {
            const std::vector<std::string> fields = productFields(i);
            for (std::size_t c = 0; c < fields.size(); ++c)
                out << (c ? "|" : "") << fields[c];
            out << "\r\n";
        }
        setFileChooserHook([this](const FileChooserRequest&, tyxString& path) {
            path = utf8ToWide(file);
            return true;
        });
        frame = std::make_unique<tyxFrame>();
    }
    ~Shop()
    {
        setFileChooserHook({});
        frame.reset();
        theApplication().setDatabase(nullptr, false);
        database.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    sqlite3* handle() const { return static_cast<sqlite3*>(database->getNativeHandle()); }
    void emptyProducts() const { run(handle(), "DELETE FROM Product"); }

    HeadlessBoxes boxes;
    std::string folder;
    std::string file;
    std::unique_ptr<tyxDatabase> database;
    std::unique_ptr<tyxFrame> frame;
};

Shop& shop()
{
    static Shop instance;
    return instance;
}

// The products file chosen and every column mapped to its own position, as a user would.
void chooseAndMap(DataImportDialog& dialog)
{
    dialog.getImportTypeBox().setSelectedText(u"PRODUCTS");
    SelectionEvent chosen;
    dialog.selectionChanged(chosen);
    ActionEvent press;
    press.sourceId = dialog.getTextFileButton().getId();
    dialog.onAction(press);
    tyxGridCache& mapping = dialog.getMappingGrid();
    for (std::int64_t row = 0; row < mapping.getRowCount(); ++row) {
        mapping.setCellText(row, u"SourceColumnNo", tyxString::fromInt(static_cast<int>(row + 1)));
        ChangeEvent typed;
        typed.setSourceId(mapping.getId());
        typed.row = row;
        dialog.dataChanged(typed);
    }
}

using Clock = std::chrono::steady_clock;

// Preview pressed to the data grid's first page painted: the whole file read into the grid.
void PreviewToFirstPaintedPage(benchmark::State& state)
{
    Shop& s = shop();
    for (auto _ : state) {
        double seconds = 0;
        std::int64_t rows = 0;
        std::int64_t shownRows = 0;
        OpenedOnce<DataImportDialog> dialog;
        dialog.work = [&](DataImportDialog& d) {
            chooseAndMap(d);
            native::pushModalAnswer({1, ""});
            const Clock::time_point start = Clock::now();
            d.previewData();
            d.paintNow();
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
            rows = d.getDataGrid().getRowCount();
            if (d.getDataGrid().getFirstVisibleRow() == 0)
                shownRows = d.getDataGrid().getLastShownRow() + 1;
        };
        dialog.showModal(s.frame.get());
        state.SetIterationTime(seconds);
        if (rows != products || shownRows <= 0)
            state.SkipWithError(("the preview held " + std::to_string(rows) + " rows: " + s.boxes.lastBox).c_str());
        state.counters["rows"] = static_cast<double>(rows);
        state.counters["painted"] = static_cast<double>(shownRows);
    }
}
BENCHMARK(PreviewToFirstPaintedPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// "Import Now" (answered Yes) to its summary box, after an untimed preview.
void ImportNowToSummary(benchmark::State& state)
{
    Shop& s = shop();
    for (auto _ : state) {
        s.emptyProducts();
        double seconds = 0;
        bool imported = false;
        OpenedOnce<DataImportDialog> dialog;
        dialog.work = [&](DataImportDialog& d) {
            chooseAndMap(d);
            native::pushModalAnswer({1, ""});
            d.previewData();
            native::pushModalAnswer({1, ""});
            const Clock::time_point start = Clock::now();
            imported = d.importRows();
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
        };
        dialog.showModal(s.frame.get());
        state.SetIterationTime(seconds);
        const std::string expected = "Data Import: " + std::to_string(products) + " row(s) imported, 0 row(s) skipped.";
        if (!imported || s.boxes.lastBox != expected)
            state.SkipWithError(("the import did not finish: " + s.boxes.lastBox).c_str());
    }
}
BENCHMARK(ImportNowToSummary)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

// The product columns in the file's order, and how each field is bound.
const char* const productColumns[columns] = {
    "ImportedProductID", "Sku",          "IsSerialized",     "IsServiceProduct", "IsRentalProduct",
    "CategoryID",        "DepartmentID", "ManufacturerSku",  "Name",             "Make",
    "Style",             "Weight",       "Color",            "Size",             "Price",
    "WholesalePrice",    "ReturnPrice",  "ProductCost",      "InitialInventory", "MinimumInventory",
    "MaximumInventory",  "ReorderLevel", "IsCombo",          "IsConsignment",    "IsTaxExempt",
    "VATIncluded",       "VATAmount",    "ReleaseDate",      "CommissionRate",   "RentalDurationLength",
    "RentalDurationPeriod"};
constexpr bool numeric[columns] = {false, false, false, false, false, false, false, false, false, false, false,
                                   false, false, false, true,  true,  true,  true,  true,  true,  true,  true,
                                   false, false, false, false, true,  false, true,  true,  false};

void rawInsert(benchmark::State& state, bool withLookUps)
{
    Shop& s = shop();
    sqlite3* db = s.handle();
    std::vector<std::vector<std::string>> rows;
    rows.reserve(products);
    for (int i = 0; i < products; ++i)
        rows.push_back(productFields(i));
    std::string names = "tyxuid, lastupdatedate, lastupdatetime, updatedatetime, isactive, CreatedDate, "
                        "CurrentInventory";
    std::string markers = "?1, '20260101', '120000', '20260101120000', 'Y', '20260101', ?21";
    for (int c = 0; c < columns; ++c) {
        names += std::string(", ") + productColumns[c];
        markers += ", ?" + std::to_string(c + 2);
    }
    for (auto _ : state) {
        state.PauseTiming();
        s.emptyProducts();
        state.ResumeTiming();
        sqlite3_stmt* insert = prepare(db, ("INSERT INTO Product (" + names + ") VALUES (" + markers + ")").c_str());
        sqlite3_stmt* bySku = prepare(db, "SELECT tyxuid FROM Product WHERE Sku = ?1 COLLATE NOCASE AND isactive = 'Y'");
        sqlite3_stmt* duplicate = prepare(db, "SELECT tyxuid FROM Product WHERE Sku = ?1 COLLATE NOCASE AND Name = ?2 "
                                              "COLLATE NOCASE AND isactive = 'Y' LIMIT 1");
        run(db, "BEGIN IMMEDIATE");
        for (int i = 0; i < products; ++i) {
            const std::vector<std::string>& fields = rows[static_cast<std::size_t>(i)];
            if (withLookUps) {
                bindText(bySku, 1, fields[1]);
                while (sqlite3_step(bySku) == SQLITE_ROW) {
                }
                sqlite3_reset(bySku);
                bindText(duplicate, 1, fields[1]);
                bindText(duplicate, 2, fields[8]);
                while (sqlite3_step(duplicate) == SQLITE_ROW) {
                }
                sqlite3_reset(duplicate);
            }
            bindText(insert, 1, "2026010112000000031415926" + std::to_string(i));
            for (int c = 0; c < columns; ++c) {
                if (numeric[c])
                    sqlite3_bind_double(insert, c + 2, std::strtod(fields[static_cast<std::size_t>(c)].c_str(), nullptr));
                else
                    bindText(insert, c + 2, fields[static_cast<std::size_t>(c)]);
            }
            step(insert);
        }
        run(db, "COMMIT");
        sqlite3_finalize(duplicate);
        sqlite3_finalize(bySku);
        sqlite3_finalize(insert);
    }
    state.counters["rows"] = products;
}

void RawSqliteOneInsertPerRow(benchmark::State& state) { rawInsert(state, false); }
BENCHMARK(RawSqliteOneInsertPerRow)->Unit(benchmark::kMillisecond)->Iterations(3);

void RawSqliteInsertWithTwoLookUps(benchmark::State& state) { rawInsert(state, true); }
BENCHMARK(RawSqliteInsertWithTwoLookUps)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
