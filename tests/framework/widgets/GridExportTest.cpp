#include "GridFixture.h"
#include "WorkbookReadBack.h"

#include "framework/platform/Desktop.h"
#include "framework/widgets/tyxExcel.h"
#include "framework/widgets/tyxGridMemory.h"

#include "framework/core/tyxApplication.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

class GridExportTest : public GridFixture {
protected:
    // Columns: text, number (6), amount (18), password (15), hidden text.
    void fill(tyxGridMemory& grid, int rows)
    {
        grid.addColumn(u"Name", u"Name", 1, 0, false, tyxGridColumn::text);
        grid.addColumn(u"Qty", u"Qty<br>units", 1, 2, false, tyxGridColumn::number);
        grid.addColumn(u"Price", u"Price", 1, 2, false, tyxGridColumn::amount);
        grid.addColumn(u"Pin", u"Pin", 1, 0, false, tyxGridColumn::password);
        grid.addColumn(u"Key", u"Key", 1, 0, false, tyxGridColumn::text, u"", 9, 2, tyxColor(), tyxColor(), false);
        for (int i = 0; i < rows; ++i) {
            const std::int64_t row = grid.addRow();
            grid.setCellText(row, u"Name", tyxString(u"n") + tyxString::fromInt(i));
            grid.setCellText(row, u"Qty", u"2.5");
            grid.setCellText(row, u"Price", u"2.5");
            grid.setCellText(row, u"Pin", u"1234");
            grid.setCellText(row, u"Key", tyxString(u"k") + tyxString::fromInt(i));
        }
    }
    std::string out() const { return (folder / "out").string(); }
    void chooseFolder(const std::string& path)
    {
        std::filesystem::create_directories(path);
        native::pushModalAnswer({1, path});
    }
    static std::string cell(const tyxExcel& book, int row, int column)
    {
        tyxString text;
        book.getCellText(text, book.getSheetName(0), row, column);
        return text.toUtf8();
    }
};

std::string sheetFile(const std::string& folder, std::size_t k)
{
    return folder + "/output_" + std::to_string(k) + ".xlsx";
}

// Each file of a split export opens as a table of at most 5000 rows below the captions, its
// cells typed; the one "View output file" question comes at the end, for the folder when
// there are several files.
TEST_F(GridExportTest, WorkbooksHoldAtMost5000RowsEachAndAskOnce)
{
    struct Case {
        int rows;
        std::vector<int> dataRows;
        bool open;
    };
    std::vector<int> twenty(20, 5000);
    const Case cases[] = {{12001, {5000, 5000, 2001}, false}, {5000, {5000}, true}, {100000, twenty, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        std::filesystem::remove_all(out());
        boxes.clear();
        tyxGridMemory grid;
        fill(grid, c.rows);
        chooseFolder(out());
        if (c.open)
            native::pushModalAnswer({1, ""}); // view it: yes
        const std::size_t opened = native::headlessShellRequests().size();
        grid.exportToExcel();
        EXPECT_EQ(native::pendingModalAnswers(), 0);
        const bool several = c.dataRows.size() > 1;
        if (!c.open) {
            ASSERT_EQ(boxes.size(), 2u);
            EXPECT_EQ(boxes[0], "View output file: Would you like the program to automatically open the folder of the "
                                "exported files");
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            ASSERT_EQ(native::headlessShellRequests().size(), opened + 1);
            EXPECT_EQ(native::headlessShellRequests().back(), several ? out() + "/" : sheetFile(out(), 1));
        }
        EXPECT_EQ(boxes.back(), "Export completed: " + std::to_string(c.dataRows.size()) +
                                    " file(s) exported to folder: " + out() + "/");
        std::vector<std::string> paths;
        for (std::size_t k = 1; k <= c.dataRows.size(); ++k)
            paths.push_back(sheetFile(out(), k));
        EXPECT_FALSE(std::filesystem::exists(sheetFile(out(), c.dataRows.size() + 1)));
        const ReadBooks books = readWithOpenpyxl(paths, true);
        ASSERT_EQ(books.error, "");
        ASSERT_EQ(books.files.size(), c.dataRows.size());
        for (std::size_t k = 0; k < c.dataRows.size(); ++k) {
            SCOPED_TRACE(k);
            const ReadFile& file = books.files[k];
            const int last = c.dataRows[k] + 1;
            EXPECT_EQ(file.sheet, "Sheet1");
            EXPECT_EQ(file.rows, last);
            EXPECT_EQ(file.columns, 5);
            EXPECT_EQ(file.at(1, 2).value, "Qty\\nunits");
            EXPECT_EQ(file.at(1, 5).value, "Key");
            EXPECT_EQ(file.at(2, 1).value, "n" + std::to_string(5000 * k));
            EXPECT_EQ(file.at(2, 2).kind + " " + file.at(2, 2).value + " " + file.at(2, 2).format, "number 2.5 0.00");
            EXPECT_EQ(file.at(2, 3).kind + " " + file.at(2, 3).value + " " + file.at(2, 3).format, "number 2.5 0.00");
            EXPECT_EQ(file.at(2, 4).value, "****"); // never the password
            EXPECT_EQ(file.at(last, 5).value, "k" + std::to_string(5000 * k + c.dataRows[k] - 1));
            EXPECT_EQ(file.kinds, "number=" + std::to_string(2 * c.dataRows[k]) + "\ttext=" +
                                      std::to_string(3 * c.dataRows[k] + 5));
        }
    }
}

// Every column type as a spreadsheet program gets it: numbers and amounts to sum, dates and
// times to reckon with, texts (formula-like ones too) and check marks as they were.
TEST_F(GridExportTest, CellsKeepTheirColumnsTypes)
{
    tyxGridMemory grid;
    grid.addColumn(u"Name", u"Name", 1, 0, false, tyxGridColumn::text);
    grid.addColumn(u"Qty", u"Qty<br>units<BR>sold", 1, 2, false, tyxGridColumn::number);
    grid.addColumn(u"Price", u"Price", 1, 2, false, tyxGridColumn::amount);
    grid.addColumn(u"Sold", u"Sold", 1, 0, false, tyxGridColumn::date);
    grid.addColumn(u"At", u"At", 1, 0, false, tyxGridColumn::time);
    grid.addColumn(u"Done", u"Done", 1, 0, false, tyxGridColumn::check);
    grid.addColumn(u"Code", u"Code", 1, 0, false, tyxGridColumn::lookup);
    struct Row {
        const char16_t *name, *qty, *price, *sold, *at, *done, *code;
    };
    const Row rows[] = {
        {u"=x", u"2", u"4.5", u"20261201", u"0930", u"Y", u"00123"},
        {u"-minus", u"2.25", u"12.99", u"20261202093015", u"235959", u"N", u"+1"},
        {u"@at", u"abc", u"0.30", u"2026-12-03", u"2561", u"1", u"=SUM(A1)"},
        {u"+plus", u" -3 ", u"1234567.891", u"19000301", u"1", u"0", u"007"},
    };
    for (const Row& r : rows) {
        const std::int64_t row = grid.addRow();
        grid.setCellText(row, u"Name", r.name);
        grid.setCellText(row, u"Qty", r.qty);
        grid.setCellText(row, u"Price", r.price);
        grid.setCellText(row, u"Sold", r.sold);
        grid.setCellText(row, u"At", r.at);
        grid.setCellText(row, u"Done", r.done);
        grid.setCellText(row, u"Code", r.code);
    }
    chooseFolder(out());
    grid.exportToExcel();
    const ReadBooks books = readWithOpenpyxl({sheetFile(out(), 1)});
    ASSERT_EQ(books.error, "");
    ASSERT_EQ(books.files.size(), 1u);
    const ReadFile& file = books.files[0];
    EXPECT_EQ(file.at(1, 2).value, "Qty\\nunits\\nsold");
    double sum = 0;
    for (int r = 2; r <= 5; ++r) {
        ASSERT_EQ(file.at(r, 3).kind, "number") << r;
        EXPECT_EQ(file.at(r, 3).format, "0.00");
        sum += std::stod(file.at(r, 3).value);
    }
    EXPECT_DOUBLE_EQ(sum, 4.5 + 12.99 + 0.30 + 1234567.891);
    struct Expected {
        int row, column;
        std::string kind, value, format;
    };
    const Expected expected[] = {
        {2, 1, "text", "=x", "General"},
        {3, 1, "text", "-minus", "General"},
        {4, 1, "text", "@at", "General"},
        {5, 1, "text", "+plus", "General"},
        {2, 2, "number", "2", "0.00"},
        {3, 2, "number", "2.25", "0.00"},
        {4, 2, "text", "abc", "General"}, // not a number: kept as it stands
        {5, 2, "number", "-3", "0.00"},
        {2, 4, "datetime", "2026-12-01T00:00:00", "mm/dd/yyyy"},
        {3, 4, "datetime", "2026-12-02T09:30:15", "mm/dd/yyyy hh:mm:ss"},
        {4, 4, "text", "2026-12-03", "General"},
        {5, 4, "datetime", "1900-03-01T00:00:00", "mm/dd/yyyy"},
        {2, 5, "time", "09:30:00", "hh:mm"},
        {3, 5, "time", "23:59:59", "hh:mm:ss"},
        {4, 5, "text", "2561", "General"},
        {5, 5, "time", "00:01:00", "hh:mm"},
        {2, 6, "text", "Y", "General"},
        {3, 6, "text", "N", "General"},
        {4, 6, "text", "1", "General"},
        {5, 6, "text", "0", "General"},
        {2, 7, "text", "00123", "General"},
        {3, 7, "text", "+1", "General"},
        {4, 7, "text", "=SUM(A1)", "General"},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(std::to_string(e.row) + "," + std::to_string(e.column));
        const ReadCell& cell = file.at(e.row, e.column);
        EXPECT_EQ(cell.kind + " " + cell.value + " " + cell.format, e.kind + " " + e.value + " " + e.format);
    }
}

// A character a workbook cannot hold is left out and an overlong text is cut at the
// format's limit, with a log line: the rest of the file stays readable, whichever writes it.
TEST_F(GridExportTest, TextsAWorkbookCannotHoldLeaveTheFileReadable)
{
    const tyxString data = utf8ToWide(folder.string());
    theApplication().initFolders(data, data + u"/images", data + u"/VexaRetail.ini");
    const tyxString longText = tyxString().fill(u'x', 40000);
    const std::u16string awkward[] = {u"before\uFFFEafter", u"a\u0001b\u001Fc\uFFFFd",
                                      std::u16string(u"lone\xD800 ") + u"\U0001F600", u"tab\tand\nline"};
    const std::string kept[] = {"beforeafter", "abcd", "lone \xF0\x9F\x98\x80", "tab\\tand\\nline"};
    const std::string exported = out() + "/grid";
    const std::string saved = out() + "/saved.xlsx";
    {
        tyxGridMemory grid;
        grid.addColumn(u"Text", u"Text", 1, 0, false, tyxGridColumn::text);
        grid.addColumn(u"After", u"After", 1, 0, false, tyxGridColumn::text);
        for (const std::u16string& text : awkward) {
            const std::int64_t row = grid.addRow();
            grid.setCellText(row, u"Text", tyxString(std::u16string_view(text)));
            grid.setCellText(row, u"After", u"later");
        }
        const std::int64_t row = grid.addRow();
        grid.setCellText(row, u"Text", longText);
        grid.setCellText(row, u"After", u"later");
        chooseFolder(exported);
        grid.exportToExcel();
    }
    {
        tyxExcel book;
        book.createWorkbook();
        const tyxString sheet = book.getSheetName(0);
        book.setCellText(sheet, 0, 0, u"Text");
        book.setCellText(sheet, 0, 1, u"After");
        int r = 1;
        for (const std::u16string& text : awkward) {
            book.setCellText(sheet, r, 0, tyxString(std::u16string_view(text)));
            book.setCellText(sheet, r++, 1, u"later");
        }
        book.setCellText(sheet, r, 0, longText);
        book.setCellText(sheet, r, 1, u"later");
        ASSERT_TRUE(book.saveAs(utf8ToWide(saved)));
    }
    for (const std::string& path : {sheetFile(exported, 1), saved}) {
        SCOPED_TRACE(path);
        const ReadBooks books = readWithOpenpyxl({path});
        ASSERT_EQ(books.error, "");
        ASSERT_EQ(books.files.size(), 1u);
        const ReadFile& file = books.files[0];
        for (int r = 0; r < 4; ++r) {
            EXPECT_EQ(file.at(r + 2, 1).value, kept[r]);
            EXPECT_EQ(file.at(r + 2, 2).value, "later");
        }
        EXPECT_EQ(file.at(6, 1).value, std::string(32767, 'x'));
        EXPECT_EQ(file.at(6, 2).value, "later");
    }
    std::ifstream log(theApplication().getLogPath().toUtf8());
    const std::string lines((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    for (const std::string& path : {sheetFile(exported, 1), saved})
        EXPECT_NE(lines.find("Workbook " + path + ": the text of row 6, column 1 has 40000 characters; cut to 32767"),
                  std::string::npos)
            << lines;
}

// A "|" or a line break inside a value is a blank: every line keeps one field per column.
TEST_F(GridExportTest, ThePipedFileIsUtf16WithoutMarkAndWithCrLf)
{
    tyxGridMemory grid;
    grid.addColumn(u"A", u"A", 1, 0, false, tyxGridColumn::text);
    grid.addColumn(u"B", u"B", 1, 0, false, tyxGridColumn::password);
    grid.addColumn(u"C", u"C|c", 1, 0, false, tyxGridColumn::text);
    const std::int64_t first = grid.addRow();
    grid.setCellText(first, u"B", u"pw");
    grid.setCellText(first, u"C", u"\u00e9|x");
    grid.addRow(); // three empty cells
    const std::int64_t third = grid.addRow();
    grid.setCellText(third, u"A", u"line1\r\nline2\nline3\r");
    grid.setCellText(third, u"C", u"||");
    chooseFolder(out());
    native::pushModalAnswer({1, ""}); // open it now: yes
    grid.exportToPipeText();
    std::ifstream in(out() + "/TableData_Piped.txt", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string expected;
    for (char16_t c : std::u16string(u"A|B|C c\r\n|**|\u00e9 x\r\n||\r\nline1  line2 line3 ||  \r\n")) {
        expected.push_back(static_cast<char>(c & 0xFF));
        expected.push_back(static_cast<char>(c >> 8));
    }
    EXPECT_EQ(bytes, expected);
    ASSERT_EQ(native::headlessShellRequests().size(), 1u);
    EXPECT_EQ(native::headlessShellRequests()[0], out() + "/TableData_Piped.txt");
}

TEST_F(GridExportTest, RefusalsWriteNothing)
{
    tyxGridMemory empty;
    empty.addColumn(u"A", u"A", 1, 0, false, tyxGridColumn::text);
    empty.exportToExcel();
    empty.exportToPipeText();
    EXPECT_EQ(boxes, (std::vector<std::string>{"Nothing to export: No data to export", "Nothing to export: No data to export"}));
    boxes.clear();

    tyxGridMemory grid;
    fill(grid, 3);
    native::pushModalAnswer({2, ""}); // the folder prompt cancelled
    grid.exportToExcel();
    native::pushModalAnswer({2, ""});
    grid.exportToPipeText();
    EXPECT_TRUE(boxes.empty());

    // A path the workbook pattern would cut is refused whole.
    const std::string deep = out() + "/" + std::string(120, 'd') + "/" + std::string(120, 'e');
    chooseFolder(deep);
    grid.exportToExcel();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Make sure the specified folder exists and/or accessible: Error saving output file: " + deep +
                            "/output_1.xlsx");
    EXPECT_TRUE(std::filesystem::is_empty(deep));
}

} // namespace
