/*
 * Shows a context menu as a small popup window and waits in a nested message loop until an item is
 * chosen or the menu is dismissed. The loop in track takes the keys itself and dispatches mouse
 * and paint messages to menuProcedure. That procedure finds the MenuState living on track's stack
 * through the window's user data. Both sides change the highlight and set done through that one
 * state, and track reads the result from it after the loop. Painting and hit testing both use
 * itemTop, so the rows drawn and the rows clicked agree.
 */
#include "framework/platform/PopupMenu.h"

#include "framework/platform/Desktop.h"
#include "framework/platform/MessageQueue.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"
#include "framework/platform/Surface.h"
#include "framework/platform/VirtualKey.h"
#include "framework/platform/Window.h"

#include <algorithm>

namespace native {

namespace {

// Also serves as the test in track for whether the class has been registered yet.
constexpr const char* menuClassName = "VexaPopupMenu";
constexpr int itemHeight = 22;
constexpr int separatorHeight = 7;
constexpr int textInset = 20;

// Lives for one run of the menu's loop. The item list is borrowed from the PopupMenu, highlighted
// is -1 when no row is lit, and chosen counts only once done is set.
struct MenuState {
    const std::vector<PopupMenu::Item>* items = nullptr;
    int highlighted = -1;
    int chosen = 0;
    bool done = false;
    int width = 0;

    int itemTop(int index) const
    {
        // Row 0 is the border line, so items start at 1. With text, separator, text the third item
        // starts at 1 + 22 + 7 = 30.
        int top = 1;
        for (int i = 0; i < index; ++i)
            top += (*items)[static_cast<std::size_t>(i)].separator ? separatorHeight : itemHeight;
        return top;
    }
    int itemAt(int y) const
    {
        for (std::size_t i = 0; i < items->size(); ++i) {
            int top = itemTop(static_cast<int>(i));
            int height = (*items)[i].separator ? separatorHeight : itemHeight;
            // The range is half open, so neighbouring rows never both match. The border, the space
            // past the last row and separators all give -1.
            if (y >= top && y < top + height)
                return (*items)[i].separator ? -1 : static_cast<int>(i);
        }
        return -1;
    }
    void step(int direction)
    {
        int count = static_cast<int>(items->size());
        // Wraps at both ends: with 4 items, down from 3 gives (3 + 1 + 4) % 4 = 0. At most count
        // tries are made, so a menu with nothing selectable keeps its highlight, and an empty one
        // never reaches the modulo.
        for (int tries = 0, index = highlighted; tries < count; ++tries) {
            index = (index + direction + count) % count;
            const PopupMenu::Item& item = (*items)[static_cast<std::size_t>(index)];
            if (!item.separator && item.enabled) {
                highlighted = index;
                return;
            }
        }
    }
    void choose(int index)
    {
        if (index < 0)
            return;
        const PopupMenu::Item& item = (*items)[static_cast<std::size_t>(index)];
        // done stays false here, so a click or Return on a disabled item leaves the menu open.
        if (item.separator || !item.enabled)
            return;
        chosen = item.commandId;
        done = true;
    }
};

void paintMenu(WindowHandle window, const MenuState& menu)
{
    Surface* surface = getWindowSurface(window);
    if (surface == nullptr)
        return;
    Rect client;
    getClientRect(window, client);
    surface->fillRect(client, Color{250, 250, 250});
    // drawRectOutline draws in the text colour, so the border's grey has to be set before it.
    surface->setTextColor(Color{128, 128, 128});
    surface->drawRectOutline(client);
    surface->setFont(FontSpec{});
    // Without this, drawText would fill the background behind the text and cover the highlight of
    // the row.
    surface->setTransparentBackground(true);
    for (std::size_t i = 0; i < menu.items->size(); ++i) {
        const PopupMenu::Item& item = (*menu.items)[i];
        int top = menu.itemTop(static_cast<int>(i));
        if (item.separator) {
            // A line one pixel high in the middle of the separator's 7 pixels.
            surface->fillRect(Rect{4, top + 3, client.right - 4, top + 4}, Color{200, 200, 200});
            continue;
        }
        Rect row{1, top, client.right - 1, top + itemHeight};
        if (static_cast<int>(i) == menu.highlighted)
            surface->fillRect(row, Color{177, 218, 250});
        surface->setTextColor(item.enabled ? Color{0, 0, 0} : Color{160, 160, 160});
        surface->drawText(item.text, Rect{textInset, top, row.right - 8, row.bottom},
                          textFormat::singleLine | textFormat::verticalCenter);
    }
}

std::int64_t menuProcedure(const Message& message)
{
    // Null before track has attached the state and again after it has detached it; messages
    // arriving then get the default handling.
    auto* menu = static_cast<MenuState*>(getUserData(message.window));
    if (menu == nullptr)
        return defaultWindowProcedure(message);
    switch (message.code) {
    case MessageCode::paint: paintMenu(message.window, *menu); return 0;
    case MessageCode::mouseMove: {
        int index = menu->itemAt(message.y);
        if (index != menu->highlighted) {
            menu->highlighted = index;
            paintMenu(message.window, *menu);
        }
        return 0;
    }
    case MessageCode::leftButtonUp: menu->choose(menu->itemAt(message.y)); return 0;
    default: return defaultWindowProcedure(message);
    }
}

bool isPress(MessageCode code)
{
    return code == MessageCode::leftButtonDown || code == MessageCode::rightButtonDown ||
           code == MessageCode::leftButtonDoubleClick || code == MessageCode::rightButtonDoubleClick;
}

// Depends on the order of the MessageCode values: whatever stands between the two ends of either
// range counts as input.
bool isInput(MessageCode code)
{
    return (code >= MessageCode::keyDown && code <= MessageCode::character) ||
           (code >= MessageCode::mouseMove && code <= MessageCode::mouseWheel);
}

} // namespace

void PopupMenu::addItem(const std::string& utf8, int commandId, bool enabled)
{
    entries.push_back(Item{utf8, commandId, enabled, false});
}

void PopupMenu::addSeparator()
{
    // The entry carries a command id and counts as enabled, so code that walks the items must test
    // separator as well.
    entries.push_back(Item{std::string(), 1, true, true});
}

int PopupMenu::track(int screenX, int screenY, WindowHandle owner)
{
    // Tested before the menu is marked as spent, so a call without a live owner does not use it
    // up.
    if (!isWindow(owner))
        return -1;
    if (shown)
        return lastResult;
    // Set before the loop runs, so a nested call from a handler returns 0 instead of opening a
    // second menu.
    shown = true;
    lastResult = 0;
    if (isHeadless()) {
        std::string description = "popup menu:";
        for (const Item& item : entries)
            if (!item.separator)
                description += " [" + item.text + "]";
        // The answer counts only if it is the id of an enabled item; otherwise the result stays 0,
        // as for a dismissed menu.
        ModalAnswer answer;
        if (takeModalAnswer(description, answer))
            for (const Item& item : entries)
                if (!item.separator && item.enabled && item.commandId == answer.code)
                    lastResult = answer.code;
        return lastResult;
    }

    if (!isClassRegistered(menuClassName))
        registerClass(WindowClass{menuClassName, &menuProcedure, 0});
    MenuState menu;
    menu.items = &entries;
    // Text can be measured only on a created surface. One pixel is enough, and its default font is
    // the one paintMenu sets.
    Surface measure;
    measure.create(1, 1);
    int width = 120;
    // Two pixels for the top and bottom border lines.
    int height = 2;
    for (const Item& item : entries) {
        width = std::max(width, measure.measureText(item.text).width + 2 * textInset);
        height += item.separator ? separatorHeight : itemHeight;
    }
    int screenWidth = getScreenWidth(), screenHeight = getScreenHeight();
    // Shifts the menu left to fit: 200 wide at 1800 on a 1920 screen opens at 1720. Where it would
    // pass the bottom edge it opens upward from the point instead, and neither coordinate goes
    // below 0.
    int x = std::max(0, std::min(screenX, screenWidth - width));
    int y = std::max(0, screenY + height > screenHeight ? screenY - height : screenY);
    WindowHandle window = createWindow(menuClassName, "", windowStyle::popup | windowStyle::transientPopup, owner,
                                       Rect{x, y, x + width, y + height});
    if (window == noWindow)
        return 0;
    setUserData(window, &menu);
    // Opened from a press that took the capture: the menu's own clicks must reach it.
    releaseCapture();
    showWindow(window, ShowCommand::showNoActivate);
    paintMenu(window, menu);

    Message message;
    bool activationMoved = false;
    while (!menu.done) {
        if (activationMoved) {
            // Decided once the display's pending events are in: X gives the focus to the
            // menu itself (the owner is deactivated for it), and it may come back to the
            // owner; only activation leaving both dismisses the menu.
            Message pending;
            peekMessage(pending, PeekMode::keep);
            activationMoved = false;
            const WindowHandle active = getActiveWindow();
            if (active != window && active != owner)
                break;
        }
        int got = getMessage(message);
        if (got <= 0) {
            if (got == 0)
                postQuitMessage(message.exitCode); // the outer loop must still see it
            break;
        }
        // A handler run by an earlier dispatch may have destroyed either window.
        if (!isWindow(window) || !isWindow(owner))
            break;
        if (message.code == MessageCode::activate && !message.active)
            activationMoved = true; // the window still hears of it below
        if (message.code == MessageCode::keyDown) {
            // The menu takes the keys, whether they go to the owner's focus or, where the
            // display focused the menu, to the menu itself.
            if (message.keyCode == vk::escape)
                break;
            if (message.keyCode == vk::down || message.keyCode == vk::up) {
                menu.step(message.keyCode == vk::down ? 1 : -1);
                paintMenu(window, menu);
            } else if (message.keyCode == vk::returnKey) {
                menu.choose(menu.highlighted);
            }
            // Neither translated nor dispatched, so the owner's focused control does not react to
            // keys meant for the menu.
            continue;
        }
        if (isInput(message.code) && message.window != window) {
            if (isPress(message.code))
                break; // a press elsewhere dismisses
            continue;
        }
        // Messages other than input are still dispatched for other windows, so the rest of the
        // program keeps painting while the menu is open.
        translateMessage(message);
        dispatchMessage(message);
    }
    if (isWindow(window)) {
        // Detached before destruction, so no late message can reach the MenuState on this stack.
        setUserData(window, nullptr);
        destroyWindow(window);
    }
    lastResult = menu.done ? menu.chosen : 0;
    return lastResult;
}

} // namespace native
