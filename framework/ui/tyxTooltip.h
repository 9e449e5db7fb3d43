#pragma once
#include "framework/core/tyxString.h"
#include "framework/platform/Message.h"
#include "framework/ui/tyxOpenPopup.h"
#include "framework/ui/tyxTimerHandler.h"

#include <cstdint>

class tyxWindow;

// The tip popup every window owns: the text word-wrapped and centred on white in a
// borderless window of its own, owned by the top-level window, kept on the screen. The
// window is made at each show and destroyed at each close; a press elsewhere, Escape,
// focus loss or the owner's going close it, and so does destroying the tip.
class tyxTooltip : public tyxTimerHandler, public tyxOpenPopup {
public:
    tyxTooltip();
    ~tyxTooltip() override;
    tyxTooltip(const tyxTooltip&) = delete;
    tyxTooltip& operator=(const tyxTooltip&) = delete;

    void setText(const tyxString& text) { tipText = text; }
    tyxString getText() const { return tipText; }
    // x and y in the client coordinates of the window's top-level window. An open tip
    // stays as it is.
    void show(tyxWindow* owner, int x, int y, int width, int height, int borderOnly);
    void close();
    bool isOpen() const;
    native::WindowHandle getWindowHandle() const { return window; }
    void timerFired(std::int64_t timerId) override;

    bool popupKeyDown(int virtualKey) override;
    void dismissPopup() override { close(); }
    native::WindowHandle popupWindow() const override { return window; }

private:
    void paint();
    static std::int64_t tipWindowProcedure(const native::Message& message);

    native::WindowHandle window = native::noWindow;
    tyxWindow* ownerWindow = nullptr;
    tyxString tipText;
};
