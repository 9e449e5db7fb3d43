#include "DialogScriptFixture.h"
#include "tests/support/PdfReader.h"

#include "framework/database/tyxDatabase.h"
#include "framework/widgets/TaggedRecordText.h"
#include "framework/widgets/tyxReportViewer.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace pdfReader;

const tyxColor white{255, 255, 255};
const tyxColor black{0, 0, 0};

class ReportViewer : public DialogScriptFixture {
protected:
    void SetUp() override
    {
        DialogScriptFixture::SetUp();
        const tyxString data = utf8ToWide(folder.string());
        theApplication().initFolders(data, data + u"/images", data + u"/VexaRetail.ini");
        native::setUnexpectedBoxHandler([this](const std::string& text) { boxes.push_back(text); });
        database = std::make_unique<tyxDatabase>();
        database->setDatabaseType(IDatabase::typeSqlite);
        ASSERT_EQ(database->connect(utf8ToWide((folder / "report.db").string()), u"", u"", u"", u"", u"", 0), 1);
        theApplication().setDatabase(database.get(), false);
        ASSERT_EQ(database->executeSql(u"CREATE TABLE Payment (Line INTEGER, Name TEXT, CustomerName TEXT, "
                                       u"Amount TEXT)"),
                  1);
    }
    void TearDown() override
    {
        EXPECT_TRUE(boxes.empty()) << "boxes left unchecked: " << boxes.front();
        DialogScriptFixture::TearDown();
    }

    void addPayments(int count)
    {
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
        place(viewer, 0, 0, 380, 21 + rows * height + height / 2);
        viewer.setParentShownFlag(1);
        focus(viewer);
        paint(viewer);
    }
    void paint(tyxReportViewer& viewer) { viewer.paint(&drawable, viewer.getBounds()); }

    // The stored value of a field of one spooled row.
    static std::string stored(tyxReportViewer& viewer, std::int64_t row, const char16_t* field)
    {
        tyxString record;
        if (!viewer.getPageStore().read(viewer.getStoreName(), row, record))
            return "<no row>";
        return extractTaggedValue(record, field).toUtf8();
    }

    std::vector<std::string> takeBoxes()
    {
        std::vector<std::string> shown;
        shown.swap(boxes);
        return shown;
    }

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
             wheel.wheelDelta = 120;
             viewer.mouseWheel(wheel);
             paint(viewer);
         },
         "wheel up", 14, 23},
        {[&] {
             ActionEvent other;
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
    viewer.setFieldDefault(u"customername", u"Walk-in Customer");
    viewer.setFieldDefault(u"CustomerName", u"second default");
    viewer.setFieldDefault(u"Region", u"Local");
    viewer.setFieldDefault(u"", u"no field");
    viewer.setFieldDefault(u"Note", u"");
    ASSERT_EQ(viewer.getFieldDefaults().size(), 2u) << "the first default of a field wins; empty ones add nothing";
    viewer.setQuery(u"SELECT Name, CustomerName FROM Payment ORDER BY Line");
    previewAndClose(viewer);
    ASSERT_EQ(viewer.getRecordCount(), 2);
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
    struct {
        const char16_t* name;
        std::int64_t rows;
    } cases[] = {{u"O'Brien", 1}, {u"x' OR '1'='1", 0}, {u"Smith", 1}};
    for (const auto& c : cases) {
        tyxReportViewer viewer;
        addColumn(viewer, u"Name");
        {
            const tyxString name = c.name; // gone before the preview runs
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

    std::int64_t pageAfterNext = -1;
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
             native::pushModalAnswer({1, "PDF"});
             clickRect(handle, button(tyxReportViewer::printCommand));
         },
         closeBox()},
        [&] {
            viewer.showPreview(frame.get());
            return 0;
        });
    EXPECT_EQ(pageAfterNext, viewer.getRowsPerPage()) << "Next Page in the dialog's tool bar";
    const std::string pdf = viewer.getOutputFile().toUtf8();
    ASSERT_FALSE(pdf.empty());
    const int pages = pageCount(pdf);
    ASSERT_GE(pages, 2);
    std::vector<int> seen(150, 0);
    for (int page = 1; page <= pages; ++page) {
        const std::vector<std::string> lines = pageLines(pdf, page);
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines.front(), "Payments Report") << "page " << page;
        EXPECT_EQ(lines[1].rfind("Customer", 0), 0u) << lines[1];
        EXPECT_EQ(lines.back(), "Total Payments") << "page " << page;
        for (const std::string& line : lines)
            if (line.rfind("Row ", 0) == 0) {
                const int row = std::atoi(line.c_str() + 4);
                ++seen[static_cast<std::size_t>(row)];
                EXPECT_NE(line.find(std::to_string(row) + ".50"), std::string::npos) << "type 18: " << line;
            }
    }
    for (int row = 0; row < 150; ++row)
        EXPECT_EQ(seen[static_cast<std::size_t>(row)], 1) << "row " << row;
    if (const char* keep = std::getenv("VEXA_KEEP_PRINT"))
        std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);
}

TEST_F(ReportViewer, PrintBeforeThePreviewRefusesAndAReportWithoutQueryPrintsItsFrame)
{
    tyxReportViewer viewer;
    viewer.addRow(0, 0, 0);
    viewer.addCell(u"Daily Totals", 1, 4, 1, white, black, u"ARIAL", 12, 1, 0, 0, 0);
    viewer.addFooterRow(0, 0, 0);
    viewer.addFooterCell(u"Grand Total 12.00", 1, 2, 1, white, black, u"ARIAL", 9, 0, 0, 0, 0);
    viewer.print();
    EXPECT_EQ(takeBoxes(), std::vector<std::string>{"Nothing to print: showPreview was never called"});

    EXPECT_EQ(tyxReportViewer().getTypeName(), u"tyxReportViewer");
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
        viewer.setQuery(u"SELECT Name FROM Payment WHERE Line > ?", {SqlParameter::number(u"5")});
        previewAndClose(viewer);
        EXPECT_EQ(viewer.getRecordCount(), 0);
        header = viewer.getPageStore().getHeaderPath(viewer.getStoreName());
        EXPECT_TRUE(std::filesystem::exists(header.toUtf8())) << "a query without rows still has its store";
    }
    EXPECT_FALSE(std::filesystem::exists(header.toUtf8()));
}

} // namespace
