// tyxExcel: workbooks written with libxlsxwriter, read with liborcus (.xlsx, .ods) and
// FreeXL (.xls).
#include "framework/widgets/tyxExcel.h"

#include "framework/core/tyxFile.h"
#include "framework/widgets/WorkbookWriter.h"

#include <freexl.h>
#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/document.hpp>
#include <orcus/spreadsheet/factory.hpp>
#include <orcus/spreadsheet/sheet.hpp>
#include <ixion/address.hpp>
#include <ixion/cell.hpp>
#include <ixion/formula_result.hpp>
#include <ixion/model_context.hpp>
#include <xlsxwriter.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string_view>
#include <exception>

tyxExcel::tyxExcel() = default;

tyxExcel::~tyxExcel() = default;

int tyxExcel::createWorkbook()
{
    sheets.clear();
    Sheet sheet;
    sheet.name = u"Sheet1";
    sheets.push_back(std::move(sheet));
    return 1;
}

tyxString tyxExcel::getSheetName(int index) const
{
    if (index < 0 || index >= static_cast<int>(sheets.size()))
        return tyxString();
    return sheets[static_cast<std::size_t>(index)].name;
}

tyxExcel::Sheet* tyxExcel::findSheet(const tyxString& name)
{
    for (Sheet& sheet : sheets)
        if (sheet.name == name)
            return &sheet;
    return nullptr;
}

const tyxExcel::Sheet* tyxExcel::findSheet(const tyxString& name) const
{
    for (const Sheet& sheet : sheets)
        if (sheet.name == name)
            return &sheet;
    return nullptr;
}

int tyxExcel::getRowCount(const tyxString& sheet) const
{
    const Sheet* found = findSheet(sheet);
    return found ? found->rows : 0;
}

int tyxExcel::getColumnCount(const tyxString& sheet) const
{
    const Sheet* found = findSheet(sheet);
    return found ? found->columns : 0;
}

void tyxExcel::getCellText(tyxString& out, const tyxString& sheet, int row, int column) const
{
    out = tyxString();
    const Sheet* found = findSheet(sheet);
    if (!found)
        return;
    auto it = found->cells.find({row, column});
    if (it == found->cells.end())
        return;
    const Cell& cell = it->second;
    switch (cell.kind) {
    case Cell::Integer:
        out = tyxString::fromInt64(static_cast<std::int64_t>(cell.number));
        break;
    case Cell::Number:
        out = tyxString::fromDouble(cell.number, 5);
        break;
    case Cell::Text:
        out = cell.text;
        break;
    }
}

tyxExcel::Cell* tyxExcel::cellAt(const tyxString& sheet, int row, int column)
{
    Sheet* found = findSheet(sheet);
    if (!found || row < 0 || column < 0 || row >= maxRows || column >= maxColumns)
        return nullptr;
    found->rows = std::max(found->rows, row + 1);
    found->columns = std::max(found->columns, column + 1);
    return &found->cells[{row, column}];
}

int tyxExcel::setCellText(const tyxString& sheet, int row, int column, const tyxString& text)
{
    Cell* cell = cellAt(sheet, row, column);
    if (!cell)
        return 0;
    cell->kind = Cell::Text;
    cell->text = text;
    return 1;
}

int tyxExcel::setCellNumber(const tyxString& sheet, int row, int column, double value)
{
    Cell* cell = cellAt(sheet, row, column);
    if (!cell)
        return 0;
    cell->kind = Cell::Number;
    cell->number = value;
    cell->text = tyxString();
    return 1;
}

bool tyxExcel::saveAs(const tyxString& path)
{
    if (path.isEmpty())
        return false;
    WorkbookWriter writer(path);
    bool written = true;
    for (const Sheet& sheet : sheets) {
        if (!writer.addSheet(sheet.name)) {
            written = false;
            break;
        }
        for (const auto& [position, cell] : sheet.cells) {
            if (cell.kind == Cell::Text)
                writer.writeText(position.first, position.second, cell.text);
            else
                writer.writeNumber(position.first, position.second, cell.number);
        }
    }
    return writer.close() && written;
}

namespace {

std::uint32_t little32(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

std::uint16_t little16(std::string_view bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at])
                                      | (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

// .xlsx and .ods files are zip archives, and the reader sizes its buffers by the sizes the
// archive claims: an archive whose members claim more than a workbook can hold is refused
// before it is read, so a small hostile file cannot make the program take gigabytes.
bool zipSizesAcceptable(std::string_view bytes)
{
    constexpr std::uint64_t limit = 256ull * 1024 * 1024;
    constexpr std::size_t endSize = 22;
    if (bytes.size() < endSize)
        return false;
    std::size_t end = std::string_view::npos;
    const std::size_t lowest = bytes.size() > 65535 + endSize ? bytes.size() - 65535 - endSize : 0;
    for (std::size_t at = bytes.size() - endSize + 1; at-- > lowest;)
        if (little32(bytes, at) == 0x06054b50) {
            end = at;
            break;
        }
    if (end == std::string_view::npos)
        return false;
    const std::uint16_t entries = little16(bytes, end + 10);
    const std::uint32_t directorySize = little32(bytes, end + 12);
    const std::uint32_t directoryOffset = little32(bytes, end + 16);
    if (directoryOffset > bytes.size() || directorySize > bytes.size() - directoryOffset)
        return false;
    std::uint64_t total = 0;
    std::size_t at = directoryOffset;
    for (std::uint16_t i = 0; i < entries; ++i) {
        if (at + 46 > bytes.size() || little32(bytes, at) != 0x02014b50)
            return false;
        const std::uint32_t packed = little32(bytes, at + 20);
        const std::uint32_t size = little32(bytes, at + 24);
        const std::uint32_t localOffset = little32(bytes, at + 42);
        total += size;
        // The packed bytes lie inside the file; the reader reserves what either size says.
        if (size > limit || total > limit || packed > bytes.size())
            return false;
        // The member's own header may claim other sizes: they must fit too.
        if (static_cast<std::uint64_t>(localOffset) + 30 > bytes.size() || little32(bytes, localOffset) != 0x04034b50
            || little32(bytes, localOffset + 18) > bytes.size() || little32(bytes, localOffset + 22) > limit)
            return false;
        at += 46 + static_cast<std::size_t>(little16(bytes, at + 28)) + little16(bytes, at + 30)
              + little16(bytes, at + 32);
    }
    return true;
}

// Whole numbers a sheet stores as floating point read as their digits.
bool isWhole(double value)
{
    return std::isfinite(value) && std::floor(value) == value && std::fabs(value) < 9.0e15;
}

} // namespace

bool tyxExcel::load(const tyxString& path)
{
    sheets.clear();
    tyxString extension = tyxFile::extensionOf(path);
    extension.toLowerCase();
    const std::string file = path.toUtf8();
    bool loaded = false;
    if (extension == u"xlsx")
        loaded = loadWithOrcus(file, false);
    else if (extension == u"ods")
        loaded = loadWithOrcus(file, true);
    else if (extension == u"xls")
        loaded = loadXls(file);
    if (!loaded)
        sheets.clear();
    return loaded;
}

bool tyxExcel::loadWithOrcus(const std::string& path, bool ods)
{
    try {
        orcus::spreadsheet::range_size_t size;
        size.rows = maxRows;
        size.columns = maxColumns;
        orcus::spreadsheet::document document(size);
        orcus::spreadsheet::import_factory factory(document);
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return false;
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!zipSizesAcceptable(bytes))
            return false;
        if (ods) {
            orcus::orcus_ods loader(&factory);
            loader.read_stream(bytes);
        } else {
            orcus::orcus_xlsx loader(&factory);
            loader.read_stream(bytes);
        }
        const ixion::model_context& model = document.get_model_context();
        for (std::size_t index = 0; index < document.get_sheet_count(); ++index) {
            const auto sheetIndex = static_cast<orcus::spreadsheet::sheet_t>(index);
            Sheet sheet;
            sheet.name.fromUtf8(document.get_sheet_name(sheetIndex));
            const orcus::spreadsheet::sheet* source = document.get_sheet(sheetIndex);
            if (source) {
                const ixion::abs_range_t range = source->get_data_range();
                if (range.valid() && range.last.row >= 0 && range.last.column >= 0) {
                    const std::int64_t rows = static_cast<std::int64_t>(range.last.row) + 1;
                    const std::int64_t columns = static_cast<std::int64_t>(range.last.column) + 1;
                    if (rows * columns > maxCellsPerSheet)
                        return false;
                    sheet.rows = static_cast<int>(rows);
                    sheet.columns = static_cast<int>(columns);
                    for (int r = 0; r < sheet.rows; ++r)
                        for (int c = 0; c < sheet.columns; ++c) {
                            const ixion::abs_address_t address(sheetIndex, r, c);
                            Cell cell;
                            bool present = true;
                            switch (model.get_celltype(address)) {
                            case ixion::celltype_t::string:
                                cell.kind = Cell::Text;
                                cell.text.fromUtf8(model.get_string_value(address));
                                present = !cell.text.isEmpty();
                                break;
                            case ixion::celltype_t::numeric:
                                cell.number = model.get_numeric_value(address);
                                cell.kind = isWhole(cell.number) ? Cell::Integer : Cell::Number;
                                break;
                            case ixion::celltype_t::formula: {
                                const ixion::formula_cell* formula = model.get_formula_cell(address);
                                present = false;
                                if (!formula)
                                    break;
                                const ixion::formula_result result =
                                    formula->get_result_cache(ixion::formula_result_wait_policy_t::throw_exception);
                                if (result.get_type() == ixion::formula_result::result_type::value) {
                                    cell.number = result.get_value();
                                    cell.kind = isWhole(cell.number) ? Cell::Integer : Cell::Number;
                                    present = true;
                                } else if (result.get_type() == ixion::formula_result::result_type::string) {
                                    cell.kind = Cell::Text;
                                    cell.text.fromUtf8(result.get_string());
                                    present = !cell.text.isEmpty();
                                }
                                break;
                            }
                            default:
                                present = false;
                                break;
                            }
                            if (present)
                                sheet.cells.emplace(std::make_pair(r, c), std::move(cell));
                        }
                }
            }
            sheets.push_back(std::move(sheet));
        }
        return true;
    } catch (const std::exception&) {
        return false;
    } catch (...) {
        return false;
    }
}

namespace {

// What the .xls reader hands back from its own process: per sheet its name, size and cells.
struct XlsCell {
    int row = 0;
    int column = 0;
    int kind = 0; // 0 integer, 1 number, 2 text
    double number = 0;
    std::string text;
};
struct XlsSheet {
    std::string name;
    int rows = 0;
    int columns = 0;
    std::vector<XlsCell> cells;
};

void put(std::string& out, const void* data, std::size_t size)
{
    out.append(static_cast<const char*>(data), size);
}

void putText(std::string& out, const std::string& text)
{
    const auto size = static_cast<std::uint32_t>(text.size());
    put(out, &size, sizeof size);
    out += text;
}

bool take(std::string_view& in, void* data, std::size_t size)
{
    if (in.size() < size)
        return false;
    std::memcpy(data, in.data(), size);
    in.remove_prefix(size);
    return true;
}

bool takeText(std::string_view& in, std::string& text)
{
    std::uint32_t size = 0;
    if (!take(in, &size, sizeof size) || in.size() < size)
        return false;
    text.assign(in.data(), size);
    in.remove_prefix(size);
    return true;
}

// Reads the workbook with FreeXL and writes what it found; false when FreeXL refuses it.
bool readXls(const std::string& path, std::string& out, std::int64_t maxCells)
{
    const void* handle = nullptr;
    if (freexl_open(path.c_str(), &handle) != FREEXL_OK) {
        if (handle)
            freexl_close(handle);
        return false;
    }
    unsigned int sheetCount = 0;
    bool ok = freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheetCount) == FREEXL_OK && sheetCount < 65535;
    if (ok)
        put(out, &sheetCount, sizeof sheetCount);
    for (unsigned int index = 0; ok && index < sheetCount; ++index) {
        const char* name = nullptr;
        unsigned int rows = 0;
        unsigned short columns = 0;
        if (freexl_get_worksheet_name(handle, static_cast<unsigned short>(index), &name) != FREEXL_OK)
            name = nullptr;
        const std::string sheetName = name ? name : "";
        if (freexl_select_active_worksheet(handle, static_cast<unsigned short>(index)) != FREEXL_OK
            || freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK
            || static_cast<std::int64_t>(rows) * columns > maxCells) {
            ok = false;
            break;
        }
        putText(out, sheetName);
        put(out, &rows, sizeof rows);
        put(out, &columns, sizeof columns);
        std::string cells;
        std::uint32_t count = 0;
        for (unsigned int r = 0; r < rows; ++r)
            for (unsigned short c = 0; c < columns; ++c) {
                FreeXL_CellValue value;
                if (freexl_get_cell_value(handle, r, c, &value) != FREEXL_OK)
                    continue;
                std::int32_t kind = -1;
                double number = 0;
                std::string text;
                switch (value.type) {
                case FREEXL_CELL_INT:
                    kind = 0;
                    number = value.value.int_value;
                    break;
                case FREEXL_CELL_DOUBLE:
                    kind = 1;
                    number = value.value.double_value;
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    if (value.value.text_value && *value.value.text_value) {
                        kind = 2;
                        text = value.value.text_value;
                    }
                    break;
                default:
                    break;
                }
                if (kind < 0)
                    continue;
                const auto row = static_cast<std::int32_t>(r);
                const std::int32_t column = c;
                put(cells, &row, sizeof row);
                put(cells, &column, sizeof column);
                put(cells, &kind, sizeof kind);
                put(cells, &number, sizeof number);
                putText(cells, text);
                ++count;
            }
        put(out, &count, sizeof count);
        out += cells;
    }
    freexl_close(handle);
    return ok;
}

} // namespace

bool tyxExcel::loadXls(const std::string& path)
{
    // FreeXL has faults of its own on damaged files: it reads in a process of its own, so
    // a file that upsets it fails the load and nothing else.
    int channel[2];
    if (::pipe(channel) != 0)
        return false;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return false;
    }
    if (child == 0) {
        ::close(channel[0]);
        std::string out;
        const bool ok = readXls(path, out, maxCellsPerSheet);
        std::size_t written = 0;
        while (ok && written < out.size()) {
            const ssize_t n = ::write(channel[1], out.data() + written, out.size() - written);
            if (n <= 0)
                break;
            written += static_cast<std::size_t>(n);
        }
        ::close(channel[1]);
        ::_exit(ok && written == out.size() ? 0 : 1);
    }
    ::close(channel[1]);
    std::string data;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(channel[0], buffer, sizeof buffer);
        if (n > 0)
            data.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    std::string_view in(data);
    std::uint32_t sheetCount = 0;
    if (!take(in, &sheetCount, sizeof sheetCount))
        return false;
    for (std::uint32_t s = 0; s < sheetCount; ++s) {
        std::string name;
        unsigned int rows = 0;
        unsigned short columns = 0;
        std::uint32_t count = 0;
        if (!takeText(in, name) || !take(in, &rows, sizeof rows) || !take(in, &columns, sizeof columns)
            || !take(in, &count, sizeof count))
            return false;
        Sheet sheet;
        sheet.name.fromUtf8(name);
        sheet.rows = static_cast<int>(rows);
        sheet.columns = columns;
        for (std::uint32_t i = 0; i < count; ++i) {
            std::int32_t row = 0, column = 0, kind = 0;
            double number = 0;
            std::string text;
            if (!take(in, &row, sizeof row) || !take(in, &column, sizeof column) || !take(in, &kind, sizeof kind)
                || !take(in, &number, sizeof number) || !takeText(in, text))
                return false;
            Cell cell;
            cell.kind = kind == 0 ? Cell::Integer : kind == 1 ? Cell::Number : Cell::Text;
            cell.number = number;
            if (kind == 2)
                cell.text.fromUtf8(text);
            sheet.cells.emplace(std::make_pair(row, column), std::move(cell));
        }
        sheets.push_back(std::move(sheet));
    }
    return true;
}
