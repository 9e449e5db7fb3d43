#include "framework/ui/tyxComboBox.h"

#include "framework/core/tyxString.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/DrawingStateSaver.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxListHandler.h"
#include "framework/ui/tyxWindow.h"

#include <algorithm>

tyxComboBox::tyxComboBox()
{
    typeName = u"tyxComboBox";
    list.setListener(this);
}

tyxComboBox::~tyxComboBox() { list.setListener(nullptr); }

int tyxComboBox::addItem(const tyxString& text, const tyxString& value, int sorted)
{
    const int index = list.addItem(text, value, sorted != 0);
    if (index >= 0) {
        // A sorted insertion before the selection moves it one down in the list.
        if (selectedIndex >= 0 && index <= selectedIndex && sorted)
            list.setSelectedIndex(selectedIndex + 1);
        syncSelection();
        repaint();
    }
    return index;
}

void tyxComboBox::removeAllItems()
{
    list.removeAllItems();
    selectionSet();
}

bool tyxComboBox::getItem(int index, tyxString& text, tyxString& value) const
{
    return list.getItem(index, text, value);
}

void tyxComboBox::setItemText(const tyxString& newText, const tyxString& text, const tyxString& value)
{
    list.renameItem(newText, text, value);
}

int tyxComboBox::findItemByText(const tyxString& text) const
{
    return text.isEmpty() ? -1 : list.findByText(text);
}

bool tyxComboBox::setSelectedText(const tyxString& text)
{
    return selectFound(text, findItemByText(text));
}

bool tyxComboBox::setSelectedValue(const tyxString& value)
{
    return selectFound(value, value.isEmpty() ? -1 : list.findByValue(value));
}

bool tyxComboBox::selectFound(const tyxString& key, int index)
{
    if (key.isEmpty())
        list.clearSelection();
    else if (index < 0)
        return false;
    else
        list.setSelectedIndex(index);
    selectionSet();
    return true;
}

bool tyxComboBox::setSelectedIndex(int index)
{
    const bool inRange = index >= 0 && index < list.getCount();
    if (inRange)
        list.setSelectedIndex(index);
    else
        list.clearSelection();
    selectionSet();
    return inRange;
}

void tyxComboBox::selectionSet()
{
    validated = 0;
    syncSelection();
    repaint();
}

void tyxComboBox::syncSelection()
{
    const int index = list.getSelectedIndex();
    tyxString text;
    tyxString value;
    list.getItem(index, text, value);
    if (text.equalsIgnoreCase(selectedText) && index == selectedIndex)
        return;
    const tyxString oldText = selectedText;
    selectedText = text;
    selectedValue = value;
    selectedIndex = index;
    SelectionEvent event;
    event.setSourceId(getId());
    event.setId(getId());
    event.text = text;
    event.value = value;
    event.previousText = oldText;
    event.newText = text;
    event.selectedRow = 0;
    const LifetimeFlag::Token alive = lifetime.watch();
    fireSelectionEvent(event);
    if (LifetimeFlag::isAlive(alive) && getWindow() != nullptr)
        getWindow()->setDataChanged(1);
}

void tyxComboBox::itemChosen(int, const tyxString&, const tyxString&)
{
    const LifetimeFlag::Token alive = lifetime.watch();
    syncSelection();
    if (LifetimeFlag::isAlive(alive))
        repaint();
}

int tyxComboBox::validate()
{
    validated = 1;
    if (!required)
        return 1;
    // The first item stands for "no choice".
    if (selectedIndex > 0)
        return 1;
    repaint();
    return 0;
}

void tyxComboBox::paint(tyxDrawable* drawable, const tyxRect& r)
{
    if (drawable == nullptr)
        return;
    DrawingStateSaver saver(*drawable);
    tyxRect button;
    drawable->drawComboBox(r, selectedText, button, isEnabled(), hasFocus());
    if (opening) {
        drawable->fillRectWithColor(button, defaultSelectionColor());
        drawable->drawDownArrow(button, defaultTextColor(), 1);
    }
    buttonRect = button;
    if (addBoxShown) {
        addBoxRect = tyxRect(button.x - button.width - 2, button.y, button.width + 2, button.height);
        drawable->drawButtonUntranslated(addBoxRect, u"+", 1, 0, 1, 1);
    } else {
        addBoxRect = tyxRect(0, 0, 0, 0);
    }
    drawable->drawBorder(r);
}

void tyxComboBox::mousePressed(MouseEvent& event)
{
    if (!isEnabled())
        return;
    if (addBoxShown && addBoxRect.height > 0 && addBoxRect.contains(event.x, event.y)) {
        setFocusedComponent(this);
        tyxListHandler* handler = getListHandler();
        if (handler != nullptr) {
            repaint();
            const LifetimeFlag::Token alive = lifetime.watch();
            handler->addItemRequested(this);
            if (!LifetimeFlag::isAlive(alive))
                return;
            setFocusedComponent(this);
            repaint();
        }
        return;
    }
    if (list.isOpen()) {
        setFocusedComponent(this);
        return;
    }
    tyxWindow* owner = getWindow();
    const int cw = owner != nullptr ? owner->getClientWidth() : 0;
    const int ch = owner != nullptr ? owner->getClientHeight() : 0;
    const int x = getX();
    const int y = getY();
    const int width = getWidth();
    const int height = getHeight();
    int popupWidth = width;
    if (width < 200 && width < cw - x - 10)
        popupWidth = std::min(cw - x - 10, 300);
    const int popupHeight = std::min(ch - (y + height - 1) - 10, 150);
    lastPopupRect = tyxRect(x, y + height, popupWidth, popupHeight);
    list.setSelectedIndex(selectedIndex);
    if (selectedIndex < 0)
        list.clearSelection();
    opening = 1;
    repaint();
    const LifetimeFlag::Token alive = lifetime.watch();
    list.open(this, x, y + height, popupWidth, std::max(popupHeight, 0), true);
    if (!LifetimeFlag::isAlive(alive))
        return;
    opening = 0;
    repaint();
}

void tyxComboBox::moved(bool didMove)
{
    if (!didMove)
        return;
    const LifetimeFlag::Token alive = lifetime.watch();
    syncSelection();
    if (LifetimeFlag::isAlive(alive))
        repaint();
}

void tyxComboBox::mouseWheel(MouseEvent& event)
{
    const int total = event.wheelDelta + wheelRemainder;
    const int steps = total / 120;
    wheelRemainder = total % 120;
    setPaintEnabled(0);
    for (int i = 0; i > steps && isEnabled(); --i)
        moved(list.selectNext());
    for (int i = 0; i < steps && isEnabled(); ++i)
        moved(list.selectPrevious());
    setPaintEnabled(1);
}

void tyxComboBox::keyTyped(KeyEvent& event)
{
    const auto c = static_cast<char16_t>(event.keyCode & 0xFFFF);
    if (!isEnabled() || !isShowing() || event.ctrlDown || !isPrintableAscii(c))
        return;
    moved(list.selectByLetter(c));
}

void tyxComboBox::keyUp(KeyEvent&)
{
    if (isEnabled())
        moved(list.selectPrevious());
}

void tyxComboBox::keyDown(KeyEvent&)
{
    if (isEnabled())
        moved(list.selectNext());
}

void tyxComboBox::keyPageUp(KeyEvent&)
{
    if (isEnabled() && isShowing())
        moved(list.pageUp());
}

void tyxComboBox::keyPageDown(KeyEvent&)
{
    if (isEnabled() && isShowing())
        moved(list.pageDown());
}

void tyxComboBox::keyHome(KeyEvent&)
{
    if (isEnabled())
        moved(list.selectFirst() && list.getSelectedIndex() != selectedIndex);
}

void tyxComboBox::keyEnd(KeyEvent&)
{
    if (isEnabled())
        moved(list.selectLast() && list.getSelectedIndex() != selectedIndex);
}

void tyxComboBox::focusGained(FocusEvent&) { repaint(); }

void tyxComboBox::focusLost(FocusEvent&) { repaint(); }
