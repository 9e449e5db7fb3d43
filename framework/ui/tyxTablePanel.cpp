#include "framework/ui/tyxTablePanel.h"

#include "framework/ui/DefaultColors.h"
#include "framework/ui/LanguageService.h"
#include "framework/ui/tyxCardPanel.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"

#include <algorithm>

namespace {

constexpr int inputFieldHeightCap = 30;

bool isCappedInputField(const tyxString& kind)
{
    for (const char16_t* name : {u"tyxCheckBox", u"tyxComboBox", u"tyxLookupField", u"tyxTextField", u"tyxSpinner"})
        if (kind.equalsIgnoreCase(name))
            return true;
    return false;
}

} // namespace

tyxTablePanel::tyxTablePanel()
{
    typeName = u"tyxTablePanel";
    background = defaultBackgroundColor();
    inheritBackground = 0;
    // Its paint fills its whole area in its own colour: the default fill under it would be
    // painted over at once, a second pass over every pixel of a window-sized panel.
    paintsOwnBackground = true;
    foreground = defaultTextColor();
    focusable = 0;
    borderShown = 0;
}

tyxTablePanel::~tyxTablePanel() = default;

tyxColor& tyxTablePanel::formBackgroundColor()
{
    static tyxColor color(241, 241, 241);
    return color;
}

tyxColor& tyxTablePanel::formShadowColor()
{
    static tyxColor color(98, 98, 98);
    return color;
}

void tyxTablePanel::addColumn(int width, int maxFillWidth)
{
    tyxTablePanelColumn column;
    column.requestedSize = width < 0 ? fillMarker : width;
    column.maxFillSize = maxFillWidth;
    columns.push_back(column);
}

void tyxTablePanel::addRow(int height, int maxFillHeight)
{
    tyxTablePanelRow row;
    row.requestedSize = height < 0 ? fillMarker : height;
    row.maxFillSize = maxFillHeight;
    rows.push_back(row);
}

void tyxTablePanel::add(tyxComponent* component, int column, int row, int columnSpan, int rowSpan, int)
{
    if (component != nullptr)
        placeChild(component, column, row, columnSpan, rowSpan);
}

void tyxTablePanel::placeChild(tyxComponent* component, int column, int row, int columnSpan, int rowSpan)
{
    if (hasChild(component))
        return;
    component->setLayoutCell(column, row, columnSpan, rowSpan);
    component->setLocation(0, 0);
    component->setSize(0, 0);
    listChild(component);
    component->setParent(this);
}

void tyxTablePanel::setInsets(int left, int top, int right, int bottom)
{
    leftInset = left;
    topInset = top;
    rightInset = right;
    bottomInset = bottom;
}

void tyxTablePanel::setTitle(const tyxString& text)
{
    title = text;
    borderShown = 1;
    repaint();
}

void tyxTablePanel::setFormStyle()
{
    formStyle = 1;
    formBackgroundColor() = defaultBackgroundColor();
    background = formBackgroundColor();
    inheritBackground = 0;
}

template <typename Entry>
void tyxTablePanel::sizeEntries(std::vector<Entry>& entries, int start, int extent, int gap, int leadInset,
                                int trailInset)
{
    const int available = extent - (static_cast<int>(entries.size()) - 1) * gap - trailInset - leadInset;
    int sum = 0;
    int fixedTotal = 0;
    int fillCount = 0;
    int cappedCount = 0;
    for (Entry& entry : entries) {
        if (entry.requestedSize == fillMarker) {
            ++fillCount;
            if (entry.maxFillSize > 0)
                ++cappedCount;
            entry.size = 0;
        } else {
            entry.size = entry.requestedSize;
            sum += entry.size;
            fixedTotal += entry.size;
        }
    }
    auto isFill = [](const Entry& entry) { return entry.requestedSize == fillMarker; };

    if (sum < available && fillCount > 0) {
        int share = (available - sum) / fillCount;
        if (share > 0) {
            if (cappedCount > 0 && cappedCount < fillCount) {
                int remaining = fillCount;
                for (Entry& entry : entries)
                    if (isFill(entry) && entry.maxFillSize > 0) {
                        entry.size = std::min(entry.maxFillSize, share);
                        sum += entry.size;
                        --remaining;
                    }
                share = remaining > 0 ? (available - sum) / remaining : 0;
            }
            for (Entry& entry : entries) {
                if (sum >= available)
                    break;
                // Capped entries were sized above; when all are capped the pixel rounds
                // below deal the space out and the caps give way.
                if (isFill(entry) && entry.maxFillSize <= 0) {
                    entry.size = share;
                    sum += share;
                }
            }
        }
    }
    // Leftover pixels go one by one to the first filling entries, caps or not.
    while (sum < available && fillCount > 0) {
        for (Entry& entry : entries) {
            if (sum >= available)
                break;
            if (isFill(entry)) {
                ++entry.size;
                ++sum;
            }
        }
    }
    if (sum > available && fixedTotal > 0) {
        const int percent = (sum - available) * 100 / fixedTotal;
        for (;;) {
            int removed = 0;
            for (Entry& entry : entries) {
                if (isFill(entry))
                    continue;
                int cut = entry.requestedSize * percent / 100;
                cut = std::min({cut, sum - available, entry.size});
                if (cut > 0) {
                    entry.size -= cut;
                    sum -= cut;
                    removed += cut;
                }
                if (sum <= available)
                    break;
            }
            if (removed == 0 || sum <= available)
                break;
        }
    }
    int position = start + leadInset;
    for (Entry& entry : entries) {
        entry.position = position;
        position += entry.size + gap;
    }
}

void tyxTablePanel::layoutChildren(int x, int y, int width, int height)
{
    for (tyxComponent* child : getChildren())
        if (child != nullptr) {
            child->setLocation(x, y);
            child->setSize(0, 0);
        }
    if (!isShowing() || columns.empty() || rows.empty())
        return;

    if (columns.size() == 1 && rows.size() == 1 && columns[0].requestedSize == fillMarker &&
        rows[0].requestedSize == fillMarker) {
        columns[0].position = x + leftInset;
        columns[0].size = width - leftInset - rightInset;
        rows[0].position = y + topInset;
        rows[0].size = height - topInset - bottomInset;
        if (getChildren().size() == 1) {
            // The whole cell, hidden or not: a window's single content child fills it.
            if (tyxComponent* only = getChildren()[0]) {
                only->setLocation(columns[0].position, rows[0].position);
                only->setSize(columns[0].size, rows[0].size);
            }
            return;
        }
    } else {
        sizeEntries(columns, x, width, columnGap, leftInset, rightInset);
        sizeEntries(rows, y, height, rowGap, topInset, bottomInset);
    }
    layoutCells();
}

void tyxTablePanel::layoutCells()
{
    const int columnCount = static_cast<int>(columns.size());
    const int rowCount = static_cast<int>(rows.size());
    for (tyxComponent* child : getChildren()) {
        if (child == nullptr)
            continue;
        if (!child->isShowing()) {
            child->setLocation(0, 0);
            child->setSize(0, 0);
            continue;
        }
        const int column = std::clamp(child->getLayoutColumn(), 0, columnCount - 1);
        const int row = std::clamp(child->getLayoutRow(), 0, rowCount - 1);
        int columnSpan = std::max(child->getLayoutColumnSpan(), 1);
        int rowSpan = std::max(child->getLayoutRowSpan(), 1);
        while (column + columnSpan - 1 >= columnCount)
            --columnSpan;
        while (row + rowSpan - 1 >= rowCount)
            --rowSpan;
        const tyxTablePanelColumn& firstColumn = columns[column];
        const tyxTablePanelColumn& lastColumn = columns[column + columnSpan - 1];
        const tyxTablePanelRow& firstRow = rows[row];
        const tyxTablePanelRow& lastRow = rows[row + rowSpan - 1];
        int cellX = firstColumn.position;
        int cellY = firstRow.position;
        const int cellWidth = (lastColumn.position + lastColumn.size - 1) - cellX + 1;
        int cellHeight = (lastRow.position + lastRow.size - 1) - cellY + 1;
        if (cellHeight > inputFieldHeightCap && isCappedInputField(child->getTypeName()))
            cellHeight = inputFieldHeightCap;
        cellX = std::max(cellX, 0);
        cellY = std::max(cellY, 0);
        child->setLocation(cellX, cellY);
        child->setSize(cellWidth, cellHeight);
    }
}

void tyxTablePanel::paint(tyxDrawable* drawable, const tyxRect& rect)
{
    if (!isShowing())
        return;
    // FIXME: a theme repaint resets the form and panel colours here once the colour
    // theme offers its flag.
    if (inheritBackground) {
        drawable->fillBackground(rect);
    } else if (formStyle) {
        drawable->fillRectWithColor(rect, parent != nullptr ? parent->getBackground() : background);
    } else {
        drawable->setBackgroundColor(background);
        drawable->fillRect(rect);
    }

    bool titled = !title.isEmpty();
    int h = 0;
    if (formStyle) {
        tyxRect form = rect;
        if (form.width > 660) {
            form.x += (form.width - 660) / 2;
            form.width = 660;
        }
        if (form.height > 630) {
            form.y += (form.height - 630) / 2;
            form.height = 630;
        }
        form.setBounds(form.x + 20, form.y + 20, form.width - 40, form.height - 40);
        drawable->setBackgroundColor(formBackgroundColor());
        drawable->setForegroundColor(formShadowColor());
        const int right = form.getRight();
        const int bottom = form.getBottom();
        const tyxPoint first[] = {{form.x - 20, form.y + 10}, {right - 10, form.y - 20}, {right + 20, bottom - 10},
                                  {form.x + 10, bottom + 20}};
        const tyxPoint second[] = {{form.x + 10, form.y - 20}, {right + 20, form.y + 10}, {right - 10, bottom + 20},
                                   {form.x - 20, bottom - 10}};
        drawable->fillPolygon(first, 4);
        drawable->fillPolygon(second, 4);
        drawable->fillRectWithColor(form, formBackgroundColor());
        drawable->drawRectOutlineWithColor(form, formShadowColor());
        layoutChildren(form.x + 5, form.y + 5, form.width - 10, form.height - 10);
        titled = false;
    } else if (borderShown) {
        h = titled ? drawable->getTextHeight(u"M") : 0;
        layoutChildren(rect.x + 10, rect.y + h + 5, rect.width - 20, rect.height - h - 10);
    } else {
        layoutChildren(rect.x + 1, rect.y + 1, rect.width - 2, rect.height - 2);
    }

    if (borderShown) {
        if (titled) {
            drawable->drawRectOutline(rect);
            drawable->setFont(defaultFontName(), defaultFontSize(), 1, 0, 0);
            titleRect.setBounds(rect.x, rect.y, rect.width, h);
            drawable->fillRectWithColor(titleRect, defaultFieldColor());
            drawable->setForegroundColor(defaultFieldTextColor());
            drawable->drawText(title, titleRect, 4, 1, 1);
            drawable->drawRectOutlineWithColor(titleRect, tyxColor(92, 92, 92));
        } else {
            drawable->setForegroundColor(tyxColor(92, 92, 92));
            drawable->drawRectOutline(rect);
        }
    }

    for (tyxComponent* child : getChildren()) {
        if (child == nullptr || !child->isShowing())
            continue;
        drawable->setBackgroundColor(background);
        drawable->fillRect(child->getBounds());
        child->paintAll(drawable);
    }
}

void tyxTablePanel::rightMousePressed(MouseEvent& event)
{
    if (title.isEmpty() || !titleRect.contains(event.x, event.y))
        return;
    if (editLabelTranslation(this, tyxPoint(event.screenX, event.screenY), title, true) != 0)
        repaint();
}

int tyxTablePanel::keyTab(KeyEvent&) { return 0; }
void tyxTablePanel::onShown() {}

void tyxTablePanel::setParentShown(int flag)
{
    parentShown = flag;
    if (flag)
        onShown();
    for (tyxComponent* child : getChildren())
        passParentShown(child, flag);
}

int tyxTablePanel::canLeave() { return 1; }
int tyxTablePanel::isTabbedPane() { return 0; }
