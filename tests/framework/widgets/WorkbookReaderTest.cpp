/*
 * Checks the text that tyxExcel and tyxDataImport give for workbook cells, using stored fixture
 * files and workbooks made during the test. Expected contents are maps from an address such as
 * "B2" to UTF-8 text, and cellsOf turns a loaded sheet into the same form so both sides can be
 * compared in both directions. The .xls fixtures are checked a second time against text dumps
 * stored beside them. The WorkbookFiles tests write into a temporary folder of their own and cover
 * misnamed, damaged and oversized files, elapsed times, far-out cells and the reuse of one load by
 * an import.
 */
#include "framework/widgets/tyxDataImport.h"
#include "framework/widgets/WorkbookReader.h"
#include "framework/widgets/tyxExcel.h"
#include "tests/support/FixtureFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <map>
#include <string>

namespace {

std::filesystem::path fixtures()
{
    return spreadsheetFixtures();
}

// Turns a column index from 0 into its letters. The letters have no zero digit, so the index is
// moved to start at 1 and 1 is taken off before each division: 0 gives "A", 25 gives "Z", and 26
// becomes 27, which yields "A" twice, so "AA".
std::string column(int c)
{
    std::string name;
    for (++c; c > 0; c = (c - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (c - 1) % 26));
    return name;
}

// Walks the whole used area of the sheet and keeps only cells with text, keyed by address with
// rows from 1. A blank cell and one that was never stored therefore look the same to the tests:
// both are absent.
std::map<std::string, std::string> cellsOf(const tyxExcel& book, const tyxString& sheet)
{
    std::map<std::string, std::string> cells;
    tyxString text;
    for (int r = 0; r < book.getRowCount(sheet); ++r)
        for (int c = 0; c < book.getColumnCount(sheet); ++c) {
            book.getCellText(text, sheet, r, c);
            if (!text.isEmpty())
                cells[column(c) + std::to_string(r + 1)] = text.toUtf8();
        }
    return cells;
}

struct Expected {
    const char* file;
    const char* sheet;
    std::map<std::string, std::string> cells; // every cell that holds something
};

// The awkward table as the program stores it; each writer's own changes on top.
std::map<std::string, std::string> awkward()
{
    return {
        {"A1", "Sku"}, {"B1", "Name"}, {"C1", "Price"}, {"D1", "Qty"}, {"E1", "Sold"}, {"F1", "Bool"},
        {"G1", "Percent"}, {"H1", "Code"}, {"I1", "Note"},
        {"A2", "A-1"}, {"B2", "Crème brûlée"}, {"C2", "4.5"}, {"D2", "2"}, {"E2", "20261201"}, {"F2", "TRUE"},
        {"G2", "0.15"}, {"H2", "00123"}, {"I2", "plain"},
        {"A3", "A-2"}, {"B3", "Emoji 😀🍕"}, {"C3", "12.99"}, {"D3", "1.5"}, {"E3", "20261202 093015"}, {"F3", "FALSE"},
        {"G3", "0.075"}, {"H3", "0042"}, {"I3", "quote \"x\""},
        {"A4", "A-3"}, {"C4", "1234567.891"}, {"D4", "-3"}, {"E4", "235959"}, {"G4", "1"},
        {"H4", "9780306406157"}, {"I4", "line1\nline2"},
        {"A5", "A-4"}, {"B5", "漢字 עברית Ωμέγα"}, {"C5", "0.30000000000000004"}, {"D5", "1000000000000001"},
        {"E5", "2026-12-03"}, {"F5", "TRUE"}, {"G5", "15%"}, {"H5", "  padded  "},
        {"A6", "A-5"}, {"I6", "after gaps"},
        {"A8", "A-7"}, {"B8", "tiny"}, {"C8", "0.000001"}, {"D8", "100000000000000000000"}, {"E8", "19000301"},
        {"H8", "12345678901234570000"}, {"I8", "big"},
        {"A10", "merged across A10:C10"}, {"E10", "after merge"},
        {"A12", std::string(40000, 'x')},
    };
}

std::string utf8Of(const std::u16string& text)
{
    return tyxString(text).toUtf8();
}

// Repeats the piece until it is long enough, then cuts it to exactly length UTF-16 units, not
// bytes. The piece must not be empty, or the loop would not end, and a piece with surrogate pairs
// could be cut in the middle of one.
std::u16string repeatedCut(const std::u16string& piece, std::size_t length)
{
    std::u16string out;
    while (out.size() < length)
        out += piece;
    return out.substr(0, length);
}

// make_xls_fixtures.py's table of long texts, booleans and formulas, as LibreOffice saved it.
std::map<std::string, std::string> textsBooleansFormulas()
{
    // B2 is 20,000 units long, the number that B11 holds. B4 has 8,700 units and changes from
    // ASCII to CJK after 8,000 and back after 8,200, so the reader has to follow one text through
    // both changes.
    return {
        {"A1", "Kind"}, {"B1", "Value"},
        {"A2", "latin"}, {"B2", utf8Of(repeatedCut(u"Crème brûlée, café au lait; ", 20000))},
        {"A3", "cjk"}, {"B3", utf8Of(repeatedCut(u"漢字かな交じり文", 9000))},
        {"A4", "mixed"}, {"B4", std::string(8000, 'x') + utf8Of(repeatedCut(u"漢字", 200)) + std::string(500, 'y')},
        {"A5", "true"}, {"B5", "TRUE"}, {"A6", "false"}, {"B6", "FALSE"},
        {"A7", "number formula"}, {"B7", "7"}, {"A8", "text formula"}, {"B8", "ab"},
        {"A9", "boolean formula"}, {"B9", "TRUE"}, {"A10", "error formula"},
        {"A11", "length formula"}, {"B11", "20000"},
        // 1.75 days under [h]:mm: 42 hours.
        {"A12", "duration"}, {"B12", "420000"},
    };
}

// Returns a copy of the table with the changes laid over it. An empty text removes the address
// instead of storing "", because cellsOf leaves empty cells out and a stored "" would be looked
// for and not found.
std::map<std::string, std::string> with(std::map<std::string, std::string> cells,
                                        const std::map<std::string, std::string>& changes)
{
    for (const auto& [at, text] : changes) {
        if (text.empty())
            cells.erase(at);
        else
            cells[at] = text;
    }
    return cells;
}

TEST(WorkbookReaderTest, EveryFixtureReadsItsValuesAsTheProgramStoresThem)
{
    // openpyxl itself wrote 0.3 (its float repr of the rounded cell) and cut A12 at the
    // format's 32,767 characters; LibreOffice keeps 15 digits. openpyxl stored
    // "=not a formula" as a formula without a result, so it reads empty there.
    const std::map<std::string, std::string> openpyxl =
        with(awkward(), {{"C5", "0.3"}, {"A12", std::string(32767, 'x')}});
    // H8 shows the 15 digits: 12345678901234570000 keeps 123456789012346 and is filled up with
    // zeros, which gives 12345678901234600000.
    const std::map<std::string, std::string> libreOffice =
        with(openpyxl, {{"H8", "12345678901234600000"}});
    // Only the header of column D is listed, because its formulas were saved without results. The
    // LibreOffice cases below add the results, such as D2 as 2.5 * 2 = 5 and D6 as 5 + 11.25 + 20
    // + 31.25 = 67.5.
    const std::map<std::string, std::string> formulas = {
        {"A1", "Name"}, {"B1", "Price"}, {"C1", "Qty"}, {"D1", "Total"},
        {"A2", "item2"}, {"B2", "2.5"}, {"C2", "2"}, {"A3", "item3"}, {"B3", "3.75"}, {"C3", "3"},
        {"A4", "item4"}, {"B4", "5"}, {"C4", "4"}, {"A5", "item5"}, {"B5", "6.25"}, {"C5", "5"},
        {"A6", "sum"}, {"A7", "text"}};
    // Each row names a file, the sheet to read and everything that sheet must hold. Differences
    // between writers are given as changes on a shared table, so an edit to a base table moves the
    // expectation of several files at once.
    const Expected cases[] = {
        {"awkward_openpyxl.xlsx", "Produkte ☕", openpyxl},
        {"lo_awkward_openpyxl.xlsx", "Produkte ☕", with(libreOffice, {{"D5", "1000000000000000"}})},
        {"lo_awkward_openpyxl.ods", "Produkte ☕", libreOffice},
        {"awkward_xlwt.xls", "Produkte ☕",
         {{"A1", "Sku"}, {"B1", "Name"}, {"C1", "Price"}, {"D1", "Qty"}, {"E1", "Sold"}, {"F1", "Bool"},
          {"G1", "Code"}, {"H1", "Note"},
          {"A2", "A-1"}, {"B2", "Crème brûlée"}, {"C2", "4.5"}, {"D2", "2"}, {"E2", "20261201"}, {"F2", "TRUE"},
          {"G2", "00123"}, {"H2", "plain"},
          {"A3", "A-2"}, {"B3", "Emoji 😀🍕"}, {"C3", "12.99"}, {"D3", "1.5"}, {"E3", "20261202"}, {"F3", "FALSE"},
          {"G3", "0042"}, {"H3", "quote \"x\""},
          {"A4", "A-3"}, {"B4", "=not a formula"}, {"C4", "1234567.891"}, {"D4", "-3"}, {"E4", "235959"},
          {"G4", "9780306406157"}, {"H4", "line1\nline2"},
          {"A5", "A-4"}, {"B5", "漢字 עברית Ωμέγα"}, {"C5", "0.30000000000000004"}, {"D5", "1000000000000001"},
          {"E5", "2026-12-03"}, {"F5", "TRUE"}, {"G5", "  padded  "},
          {"A6", "A-5"}, {"A8", "merged A8:C8"}, {"E8", "after merge"}}},
        {"formulas_openpyxl.xlsx", "Sheet1", formulas},
        {"lo_formulas_openpyxl.ods", "Sheet1",
         with(formulas, {{"D2", "5"}, {"D3", "11.25"}, {"D4", "20"}, {"D5", "31.25"}, {"D6", "67.5"}, {"D7", "ab"}})},
        {"lo_formulas_openpyxl.xls", "Sheet1",
         with(formulas, {{"D2", "5"}, {"D3", "11.25"}, {"D4", "20"}, {"D5", "31.25"}, {"D6", "67.5"}, {"D7", "ab"}})},
        // The .xls keeps the double itself, not LibreOffice's 15 digits; "=not a formula"
        // was saved as an error result.
        {"lo_awkward_openpyxl.xls", "Produkte ☕", openpyxl},
        {"lo_texts_booleans_formulas.xls", "Sheet1", textsBooleansFormulas()},
        {"lo_texts_booleans_formulas.ods", "Sheet1", textsBooleansFormulas()},
        // xlwt saves no formula results.
        {"texts_booleans_formulas_xlwt.xls", "Sheet1",
         with(textsBooleansFormulas(), {{"B7", ""}, {"B8", ""}, {"B9", ""}, {"A10", ""}, {"A11", ""}, {"B11", ""},
                                        {"A12", ""}, {"B12", ""}})},
        {"twosheets_openpyxl.xlsx", "Customer's list", {{"A1", "First"}, {"B1", "Last"}, {"A2", "Ann"}, {"B2", "Lee"}}},
        {"lo_twosheets_openpyxl.ods", "Customer's list", {{"A1", "First"}, {"B1", "Last"}, {"A2", "Ann"}, {"B2", "Lee"}}},
        {"numbers_openpyxl.xlsx", "Sheet",
         {{"A1", "1"}, {"B1", "2.5"}, {"C1", "0"}, {"D1", "1e-300"}, {"E1", "1.7976931348623157e+308"}}},
        {"lo_vmerge.ods", "Sheet1",
         {{"A1", "Category"}, {"B1", "Sku"}, {"C1", "Name"}, {"D1", "Price"},
          {"A2", "Drinks"}, {"B2", "D-1"}, {"C2", "Cola"}, {"D2", "1.5"},
          {"B3", "D-2"}, {"C3", "Tea"}, {"D3", "2"},
          {"B4", "D-3"}, {"C4", "Coffee"}, {"D4", "2.5"},
          {"A5", "Food"}, {"B5", "F-1"}, {"C5", "Bread"}, {"D5", "3"}}},
    };
    for (const Expected& expected : cases) {
        SCOPED_TRACE(expected.file);
        // A new book for each file, so no sheet of the previous case can answer for this one.
        tyxExcel book;
        ASSERT_TRUE(book.load(utf8ToWide((fixtures() / expected.file).string()))) << book.getLastError().toUtf8();
        EXPECT_TRUE(book.getLastError().isEmpty());
        const tyxString sheet = utf8ToWide(expected.sheet);
        const auto cells = cellsOf(book, sheet);
        // This loop finds cells that are missing or hold another text. The messages cut texts to
        // 60 bytes, since A12 alone runs to 32,767 characters.
        for (const auto& [at, text] : expected.cells) {
            const auto found = cells.find(at);
            EXPECT_TRUE(found != cells.end() && found->second == text)
                << at << ": " << (found == cells.end() ? "(empty)" : found->second.substr(0, 60)) << " instead of "
                << text.substr(0, 60);
        }
        // The other direction: a cell the reader gives but the table does not list is a failure
        // too. Without it, stray text in merged areas or formula cells without a result would go
        // unnoticed.
        for (const auto& [at, text] : cells)
            EXPECT_TRUE(expected.cells.count(at)) << at << " holds " << text.substr(0, 60);
    }
}

// Python's unicode_escape text back as UTF-8.
std::string unescaped(const std::string& text)
{
    // Built in UTF-16 and converted once at the end, so that a character above U+FFFF goes through
    // the same path as the others. The input is expected to be ASCII, as that codec writes it; a
    // lone backslash at the very end is kept as it is.
    std::u16string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += static_cast<char16_t>(static_cast<unsigned char>(text[i]));
            continue;
        }
        const char kind = text[++i];
        // The letter after the backslash fixes how many hex digits follow. Zero means a
        // one-character escape: n, t and r become control characters, and anything else, such as a
        // second backslash, stands for itself.
        const std::size_t digits = kind == 'x' ? 2 : kind == 'u' ? 4 : kind == 'U' ? 8 : 0;
        if (digits == 0) {
            out += kind == 'n' ? u'\n' : kind == 't' ? u'\t' : kind == 'r' ? u'\r' : static_cast<char16_t>(kind);
            continue;
        }
        const auto code = static_cast<char32_t>(std::stoul(text.substr(i + 1, digits), nullptr, 16));
        // Moves to the last hex digit; the loop's own step then passes it.
        i += digits;
        // Characters beyond 16 bits become a surrogate pair. For U+1F600 the remainder is 0xF600:
        // its upper bits give 0x3D and so 0xD83D, its lower ten bits give 0x200 and so 0xDE00.
        if (code > 0xFFFF) {
            out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
    }
    return utf8Of(out);
}

TEST(WorkbookReaderTest, EveryXlsReadsTheCellsXlrdReads)
{
    // Each .xlrd.txt is what xlrd 1.2 read from the .xls beside it (make_xls_fixtures.py).
    // Where the program stores another text on purpose, the table says so.
    const std::map<std::string, std::map<std::string, std::string>> changes = {
        // xlrd refuses a date before March 1900; the cell is a duration of 42 hours.
        {"lo_texts_booleans_formulas.xls", {{"B12", "420000"}}},
    };
    // Compared cells are erased from the map below, so whatever remains when a sheet is finished
    // is text that the dump does not list.
    const auto leftOver = [](const std::map<std::string, std::string>& cells) {
        for (const auto& [at, text] : cells)
            ADD_FAILURE() << at << " holds " << text.substr(0, 60) << " where xlrd reads nothing";
    };
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(fixtures())) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".xls")
            continue;
        SCOPED_TRACE(name);
        ++files;
        std::ifstream dump(entry.path().string() + ".xlrd.txt");
        ASSERT_TRUE(dump) << "no .xlrd.txt beside it";
        tyxExcel book;
        ASSERT_TRUE(book.load(utf8ToWide(entry.path().string()))) << book.getLastError().toUtf8();
        // A copy, empty for files without an entry, so the checks below need no special case.
        const auto changed = changes.count(name) ? changes.at(name) : std::map<std::string, std::string>();
        std::map<std::string, std::string> cells;
        std::string line;
        // A line is either "sheet", a tab and the escaped name, or an address, a kind and a value
        // separated by tabs. Cell lines belong to the last sheet line before them.
        while (std::getline(dump, line)) {
            const std::size_t tab = line.find('\t');
            const std::string at = line.substr(0, tab);
            const std::string rest = line.substr(tab + 1);
            if (at == "sheet") {
                // The finished sheet has to be checked before its map is replaced. At the first
                // sheet line the map is still empty, so nothing is reported.
                leftOver(cells);
                cells = cellsOf(book, utf8ToWide(unescaped(rest)));
                continue;
            }
            const std::string kind = rest.substr(0, rest.find('\t'));
            const std::string value = rest.substr(rest.find('\t') + 1);
            std::string text;
            // Numbers go through the reader's own numberText, so this test compares the value read
            // and not the way it is written out. The literal tables in the first test are what pin
            // the number format.
            if (kind == "text")
                text = unescaped(value);
            else if (kind == "number")
                text = WorkbookReader::numberText(std::strtod(value.c_str(), nullptr)).toUtf8();
            else if (kind == "boolean")
                text = value == "1" ? "TRUE" : "FALSE";
            else if (kind == "date")
                text = value; // "YYYYMMDD HHMMSS": the date, the time or both, by the format
            // An error value reads empty.
            if (changed.count(at))
                text = changed.at(at);
            // An absent cell counts as empty text, which is what an error value in the dump
            // expects.
            const auto found = cells.find(at);
            const std::string got = found == cells.end() ? "" : found->second;
            // The dump always gives date and time, while the program stores what the cell's format
            // shows. For "20261202 093015" both the whole text and "20261202" pass; a zero date
            // such as "00000000 235959" also lets the time "235959" pass alone. A cell listed in
            // changes must match exactly.
            if (kind == "date" && !changed.count(at))
                EXPECT_TRUE(got == text || got == text.substr(0, 8) || (text.substr(0, 8) == "00000000" && got == text.substr(9)))
                    << at << ": " << got << " for the date " << text;
            else
                EXPECT_TRUE(got == text) << at << ": " << got.size() << " bytes " << got.substr(0, 60) << " instead of "
                                         << text.size() << " bytes " << text.substr(0, 60);
            if (found != cells.end())
                cells.erase(found);
        }
        leftOver(cells);
    }
    // Keeps the test from passing on an empty or wrong folder, where the loop would compare
    // nothing. The table in the first test names five .xls files.
    EXPECT_GE(files, 5);
}

TEST(WorkbookReaderTest, TheTwoSheetWorkbooksKeepTheirSheetsInOrder)
{
    // The first test reads only "Customer's list", which is the second sheet. Here the count, both
    // names by index and a cell of "Notes" show that the sheets are neither swapped nor merged.
    for (const char* file : {"twosheets_openpyxl.xlsx", "lo_twosheets_openpyxl.ods"}) {
        SCOPED_TRACE(file);
        tyxExcel book;
        ASSERT_TRUE(book.load(utf8ToWide((fixtures() / file).string())));
        ASSERT_EQ(book.getSheetCount(), 2);
        EXPECT_EQ(book.getSheetName(0).toUtf8(), "Notes");
        EXPECT_EQ(book.getSheetName(1).toUtf8(), "Customer's list");
        tyxString text;
        book.getCellText(text, u"Notes", 0, 0);
        EXPECT_EQ(text.toUtf8(), "not this one");
    }
}

// Gives each test a scratch folder that is removed with all its contents afterwards. The process
// id in the name keeps test processes running at the same time out of each other's files.
class WorkbookFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("vexa-workbooks-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // Replaces a file of the same name, which the import test relies on. The stream is a
    // temporary, so it is flushed and closed before the path is returned and the file can be
    // loaded at once.
    tyxString write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return utf8ToWide((folder / name).string());
    }
    static std::string bytesOf(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    std::filesystem::path folder;
};

TEST_F(WorkbookFiles, AFileIsReadByWhatItHoldsAndAFailedLoadSaysWhy)
{
    const std::string xlsx = bytesOf(fixtures() / "twosheets_openpyxl.xlsx");
    const std::string ods = bytesOf(fixtures() / "lo_twosheets_openpyxl.ods");
    // The names and the contents disagree on purpose: real workbooks load under a wrong extension,
    // and plain text fails even as .xlsx. An empty reason stands for a load that succeeds, because
    // a successful load also leaves the last error empty.
    const struct {
        const char* what;
        tyxString path;
        const char* reason; // empty: it loads
    } cases[] = {
        {"an .xlsx named .ods", write("named.ods", xlsx), ""},
        {"an .ods named .xlsx", write("named.xlsx", ods), ""},
        {"an .xlsx named .csv", write("named.csv", xlsx), ""},
        {"text named .xlsx", write("text.xlsx", "Name,Price\nTea,2\n"), "not a workbook"},
        {"an empty file", write("empty.xlsx", ""), "not a workbook"},
        {"a truncated archive", write("cut.xlsx", xlsx.substr(0, xlsx.size() / 2)), "damaged archive"},
        {"a folder", utf8ToWide(folder.string()), "the file could not be read: Is a directory"},
        {"a missing file", utf8ToWide((folder / "missing.xlsx").string()),
         "the file could not be read: No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tyxExcel book;
        // The book starts as a created workbook, so the sheet count of 0 after a failed load shows
        // that the earlier content was dropped as well.
        book.createWorkbook();
        const bool loaded = book.load(c.path);
        EXPECT_EQ(loaded, std::string(c.reason).empty());
        EXPECT_EQ(book.getLastError().toUtf8(), c.reason);
        if (!loaded) {
            EXPECT_EQ(book.getSheetCount(), 0);
        }
    }
    // A damaged sheet part: the XML reader's own reason, and nothing on standard output.
    testing::internal::CaptureStdout();
    tyxExcel book;
    // The c element is never closed, so the XML stops being well-formed at the end of the row. The
    // Python line copies the archive member by member and swaps in this text for sheet2.xml only,
    // which leaves the archive itself intact and makes the XML the one cause of failure.
    const std::string broken = "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></row></worksheet>";
    ASSERT_EQ(std::system(("/usr/bin/python3 -c \"import zipfile,sys; src=zipfile.ZipFile(sys.argv[1]); "
                           "dst=zipfile.ZipFile(sys.argv[2],'w'); "
                           "[dst.writestr(i.filename, sys.argv[3] if i.filename=='xl/worksheets/sheet2.xml' "
                           "else src.read(i.filename)) for i in src.infolist()]; dst.close()\" "
                           + (fixtures() / "twosheets_openpyxl.xlsx").string() + " " + (folder / "broken.xlsx").string()
                           + " '" + broken + "'")
                              .c_str()),
              0);
    EXPECT_FALSE(book.load(utf8ToWide((folder / "broken.xlsx").string())));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // Searching backwards from position 0 tests for a prefix. Only the part's name and the opening
    // bracket are fixed; the XML reader's wording after it is free to change.
    EXPECT_EQ(book.getLastError().toUtf8().rfind("damaged workbook: xl/worksheets/sheet2.xml (", 0), 0u)
        << book.getLastError().toUtf8();
}

// Durations over a day keep their days: 1.75 under "[h]:mm" is 42 hours from .xlsx as from
// .ods and .xls (the fixture table), and a time of day stays one.
TEST_F(WorkbookFiles, ElapsedTimesReadWholeHours)
{
    const std::string script = "import openpyxl, sys\n"
                               "wb = openpyxl.Workbook(); ws = wb.active; ws.title = 'S'\n"
                               "ws['A1'] = 1.75; ws['A1'].number_format = '[h]:mm'\n"
                               "ws['A2'] = 0.5; ws['A2'].number_format = '[mm]:ss'\n"
                               "ws['A3'] = 1.75; ws['A3'].number_format = 'h:mm'\n"
                               "wb.save(sys.argv[1] + '/elapsed.xlsx')\n";
    std::ofstream(folder / "elapsed.py") << script;
    ASSERT_EQ(std::system(("/usr/bin/python3 " + (folder / "elapsed.py").string() + " " + folder.string()).c_str()), 0);
    tyxExcel book;
    ASSERT_TRUE(book.load(utf8ToWide((folder / "elapsed.xlsx").string()))) << book.getLastError().toUtf8();
    tyxString text;
    // Half a day under [mm]:ss is stored as 12 hours, "120000", not as a count of minutes. The
    // last row has the same 1.75 as the first, but without brackets the whole day drops out and
    // 0.75 of a day leaves 18 hours, "180000".
    for (const auto& [row, expected] : {std::pair{0, "420000"}, std::pair{1, "120000"}, std::pair{2, "180000"}}) {
        book.getCellText(text, u"S", row, 0);
        EXPECT_EQ(text.toUtf8(), expected) << "row " << row + 1;
    }
}

TEST_F(WorkbookFiles, OneStrayCellFarOutLoadsWithTheRest)
{
    const std::string script = "import openpyxl, sys\n"
                               "wb = openpyxl.Workbook(); ws = wb.active; ws.title = 'S'\n"
                               "ws['A1'] = 'first'; ws['B2'] = 2.5; ws['XFD300'] = 'stray'\n"
                               "wb.save(sys.argv[1] + '/stray.xlsx')\n";
    std::ofstream(folder / "make.py") << script;
    ASSERT_EQ(std::system(("/usr/bin/python3 " + (folder / "make.py").string() + " " + folder.string()).c_str()), 0);
    tyxExcel book;
    ASSERT_TRUE(book.load(utf8ToWide((folder / "stray.xlsx").string()))) << book.getLastError().toUtf8();
    // XFD is column 16,384, so one cell stretches the used area to 300 by 16,384, nearly five
    // million positions for four columns' worth of reading at most. The stray cell is then read at
    // index 299, 16383, and B2 shows that the near cells were kept.
    EXPECT_EQ(book.getRowCount(u"S"), 300);
    EXPECT_EQ(book.getColumnCount(u"S"), 16384);
    tyxString text;
    book.getCellText(text, u"S", 299, 16383);
    EXPECT_EQ(text.toUtf8(), "stray");
    book.getCellText(text, u"S", 1, 1);
    EXPECT_EQ(text.toUtf8(), "2.5");
}

// The 1.5 KB archive that made the load take 2.9 GB: its end record counts no entries in
// total but two on the disk, and the second entry claims 2,936,012,964 packed bytes.
std::string crossCountBomb(const std::string& archive)
{
    std::string bomb = archive;
    // The end record is searched from the back, where it stands in a ZIP file. The total entry
    // count is the two-byte field at offset 10, and the count for this disk, just before it, is
    // left alone.
    const std::size_t end = bomb.rfind("PK\x05\x06");
    bomb[end + 10] = 0;
    bomb[end + 11] = 0;
    const std::size_t first = bomb.find("PK\x01\x02");
    // Starting four bytes later steps over the first signature, so this finds the second directory
    // entry. The archive must have at least two members.
    const std::size_t second = bomb.find("PK\x01\x02", first + 4);
    const std::uint32_t claim = 2936012964u;
    // ZIP fields are little-endian and the packed size is at offset 20 of a directory entry. The
    // claim is 0xAF0000A4, written as A4 00 00 AF.
    for (int b = 0; b < 4; ++b)
        bomb[second + 20 + b] = static_cast<char>((claim >> (8 * b)) & 0xFF);
    return bomb;
}

TEST_F(WorkbookFiles, ArchivesClaimingMoreThanTheFileOrTheLimitsAreRefused)
{
    tyxExcel made;
    made.createWorkbook();
    made.setCellText(u"Sheet1", 0, 0, u"kept");
    ASSERT_TRUE(made.saveAs(utf8ToWide((folder / "made.xlsx").string())));
    const std::string original = bytesOf(folder / "made.xlsx");
    // The untouched archive has to load first; otherwise the refusals below could come from
    // something other than the patched field.
    ASSERT_TRUE(tyxExcel().load(utf8ToWide((folder / "made.xlsx").string())));
    const std::size_t central = original.find("PK\x01\x02");
    const std::size_t local = original.find("PK\x03\x04");
    const std::size_t end = original.rfind("PK\x05\x06");
    // Starts from the original on each call, so every patched case differs from a loadable file in
    // one field only. The value is written low byte first: 0xFFFE with width 2 becomes FE FF.
    const auto patched = [&](std::size_t at, std::uint32_t value, int width) {
        std::string damaged = original;
        for (int b = 0; b < width; ++b)
            damaged[at + static_cast<std::size_t>(b)] = static_cast<char>((value >> (8 * b)) & 0xFF);
        return damaged;
    };
    // The offsets are those of the ZIP records: packed and unpacked size at 20 and 24 in a
    // directory entry but at 18 and 22 in a member's own header, the member's position at 42 in
    // the entry, and the directory's position at 16 in the end record.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"the two entry counts apart", crossCountBomb(original)},
        {"total entries above the entries on disk", patched(end + 10, 0xFFFE, 2)},
        {"directory packed size past the file", patched(central + 20, 0xAF000000u, 4)},
        {"directory unpacked size past the limit", patched(central + 24, 0xAF000000u, 4)},
        {"member packed size apart from the directory's", patched(local + 18, 0xAF000000u, 4)},
        {"member unpacked size apart from the directory's", patched(local + 22, 0xAF000000u, 4)},
        {"member header offset past the directory", patched(central + 42, 0x7FFFFFFFu, 4)},
        {"directory past the end record", patched(end + 16, 0x7FFFFFFFu, 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tyxExcel book;
        EXPECT_FALSE(book.load(write("damaged.xlsx", c.bytes)));
        EXPECT_EQ(book.getLastError().toUtf8(), "damaged archive");
        EXPECT_EQ(book.getSheetCount(), 0);
    }
    // The sum of the parts is limited too: two members each under the part limit.
    EXPECT_LT(crossCountBomb(original).size(), 8000u);
}
TEST_F(WorkbookFiles, TextsThatUnpackPastTheLoadsBudgetAreRefused)
{
    // Small files whose texts grow: one shared text of 100,000 characters in 2,000 cells,
    // and an .ods cell of 40 runs of 32,767 spaces.
    const std::string script = R"(
import sys, zipfile
folder = sys.argv[1]
z = zipfile.ZipFile(folder + '/shared.xlsx', 'w', zipfile.ZIP_DEFLATED)
z.writestr('[Content_Types].xml', '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>')
z.writestr('xl/workbook.xml', '<workbook xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="S" r:id="rId1"/></sheets></workbook>')
z.writestr('xl/_rels/workbook.xml.rels', '<Relationships><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/></Relationships>')
z.writestr('xl/sharedStrings.xml', '<sst><si><t>' + 'x' * 100000 + '</t></si></sst>')
z.writestr('xl/worksheets/sheet1.xml', '<worksheet><sheetData>' + ''.join('<row r="%d"><c r="A%d" t="s"><v>0</v></c></row>' % (r, r) for r in range(1, 2001)) + '</sheetData></worksheet>')
z.close()
z = zipfile.ZipFile(folder + '/spaces.ods', 'w', zipfile.ZIP_DEFLATED)
z.writestr('mimetype', 'application/vnd.oasis.opendocument.spreadsheet')
z.writestr('content.xml', '<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:spreadsheet><table:table table:name="S"><table:table-row><table:table-cell office:value-type="string"><text:p>' + '<text:s text:c="32767"/>' * 40 + '</text:p></table:table-cell></table:table-row></table:table></office:spreadsheet></office:body></office:document-content>')
z.close()
)";
    std::ofstream(folder / "make.py") << script;
    ASSERT_EQ(std::system(("/usr/bin/python3 " + (folder / "make.py").string() + " " + folder.string()).c_str()), 0);
    // Unpacked, the shared text would come to 200,000,000 characters over its 2,000 cells,
    // although it is stored once. The run counts in the .ods ask for 40 * 32,767 = 1,310,680
    // spaces in a single cell. The two are refused for different reasons, one for the whole load
    // and one for a cell.
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {{"shared.xlsx", "too many cells"}, {"spaces.ods", "damaged workbook: a text longer than a cell holds"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Shows that the files are small on disk, so a limit on file size alone would not explain
        // the refusal.
        EXPECT_LT(std::filesystem::file_size(folder / c.file), 20000u);
        tyxExcel book;
        EXPECT_FALSE(book.load(utf8ToWide((folder / c.file).string())));
        EXPECT_EQ(book.getLastError().toUtf8(), c.reason);
    }
}

// Records each imported row as one string with its cells joined by "|", so that a whole import can
// be compared with a short list such as "First|Last", "Ann|Lee".
class Rows : public tyxDataImportListener {
public:
    bool importRow(std::vector<tyxString> cells) override
    {
        std::string row;
        for (std::size_t i = 0; i < cells.size(); ++i)
            row += (i ? "|" : "") + cells[i].toUtf8();
        rows.push_back(row);
        return true;
    }
    std::vector<std::string> rows;
};

TEST_F(WorkbookFiles, TheColumnsAndTheRowsOfOneImportComeFromOneLoad)
{
    const tyxString path = write("list.xlsx", bytesOf(fixtures() / "twosheets_openpyxl.xlsx"));
    tyxDataImport import;
    std::vector<tyxString> columns;
    ASSERT_EQ(import.getWorkbookColumns(path, u"Customer's list", columns), 2);
    // The file changes after the columns were read: the rows are still the loaded ones.
    write("list.xlsx", "not a workbook any more");
    // The rows can only come from the load that getWorkbookColumns made, since the file under this
    // path now holds plain text. An import that read the file again would fail here.
    Rows rows;
    EXPECT_TRUE(import.importWorkbook(path, u"Customer's list", &rows));
    EXPECT_EQ(rows.rows, (std::vector<std::string>{"First|Last", "Ann|Lee"}));
    // Loading on purpose reads the file again, and a failure says why.
    EXPECT_FALSE(import.loadWorkbook(path));
    // The failed load also replaces the workbook kept from before: the next import of the same
    // path gives no rows and the same reason, not the old content.
    EXPECT_EQ(import.getLastError().toUtf8(), "not a workbook");
    Rows none;
    EXPECT_FALSE(import.importWorkbook(path, u"Customer's list", &none));
    EXPECT_TRUE(none.rows.empty());
    EXPECT_EQ(import.getLastError().toUtf8(), "not a workbook");
}

} // namespace
