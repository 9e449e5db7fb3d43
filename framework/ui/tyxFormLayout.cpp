#include "framework/ui/tyxFormLayout.h"

#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxTablePanel.h"

tyxFormLayout::tyxFormLayout() = default;

tyxFormLayout::~tyxFormLayout() = default;

tyxFormLayout& tyxFormLayout::insets(int left, int top, int right, int bottom)
{
    insetLeft = left;
    insetTop = top;
    insetRight = right;
    insetBottom = bottom;
    return *this;
}

tyxFormLayout& tyxFormLayout::columns(std::initializer_list<int> widths)
{
    for (int width : widths)
        columnWidths.push_back({width});
    return *this;
}

tyxFormLayout& tyxFormLayout::fillColumn(int maxWidth)
{
    columnWidths.push_back({fill, maxWidth});
    return *this;
}

tyxFormLayout& tyxFormLayout::rows(std::initializer_list<int> heights)
{
    rowHeights.insert(rowHeights.end(), heights);
    return *this;
}

tyxFormLayout& tyxFormLayout::repeatRows(int count, int height)
{
    for (int i = 0; i < count; ++i)
        rowHeights.push_back(height);
    return *this;
}

tyxFormLayout& tyxFormLayout::cells(std::initializer_list<Cell> placed)
{
    placedCells.insert(placedCells.end(), placed);
    return *this;
}

tyxFormLayout& tyxFormLayout::fields(std::initializer_list<Field> placed)
{
    for (const Field& field : placed) {
        auto label = std::make_unique<tyxLabel>();
        label->setText(field.caption);
        if (field.alignment != keepAlignment)
            label->setAlignment(field.alignment);
        placedCells.push_back({label.get(), field.column, field.row});
        if (field.control != nullptr)
            placedCells.push_back({field.control, field.column + 1, field.row, field.controlSpan});
        captions.push_back({field.control, std::move(label)});
    }
    return *this;
}

tyxFormLayout& tyxFormLayout::captionsAbove(std::initializer_list<Field> placed)
{
    for (const Field& field : placed) {
        auto label = std::make_unique<tyxLabel>();
        label->setText(field.caption);
        label->setAlignment(field.alignment != keepAlignment ? field.alignment : 0);
        placedCells.push_back({label.get(), field.column, field.row, field.controlSpan});
        if (field.control != nullptr)
            placedCells.push_back({field.control, field.column, field.row + 1, field.controlSpan});
        captions.push_back({field.control, std::move(label)});
    }
    return *this;
}

void tyxFormLayout::applyTo(tyxTablePanel& panel)
{
    if (applied)
        return;
    applied = true;
    if (insetLeft >= 0)
        panel.setInsets(insetLeft, insetTop, insetRight, insetBottom);
    for (const Column& column : columnWidths)
        panel.addColumn(column.width, column.maxFillWidth);
    for (int height : rowHeights)
        panel.addRow(height);
    for (const Cell& cell : placedCells)
        panel.add(cell.component, cell.column, cell.row, cell.columnSpan, cell.rowSpan);
}

tyxLabel* tyxFormLayout::captionOf(const tyxComponent* control) const
{
    for (const Caption& caption : captions)
        if (caption.control == control)
            return caption.label.get();
    return nullptr;
}
