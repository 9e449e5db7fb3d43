// The record table over a 1,000,000-row customer table (sorted by last name, which an index
// serves, as after a header double click), each path next to raw SQLite and raw
// pango-cairo doing the same work ("Raw" in the name).
//
//   paint          a maximised 1280x1024 table with two look-up columns, at the top, repainted
//                  from its loaded window vs pango-cairo drawing the same cells from strings,
//                  both keeping laid-out texts between paints (bench/RawKeptLayouts.h)
//   scroll         one page down from row 900,000: the window move and the new page's cells
//                  vs the prepared seek SELECT after the loaded window's edge row
//   scroll+paint   the same page move and the repaint of the whole table vs the seek, the
//                  page's display texts and pango-cairo drawing them (both keep laid-out texts)
//   print          10,000 rows through the generic report to "PDF"
//                  vs pango-cairo writing the same rows into a PDF
#include "BenchSqlite.h"
#include "bench/RawCairo.h"
#include "bench/RawKeptLayouts.h"

#include "framework/core/tyxApplication.h"
#include "framework/database/tyxDatabase.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"
#include "framework/platform/Surface.h"
#include "framework/ui/tyxGraphics.h"
#include "framework/widgets/tyxTable.h"

#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Read once at start-up. Unset gives 1,000,000, and text that is not a number gives 0. The scroll
// benchmarks start at nine tenths of it, so the 900000 in their names holds for the default; with
// 200000 they start at row 180,000.
const int tableRows = std::getenv("VEXA_BENCH_ROWS") ? std::atoi(std::getenv("VEXA_BENCH_ROWS")) : 1000000;
constexpr int printRows = 10000;
// Customer rows take their employee code as i % employees, and the fixture inserts codes 0 to 49,
// so each look-up finds its row. The categories work the same way with 0 to 19.
constexpr int employees = 50;
constexpr int categories = 20;
// Shared by the surface, the table widget and RawTable, so that both sides paint the same number
// of pixels.
constexpr int width = 1280;
constexpr int height = 1024;
// The order must match the bind positions 4 to 10 in fill().
const char* const columnList = "firstname,lastname,phone,identityemployeeno,category,balance,pin";

// Fills a table with rows computed from the row number alone, so two runs with the same row count
// measure the same data. The table name goes into the SQL as it is, so it must be a plain
// identifier.
void fill(sqlite3* db, const char* table, int rows)
{
    using namespace benchSqlite;
    // One transaction around the whole load; without it SQLite would commit each insert by itself,
    // which makes a million rows very slow.
    run(db, "BEGIN");
    sqlite3_stmt* insert = prepare(
        db, (std::string("INSERT INTO ") + table +
             "(tyxuid,lastupdatedate,lastupdatetime,isactive," + columnList + ") VALUES(?,?,?,'Y',?,?,?,?,?,?,?)")
                .c_str());
    char text[64];
    for (int i = 0; i < rows; ++i) {
        std::snprintf(text, sizeof text, "k%d", i);
        bindText(insert, 1, text);
        // Eight digits that sort as text but need not be a real calendar day: i = 150 gives 1050 %
        // 1000 = 50, so "20240050". The values repeat every 1000 rows, which leaves the time to
        // order rows of the same date.
        std::snprintf(text, sizeof text, "2024%04d", (i * 7) % 1000);
        bindText(insert, 2, text);
        // The long long factor keeps the product from overflowing an int (999,999 * 7919 is about
        // 7.9 billion). The zero padding makes text order equal to number order.
        std::snprintf(text, sizeof text, "%09lld", (i * 7919LL) % 235959999);
        bindText(insert, 3, text);
        std::snprintf(text, sizeof text, "First%d", i % 997);
        bindText(insert, 4, text);
        // Last names tie in pairs, as real names do.
        std::snprintf(text, sizeof text, "Last %07lld", (i * 48271LL) % (rows / 2 + 1));
        // With 1,000,000 rows the divisor is 500,001, so rows 0 and 500,001 both get "Last
        // 0000000". Sorting by last name therefore needs a second key to give a fixed order.
        bindText(insert, 5, text);
        std::snprintf(text, sizeof text, "555%07d", i);
        bindText(insert, 6, text);
        // Row 57 gets employee "7" and category "17".
        bindText(insert, 7, std::to_string(i % employees));
        bindText(insert, 8, std::to_string(i % categories));
        // The quarter is exact in binary, so two decimals print without rounding: 0.25 up to
        // 999.25.
        sqlite3_bind_double(insert, 9, i % 1000 + 0.25);
        // Seven or eight characters long, so the masked texts differ in length too.
        std::snprintf(text, sizeof text, "secret%d", i % 100);
        bindText(insert, 10, text);
        step(insert);
    }
    sqlite3_finalize(insert);
    run(db, "COMMIT");
}

// Everything the benchmarks share: the headless platform, the filled database and the surface
// painted on. The constructor's order matters, as later steps use what earlier ones set up.
struct Fixture {
    Fixture()
    {
        native::initialize(native::BackendKind::headless);
        native::setUnexpectedBoxHandler([](const std::string&) {});
        folder = benchSqlite::benchFolder("table");
        const tyxString data = utf8ToWide(folder);
        // The images folder and the ini file are placed under the benchmark's own folder, so
        // removing that folder at the end takes them along.
        theApplication().initFolders(data, data + u"/images", data + u"/VexaRetail.ini");
        database = std::make_unique<tyxDatabase>();
        database->setDatabaseType(IDatabase::typeSqlite);
        database->connect(utf8ToWide(folder + "/table.db"), u"", u"", u"", u"", u"", 0);
        // Both tables get the same columns, so fill() and makeTable() work on either: Customer for
        // painting and scrolling, Printed for the shorter print run.
        for (const char16_t* table : {u"Customer", u"Printed"}) {
            database->createTable(table);
            for (const char16_t* column :
                 {u"firstname", u"lastname", u"phone", u"identityemployeeno", u"category", u"pin"})
                database->addColumn(table, column, u"varchar", 80, 40);
            database->addColumn(table, u"balance", u"decimal", 80, 0);
        }
        database->createTable(u"Employee");
        database->addColumn(u"Employee", u"employeeno", u"varchar", 80, 20);
        database->addColumn(u"Employee", u"firstname", u"varchar", 80, 20);
        database->addColumn(u"Employee", u"lastname", u"varchar", 80, 20);
        database->createTable(u"Category");
        database->addColumn(u"Category", u"code", u"varchar", 80, 20);
        database->addColumn(u"Category", u"description", u"varchar", 80, 40);
        // The raw benchmarks run on the table's own connection, so both sides read through the
        // same page cache and settings.
        db = static_cast<sqlite3*>(database->getNativeHandle());
        // A negative size counts in KiB, so this allows about 400 MB of cached pages.
        benchSqlite::run(db, "PRAGMA cache_size=-400000");
        fill(db, "Customer", tableRows);
        fill(db, "Printed", printRows);
        benchSqlite::run(db, "BEGIN");
        for (int i = 0; i < employees; ++i)
            benchSqlite::run(db, ("INSERT INTO Employee(tyxuid,employeeno,firstname,lastname,isactive) VALUES('e" +
                                  std::to_string(i) + "','" + std::to_string(i) + "','Staff','Member " +
                                  std::to_string(i) + "','Y')")
                                     .c_str());
        for (int i = 0; i < categories; ++i)
            benchSqlite::run(db, ("INSERT INTO Category(tyxuid,code,description,isactive) VALUES('g" +
                                  std::to_string(i) + "','" + std::to_string(i) + "','Category " + std::to_string(i) +
                                  "','Y')")
                                     .c_str());
        benchSqlite::run(db, "COMMIT");
        // Built after the fill: one sort over the finished rows costs far less than updating the
        // index on each of the million inserts.
        database->createIndex(u"Customer", u"lastname", 0);
        // In WAL mode this moves the log left by the fill into the database file and empties it,
        // so the timed reads need not go through the log.
        benchSqlite::run(db, "PRAGMA wal_checkpoint(TRUNCATE)");
        // Run last, since the planner's statistics should describe the finished rows and the
        // index.
        benchSqlite::run(db, "ANALYZE");
        // makeTable() hands its tables no database, so the application's one is set before the
        // first table is made.
        theApplication().setDatabase(database.get(), false);
        surface.create(width, height);
        drawable.getNativeGraphic()->attachDC(&surface);
    }
    // The application lets go of the database before it is destroyed, and the database is
    // destroyed before its folder is removed.
    ~Fixture()
    {
        theApplication().setDatabase(nullptr, false);
        database.reset();
        std::filesystem::remove_all(folder);
    }
    std::string folder;
    std::unique_ptr<tyxDatabase> database;
    // Borrowed from database and valid only as long as that lives; nothing here closes it.
    sqlite3* db = nullptr;
    // Declared before drawable, which is given its address: members are destroyed in reverse
    // order, so the surface outlives its user.
    native::Surface surface;
    tyxGraphics drawable;
};

// Built on the first call, and the fill takes long, so a benchmark must call this before its timed
// loop. It is destroyed when the program exits.
Fixture& fixture()
{
    static Fixture made;
    return made;
}

// The customer list as a back-office screen shows it: names, telephone, two look-ups,
// the balance, the masked PIN and the select button.
void makeTable(tyxTable& table, const char16_t* source)
{
    table.setTitle(u"Customers");
    table.addColumn(u"firstname", u"First Name", 20, 0, false, tyxTable::textType);
    table.addColumn(u"lastname", u"Last Name", 20, 0, false, tyxTable::textType);
    table.addColumn(u"phone", u"Telephone", 15, 0, false, tyxTable::textType);
    // The two look-up columns store codes; the setLookupColumn calls below name the table, the key
    // column and the text to show for a code.
    table.addColumn(u"identityemployeeno", u"Served by", 18, 0, false, tyxTable::lookupType);
    table.addColumn(u"category", u"Category", 15, 0, false, tyxTable::lookupType);
    table.addColumn(u"balance", u"Balance", 10, 2, false, tyxTable::numberType);
    table.addColumn(u"pin", u"PIN", 8, 0, false, tyxTable::passwordType);
    // A button column has no field behind it: columnList has no "select".
    table.addColumn(u"select", u"Select", 8, 4, false, tyxTable::buttonType);
    table.openTable(source, false);
    table.setLookupColumn(u"identityemployeeno", u"Employee", u"employeeno", u"firstname+lastname");
    table.setLookupColumn(u"category", u"Category", u"code", u"description");
    table.setSize(width, height);
}

// The whole component as a window's paint draws it: the table and its scroll bar.
void paint(tyxTable& table)
{
    table.paintAll(&fixture().drawable);
}

// The cells a page shows, read as the paint reads them.
void readPage(tyxTable& table)
{
    // One string serves the whole page, so its memory is reused from cell to cell.
    tyxString text;
    for (std::int64_t row = table.getFirstVisibleRow(); row <= table.getLastVisibleRow(); ++row)
        for (int c = 0; c < table.visibleColumnCount(); ++c) {
            table.getCellText(row, table.getColumn(c)->name, text);
            // Keeps the compiler from dropping a read whose result is not used otherwise.
            benchmark::DoNotOptimize(text);
        }
}

// Ends inside the WHERE clause so that callers can append an AND or an ORDER BY. The IS NULL part
// is needed because NULL<>'N' is not true in SQL and would drop such rows.
const char* const rawSelect =
    "SELECT NativeID,firstname,lastname,phone,identityemployeeno,category,balance,pin FROM Customer "
    "WHERE (isactive<>'N' OR isactive IS NULL)";

// The values follow rawSelect without its first column: values[1] is the last name, which together
// with id marks where the next seek starts.
struct RawRow {
    sqlite3_int64 id = 0;
    std::string values[7];
};

// Replaces rows with the statement's result. The texts are copied because SQLite's pointers are
// good only until the next step; NULL becomes an empty text.
void loadRows(sqlite3_stmt* statement, std::vector<RawRow>& rows)
{
    rows.clear();
    while (sqlite3_step(statement) == SQLITE_ROW) {
        RawRow row;
        row.id = sqlite3_column_int64(statement, 0);
        for (int c = 0; c < 7; ++c) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c + 1));
            row.values[c] = text ? text : "";
        }
        rows.push_back(std::move(row));
    }
    // Makes the statement ready to run again; the bound parameters stay until they are bound anew.
    sqlite3_reset(statement);
}

void BM_TablePaintMaximised(benchmark::State& state)
{
    fixture();
    tyxTable table;
    makeTable(table, u"Customer");
    // Gives the order that rawPage() asks for by last name, so both sides show the list sorted the
    // same way.
    table.sortBy(u"lastname", true);
    paint(table); // the look-up codes of the page are resolved once
    for (auto _ : state)
        paint(table);
    // The raw benchmark reports the same counter, which shows whether both painted equally many
    // rows.
    state.counters["rows"] = table.getVisibleRows();
}
BENCHMARK(BM_TablePaintMaximised)->Unit(benchmark::kMillisecond);

// The page's display texts as the table holds them (look-ups resolved, the balance with
// two decimals, the PIN masked), read once: the table's repaint reads its loaded window.
std::vector<std::vector<std::string>> rawPage(sqlite3* db, int rows)
{
    // The left joins keep customers whose code has no match, and NativeID settles the order within
    // a pair of equal last names.
    sqlite3_stmt* select = benchSqlite::prepare(
        db, ("SELECT c.firstname,c.lastname,c.phone,e.firstname||' '||e.lastname,g.description,"
             "printf('%.2f',c.balance),c.pin FROM Customer c LEFT JOIN Employee e ON e.employeeno=c.identityemployeeno "
             "LEFT JOIN Category g ON g.code=c.category WHERE (c.isactive<>'N' OR c.isactive IS NULL) "
             "ORDER BY c.lastname ASC, c.NativeID ASC LIMIT " +
             std::to_string(rows))
                .c_str());
    std::vector<std::vector<std::string>> page;
    while (sqlite3_step(select) == SQLITE_ROW) {
        std::vector<std::string> values;
        for (int c = 0; c < 7; ++c) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, c));
            values.emplace_back(text ? text : "");
        }
        // One star for each byte: "secret42" becomes eight stars.
        values[6].assign(values[6].size(), '*');
        // The same trailing space as in the "%.2f " format of the raw scroll benchmark, so both
        // raw paints draw equal texts.
        values[5] += ' ';
        // The eighth value is the button's caption; paint() reads one value for each weight.
        values.emplace_back("Select");
        page.push_back(std::move(values));
    }
    sqlite3_finalize(select);
    return page;
}

// The same table drawn with Cairo and Pango alone: title, header, numbered rows of the
// same cells and texts, the select buttons, the grid lines and the menu button.
class RawTable {
public:
    // The line heights are measured here once, because rowsShown() is called before the first
    // paint and depends on them.
    RawTable()
    {
        surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
        cr = cairo_create(surface);
        layout = rawArialLayout(cr);
        bold = rawArialLayout(cr, true);
        textHeight = rawLineHeight(layout);
        stripHeight = rawLineHeight(bold) + 2;
        keptTexts = std::make_unique<RawKeptLayouts>(cr);
        keptBold = std::make_unique<RawKeptLayouts>(cr, true);
    }
    // The kept layouts were made for cr, so they are dropped by hand first; left to the members'
    // own destruction they would go only after cr had been destroyed.
    ~RawTable()
    {
        keptBold.reset();
        keptTexts.reset();
        g_object_unref(bold);
        g_object_unref(layout);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    // A copy would release the same Cairo and Pango objects a second time.
    RawTable(const RawTable&) = delete;
    RawTable& operator=(const RawTable&) = delete;

    // Rows that fit under the header, as the table works it out.
    int rowsShown() const { return (rowsBottom() - rowsTop()) / (textHeight + 2); }

    // firstRow: the number of the page's first row, from 1 (the table numbers its rows).
    void paint(const std::vector<std::vector<std::string>>& page, const std::vector<std::string>& captions,
               const std::vector<int>& weights, const std::string& title, long long firstRow = 1)
    {
        const int innerX = 6;
        const int innerWidth = contentWidth - 8;
        fill(0, 0, contentWidth, height, white);
        const int strip = stripHeight;
        text(bold, title, innerX, innerX, innerWidth, strip, PANGO_ALIGN_CENTER);
        // Wide enough for the largest row number and one letter more, here "1000001M", but held
        // between 30 and 80 pixels.
        const int numberWidth = std::clamp(keptTexts->width(std::to_string(tableRows + 1) + "M"), 30, 80);
        const int left = innerX + numberWidth - 1;
        const int tableWidth = innerWidth - numberWidth;
        const int headerTop = innerX + strip;
        // The header's place and height are counted again in rowsTop(); a change here must be made
        // there too, or rows and header drift apart.
        const int headerHeight = textHeight + textHeight / 5;
        const int rowHeight = textHeight + 2;
        cellButton(left, headerTop, tableWidth, headerHeight);
        int total = 0;
        for (int weight : weights)
            total += weight;
        std::vector<int> columnLeft;
        std::vector<int> columnWidth;
        for (std::size_t c = 0, x = static_cast<std::size_t>(left); c < weights.size(); ++c) {
            // Each column gets its share of the width, rounded down, and the last one takes what
            // is left. With tableWidth 1171 and weights adding up to 114, a weight of 20 gives
            // 205; the first seven take 1086, so the last gets 85 instead of 82 and no gap stays
            // at the right.
            int shown = weights[c] * tableWidth / total;
            if (c + 1 == weights.size())
                shown = left + tableWidth - static_cast<int>(x);
            columnLeft.push_back(static_cast<int>(x));
            columnWidth.push_back(shown);
            // The last column, which holds the buttons, gets no caption.
            if (c + 1 < captions.size())
                text(layout, captions[c], static_cast<int>(x), headerTop, shown, headerHeight, PANGO_ALIGN_CENTER);
            x += static_cast<std::size_t>(shown);
        }
        const int rows = rowsShown();
        // Stops at the shorter of what fits and what the page holds; a short page leaves the space
        // below it white.
        for (int k = 0; k < rows && static_cast<std::size_t>(k) < page.size(); ++k) {
            const int y = rowsTop() + k * rowHeight;
            cellButton(innerX, y, numberWidth - 2, rowHeight);
            text(layout, std::to_string(firstRow + k), innerX, y, numberWidth - 2, rowHeight, PANGO_ALIGN_CENTER);
            outline(innerX, y, numberWidth - 2, rowHeight, lineGrey);
            for (std::size_t c = 0; c < columnLeft.size(); ++c) {
                // One pixel in on the left and two narrower, which leaves the column's last pixel
                // free for its grid line.
                const int x = columnLeft[c] + 1;
                const int w = columnWidth[c] - 2;
                // Not checked against the row's length, so a page row must hold at least as many
                // values as there are weights.
                const std::string& value = page[static_cast<std::size_t>(k)][c];
                if (c + 1 == columnLeft.size()) {
                    cellButton(x, y, w, rowHeight - 1);
                    text(layout, value, x, y, w, rowHeight - 1, PANGO_ALIGN_CENTER);
                } else {
                    // Column 5 is the balance, the one set to the right.
                    text(layout, value, x, y, w, rowHeight - 1, c == 5 ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT);
                }
            }
            // Lies on the row's last pixel line, which is why the cells above are drawn one pixel
            // lower in height than the row.
            fill(left, y + rowHeight - 1, tableWidth, 1, lineGrey);
        }
        const int bottom = rowsTop() + rows * rowHeight;
        // The long grid lines come after the rows, so that no cell is painted over them. They run
        // down over the full number of rows even when the page is shorter.
        fill(left, headerTop, 1, bottom - headerTop, lineGrey);
        for (std::size_t c = 0; c < columnLeft.size(); ++c)
            fill(columnLeft[c] + columnWidth[c] - 1, headerTop, 1, bottom - headerTop, lineGrey);
        fill(left, headerTop, tableWidth, 1, lineGrey);
        fill(left, headerTop + headerHeight - 1, tableWidth, 1, lineGrey);
        cellButton(10, 10, 16, 16);
        scrollBar();
        // Finishes any pending drawing on the image, so that its cost falls inside the timed
        // paint.
        cairo_surface_flush(surface);
    }

private:
    using Rgb = RawRgb;
    static constexpr Rgb white{255, 255, 255};
    static constexpr Rgb lineGrey{128, 128, 128};
    static constexpr int barWidth = 21;
    // 1280 - 21 = 1259 pixels remain for the table beside the scroll bar.
    static constexpr int contentWidth = width - barWidth;

    void gradient(int x, int y, int w, int h, Rgb top, Rgb bottom)
    {
        // The colours run down from y to y + h in the drawing's own coordinates, so a pattern fits
        // one position only and is made anew for each call.
        cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y, 0, y + h);
        cairo_pattern_add_color_stop_rgb(pattern, 0, top.red / 255.0, top.green / 255.0, top.blue / 255.0);
        cairo_pattern_add_color_stop_rgb(pattern, 1, bottom.red / 255.0, bottom.green / 255.0, bottom.blue / 255.0);
        cairo_rectangle(cr, x, y, w, h);
        cairo_set_source(cr, pattern);
        cairo_fill(cr);
        // Drops this function's reference only; cr holds its own for as long as the pattern is its
        // source.
        cairo_pattern_destroy(pattern);
    }
    // The scroll bar beside the rows: six buttons with their marks and the thumb.
    void scrollBar()
    {
        const int x = contentWidth;
        fill(x, 0, barWidth, height, Rgb{246, 246, 246});
        const int h = std::min(height / 6, barWidth);
        // Three buttons at each end: with h = min(170, 21) = 21 the tops are 0, 21, 42, 961, 982
        // and 1003.
        const int tops[] = {0, h, 2 * h, height - 3 * h, height - 2 * h, height - h};
        for (int top : tops) {
            fill(x, top, barWidth, h, Rgb{246, 246, 246});
            gradient(x, top, barWidth, h, white, Rgb{240, 240, 240});
            // For the button at 0 the mark's base lies at y = 14, from x + 5 to x + 16, and its
            // tip at y = 6.
            cairo_move_to(cr, x + 5, top + h - 7);
            cairo_line_to(cr, x + barWidth - 5, top + h - 7);
            cairo_line_to(cr, x + barWidth / 2.0, top + 6);
            cairo_close_path(cr);
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_fill(cr);
            outline(x, top, barWidth, h, lineGrey);
        }
        // The thumb stays right below the upper buttons whatever row is shown, so it costs the
        // same in each paint.
        gradient(x, 3 * h, barWidth, 20, Rgb{200, 200, 200}, white);
        outline(x, 3 * h, barWidth, 20, lineGrey);
        outline(x, 0, barWidth, height, lineGrey);
    }

    // Top margin, title strip, header and one pixel. With a text height of 15 and a strip of 17
    // this is 6 + 17 + 15 + 3 + 1 = 42; rowsShown() then gives (1022 - 42) / 17 = 57 rows.
    int rowsTop() const { return 6 + stripHeight + textHeight + textHeight / 5 + 1; }
    int rowsBottom() const { return height - 2; }

    void fill(int x, int y, int w, int h, Rgb color) { rawFill(cr, x, y, w, h, color); }
    void outline(int x, int y, int w, int h, Rgb color) { rawOutline(cr, x, y, w, h, color); }
    // A key-style cell button: a shaded base, the face above it and a grey border.
    void cellButton(int x, int y, int w, int h)
    {
        fill(x, y, w, h, Rgb{190, 190, 190});
        // The face stops five pixels short of the foot and one short of each side, so the darker
        // base shows there as the shade. The border goes on last, over both.
        fill(x + 1, y, w - 2, h - 5, Rgb{240, 240, 240});
        outline(x, y, w, h, Rgb{158, 158, 158});
    }
    // Laid out once and kept, as the program's surface keeps its texts.
    void text(PangoLayout* shown, const std::string& value, int x, int y, int w, int h, PangoAlignment alignment)
    {
        (shown == bold ? *keptBold : *keptTexts).draw(cr, value, x, y, w, h, alignment);
    }

    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    PangoLayout* layout = nullptr;
    PangoLayout* bold = nullptr;
    int textHeight = 0;
    int stripHeight = 0;
    std::unique_ptr<RawKeptLayouts> keptTexts;
    std::unique_ptr<RawKeptLayouts> keptBold;
};

void BM_TablePaintMaximisedRaw(benchmark::State& state)
{
    Fixture& made = fixture();
    RawTable raw;
    // Asks for just as many rows as fit, and reads them outside the timed loop.
    const std::vector<std::vector<std::string>> page = rawPage(made.db, raw.rowsShown());
    const std::vector<std::string> captions = {"First Name", "Last Name", "Telephone", "Served by",
                                               "Category",   "Balance",   "PIN",       "Select"};
    // The same widths as makeTable() gives its columns.
    const std::vector<int> weights = {20, 20, 15, 18, 15, 10, 8, 8};
    for (auto _ : state)
        raw.paint(page, captions, weights, "Customers");
    state.counters["rows"] = static_cast<double>(page.size());
}
BENCHMARK(BM_TablePaintMaximisedRaw)->Unit(benchmark::kMillisecond);

// One page down from row 900,000 each time; back to 900,000 (untimed) near the end.
template <bool withPaint>
void scrollPages(benchmark::State& state)
{
    fixture();
    tyxTable table;
    makeTable(table, u"Customer");
    table.sortBy(u"lastname", true);
    paint(table);
    // Row 900,000 of 1,000,000, counted from 0.
    const std::int64_t start = tableRows * 9 / 10;
    table.scrollTo(start); // reached by a far jump, outside the timing
    paint(table);
    const int page = table.getVisibleRows();
    for (auto _ : state) {
        // Goes back while a full page still lies ahead, so a timed move never runs into the end of
        // the table. With 50 rows a page this happens from row 999,900 on, after 1998 moves.
        if (table.getFirstVisibleRow() + 2 * page >= tableRows) {
            state.PauseTiming();
            table.scrollTo(start);
            // Painted while the clock stands still, so the cost of the far jump does not fall on
            // the next timed page.
            paint(table);
            state.ResumeTiming();
        }
        table.scrollTo(table.getFirstVisibleRow() + page);
        if (withPaint)
            paint(table);
        else
            readPage(table);
    }
    state.counters["rows"] = page;
}

void BM_TableScrollOnePageAtRow900000(benchmark::State& state)
{
    scrollPages<false>(state);
}
BENCHMARK(BM_TableScrollOnePageAtRow900000)->Unit(benchmark::kMicrosecond);

void BM_TableScrollOnePageAndPaintAtRow900000(benchmark::State& state)
{
    scrollPages<true>(state);
}
BENCHMARK(BM_TableScrollOnePageAndPaintAtRow900000)->Unit(benchmark::kMillisecond);

// The raw seek after a window's last row, and the window at row 900,000 it starts from
// (read outside the timing).
void prepareWindowAt900000(Fixture& made, sqlite3_stmt*& after, std::vector<RawRow>& start)
{
    // The first condition gives the index a place to start, and the second skips what was already
    // read: after ("Last 0450000", 17) come rows of that same name with a higher NativeID, then
    // the later names. The caller finalizes this statement.
    after = benchSqlite::prepare(
        made.db, (std::string(rawSelect) +
                  " AND lastname >= ?1 AND (lastname > ?1 OR (lastname = ?1 AND NativeID > ?2))"
                  " ORDER BY lastname ASC, NativeID ASC LIMIT 50")
                     .c_str());
    // OFFSET has to walk past the 900,000 rows before the window, so it runs just once to find the
    // starting point.
    sqlite3_stmt* offset = benchSqlite::prepare(
        made.db, (std::string(rawSelect) + " ORDER BY lastname ASC, NativeID ASC LIMIT 50 OFFSET " +
                  std::to_string(tableRows * 9 / 10))
                     .c_str());
    loadRows(offset, start);
    sqlite3_finalize(offset);
}

void BM_TableScrollOnePageAtRow900000Raw(benchmark::State& state)
{
    Fixture& made = fixture();
    sqlite3_stmt* after = nullptr;
    std::vector<RawRow> start;
    prepareWindowAt900000(made, after, start);
    // A working copy; start stays unchanged for going back to at the end of the table.
    std::vector<RawRow> rows = start;
    for (auto _ : state) {
        // SQLITE_TRANSIENT makes SQLite copy the name. That is needed because loadRows() clears
        // rows, and the string with it, before it steps the statement.
        sqlite3_bind_text(after, 1, rows.back().values[1].c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(after, 2, rows.back().id);
        loadRows(after, rows);
        benchmark::DoNotOptimize(rows);
        // Fewer than 50 rows means the end is reached. Going back to start also keeps rows from
        // being empty, which the next rows.back() relies on. With the default size, 1999 full
        // windows follow the first one.
        if (rows.size() < 50) {
            state.PauseTiming();
            rows = start;
            state.ResumeTiming();
        }
    }
    sqlite3_finalize(after);
}
BENCHMARK(BM_TableScrollOnePageAtRow900000Raw)->Unit(benchmark::kMicrosecond);

// The same page move and the whole table painted: the seek after the loaded window's edge,
// the page's display texts made as the table makes them (look-up texts from maps read
// once, as the table keeps its look-up pairs; the balance with two decimals; the PIN
// masked) and the table drawn with pango-cairo.
void BM_TableScrollOnePageAndPaintAtRow900000Raw(benchmark::State& state)
{
    Fixture& made = fixture();
    RawTable raw;
    const std::vector<std::string> captions = {"First Name", "Last Name", "Telephone", "Served by",
                                               "Category",   "Balance",   "PIN",       "Select"};
    const std::vector<int> weights = {20, 20, 15, 18, 15, 10, 8, 8};
    std::unordered_map<std::string, std::string> staff;
    std::unordered_map<std::string, std::string> groups;
    sqlite3_stmt* lookups = benchSqlite::prepare(made.db, "SELECT employeeno, firstname||' '||lastname FROM Employee");
    while (sqlite3_step(lookups) == SQLITE_ROW)
        staff[reinterpret_cast<const char*>(sqlite3_column_text(lookups, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(lookups, 1));
    sqlite3_finalize(lookups);
    lookups = benchSqlite::prepare(made.db, "SELECT code, description FROM Category");
    while (sqlite3_step(lookups) == SQLITE_ROW)
        groups[reinterpret_cast<const char*>(sqlite3_column_text(lookups, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(lookups, 1));
    sqlite3_finalize(lookups);
    sqlite3_stmt* after = nullptr;
    std::vector<RawRow> start;
    prepareWindowAt900000(made, after, start);
    std::vector<RawRow> rows = start;
    // The window's first row, counted from 0, for the row numbers the table shows.
    long long firstRow = tableRows * 9 / 10;
    const auto shown = static_cast<std::size_t>(raw.rowsShown());
    std::vector<std::vector<std::string>> page;
    char balance[32];
    // A code without a match is shown as it is. The result is a copy, so it does not depend on the
    // map.
    auto lookup = [](const std::unordered_map<std::string, std::string>& pairs, const std::string& code) {
        auto found = pairs.find(code);
        return found == pairs.end() ? code : found->second;
    };
    for (auto _ : state) {
        sqlite3_bind_text(after, 1, rows.back().values[1].c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(after, 2, rows.back().id);
        loadRows(after, rows);
        // Counts on by the LIMIT of the seek; the two must stay equal or the row numbers drawn go
        // wrong.
        firstRow += 50;
        // The start window is painted in this same pass, so firstRow returns to its number as
        // well.
        if (rows.size() < 50) {
            state.PauseTiming();
            rows = start;
            firstRow = tableRows * 9 / 10;
            state.ResumeTiming();
        }
        // At most the 50 rows of the window, even if more would fit. Resizing keeps the rows
        // already there, so their strings' memory is used again.
        page.resize(std::min(shown, rows.size()));
        for (std::size_t r = 0; r < page.size(); ++r) {
            const RawRow& row = rows[r];
            std::vector<std::string>& values = page[r];
            values.resize(8);
            values[0] = row.values[0];
            values[1] = row.values[1];
            values[2] = row.values[2];
            values[3] = lookup(staff, row.values[3]);
            values[4] = lookup(groups, row.values[4]);
            // The row holds its values as text, so the balance is turned back into a number to get
            // two decimals: "7.25" becomes "7.25 ".
            std::snprintf(balance, sizeof balance, "%.2f ", std::strtod(row.values[5].c_str(), nullptr));
            values[5] = balance;
            values[6].assign(row.values[6].size(), '*');
            values[7] = "Select";
        }
        // firstRow counts from 0 and paint() from 1, so the window at 900,000 starts with number
        // 900,001.
        raw.paint(page, captions, weights, "Customers", firstRow + 1);
    }
    state.counters["rows"] = static_cast<double>(page.size());
    sqlite3_finalize(after);
}
BENCHMARK(BM_TableScrollOnePageAndPaintAtRow900000Raw)->Unit(benchmark::kMillisecond);

void BM_TablePrint10000Rows(benchmark::State& state)
{
    Fixture& made = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        // Takes away the output of the pass before, with the clock stopped.
        std::filesystem::remove_all(made.folder + "/prints");
        tyxTable table;
        makeTable(table, u"Printed");
        // Queued before print() is called, as nobody is there to answer a box while it runs.
        native::pushModalAnswer({1, "PDF"});
        state.ResumeTiming();
        if (!table.print())
            state.SkipWithError("the print failed");
    }
}
// A fixed count, since otherwise the library would choose how often to repeat a long run.
BENCHMARK(BM_TablePrint10000Rows)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_TablePrint10000RowsRaw(benchmark::State& state)
{
    Fixture& made = fixture();
    sqlite3_stmt* select = benchSqlite::prepare(
        made.db, "SELECT firstname,lastname,phone,identityemployeeno,category,balance,pin FROM Printed "
                 "WHERE (isactive<>'N' OR isactive IS NULL) ORDER BY lastupdatedate DESC, lastupdatetime DESC");
    const std::string path = made.folder + "/raw.pdf";
    for (auto _ : state) {
        // The size is in points: 612 by 792 is a Letter page of 8.5 by 11 inches.
        cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), 612, 792);
        cairo_t* cr = cairo_create(surface);
        // From here on 600 units make an inch, so the page measures 5100 by 6600.
        cairo_scale(cr, 72.0 / 600, 72.0 / 600);
        PangoLayout* layout = pango_cairo_create_layout(cr);
        pango_cairo_context_set_resolution(pango_layout_get_context(layout), 96);
        PangoFontDescription* font = pango_font_description_from_string("Arial 10");
        // An absolute size is taken in the drawing's units and does not depend on the resolution
        // set above: 83 / 600 inch is close to 10 points.
        pango_font_description_set_absolute_size(font, 83 * PANGO_SCALE);
        pango_layout_set_font_description(layout, font);
        double y = 600;
        while (sqlite3_step(select) == SQLITE_ROW) {
            for (int c = 0; c < 7; ++c) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, c));
                pango_layout_set_text(layout, text ? text : "", -1);
                cairo_move_to(cr, 300 + c * 550, y);
                pango_cairo_show_layout(cr, layout);
            }
            y += 120;
            // Lines stand at 600, 720 and so on up to 6000, which is 46 a page; 10,000 rows fill
            // 217 pages and put 18 rows on one more.
            if (y > 6000) {
                cairo_show_page(cr);
                y = 600;
            }
        }
        // Lets the next pass read the rows from the beginning again.
        sqlite3_reset(select);
        pango_font_description_free(font);
        g_object_unref(layout);
        cairo_destroy(cr);
        // Writes out the rest of the PDF, so the finished file is part of the time measured.
        cairo_surface_finish(surface);
        cairo_surface_destroy(surface);
    }
    sqlite3_finalize(select);
}
BENCHMARK(BM_TablePrint10000RowsRaw)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
