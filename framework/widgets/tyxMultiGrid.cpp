#include "framework/widgets/tyxMultiGrid.h"

#include "framework/core/tyxApplication.h"
#include "framework/core/tyxPrinterRecord.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"
#include "framework/ui/tyxPrinter.h"

#include <algorithm>

namespace {

constexpr int maximumLinesPerCall = 5000;
const tyxColor pageBarFill(241, 241, 241);
const tyxColor grey(128, 128, 128);
const tyxColor titleFill(246, 246, 246);
const tyxColor black(0, 0, 0);
const tyxColor outline(72, 72, 72);
const tyxColor numberBox(158, 158, 158);
const tyxColor white(255, 255, 255);
const tyxColor captionFill(231, 231, 231);

// Top, left, right and bottom edges of a row.
void outlineRow(tyxDrawable& drawable, const tyxRect& row)
{
    drawable.drawLineWithColor(row.x, row.y, row.x, row.getBottom() + 1, outline);
    drawable.drawLineWithColor(row.x, row.y, row.getRight() + 1, row.y, outline);
    drawable.drawLineWithColor(row.getRight(), row.y, row.getRight(), row.getBottom() + 1, outline);
    drawable.drawLineWithColor(row.x, row.getBottom(), row.getRight() + 1, row.getBottom(), outline);
}

} // namespace

tyxMultiGrid::tyxMultiGrid() { typeName = u"tyxMultiGrid"; }

tyxMultiGrid::~tyxMultiGrid() = default;

void tyxMultiGrid::setTitle(const tyxString& text)
{
    title = text;
    repaint();
}

int tyxMultiGrid::addSection(int widthWeight)
{
    tyxMultiGridSection section;
    section.widthWeight = widthWeight;
    sections.push_back(std::move(section));
    repaint();
    return static_cast<int>(sections.size()) - 1;
}

int tyxMultiGrid::addColumn(int sectionIndex, const tyxString& caption, int addShown, int editShown,
                            int editNeedsSelection, const tyxColor& headerBackColor, const tyxColor& headerTextColor)
{
    if (sectionIndex < 0 || sectionIndex >= static_cast<int>(sections.size()))
        return -1;
    tyxMultiGridSection& section = sections[static_cast<std::size_t>(sectionIndex)];
    for (const tyxMultiGridColumn& existing : section.columns)
        if (existing.caption.equalsIgnoreCase(caption))
            return -1;
    tyxMultiGridColumn column;
    column.id = nextColumnId++;
    column.caption = caption;
    column.addShown = addShown;
    column.editShown = editShown;
    column.editNeedsSelection = editNeedsSelection;
    column.headerBackColor = headerBackColor;
    column.headerTextColor = headerTextColor;
    section.columns.push_back(column);
    addColumnHeader(section, column.id);
    return column.id;
}

void tyxMultiGrid::addColumnHeader(tyxMultiGridSection& section, int columnId)
{
    tyxMultiGridRow header;
    header.columnId = columnId;
    header.isHeader = 1;
    if (section.rows.empty()) {
        section.rows.push_back(header);
        return;
    }
    for (const tyxMultiGridRow& row : section.rows)
        if (row.columnId == columnId)
            return;
    if (!section.rows.back().isSeparator) {
        tyxMultiGridRow separator;
        separator.columnId = columnId;
        separator.isSeparator = 1;
        section.rows.push_back(separator);
    }
    section.rows.push_back(header);
}

bool tyxMultiGrid::findColumn(int columnId, int& sectionIndex, int& columnIndex) const
{
    for (std::size_t s = 0; s < sections.size(); ++s)
        for (std::size_t c = 0; c < sections[s].columns.size(); ++c)
            if (sections[s].columns[c].id == columnId) {
                sectionIndex = static_cast<int>(s);
                columnIndex = static_cast<int>(c);
                return true;
            }
    return false;
}

const tyxMultiGridColumn* tyxMultiGrid::columnInSection(const tyxMultiGridSection& section, int columnId) const
{
    for (const tyxMultiGridColumn& column : section.columns)
        if (column.id == columnId)
            return &column;
    return nullptr;
}

int tyxMultiGrid::addColumnField(int columnId, const tyxString& name, int fieldAlignment, int widthWeight, int kind)
{
    int s = 0, c = 0;
    if (!findColumn(columnId, s, c))
        return -1;
    tyxMultiGridSection& section = sections[static_cast<std::size_t>(s)];
    tyxMultiGridColumn& column = section.columns[static_cast<std::size_t>(c)];
    for (std::size_t k = 0; k < column.fields.size(); ++k)
        if (column.fields[k].name.equalsIgnoreCase(name))
            return static_cast<int>(k);
    tyxMultiGridField field;
    field.alignment = fieldAlignment;
    field.widthWeight = widthWeight;
    field.kind = kind;
    field.name = name;
    column.fields.push_back(field);
    if (column.fields.size() == 1) {
        for (std::size_t r = 0; r < section.rows.size(); ++r)
            if (section.rows[r].columnId == columnId && section.rows[r].isHeader) {
                tyxMultiGridRow caption;
                caption.columnId = columnId;
                caption.isCaptionRow = 1;
                section.rows.insert(section.rows.begin() + static_cast<std::ptrdiff_t>(r) + 1, caption);
                break;
            }
        repaint();
    }
    return static_cast<int>(column.fields.size()) - 1;
}

int tyxMultiGrid::addCell(int columnId, int greyed, int showButtons)
{
    int s = 0, c = 0;
    if (!findColumn(columnId, s, c))
        return -1;
    tyxMultiGridSection& section = sections[static_cast<std::size_t>(s)];
    int last = -1;
    for (int r = 0; r < static_cast<int>(section.rows.size()); ++r)
        if (section.rows[static_cast<std::size_t>(r)].columnId == columnId)
            last = r;
    const int at = last + 1;
    tyxMultiGridRow cell;
    cell.columnId = columnId;
    cell.isGreyed = greyed;
    cell.showButtons = showButtons;
    const bool beforeEnd = at < static_cast<int>(section.rows.size());
    section.rows.insert(section.rows.begin() + at, cell);
    if (beforeEnd && selectedSection == s && selectedRow >= at)
        ++selectedRow;
    repaint();
    return at;
}

void tyxMultiGrid::clearColumn(int columnId)
{
    int s = 0, c = 0;
    if (!findColumn(columnId, s, c))
        return;
    std::erase_if(sections[static_cast<std::size_t>(s)].rows,
                  [columnId](const tyxMultiGridRow& row) { return row.columnId == columnId && row.isCell(); });
    firstVisibleRow = 0;
    lastVisibleRow = -1;
    rowsPerPage = 0;
    selectedRow = -1;
    selectedSection = -1;
    repaint();
}

tyxMultiGridRow* tyxMultiGrid::cellOf(int columnId, int row, const tyxMultiGridColumn** column)
{
    int s = 0, c = 0;
    if (!findColumn(columnId, s, c))
        return nullptr;
    tyxMultiGridSection& section = sections[static_cast<std::size_t>(s)];
    if (row < 0 || row >= static_cast<int>(section.rows.size()))
        return nullptr;
    tyxMultiGridRow& target = section.rows[static_cast<std::size_t>(row)];
    if (!target.isCell() || target.columnId != columnId)
        return nullptr;
    *column = &section.columns[static_cast<std::size_t>(c)];
    return &target;
}

void tyxMultiGrid::setCellValue(int columnId, int row, const tyxString& name, const tyxString& value)
{
    const tyxMultiGridColumn* column = nullptr;
    tyxMultiGridRow* cell = cellOf(columnId, row, &column);
    if (cell == nullptr)
        return;
    for (std::size_t k = 0; k < column->fields.size(); ++k) {
        if (!column->fields[k].name.equalsIgnoreCase(name))
            continue;
        for (int added = 0; cell->lines.size() < k + 1 && added < maximumLinesPerCall; ++added)
            cell->lines.emplace_back();
        if (k < cell->lines.size()) {
            cell->lines[k] = value;
            repaint();
        }
        return;
    }
    for (tyxProperty& extra : cell->extraValues)
        if (extra.name.equalsIgnoreCase(name)) {
            extra.value = value;
            return;
        }
    tyxProperty extra;
    extra.name = name;
    extra.value = value;
    cell->extraValues.push_back(extra);
}

void tyxMultiGrid::getCellValue(int columnId, int row, const tyxString& name, tyxString& out)
{
    out = tyxString();
    const tyxMultiGridColumn* column = nullptr;
    tyxMultiGridRow* cell = cellOf(columnId, row, &column);
    if (cell == nullptr)
        return;
    for (std::size_t k = 0; k < column->fields.size(); ++k)
        if (column->fields[k].name.equalsIgnoreCase(name)) {
            if (k < cell->lines.size())
                out = cell->lines[k];
            return;
        }
    for (const tyxProperty& extra : cell->extraValues)
        if (extra.name.equalsIgnoreCase(name)) {
            out = extra.value;
            return;
        }
}

bool tyxMultiGrid::locateColumnInSection(const tyxMultiGridSection& section, int columnId, int& first,
                                         int& last) const
{
    first = last = -1;
    bool inRun = false;
    for (int r = 0; r < static_cast<int>(section.rows.size()); ++r) {
        const tyxMultiGridRow& row = section.rows[static_cast<std::size_t>(r)];
        if (row.columnId != columnId) {
            if (inRun)
                break;
            continue;
        }
        inRun = true;
        if (!row.isCell())
            continue;
        if (first < 0)
            first = r;
        last = r;
    }
    return first >= 0;
}

bool tyxMultiGrid::locateColumn(int columnId, int* first, int* last)
{
    for (const tyxMultiGridSection& section : sections) {
        if (columnInSection(section, columnId) == nullptr)
            continue;
        int from = -1, to = -1;
        if (locateColumnInSection(section, columnId, from, to)) {
            *first = from;
            *last = to;
            return true;
        }
    }
    return false;
}

bool tyxMultiGrid::findCell(int columnId, const tyxString& name, const tyxString& value, int* row)
{
    int s = 0, c = 0;
    if (!findColumn(columnId, s, c))
        return false;
    const tyxMultiGridSection& section = sections[static_cast<std::size_t>(s)];
    const tyxMultiGridColumn& column = section.columns[static_cast<std::size_t>(c)];
    int first = -1, last = -1;
    if (!locateColumnInSection(section, columnId, first, last))
        return false;
    int fieldIndex = -1;
    for (std::size_t k = 0; k < column.fields.size() && fieldIndex < 0; ++k)
        if (column.fields[k].name.equalsIgnoreCase(name))
            fieldIndex = static_cast<int>(k);
    for (int r = first; r <= last; ++r) {
        const tyxMultiGridRow& cell = section.rows[static_cast<std::size_t>(r)];
        if (!cell.isCell())
            continue;
        bool match = false;
        if (fieldIndex >= 0) {
            const tyxString line =
                static_cast<std::size_t>(fieldIndex) < cell.lines.size() ? cell.lines[static_cast<std::size_t>(fieldIndex)]
                                                                          : tyxString();
            match = line == value;
        }
        for (const tyxProperty& extra : cell.extraValues)
            match = match || (extra.name.equalsIgnoreCase(name) && extra.value == value);
        if (match) {
            *row = r;
            return true;
        }
    }
    return false;
}

int tyxMultiGrid::getRowCount() const
{
    int most = 0;
    for (const tyxMultiGridSection& section : sections)
        most = std::max(most, static_cast<int>(section.rows.size()));
    return most;
}

void tyxMultiGrid::layoutFields(tyxMultiGridColumn& column, int left, int right)
{
    const int innerWidth = right - left + 1;
    int sum = 0;
    for (const tyxMultiGridField& field : column.fields)
        sum += field.widthWeight;
    if (sum < 1)
        sum = 1;
    int x = left;
    for (std::size_t k = 0; k < column.fields.size(); ++k) {
        tyxMultiGridField& field = column.fields[k];
        field.bounds.x = x;
        field.bounds.width = k + 1 == column.fields.size()
                                 ? right - x
                                 : static_cast<int>(static_cast<long long>(field.widthWeight) * innerWidth / sum);
        x = field.bounds.getRight() + 1;
    }
}

tyxString tyxMultiGrid::fieldText(const tyxMultiGridField& field, const tyxString& text)
{
    if (field.alignment == 0)
        return tyxString(u" ") + text;
    if (field.alignment == 2)
        return text + u" ";
    return text;
}

void tyxMultiGrid::paint(tyxDrawable* drawable, const tyxRect& rect)
{
    if (drawable == nullptr || !isPaintEnabled())
        return;
    DrawingStateSaver saver(*drawable);
    drawable->fillBackground(rect);
    if (!isShowing() || rect.width == 0 || rect.height == 0)
        return;
    drawable->setForegroundColor(defaultTextColor());
    drawable->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    int rowHeight = drawable->getTextHeight(u"W") + 8;
    if (rowHeight <= 0)
        rowHeight = 18;

    const tyxRect bar(rect.x, rect.getBottom() - rowHeight - 4, rect.width, rowHeight + 4);
    drawable->fillRectWithColor(bar, pageBarFill);
    drawable->drawLineWithColor(bar.x, bar.y, bar.getRight() + 1, bar.y, grey);
    const int bottomReserve = rowHeight + 24;
    int topReserve = 20;
    if (!title.isEmpty()) {
        drawable->setFont(defaultFontName(), defaultFontSize(), 1, 0, 0);
        const tyxRect titleRect(rect.x, rect.y, rect.width, 34);
        drawable->fillRectWithColor(titleRect, titleFill);
        drawable->setForegroundColor(black);
        drawable->drawText(title, titleRect, 4, 1, 1);
        drawable->drawLineWithColor(titleRect.x, titleRect.getBottom(), titleRect.getRight() + 1,
                                    titleRect.getBottom(), grey);
        topReserve = 54;
        drawable->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
        drawable->setForegroundColor(defaultWindowTextColor());
    }

    const int rowCount = getRowCount();
    if (firstVisibleRow < 0 || firstVisibleRow >= rowCount)
        firstVisibleRow = 0;
    lastVisibleRow = firstVisibleRow - 1;
    rowsPerPage = (rect.height - bottomReserve - topReserve) / rowHeight;

    int weightSum = 0;
    for (const tyxMultiGridSection& section : sections)
        weightSum += section.widthWeight;
    if (weightSum < 1)
        weightSum = 1;
    int x = rect.x;
    for (std::size_t s = 0; s < sections.size(); ++s) {
        tyxMultiGridSection& section = sections[s];
        const int width = s + 1 == sections.size()
                              ? rect.getRight() - x
                              : static_cast<int>(static_cast<long long>(section.widthWeight) * rect.width / weightSum);
        section.bounds = tyxRect(x, rect.y, width, rect.height);
        x = section.bounds.getRight() + 1;
        for (tyxMultiGridColumn& column : section.columns)
            layoutFields(column, section.bounds.x + 20, section.bounds.getRight() - 20);
    }

    int y = rect.y + topReserve;
    for (int r = firstVisibleRow; r < rowCount; ++r) {
        if (y + rowHeight - 1 > rect.getBottom() - bottomReserve)
            break;
        lastVisibleRow = r;
        for (std::size_t s = 0; s < sections.size(); ++s) {
            tyxMultiGridSection& section = sections[s];
            if (r >= static_cast<int>(section.rows.size()))
                continue;
            section.rows[static_cast<std::size_t>(r)].bounds =
                tyxRect(section.bounds.x + 20, y, section.bounds.width - 40, rowHeight);
            drawRow(*drawable, section, static_cast<int>(s), r, rowHeight);
        }
        y += rowHeight;
    }

    if (printButtonShown) {
        printButtonBounds = tyxRect(rect.getRight() - 82, rect.y + 2, 80, 30);
        drawable->drawButton(printButtonBounds, u"Print", 1, 0, 1, 0);
    }
    firstPageBounds = prevPageBounds = nextPageBounds = lastPageBounds = tyxRect();
    pageText = tyxString();
    if (rowsPerPage > 0 && rowCount > rowsPerPage)
        drawPageBar(*drawable, bar, rowCount);
    drawable->drawBorder(rect);
}

void tyxMultiGrid::drawRow(tyxDrawable& drawable, tyxMultiGridSection& section, int sectionIndex, int r,
                           int rowHeight)
{
    tyxMultiGridRow& row = section.rows[static_cast<std::size_t>(r)];
    tyxMultiGridColumn* column = nullptr;
    for (tyxMultiGridColumn& candidate : section.columns)
        if (candidate.id == row.columnId)
            column = &candidate;
    if (column == nullptr || row.isSeparator)
        return;
    const tyxRect& bounds = row.bounds;
    if (row.isHeader) {
        drawable.fillRectWithColor(bounds, column->headerBackColor);
        drawable.setForegroundColor(column->headerTextColor);
        drawable.drawText(tyxString(u" ") + column->caption, bounds, 0, 1, 1);
        int edge = bounds.getRight();
        if (column->editShown) {
            column->editButtonBounds = tyxRect(std::max(bounds.getRight() - 50, bounds.x), bounds.y, 50, rowHeight);
            drawable.drawButton(column->editButtonBounds, u"Edit", 1, 0, 1, 0);
            edge = column->editButtonBounds.x - 1;
        }
        if (column->addShown) {
            column->addButtonBounds = tyxRect(std::max(edge - 50, bounds.x), bounds.y, 50, rowHeight);
            drawable.drawButton(column->addButtonBounds, u"Add", 1, 0, 1, 0);
        }
        outlineRow(drawable, bounds);
        return;
    }
    if (row.isCaptionRow) {
        drawable.drawCellButton(bounds, tyxString());
        drawable.setForegroundColor(defaultCaptionTextColor());
        for (const tyxMultiGridField& field : column->fields)
            if (field.kind != buttonKind && !field.name.isEmpty())
                drawable.drawText(fieldText(field, field.name),
                                  tyxRect(field.bounds.x, bounds.y, field.bounds.width, bounds.height), field.alignment,
                                  1, 1);
        outlineRow(drawable, bounds);
        return;
    }
    if (row.isGreyed) {
        drawable.fillRectWithColor(bounds, pageBarFill);
        drawable.setForegroundColor(black);
    } else if (r == selectedRow && sectionIndex == selectedSection) {
        drawable.fillRectWithColor(tyxRect(bounds.x, bounds.y + 1, bounds.width, rowHeight), defaultSelectionColor());
        drawable.setForegroundColor(defaultTextColor());
    } else {
        drawable.setForegroundColor(black);
    }
    const tyxColor text = drawable.getForegroundColor();
    for (std::size_t k = 0; k < column->fields.size(); ++k) {
        const tyxMultiGridField& field = column->fields[k];
        const tyxRect span(field.bounds.x, bounds.y, field.bounds.width, bounds.height);
        if (field.kind == buttonKind) {
            if (row.showButtons) {
                drawable.drawButton(span, field.name, 1, 0, 1, 0);
                drawable.setForegroundColor(text);
            }
        } else if (k < row.lines.size()) {
            drawable.drawText(fieldText(field, row.lines[k]), span, field.alignment, 1, 1);
        }
    }
    drawable.drawLineWithColor(bounds.x, bounds.y - 1, bounds.x, bounds.getBottom() + 1, outline);
    drawable.drawLineWithColor(bounds.x, bounds.getBottom(), bounds.getRight() + 1, bounds.getBottom(), outline);
    drawable.drawLineWithColor(bounds.getRight(), bounds.getBottom(), bounds.getRight(), bounds.y - 2, outline);
}

void tyxMultiGrid::drawPageBar(tyxDrawable& drawable, const tyxRect& bar, int rowCount)
{
    int total = rowCount / rowsPerPage + (rowCount % rowsPerPage != 0 ? 1 : 0);
    int current = firstVisibleRow / rowsPerPage + 1 + (firstVisibleRow % rowsPerPage != 0 ? 1 : 0);
    const tyxString totalText = tyxString::fromInt(total);
    const tyxString currentText = tyxString::fromInt(current);
    pageText = tyxString(u"Page ") + currentText + u" of " + totalText;
    const int numberWidth = drawable.getTextWidth(totalText) + 20;
    const int y = bar.y + 1;
    const int height = bar.height - 2;
    const tyxRect pageLabel(bar.x + 10, y, drawable.getTextWidth(u"Page") + 20, height);
    const tyxRect currentBox(pageLabel.getRight() + 1 + 5, y, numberWidth, height);
    const tyxRect ofLabel(currentBox.getRight() + 1 + 5, y, drawable.getTextWidth(u"of") + 20, height);
    const tyxRect totalBox(ofLabel.getRight() + 1 + 5, y, numberWidth, height);
    firstPageBounds = tyxRect(totalBox.getRight() + 1 + 10, y, drawable.getTextWidth(u"First Page") + 20, height);
    prevPageBounds = tyxRect(firstPageBounds.getRight() + 1 + 5, y, drawable.getTextWidth(u"Prev Page") + 20, height);
    nextPageBounds = tyxRect(prevPageBounds.getRight() + 1 + 5, y, drawable.getTextWidth(u"Next Page") + 20, height);
    lastPageBounds = tyxRect(nextPageBounds.getRight() + 1 + 5, y, drawable.getTextWidth(u"Last Page") + 20, height);
    drawable.setForegroundColor(black);
    drawable.drawText(u"Page", pageLabel, 4, 1, 1);
    drawable.drawText(currentText, currentBox, 4, 1, 1);
    drawable.drawText(u"of", ofLabel, 4, 1, 1);
    drawable.drawText(totalText, totalBox, 4, 1, 1);
    drawable.drawRectOutlineWithColor(currentBox, numberBox);
    drawable.drawRectOutlineWithColor(totalBox, numberBox);
    drawable.drawButton(firstPageBounds, u"First Page", 1, 0, 1, 0);
    drawable.drawButton(prevPageBounds, u"Prev Page", 1, 0, 1, 0);
    drawable.drawButton(nextPageBounds, u"Next Page", 1, 0, 1, 0);
    drawable.drawButton(lastPageBounds, u"Last Page", 1, 0, 1, 0);
}

void tyxMultiGrid::mousePressed(MouseEvent& event)
{
    setFocusedComponent(this);
    if (printButtonShown && printButtonBounds.contains(event.x, event.y)) {
        print();
        return;
    }
    KeyEvent key;
    if (firstPageBounds.contains(event.x, event.y)) {
        keyHome(key);
        return;
    }
    if (prevPageBounds.contains(event.x, event.y)) {
        keyPageUp(key);
        return;
    }
    if (nextPageBounds.contains(event.x, event.y)) {
        keyPageDown(key);
        return;
    }
    if (lastPageBounds.contains(event.x, event.y)) {
        keyEnd(key);
        return;
    }
    for (std::size_t s = 0; s < sections.size(); ++s) {
        tyxMultiGridSection& section = sections[s];
        if (!section.bounds.contains(event.x, event.y))
            continue;
        for (int r = std::max(firstVisibleRow, 0); r <= lastVisibleRow && r < static_cast<int>(section.rows.size());
             ++r)
            if (section.rows[static_cast<std::size_t>(r)].bounds.contains(event.x, event.y)) {
                pressRow(event, section, static_cast<int>(s), r);
                return;
            }
        return;
    }
}

void tyxMultiGrid::pressRow(MouseEvent& event, tyxMultiGridSection& section, int sectionIndex, int r)
{
    const tyxMultiGridRow& row = section.rows[static_cast<std::size_t>(r)];
    const tyxMultiGridColumn* found = columnInSection(section, row.columnId);
    if (found == nullptr || row.isCaptionRow || row.isSeparator)
        return;
    // The listener may change the grid or destroy it: work from copies.
    const tyxMultiGridColumn column = *found;
    const int gridId = getId();
    const LifetimeFlag::Token alive = lifetime.watch();
    if (row.isHeader) {
        if (listener == nullptr)
            return;
        if (column.addShown && column.addButtonBounds.contains(event.x, event.y)) {
            listener->onGridCommand(gridId, u"Add", column.caption, column.id, -1);
            if (LifetimeFlag::isAlive(alive))
                repaint();
        } else if (column.editShown && column.editButtonBounds.contains(event.x, event.y)) {
            if (!column.editNeedsSelection) {
                listener->onGridCommand(gridId, u"Edit", column.caption, column.id, -1);
                if (LifetimeFlag::isAlive(alive))
                    repaint();
                return;
            }
            int first = -1, last = -1;
            if (!locateColumnInSection(section, column.id, first, last))
                return;
            if (selectedSection == sectionIndex && selectedRow >= first && selectedRow <= last) {
                listener->onGridCommand(gridId, u"Edit", column.caption, column.id, selectedRow);
                if (LifetimeFlag::isAlive(alive))
                    repaint();
            } else {
                infoBox(this, u"Please select the item you wish to edit", u"Nothing selected");
            }
        }
        return;
    }
    const int showButtons = row.showButtons;
    selectedRow = r;
    selectedSection = sectionIndex;
    repaint();
    if (listener == nullptr)
        return;
    if (event.clickCount > 1) {
        if (column.editShown)
            listener->onGridCommand(gridId, u"Edit", column.caption, column.id, r);
        return;
    }
    for (const tyxMultiGridField& field : column.fields)
        if (event.x >= field.bounds.x && event.x <= field.bounds.getRight()) {
            // A cell that shows no buttons has nothing to press there.
            if (field.kind == buttonKind && showButtons)
                listener->onGridRowCommand(gridId, field.name, column.caption, column.id, r);
            return;
        }
}

void tyxMultiGrid::mouseDoubleClicked(MouseEvent& event) { mousePressed(event); }

void tyxMultiGrid::mouseWheel(MouseEvent& event)
{
    KeyEvent key;
    if (event.wheelDelta < 0)
        keyDown(key);
    else if (event.wheelDelta > 0)
        keyUp(key);
}

void tyxMultiGrid::keyUp(KeyEvent&)
{
    if (firstVisibleRow <= 0)
        return;
    --firstVisibleRow;
    repaint();
}

void tyxMultiGrid::keyDown(KeyEvent&)
{
    if (lastVisibleRow >= getRowCount() - 1)
        return;
    ++firstVisibleRow;
    repaint();
}

void tyxMultiGrid::keyPageUp(KeyEvent&)
{
    if (firstVisibleRow <= 0)
        return;
    firstVisibleRow = std::max(0, firstVisibleRow - rowsPerPage);
    repaint();
}

void tyxMultiGrid::keyPageDown(KeyEvent&)
{
    const int rowCount = getRowCount();
    if (lastVisibleRow >= rowCount - 1)
        return;
    lastVisibleRow = std::min(lastVisibleRow + rowsPerPage, rowCount - 1);
    firstVisibleRow = std::max(0, lastVisibleRow - rowsPerPage + 1);
    repaint();
}

void tyxMultiGrid::keyHome(KeyEvent&)
{
    if (firstVisibleRow <= 0)
        return;
    firstVisibleRow = 0;
    repaint();
}

void tyxMultiGrid::keyEnd(KeyEvent&)
{
    const int rowCount = getRowCount();
    if (lastVisibleRow >= rowCount - 1)
        return;
    lastVisibleRow = rowCount - 1;
    firstVisibleRow = std::max(0, rowCount - rowsPerPage);
    repaint();
}

bool tyxMultiGrid::print()
{
    if (sections.empty())
        return false;
    tyxPrinterRecord settings;
    theApplication().getReportPrinterSettings(settings);
    tyxPrinter printer;
    if (!printer.open(settings.printerName))
        return false;
    tyxRect area;
    printer.getPrintableArea(area, static_cast<int>(settings.marginLeft), static_cast<int>(settings.marginTop),
                             static_cast<int>(settings.marginRight), static_cast<int>(settings.marginBottom));
    if (!printer.startDocument())
        return false;
    if (!printer.startPage()) {
        printer.abortDocument();
        return false;
    }
    printer.setFont(settings.fontName, static_cast<int>(settings.fontSize), 0, 0, 0);
    printer.setForegroundColor(black);
    const int lineHeight = printer.getTextHeight(u"AAA") + 2;
    int y = area.y + 1;
    const int lastLine = area.getBottom() - 1;
    if (!title.isEmpty()) {
        const tyxRect titleRect(area.x + 10, y, area.width - 20, lineHeight);
        printer.drawText(title, titleRect, 4, 1, 1);
        y = titleRect.getBottom() + lineHeight;
    }
    const int grow = lineHeight * 25 / 100;
    for (tyxMultiGridSection& section : sections) {
        for (const tyxMultiGridRow& row : section.rows) {
            if (y + lineHeight > lastLine) {
                printer.endPage();
                if (!printer.startPage()) {
                    printer.abortDocument();
                    return false;
                }
                y = area.y + 1;
            }
            if (row.isSeparator) {
                y += lineHeight;
                continue;
            }
            const tyxMultiGridColumn* found = columnInSection(section, row.columnId);
            if (found == nullptr)
                continue;
            tyxMultiGridColumn column = *found;
            tyxRect line(area.x + 10, y, area.width - 20, lineHeight);
            layoutFields(column, line.x, line.getRight());
            printer.setForegroundColor(black);
            if (row.isHeader) {
                line.height += grow;
                printer.fillRectWithColor(line, white);
                printer.drawText(tyxString(u" ") + column.caption, line, 0, 1, 1);
                printer.drawRectOutlineWithColor(line, outline);
            } else if (row.isCaptionRow) {
                line.height += grow;
                printer.fillRectWithColor(line, captionFill);
                for (const tyxMultiGridField& field : column.fields)
                    if (!field.name.isEmpty())
                        printer.drawText(fieldText(field, field.name),
                                         tyxRect(field.bounds.x, line.y, field.bounds.width, line.height),
                                         field.alignment, 1, 1);
                printer.drawRectOutlineWithColor(line, outline);
                line.height += grow;
            } else {
                for (std::size_t k = 0; k < column.fields.size() && k < row.lines.size(); ++k)
                    if (!row.lines[k].isEmpty()) {
                        const tyxMultiGridField& field = column.fields[k];
                        printer.drawText(fieldText(field, row.lines[k]),
                                         tyxRect(field.bounds.x, line.y, field.bounds.width, line.height),
                                         field.alignment, 1, 1);
                    }
            }
            y = line.getBottom();
        }
        y += lineHeight;
    }
    printer.endPage();
    return printer.endDocument();
}
