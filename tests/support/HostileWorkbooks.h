#pragma once

// Workbooks made to cost memory and time: a few hundred bytes that claim a million rows, or
// archives whose parts unpack to millions of cells or characters. The memory test and the
// import's benchmark make the same files from here.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace hostileWorkbooks {

// Writes an archive of the parts a Python script adds to the zip file `z` (deflated);
// false when Python failed.
inline bool writeArchive(const std::filesystem::path& path, const std::string& script)
{
    const std::filesystem::path source = path.string() + ".py";
    std::ofstream(source) << "import zipfile, sys\nz = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)\n"
                          << script << "z.close()\n";
    return std::system(("/usr/bin/python3 '" + source.string() + "' '" + path.string() + "'").c_str()) == 0;
}

inline const char* const odsHead =
    "head = '<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>"
    "<table:table table:name=\"Sheet1\">'\n"
    "tail = '</table:table></office:spreadsheet></office:body></office:document-content>'\n"
    "z.writestr('mimetype', 'application/vnd.oasis.opendocument.spreadsheet')\n";

// The parts every reader looks for first; the workbook's relations are each file's own.
inline const char* const xlsxHead =
    "z.writestr('[Content_Types].xml', '<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/><Override PartName=\"/xl/workbook.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
    "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/></Types>')\n"
    "z.writestr('_rels/.rels', '<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
    "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>')\n"
    "z.writestr('xl/workbook.xml', '<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
    "<sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>')\n";

struct Book {
    const char* name;
    std::string script;
    const char* outcome; // "read", or the reader's reason for refusing it
};

inline std::vector<Book> books()
{
    const std::string ods = odsHead;
    const std::string xlsx = xlsxHead;
    return {
        // A row of 16,384 repeated cells, repeated a million times.
        {"rows-and-columns.ods",
         ods + "z.writestr('content.xml', head + '<table:table-row table:number-rows-repeated=\"1048576\">"
               "<table:table-cell table:number-columns-repeated=\"16384\" office:value-type=\"float\" "
               "office:value=\"1\"/></table:table-row>' + tail)\n",
         "too many cells"},
        // 990,000 rows of one cell, repeated.
        {"rows.ods",
         ods + "z.writestr('content.xml', head + '<table:table-row table:number-rows-repeated=\"990000\">"
               "<table:table-cell office:value-type=\"float\" office:value=\"1\"/></table:table-row>' + tail)\n",
         "too many cells"},
        // Empty rows and columns repeated to the sheet's end, then one value: nothing to hold.
        {"empty-then-one.ods",
         ods + "z.writestr('content.xml', head + '<table:table-row table:number-rows-repeated=\"1048575\">"
               "<table:table-cell table:number-columns-repeated=\"16384\"/></table:table-row><table:table-row>"
               "<table:table-cell office:value-type=\"float\" office:value=\"7\"/></table:table-row>' + tail)\n",
         "read"},
        // Four million small cells written out.
        {"cells.xlsx",
         xlsx + "z.writestr('xl/_rels/workbook.xml.rels', '<Relationships "
                "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
                "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                "Target=\"worksheets/sheet1.xml\"/></Relationships>')\n"
                "row = '<row>' + '<c><v>1</v></c>' * 4000 + '</row>'\n"
                "z.writestr('xl/worksheets/sheet1.xml', '<worksheet "
                "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>' + row * 1000 + "
                "'</sheetData></worksheet>')\n",
         "too many cells"},
        // Shared texts that unpack to the part's limit.
        {"texts.xlsx",
         xlsx + "z.writestr('xl/_rels/workbook.xml.rels', '<Relationships "
                "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId2\" "
                "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
                "Target=\"sharedStrings.xml\"/></Relationships>')\n"
                "z.writestr('xl/sharedStrings.xml', '<sst "
                "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">' + "
                "('<si><t>' + 'x' * 60000 + '</t></si>') * 1000 + '</sst>')\n",
         "too many cells"},
    };
}

} // namespace hostileWorkbooks
