#include "framework/ui/WindowProcedure.h"

#include "framework/platform/Input.h"
#include "framework/platform/MessageQueue.h"
#include "framework/platform/VirtualKey.h"
#include "framework/platform/Window.h"
#include "framework/ui/ApplicationWindows.h"
#include "framework/ui/ExportScreenOpener.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/tyxOpenPopup.h"
#include "framework/ui/tyxWindow.h"

namespace {

constexpr int systemCaretWidth = 1;
constexpr int systemCaretHeight = 14;
constexpr std::int64_t dialogCode = 0x87; // arrows, Tab, every key and character

bool destroyingUnlinked = false;

// A key press or a mouse event; not the character a key press brings along.
bool startsAnInput(native::MessageCode code)
{
    using native::MessageCode;
    return code == MessageCode::keyDown || (code >= MessageCode::mouseMove && code <= MessageCode::mouseWheel);
}

MouseEvent mouseEventFor(tyxWindow& window, const native::Message& message)
{
    MouseEvent event;
    event.setId(window.getId());
    event.window = message.window;
    event.x = message.x;
    event.y = message.y;
    event.screenX = message.screenX;
    event.screenY = message.screenY;
    event.ctrlDown = message.ctrlDown ? 1 : 0;
    event.shiftDown = message.shiftDown ? 1 : 0;
    return event;
}

FocusEvent focusEventFor(tyxWindow& window, const native::Message& message)
{
    FocusEvent event;
    event.setId(window.getId());
    event.window = message.window;
    return event;
}

// Answers true when the key was one of the table.
bool keyDown(tyxWindow& window, const native::Message& message)
{
    KeyEvent event;
    event.keyCode = message.keyCode;
    event.ctrlDown = message.ctrlDown ? 1 : 0;
    event.shiftDown = message.shiftDown ? 1 : 0;
    const int key = message.keyCode;
    switch (key) {
    case native::vk::back: window.keyBackspace(event); return true;
    case native::vk::tab: window.keyTab(event); return true;
    case native::vk::returnKey: window.keyEnter(event); return true;
    case native::vk::escape: window.keyEscape(event); return true;
    case native::vk::prior: window.keyPageUp(event); return true;
    case native::vk::next: window.keyPageDown(event); return true;
    case native::vk::end: window.keyEnd(event); return true;
    case native::vk::home: window.keyHome(event); return true;
    case native::vk::left: window.keyLeft(event); return true;
    case native::vk::up: window.keyUp(event); return true;
    case native::vk::right: window.keyRight(event); return true;
    case native::vk::down: window.keyDown(event); return true;
    case native::vk::insert: window.keyInsert(event); return true;
    case native::vk::deleteKey: window.keyDelete(event); return true;
    default: break;
    }
    if (key >= native::vk::f1 && key < native::vk::f12) {
        using Slot = void (tyxComponent::*)(KeyEvent&);
        static const Slot functionKeys[] = {&tyxComponent::keyF1, &tyxComponent::keyF2,  &tyxComponent::keyF3,
                                            &tyxComponent::keyF4, &tyxComponent::keyF5,  &tyxComponent::keyF6,
                                            &tyxComponent::keyF7, &tyxComponent::keyF8,  &tyxComponent::keyF9,
                                            &tyxComponent::keyF10, &tyxComponent::keyF11};
        (window.*functionKeys[key - native::vk::f1])(event);
        return true;
    }
    if (key == native::vk::f12) {
        // Ctrl+Shift+F12 is the export screen's alone, even where it does not open.
        if (message.ctrlDown && message.shiftDown)
            openExportScreen(window);
        else
            window.keyF12(event);
        return true;
    }
    return false;
}

void character(tyxWindow& window, const native::Message& message)
{
    KeyEvent event = KeyEvent::typedCharacter(message.keyCode, message.ctrlDown, message.shiftDown);
    if (message.ctrlDown && message.shiftDown && event.keyCode == 'H') {
        infoBox(&window, u"VexaPointOfSale framework: components, windows and dialogs drawn by the program itself.",
                u"About");
        return;
    }
    const int shift = message.shiftDown ? 1 : 0;
    const int control = message.ctrlDown ? 1 : 0;
    // Shortcuts are registered under the character as it arrives (Ctrl+S as 19).
    if (window.isShortcut(message.keyCode, shift, control)) {
        window.shortcutPressed(message.keyCode, shift, control);
        return;
    }
    window.keyTyped(event);
}

} // namespace

std::int64_t windowProcedure(const native::Message& message)
{
    auto* window = static_cast<tyxWindow*>(native::getUserData(message.window));
    using native::MessageCode;
    switch (message.code) {
    case MessageCode::create:
    case MessageCode::eraseBackground:
    case MessageCode::showWindow: return 0;
    case MessageCode::destroy:
        if (window != nullptr)
            window->destroyed();
        else if (!destroyingUnlinked)
            native::postQuitMessage(0);
        return 0;
    case MessageCode::close:
        if (window != nullptr)
            window->closeRequested();
        else
            native::destroyWindow(message.window);
        return 0;
    case MessageCode::getDialogCode: return dialogCode;
    default: break;
    }
    if (window == nullptr)
        return native::defaultWindowProcedure(message);
    // One paint per input at most: what the last one changed is shown before the next.
    if (startsAnInput(message.code))
        window->paintPending();

    switch (message.code) {
    case MessageCode::size: {
        tyxRect client;
        if (window->getClientRect(client)) {
            window->setLocation(client.x, client.y);
            window->setSize(client.width, client.height);
        }
        window->resized();
        // Laid out and painted at once: what follows reads the new layout.
        window->repaint();
        window->paintPending();
        return native::defaultWindowProcedure(message);
    }
    case MessageCode::paint:
        if (window->takeWholePaintedWhileHidden()) {
            // Its surface holds it whole: what changed since, then all of it to the screen.
            window->paintPending();
            tyxRect client;
            if (window->getClientRect(client))
                window->flush(client.x, client.y, client.width, client.height);
            return 0;
        }
        // Nothing marked: the system asked, for the whole window.
        if (!window->hasPendingPaint())
            window->invalidateWhole();
        window->paintPending();
        return 0;
    case MessageCode::setFocus: {
        FocusEvent event = focusEventFor(*window, message);
        // Never shown: text fields paint their own caret.
        native::createCaret(message.window, systemCaretWidth, systemCaretHeight);
        window->focusGained(event);
        return 0;
    }
    case MessageCode::killFocus: {
        FocusEvent event = focusEventFor(*window, message);
        native::destroyCaret();
        window->focusLost(event);
        return 0;
    }
    case MessageCode::keyDown:
        if (window->getOpenPopup() != nullptr && window->getOpenPopup()->popupKeyDown(message.keyCode))
            return 0;
        if (keyDown(*window, message))
            return 0;
        return native::defaultWindowProcedure(message);
    case MessageCode::character: character(*window, message); return 0;
    case MessageCode::command: {
        ActionEvent event =
            ActionEvent::menuCommand(message.commandId, message.window, message.ctrlDown, message.shiftDown);
        static_cast<tyxActionHandler*>(window)->actionPerformed(event);
        return 0;
    }
    case MessageCode::timer:
        if (message.timerId == closeAllTimerId)
            closeAllWindows();
        return 0;
    case MessageCode::mouseMove: {
        MouseEvent event = mouseEventFor(*window, message);
        event.leftButtonDown = message.leftButtonDown ? 1 : 0;
        event.rightButtonDown = message.rightButtonDown ? 1 : 0;
        window->handleMouseMoved(event);
        return 0;
    }
    case MessageCode::leftButtonDown: {
        native::setFocus(message.window);
        MouseEvent event = mouseEventFor(*window, message);
        event.clickCount = 1;
        window->hidePopups();
        // Before the handler: a handler that runs a loop of its own (a drop-down menu, a
        // modal dialog) gives the capture up, and one taken after it would outlive the
        // press and send the next clicks, a menu's among them, to this window.
        native::setCapture(message.window);
        window->handleMousePressed(event);
        return 0;
    }
    case MessageCode::leftButtonUp: {
        MouseEvent event = mouseEventFor(*window, message);
        native::releaseCapture();
        window->handleMouseReleased(event);
        return 0;
    }
    case MessageCode::leftButtonDoubleClick: {
        MouseEvent event = mouseEventFor(*window, message);
        event.clickCount = 2;
        window->handleMouseDoubleClicked(event);
        return 0;
    }
    case MessageCode::rightButtonDown: {
        MouseEvent event = mouseEventFor(*window, message);
        event.clickCount = 1;
        window->dispatchRightMousePressed(event);
        return 0;
    }
    case MessageCode::mouseWheel: {
        MouseEvent event = mouseEventFor(*window, message);
        event.wheelDelta = message.wheelDelta;
        window->dispatchMouseWheel(event);
        return 1;
    }
    default: return native::defaultWindowProcedure(message);
    }
}

bool registerFrameworkClass(const std::string& className)
{
    if (native::isClassRegistered(className))
        return true;
    using namespace native::classStyle;
    return native::registerClass(
        native::WindowClass{className, &windowProcedure, verticalRedraw | horizontalRedraw | doubleClicks | ownSurface});
}

void destroyUnlinkedWindow(native::WindowHandle window)
{
    if (!native::isWindow(window))
        return;
    native::setUserData(window, nullptr);
    destroyingUnlinked = true;
    native::destroyWindow(window);
    destroyingUnlinked = false;
}
