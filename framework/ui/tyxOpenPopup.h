#pragma once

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
};
