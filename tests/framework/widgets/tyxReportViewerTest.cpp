/*
 * Runs tyxReportViewer against a real SQLite database and checks what it spools, shows and prints.
 * A viewer gets columns and a query; showPreview reads a first slice of rows into the viewer's
 * page store, and a timer reads the rest while the dialog is open. The tests act inside that
 * dialog through scripted steps, then look at the store, the painted rows or the printed PDF.
 * Message boxes are collected in the fixture, and a test that expects one must fetch it with
 * takeBoxes(), or TearDown fails.
 */
#include "DialogScriptFixture.h"
#include "tests/support/PdfReader.h"
#include "tests/support/TestFolders.h"

#include "framework/database/tyxDatabase.h"
#include "framework/platform/Input.h"
#include "framework/widgets/TaggedRecordText.h"
#include "framework/widgets/tyxReportViewer.h"

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace pdfReader;

const tyxColor white{255, 255, 255};
const tyxColor black{0, 0, 0};

// The first slice, several ticks' slices and part of one more.
constexpr std::int64_t longRows = tyxReportViewer::firstSliceRows + 5 * tyxReportViewer::sliceRows + 321;

// Kept as text because stored() returns a field as text, and the Kind column holds the number of
// the cursor shape.
const std::string arrowCursor = std::to_string(static_cast<int>(native::CursorKind::arrow));
const std::string waitCursor = std::to_string(static_cast<int>(native::CursorKind::wait));

// cursorKind(): the mouse cursor's shape while the row was read.
void cursorKindFunction(sqlite3_context* context, int, sqlite3_value**)
{
    sqlite3_result_int(context, static_cast<int>(native::getCursor()));
}

class ReportViewer : public DialogScriptFixture {
protected:
    void SetUp() override
    {
        DialogScriptFixture::SetUp();
        const tyxString data = utf8ToWide(folder.string());
        theApplication().initFolders(data, data + u"/images", data + u"/VexaRetail.ini");
        // Installed before the database is opened, so a box raised from here on lands in boxes,
        // where TearDown finds it.
        native::setUnexpectedBoxHandler([this](const std::string& text) { boxes.push_back(text); });
        database = std::make_unique<tyxDatabase>();
        database->setDatabaseType(IDatabase::typeSqlite);
        ASSERT_EQ(database->connect(utf8ToWide((folder / "report.db").string()), u"", u"", u"", u"", u"", 0), 1);
        theApplication().setDatabase(database.get(), false);
        ASSERT_EQ(database->executeSql(u"CREATE TABLE Payment (Line INTEGER, Name TEXT, CustomerName TEXT, "
                                       u"Amount TEXT)"),
                  1);
        // Registered on this connection without the deterministic flag, so SQLite calls it again
        // for each row. Treated as a constant, it would give every row the cursor of the first
        // call.
        ASSERT_EQ(sqlite3_create_function(static_cast<sqlite3*>(database->getNativeHandle()), "cursorKind", 0,
                                          SQLITE_UTF8, nullptr, &cursorKindFunction, nullptr, nullptr),
                  SQLITE_OK);
    }
    void TearDown() override
    {
        // The message is built only when the check fails, so front() is not reached on an empty
        // vector.
        EXPECT_TRUE(boxes.empty()) << "boxes left unchecked: " << boxes.front();
        DialogScriptFixture::TearDown();
    }

    void addPayments(int count)
    {
        // One transaction for all rows; otherwise SQLite would commit each insert on its own,
        // which is slow for the thousands a spool test may need.
        ASSERT_EQ(database->executeSql(u"BEGIN"), 1);
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(database->executeSql(u"INSERT INTO Payment VALUES (?, ?, ?, ?)",
                                           {tyxString::fromInt(i), u"Row " + tyxString::fromInt(i),
                                            i % 2 == 0 ? tyxString() : tyxString(u"Bob"),
                                            tyxString::fromInt(i) + u".5"}),
                      1);
        ASSERT_EQ(database->executeSql(u"COMMIT"), 1);
    }

    static void addColumn(tyxReportViewer& viewer, const char16_t* field, int width = 1, int alignment = 0,
                          int type = 1)
    {
        viewer.addDataColumn(field, width, alignment, type, white, black, u"ARIAL", 9, 0, 0, 0, 0);
    }

    // longRows rows "Row 0", "Row 1", ... with the cursor's shape as Kind; the row failAt
    // fails with "integer overflow" (-1: none).
    static void setLongQuery(tyxReportViewer& viewer, std::int64_t failAt = -1)
    {
        addColumn(viewer, u"Name");
        addColumn(viewer, u"Kind");
        // The recursion counts i from 0 to longRows - 1, so no table has to be filled. Big makes
        // the chosen row fail: (i = ?) is 1 there, which gives -9223372036854775808, and abs() of
        // that does not fit in 64 bits. In the other rows the comparison is 0 and abs() succeeds.
        // Big has no column in the viewer; it is there only to raise the error.
        viewer.setQuery(u"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1) "
                        u"SELECT 'Row ' || i AS Name, cursorKind() AS Kind, "
                        u"abs(-9223372036854775807 - (i = ?)) AS Big FROM n",
                        {SqlParameter::number(tyxString::fromInt(longRows)),
                         SqlParameter::number(tyxString::fromInt(failAt))});
    }
    // A tool bar command as the bar sends it, and the page painted after it.
    void command(tyxReportViewer& viewer, int id)
    {
        ActionEvent event;
        // The viewer obeys a command only when it comes from its own tool bar, so the source id
        // has to be the bar's.
        event.setSourceId(viewer.getToolBar().getId());
        event.setId(id);
        viewer.actionPerformed(event);
        // The last shown row and the data row's text follow from painting, so a test that reads
        // them straight after a command needs this.
        paint(viewer);
    }
    // Steps that only let the loop run: the spool timer ticks at least once in each.
    static std::vector<Step> idle(std::size_t count)
    {
        return std::vector<Step>(count, [](tyxWindow&, native::WindowHandle) {});
    }
    static std::vector<Step> joined(std::vector<std::vector<Step>> parts)
    {
        std::vector<Step> script;
        for (std::vector<Step>& part : parts)
            script.insert(script.end(), part.begin(), part.end());
        return script;
    }
    // The preview under script, one step each millisecond as the spool timer ticks.
    void preview(tyxReportViewer& viewer, std::vector<Step> script)
    {
        run(
            std::move(script),
            [&] {
                // Returns only when the dialog has closed, so the script has to contain a step
                // that closes it.
                viewer.showPreview(frame.get());
                return 0;
            },
            1);
    }

    // Runs the preview and closes it at once: the spooled rows stay with the viewer.
    void previewAndClose(tyxReportViewer& viewer)
    {
        run({closeBox()}, [&] {
            viewer.showPreview(frame.get());
            return 0;
        });
    }

    // The viewer on its own in the frame, sized so that exactly rows data rows fit.
    void placeForRows(tyxReportViewer& viewer, int rows)
    {
        const int height = tyxLinePrinter::measureLineHeight(drawable, viewer.getDataRow().cells);
        // The extra half row absorbs rounding but is too small for one more row: with a height of
        // 12 and 10 rows, the data area gets 120 + 6 pixels, and an 11th row would need 132.
        place(viewer, 0, 0, 380, 21 + rows * height + height / 2);
        viewer.setParentShownFlag(1);
        // The keyboard focus lets press() reach the viewer, and the paint after it settles the
        // rows per page before a test reads them.
        focus(viewer);
        paint(viewer);
    }
    void paint(tyxReportViewer& viewer) { viewer.paint(&drawable, viewer.getBounds()); }

    // The stored value of a field of one spooled row.
    static std::string stored(tyxReportViewer& viewer, std::int64_t row, const char16_t* field)
    {
        tyxString record;
        // The marker keeps a row that was never spooled apart from a row whose field is empty.
        if (!viewer.getPageStore().read(viewer.getStoreName(), row, record))
            return "<no row>";
        return extractTaggedValue(record, field).toUtf8();
    }

    std::string lastError() const
    {
        tyxString text;
        database->getLastError(text);
        return text.toUtf8();
    }

    std::vector<std::string> takeBoxes()
    {
        std::vector<std::string> shown;
        // The swap leaves boxes empty, so a box taken here does not trip TearDown, and the next
        // call returns only the boxes shown since.
        shown.swap(boxes);
        return shown;
    }

    // Viewers are locals of the tests, so they are gone before the fixture destroys this database.
    std::unique_ptr<tyxDatabase> database;
    std::vector<std::string> boxes;
};

TEST_F(ReportViewer, PagesThroughTwentyFiveRowsTenAtATime)
{
    addPayments(25);
    tyxReportViewer viewer;
    addColumn(viewer, u"Name");
    viewer.setQuery(u"SELECT Name FROM Payment ORDER BY Line");
    previewAndClose(viewer);
    ASSERT_EQ(viewer.getRecordCount(), 25);
    placeForRows(viewer, 10);
    ASSERT_EQ(viewer.getRowsPerPage(), 10);

    auto toolbar = [&](int command) {
        ActionEvent event;
        event.setSourceId(viewer.getToolBar().getId());
        event.setId(command);
        viewer.actionPerformed(event);
        paint(viewer);
    };
    auto key = [&](int virtualKey) {
        press(virtualKey);
        paint(viewer);
    };
    // The moves run in order, each from the page the one before left. With 25 rows and 10 to a
    // page the first row can be at most 25 - 10 = 15, so Next Page goes 0, 10, 15 and then stays,
    // and Prev Page goes from 15 to 5, not back to 10.
    struct Move {
        std::function<void()> act;
        const char* name;
        std::int64_t first;
        std::int64_t last;
    } steps[] = {
        {[] {}, "first page", 0, 9},
        {[&] { toolbar(tyxReportViewer::nextPageCommand); }, "Next Page", 10, 19},
        {[&] { toolbar(tyxReportViewer::nextPageCommand); }, "Next Page again", 15, 24},
        {[&] { toolbar(tyxReportViewer::nextPageCommand); }, "Next Page at the end", 15, 24},
        {[&] { toolbar(tyxReportViewer::prevPageCommand); }, "Prev Page", 5, 14},
        {[&] { toolbar(tyxReportViewer::firstPageCommand); }, "First Page", 0, 9},
        {[&] { toolbar(tyxReportViewer::lastPageCommand); }, "Last Page", 15, 24},
        {[&] { key(native::vk::home); }, "Home", 0, 9},
        {[&] { key(native::vk::next); }, "Page Down", 10, 19},
        {[&] { key(native::vk::down); }, "Down", 11, 20},
        {[&] { key(native::vk::up); }, "Up", 10, 19},
        {[&] { key(native::vk::prior); }, "Page Up", 0, 9},
        {[&] { key(native::vk::up); }, "Up at the top", 0, 9},
        {[&] { key(native::vk::end); }, "End", 15, 24},
        {[&] { key(native::vk::down); }, "Down at the end", 15, 24},
        {[&] {
             MouseEvent wheel;
             // One wheel notch upwards moves a single row: the page goes from 15-24 to 14-23.
             wheel.wheelDelta = 120;
             viewer.mouseWheel(wheel);
             paint(viewer);
         },
         "wheel up", 14, 23},
        {[&] {
             ActionEvent other;
             // The viewer's own id instead of the tool bar's: the same command number must then be
             // ignored, and the page stays at 14.
             other.setSourceId(viewer.getId());
             other.setId(tyxReportViewer::firstPageCommand);
             viewer.actionPerformed(other);
             paint(viewer);
         },
         "a command from elsewhere", 14, 23},
    };
    for (const Move& step : steps) {
        step.act();
        EXPECT_EQ(viewer.getFirstRow(), step.first) << step.name;
        EXPECT_EQ(viewer.getLastShownRow(), step.last) << step.name;
    }
    // One set of cells is filled again for each row drawn, so after a paint it holds the text of
    // the bottom row, here 23.
    EXPECT_EQ(viewer.getDataRow().cells[0].text, u"Row 23") << "the last drawn row's text";
}

TEST_F(ReportViewer, FieldDefaultsFillEmptyAndMissingFields)
{
    addPayments(2);
    tyxReportViewer viewer;
    addColumn(viewer, u"Name");
    addColumn(viewer, u"CustomerName");
    addColumn(viewer, u"Region");
    addColumn(viewer, u"Note");
    // Field names match whatever their case, so this default also covers CustomerName and the next
    // call changes nothing. With the empty name and the empty text skipped as well, two defaults
    // remain.
    viewer.setFieldDefault(u"customername", u"Walk-in Customer");
    viewer.setFieldDefault(u"CustomerName", u"second default");
    viewer.setFieldDefault(u"Region", u"Local");
    viewer.setFieldDefault(u"", u"no field");
    viewer.setFieldDefault(u"Note", u"");
    ASSERT_EQ(viewer.getFieldDefaults().size(), 2u) << "the first default of a field wins; empty ones add nothing";
    viewer.setQuery(u"SELECT Name, CustomerName FROM Payment ORDER BY Line");
    previewAndClose(viewer);
    ASSERT_EQ(viewer.getRecordCount(), 2);
    // Row 0 is an even row with an empty customer and takes the default; row 1 has Bob, and a
    // value that is present is kept.
    EXPECT_EQ(stored(viewer, 0, u"CustomerName"), "Walk-in Customer");
    EXPECT_EQ(stored(viewer, 1, u"CustomerName"), "Bob");
    EXPECT_EQ(stored(viewer, 0, u"Region"), "Local") << "a field the query lacks takes its default";
    EXPECT_EQ(stored(viewer, 1, u"Note"), "") << "or stays empty";
    EXPECT_EQ(stored(viewer, 1, u"Name"), "Row 1");
}

TEST_F(ReportViewer, AFailingQueryShowsTheDatabaseTextAndStillPreviews)
{
    tyxReportViewer viewer;
    addColumn(viewer, u"Name");
    viewer.addRow(0, 0, 0);
    viewer.addCell(u"Title", 1, 4, 1, white, black, u"ARIAL", 12, 1, 0, 0, 0);
    viewer.setQuery(u"SELECT Name FROM NoSuchTable");
    previewAndClose(viewer);
    const std::vector<std::string> shown = takeBoxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("showPreview Error: ", 0), 0u) << shown[0];
    EXPECT_NE(shown[0].find("no such table: NoSuchTable"), std::string::npos) << shown[0];
    EXPECT_TRUE(viewer.isPreviewShown());
    EXPECT_EQ(viewer.getRecordCount(), 0);
    // No script runs here, so a dialog opened by this call would have no step to close it. The
    // takeBoxes() at the end also shows that the call raised no second error box.
    viewer.showPreview(frame.get()); // a second call opens nothing

    // A statement that fails while its rows are read is no complete report either.
    addPayments(3);
    tyxReportViewer stopped;
    addColumn(stopped, u"Name");
    stopped.setQuery(u"SELECT Name, abs(-9223372036854775807 - Line) AS Big FROM Payment");
    previewAndClose(stopped);
    EXPECT_EQ(stopped.getRecordCount(), 1) << "the row read before the failure";
    EXPECT_EQ(takeBoxes(), std::vector<std::string>{"showPreview Error: integer overflow"});
}

TEST_F(ReportViewer, ParametersAreBoundNotPasted)
{
    ASSERT_EQ(database->executeSql(u"INSERT INTO Payment VALUES (1, 'O''Brien', '', '5')"), 1);
    ASSERT_EQ(database->executeSql(u"INSERT INTO Payment VALUES (2, 'Smith', '', '6')"), 1);
    // The middle name tells binding from pasting: pasted between quotes it would make the
    // condition true for both rows, while as a bound value it is merely a name that nobody has.
    struct {
        const char16_t* name;
        std::int64_t rows;
    } cases[] = {{u"O'Brien", 1}, {u"x' OR '1'='1", 0}, {u"Smith", 1}};
    for (const auto& c : cases) {
        tyxReportViewer viewer;
        addColumn(viewer, u"Name");
        {
            const tyxString name = c.name; // gone before the preview runs
            // The parameter only borrows name, which dies at the end of this block, so the viewer
            // has to hold its own copy of the value by the time the preview runs the query.
            viewer.setQuery(u"SELECT Name FROM Payment WHERE Name = ?", {SqlParameter::borrowed(name)});
        }
        previewAndClose(viewer);
        EXPECT_EQ(viewer.getRecordCount(), c.rows) << tyxString(c.name);
        if (c.rows == 1) {
            EXPECT_EQ(stored(viewer, 0, u"Name"), tyxString(c.name).toUtf8());
        }
    }
}

TEST_F(ReportViewer, PrintsStaticAndFooterRowsOnEveryPageFromTheToolBar)
{
    addPayments(150);
    tyxReportViewer viewer;
    // A cell goes into the row added last. With no row yet there is nowhere to put it, and the
    // cell counts below show that it does not turn up in a later row.
    viewer.addCell(u"ignored before a row", 1, 0, 1, white, black, u"ARIAL", 9, 0, 0, 0, 0);
    viewer.addFooterCell(u"ignored before a footer row", 1, 0, 1, white, black, u"ARIAL", 9, 0, 0, 0, 0);
    viewer.addRow(0, 1, 0);
    viewer.addCell(u"Payments Report", 1, 4, 1, white, black, u"ARIAL", 14, 1, 0, 0, 0);
    viewer.addRow(0, 0, 0);
    viewer.addCell(u"Customer", 1, 0, 1, white, black, u"ARIAL", 9, 1, 0, 0, 0);
    viewer.addCell(u"Amount", 1, 2, 1, white, black, u"ARIAL", 9, 1, 0, 0, 0);
    viewer.addFooterRow(0, 0, 1);
    viewer.addFooterRow(0, 0, 0);
    viewer.addFooterCell(u"Total Payments", 1, 0, 1, white, black, u"ARIAL", 9, 1, 0, 0, 0);
    ASSERT_EQ(viewer.getStaticRows().size(), 2u);
    ASSERT_EQ(viewer.getStaticRows()[0].cells.size(), 1u);
    ASSERT_EQ(viewer.getFooterRows()[1].cells.size(), 1u);
    addColumn(viewer, u"Name");
    addColumn(viewer, u"Amount", 1, 2, 18);
    viewer.setQuery(u"SELECT Name, Amount FROM Payment ORDER BY Line");

    // Stays at -1 if the step that sets it never runs, so the check after the dialog cannot pass
    // by accident.
    std::int64_t pageAfterNext = -1;
    // Finds a button by its command rather than its position. The lookup runs inside the steps,
    // when the dialog is open and the bar has its place in it; an unknown command gives an empty
    // rectangle.
    auto button = [&](int command) {
        const tyxToolBar& bar = viewer.getToolBar();
        for (int i = 0; i < bar.getButtonCount(); ++i)
            if (bar.getButton(i).commandId == command)
                return bar.getButton(i).buttonRect;
        return tyxRect();
    };
    run({[&](tyxWindow&, native::WindowHandle handle) { clickRect(handle, button(tyxReportViewer::nextPageCommand)); },
         [&](tyxWindow&, native::WindowHandle handle) {
             pageAfterNext = viewer.getFirstRow();
             EXPECT_GT(viewer.getRowsPerPage(), 0);
             // The answer must be waiting before the click, because the print dialog opens while
             // the click is being handled.
             native::pushModalAnswer({1, "PDF"});
             clickRect(handle, button(tyxReportViewer::printCommand));
         },
         closeBox()},
        [&] {
            viewer.showPreview(frame.get());
            return 0;
        });
    // Starting at row 0, one page down puts the first row at the number of rows on a page. That
    // needs two full pages in the 150 rows; with fewer the viewer would stop earlier, at the last
    // page.
    EXPECT_EQ(pageAfterNext, viewer.getRowsPerPage()) << "Next Page in the dialog's tool bar";
    const std::string pdf = viewer.getOutputFile().toUtf8();
    ASSERT_FALSE(pdf.empty());
    const int pages = pageCount(pdf);
    ASSERT_GE(pages, 2);
    // Counts how often each row is printed over all pages: 0 would be a row lost at a page break,
    // 2 a row repeated after it.
    std::vector<int> seen(150, 0);
    for (int page = 1; page <= pages; ++page) {
        const std::vector<std::string> lines = pageLines(pdf, page);
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines.front(), "Payments Report") << "page " << page;
        EXPECT_EQ(lines[1].rfind("Customer", 0), 0u) << lines[1];
        EXPECT_EQ(lines.back(), "Total Payments") << "page " << page;
        for (const std::string& line : lines)
            if (line.rfind("Row ", 0) == 0) {
                // Skips the four characters of "Row "; atoi then stops at the first non-digit, so
                // the amount on the same line does no harm. Row 12 is stored as 12.5 and must be
                // printed as 12.50.
                const int row = std::atoi(line.c_str() + 4);
                ++seen[static_cast<std::size_t>(row)];
                EXPECT_NE(line.find(std::to_string(row) + ".50"), std::string::npos) << "type 18: " << line;
            }
    }
    for (int row = 0; row < 150; ++row)
        EXPECT_EQ(seen[static_cast<std::size_t>(row)], 1) << "row " << row;
    // With this variable set, the printed PDF is copied to the path it names, so that it can be
    // looked at after the run.
    if (const char* keep = std::getenv("VEXA_KEEP_PRINT"))
        std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);
}

// Escape and the tool bar's Close both end the preview; the keyboard is the opener's again.
TEST_F(ReportViewer, EscapeOrCloseEndsThePreviewUnderItsTitleAndTheOpenerHasTheKeyboard)
{
    addPayments(3);
    for (const bool byEscape : {true, false}) {
        SCOPED_TRACE(byEscape ? "Escape" : "Close");
        tyxReportViewer viewer;
        addColumn(viewer, u"Name");
        viewer.setQuery(u"SELECT Name FROM Payment ORDER BY Line");
        viewer.setPreviewTitle(u"PAYMENTS");
        std::string title;
        const tyxToolBar& bar = viewer.getToolBar();
        ASSERT_GT(bar.getButtonCount(), 0);
        const auto& last = bar.getButton(bar.getButtonCount() - 1);
        EXPECT_EQ(last.commandId, tyxReportViewer::closeCommand);
        // The title is read in a step because the dialog exists only while showPreview runs. The
        // second step ends the preview, by key or by button, so no closeBox() is needed.
        run({[&](tyxWindow& w, native::WindowHandle) { title = w.getTitle().toUtf8(); },
             byEscape ? pressKey(native::vk::escape)
                      : Step([&](tyxWindow&, native::WindowHandle handle) { clickRect(handle, last.buttonRect); })},
            [&] {
                viewer.showPreview(frame.get());
                return 0;
            });
        EXPECT_EQ(title, "PAYMENTS");
        EXPECT_TRUE(viewer.isPreviewShown());
        EXPECT_EQ(viewer.getRecordCount(), 3);
        // While the preview is up its owner is disabled. Both checks matter: the frame must take
        // input again and also have the focus back.
        EXPECT_EQ(native::getFocus(), frame->getHandle());
        EXPECT_TRUE(native::isWindowEnabled(frame->getHandle()));
    }
}

TEST_F(ReportViewer, PrintBeforeThePreviewRefusesAndAReportWithoutQueryPrintsItsFrame)
{
    tyxReportViewer viewer;
    viewer.addRow(0, 0, 0);
    viewer.addCell(u"Daily Totals", 1, 4, 1, white, black, u"ARIAL", 12, 1, 0, 0, 0);
    viewer.addFooterRow(0, 0, 0);
    viewer.addFooterCell(u"Grand Total 12.00", 1, 2, 1, white, black, u"ARIAL", 9, 0, 0, 0, 0);
    // No showPreview yet, so no rows have been spooled: the viewer says so in a box and opens no
    // print dialog, which is why no answer is queued.
    viewer.print();
    EXPECT_EQ(takeBoxes(), std::vector<std::string>{"Nothing to print: showPreview was never called"});

    EXPECT_EQ(tyxReportViewer().getTypeName(), u"tyxReportViewer");
    // Without a query there is nothing to spool, but the preview still opens and counts as shown,
    // so print() works from here on.
    previewAndClose(viewer);
    EXPECT_EQ(viewer.getRecordCount(), 0);
    placeForRows(viewer, 10);
    press(native::vk::next);
    press(native::vk::end);
    EXPECT_EQ(viewer.getFirstRow(), 0) << "no rows: the paging keys do nothing";

    native::pushModalAnswer({0, ""});
    viewer.print(); // a cancelled dialog prints nothing and says nothing
    EXPECT_TRUE(viewer.getOutputFile().isEmpty());
    native::pushModalAnswer({1, "PDF"});
    viewer.print();
    const std::string pdf = viewer.getOutputFile().toUtf8();
    ASSERT_FALSE(pdf.empty());
    ASSERT_EQ(pageCount(pdf), 1);
    const std::vector<std::string> lines = pageLines(pdf, 1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Daily Totals");
    EXPECT_EQ(lines[1], "Grand Total 12.00");
}

TEST_F(ReportViewer, TheStoreFilesLiveWhileTheViewerDoes)
{
    addPayments(3);
    tyxString header;
    {
        tyxReportViewer viewer;
        addColumn(viewer, u"Name");
        // The lines run from 0 to 2, so none is above 5 and the result is empty.
        viewer.setQuery(u"SELECT Name FROM Payment WHERE Line > ?", {SqlParameter::number(u"5")});
        previewAndClose(viewer);
        EXPECT_EQ(viewer.getRecordCount(), 0);
        // The path is fetched while the viewer lives and kept outside the block, as the viewer
        // that knows it is gone at the second check.
        header = viewer.getPageStore().getHeaderPath(viewer.getStoreName());
        EXPECT_TRUE(std::filesystem::exists(header.toUtf8())) << "a query without rows still has its store";
    }
    EXPECT_FALSE(std::filesystem::exists(header.toUtf8()));
}

TEST_F(ReportViewer, ALongReportOpensOnItsFirstRowsAndTheTimerSpoolsTheRest)
{
    tyxReportViewer viewer;
    viewer.setPreviewTitle(u"LONG REPORT");
    viewer.addRow(0, 1, 0);
    viewer.addCell(u"LONG REPORT", 1, 4, 1, white, black, u"ARIAL", 14, 1, 0, 0, 0);
    viewer.addFooterRow(0, 0, 1);
    viewer.addFooterRow(0, 0, 0);
    viewer.addFooterCell(u"End of every page", 1, 2, 1, white, black, u"ARIAL", 9, 1, 0, 0, 0);
    setLongQuery(viewer);
    std::int64_t atOpen = 0;
    const Step pageOn = [&](tyxWindow&, native::WindowHandle handle) {
        // Taken first, as the number of rows there before any paging. A tick may already have run
        // by now, so the count is at least the first slice rather than equal to it.
        atOpen = viewer.getRecordCount();
        // With an error code the call does not throw; if the folder cannot be made, the check on
        // the picture below fails instead.
        std::error_code ignored;
        std::filesystem::create_directories(screenshotFolder(), ignored);
        EXPECT_TRUE(native::writeWindowPng(handle, screenshotFolder() + "/report-viewer-spooling.png"));
        ASSERT_TRUE(viewer.isSpooling());
        EXPECT_GE(atOpen, tyxReportViewer::firstSliceRows);
        EXPECT_LT(atOpen, longRows);
        ASSERT_GT(viewer.getRowsPerPage(), 0) << "the first page painted";
        EXPECT_EQ(viewer.getLastShownRow(), viewer.getRowsPerPage() - 1);
        // Page on up to the last spooled row and past it: each page follows the one before.
        paint(viewer);
        // Suppose 20 rows fit and atOpen is 500: the pages run 0-19, 20-39 and so on to 480-499,
        // and since 499 is below 500 one more follows, 500-519. That page needs rows the store did
        // not have at the start, so paging has to fetch them itself instead of stopping at the
        // last spooled row.
        while (viewer.getLastShownRow() < atOpen) {
            const std::int64_t last = viewer.getLastShownRow();
            command(viewer, tyxReportViewer::nextPageCommand);
            ASSERT_EQ(viewer.getFirstRow(), last + 1) << "Next Page after row " << last;
            ASSERT_EQ(viewer.getDataRow().cells[0].text, u"Row " + tyxString::fromInt(viewer.getLastShownRow()));
        }
        EXPECT_GT(viewer.getRecordCount(), atOpen);
        EXPECT_TRUE(viewer.isSpooling());

        // A page taller than the rows spooled is drawn whole.
        const std::int64_t spooled = viewer.getRecordCount();
        const int rowHeight = tyxLinePrinter::measureLineHeight(drawable, viewer.getDataRow().cells);
        const tyxRect bounds = viewer.getBounds();
        // The added height has room for as many rows as lie between the first row shown and the
        // end of the spool. With first row 500, 520 rows spooled and 20 to a page, 40 rows now
        // fit, and the page runs to row 539, past what was spooled.
        const tyxRect tall(bounds.x, bounds.y, bounds.width,
                           static_cast<int>(bounds.height + (spooled - viewer.getFirstRow()) * rowHeight));
        viewer.paint(&drawable, tall);
        EXPECT_GT(viewer.getLastShownRow(), spooled - 1);
        EXPECT_EQ(viewer.getLastShownRow(), viewer.getFirstRow() + viewer.getRowsPerPage() - 1);
        EXPECT_EQ(viewer.getDataRow().cells[0].text, u"Row " + tyxString::fromInt(viewer.getLastShownRow()));
        // Painted once more at the normal size, so that the rows per page match the real window
        // again.
        paint(viewer);
    };
    const Step spooled = [&](tyxWindow&, native::WindowHandle) {
        EXPECT_FALSE(viewer.isSpooling()) << "the ticks read every row";
        EXPECT_EQ(viewer.getRecordCount(), longRows);
    };
    // After the first slice six ticks are enough, five full slices and a part of one; twelve idle
    // steps leave room to spare before the count is checked.
    preview(viewer, joined({{pageOn}, idle(12), {spooled, closeBox()}}));

    ASSERT_EQ(viewer.getRecordCount(), longRows);
    EXPECT_FALSE(viewer.isSpoolCut());
    // The rows on both sides of atOpen show that nothing is lost or doubled where paging took over
    // from the first slices, and the arrow in each shows that neither way of reading set the wait
    // cursor.
    for (const std::int64_t row : {std::int64_t{0}, atOpen - 1, atOpen, atOpen + 1, longRows - 1}) {
        EXPECT_EQ(stored(viewer, row, u"Name"), "Row " + std::to_string(row));
        EXPECT_EQ(stored(viewer, row, u"Kind"), arrowCursor) << "row " << row << ": no wait while the timer spools";
    }
}

TEST_F(ReportViewer, LastPageEndAndPrintFinishTheSpoolUnderTheWaitCursor)
{
    // Three ways to need every row at once. Each must read the rest of the query before it
    // returns, without waiting for further ticks.
    struct {
        const char* name;
        std::function<void(tyxReportViewer&)> act;
        bool printed;
    } cases[] = {
        {"Last Page", [this](tyxReportViewer& v) { command(v, tyxReportViewer::lastPageCommand); },
         false},
        {"End",
         [this](tyxReportViewer& v) {
             // The handler is called directly with an empty event, so no focus is needed; the
             // paint then brings the shown rows up to date.
             KeyEvent key;
             v.keyEnd(key);
             paint(v);
         },
         false},
        {"Print",
         [this](tyxReportViewer& v) {
             native::pushModalAnswer({1, "PDF"});
             command(v, tyxReportViewer::printCommand);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tyxReportViewer viewer;
        setLongQuery(viewer);
        std::int64_t before = 0;
        const Step act = [&](tyxWindow&, native::WindowHandle) {
            before = viewer.getRecordCount();
            ASSERT_TRUE(viewer.isSpooling());
            c.act(viewer);
            EXPECT_FALSE(viewer.isSpooling());
            EXPECT_EQ(viewer.getRecordCount(), longRows);
            EXPECT_EQ(native::getCursor(), native::CursorKind::arrow) << "the normal cursor after";
            // Printing does not move the preview, so only the two paging cases are expected to
            // stand on the last page.
            if (!c.printed) {
                EXPECT_EQ(viewer.getLastShownRow(), longRows - 1);
                EXPECT_EQ(viewer.getFirstRow(), longRows - viewer.getRowsPerPage());
                EXPECT_EQ(viewer.getDataRow().cells[0].text, u"Row " + tyxString::fromInt(longRows - 1));
            }
        };
        // The idle steps let the loop run after the spool is complete; the count checked next
        // shows that no row is added again.
        preview(viewer, joined({{act}, idle(3), {closeBox()}}));
        ASSERT_EQ(viewer.getRecordCount(), longRows);
        ASSERT_LT(before, longRows);
        // Row before - 1 is the last one read by the preview itself, under the arrow. Row before
        // is the first one read by the action, so the cursor has to change exactly between the
        // two.
        EXPECT_EQ(stored(viewer, before - 1, u"Kind"), arrowCursor);
        EXPECT_EQ(stored(viewer, before, u"Kind"), waitCursor) << "the rest read under the wait cursor";
        EXPECT_EQ(stored(viewer, longRows - 1, u"Kind"), waitCursor);
        if (c.printed) {
            const std::string pdf = viewer.getOutputFile().toUtf8();
            ASSERT_FALSE(pdf.empty());
            const std::string text = runOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
            std::int64_t rows = 0;
            // Each data row holds "Row " once and this report has no other text with it, so the
            // number of hits is the number of rows printed. The search goes on four characters
            // later, behind the hit.
            for (std::size_t at = text.find("Row "); at != std::string::npos; at = text.find("Row ", at + 4))
                ++rows;
            EXPECT_EQ(rows, longRows) << "the printout holds every row";
        }
    }
}

TEST_F(ReportViewer, AStatementFailingAfterTheFirstRowsShowsItsBoxOnce)
{
    // The row failAt itself is never stored, so the rows kept are 0 to failAt - 1 and their number
    // equals failAt. In the first case one tick reads a full slice and the next gets 5 rows before
    // it fails; the other two fail 10 rows before the end, while the action reads the rest.
    struct {
        const char* name;
        std::int64_t failAt;
        std::function<void(tyxReportViewer&)> act;
    } cases[] = {
        {"on a tick", tyxReportViewer::firstSliceRows + tyxReportViewer::sliceRows + 5,
         [](tyxReportViewer&) {}},
        {"on Last Page", longRows - 10,
         [this](tyxReportViewer& v) { command(v, tyxReportViewer::lastPageCommand); }},
        {"on Print", longRows - 10,
         [this](tyxReportViewer& v) {
             command(v, tyxReportViewer::printCommand); // the box, and no print dialog
             EXPECT_TRUE(v.getOutputFile().isEmpty());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tyxReportViewer viewer;
        setLongQuery(viewer, c.failAt);
        const Step act = [&](tyxWindow&, native::WindowHandle) {
            ASSERT_TRUE(viewer.isSpooling());
            ASSERT_LT(viewer.getRecordCount(), c.failAt);
            c.act(viewer);
        };
        const Step ended = [&](tyxWindow&, native::WindowHandle) {
            EXPECT_FALSE(viewer.isSpooling());
            EXPECT_EQ(viewer.getRecordCount(), c.failAt) << "the rows read before the failure";
        };
        // The eight idle steps give the timer the chance to fail again. Exactly one box afterwards
        // means that the spool ended with the first error.
        preview(viewer, joined({{act}, idle(8), {ended, closeBox()}}));
        EXPECT_EQ(takeBoxes(), std::vector<std::string>{"showPreview Error: integer overflow"});
        // Cut stands for a preview closed too early; a query that ended with an error has had its
        // own box and does not count as cut.
        EXPECT_FALSE(viewer.isSpoolCut());
        EXPECT_EQ(stored(viewer, c.failAt - 1, u"Name"), "Row " + std::to_string(c.failAt - 1));
    }
}

TEST_F(ReportViewer, ClosingMidSpoolReleasesTheTableAndRefusesAPartialPrint)
{
    // Three slices beyond the first, so the query is still open when the first step runs.
    const std::int64_t rows = tyxReportViewer::firstSliceRows + 3 * tyxReportViewer::sliceRows;
    addPayments(static_cast<int>(rows));
    tyxReportViewer viewer;
    addColumn(viewer, u"Name");
    viewer.setQuery(u"SELECT Name FROM Payment ORDER BY Line");
    const Step close = [&](tyxWindow& dialog, native::WindowHandle handle) {
        ASSERT_TRUE(viewer.isSpooling());
        // SQLite refuses to drop a table while a SELECT on it is still being stepped, so the
        // failure proves that the viewer is holding its statement open.
        EXPECT_EQ(database->executeSql(u"DROP TABLE Payment"), 0) << "the open cursor holds the table";
        // closeBox() only makes a step; calling it at once closes the dialog within this same
        // step, before the timer gets another turn.
        closeBox()(dialog, handle);
    };
    preview(viewer, {close});

    EXPECT_FALSE(viewer.isSpooling());
    EXPECT_TRUE(viewer.isSpoolCut());
    const std::int64_t spooled = viewer.getRecordCount();
    EXPECT_LT(spooled, rows);
    // The same statement works now, which shows that closing the preview ended the query and did
    // not leave it to the viewer's destructor.
    EXPECT_EQ(database->executeSql(u"DROP TABLE Payment"), 1) << lastError();

    viewer.print();
    EXPECT_EQ(takeBoxes(), std::vector<std::string>{"Nothing to print: The preview was closed before every row was "
                                                    "read; run the report again to print it"});
    EXPECT_TRUE(viewer.getOutputFile().isEmpty());
    // The rows read stay to page through.
    placeForRows(viewer, 10);
    // The table has been dropped by now, so these rows can come only from the viewer's store. End
    // goes to the last row that was spooled and does not try to read on.
    press(native::vk::end);
    EXPECT_EQ(viewer.getLastShownRow(), spooled - 1);
    EXPECT_EQ(viewer.getDataRow().cells[0].text, u"Row " + tyxString::fromInt(spooled - 1));
}

TEST_F(ReportViewer, WithoutAMainFrameTheWholeReportIsSpooledBeforeThePreview)
{
    tyxReportViewer viewer;
    setLongQuery(viewer);
    // Only the application's main window is taken away; the frame still exists and is passed to
    // showPreview as the owner.
    theApplication().setMainWindow(nullptr); // no window for the spool timer
    // The script closes the dialog in its first step, which leaves no idle steps for ticks. All
    // rows can be there only if they were read before the dialog opened.
    previewAndClose(viewer);
    // Put back before the checks, so the application has its main window again even when one of
    // them fails.
    theApplication().setMainWindow(frame.get());
    EXPECT_EQ(viewer.getRecordCount(), longRows);
    EXPECT_FALSE(viewer.isSpoolCut());
}

} // namespace
