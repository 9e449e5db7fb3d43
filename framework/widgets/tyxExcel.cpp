// tyxExcel: workbooks written with libxlsxwriter, read by WorkbookReader.
#include "framework/widgets/tyxExcel.h"

#include "framework/core/tyxFile.h"
#include "framework/widgets/WorkbookReader.h"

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
        out = WorkbookReader::numberText(cell.number);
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

bool tyxExcel::load(const tyxString& path)
{
    WorkbookReader reader;
    const bool loaded = reader.read(path, *this);
    lastError = reader.error();
    return loaded;
}
