#include "framework/widgets/tyxDataImport.h"

#include "framework/widgets/tyxExcel.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

void trimBlanks(tyxString& text)
{
    text.trim();
}

// Reads the next line with its LF (CR LF arrives as LF); false at the end of the input.
class LineReader {
public:
    explicit LineReader(std::string_view input) : bytes(input) {}
    bool next(tyxString& line)
    {
        if (position >= bytes.size())
            return false;
        std::u16string text;
        while (position < bytes.size()) {
            const auto byte = static_cast<unsigned char>(bytes[position++]);
            if (byte == '\r' && position < bytes.size() && bytes[position] == '\n')
                continue;
            text.push_back(static_cast<char16_t>(byte));
            if (byte == '\n')
                break;
        }
        line = tyxString(std::u16string_view(text));
        return true;
    }

private:
    std::string_view bytes;
    std::size_t position = 0;
};

bool readWholeFile(const tyxString& path, std::string& bytes)
{
    std::ifstream in(path.toUtf8(), std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace

std::vector<tyxString> tyxDataImport::splitLine(const tyxString& line, char16_t separator)
{
    std::vector<tyxString> fields;
    if (line.isEmpty())
        return fields;
    std::u16string field;
    for (char16_t c : line.view()) {
        if (c == separator) {
            fields.emplace_back(std::u16string_view(field));
            field.clear();
        } else {
            field.push_back(c);
        }
    }
    tyxString last{std::u16string_view(field)};
    trimBlanks(last);
    const char16_t end = last.charAt(last.length() - 1);
    if (!last.isEmpty() && (end == u'\r' || end == u'\n'))
        last.removeAt(last.length() - 1);
    fields.push_back(std::move(last));
    return fields;
}

bool tyxDataImport::importTextBytes(std::string_view bytes, char16_t separator, tyxDataImportListener& listener)
{
    LineReader reader(bytes);
    tyxString line;
    while (reader.next(line))
        if (!listener.importRow(splitLine(line, separator)))
            return false;
    return true;
}

bool tyxDataImport::importTextFile(const tyxString& path, char16_t separator, tyxDataImportListener* listener)
{
    if (path.isEmpty() || !listener)
        return false;
    std::string bytes;
    if (!readWholeFile(path, bytes))
        return false;
    importTextBytes(bytes, separator, *listener);
    return true;
}

int tyxDataImport::getTextFileColumns(const tyxString& path, char16_t separator, std::vector<tyxString>& out)
{
    out.clear();
    if (path.isEmpty())
        return 0;
    std::string bytes;
    if (!readWholeFile(path, bytes))
        return 0;
    LineReader reader(bytes);
    tyxString line;
    if (!reader.next(line))
        return 0;
    out = splitLine(line, separator);
    return static_cast<int>(out.size());
}

bool tyxDataImport::loadWorkbook(const tyxString& path)
{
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

bool tyxDataImport::importWorkbook(const tyxString& path, const tyxString& sheet, tyxDataImportListener* listener)
{
    if (path.isEmpty() || !listener || !workbookFor(path))
        return false;
    const int columns = workbook.getColumnCount(sheet);
    const int rows = workbook.getRowCount(sheet);
    for (int r = 0; r < rows; ++r) {
        std::vector<tyxString> cells;
        cells.reserve(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            tyxString text;
            workbook.getCellText(text, sheet, r, c);
            trimBlanks(text);
            cells.push_back(std::move(text));
        }
        if (!listener->importRow(std::move(cells)))
            break;
    }
    return true;
}
