// The report viewer the way a report builder uses it: the preview of 100,000 query rows
// opened on its first rows (and closed at once), the same preview left open until its
// timer has spooled every row into the page store, the store's appends alone, and one
// preview page painted at the end of the report; beside raw SQLite reading the rows into
// two plain files and raw pango-cairo drawing the same page.
#include "framework/core/DataFolders.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/tyxDatabase.h"
#include "framework/platform/MessageQueue.h"
#include "framework/platform/Platform.h"
#include "framework/platform/Surface.h"
#include "framework/platform/Timers.h"
#include "framework/platform/Window.h"
#include "framework/ui/tyxFrame.h"
#include "framework/ui/tyxGraphics.h"
#include "framework/widgets/TaggedRecordText.h"
#include "framework/widgets/tyxFileDB.h"
#include "framework/widgets/tyxReportViewer.h"

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <pango/pangocairo.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The fill, the record counts checked after a spool and the items-per-second figures all rest on
// this one number. Rows are counted from zero, so the last shown row is 99,999.
constexpr int reportRows = 100000;
constexpr int pageWidth = 1760;
constexpr int pageHeight = 700;
const tyxColor white(255, 255, 255), black(0, 0, 0);

// A private data and temporary folder, the headless platform with its virtual clock, a
// frame to own the preview and a SQLite file with the payments, for the whole run.
class Environment {
public:
    Environment()
    {
        // The values are copied into strings before setenv runs, because the pointer getenv
        // returns may not outlive a change to the environment. A variable that was not set leaves
        // its string empty.
        for (auto& [name, saved] : variables)
            if (const char* value = std::getenv(name))
                saved = value;
        // The process id in the name keeps two runs at the same time out of each other's folder,
        // which matters because the destructor deletes the whole of it.
        folder = std::filesystem::temp_directory_path() / ("vexa-bench-report-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        ::setenv("VEXAPOS_DATA_DIR", folder.c_str(), 1);
        ::setenv("TMPDIR", folder.c_str(), 1);
        native::useVirtualClock(true);
        native::initialize(native::BackendKind::headless);
        frame = std::make_unique<tyxFrame>();
        // The pointer is turned into its tyxWindow base before it is stored, since code that casts
        // user data back to tyxWindow needs exactly that address.
        native::setUserData(frame->getHandle(), static_cast<tyxWindow*>(frame.get()));
        database.setDatabaseType(IDatabase::typeSqlite);
        // A connect that does not return 1 stops here, so fill never runs on a closed database. A
        // failure in either leaves ready false, and the benchmarks that need the table then skip
        // themselves instead of timing nothing.
        ready = database.connect(utf8ToWide((folder / "report.db").string()), u"", u"", u"", u"", u"", 0) == 1 &&
                fill();
        // The application is handed the address of a member, so the destructor has to withdraw it
        // before the database goes.
        theApplication().setDatabase(&database, false);
    }
    ~Environment()
    {
        // Teardown runs against the order of set-up: the application lets go of the database
        // before it disconnects, the frame goes while the platform is still up, and the folder is
        // removed only once the database file in it is closed.
        theApplication().setDatabase(nullptr, false);
        database.disconnect();
        frame.reset();
        native::shutdown();
        removePrivateTemporaryFolder();
        // With an error code remove_all reports a file it cannot delete instead of throwing; an
        // exception leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        for (const auto& [name, saved] : variables) {
            if (saved.empty())
                ::unsetenv(name);
            else
                ::setenv(name, saved.c_str(), 1);
        }
    }
    // The table fill and the raw SQLite benchmark use the framework's own connection through this
    // handle, so it is good only while the database is connected.
    sqlite3* handle() const { return static_cast<sqlite3*>(database.getNativeHandle()); }

    std::filesystem::path folder;
    std::unique_ptr<tyxFrame> frame;
    tyxDatabase database;
    bool ready = false;

private:
    bool fill()
    {
        // The BEGIN at the end opens one transaction around the 100,000 inserts; without it each
        // insert would be committed on its own, and the set-up would take far longer.
        const char* schema = "CREATE TABLE Payment (Line INTEGER, PaymentDate TEXT, CustomerName TEXT, Method TEXT,"
                             " Amount TEXT); BEGIN;";
        if (sqlite3_exec(handle(), schema, nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(handle(), "INSERT INTO Payment VALUES (?, ?, ?, ?, ?)", -1, &insert, nullptr);
        // Two of the five names are empty, so 40,000 rows have no customer name, and the ampersand
        // and the apostrophe go through as plain data because the values are bound.
        const char* names[] = {"Ada Brennan", "", "Tom O'Neill", "Rosa Lind & Sons", ""};
        const char* methods[] = {"Cash", "CreditCard", "Check", "GiftCard"};
        for (int i = 0; i < reportRows; ++i) {
            // The remainder keeps the days within 10 to 27, the period the report's second row
            // prints. Row 35 gives 35 % 18 = 17, so the date is 20261227.
            const std::string date = "202612" + std::to_string(10 + i % 18);
            // Cents run from 10 to 99, so they have two digits without padding. Row 35 gives 1295
            // % 180 = 35, plus 5 is 40, and 10 + 35 for the cents: 40.45.
            const std::string amount = std::to_string(5 + (i * 37) % 180) + "." + std::to_string(10 + i % 90);
            sqlite3_bind_int(insert, 1, i);
            // The date and the amount are locals of this round, so SQLite is told to copy them;
            // the names and methods are literals that outlive the statement and can be bound in
            // place.
            sqlite3_bind_text(insert, 2, date.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 3, names[i % 5], -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 4, methods[i % 4], -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 5, amount.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(insert);
            // A stepped statement must be reset before it takes new values; without this the binds
            // of the next row would be refused.
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        return sqlite3_exec(handle(), "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    std::pair<const char*, std::string> variables[2] = {{"VEXAPOS_DATA_DIR", {}}, {"TMPDIR", {}}};
};

// Made and torn down by main, before the application object goes.
Environment* sharedEnvironment = nullptr;

// Valid only while main has the pointer set, that is while the benchmarks run; it must not be
// called from a static initializer.
Environment& environment()
{
    return *sharedEnvironment;
}

// Line has no index, so SQLite reads and sorts the whole table before it returns the first row.
// Opening the preview on its first page therefore pays for that sort too. The viewer and the raw
// benchmark share this text and both bind 0, which selects all the rows since Line starts at 0.
const char* const query = "SELECT PaymentDate, CustomerName, Method, Amount FROM Payment WHERE Line >= ? ORDER BY Line";

// The payments report of the reports menu: title, period, captions, four data columns
// and a footer.
void describe(tyxReportViewer& viewer)
{
    viewer.addRow(0, 1, 0);
    viewer.addCell(u"Payments Report", 1, 4, 1, white, black, u"ARIAL", 14, 1, 0, 0, 0);
    viewer.addRow(0, 0, 0);
    viewer.addCell(u"From 12/10/2026 To 12/27/2026", 1, 4, 1, white, black, u"ARIAL", 9, 0, 1, 0, 0);
    viewer.addRow(0, 0, 0);
    for (const char16_t* caption : {u"Date", u"Customer", u"Method", u"Amount"})
        viewer.addCell(caption, 1, 0, 1, white, black, u"ARIAL", 9, 1, 0, 1, 0);
    viewer.addFooterRow(0, 0, 1);
    viewer.addFooterRow(0, 0, 0);
    // A fixed text, not a sum over the rows, so no adding up is part of what is timed.
    viewer.addFooterCell(u"Total: 9,412,330.50", 1, 2, 1, white, black, u"ARIAL", 9, 1, 0, 0, 0);
    // The field names of the data columns are the column names of the query, and the field default
    // below is keyed the same way; a column renamed in one place has to be renamed in the others.
    viewer.addDataColumn(u"PaymentDate", 1, 0, 7, white, black, u"ARIAL", 9, 0, 0, 0, 1);
    viewer.addDataColumn(u"CustomerName", 1, 0, 1, white, black, u"ARIAL", 9, 0, 0, 0, 1);
    viewer.addDataColumn(u"Method", 1, 0, 1, white, black, u"ARIAL", 9, 0, 0, 0, 1);
    viewer.addDataColumn(u"Amount", 1, 2, 18, white, black, u"ARIAL", 9, 0, 0, 0, 1);
    viewer.setFieldDefault(u"CustomerName", u"Walk-in Customer");
    viewer.setQuery(utf8ToWide(query), {SqlParameter::number(u"0")});
}

// The viewer whose preview closes once its rows are spooled; null: close at once.
tyxReportViewer* spooling = nullptr;

// Closes the preview as soon as its loop runs, or once the viewer spooled every row.
void closePreview(native::WindowHandle frame, std::uint64_t, std::uint64_t)
{
    const native::WindowHandle dialog = native::getActiveWindow();
    // Three cases wait for a later tick: the frame itself is still the active window, the active
    // window has no object behind it, or a whole spool was asked for and is still running.
    if (dialog == frame || native::getUserData(dialog) == nullptr || (spooling != nullptr && spooling->isSpooling()))
        return;
    native::Message close;
    close.code = native::MessageCode::close;
    // The close is posted, not carried out here, so the preview's own loop handles it after this
    // timer call has returned.
    native::postMessage(dialog, close);
}

// The timer has to be set before showPreview, which comes back only once the preview is closed;
// nothing else here would close it. After the call the viewer still holds its counts, which the
// callers check.
void showAndClose(tyxReportViewer& viewer, bool wholeSpool)
{
    tyxFrame& frame = *environment().frame;
    spooling = wholeSpool ? &viewer : nullptr;
    native::setTimer(frame.getHandle(), 1, 1, &closePreview);
    viewer.showPreview(&frame);
    native::killTimer(frame.getHandle(), 1);
    // The viewer belongs to the caller's round and is destroyed soon after, so no pointer to it is
    // kept.
    spooling = nullptr;
}

// From the call to the preview painted on its first rows.
void ViewerOpen100k(benchmark::State& state)
{
    if (!environment().ready) {
        state.SkipWithError("no payments database");
        return;
    }
    // Each round makes a new viewer, so building the description and destroying the viewer count
    // towards the time along with opening the preview.
    for (auto _ : state) {
        tyxReportViewer viewer;
        describe(viewer);
        showAndClose(viewer, false);
        // A full record count would mean that the preview stayed open for the whole spool, and
        // zero rows per page that it was never laid out; in both cases the time would not be that
        // of a first page.
        if (viewer.getRecordCount() >= reportRows || viewer.getRowsPerPage() == 0)
            state.SkipWithError("the preview did not open on its first page");
    }
}
BENCHMARK(ViewerOpen100k)->Unit(benchmark::kMillisecond)->Iterations(5);

// The whole spool: the preview open until its timer has read every row.
void ViewerSpool100k(benchmark::State& state)
{
    if (!environment().ready) {
        state.SkipWithError("no payments database");
        return;
    }
    for (auto _ : state) {
        tyxReportViewer viewer;
        describe(viewer);
        showAndClose(viewer, true);
        // Equality catches both a preview closed too early and rows stored twice.
        if (viewer.getRecordCount() != reportRows)
            state.SkipWithError("not every row was spooled");
    }
    state.SetItemsProcessed(state.iterations() * reportRows);
}
BENCHMARK(ViewerSpool100k)->Unit(benchmark::kMillisecond)->Iterations(5);

// The store alone: the same records appended, without the query.
void PageStoreAppend100k(benchmark::State& state)
{
    // The records are built before the timed loop, so only the store's work is measured. Dates and
    // the ampersand name fall on the same rows as in the table.
    std::vector<tyxString> records;
    for (int i = 0; i < reportRows; ++i) {
        tyxString record;
        appendTaggedValue(record, u"PaymentDate", u"202612" + tyxString::fromInt(10 + i % 18));
        appendTaggedValue(record, u"CustomerName", i % 5 == 3 ? tyxString(u"Rosa Lind & Sons") : u"Ada Brennan");
        appendTaggedValue(record, u"Method", u"CreditCard");
        appendTaggedValue(record, u"Amount", tyxString::fromInt(5 + (i * 37) % 180) + u".25");
        records.push_back(record);
    }
    for (auto _ : state) {
        tyxFileDB store;
        store.open(u"tyxReportViewer");
        for (const tyxString& record : records)
            store.append(u"tyxReportViewer", record);
        // The flush is part of the timed round, so records still held in memory are written out
        // before the time is taken. The exact count also requires each round's store to start
        // empty.
        if (!store.flush() || store.getRecordCount(u"tyxReportViewer") != reportRows)
            state.SkipWithError("the store did not take every record");
    }
    state.SetItemsProcessed(state.iterations() * reportRows);
}
BENCHMARK(PageStoreAppend100k)->Unit(benchmark::kMillisecond)->Iterations(5);

// Raw SQLite reading the same rows into the same two files with stdio, tags and all.
void RawSqliteToFiles100k(benchmark::State& state)
{
    if (!environment().ready) {
        state.SkipWithError("no payments database");
        return;
    }
    const std::string index = (environment().folder / "raw_hdr.drn").string();
    const std::string detail = (environment().folder / "raw_dtl.drn").string();
    const char* fields[] = {"PaymentDate", "CustomerName", "Method", "Amount"};
    for (auto _ : state) {
        // Opening for writing empties the files, so each round starts at offset 0 and they do not
        // grow from round to round.
        FILE* header = std::fopen(index.c_str(), "wb");
        FILE* texts = std::fopen(detail.c_str(), "wb");
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(environment().handle(), query, -1, &select, nullptr);
        sqlite3_bind_int(select, 1, 0);
        std::uint64_t offset = 0;
        std::u16string record;
        while (sqlite3_step(select) == SQLITE_ROW) {
            record.clear();
            for (int column = 0; column < 4; ++column) {
                // Customers without a name were stored as empty text and not as NULL, so each of
                // the four columns yields a pointer to read from.
                const tyxString value =
                    utf8ToWide(reinterpret_cast<const char*>(sqlite3_column_text(select, column)));
                const std::u16string name = utf8ToWide(fields[column]).c_str();
                record += u"<" + name + u">";
                record += value.view();
                record += u"</" + name + u">";
            }
            // The length is in bytes, two for each UTF-16 unit. Row 0 has 90 units of tags and 27
            // of values (20261210, Ada Brennan, Cash, 5.10): 117 units or 234 bytes. Its index
            // entry is {0, 234}, and the next record starts at 234.
            const std::uint64_t length = record.size() * 2;
            std::fwrite(record.data(), 1, length, texts);
            // Entries have a fixed size of 16 bytes, so the entry of record n stands at n * 16 in
            // the index file and leads to its text without a search.
            const std::uint64_t entry[2] = {offset, length};
            std::fwrite(entry, 1, sizeof entry, header);
            offset += length;
        }
        sqlite3_finalize(select);
        // Closing writes out what stdio still buffers, and it happens inside the timed round as
        // the store's flush does.
        std::fclose(header);
        std::fclose(texts);
    }
    state.SetItemsProcessed(state.iterations() * reportRows);
}
BENCHMARK(RawSqliteToFiles100k)->Unit(benchmark::kMillisecond)->Iterations(5);

// One preview page at the end of the spooled report, painted as the dialog paints it.
void PaintPreviewPage(benchmark::State& state)
{
    if (!environment().ready) {
        state.SkipWithError("no payments database");
        return;
    }
    tyxReportViewer viewer;
    describe(viewer);
    // The spool runs once before the timed loop, so only painting is measured. The viewer keeps
    // its rows after the preview is closed.
    showAndClose(viewer, true);
    // Declared before the graphics object that draws on it, so that it is destroyed after it.
    native::Surface surface;
    surface.create(pageWidth, pageHeight);
    tyxGraphics drawable;
    drawable.getNativeGraphic()->attachDC(&surface);
    viewer.setSize(pageWidth, pageHeight);
    viewer.setParentShownFlag(1);
    // One untimed paint at the new size comes before the End key, so the jump to the last page
    // follows a layout of this size and not of the dialog's.
    viewer.paint(&drawable, viewer.getBounds());
    KeyEvent end;
    viewer.keyEnd(end);
    for (auto _ : state)
        viewer.paint(&drawable, viewer.getBounds());
    // This proves that the End key reached the end of the report; otherwise the loop would have
    // timed some other page.
    if (viewer.getLastShownRow() != reportRows - 1)
        state.SkipWithError("the last page was not painted");
    state.counters["rows"] = static_cast<double>(viewer.getRowsPerPage());
}
BENCHMARK(PaintPreviewPage)->Unit(benchmark::kMillisecond);

// The same page with pango-cairo alone: the frame, three static rows, the footer and 38
// rows of four cells with their fills and underlines.
void RawPangoCairoPage(benchmark::State& state)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pageWidth, pageHeight);
    cairo_t* cr = cairo_create(surface);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    // At 96 dots per inch a 9 point font is 9 * 96 / 72 = 12 pixels high, which fits the 15 pixel
    // rows below.
    pango_cairo_context_set_resolution(pango_layout_get_context(layout), 96);
    PangoFontDescription* plain = pango_font_description_from_string("Arial 9");
    PangoFontDescription* title = pango_font_description_from_string("Arial Bold 14");
    // Ten pixels of margin on each side leave 1740, so a cell is 435 wide and the fourth one runs
    // from 1315 to 1750.
    const double cell = (pageWidth - 20) / 4.0;
    // The one layout is given a new text on each call, so no laid-out text is kept between cells.
    // It draws in whatever colour and font were set last.
    auto text = [&](const std::string& value, double x, double y) {
        pango_layout_set_text(layout, value.c_str(), -1);
        cairo_move_to(cr, x, y);
        pango_cairo_show_layout(cr, layout);
    };
    for (auto _ : state) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        pango_layout_set_font_description(layout, title);
        cairo_set_source_rgb(cr, 0, 0, 0);
        text("Payments Report", pageWidth / 2.0 - 80, 10);
        pango_layout_set_font_description(layout, plain);
        text("From 12/10/2026 To 12/27/2026", pageWidth / 2.0 - 90, 36);
        double y = 70;
        // The rows start at 70 and take 15 pixels each, so they end at 640, clear of the footer at
        // 670.
        for (int row = 0; row < 38; ++row) {
            for (int column = 0; column < 4; ++column) {
                cairo_set_source_rgb(cr, 1, 1, 1);
                cairo_rectangle(cr, 10 + column * cell, y, cell, 15);
                cairo_fill(cr);
                cairo_set_source_rgb(cr, 0, 0, 0);
                text(column == 0 ? "12/27/2026" : column == 1 ? "Walk-in Customer" : column == 2 ? "CreditCard"
                                                                                               : "123.25",
                     10 + column * cell, y);
                cairo_set_source_rgb(cr, 0.62, 0.62, 0.62);
                cairo_move_to(cr, 10 + column * cell, y + 14.5);
                cairo_line_to(cr, 10 + (column + 1) * cell, y + 14.5);
                cairo_stroke(cr);
            }
            y += 15;
        }
        // The last underline left the colour grey, so black has to be set again for the total.
        cairo_set_source_rgb(cr, 0, 0, 0);
        text("Total: 9,412,330.50", pageWidth - 150, pageHeight - 30);
        cairo_surface_flush(surface);
    }
    pango_font_description_free(plain);
    pango_font_description_free(title);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}
BENCHMARK(RawPangoCairoPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Checked before the environment is made, so a mistyped option ends the program without
    // filling a database first.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    {
        // The inner block ends the environment's life before the application is destroyed, because
        // its destructor still calls the application to withdraw the database.
        Environment shared;
        sharedEnvironment = &shared;
        benchmark::RunSpecifiedBenchmarks();
        sharedEnvironment = nullptr;
    }
    destroyTheApplication();
    benchmark::Shutdown();
    return 0;
}
