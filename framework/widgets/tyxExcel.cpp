// tyxExcel: workbooks written with libxlsxwriter, read by WorkbookReader.
#include "framework/widgets/tyxExcel.h"

#include "framework/core/tyxFile.h"
#include "framework/widgets/WorkbookReader.h"
#include "framework/widgets/WorkbookWriter.h"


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

// Starts over in memory with a single empty sheet; all earlier sheets are dropped and nothing is
// written until saveAs.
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

// Gives the first sheet of that name, or null. The pointer leads into the sheets collection, so do
// not hold it across a call that adds or clears sheets.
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

// The extent of the sheet, not the number of filled rows: a lone cell in row 4 makes it 5. An
// unknown sheet gives 0.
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

// The output is emptied first, so an unknown sheet, an absent cell and a formula without a result
// all yield an empty text. isFormulaWithoutResult tells the last case from the others.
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
    // Whole numbers are held in the same double field as other numbers; converting to an integer
    // prints them without a decimal part.
    case Cell::Integer:
        out = tyxString::fromInt64(static_cast<std::int64_t>(cell.number));
        break;
    case Cell::Number:
        out = WorkbookReader::numberText(cell.number);
        break;
    case Cell::Text:
        out = cell.text;
        break;
    case Cell::NoResult:
        break;
    }
}

bool tyxExcel::isFormulaWithoutResult(const tyxString& sheet, int row, int column) const
{
    const Sheet* found = findSheet(sheet);
    if (!found)
        return false;
    const auto it = found->cells.find({row, column});
    return it != found->cells.end() && it->second.kind == Cell::NoResult;
}

// Creates the cell if it is absent and widens the used range to include it, so call it only for
// writing; the getters use find and leave the sheet unchanged. Positions outside the limits, or an
// unknown sheet, give null before anything is altered.
tyxExcel::Cell* tyxExcel::cellAt(const tyxString& sheet, int row, int column)
{
    Sheet* found = findSheet(sheet);
    if (!found || row < 0 || column < 0 || row >= maxRows || column >= maxColumns)
        return nullptr;
    // Rows and columns count from 0, hence the added one: writing row 4, column 2 in an empty
    // sheet gives 5 rows and 3 columns.
    found->rows = std::max(found->rows, row + 1);
    found->columns = std::max(found->columns, column + 1);
    return &found->cells[{row, column}];
}

int tyxExcel::setCellText(const tyxString& sheet, int row, int column, const tyxString& text)
{
    Cell* cell = cellAt(sheet, row, column);
    if (!cell)
        return 0;
    // The kind decides which field is read, so a number left from an earlier value has no effect.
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

// Writes the sheets in their stored order and stops at the first one the writer refuses. An empty
// path fails before a writer is created.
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
    // close stands first so that it runs even after a refused sheet; with the operands swapped it
    // would be skipped in that case.
    return writer.close() && written;
}

// The reader fills this object directly. Its error text is copied after every read, successful or
// not, so an old message does not linger.
bool tyxExcel::load(const tyxString& path)
{
    WorkbookReader reader;
    const bool loaded = reader.read(path, *this);
    lastError = reader.error();
    return loaded;
}
