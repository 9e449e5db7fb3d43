// Text files as spreadsheet programs and the program's own piped export write them.
#include "GridFixture.h"

#include "framework/widgets/tyxDataImport.h"
#include "framework/widgets/tyxGridMemory.h"
#include "tests/support/FixtureFolders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Table = std::vector<std::vector<std::string>>;

// Keeps the fields of a row apart instead of joining them, since fields here may themselves hold
// separators, quotes and line breaks.
class TableRows : public tyxDataImportListener {
public:
    bool importRow(std::vector<tyxString> cells) override
    {
        std::vector<std::string> row;
        for (const tyxString& cell : cells)
            row.push_back(cell.toUtf8());
        rows.push_back(std::move(row));
        return true;
    }
    Table rows;
};

// Returns the whole file unchanged. A file that cannot be opened gives an empty string, not an
// error.
std::string readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Writes the code units without a mark, so a case that needs one adds it itself. U+00E9 becomes E9
// 00, or 00 E9 when big-endian. Surrogates are not checked, which lets a case contain a lone one.
std::string utf16Bytes(std::u16string_view text, bool bigEndian)
{
    std::string bytes;
    for (char16_t c : text) {
        const char low = static_cast<char>(c & 0xFF);
        const char high = static_cast<char>(c >> 8);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

class DataImportTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("vexa-text-import-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // Uses one file name throughout, so a new call replaces the file of the call before it. Read
    // the path before writing again.
    tyxString write(const std::string& bytes)
    {
        std::ofstream(folder / "rows.txt", std::ios::binary) << bytes;
        return utf8ToWide((folder / "rows.txt").string());
    }
    static Table read(const tyxString& path, char16_t separator)
    {
        TableRows rows;
        // A failed import is recorded but does not end the test. The caller then compares whatever
        // rows had arrived.
        EXPECT_TRUE(tyxDataImport().importTextFile(path, separator, &rows));
        return rows.rows;
    }
    std::filesystem::path folder;
};

TEST_F(DataImportTextTest, FilesOfSpreadsheetProgramsReadAsTheirTables)
{
    const std::filesystem::path shared = spreadsheetFixtures();
    ASSERT_TRUE(std::filesystem::is_directory(shared)) << shared << " is missing";
    // A row with nothing in it still has its nine fields, which is different from the single empty
    // field of an empty line.
    const std::vector<std::string> gap(9, "");
    // The importer hands over the text of a field and does not interpret it: 00123 keeps its
    // zeros, 1E+020 its exponent, and the padded field its blanks, as it is not the last one in
    // its row. One table serves three encodings, so a difference between them points to the
    // decoding.
    const Table awkward = {
        {"Sku", "Name", "Price", "Qty", "Sold", "Bool", "Percent", "Code", "Note"},
        {"A-1", "Cr\u00e8me br\u00fbl\u00e9e", "4.5", "2", "2026-12-01", "TRUE", "0.15", "00123", "plain"},
        {"A-2", "Emoji \U0001F600\U0001F355", "12.99", "1.5", "2026-12-02 09:30:15", "FALSE", "0.075", "0042",
         "quote \"x\""},
        {"A-3", "Err:509", "1234567.891", "-3", "11:59:59 PM", "", "1", "9780306406157", "line1\nline2"},
        {"A-4", "\u6f22\u5b57 \u05e2\u05d1\u05e8\u05d9\u05ea \u03a9\u03bc\u03ad\u03b3\u03b1", "0.3",
         "1000000000000001", "2026-12-03", "TRUE", "15%", "  padded  ", ""},
        {"A-5", "", "", "", "", "", "", "", "after gaps"},
        gap,
        {"A-7", "tiny", "0.000001", "1E+020", "1900-03-01", "", "", "1.23456789012346E+019", "big"},
        gap,
        {"merged across A10:C10", "", "", "", "after merge", "", "", "", ""},
        gap,
        {std::string(32767, 'x'), "", "", "", "", "", "", "", ""},
    };
    // The UTF-16 file turned big-endian, its mark with it.
    std::string bigEndian = readBytes(shared / "utf16_bom.csv");
    // Swapping the two bytes of each unit turns the mark FF FE into FE FF along with the text. The
    // bound stops before an odd last byte, which would have no partner.
    for (std::size_t at = 0; at + 1 < bigEndian.size(); at += 2)
        std::swap(bigEndian[at], bigEndian[at + 1]);
    std::ofstream(folder / "utf16be.csv", std::ios::binary) << bigEndian;
    const struct {
        std::filesystem::path file;
        char16_t separator;
        Table rows;
    } cases[] = {
        {shared / "bom_utf8.csv", u',', awkward},
        {shared / "utf16_bom.csv", u',', awkward},
        {folder / "utf16be.csv", u',', awkward},
        {shared / "latin1_semicolon.csv", u';', {{"Name", "Price"}, {"caf\u00e9", "\u20ac 5,00"}}},
        {shared / "quoted.csv",
         u',',
         {{"Name", "Price", "Note"}, {"Smith, John", "4.50", "said \"hi\""}, {"multi\nline", "1.00", "x"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.filename().string());
        const tyxString path = utf8ToWide(c.file.string());
        EXPECT_EQ(read(path, c.separator), c.rows);
        std::vector<tyxString> captions;
        // The caption count must equal the width of the first expected row. A wrong count ends the
        // test before the first caption is looked at.
        ASSERT_EQ(tyxDataImport().getTextFileColumns(path, c.separator, captions),
                  static_cast<int>(c.rows[0].size()));
        EXPECT_EQ(captions[0].toUtf8(), c.rows[0][0]); // never with the mark
    }
}

TEST_F(DataImportTextTest, TheEncodingComesFromTheMarkElseFromTheBytes)
{
    // The character U+4E00 is stored as 00 4E, with its zero byte where big-endian ASCII has one.
    // Twelve of them outnumber the nine ASCII units, so counting zero bytes alone would pick the
    // wrong order. The line end 0D 00 0A 00 settles it.
    const std::string littleEndian = utf16Bytes(u"a;b\r\n" + std::u16string(12, u'\u4e00') + u";c\r\n", false);
    // In this order a line end reads 00 0D 00 0A, and the accented letters are 00 E9.
    const std::string bigEndian = utf16Bytes(u"a;b\r\n\u00e9\u00e9\u00e9;c\r\n", true);
    // Without a mark, the bytes must be valid UTF-8 throughout or the whole file is read as
    // Windows-1252. That is why the C3 A8 of a correct letter turns into two characters once a
    // lone E9 follows. A mark settles the encoding for good: bad bytes under it become U+FFFD and
    // there is no second guess. The byte 81, which has no character in Windows-1252, passes
    // through as U+0081.
    const struct {
        const char* what;
        // One literal is split after the UTF-8 mark because a hex escape takes in as many hex
        // digits as follow, and the letter a is one.
        std::string bytes;
        Table rows;
    } cases[] = {
        {"UTF-8 without a mark", "Cr\xc3\xa8me;\xe2\x82\xac 5\n", {{"Cr\u00e8me", "\u20ac 5"}}},
        {"Windows-1252", "\x93hi\x94;\x80\x9f\x81\n", {{"\u201chi\u201d", "\u20ac\u0178\u0081"}}},
        {"one bad byte makes the whole file Windows-1252", "Cr\xc3\xa8me;caf\xe9\n",
         {{"Cr\u00c3\u00a8me", "caf\u00e9"}}},
        {"an overlong form is not UTF-8", "\xc0\xaf;x", {{"\u00c0\u00af", "x"}}},
        {"an encoded surrogate is not UTF-8", "\xed\xa0\x80;x", {{"\u00ed\u00a0\u20ac", "x"}}},
        {"a cut sequence at the end is not UTF-8", "x;\xe2\x82", {{"x", "\u00e2\u201a"}}},
        {"a bad byte under a UTF-8 mark", "\xef\xbb\xbf" "a\xff;b", {{"a\ufffd", "b"}}},
        {"only a mark", "\xef\xbb\xbf", {}},
        {"UTF-16LE without a mark, by its line ends", littleEndian,
         {{"a", "b"}, {tyxString(std::u16string(12, u'\u4e00')).toUtf8(), "c"}}},
        {"UTF-16BE without a mark, by its line ends", bigEndian, {{"a", "b"}, {"\u00e9\u00e9\u00e9", "c"}}},
        {"UTF-16LE without a mark or line end", utf16Bytes(u"ab;c", false), {{"ab", "c"}}},
        {"a lone surrogate and half a unit under a UTF-16 mark", "\xff\xfe" + utf16Bytes(u"\xd800;x", false) + "y",
         {{"\ufffd", "x\ufffd"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(read(write(c.bytes), u';'), c.rows);
    }
    std::vector<tyxString> captions;
    // A mark is not content, so a file holding nothing else has no first row and no captions.
    EXPECT_EQ(tyxDataImport().getTextFileColumns(write("\xff\xfe"), u';', captions), 0);
}

TEST_F(DataImportTextTest, QuotedFieldsHoldSeparatorsQuotesAndLineBreaks)
{
    // Inside quotes a doubled quote stands for one, so the field made of four quotes is an opening
    // quote, one character and a closing quote. A CR LF inside quotes is stored as LF. Trimming
    // the last field affects only blanks outside the quotes.
    const struct {
        const char* what;
        // In the case that never closes, the quote before open finds only a doubled pair up to the
        // end of the file, and a pair does not close a field. The quote is then taken as a
        // character, the text splits at its separators and line ends as usual, and the later pair
        // stays as two characters.
        std::string bytes;
        Table rows;
    } cases[] = {
        {"the separator", "\"a|b\"|c\n", {{"a|b", "c"}}},
        {"doubled quotes", "\"say \"\"hi\"\"\"|\"\"\"\"\n", {{"say \"hi\"", "\""}}},
        {"line breaks, CR LF as LF", "\"two\r\nlines\"|z\r\nnext|\"a\nb\"\r\n",
         {{"two\nlines", "z"}, {"next", "a\nb"}}},
        {"empty quoted fields", "\"\"|\"\"\n", {{"", ""}}},
        {"a quoted last field keeps its blanks", "x|\"  pad  \"\r\n", {{"x", "  pad  "}}},
        {"blanks after the closing quote of the last field go", "x|\"q\"  \n", {{"x", "q"}}},
        {"text after the closing quote is kept", "\"ab\"cd|e\n", {{"abcd", "e"}}},
        {"a quote inside a field is a character", "a\"b|c\"\n", {{"a\"b", "c\""}}},
        {"only a quote first in the field opens one", " \"a|b\"\n", {{" \"a", "b\""}}},
        {"a quote that never closes is a character, and so are the later ones", "\"open|x\ny|\"\"z\n",
         {{"\"open", "x"}, {"y", "\"\"z"}}},
        {"a row of quoted fields at the end of the file", "\"a\"|\"b\"", {{"a", "b"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(read(write(c.bytes), u'|'), c.rows);
    }
    // The captions are the first row, not the first line.
    std::vector<tyxString> captions;
    // The line break inside the first caption does not end the row, so Code is still found as the
    // second one.
    ASSERT_EQ(tyxDataImport().getTextFileColumns(write("\"Two\nlines\",Code\r\n1,2\r\n"), u',', captions), 2);
    EXPECT_EQ(captions[0].toUtf8(), "Two\nlines");
    EXPECT_EQ(captions[1].toUtf8(), "Code");
    // A quote as the separator leaves nothing quoted.
    EXPECT_EQ(read(write("\"a\"b\n"), u'"'), (Table{{"", "a", "b"}}));
}

// The scratch folder used below comes from the base fixture.
class PipedRoundTripTest : public GridFixture {};

TEST_F(PipedRoundTripTest, ThePipedExportReadsBackToTheSameRows)
{
    const std::vector<std::u16string> captions = {u"\"Name\"", u"Price; \u20ac", u"  Note  "};
    // Fields that begin with a quote are the hard ones. Written as they stand, "quoted whole"
    // would read back without its quotes, "12" screen as 12 screen, and a bare pair as nothing, so
    // the export has to escape them. The texts starting with =, +, - and @ must come back without
    // anything put in front.
    const std::vector<std::u16string> texts = {
        u"He said \"hi\"",
        u"\"quoted whole\"",
        u"\"12\" screen",
        u"\"",
        u"\"\"",
        u"x\"",
        u"a,b;c",
        u"tab\there\t",
        u"=SUM(A1:A2)",
        u"+1",
        u"-2",
        u"@x",
        u"  blanks at the ends  ",
        u"Cr\u00e8me br\u00fbl\u00e9e",
        u"\u6f22\u5b57 \u05e2\u05d1\u05e8\u05d9\u05ea \u03a9\u03bc\u03ad\u03b3\u03b1 \u4e00\u4e00\u4e00",
        u"Emoji \U0001F600\U0001F355",
        u"\u20ac 5,00",
        u"",
    };
    tyxGridMemory grid;
    for (std::size_t c = 0; c < captions.size(); ++c) {
        // The columns are named c0, c1 and c2. The loop that fills the cells builds the same
        // names, so both places must change together.
        const tyxString name = tyxString(u"c") + tyxString::fromInt(static_cast<int>(c));
        grid.addColumn(name, tyxString(captions[c]), 1, 0, false, tyxGridColumn::text);
    }
    // Each text in every position: first, inner and last field.
    Table expected = {{}};
    // The export writes the captions as its first line, so they are the first expected row.
    for (const std::u16string& caption : captions)
        expected[0].push_back(tyxString(caption).toUtf8());
    for (const std::u16string& text : texts) {
        const std::int64_t row = grid.addRow();
        expected.emplace_back();
        for (std::size_t c = 0; c < captions.size(); ++c) {
            grid.setCellText(row, tyxString(u"c") + tyxString::fromInt(static_cast<int>(c)), tyxString(text));
            expected.back().push_back(tyxString(text).toUtf8());
        }
    }
    // No cell of this row is ever set, unlike the row filled with empty text above. Both must read
    // back as three empty fields.
    grid.addRow(); // every cell empty
    expected.push_back(std::vector<std::string>(captions.size(), ""));
    // The last field of a line loses its leading blanks, as every text file's does.
    for (std::vector<std::string>& row : expected)
        row.back().erase(0, std::min(row.back().find_first_not_of(' '), row.back().size()));

    const std::filesystem::path out = folder / "out";
    std::filesystem::create_directories(out);
    // The answers are queued before the export starts, because it asks its questions while it
    // runs. They are used in this order: the folder first, then whether to open the file.
    native::pushModalAnswer({1, out.string()});
    native::pushModalAnswer({2, ""}); // open it now: no
    grid.exportToPipeText();
    const tyxString path = utf8ToWide((out / "TableData_Piped.txt").string());
    // Ends the test here if the export wrote nothing under this name, before the import is blamed
    // for it.
    ASSERT_TRUE(std::filesystem::exists(out / "TableData_Piped.txt"));
    TableRows rows;
    ASSERT_TRUE(tyxDataImport().importTextFile(path, u'|', &rows));
    // For the text with blanks at both ends, the first two fields match in full and the last one
    // lacks its leading blanks. Its trailing blanks stay, because the line end follows them.
    EXPECT_EQ(rows.rows, expected);
    std::vector<tyxString> columns;
    ASSERT_EQ(tyxDataImport().getTextFileColumns(path, u'|', columns), 3);
    // The quotes belong to the caption itself, so they must survive when only the captions are
    // read as well.
    EXPECT_EQ(columns[0].toUtf8(), "\"Name\"");
}

} // namespace
