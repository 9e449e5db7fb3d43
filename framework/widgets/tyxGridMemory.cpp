/*
 * Stores and reads cell texts and manages the rows that hold them. Both cell methods turn the
 * column name into an index with findColumn and check it and the row number before touching
 * storage, so a bad name or row gives false. Rows start without cells and are widened by the first
 * write that needs it.
 */
#include "framework/widgets/tyxGridMemory.h"

std::int64_t tyxGridMemory::addRow()
{
    const std::size_t before = rows.size();
    rows.emplace_back();
    if (rows.size() <= before)
        return -1;
    selectedRow = static_cast<std::int64_t>(rows.size()) - 1;
    repaint();
    return selectedRow;
}

bool tyxGridMemory::removeRow(std::int64_t row)
{
    if (row < 0 || row >= getRowCount())
        return false;
    rows.erase(rows.begin() + row);
    return true;
}

bool tyxGridMemory::clearRows()
{
    rows.clear();
    return true;
}

bool tyxGridMemory::setCellValue(std::int64_t row, const tyxString& column, const tyxString& value)
{
    const int index = findColumn(column);
    if (row < 0 || row >= getRowCount() || index < 0)
        return false;
    std::vector<tyxString>& cells = rows[static_cast<std::size_t>(row)];
    const auto wanted = static_cast<std::size_t>(index);
    if (cells.size() <= wanted) {
        // The target is above the current size here, so the subtraction cannot wrap. With 3
        // columns, writing index 1 of an empty row pads it to 3 cells.
        const std::size_t target = std::max(columns.size(), wanted + 1);
        const std::size_t grow = std::min(target - cells.size(), padLimit);
        cells.resize(cells.size() + grow);
    }
    // A column still past the padded row is refused rather than written somewhere else.
    if (cells.size() <= wanted)
        return false;
    cells[wanted] = value;
    repaint();
    return true;
}

bool tyxGridMemory::getCellValue(std::int64_t row, const tyxString& column, tyxString& out)
{
    // Emptied first, so a false return leaves no stale text behind.
    out = tyxString();
    const int index = findColumn(column);
    if (row < 0 || row >= getRowCount() || index < 0)
        return false;
    const std::vector<tyxString>& cells = rows[static_cast<std::size_t>(row)];
    if (static_cast<std::size_t>(index) < cells.size())
        out = cells[static_cast<std::size_t>(index)];
    return true;
}
