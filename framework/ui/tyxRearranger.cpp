#include "framework/ui/tyxRearranger.h"

#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"

#include <algorithm>

tyxRearranger::tyxRearranger() { typeName = u"tyxRearranger"; }

tyxRearranger::~tyxRearranger() = default;

void tyxRearranger::addItem(const tyxString& text, const tyxString& key)
{
    RearrangerEntry entry;
    entry.caption = text;
    entry.key = key;
    entries.push_back(entry);
    repaint();
}

void tyxRearranger::getItems(std::vector<tyxProperty>& items) const
{
    items.clear();
    for (const RearrangerEntry& entry : entries) {
        tyxProperty item;
        item.name = entry.key;
        item.value = entry.caption;
        items.push_back(item);
    }
}

void tyxRearranger::paint(tyxDrawable* drawable, const tyxRect&)
{
    if (drawable == nullptr)
        return;
    DrawingStateSaver saver(*drawable);
    const tyxRect bounds = getBounds();
    drawable->fillBackground(bounds);
    if (!isShowing())
        return;
    drawable->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    const int bottom = bounds.y + bounds.height - 1;
    const int areaBottom = bounds.y + std::max(0, (bottom - 30) - bounds.y) - 1;
    const int rowHeight = std::max(1, drawable->getTextHeight(u"M"));
    for (RearrangerEntry& entry : entries)
        entry.rectangle = tyxRect();
    lastVisible = firstVisible - 1;
    int rowTop = bounds.y + 2;
    for (int i = std::max(0, firstVisible); i < static_cast<int>(entries.size()); ++i) {
        if (rowTop + rowHeight - 1 > areaBottom)
            break;
        RearrangerEntry& entry = entries[static_cast<std::size_t>(i)];
        entry.rectangle = tyxRect(bounds.x + 4, rowTop, bounds.width - 8, rowHeight);
        lastVisible = i;
        if (i == selected) {
            drawable->fillRectWithColor(entry.rectangle, defaultSelectionColor());
            drawable->setForegroundColor(defaultTextColor());
        } else {
            drawable->setForegroundColor(defaultWindowTextColor());
        }
        drawable->drawText(entry.caption, entry.rectangle, 0, 1, 1);
        rowTop += rowHeight - 1;
    }
    upButton = tyxRect(bounds.x, bottom - 29, bounds.width / 2, 28);
    downButton = tyxRect(bounds.x + bounds.width - bounds.width / 2, bottom - 29, bounds.width / 2, 28);
    drawable->drawUpArrowButton(upButton, isEnabled(), 1);
    drawable->drawDownArrowButton(downButton, isEnabled(), 1);
    drawable->drawLineWithColor(bounds.x, bottom - 30, bounds.x + bounds.width, bottom - 30, tyxColor(128, 128, 128));
    drawable->drawBorder(bounds);
}

void tyxRearranger::mouseDoubleClicked(MouseEvent& event) { mousePressed(event); }

void tyxRearranger::mousePressed(MouseEvent& event)
{
    if (!isEnabled() || !isShowing())
        return;
    setFocusedComponent(this);
    const int count = static_cast<int>(entries.size());
    if (upButton.contains(event.x, event.y)) {
        selected = std::min(selected, count - 1);
        if (selected > 0) {
            std::swap(entries[static_cast<std::size_t>(selected)], entries[static_cast<std::size_t>(selected - 1)]);
            --selected;
            if (selected < firstVisible)
                firstVisible = selected;
        }
        repaint();
    } else if (downButton.contains(event.x, event.y)) {
        selected = std::max(selected, 0);
        if (selected < count - 1) {
            std::swap(entries[static_cast<std::size_t>(selected)], entries[static_cast<std::size_t>(selected + 1)]);
            ++selected;
            if (selected > lastVisible)
                ++firstVisible;
        }
        repaint();
    }
    if (firstVisible < 0 || firstVisible >= count)
        firstVisible = 0;
    if (lastVisible < firstVisible || lastVisible >= count)
        lastVisible = count - 1;
    for (int i = firstVisible; i <= lastVisible && i < count; ++i) {
        if (entries[static_cast<std::size_t>(i)].rectangle.contains(event.x, event.y)) {
            selected = i;
            repaint();
            return;
        }
    }
}

void tyxRearranger::keyUp(KeyEvent&)
{
    if (!isEnabled() || !isShowing() || firstVisible <= 0)
        return;
    --firstVisible;
    --lastVisible;
    repaint();
}

void tyxRearranger::keyDown(KeyEvent&)
{
    if (!isEnabled() || !isShowing() || lastVisible >= static_cast<int>(entries.size()) - 1)
        return;
    ++firstVisible;
    ++lastVisible;
    repaint();
}

void tyxRearranger::focusGained(FocusEvent&) { repaint(); }
void tyxRearranger::focusLost(FocusEvent&) { repaint(); }
