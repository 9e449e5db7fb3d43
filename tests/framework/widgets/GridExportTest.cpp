/*
 * Exports in-memory grids to workbooks and to a piped text file, then reads the files back and
 * compares them with what was put in. The prompts are answered from a queue that a test fills
 * before it calls the export, first the folder and then, where wanted, whether to open the file.
 * Message boxes land in the boxes list, and requests to open a file can be read back from the
 * headless platform, so each outcome is checked without a user.
 */
#include "GridFixture.h"

#include "framework/platform/Desktop.h"
#include "framework/widgets/tyxExcel.h"
#include "framework/widgets/tyxGridMemory.h"

#include <filesystem>
#include <fstream>
#include <iterator>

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
        // Hidden in the grid but still exported: the workbooks are expected to have five columns
        // with Key last.
        grid.addColumn(u"Key", u"Key", 1, 0, false, tyxGridColumn::text, u"", 9, 2, tyxColor(), tyxColor(), false);
        // Name and Key carry the row number, which shows later which grid row landed in which
        // file.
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
    // Creates the folder first, then queues answer 1 with its path as the user's choice. Answer 2
    // stands for cancel in these tests.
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

TEST_F(GridExportTest, WorkbooksHoldAtMost5000RowsEach)
{
    struct Case {
        int rows;
        std::vector<int> dataRows;
    };
    // 12001 rows leave 2001 for a third file, while exactly 5000 must not start an empty second
    // one.
    const Case cases[] = {{12001, {5000, 5000, 2001}}, {5000, {5000}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        // The second case checks that output_2.xlsx is absent, and the first case has written one.
        std::filesystem::remove_all(out());
        boxes.clear();
        tyxGridMemory grid;
        fill(grid, c.rows);
        chooseFolder(out());
        grid.exportToExcel();
        const std::string folderText = out() + "/";
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back(), "Export completed: " + std::to_string(c.dataRows.size()) +
                                    " file(s) exported to folder: " + folderText);
        for (std::size_t k = 0; k < c.dataRows.size(); ++k) {
            SCOPED_TRACE(k);
            tyxExcel book;
            const std::string file = folderText + "output_" + std::to_string(k + 1) + ".xlsx";
            ASSERT_TRUE(book.load(utf8ToWide(file)));
            const tyxString sheet = book.getSheetName(0);
            // One row more than the data, for the header.
            EXPECT_EQ(book.getRowCount(sheet), c.dataRows[k] + 1);
            EXPECT_EQ(book.getColumnCount(sheet), 5);
            EXPECT_EQ(cell(book, 0, 1), "Qty<br>units");
            EXPECT_EQ(cell(book, 0, 4), "Key");
            // Row 1 follows the header, so the second file starts with n5000.
            EXPECT_EQ(cell(book, 1, 0), "n" + std::to_string(5000 * k));
            EXPECT_EQ(cell(book, 1, 1), "2.5"); // a number cell
            EXPECT_EQ(cell(book, 1, 2), "2.5");     // an amount is text
            EXPECT_EQ(cell(book, 1, 3), "****");    // never the password
            // The last row of the third file is k12000, from 5000 * 2 + 2001 - 1.
            EXPECT_EQ(cell(book, c.dataRows[k], 4), "k" + std::to_string(5000 * k + c.dataRows[k] - 1));
        }
        EXPECT_FALSE(std::filesystem::exists(folderText + "output_" + std::to_string(c.dataRows.size() + 1) + ".xlsx"));
    }
    EXPECT_TRUE(native::headlessShellRequests().empty()); // every "View output file" answered no
}

TEST_F(GridExportTest, ThePipedFileIsUtf16WithoutMarkAndWithCrLf)
{
    tyxGridMemory grid;
    grid.addColumn(u"A", u"A", 1, 0, false, tyxGridColumn::text);
    grid.addColumn(u"B", u"B", 1, 0, false, tyxGridColumn::password);
    grid.addColumn(u"C", u"C", 1, 0, false, tyxGridColumn::text);
    const std::int64_t first = grid.addRow();
    grid.setCellText(first, u"B", u"pw");
    grid.setCellText(first, u"C", u"\u00e9|x");
    grid.addRow(); // three empty cells
    chooseFolder(out());
    // Queued after the folder, as the prompts take the answers in that order.
    native::pushModalAnswer({1, ""}); // open it now: yes
    grid.exportToPipeText();
    // Binary, so that the line ends and zero bytes arrive as written.
    std::ifstream in(out() + "/TableData_Piped.txt", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string expected;
    for (char16_t c : std::u16string(u"A|B|C\r\n|**|\u00e9|x\r\n||\r\n")) {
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
    // No answer is queued, since an empty grid is refused before the folder prompt.
    empty.exportToExcel();
    empty.exportToPipeText();
    EXPECT_EQ(boxes, (std::vector<std::string>{"Nothing to export: No data to export", "Nothing to export: No data to export"}));
    boxes.clear();

    tyxGridMemory grid;
    fill(grid, 3);
    // Cancelling ends the export quietly, without a box.
    native::pushModalAnswer({2, ""}); // the folder prompt cancelled
    grid.exportToExcel();
    native::pushModalAnswer({2, ""});
    grid.exportToPipeText();
    EXPECT_TRUE(boxes.empty());

    // A path the workbook pattern would cut is refused whole.
    const std::string deep = out() + "/" + std::string(120, 'd') + "/" + std::string(120, 'e');
    // The folder does exist, so the refusal comes from the length of the path: two names of 120
    // characters on top of the output folder.
    chooseFolder(deep);
    grid.exportToExcel();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Make sure the specified folder exists and/or accessible: Error saving output file: " + deep +
                            "/output_1.xlsx");
    // Nor may a file with a shortened name be left in the folder.
    EXPECT_TRUE(std::filesystem::is_empty(deep));
}

} // namespace
