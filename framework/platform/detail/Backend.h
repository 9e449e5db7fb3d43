#pragma once
#include "framework/platform/Input.h"
#include "framework/platform/Message.h"
#include "framework/platform/Platform.h"
#include "framework/platform/Window.h"

#include <cstdint>
#include <string>

namespace native::detail {

struct WindowRecord;

// Where a backend hands what the display reports.
class EventSink {
public:
    virtual ~EventSink() = default;
    virtual void inputArrived(Message message) = 0;   // mouse and keys
    virtual void windowActivated(WindowHandle window, bool active) = 0;
    virtual void windowResized(WindowHandle window, int width, int height) = 0;
    virtual void windowMoved(WindowHandle window, int x, int y) = 0;
    virtual void closeRequested(WindowHandle window) = 0;
    virtual void exposed(WindowHandle window) = 0;
};

// The display side of the platform. The window system keeps the windows, the queue and
// the timers; a backend only mirrors windows on a display and reports its events.
class Backend {
public:
    virtual ~Backend() = default;
    virtual BackendKind kind() const = 0;
    virtual bool start(std::string& error) = 0;

    virtual bool createWindow(WindowRecord& window, std::string& error) = 0;
    virtual void destroyWindow(WindowRecord& window) = 0;
    virtual void showWindow(WindowRecord& window, ShowCommand command) = 0;
    virtual void moveWindow(WindowRecord& window) = 0;
    virtual void setTitle(WindowRecord& window) = 0;
    virtual bool setIcon(WindowRecord& window, const std::string& path) = 0;
    virtual void raiseWindow(WindowRecord& window) = 0;
    // The display's keyboard focus to a shown window.
    virtual void setInputFocus(WindowRecord& window) = 0;
    virtual void present(WindowRecord& window, const Rect& changed) = 0;
    virtual void setCapture(bool captured) = 0;

    // Waits up to timeoutMs (negative: without limit) for display events and hands them
    // to the sink. False when no event can ever come (headless).
    virtual bool pumpEvents(int timeoutMs, EventSink& sink) = 0;
    virtual std::uint64_t tickCount() = 0;
    // Headless only: moves the virtual clock forward to timeMs, or with the real clock
    // waits until then.
    virtual void advanceClock(std::uint64_t timeMs) = 0;

    virtual bool setClipboardText(const std::string& utf8) = 0;
    virtual bool getClipboardText(std::string& utf8) = 0;
    virtual void setCursor(CursorKind kind) = 0;
    virtual bool getCursorPos(Point& screen) = 0;
    virtual void screenSize(int& width, int& height) = 0;
    // True when a window manager draws our windows' title bars (headless: never).
    virtual bool decoratesWindows() { return false; }
    virtual bool shellOpen(const std::string& target, std::string& error) = 0;
};

} // namespace native::detail
