#include "framework/ui/Win32Dialog.h"

#include "framework/core/tyxApplication.h"
#include "framework/platform/Desktop.h"
#include "framework/platform/MessageQueue.h"
#include "framework/platform/Platform.h"
#include "framework/platform/Window.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/TerminationSignals.h"
#include "framework/ui/WindowProcedure.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxTablePanel.h"

#include <algorithm>
#include <vector>

namespace {

// The running dialogs of the one GUI thread, innermost last: each has disabled the window
// below it.
struct ModalEntry {
    const Win32Dialog* dialog;
    native::WindowHandle handle;
    native::WindowHandle owner;
};

std::vector<ModalEntry>& modalStack()
{
    static std::vector<ModalEntry> stack;
    return stack;
}

void leaveModalStack(const Win32Dialog* dialog)
{
    std::erase_if(modalStack(), [&](const ModalEntry& entry) { return entry.dialog == dialog; });
}

bool ownedThrough(native::WindowHandle window, native::WindowHandle owner)
{
    for (native::WindowHandle up = native::getOwner(window); up != native::noWindow; up = native::getOwner(up))
        if (up == owner)
            return true;
    return false;
}

// The innermost running dialog whose window stays: not one that goes along with the
// closing window.
native::WindowHandle innermostModal(native::WindowHandle closing = native::noWindow)
{
    auto& stack = modalStack();
    for (auto entry = stack.rbegin(); entry != stack.rend(); ++entry)
        if (native::isWindow(entry->handle) && (closing == native::noWindow || !ownedThrough(entry->handle, closing)))
            return entry->handle;
    return native::noWindow;
}

bool disabledByARunningDialog(native::WindowHandle window)
{
    return std::ranges::any_of(modalStack(), [&](const ModalEntry& entry) {
        return entry.owner == window && native::isWindow(entry.handle);
    });
}

} // namespace

Win32Dialog::Win32Dialog() = default;
Win32Dialog::~Win32Dialog() { leaveModalStack(this); }

void Win32Dialog::placeWindow(int screenWidth, int screenHeight, int maximized, int centered, int& x, int& y,
                              int& width, int& height)
{
    const int availableWidth = screenWidth;
    const int availableHeight = screenHeight - taskBarAllowance;
    if (maximized) {
        x = 0;
        y = 0;
        width = availableWidth;
        height = availableHeight;
    } else {
        width = std::min(width, availableWidth);
        height = std::min(height, availableHeight);
    }
    if (centered) {
        x = (availableWidth - width) / 2;
        y = (availableHeight - height) / 2;
        if (y <= topSnap)
            y = 0;
    }
}

int Win32Dialog::runModal(tyxDialog* dialog, tyxComponent* parent, const tyxString& title)
{
    if (dialog == nullptr || parent == nullptr)
        return 0;
    tyxWindow* owner = nullptr;
    const tyxString kind = parent->getTypeName();
    if (kind.equalsIgnoreCase(u"tyxDialog") || kind.equalsIgnoreCase(u"tyxFrame") || kind.equalsIgnoreCase(u"tyxPanel"))
        owner = dynamic_cast<tyxWindow*>(parent);
    if (owner == nullptr)
        owner = parent->getWindow();
    if (owner == nullptr)
        return 0;
    return openAndRun(dialog, owner->getHandle(), title);
}

int Win32Dialog::runOwnerless(tyxDialog* dialog, const tyxString& title)
{
    return dialog == nullptr ? 0 : openAndRun(dialog, native::noWindow, title);
}

int Win32Dialog::openAndRun(tyxDialog* dialog, native::WindowHandle owner, const tyxString& title)
{
    if (running)
        return 0;
    // Opened from a window a running dialog has disabled (a home's lookup asked from a
    // dialog over it), or for nobody (the print chooser): the innermost running dialog, else
    // the frame, owns it, so the input comes back there when it closes.
    if (owner == native::noWindow || !native::isWindowEnabled(owner)) {
        if (const native::WindowHandle innermost = innermostModal(); innermost != native::noWindow)
            owner = innermost;
        else if (owner == native::noWindow && native::isWindow(theApplication().getMainFrameWindow()))
            owner = theApplication().getMainFrameWindow();
    }
    // The dialog takes the input: a press that opened it gets no release in its window.
    for (const native::WindowHandle below : {owner, native::getActiveWindow()})
        if (below != native::noWindow)
            if (auto* window = static_cast<tyxWindow*>(native::getUserData(below)))
                window->releasePressedComponent();
    closed = 0;
    closedNotified = false;
    inputGivenBack = false;
    ownerHandle = owner;
    ownerFocusId = theApplication().getFocusedComponentId();
    if (!registerFrameworkClass(className))
        return 0;
    const native::WindowHandle handle =
        native::createWindow(className, title.toUtf8(), windowStyle, owner, native::Rect{100, 100, 200, 200});
    if (handle == native::noWindow) {
        static bool reporting = false;
        if (!reporting) {
            // The error box is a dialog too: do not loop when it cannot be made either.
            reporting = true;
            errorBox(nullptr, tyxString().fromUtf8(native::getLastErrorText()), u"tyxDialog CreateWindow Error");
            reporting = false;
        }
        return 0;
    }
    dialog->setHandle(handle);
    buffers.attach(handle);
    native::setUserData(handle, static_cast<tyxWindow*>(dialog));

    WindowEvent event;
    event.setId(dialog->getId());
    event.setSourceId(dialog->getId());
    running = true;
    dialog->windowOpened(event);
    if (closed) {
        // Closed while building its content: never shown, the owner never disabled.
        running = false;
        return 0;
    }

    int x = dialog->getX();
    int y = dialog->getY();
    int width = dialog->getWidth();
    int height = dialog->getHeight() + dialog->makeCaptionRoom();
    placeWindow(native::getScreenWidth(), native::getScreenHeight(), dialog->isMaximized(), dialog->isCentered(),
                x, y, width, height);
    native::moveWindow(handle, native::Rect{x, y, x + width, y + height}, false);
    native::setWindowText(handle, dialog->getTitle().toUtf8());
    tyxRect client;
    if (dialog->getClientRect(client)) {
        dialog->getContentPanel()->setSize(client.width, client.height);
        dialog->getContentPanel()->setLocation(0, 0);
    }
    if (native::isWindow(owner))
        native::enableWindow(owner, false);
    modalStack().push_back(ModalEntry{this, handle, owner});
    // Opened from a press: the dialog's own clicks must reach it.
    native::releaseCapture();
    const bool showMaximized = dialog->isMaximized() && native::getScreenWidth() <= maximizeLimit;
    native::showWindow(handle, showMaximized ? native::ShowCommand::showMaximized : native::ShowCommand::show);
    native::updateWindow(handle);
    if (dialog->getClientRect(client)) {
        dialog->setLocation(0, 0);
        dialog->setSize(client.width, client.height);
    }

    // Closed is tested before each retrieval, so no message of another window is taken
    // and dropped once this dialog is done.
    bool activated = false;
    bool quitSeen = false;
    int exitCode = 0;
    native::Message message;
    // A box before the frame has no frame poll over it: it watches the request itself.
    const bool beforeFrame = theApplication().getMainFrameWindow() == native::noWindow;
    if (beforeFrame)
        watchTerminationBeforeFrame(handle);
    // The window also goes without a close of ours when the dialog that owns it closes.
    while (!closed && native::isWindow(handle)) {
        if (beforeFrame && startUpEndRequested())
            break;
        const int result = native::getMessage(message);
        if (result == 0) {
            quitSeen = true;
            exitCode = message.exitCode;
            break;
        }
        if (result < 0)
            break; // nothing can ever arrive (headless with an empty queue)
        native::translateMessage(message);
        native::dispatchMessage(message);
        if (!activated && !closed && native::isWindow(handle)) {
            activated = true;
            dialog->windowActivated(event);
        }
    }
    running = false;

    if (!closed) {
        // Ended by the quit message, a dead queue or the owner taking the window along:
        // what is left of the window is still ours to close.
        releaseDevice();
        if (!closedNotified) {
            closedNotified = true;
            dialog->windowClosed(event);
        }
        destroyUnlinkedWindow(handle);
        closed = 1;
    }
    giveBackToOwner(owner, handle);
    // The quit message belongs to the outer loop as well: pass it on so the program ends.
    if (quitSeen)
        native::postQuitMessage(exitCode);
    return 1;
}

void Win32Dialog::giveBackToOwner(native::WindowHandle owner, native::WindowHandle going)
{
    leaveModalStack(this);
    if (inputGivenBack)
        return;
    inputGivenBack = true;
    if (!native::isWindow(owner))
        return;
    if (!disabledByARunningDialog(owner))
        native::enableWindow(owner, true);
    // The keyboard goes back explicitly: on a display without a window manager a closed
    // window leaves it with nobody. A dialog still running above the owner keeps it, and
    // nothing is raised over it.
    const native::WindowHandle innermost = innermostModal(going);
    if (innermost != native::noWindow && innermost != owner) {
        native::setForegroundWindow(innermost);
        native::setFocus(innermost);
        return;
    }
    theApplication().setFocusedComponentId(ownerFocusId);
    native::setForegroundWindow(owner);
    native::setFocus(owner);
}

void Win32Dialog::releaseDevice() { buffers.releaseDevice(); }

void Win32Dialog::windowDestroyed() { releaseDevice(); }

int Win32Dialog::close(tyxDialog* dialog)
{
    if (dialog == nullptr || closing || closed)
        return 0;
    const native::WindowHandle handle = dialog->getHandle();
    if (!native::isWindow(handle))
        return 0;
    WindowEvent event;
    event.setId(dialog->getId());
    event.setSourceId(dialog->getId());
    if (dialog->mayClose(event) == 0)
        return 0;
    // The question may have run a loop in which another close finished the dialog.
    if (closing || closed || !native::isWindow(handle))
        return 0;
    closing = true;
    // The owner comes back before this window goes, so the activation passes to it.
    giveBackToOwner(native::getOwner(handle), handle);
    closedNotified = true;
    dialog->windowClosed(event);
    releaseDevice();
    native::destroyWindow(handle);
    closed = 1;
    closing = false;
    return 1;
}

tyxGraphics* Win32Dialog::getBackBuffer(tyxDialog* dialog)
{
    return buffers.backFittedTo(dialog);
}

int Win32Dialog::flush(int x, int y, int width, int height)
{
    return buffers.flush(x, y, width, height);
}
