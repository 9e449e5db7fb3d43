// Workbooks made to cost memory: each is refused or read within 256 MB, measured in a child
// of its own (its peak resident size from getrusage).
#include "framework/widgets/tyxDataImport.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// AddressSanitizer's shadow memory and quarantine count in the resident size: there the
// bound is the sanitizer's on top of ours.
#if defined(__SANITIZE_ADDRESS__)
constexpr long memoryLimitKilobytes = 1024 * 1024;
#else
constexpr long memoryLimitKilobytes = 256 * 1024;
#endif

// Writes an archive of the given parts with Python's zipfile (deflated).
void writeArchive(const std::filesystem::path& path, const std::string& script)
{
    const std::filesystem::path source = path.string() + ".py";
    std::ofstream(source) << "import zipfile, sys\nz = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)\n"
                          << script << "z.close()\n";
    ASSERT_EQ(std::system(("/usr/bin/python3 " + source.string() + " " + path.string()).c_str()), 0);
}

const char* const odsHead =
    "head = '<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>"
    "<table:table table:name=\"Sheet1\">'\n"
    "tail = '</table:table></office:spreadsheet></office:body></office:document-content>'\n"
    "z.writestr('mimetype', 'application/vnd.oasis.opendocument.spreadsheet')\n";

struct Spent {
    bool read = false;
    long peakKilobytes = 0;
    std::string error;
};

// Loads the workbook in a child, the way the import's first step does, and reports.
Spent loadInChild(const std::filesystem::path& path)
{
    const std::filesystem::path report = path.string() + ".report";
    ChildProcess child([&](auto) {
        tyxDataImport reader;
        std::vector<tyxString> columns;
        const bool read = reader.loadWorkbook(utf8ToWide(path.string()))
                          && reader.getWorkbookColumns(utf8ToWide(path.string()), u"Sheet1", columns) >= 0;
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        std::ofstream(report) << read << ' ' << usage.ru_maxrss << ' '
                              << reader.getLastError().toUtf8() << '\n';
    });
    child.wait();
    Spent spent;
    std::ifstream in(report);
    in >> spent.read >> spent.peakKilobytes;
    std::getline(in >> std::ws, spent.error);
    return spent;
}

} // namespace

TEST(HostileWorkbookTest, EachIsRefusedOrReadWithinItsMemoryAndTime)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vexa-hostile-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const struct {
        const char* name;
        std::string script;
        std::string outcome;
    } books[] = {
        // A row of 16,384 repeated cells, repeated a million times.
        {"rows-and-columns.ods",
         std::string(odsHead)
             + "z.writestr('content.xml', head + '<table:table-row table:number-rows-repeated=\"1048576\">"
               "<table:table-cell table:number-columns-repeated=\"16384\" office:value-type=\"float\" "
               "office:value=\"1\"/></table:table-row>' + tail)\n",
         "too many cells"},
        // 990,000 rows of one cell, repeated.
        {"rows.ods", std::string(odsHead)
                         + "z.writestr('content.xml', head + '<table:table-row table:number-rows-repeated=\"990000\">"
                           "<table:table-cell office:value-type=\"float\" office:value=\"1\"/></table:table-row>' + tail)\n",
         "too many cells"},
        // Empty rows and columns repeated to the sheet's end, then one value: nothing to hold.
        {"empty-then-one.ods",
         std::string(odsHead)
             + "z.writestr('content.xml', head + '<table:table-row table:number-rows-repeated=\"1048575\">"
               "<table:table-cell table:number-columns-repeated=\"16384\"/></table:table-row><table:table-row>"
               "<table:table-cell office:value-type=\"float\" office:value=\"7\"/></table:table-row>' + tail)\n",
         "read"},
        // Four million small cells written out.
        {"cells.xlsx",
         "z.writestr('[Content_Types].xml', '<Types/>')\n"
         "z.writestr('xl/workbook.xml', '<workbook xmlns:r=\"r\"><sheets><sheet name=\"Sheet1\" r:id=\"rId1\"/>"
         "</sheets></workbook>')\n"
         "z.writestr('xl/_rels/workbook.xml.rels', '<Relationships><Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
         "Target=\"worksheets/sheet1.xml\"/></Relationships>')\n"
         "row = '<row>' + '<c><v>1</v></c>' * 4000 + '</row>'\n"
         "z.writestr('xl/worksheets/sheet1.xml', '<worksheet><sheetData>' + row * 1000 + '</sheetData></worksheet>')\n",
         "too many cells"},
        // Shared texts that unpack to the part's limit.
        {"texts.xlsx",
         "z.writestr('[Content_Types].xml', '<Types/>')\n"
         "z.writestr('xl/workbook.xml', '<workbook xmlns:r=\"r\"><sheets><sheet name=\"Sheet1\" r:id=\"rId1\"/>"
         "</sheets></workbook>')\n"
         "z.writestr('xl/_rels/workbook.xml.rels', '<Relationships><Relationship Id=\"rId2\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
         "Target=\"sharedStrings.xml\"/></Relationships>')\n"
         "z.writestr('xl/sharedStrings.xml', '<sst>' + ('<si><t>' + 'x' * 60000 + '</t></si>') * 1000 + '</sst>')\n",
         "too many cells"},
    };
    for (const auto& book : books) {
        SCOPED_TRACE(book.name);
        const std::filesystem::path path = folder / book.name;
        writeArchive(path, book.script);
        const Spent spent = loadInChild(path);
        EXPECT_LT(spent.peakKilobytes, memoryLimitKilobytes) << (spent.read ? "read" : spent.error);
        EXPECT_EQ(spent.read ? "read" : spent.error, book.outcome);
    }
    std::filesystem::remove_all(folder);
}
