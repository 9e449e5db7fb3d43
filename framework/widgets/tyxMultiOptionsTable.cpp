#include "framework/widgets/tyxMultiOptionsTable.h"

#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"

#include <algorithm>

namespace {

const tyxColor headerText(40, 72, 124);
const tyxColor grey(128, 128, 128);
const tyxRect unhit(0, 0, 1, 1); // a button not drawn cannot be hit

} // namespace

tyxMultiOptionsTable::tyxMultiOptionsTable()
{
    typeName = u"tyxMultiOptionsTable";
    paintsOwnBackground = true;
}

tyxMultiOptionsTable::~tyxMultiOptionsTable() = default;

void tyxMultiOptionsTable::setTitle(const tyxString& text)
{
    title = text;
    repaint();
}

void tyxMultiOptionsTable::setDesignMode(bool on)
{
    designMode = on ? 1 : 0;
    repaint();
}

void tyxMultiOptionsTable::setListener(tyxMultiOptionsTableListener* newListener, bool deleteShown, bool editShown)
{
    listener = newListener;
    showDelete = deleteShown ? 1 : 0;
    showEdit = editShown ? 1 : 0;
    repaint();
}

const tyxMultiOptionsTable::OptionGroup* tyxMultiOptionsTable::findGroup(const tyxString& name) const
{
    for (const OptionGroup& group : groups)
        if (group.name.equalsIgnoreCase(name))
            return &group;
    return nullptr;
}

void tyxMultiOptionsTable::addGroup(const tyxString& name, bool multipleChoice)
{
    if (name.isEmpty() || findGroup(name) != nullptr)
        return;
    groups.push_back(OptionGroup{name, multipleChoice ? 1 : 0});
    OptionRow header;
    header.groupName = name;
    header.isHeader = 1;
    header.multipleChoice = multipleChoice ? 1 : 0;
    rows.push_back(header);
    selectedGroup = name;
    if (rowsThatFit > 0) {
        lastShown = getOptionCount() - 1;
        firstShown = std::max(getOptionCount() - rowsThatFit, 0);
    }
    repaint();
}

void tyxMultiOptionsTable::addOption(const tyxString& groupName, const tyxString& optionId, const tyxString& caption,
                                     const tyxString& key, double price, bool selected, const tyxString& note)
{
    const OptionGroup* group = findGroup(groupName);
    if (group == nullptr)
        return;
    OptionRow row;
    row.groupName = group->name;
    row.multipleChoice = group->multipleChoice;
    row.id = optionId;
    row.caption = caption;
    row.key = key;
    row.price = tyxString::fromDouble(price, 2);
    row.note = note;
    row.selected = selected ? 1 : 0;
    if (!group->multipleChoice && selected)
        for (OptionRow& other : rows)
            if (!other.isHeader && other.groupName.equalsIgnoreCase(groupName))
                other.selected = 0;
    int last = -1;
    for (int i = getOptionCount() - 1; i >= 0 && last < 0; --i)
        if (rows[static_cast<std::size_t>(i)].groupName.equalsIgnoreCase(groupName))
            last = i;
    rows.insert(rows.begin() + last + 1, row);
    repaint();
}

void tyxMultiOptionsTable::removeGroup(const tyxString& name)
{
    for (int i = getOptionCount() - 1; i >= 0; --i)
        if (rows[static_cast<std::size_t>(i)].groupName.equalsIgnoreCase(name))
            rows.erase(rows.begin() + i);
    std::erase_if(groups, [&](const OptionGroup& group) { return group.name.equalsIgnoreCase(name); });
    repaint();
}

void tyxMultiOptionsTable::clear()
{
    groups.clear();
    rows.clear();
    repaint();
}

int tyxMultiOptionsTable::countGroupOptions(const tyxString& groupName) const
{
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [&](const OptionRow& row) {
        return !row.isHeader && row.groupName.equalsIgnoreCase(groupName);
    }));
}

bool tyxMultiOptionsTable::getOption(int index, tyxString& group, int& isHeader, tyxString& optionId,
                                     tyxString& caption, tyxString& key, double& price, int& selected,
                                     tyxString& note) const
{
    if (index < 0 || index >= getOptionCount())
        return false;
    const OptionRow& row = rows[static_cast<std::size_t>(index)];
    group = row.groupName;
    isHeader = row.isHeader;
    optionId = row.id;
    caption = row.caption;
    key = row.key;
    price = row.price.toDouble();
    selected = row.selected;
    note = row.note;
    return true;
}

bool tyxMultiOptionsTable::getSelectedGroup(tyxString& name, int& multipleChoice) const
{
    if (selectedGroup.isEmpty())
        return false;
    const OptionGroup* group = findGroup(selectedGroup);
    if (group == nullptr)
        return false;
    name = group->name;
    multipleChoice = group->multipleChoice;
    return true;
}

void tyxMultiOptionsTable::setMultiChoiceSelected(bool on)
{
    bool changed = false;
    for (OptionRow& row : rows)
        if (!row.isHeader && row.multipleChoice) {
            row.selected = on ? 1 : 0;
            changed = true;
        }
    if (changed)
        repaint();
}

void tyxMultiOptionsTable::getSelectedOptions(std::vector<tyxOptionItem>& out) const
{
    for (const OptionRow& row : rows)
        if (!row.isHeader && row.selected)
            out.push_back(tyxOptionItem{row.groupName, row.id, row.key, 1, row.multipleChoice, row.price.toDouble(),
                                        row.note});
}

void tyxMultiOptionsTable::paint(tyxDrawable* drawable, const tyxRect& rect)
{
    if (drawable == nullptr)
        return;
    DrawingStateSaver saver(*drawable);
    if (!isShowing()) {
        drawable->fillBackground(rect);
        return;
    }
    drawable->setFont(defaultFontName(), defaultFontSize(), 1, 0, 0);
    drawable->fillWindowColor(rect);
    drawable->setForegroundColor(defaultWindowTextColor());
    const int textHeight = drawable->getTextHeight(u"AAA");
    const int titleHeight = textHeight < 25 ? 25 : textHeight + 10;
    const tyxRect titleBar(rect.x + 1, rect.y + 1, rect.width - 2, titleHeight);
    drawable->drawFieldBox(titleBar, title, 4);
    const tyxRect list(rect.x + 6, titleBar.getBottom() + 10, rect.width - 12,
                       rect.getBottom() - 9 - (titleBar.getBottom() + 10));
    const int rowHeight = textHeight + 5;
    rowsThatFit = std::max(list.height / (rowHeight + 5), 0);
    if (rows.empty()) {
        drawable->drawRectOutlineWithColor(rect, grey);
        return;
    }
    if (firstShown < 0 || firstShown >= getOptionCount())
        firstShown = 0;
    lastShown = std::min(firstShown + rowsThatFit - 1, getOptionCount() - 1);

    const bool focused = hasFocus() != 0;
    int y = list.y;
    for (int i = firstShown, drawn = 0; i < getOptionCount() && drawn < rowsThatFit; ++i, ++drawn, y += rowHeight + 5) {
        OptionRow& row = rows[static_cast<std::size_t>(i)];
        row.rowRect = tyxRect(list.x + 5, y, list.width - 10, rowHeight);
        row.priceRect = tyxRect(row.rowRect.getRight() - 55, y, 50, rowHeight);
        row.addRect = row.deleteRect = row.editRect = unhit;
        if (row.isHeader) {
            if (i != 0)
                drawable->drawLine(row.rowRect.x, y - 2, row.rowRect.getRight() + 1, y - 2);
            drawable->setFont(defaultFontName(), defaultFontSize(), 1, 0, 0);
            const tyxColor before = drawable->getForegroundColor();
            if (row.groupName.equalsIgnoreCase(selectedGroup)) {
                drawable->fillRectWithColor(row.rowRect, defaultSelectionColor());
                drawable->setForegroundColor(defaultTextColor());
            } else {
                drawable->setForegroundColor(headerText);
            }
            drawable->drawText(row.groupName, row.rowRect, 0, 1, 1);
            if (designMode && countGroupOptions(row.groupName) > 0) {
                const int half = row.rowRect.width / 2;
                row.editRect = tyxRect(row.rowRect.getRight() - half, y, std::min(half, 100), rowHeight);
                const int addX = row.editRect.getRight() + 1 + 5;
                row.addRect = tyxRect(addX, y,
                                      std::min(row.rowRect.getRight() - addX + 1,
                                               drawable->getTextWidth(u"Add Selection") + 50),
                                      rowHeight);
                drawable->drawButton(row.editRect, u"Edit Group", 1, 1, 1, 0);
                drawable->drawButton(row.addRect, u"Add Selection", 1, 1, 1, 0);
                drawable->drawText(u"+Price  ", tyxRect(row.rowRect.getRight() - 99, y, 100, rowHeight), 2, 1, 1);
            }
            drawable->setForegroundColor(before);
            continue;
        }
        drawable->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
        row.rowRect.x += 30;
        row.rowRect.width -= 30;
        if (row.multipleChoice) {
            drawable->drawCheckCell(tyxRect(row.rowRect.x, y, 20, rowHeight), designMode ? 0 : 1, row.selected, 0, 0,
                                    1);
            const int captionX = row.rowRect.x + 20 + 3;
            drawable->drawText(row.caption, tyxRect(captionX, y, row.rowRect.getRight() - captionX + 1, rowHeight), 0,
                               1, 1);
        } else {
            drawable->drawRadioButton(row.rowRect, row.caption, row.selected, designMode ? 0 : 1);
        }
        tyxString price = row.price;
        if (designMode && i == priceEditRow && focused) {
            if (priceSelected)
                drawable->fillSelection(row.priceRect);
            else
                price += u"|";
        }
        if (pricesShown || designMode)
            drawable->drawText(price, row.priceRect, designMode ? 4 : 2, 1, 1);
        if (!designMode)
            continue;
        drawable->drawThreeDFrame(row.priceRect, 0, tyxString(), 0);
        const int firstX = row.priceRect.x - 80;
        if (showDelete) {
            row.deleteRect = tyxRect(firstX, y, 70, rowHeight);
            drawable->drawButton(row.deleteRect, u"Delete", 1, 1, 1, 0);
        }
        if (showEdit) {
            row.editRect = tyxRect(showDelete ? firstX - 75 : firstX, y, 70, rowHeight);
            drawable->drawButton(row.editRect, u"Edit", 1, 1, 1, 0);
        }
    }
    drawable->drawBorder(rect);
}

void tyxMultiOptionsTable::mousePressed(MouseEvent& event)
{
    if (!isEnabled() || !isShowing() || rows.empty())
        return;
    setFocusedComponent(this);
    if (firstShown < 0 || firstShown >= getOptionCount())
        firstShown = 0;
    if (lastShown < firstShown || lastShown >= getOptionCount())
        lastShown = getOptionCount() - 1;
    for (int i = firstShown; i <= lastShown; ++i) {
        if (!rows[static_cast<std::size_t>(i)].rowRect.contains(event.x, event.y))
            continue;
        if (rows[static_cast<std::size_t>(i)].isHeader)
            pressHeader(event, i);
        else
            pressOption(event, i);
        return;
    }
}

void tyxMultiOptionsTable::pressHeader(MouseEvent& event, int index)
{
    const OptionRow header = rows[static_cast<std::size_t>(index)];
    tyxString name = header.groupName;
    const LifetimeFlag::Token alive = lifetime.watch();
    if (designMode && listener != nullptr) {
        if (header.addRect.contains(event.x, event.y)) {
            listener->addOption(header.groupName, header.multipleChoice);
            if (!LifetimeFlag::isAlive(alive))
                return;
        } else if (header.editRect.contains(event.x, event.y)) {
            int multipleChoice = header.multipleChoice;
            if (listener->editGroup(name, &multipleChoice)) {
                if (!LifetimeFlag::isAlive(alive))
                    return;
                for (OptionRow& row : rows)
                    if (row.groupName.equalsIgnoreCase(header.groupName)) {
                        row.groupName = name;
                        row.multipleChoice = multipleChoice;
                    }
                for (OptionGroup& group : groups)
                    if (group.name.equalsIgnoreCase(header.groupName)) {
                        group.name = name;
                        group.multipleChoice = multipleChoice;
                    }
            } else if (!LifetimeFlag::isAlive(alive)) {
                return;
            } else {
                name = header.groupName;
            }
        }
    }
    selectedGroup = name;
    repaint();
}

void tyxMultiOptionsTable::pressOption(MouseEvent& event, int index)
{
    selectedGroup = tyxString();
    OptionRow& row = rows[static_cast<std::size_t>(index)];
    if (designMode) {
        if (row.priceRect.contains(event.x, event.y)) {
            priceEditRow = index;
            priceSelected = 1;
            repaint();
            return;
        }
        if (listener == nullptr)
            return;
        const tyxString group = row.groupName, key = row.key, optionId = row.id;
        const LifetimeFlag::Token alive = lifetime.watch();
        if (row.deleteRect.contains(event.x, event.y)) {
            const bool removed = listener->deleteOption(group, key, optionId);
            if (!LifetimeFlag::isAlive(alive) || !removed)
                return;
            // Found again: the listener may have changed the list.
            for (auto it = rows.begin(); it != rows.end(); ++it)
                if (!it->isHeader && it->key == key && it->id == optionId && it->groupName.equalsIgnoreCase(group)) {
                    rows.erase(it);
                    break;
                }
            priceEditRow = -1;
            repaint();
        } else if (row.editRect.contains(event.x, event.y)) {
            if (listener->editOption(group, key, optionId) && LifetimeFlag::isAlive(alive))
                repaint();
        }
        return;
    }
    if (row.multipleChoice) {
        row.selected = row.selected ? 0 : 1;
    } else {
        const tyxString group = row.groupName;
        for (OptionRow& other : rows)
            if (!other.isHeader && other.groupName.equalsIgnoreCase(group))
                other.selected = 0;
        rows[static_cast<std::size_t>(index)].selected = 1;
    }
    repaint();
}

void tyxMultiOptionsTable::mouseDoubleClicked(MouseEvent& event) { mousePressed(event); }

tyxString* tyxMultiOptionsTable::editedPrice()
{
    if (!designMode || priceEditRow < 0 || priceEditRow >= getOptionCount() ||
        rows[static_cast<std::size_t>(priceEditRow)].isHeader)
        return nullptr;
    return &rows[static_cast<std::size_t>(priceEditRow)].price;
}

void tyxMultiOptionsTable::keyTyped(KeyEvent& event)
{
    tyxString* price = editedPrice();
    if (price == nullptr)
        return;
    const char16_t c = event.keyChar;
    if (event.ctrlDown) {
        if (c == u'a' || c == u'A') {
            priceSelected = 1;
            repaint();
        }
        return;
    }
    // Judged on what the typing leaves: a selected price is replaced.
    const tyxString base = priceSelected ? tyxString() : *price;
    const int point = base.indexOf(u".", 0, 1);
    if (c == u'.') {
        if (point >= 0)
            return;
    } else if (isDigit(c)) {
        if (point >= 0 && base.length() - point - 1 >= 2)
            return;
    } else {
        return;
    }
    *price = base;
    price->append(c);
    priceSelected = 0;
    repaint();
}

void tyxMultiOptionsTable::keyDelete(KeyEvent&)
{
    tyxString* price = editedPrice();
    if (price == nullptr || price->isEmpty())
        return;
    *price = tyxString();
    priceSelected = 0;
    repaint();
}

void tyxMultiOptionsTable::keyBackspace(KeyEvent&)
{
    tyxString* price = editedPrice();
    if (price == nullptr || price->isEmpty())
        return;
    if (priceSelected)
        *price = tyxString();
    else
        price->removeAt(price->length() - 1);
    priceSelected = 0;
    repaint();
}

bool tyxMultiOptionsTable::canScroll() const { return isEnabled() && isShowing() && !rows.empty(); }

void tyxMultiOptionsTable::keyUp(KeyEvent&)
{
    if (canScroll() && firstShown > 0) {
        --firstShown;
        repaint();
    }
}

void tyxMultiOptionsTable::keyDown(KeyEvent&)
{
    if (canScroll() && lastShown < getOptionCount() - 1) {
        ++firstShown;
        repaint();
    }
}

void tyxMultiOptionsTable::keyPageUp(KeyEvent&)
{
    if (!canScroll() || firstShown <= 0)
        return;
    firstShown = std::max(firstShown - (lastShown - firstShown + 1), 0);
    repaint();
}

void tyxMultiOptionsTable::keyPageDown(KeyEvent&)
{
    if (!canScroll() || lastShown >= getOptionCount() - 1)
        return;
    const int showing = lastShown - firstShown + 1;
    lastShown = std::min(lastShown + showing, getOptionCount() - 1);
    firstShown = std::max(lastShown - showing + 1, 0);
    repaint();
}

void tyxMultiOptionsTable::mouseWheel(MouseEvent& event)
{
    KeyEvent key;
    if (event.wheelDelta < 0)
        keyDown(key);
    else if (event.wheelDelta > 0)
        keyUp(key);
}

void tyxMultiOptionsTable::scrollTo(std::int64_t first)
{
    if (first < 0 || first >= getOptionCount())
        return;
    firstShown = static_cast<int>(first);
    lastShown = firstShown + rowsThatFit - 1;
    if (lastShown > getOptionCount() - 1) {
        lastShown = getOptionCount() - 1;
        firstShown = std::max(getOptionCount() - rowsThatFit, 0);
    }
    repaint();
}
