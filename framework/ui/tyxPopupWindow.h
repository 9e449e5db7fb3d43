#pragma once
#include "framework/core/tyxPoint.h"
#include "framework/core/tyxRect.h"
#include "framework/platform/Message.h"

class tyxGraphics;

// The transient popup windows of the drop-down list and the tooltip: made the same way,
// and painted on a white ground in the same font.
namespace tyxPopupWindow {

// Registers the class on first use and makes a popup of that size at a screen point, owned
// by owner; with borderOnly false it also gets a caption and a sizing frame. noWindow
// when the display refuses it.
native::WindowHandle create(const char* className, native::WindowProcedure procedure, native::WindowHandle owner,
                            tyxPoint screenPoint, int width, int height, bool borderOnly);

// Attaches graphics to the popup's surface, sets the popup font and clears the client
// area (left in client, at 0, 0) to white; false when there is nothing to paint on.
bool beginPaint(native::WindowHandle window, tyxGraphics& graphics, tyxRect& client);

} // namespace tyxPopupWindow
