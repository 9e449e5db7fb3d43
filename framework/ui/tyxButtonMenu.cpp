#include "framework/ui/tyxButtonMenu.h"

#include "framework/core/ThemeRepaint.h"
#include "framework/core/tyxFile.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/LanguageService.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"

#include <algorithm>

namespace {

constexpr int minimumItemHeight = 25;
constexpr int itemPadding = 5;
constexpr int sideInset = 6;
const tyxColor lineGrey(92, 92, 92);
const tyxColor titleLineGrey(128, 128, 128);
const tyxColor arrowBlue(0, 0, 255);
const tyxColor arrowGrey(128, 128, 128);
const tyxColor black(0, 0, 0);

} // namespace

tyxButtonMenu::tyxButtonMenu()
{
    typeName = u"tyxButtonMenu";
    paintsOwnBackground = true;
}

tyxButtonMenu::~tyxButtonMenu() = default;

void tyxButtonMenu::setTitle(const tyxString& text)
{
    title = text;
    repaint();
}

void tyxButtonMenu::setItemHeight(int pixels)
{
    itemHeightSetting = std::max(pixels, minimumItemHeight);
    repaint();
}

int tyxButtonMenu::findKey(const tyxString& key) const
{
    for (int i = 0; i < count(); ++i)
        if (items[static_cast<std::size_t>(i)].key.equalsIgnoreCase(key))
            return i;
    return -1;
}

void tyxButtonMenu::insertItem(const tyxString& caption, const tyxString& key, const tyxString& data,
                               const tyxString& beforeKey, int value, const tyxColor& backgroundColor,
                               const tyxColor& textColor)
{
    Item item;
    item.key = key;
    item.data = data;
    item.value = value;
    item.caption = translate(caption);
    item.isSeparator = caption.isEmpty() ? 1 : 0;
    if (colorsAreSimilar(backgroundColor, textColor)) {
        item.backgroundColor = defaultButtonColor();
        item.textColor = defaultButtonTextColor();
    } else {
        item.backgroundColor = backgroundColor;
        item.textColor = textColor;
    }
    const int before = beforeKey.isEmpty() ? -1 : findKey(beforeKey);
    if (before < 0)
        items.push_back(std::move(item));
    else
        items.insert(items.begin() + before, std::move(item));
    repaint();
}

void tyxButtonMenu::addItem(const tyxString& caption, const tyxString& key, const tyxString& data,
                            const tyxColor& backgroundColor, const tyxColor& textColor)
{
    insertItem(caption, key, data, tyxString(), 0, backgroundColor, textColor);
}

void tyxButtonMenu::addSeparator()
{
    Item item;
    item.isSeparator = 1;
    items.push_back(std::move(item));
    repaint();
}

void tyxButtonMenu::removeAllItems()
{
    items.clear();
    firstVisible = 0;
    lastVisible = -1;
    pressedIndex = -1;
    selectedIndex = -1;
    repaint();
}

void tyxButtonMenu::setItemCaption(const tyxString& key, const tyxString& caption)
{
    const int index = findKey(key);
    if (index < 0)
        return;
    items[static_cast<std::size_t>(index)].caption = translate(caption);
    repaint();
}

void tyxButtonMenu::setItemEnabled(const tyxString& key, int flag)
{
    const int index = findKey(key);
    if (index >= 0)
        items[static_cast<std::size_t>(index)].enabled = flag;
    repaint();
}

void tyxButtonMenu::selectItem(const tyxString& key)
{
    if (!selectable)
        return;
    const int index = findKey(key);
    if (index >= 0)
        selectedIndex = index;
    repaint();
}

int tyxButtonMenu::getSelectedItem(tyxString& key, tyxString& caption, tyxColor& backgroundColor,
                                   tyxColor& textColor) const
{
    if (!selectable || selectedIndex < 0 || selectedIndex >= count())
        return 0;
    const Item& item = items[static_cast<std::size_t>(selectedIndex)];
    key = item.key;
    caption = item.caption;
    backgroundColor = item.backgroundColor;
    textColor = item.textColor;
    return 1;
}

std::int64_t tyxButtonMenu::getItemCount() { return count(); }
std::int64_t tyxButtonMenu::getFirstVisibleItem() { return firstVisible; }
int tyxButtonMenu::getVisibleItemCount() { return visibleCount; }

void tyxButtonMenu::scrollTo(std::int64_t first)
{
    if (first < 0 || first >= count())
        return;
    firstVisible = static_cast<int>(first);
    lastVisible = firstVisible + visibleCount - 1;
    if (lastVisible > count() - 1) {
        lastVisible = count() - 1;
        firstVisible = std::max(lastVisible - visibleCount + 1, 0);
    }
    repaint();
}

void tyxButtonMenu::paint(tyxDrawable* drawable, const tyxRect& rect)
{
    if (drawable == nullptr)
        return;
    DrawingStateSaver saver(*drawable);
    if (!isShowing()) {
        drawable->fillBackground(rect);
        return;
    }
    drawable->fillWindowColor(rect);
    drawable->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);

    const int lineHeight = drawable->getTextHeight(u"AAA") + 2;
    int itemHeight = itemHeightSetting > 0 && itemHeightSetting > lineHeight
                         ? itemHeightSetting
                         : std::max(lineHeight, minimumItemHeight);
    itemHeight += itemPadding;

    const tyxRect titleRect(rect.x, rect.y, rect.width, title.isEmpty() ? 1 : lineHeight);
    upArrowRect = tyxRect(rect.x + sideInset, titleRect.getBottom() + sideInset, rect.width - 2 * sideInset, lineHeight);
    // The down arrow's top leaves room for a whole entry below it.
    downArrowRect = tyxRect(rect.x + sideInset, rect.getBottom() - sideInset - itemHeight, rect.width - 2 * sideInset,
                            lineHeight);
    const int areaTop = upArrowRect.getBottom() + 5;
    const int areaHeight = downArrowRect.y - areaTop - 4;
    visibleCount = std::max(areaHeight / itemHeight, 0);
    lastVisible = std::min(firstVisible + visibleCount - 1, count() - 1);

    int mouseX = 0, mouseY = 0;
    getMousePosition(mouseX, mouseY);
    const bool menuEnabled = isEnabled() != 0;
    for (int i = firstVisible; i <= lastVisible; ++i) {
        Item& item = items[static_cast<std::size_t>(i)];
        if (isThemeRepaint()) {
            item.backgroundColor = defaultButtonColor();
            item.textColor = defaultTextColor();
        }
        const int top = areaTop + (i - firstVisible) * itemHeight;
        item.itemRect = tyxRect(rect.x + sideInset, top, rect.width - 2 * sideInset, itemHeight);
        if (item.isSeparator) {
            const int middle = top + itemHeight / 2;
            drawable->drawLineWithColor(item.itemRect.x, middle, item.itemRect.getRight(), middle, lineGrey);
            continue;
        }
        const int enabledLook = menuEnabled && item.enabled ? 1 : 0;
        // An entry's data names its picture; an entry without one is a plain caption, not
        // a row of no-picture marks.
        const tyxString picture = !item.data.isEmpty() && tyxFile::exists(item.data) ? item.data : tyxString();
        const bool marked = menuEnabled && ((selectable && selectedIndex == i && item.enabled) || pressedIndex == i);
        if (marked) {
            drawable->drawButton(item.itemRect, item.caption, enabledLook, 1, 0, 1, picture, 0, black, black);
        } else if (item.itemRect.contains(mouseX, mouseY)) {
            drawable->drawButton(item.itemRect, item.caption, enabledLook, 0, 1, 0, picture, 0,
                                 defaultSelectionColor(), defaultTextColor());
        } else {
            drawable->drawButton(item.itemRect, item.caption, enabledLook, 0, 1, 0, picture, 0,
                                 item.backgroundColor, item.textColor);
        }
    }

    if (!title.isEmpty()) {
        drawable->fillRectWithColor(titleRect, defaultFieldColor());
        drawable->setForegroundColor(defaultFieldTextColor());
        drawable->drawText(title, titleRect, 4, 1, 1);
        drawable->drawLineWithColor(titleRect.x, titleRect.getBottom(), titleRect.getRight(), titleRect.getBottom(),
                                    titleLineGrey);
    }
    drawable->drawUpArrow(upArrowRect, firstVisible > 0 ? arrowBlue : arrowGrey, 1);
    drawable->drawRectOutlineWithColor(upArrowRect, lineGrey);
    drawable->drawDownArrow(downArrowRect, lastVisible < count() - 1 ? arrowBlue : arrowGrey, 1);
    drawable->drawRectOutlineWithColor(downArrowRect, lineGrey);
    drawable->drawBorder(rect);
}

void tyxButtonMenu::fireItem(int index)
{
    const Item& item = items[static_cast<std::size_t>(index)];
    ActionEvent event;
    event.actionCommand = item.key;
    event.id = item.key.toLong();
    event.text = item.caption;
    event.sourceId = getId();
    // The handler may destroy the menu: nothing is touched after it.
    fireActionEvent(event);
}

void tyxButtonMenu::mousePressed(MouseEvent& event)
{
    if (!isEnabled() || !isShowing())
        return;
    setFocusedComponent(this);
    if (items.empty())
        return;
    if (upArrowRect.contains(event.x, event.y)) {
        if (firstVisible > 0) {
            --firstVisible;
            repaint();
            return;
        }
    } else if (downArrowRect.contains(event.x, event.y) && lastVisible < count() - 1) {
        ++firstVisible;
        repaint();
        return;
    }
    if (firstVisible < 0 || firstVisible >= count())
        firstVisible = 0;
    if (lastVisible < firstVisible || lastVisible >= count())
        lastVisible = count() - 1;

    int hit = -1;
    for (int i = firstVisible; i <= lastVisible && hit < 0; ++i) {
        const Item& item = items[static_cast<std::size_t>(i)];
        if (!item.isSeparator && item.itemRect.contains(event.x, event.y))
            hit = i;
    }
    if (hit < 0 || !items[static_cast<std::size_t>(hit)].enabled)
        return;
    if (event.clickCount < 2) {
        pressedIndex = hit;
        selectedIndex = hit;
        repaint();
        return;
    }
    pressedIndex = -1;
    fireItem(hit);
}

void tyxButtonMenu::mouseReleased(MouseEvent& event)
{
    const int index = pressedIndex;
    if (index < 0 || index >= count() || index < firstVisible || index > lastVisible)
        return;
    pressedIndex = -1;
    repaint();
    if (!items[static_cast<std::size_t>(index)].itemRect.contains(event.x, event.y))
        return; // moving off the entry before letting go cancels the click
    repaint();
    fireItem(index);
}

void tyxButtonMenu::mouseDoubleClicked(MouseEvent& event) { mousePressed(event); }

void tyxButtonMenu::mouseMoved(MouseEvent&) { repaint(); }

void tyxButtonMenu::keyUp(KeyEvent&)
{
    if (isEnabled() && isShowing() && firstVisible > 0) {
        --firstVisible;
        repaint();
    }
}

void tyxButtonMenu::keyDown(KeyEvent&)
{
    if (isEnabled() && isShowing() && lastVisible < count() - 1) {
        ++firstVisible;
        repaint();
    }
}
