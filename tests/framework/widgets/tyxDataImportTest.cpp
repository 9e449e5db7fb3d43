/*
 * Checks the text and workbook importers, the workbook wrapper and the image encoder against real
 * files in a scratch folder. A test writes bytes or saves a workbook, passes the path on as a wide
 * string, and compares what comes back. Imported rows reach a recording listener, which turns a
 * row into one bracketed string and can end the import by its return value. The fixture creates
 * the folder before a test and deletes it afterwards, so files never carry over from one test to
 * the next.
 */
#include "framework/core/Base64.h"
#include "framework/widgets/ImageDataUri.h"
#include "framework/widgets/tyxDataImport.h"
#include "framework/widgets/tyxExcel.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

class Rows : public tyxDataImportListener {
public:
    bool importRow(std::vector<tyxString> cells) override
    {
        std::string row;
        for (std::size_t i = 0; i < cells.size(); ++i)
            row += (i ? "," : "") + ("[" + cells[i].toUtf8() + "]");
        rows.push_back(row);
        // The row is stored before the limit is tested, so the row that stops the import is
        // counted too. With stopAfter 2 the first row returns true (1 < 2) and the second returns
        // false, leaving two rows. A negative value never stops.
        return stopAfter < 0 || static_cast<int>(rows.size()) < stopAfter;
    }
    std::vector<std::string> rows;
    int stopAfter = -1;
};

class DataImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs running at the same time out of each other's folder.
        // Tests within one process share the path, so they rely on TearDown emptying it.
        folder = std::filesystem::temp_directory_path() / ("vexa-import-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    tyxString write(const std::string& name, const std::string& bytes)
    {
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // disk before the path is returned. An existing file of the same name is replaced.
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return utf8ToWide((folder / name).string());
    }
    std::filesystem::path folder;
};

TEST_F(DataImportTest, TextFilesSplitAtEverySeparatorAndKeepLinesWhole)
{
    // Long enough to show that a line is not cut into several rows by a read buffer: with its
    // second field it must still arrive as one row, followed by [next].
    const std::string longField(10000, 'x');
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> rows;
    };
    // A separator at the end of a line opens one more, empty field, so a|b| has three. The bytes
    // \xe9 and \xff are not valid UTF-8 here and come back as the characters U+00E9 and U+00FF,
    // shown in the expected rows in their UTF-8 form.
    const Case cases[] = {
        {"plain", "a|b|c\n1|2|3\n4||6", {"[a],[b],[c]", "[1],[2],[3]", "[4],[],[6]"}},
        {"trailing separator", "a|b|\n", {"[a],[b],[]"}},
        {"blank then separator", " |\n", {"[ ],[]"}},
        {"CR LF", "a|b\r\nc|d\r\n", {"[a],[b]", "[c],[d]"}},
        // Trimmed before the line end goes, so a blank just before it stays.
        {"only the last field is trimmed", " a | b \n", {"[ a ],[b ]"}},
        {"last field at the end of the file", " a | b ", {"[ a ],[b]"}},
        {"a quote inside a field is a character", "a\"b|c\"\n", {"[a\"b],[c\"]"}},
        {"Latin-1 bytes", "caf\xe9|\xff\n", {"[caf\xc3\xa9],[\xc3\xbf]"}},
        {"empty line", "a\n\nb", {"[a]", "[]", "[b]"}},
        {"a 10,000-character line", longField + "|end\nnext\n", {"[" + longField + "],[end]", "[next]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const tyxString path = write("rows.txt", c.bytes);
        Rows rows;
        EXPECT_TRUE(tyxDataImport().importTextFile(path, u'|', &rows));
        EXPECT_EQ(rows.rows, c.rows);
    }
    std::vector<tyxString> columns;
    // The return value is the number of captions. Name keeps its trailing blank because only the
    // last field of a line is trimmed, and the CR LF does not end up in Code.
    EXPECT_EQ(tyxDataImport().getTextFileColumns(write("head.txt", "Name |Code\r\n1|2\n"), u'|', columns), 2);
    EXPECT_EQ(columns[0].toUtf8(), "Name ");
    EXPECT_EQ(columns[1].toUtf8(), "Code");
    Rows rows;
    // An empty path, a null listener and a file that does not exist are reported as false. An
    // empty file, below, has no first row and so gives 0 captions.
    EXPECT_FALSE(tyxDataImport().importTextFile(u"", u'|', &rows));
    EXPECT_FALSE(tyxDataImport().importTextFile(write("x.txt", "a"), u'|', nullptr));
    EXPECT_FALSE(tyxDataImport().importTextFile(utf8ToWide((folder / "missing.txt").string()), u'|', &rows));
    EXPECT_EQ(tyxDataImport().getTextFileColumns(write("empty.txt", ""), u'|', columns), 0);
}

TEST_F(DataImportTest, OneSheetReadsTheSameFromXlsxOdsAndXls)
{
    // The .xlsx through the wrapper itself, the other two by the python writers.
    tyxExcel book;
    book.createWorkbook();
    const tyxString sheet = book.getSheetName(0);
    EXPECT_EQ(sheet.toUtf8(), "Sheet1");
    const char* captions[] = {" Name ", "Count", "Share"};
    for (int c = 0; c < 3; ++c)
        book.setCellText(sheet, 0, c, utf8ToWide(captions[c]));
    // Row and column numbers start at 0 and row 0 holds the captions, so these are the four data
    // rows. The two number columns are stored as numbers, not as text, to check how the importer
    // formats them.
    for (int r = 1; r < 5; ++r) {
        book.setCellText(sheet, r, 0, utf8ToWide("row" + std::to_string(r)));
        book.setCellNumber(sheet, r, 1, 7);
        book.setCellNumber(sheet, r, 2, 7.25);
    }
    // A sheet name that the workbook does not have is answered with 0.
    EXPECT_EQ(book.setCellText(u"Nope", 0, 0, u"x"), 0);
    ASSERT_TRUE(book.saveAs(utf8ToWide((folder / "sheet.xlsx").string())));
    // The script must build the same table as the calls above, because the loop below holds one
    // set of expectations for all three formats. Strings and numbers go into differently typed
    // cells, as they do in the .xlsx.
    const std::string script = R"(
import sys, xlwt
from odf.opendocument import OpenDocumentSpreadsheet
from odf.table import Table, TableRow, TableCell
from odf.text import P
folder = sys.argv[1]
rows = [[" Name ", "Count", "Share"]] + [["row%d" % r, 7, 7.25] for r in range(1, 5)]
wb = xlwt.Workbook(); ws = wb.add_sheet("Sheet1")
for r, row in enumerate(rows):
    for c, v in enumerate(row): ws.write(r, c, v)
wb.save(folder + "/sheet.xls")
doc = OpenDocumentSpreadsheet(); t = Table(name="Sheet1")
for row in rows:
    tr = TableRow()
    for v in row:
        if isinstance(v, str):
            tc = TableCell(valuetype="string"); tc.addElement(P(text=v))
        else:
            tc = TableCell(valuetype="float", value=v); tc.addElement(P(text=str(v)))
        tr.addElement(tc)
    t.addElement(tr)
doc.spreadsheet.addElement(t); doc.save(folder + "/sheet.ods")
)";
    std::ofstream(folder / "make.py") << script;
    // The interpreter needs the xlwt and odf modules. If one cannot be imported, python exits with
    // a non-zero status and the test ends here, before the files are read.
    ASSERT_EQ(std::system(("/usr/bin/python3 " + (folder / "make.py").string() + " " + folder.string()).c_str()), 0);

    for (const char* name : {"sheet.xlsx", "sheet.ods", "sheet.xls"}) {
        SCOPED_TRACE(name);
        const tyxString path = utf8ToWide((folder / name).string());
        std::vector<tyxString> columns;
        ASSERT_EQ(tyxDataImport().getWorkbookColumns(path, u"Sheet1", columns), 3);
        // Workbook captions lose the blanks at both ends, unlike the first caption of a text file.
        EXPECT_EQ(columns[0].toUtf8(), "Name");
        Rows rows;
        EXPECT_TRUE(tyxDataImport().importWorkbook(path, u"Sheet1", &rows));
        // The caption row is delivered to the listener like the others: one plus four data rows
        // makes five.
        ASSERT_EQ(rows.rows.size(), 5u);
        EXPECT_EQ(rows.rows[0], "[Name],[Count],[Share]");
        // A whole number comes back without a decimal part, 7 and not 7.0, whichever format stored
        // it.
        EXPECT_EQ(rows.rows[4], "[row4],[7],[7.25]");
        Rows stopping;
        stopping.stopAfter = 2;
        // A listener that ends the import early is not a failure, so the result stays true with
        // just the two rows taken.
        EXPECT_TRUE(tyxDataImport().importWorkbook(path, u"Sheet1", &stopping));
        EXPECT_EQ(stopping.rows.size(), 2u);
        Rows none;
        // A sheet name that is not found also counts as success, only without rows. False is kept
        // for files that cannot be read as a workbook.
        EXPECT_TRUE(tyxDataImport().importWorkbook(path, u"Other", &none));
        EXPECT_TRUE(none.rows.empty());
    }
    Rows rows;
    // The first two have a known extension but the wrong content, the third an extension that is
    // not a workbook's. They share one listener, so the check at the end shows that none delivered
    // a row before failing.
    EXPECT_FALSE(tyxDataImport().importWorkbook(write("bad.xlsx", "not a zip"), u"Sheet1", &rows));
    EXPECT_FALSE(tyxDataImport().importWorkbook(write("bad.xls", "not a workbook"), u"Sheet1", &rows));
    EXPECT_FALSE(tyxDataImport().importWorkbook(write("rows.csv", "a,b"), u"Sheet1", &rows));
    EXPECT_TRUE(rows.rows.empty());
}

TEST_F(DataImportTest, ArchivesClaimingMoreThanTheyHoldAreRefusedBeforeReading)
{
    tyxExcel book;
    book.createWorkbook();
    book.setCellText(book.getSheetName(0), 0, 0, u"kept");
    const tyxString saved = utf8ToWide((folder / "sheet.xlsx").string());
    ASSERT_TRUE(book.saveAs(saved));
    std::ifstream in(folder / "sheet.xlsx", std::ios::binary);
    const std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The unchanged file must load first. Otherwise the refusals below could have a cause other
    // than the altered sizes.
    ASSERT_TRUE(tyxExcel().load(saved));
    // These are the signatures of a ZIP directory entry and of a member's own header. The first
    // match of each is used, and the offsets below count from its first byte.
    const std::size_t central = original.find("PK\x01\x02");
    const std::size_t local = original.find("PK\x03\x04");
    ASSERT_NE(central, std::string::npos);
    ASSERT_NE(local, std::string::npos);
    // Each claim alone: a packed size past the end of the file (the reader would reserve
    // it whole), an unpacked size over the workbook limit, in the directory or the member.
    const struct {
        const char* what;
        std::size_t at;
    } claims[] = {{"directory packed size", central + 20},
                  {"directory unpacked size", central + 24},
                  {"member packed size", local + 18},
                  {"member unpacked size", local + 22}};
    for (const auto& claim : claims) {
        SCOPED_TRACE(claim.what);
        // Starting from the original again keeps a single field altered per case, so a check
        // missing for one field cannot hide behind another.
        std::string damaged = original;
        const std::uint32_t huge = 0xAF000000u;
        // ZIP stores sizes with the lowest byte first, so 0xAF000000 is written as 00 00 00 AF, a
        // claim of 2,936,012,800 bytes.
        for (int b = 0; b < 4; ++b)
            damaged[claim.at + b] = static_cast<char>((huge >> (8 * b)) & 0xFF);
        tyxExcel reader;
        EXPECT_FALSE(reader.load(write("damaged.xlsx", damaged)));
        // A refused load must leave no sheets behind in the reader.
        EXPECT_EQ(reader.getSheetCount(), 0);
    }
}

TEST_F(DataImportTest, ImagesBecomeDataUrisOfAKnownMediaType)
{
    // The same eight bytes go into the .png and the .JPG file. The tags still name image/png and
    // image/jpeg, so the media type follows the extension, in either letter case, and not the
    // content.
    const std::string bytes = "\x89PNG\r\n\x1a\n";
    const std::string png = (folder / "a.png").string();
    const std::string jpg = (folder / "LOGO.JPG").string();
    std::ofstream(png, std::ios::binary) << bytes;
    std::ofstream(jpg, std::ios::binary) << bytes;
    // Everything from the last dot on is the extension, quotes included. Copied into the tag, it
    // would end the src attribute and add another one, so only known extensions may produce a tag.
    std::ofstream(folder / "page.html\" onload=\"x", std::ios::binary) << bytes;
    std::ofstream(folder / "plain", std::ios::binary) << bytes;
    std::ofstream(folder / "empty.gif", std::ios::binary);
    const std::string encoded =
        base64Encode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()).toUtf8();
    tyxString out;
    ASSERT_TRUE(imageFileToHtmlImgTag(png.c_str(), out));
    EXPECT_EQ(out.toUtf8(), "<img src=\"data:image/png;base64," + encoded + "\" alt=\"Image\" />");
    ASSERT_TRUE(imageFileToHtmlImgTag(jpg.c_str(), out));
    EXPECT_EQ(out.toUtf8().substr(0, 26), "<img src=\"data:image/jpeg;");
    // A refused file must leave the output as it was, so the tag of the last success is kept for
    // comparison.
    const tyxString kept = out;
    // In order: no extension, an unknown extension, a known one without any bytes, and a file that
    // does not exist.
    for (const std::filesystem::path& refused :
         {folder / "plain", folder / "page.html\" onload=\"x", folder / "empty.gif", folder / "missing.png"}) {
        SCOPED_TRACE(refused.string());
        EXPECT_FALSE(imageFileToHtmlImgTag(refused.string().c_str(), out));
        EXPECT_EQ(out, kept);
    }
    EXPECT_FALSE(readFileAsBase64((folder / "empty.gif").string().c_str(), out));
}

} // namespace
