/*
 * Shows a short text in a native popup window placed over a top-level window. show creates the
 * window, links it to this object through its user data and registers the tip as the owner's open
 * popup; close undoes these links and destroys the window. Messages come in through
 * tipWindowProcedure, which finds the object again and passes them to paint, popupKeyDown or
 * close.
 */
#include "framework/ui/tyxTooltip.h"

#include "framework/core/tyxPoint.h"
#include "framework/platform/Desktop.h"
#include "framework/platform/Surface.h"
#include "framework/platform/VirtualKey.h"
#include "framework/platform/Window.h"
#include "framework/ui/tyxGraphics.h"
#include "framework/ui/tyxWindow.h"

#include <algorithm>

namespace {

constexpr const char* tipClassName = "tyxTooltip";
// Room kept free above the bottom of the screen for a task bar.
constexpr int bottomAllowance = 40;

} // namespace

tyxTooltip::tyxTooltip() = default;

// An open popup would otherwise keep a pointer to this dead tip.
tyxTooltip::~tyxTooltip() { close(); }

bool tyxTooltip::isOpen() const { return native::isWindow(window) && native::isWindowVisible(window); }

void tyxTooltip::show(tyxWindow* owner, int x, int y, int width, int height, int borderOnly)
{
    if (owner == nullptr || owner->getWindow() == nullptr)
        return;
    tyxWindow* topLevel = owner->getWindow()->getTopLevelWindow();
    if (topLevel == nullptr)
        topLevel = owner->getWindow();
    // The coordinates count from the client area of the top-level window, even when owner lies
    // deeper inside it.
    tyxPoint point(x, y);
    topLevel->clientToScreen(point);
    const int screenWidth = native::getScreenWidth();
    const int screenHeight = native::getScreenHeight();
    // On a screen 1920 wide, a tip 300 wide at x 1800 moves to 1620. One wider than the screen
    // starts at 0.
    if (point.x + width - 1 > screenWidth - 1)
        point.x = std::max(0, screenWidth - width);
    // On a screen 1080 high, a tip 200 high at y 1000 moves to 841, so its last row is 1040.
    if (point.y + height - 1 > screenHeight - bottomAllowance)
        point.y = std::max(0, screenHeight - height - bottomAllowance + 1);
    // A tip already on screen stays as it is; the new position and size are dropped.
    if (isOpen())
        return;
    if (!native::isClassRegistered(tipClassName) &&
        !native::registerClass(native::WindowClass{tipClassName, &tipWindowProcedure, 0}))
        return;
    std::uint32_t style = native::windowStyle::popup | native::windowStyle::transientPopup;
    if (!borderOnly)
        style |= native::windowStyle::caption | native::windowStyle::systemMenu | native::windowStyle::thickFrame |
                 native::windowStyle::minimizeBox | native::windowStyle::maximizeBox;
    const native::WindowHandle created = native::createWindow(
        tipClassName, "", style, topLevel->getHandle(),
        native::Rect{point.x, point.y, point.x + width, point.y + height});
    if (created == native::noWindow)
        return;
    // tipWindowProcedure needs both this member and the user data, so messages sent during
    // creation get the default handling.
    window = created;
    native::setUserData(window, this);
    // One popup at a time over a window.
    topLevel->hidePopups();
    // Registered only after hidePopups, which is meant for an earlier popup and not for this one.
    ownerWindow = topLevel;
    ownerWindow->setOpenPopup(this);
    native::showWindow(window, native::ShowCommand::showNoActivate);
    paint();
}

void tyxTooltip::close()
{
    if (window == native::noWindow)
        return;
    const native::WindowHandle closing = window;
    // Cleared before anything else because destroying the window can send messages that call close
    // again; the nested call then returns at once.
    window = native::noWindow;
    tyxWindow* owner = ownerWindow;
    // Another popup may have taken the place by now, and its registration must survive.
    if (ownerWindow != nullptr && ownerWindow->getOpenPopup() == this)
        ownerWindow->setOpenPopup(nullptr);
    ownerWindow = nullptr;
    // Gone already when its owner went first.
    if (native::isWindow(closing)) {
        native::setUserData(closing, nullptr);
        // A tip the display focused hands the keys back to its window.
        if (native::getFocus() == closing && owner != nullptr && native::isWindow(owner->getHandle()))
            native::setFocus(owner->getHandle());
        native::destroyWindow(closing);
    }
}

bool tyxTooltip::popupKeyDown(int virtualKey)
{
    // True tells the caller that the key was used; keys other than Escape leave the tip open.
    if (virtualKey != native::vk::escape)
        return false;
    close();
    return true;
}

void tyxTooltip::timerFired(std::int64_t) {}

void tyxTooltip::paint()
{
    native::Surface* surface = native::isWindow(window) ? native::getWindowSurface(window) : nullptr;
    native::Rect client;
    if (surface == nullptr || !native::getClientRect(window, client))
        return;
    tyxGraphics graphics;
    graphics.getNativeGraphic()->attachDC(surface);
    // The client size is read at each painting, so the text area follows a resize. An empty text
    // leaves a plain white box.
    const tyxRect r(0, 0, client.right - client.left, client.bottom - client.top);
    graphics.setFont(u"Arial", 9, 0, 0, 0);
    graphics.fillRectWithColor(r, tyxColor(255, 255, 255));
    graphics.setForegroundColor(tyxColor(0, 0, 0));
    if (!tipText.isEmpty())
        graphics.drawTextTransparent(tipText, r, 4);
}

std::int64_t tyxTooltip::tipWindowProcedure(const native::Message& message)
{
    auto* tip = static_cast<tyxTooltip*>(native::getUserData(message.window));
    // Also turns away messages that arrive after close has cut the link.
    if (tip == nullptr || tip->window != message.window)
        return native::defaultWindowProcedure(message);
    using native::MessageCode;
    switch (message.code) {
    case MessageCode::paint:
    case MessageCode::size: tip->paint(); return 0;
    case MessageCode::keyDown: tip->popupKeyDown(message.keyCode); return 0;
    // Losing the focus closes the tip just as a close request does.
    case MessageCode::killFocus:
    case MessageCode::close:
    case MessageCode::destroy: tip->close(); return 0;
    default: return native::defaultWindowProcedure(message);
    }
}
