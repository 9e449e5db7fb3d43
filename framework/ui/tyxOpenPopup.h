#pragma once
#include "framework/platform/Message.h"

// A modeless popup open over a window (the drop-down list's window): while it is open it
// takes the key presses addressed to that window, and the window dismisses it when it is
// pressed elsewhere, loses the focus, resizes or goes.
class tyxOpenPopup {
public:
    virtual ~tyxOpenPopup() = default;
    // true when the popup used the key.
    virtual bool popupKeyDown(int virtualKey) = 0;
    // Closes the popup as cancelled.
    virtual void dismissPopup() = 0;
    // The popup's own window: the focus moving there (the display may focus a popup as it
    // appears) does not dismiss it.
    virtual native::WindowHandle popupWindow() const { return native::noWindow; }
};
