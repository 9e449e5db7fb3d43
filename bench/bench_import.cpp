// The data import of 100,000 products from a "|" file of 31 columns, on the headless
// backend: the preview to the first painted page of its grid, and "Import Now" to its
// summary, next to raw SQLite writing the same rows by one prepared INSERT in one
// transaction, alone and with the two look-ups per row the product save makes (the SKU and
// the duplicate check).
//
// Workbooks made to cost memory and time (tests/support/HostileWorkbooks.h), and a products
// workbook just under the cell limit: from the workbook button to the refusal's box, or to
// the preview's first painted page (the mapping the user types in between untimed), each
// meant to take under 5 s. Beside them liborcus loads the files a library can load whole
// (it has no limit: the repeated ranges of the others it would fill cell by cell).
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
#include "tests/support/HostileWorkbooks.h"

#include <benchmark/benchmark.h>
#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/document.hpp>
#include <orcus/spreadsheet/factory.hpp>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Sets the lines of the products file, the rows the preview must hold and the count in the
// import's expected summary, so a change here carries through to all three.
constexpr int products = 100000;
// Must equal the number of strings productFields returns: rawInsert reads the fields,
// productColumns and numeric by the same index, 0 to 30.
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
    // Adding 100000 keeps the number at six digits for each product, 100000 to 199999, so no two
    // products share an ID, a SKU or a name.
    const std::string number = std::to_string(100000 + i);
    // Prices run from 2.00 to 41.99 and then repeat: i = 4123 leaves 123, which gives 2 + 1.23 =
    // 3.23.
    const double price = 2 + (i % 4000) / 100.0;
    char text[32];
    // Each call overwrites the one shared buffer and returns its own string, so the four amounts
    // in the list below don't disturb each other.
    auto money = [&text](double value) {
        std::snprintf(text, sizeof text, "%.2f", value);
        return std::string(text);
    };
    // The positions matter: rawInsert takes field 1 as the SKU and field 8 as the name. For i = 7
    // the name is "Honey Jar 750 g #100007" (7 % 5 = 2, 250 + 2 * 250), the category "Tea" and the
    // price "2.07". No field may hold "|", "<" or "&", as the text file and the sheet's XML are
    // written without escaping.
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
        // Set before the application and the database start, so temporary files that follow TMPDIR
        // land in the bench folder and go with it in the destructor.
        setenv("TMPDIR", folder.c_str(), 1);
        setenv("VEXAPOS_DATA_DIR", folder.c_str(), 1);
        static const unsigned char key[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
        setFieldCipherKey(key);
        theApplication().initFolders(utf8ToWide(folder), utf8ToWide(folder + "/images"),
                                     utf8ToWide(folder + "/Vexa.ini"));
        App_Software::instance()->setEditionForTesting(u"VexaWholesale");
        // The application is handed the bare pointer while this unique_ptr stays the owner, which
        // is why the destructor takes the database back out of the application before it frees it.
        database = std::make_unique<tyxDatabase>();
        database->setDatabaseType(IDatabase::typeSqlite);
        if (!database->connect(utf8ToWide(folder + "/shop.db"), u"", u"", u"", u"", u"", 0))
            std::abort();
        theApplication().setDatabase(database.get(), false);
        // No benchmark can run without the tables, so a failure here ends the whole program, as a
        // failed connection does.
        if (!createAllTables(database.get()))
            std::abort();
        file = folder + "/products.txt";
        // Binary mode writes the "\r\n" line ends as they stand. The stream closes when the
        // constructor returns, so the file is complete before shop() hands the Shop to a
        // benchmark.
        std::ofstream out(file, std::ios::binary);
        for (int i = 0; i < products; ++i) {
            const std::vector<std::string> fields = productFields(i);
            for (std::size_t c = 0; c < fields.size(); ++c)
                out << (c ? "|" : "") << fields[c];
            out << "\r\n";
        }
        // Stands in for the user's file choice: an empty "chosen" gives the products file,
        // otherwise the workbook named there. The hook holds "this", so it must not outlive the
        // Shop.
        setFileChooserHook([this](const FileChooserRequest&, tyxString& path) {
            path = utf8ToWide(chosen.empty() ? file : chosen);
            return true;
        });
        frame = std::make_unique<tyxFrame>();
    }
    // Undoes the set-up in reverse: the hook that points at this object, then the window, then the
    // application's pointer to the database, then the database, and only then the folder its file
    // lies in. The error code keeps remove_all from throwing out of a destructor.
    ~Shop()
    {
        setFileChooserHook({});
        frame.reset();
        theApplication().setDatabase(nullptr, false);
        database.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // The cast holds because the constructor chose the SQLite database type. The raw inserts thus
    // run on the application's own connection, with its tables and settings.
    sqlite3* handle() const { return static_cast<sqlite3*>(database->getNativeHandle()); }
    // Clears only the Product table; whatever else an import has written stays for the next round.
    void emptyProducts() const { run(handle(), "DELETE FROM Product"); }

    // As the first member it is built before the constructor's body runs and destroyed after the
    // window and the database. The benchmarks read lastBox to tell a finished import or a refusal.
    HeadlessBoxes boxes;
    std::string folder;
    std::string file;
    std::string chosen; // the file the chooser gives, when not the products file
    std::unique_ptr<tyxDatabase> database;
    std::unique_ptr<tyxFrame> frame;
};

Shop& shop()
{
    // Built by the first benchmark that asks for it, before that benchmark's timed loop, then
    // shared by the later ones and destroyed at program exit.
    static Shop instance;
    return instance;
}

void mapEveryColumn(DataImportDialog& dialog);

// The products file chosen and every column mapped to its own position, as a user would.
void chooseAndMap(DataImportDialog& dialog)
{
    // The type is chosen before the file, and the selection event is sent by hand to stand for the
    // user's click.
    dialog.getImportTypeBox().setSelectedText(u"PRODUCTS");
    SelectionEvent chosen;
    dialog.selectionChanged(chosen);
    ActionEvent press;
    // The source id is how onAction tells this button from the dialog's others. The file it loads
    // comes from the chooser hook in Shop.
    press.sourceId = dialog.getTextFileButton().getId();
    dialog.onAction(press);
    mapEveryColumn(dialog);
}

// Each target column fed by the source column of its own position, as a user would type.
void mapEveryColumn(DataImportDialog& dialog)
{
    tyxGridCache& mapping = dialog.getMappingGrid();
    // Source columns are numbered from 1 and grid rows from 0, so row 0 gets "1" and row 30 gets
    // "31". It runs over the grid's own row count, so the file must have at least that many
    // columns.
    for (std::int64_t row = 0; row < mapping.getRowCount(); ++row) {
        mapping.setCellText(row, u"SourceColumnNo", tyxString::fromInt(static_cast<int>(row + 1)));
        // Each cell is followed by the event an edit would raise, carrying the grid's id and the
        // row, so that the dialog handles the value as typed input.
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
        // A new dialog for each iteration, so no loaded file or mapping carries over from the one
        // before.
        OpenedOnce<DataImportDialog> dialog;
        // The work captures this iteration's locals by reference, which holds because showModal is
        // called while they are still in scope.
        dialog.work = [&](DataImportDialog& d) {
            chooseAndMap(d);
            // The answer is queued before the call that asks, as no user is there to press a
            // button.
            native::pushModalAnswer({1, ""});
            const Clock::time_point start = Clock::now();
            d.previewData();
            // Painting is forced inside the timed span; otherwise the first page would be drawn
            // after the clock stopped, or not at all.
            d.paintNow();
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
            rows = d.getDataGrid().getRowCount();
            // The last shown row is an index, so rows 0 to 39 on screen count as 40. If the grid
            // isn't at its top the count stays 0 and the check below reports an error.
            if (d.getDataGrid().getFirstVisibleRow() == 0)
                shownRows = d.getDataGrid().getLastShownRow() + 1;
        };
        dialog.showModal(s.frame.get());
        state.SetIterationTime(seconds);
        // A preview that was refused or cut short would look like a very fast one, so a wrong row
        // count, or nothing painted, fails the run and shows the last box.
        if (rows != products || shownRows <= 0)
            state.SkipWithError(("the preview held " + std::to_string(rows) + " rows: " + s.boxes.lastBox).c_str());
        state.counters["rows"] = static_cast<double>(rows);
        state.counters["painted"] = static_cast<double>(shownRows);
    }
}
// UseManualTime makes the benchmark report the seconds given to SetIterationTime, which leaves
// opening the dialog, loading the file and mapping out of the result.
BENCHMARK(PreviewToFirstPaintedPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// "Import Now" (answered Yes) to its summary box, after an untimed preview.
void ImportNowToSummary(benchmark::State& state)
{
    Shop& s = shop();
    for (auto _ : state) {
        // The second iteration imports the same SKUs again; with the first one's rows still there
        // it would be timing duplicates.
        s.emptyProducts();
        double seconds = 0;
        bool imported = false;
        OpenedOnce<DataImportDialog> dialog;
        dialog.work = [&](DataImportDialog& d) {
            chooseAndMap(d);
            native::pushModalAnswer({1, ""});
            d.previewData();
            // A second answer, for the import's own question; the first was for the preview. It is
            // queued before the clock starts.
            native::pushModalAnswer({1, ""});
            const Clock::time_point start = Clock::now();
            imported = d.importRows();
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
        };
        dialog.showModal(s.frame.get());
        state.SetIterationTime(seconds);
        // Compared word for word with the box, so a change to the dialog's summary text must be
        // made here too. Even one skipped row fails the run.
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
// True marks the fields bound as doubles: 14 to 21 (Price to ReorderLevel), 26 (VATAmount), 28
// (CommissionRate) and 29 (RentalDurationLength). The rest are bound as text. The order must
// follow productColumns.
constexpr bool numeric[columns] = {false, false, false, false, false, false, false, false, false, false, false,
                                   false, false, false, true,  true,  true,  true,  true,  true,  true,  true,
                                   false, false, false, false, true,  false, true,  true,  false};

// Both raw benchmarks share this body, so their difference is the cost of the look-ups alone.
void rawInsert(benchmark::State& state, bool withLookUps)
{
    Shop& s = shop();
    sqlite3* db = s.handle();
    // All rows are made in memory before the loop, so building the strings isn't counted against
    // SQLite.
    std::vector<std::vector<std::string>> rows;
    rows.reserve(products);
    for (int i = 0; i < products; ++i)
        rows.push_back(productFields(i));
    std::string names = "tyxuid, lastupdatedate, lastupdatetime, updatedatetime, isactive, CreatedDate, "
                        "CurrentInventory";
    std::string markers = "?1, '20260101', '120000', '20260101120000', 'Y', '20260101', ?21";
    for (int c = 0; c < columns; ++c) {
        names += std::string(", ") + productColumns[c];
        // Parameter 1 is the row's tyxuid and SQLite counts from 1, so field c is bound at c + 2:
        // field 0 at ?2, field 30 at ?32. The binding loop below uses the same offset.
        markers += ", ?" + std::to_string(c + 2);
    }
    for (auto _ : state) {
        // Emptying the table is needed before each round but is no part of the insert, so the
        // clock stands still for it.
        state.PauseTiming();
        s.emptyProducts();
        state.ResumeTiming();
        sqlite3_stmt* insert = prepare(db, ("INSERT INTO Product (" + names + ") VALUES (" + markers + ")").c_str());
        sqlite3_stmt* bySku = prepare(db, "SELECT tyxuid FROM Product WHERE Sku = ?1 COLLATE NOCASE AND isactive = 'Y'");
        sqlite3_stmt* duplicate = prepare(db, "SELECT tyxuid FROM Product WHERE Sku = ?1 COLLATE NOCASE AND Name = ?2 "
                                              "COLLATE NOCASE AND isactive = 'Y' LIMIT 1");
        // IMMEDIATE takes the write lock at once, not at the first insert. One transaction for all
        // rows means one commit, not 100,000.
        run(db, "BEGIN IMMEDIATE");
        for (int i = 0; i < products; ++i) {
            const std::vector<std::string>& fields = rows[static_cast<std::size_t>(i)];
            if (withLookUps) {
                bindText(bySku, 1, fields[1]);
                // Steps until no row is left. The table was emptied and each SKU is new, so both
                // look-ups find nothing, and what is timed is the search for a SKU not yet there.
                while (sqlite3_step(bySku) == SQLITE_ROW) {
                }
                // SQLite refuses to bind to a statement that has been stepped and not reset, so
                // without this the next product's SKU would not be bound.
                sqlite3_reset(bySku);
                bindText(duplicate, 1, fields[1]);
                bindText(duplicate, 2, fields[8]);
                while (sqlite3_step(duplicate) == SQLITE_ROW) {
                }
                sqlite3_reset(duplicate);
            }
            // The fixed prefix followed by the row number gives each row its own key within a
            // round; the same keys come back in the next round, after the table is emptied.
            bindText(insert, 1, "2026010112000000031415926" + std::to_string(i));
            for (int c = 0; c < columns; ++c) {
                if (numeric[c])
                    sqlite3_bind_double(insert, c + 2, std::strtod(fields[static_cast<std::size_t>(c)].c_str(), nullptr));
                else
                    bindText(insert, c + 2, fields[static_cast<std::size_t>(c)]);
            }
            step(insert);
        }
        // The commit is inside the timed span, so writing the transaction out is counted.
        run(db, "COMMIT");
        // All three statements are released in each round, as the next one prepares them anew;
        // left open, they would also hold the connection when the Shop closes it.
        sqlite3_finalize(duplicate);
        sqlite3_finalize(bySku);
        sqlite3_finalize(insert);
    }
    state.counters["rows"] = products;
}

void RawSqliteOneInsertPerRow(benchmark::State& state) { rawInsert(state, false); }
BENCHMARK(RawSqliteOneInsertPerRow)->Unit(benchmark::kMillisecond)->Iterations(3);

// Each look-up runs before its own row's insert, so the table it searches grows from empty to
// 99,999 rows.
void RawSqliteInsertWithTwoLookUps(benchmark::State& state) { rawInsert(state, true); }
BENCHMARK(RawSqliteInsertWithTwoLookUps)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- Workbooks from the workbook button to the preview's first page or the refusal.

constexpr int workbookRows = 15000; // 465,000 cells of 31 columns: under the 500,000 limit

// The products as a workbook's only sheet "Sheet1", every cell an inline text.
std::string productsWorkbook(const std::string& folder)
{
    // Made once in the Shop's folder; later callers, RawOrcusLoad among them, get the same file.
    const std::string path = folder + "/products.xlsx";
    if (std::filesystem::exists(path))
        return path;
    const std::string sheet = folder + "/sheet1.xml";
    {
        // The inner block closes the stream, and so flushes it, before the script below packs the
        // sheet; without it the archive could take in a cut-off file.
        std::ofstream out(sheet, std::ios::binary);
        out << "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
        for (int i = 0; i < workbookRows; ++i) {
            // Rows are numbered from 1. The cells carry no reference of their own, so their order
            // in the row gives their column.
            out << "<row r=\"" << i + 1 << "\">";
            for (const std::string& field : productFields(i))
                out << "<c t=\"inlineStr\"><is><t>" << field << "</t></is></c>";
            out << "</row>";
        }
        out << "</sheetData></worksheet>";
    }
    // Python lines added to the shared head, which must already have opened the archive as z. The
    // sheet is packed from disk by its path, so its text needn't be put into the script.
    const std::string script =
        std::string(hostileWorkbooks::xlsxHead) +
        "z.writestr('xl/_rels/workbook.xml.rels', '<Relationships "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
        "Target=\"worksheets/sheet1.xml\"/></Relationships>')\n"
        "z.write('" + sheet + "', 'xl/worksheets/sheet1.xml')\n";
    if (!hostileWorkbooks::writeArchive(path, script))
        std::abort();
    // Only now can the loose sheet go, as its content is in the archive.
    std::filesystem::remove(sheet);
    return path;
}

// The file of the named case, made once.
std::string workbookFile(const std::string& name)
{
    Shop& s = shop();
    if (name == "products.xlsx")
        return productsWorkbook(s.folder);
    const std::string path = s.folder + "/" + name;
    if (std::filesystem::exists(path))
        return path;
    // The name is tested first, so only the wanted book is written. An unknown name or a failed
    // write falls through to the abort.
    for (const hostileWorkbooks::Book& book : hostileWorkbooks::books())
        if (name == book.name && hostileWorkbooks::writeArchive(path, book.script))
            return path;
    std::abort();
}

const char* expectedOutcome(const std::string& name)
{
    if (name == "products.xlsx")
        return "read";
    for (const hostileWorkbooks::Book& book : hostileWorkbooks::books())
        if (name == book.name)
            return book.outcome;
    return "";
}

// Workbook button (its warning answered) to the box that refuses the file, or, every column
// mapped, Preview to the data grid's first painted page (a sheet of one column has none).
void WorkbookToFirstPreviewRows(benchmark::State& state, const std::string& name)
{
    Shop& s = shop();
    // The workbook is made here, before the loop, so the time to write it isn't measured.
    const std::string path = workbookFile(name);
    const std::string expected = expectedOutcome(name);
    // From here the chooser hook gives this workbook in place of the products file, until "chosen"
    // is cleared at the end.
    s.chosen = path;
    for (auto _ : state) {
        double openSeconds = 0, previewSeconds = 0;
        std::string outcome;
        std::int64_t rows = 0, shownRows = 0;
        OpenedOnce<DataImportDialog> dialog;
        dialog.work = [&](DataImportDialog& d) {
            d.getImportTypeBox().setSelectedText(u"PRODUCTS");
            SelectionEvent picked;
            d.selectionChanged(picked);
            // Emptied so that a box left by an earlier case can't be taken for this file's
            // refusal.
            s.boxes.lastBox.clear();
            ActionEvent press;
            press.sourceId = d.getWorkbookButton().getId();
            Clock::time_point start = Clock::now();
            d.onAction(press);
            openSeconds = std::chrono::duration<double>(Clock::now() - start).count();
            if (!d.isFileLoaded()) {
                // The reason is what follows the last ": " in the box; adding 2 steps over the
                // colon and the space, so "A: B: too large" gives "too large". A box without one
                // is taken whole.
                const std::size_t colon = s.boxes.lastBox.rfind(": ");
                outcome = colon == std::string::npos ? s.boxes.lastBox : s.boxes.lastBox.substr(colon + 2);
                // A refused file leaves previewSeconds at 0, so the iteration's time is that of
                // the opening alone.
                return;
            }
            outcome = "read";
            // A sheet of fewer columns than the products' required ones has no preview.
            if (d.getSourceColumnCount() < d.getMappingGrid().getRowCount())
                return;
            mapEveryColumn(d);
            native::pushModalAnswer({1, ""});
            // The clock starts afresh after the mapping, so the time reported is the sum of two
            // spans, without the typing between them.
            start = Clock::now();
            d.previewData();
            d.paintNow();
            previewSeconds = std::chrono::duration<double>(Clock::now() - start).count();
            rows = d.getDataGrid().getRowCount();
            if (d.getDataGrid().getFirstVisibleRow() == 0)
                shownRows = d.getDataGrid().getLastShownRow() + 1;
        };
        dialog.showModal(s.frame.get());
        state.SetIterationTime(openSeconds + previewSeconds);
        // Every case must end as expected, but rows are checked only for the products workbook,
        // since the others may be refused or have no preview.
        if (outcome != expected || (name == "products.xlsx" && (rows != workbookRows || shownRows <= 0)))
            state.SkipWithError(
                (name + ": " + outcome + " (" + std::to_string(rows) + " rows) " + s.boxes.lastBox).c_str());
        // Assigned, not added up, so the counters show the last iteration's values, while the
        // benchmark's own time is over all of them.
        state.counters["open_ms"] = openSeconds * 1000;
        state.counters["preview_ms"] = previewSeconds * 1000;
        state.counters["rows"] = static_cast<double>(rows);
    }
    // Without this a later benchmark that picks the products file would be given this workbook.
    s.chosen.clear();
}
// The string must be the name of a book in hostileWorkbooks::books() or "products.xlsx"; anything
// else aborts in workbookFile. The identifier before it only labels the result.
BENCHMARK_CAPTURE(WorkbookToFirstPreviewRows, RepeatedRowsAndColumnsOds, std::string("rows-and-columns.ods"))
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK_CAPTURE(WorkbookToFirstPreviewRows, Repeated990000RowsOds, std::string("rows.ods"))
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK_CAPTURE(WorkbookToFirstPreviewRows, EmptyToTheSheetsEndThenOneOds, std::string("empty-then-one.ods"))
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK_CAPTURE(WorkbookToFirstPreviewRows, FourMillionCellsXlsx, std::string("cells.xlsx"))
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK_CAPTURE(WorkbookToFirstPreviewRows, SixtyMillionCharactersXlsx, std::string("texts.xlsx"))
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK_CAPTURE(WorkbookToFirstPreviewRows, Products465000CellsXlsx, std::string("products.xlsx"))
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// liborcus loading the same file into its own document, with no limit.
void RawOrcusLoad(benchmark::State& state, const std::string& name)
{
    const std::string path = workbookFile(name);
    // The ending alone picks the loader, so any other name is read as xlsx.
    const bool ods = name.ends_with(".ods");
    for (auto _ : state) {
        orcus::spreadsheet::range_size_t size;
        // The full size of an xlsx sheet, so no cell of the files falls outside the document.
        size.rows = 1048576;
        size.columns = 16384;
        orcus::spreadsheet::document document(size);
        // The factory fills the document and the loader fills the factory, so they are declared in
        // that order and destroyed in reverse. A new document for each iteration means its making
        // and freeing are timed as well.
        orcus::spreadsheet::import_factory factory(document);
        if (ods) {
            orcus::orcus_ods loader(&factory);
            loader.read_file(path);
        } else {
            orcus::orcus_xlsx loader(&factory);
            loader.read_file(path);
        }
        // Uses the loaded document, so the compiler can't drop the result as unused.
        benchmark::DoNotOptimize(document.get_sheet_count());
    }
}
BENCHMARK_CAPTURE(RawOrcusLoad, Repeated990000RowsOds, std::string("rows.ods"))
    ->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(RawOrcusLoad, FourMillionCellsXlsx, std::string("cells.xlsx"))
    ->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(RawOrcusLoad, SixtyMillionCharactersXlsx, std::string("texts.xlsx"))
    ->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(RawOrcusLoad, Products465000CellsXlsx, std::string("products.xlsx"))
    ->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

// Defines main, so it must stand outside the unnamed namespace, where it would not be the
// program's entry point.
BENCHMARK_MAIN();
