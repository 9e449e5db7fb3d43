// tyxExcel: workbooks written with libxlsxwriter, read with liborcus (.xlsx, .ods) and
// FreeXL (.xls).
#include "framework/widgets/tyxExcel.h"

#include "framework/core/tyxFile.h"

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

#include <cmath>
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
    const std::string file = path.toUtf8();
    lxw_workbook* workbook = workbook_new(file.c_str());
    if (!workbook)
        return false;
    bool written = true;
    for (const Sheet& sheet : sheets) {
        const std::string name = sheet.name.toUtf8();
        lxw_worksheet* worksheet = workbook_add_worksheet(workbook, name.empty() ? nullptr : name.c_str());
        if (!worksheet) {
            written = false;
            break;
        }
        for (const auto& [position, cell] : sheet.cells) {
            const auto row = static_cast<lxw_row_t>(position.first);
            const auto column = static_cast<lxw_col_t>(position.second);
            if (cell.kind == Cell::Text) {
                if (!cell.text.isEmpty())
                    worksheet_write_string(worksheet, row, column, cell.text.toUtf8().c_str(), nullptr);
            } else if (std::isfinite(cell.number)) {
                worksheet_write_number(worksheet, row, column, cell.number, nullptr);
            }
        }
    }
    // The file is written here; a folder that cannot take it fails the close.
    const lxw_error closed = workbook_close(workbook);
    return written && closed == LXW_NO_ERROR;
}

namespace {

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
        if (ods) {
            orcus::orcus_ods loader(&factory);
            loader.read_file(path);
        } else {
            orcus::orcus_xlsx loader(&factory);
            loader.read_file(path);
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

bool tyxExcel::loadXls(const std::string& path)
{
    const void* handle = nullptr;
    if (freexl_open(path.c_str(), &handle) != FREEXL_OK) {
        if (handle)
            freexl_close(handle);
        return false;
    }
    unsigned int sheetCount = 0;
    bool ok = freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheetCount) == FREEXL_OK;
    for (unsigned int index = 0; ok && index < sheetCount && index < 65535; ++index) {
        Sheet sheet;
        const char* name = nullptr;
        if (freexl_get_worksheet_name(handle, static_cast<unsigned short>(index), &name) == FREEXL_OK && name)
            sheet.name.fromUtf8(name);
        unsigned int rows = 0;
        unsigned short columns = 0;
        if (freexl_select_active_worksheet(handle, static_cast<unsigned short>(index)) != FREEXL_OK
            || freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK) {
            ok = false;
            break;
        }
        if (static_cast<std::int64_t>(rows) * columns > maxCellsPerSheet || rows > static_cast<unsigned>(maxRows)) {
            ok = false;
            break;
        }
        sheet.rows = static_cast<int>(rows);
        sheet.columns = columns;
        for (unsigned int r = 0; r < rows; ++r)
            for (unsigned short c = 0; c < columns; ++c) {
                FreeXL_CellValue value;
                if (freexl_get_cell_value(handle, r, c, &value) != FREEXL_OK)
                    continue;
                Cell cell;
                switch (value.type) {
                case FREEXL_CELL_INT:
                    cell.kind = Cell::Integer;
                    cell.number = value.value.int_value;
                    break;
                case FREEXL_CELL_DOUBLE:
                    cell.kind = Cell::Number;
                    cell.number = value.value.double_value;
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    if (!value.value.text_value)
                        continue;
                    cell.kind = Cell::Text;
                    cell.text.fromUtf8(value.value.text_value);
                    if (cell.text.isEmpty())
                        continue;
                    break;
                default:
                    continue;
                }
                sheet.cells.emplace(std::make_pair(static_cast<int>(r), static_cast<int>(c)), std::move(cell));
            }
        sheets.push_back(std::move(sheet));
    }
    freexl_close(handle);
    return ok;
}
