#include "framework/widgets/tyxTextGrid.h"

#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"

#include <algorithm>

namespace {
constexpr int maximumCellsPerCall = 5000;
}

tyxTextGrid::tyxTextGrid()
{
    typeName = u"tyxTextGrid";
    setFocusable(0);
    borderShown = 0;
}

tyxTextGrid::~tyxTextGrid() = default;

int tyxTextGrid::addColumn(int weight)
{
    TextGridColumn column;
    column.weight = weight;
    columns.push_back(column);
    return static_cast<int>(columns.size()) - 1;
}

int tyxTextGrid::addRow(int height)
{
    TextGridRow row;
    row.height = height;
    rows.push_back(row);
    repaint();
    return static_cast<int>(rows.size()) - 1;
}

TextGridCell tyxTextGrid::defaultCell() const
{
    TextGridCell cell;
    cell.backColor = defaultBackgroundColor();
    cell.textColor = defaultTextColor();
    return cell;
}

void tyxTextGrid::setCell(int row, int column, const tyxString& text, int textAlignment, int bold, int italic,
                          const tyxString& faceName, int pointSize, int border, const tyxColor& backColor,
                          const tyxColor& textColor)
{
    if (row < 0 || row >= static_cast<int>(rows.size()) || column < 0 || column >= static_cast<int>(columns.size()))
        return;
    std::vector<TextGridCell>& cells = rows[static_cast<std::size_t>(row)].cells;
    for (int added = 0; cells.size() < columns.size() && added < maximumCellsPerCall; ++added)
        cells.push_back(defaultCell());
    if (column >= static_cast<int>(cells.size()))
        return;
    TextGridCell& cell = cells[static_cast<std::size_t>(column)];
    cell.text = text;
    // A blank keeps left and right aligned text off the cell edge.
    if (textAlignment == 2)
        cell.text += u" ";
    else if (textAlignment == 0)
        cell.text = tyxString(u" ") + text;
    cell.alignment = textAlignment;
    cell.fontName = faceName.isEmpty() ? defaultFontName() : faceName;
    cell.fontSize = pointSize <= 0 ? defaultFontSize() : pointSize;
    cell.bold = bold;
    cell.italic = italic;
    cell.border = border;
    cell.backColor = backColor;
    cell.textColor = textColor;
}

void tyxTextGrid::clear()
{
    rows.clear();
    columns.clear();
    repaint();
}

void tyxTextGrid::paint(tyxDrawable* drawable, const tyxRect& rect)
{
    if (drawable == nullptr)
        return;
    DrawingStateSaver saver(*drawable);
    drawable->fillBackground(rect);
    if (!isShowing())
        return;
    tyxRect inner = rect;
    inner.inset(10);
    int weightSum = 0;
    for (const TextGridColumn& column : columns)
        weightSum += column.weight;
    if (!columns.empty() && weightSum > 0) {
        for (TextGridColumn& column : columns)
            column.width = static_cast<int>(static_cast<long long>(column.weight) * inner.width / weightSum);
        int y = inner.y;
        for (const TextGridRow& row : rows) {
            int height = row.height;
            for (const TextGridCell& cell : row.cells) {
                drawable->setFont(cell.fontName, cell.fontSize, cell.bold, cell.italic, 0);
                height = std::max(height, drawable->getTextHeight(u"M"));
            }
            int x = inner.x;
            for (std::size_t k = 0; k < row.cells.size() && k < columns.size(); ++k) {
                const TextGridCell& cell = row.cells[k];
                const tyxRect cellRect(x, y, columns[k].width, height);
                if (cellRect.getBottom() <= inner.getBottom()) {
                    drawable->fillRectWithColor(cellRect, cell.backColor);
                    drawable->setFont(cell.fontName, cell.fontSize, cell.bold, cell.italic, 0);
                    drawable->setForegroundColor(cell.textColor);
                    drawable->drawText(cell.text, cellRect, cell.alignment, 1, 1);
                    if (cell.border)
                        drawable->drawBorder(cellRect);
                }
                x += columns[k].width;
            }
            y += height + 1;
        }
    }
    if (borderShown)
        drawable->drawRectOutlineWithColor(rect, tyxColor(128, 128, 128));
}
