/*
 * Feeds rows from a delimited text file or a workbook sheet to a listener, one row at a time, and
 * can fetch just the first row for its column captions. Text is read whole into memory, decoded
 * and then split, anew for every call; a workbook is loaded once and reused while the path stays
 * the same. The file-level imports return true once the source was read, even if the listener
 * stopped early. Failures to read leave their reason in lastError.
 */
#include "framework/widgets/tyxDataImport.h"

#include "framework/widgets/DelimitedRowReader.h"
#include "framework/widgets/TextFileEncoding.h"
#include "framework/widgets/tyxExcel.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace {

void trimBlanks(tyxString& text)
{
    text.trim();
}

// False with the reason in error, worded as the workbook reader words it.
bool readWholeFile(const tyxString& path, std::string& bytes, tyxString& error)
{
    error = tyxString();
    std::error_code ignored;
    // Tested first because opening a directory as a stream can succeed on some platforms and fail
    // only on reading. The error code overload does not throw; if the test itself fails, the open
    // below reports the problem.
    if (std::filesystem::is_directory(path.toUtf8(), ignored)) {
        error = utf8ToWide(std::string("the file could not be read: ") + std::strerror(EISDIR));
        return false;
    }
    // Cleared so that an older error is not reported as the cause; if the stream sets none, ENOENT
    // stands in.
    errno = 0;
    std::ifstream in(path.toUtf8(), std::ios::binary);
    if (!in) {
        error = utf8ToWide(std::string("the file could not be read: ") + std::strerror(errno ? errno : ENOENT));
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = utf8ToWide(std::string("the file could not be read: ") + std::strerror(errno ? errno : EIO));
        return false;
    }
    return true;
}

// UTF-16 without a mark is the program's own piped export, which never quotes: a text that
// starts with a quote is read as it was written.
DelimitedRowReader::Quotes quotesOf(const DecodedTextFile& file)
{
    const bool utf16 = file.encoding == TextFileEncoding::utf16LittleEndian
                    || file.encoding == TextFileEncoding::utf16BigEndian;
    return utf16 && !file.marked ? DelimitedRowReader::Quotes::plain : DelimitedRowReader::Quotes::read;
}

} // namespace

bool tyxDataImport::importTextBytes(std::string_view bytes, char16_t separator, tyxDataImportListener& listener)
{
    const DecodedTextFile file = decodeTextFile(bytes);
    DelimitedRowReader reader(file.text, separator, quotesOf(file));
    std::vector<tyxString> fields;
    while (reader.next(fields)) {
        // Taken before the call, since fields is moved in the same argument list and the order in
        // which arguments are evaluated is not fixed. Text files hold no formulas, so every flag
        // is false.
        const std::size_t count = fields.size();
        if (!listener.importRowAt(reader.lineOfLastRow(), std::move(fields), std::vector<bool>(count, false)))
            return false;
    }
    return true;
}

bool tyxDataImport::importTextFile(const tyxString& path, char16_t separator, tyxDataImportListener* listener)
{
    lastError = tyxString();
    if (!listener)
        return false;
    if (path.isEmpty()) {
        lastError = u"the file could not be read: no file named";
        return false;
    }
    std::string bytes;
    if (!readWholeFile(path, bytes, lastError))
        return false;
    // The result is ignored on purpose of the contract here: a listener that stops the import does
    // not make the file unreadable.
    importTextBytes(bytes, separator, *listener);
    return true;
}

// Reads the entire file although only the first row is used. 0 is returned both for a failed read
// and for a file without rows; lastError is empty in the second case.
int tyxDataImport::getTextFileColumns(const tyxString& path, char16_t separator, std::vector<tyxString>& out)
{
    out.clear();
    lastError = tyxString();
    if (path.isEmpty()) {
        lastError = u"the file could not be read: no file named";
        return 0;
    }
    std::string bytes;
    if (!readWholeFile(path, bytes, lastError))
        return 0;
    const DecodedTextFile file = decodeTextFile(bytes);
    DelimitedRowReader reader(file.text, separator, quotesOf(file));
    if (!reader.next(out))
        return 0;
    return static_cast<int>(out.size());
}

bool tyxDataImport::loadWorkbook(const tyxString& path)
{
    // Dropped before anything can fail, so an empty path or a failed load makes the next step load
    // again instead of using the former workbook.
    workbookLoaded = false;
    workbookPath = path;
    if (path.isEmpty()) {
        lastError = u"the file could not be read: no file named";
        return false;
    }
    workbookLoaded = workbook.load(path);
    lastError = workbook.getLastError();
    return workbookLoaded;
}

// Compares the path only, so a file changed on disk goes unnoticed until loadWorkbook is called.
// When the kept workbook is used, lastError is left as it was.
bool tyxDataImport::workbookFor(const tyxString& path)
{
    if (workbookLoaded && path == workbookPath)
        return true;
    return loadWorkbook(path);
}

int tyxDataImport::getWorkbookColumns(const tyxString& path, const tyxString& sheet, std::vector<tyxString>& out)
{
    out.clear();
    if (path.isEmpty() || !workbookFor(path))
        return 0;
    const int columns = workbook.getColumnCount(sheet);
    const int rows = workbook.getRowCount(sheet);
    for (int c = 0; c < columns; ++c) {
        tyxString text;
        if (rows > 0)
            workbook.getCellText(text, sheet, 0, c);
        trimBlanks(text);
        out.push_back(std::move(text));
    }
    return static_cast<int>(out.size());
}

// Every row of the used range is handed over with the same number of cells, blank rows included. A
// sheet name the workbook does not have counts as zero rows, so the listener is not called and the
// result is still true.
bool tyxDataImport::importWorkbook(const tyxString& path, const tyxString& sheet, tyxDataImportListener* listener)
{
    if (path.isEmpty() || !listener || !workbookFor(path))
        return false;
    const int columns = workbook.getColumnCount(sheet);
    const int rows = workbook.getRowCount(sheet);
    for (int r = 0; r < rows; ++r) {
        std::vector<tyxString> cells;
        std::vector<bool> withoutResult;
        cells.reserve(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            tyxString text;
            workbook.getCellText(text, sheet, r, c);
            trimBlanks(text);
            cells.push_back(std::move(text));
            withoutResult.push_back(workbook.isFormulaWithoutResult(sheet, r, c));
        }
        // Rows are counted from 0 here and from 1 in the sheet, so the caption row arrives as row
        // 1.
        if (!listener->importRowAt(r + 1, std::move(cells), std::move(withoutResult)))
            break;
    }
    return true;
}
