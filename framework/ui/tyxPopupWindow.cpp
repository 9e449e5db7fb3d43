/*
 * Creates transient popup windows and prepares their client area for painting. Creation registers
 * the window class on demand, and beginPaint attaches the graphics object before it sets the font
 * and clears the area.
 */
#include "framework/ui/tyxPopupWindow.h"

#include "framework/platform/Surface.h"
#include "framework/platform/Window.h"
#include "framework/ui/tyxGraphics.h"

namespace tyxPopupWindow {

native::WindowHandle create(const char* className, native::WindowProcedure procedure, native::WindowHandle owner,
                            tyxPoint screenPoint, int width, int height, bool borderOnly)
{
    // Popups can share a class name, so registration is tried only while the class is missing.
    if (!native::isClassRegistered(className) &&
        !native::registerClass(native::WindowClass{className, procedure, 0}))
        return native::noWindow;
    std::uint32_t style = native::windowStyle::popup | native::windowStyle::transientPopup;
    if (!borderOnly)
        style |= native::windowStyle::caption | native::windowStyle::systemMenu | native::windowStyle::thickFrame |
                 native::windowStyle::minimizeBox | native::windowStyle::maximizeBox;
    // The rectangle takes edges, not sizes: a 200 by 100 popup at 50, 60 ends at 250, 160.
    return native::createWindow(
        className, "", style, owner,
        native::Rect{screenPoint.x, screenPoint.y, screenPoint.x + width, screenPoint.y + height});
}

bool beginPaint(native::WindowHandle window, tyxGraphics& graphics, tyxRect& client)
{
    // The window is checked before its surface is requested, and a failure returns false with
    // graphics and client unchanged.
    native::Surface* surface = native::isWindow(window) ? native::getWindowSurface(window) : nullptr;
    native::Rect area;
    if (surface == nullptr || !native::getClientRect(window, area))
        return false;
    graphics.getNativeGraphic()->attachDC(surface);
    client = tyxRect(0, 0, area.right - area.left, area.bottom - area.top);
    graphics.setFont(u"Arial", 9, 0, 0, 0);
    graphics.fillRectWithColor(client, tyxColor(255, 255, 255));
    return true;
}

} // namespace tyxPopupWindow
