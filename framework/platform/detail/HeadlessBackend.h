#pragma once
#include "framework/platform/detail/Backend.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace native::detail {

// No display: windows exist only as their surfaces, input is posted by the caller and
// the clipboard is in memory. The clock is real (the loop sleeps until the next timer),
// or virtual when chosen before the start (it moves only when the loop has nothing but
// timers left, straight to the next due one).
class HeadlessBackend final : public Backend {
public:
    HeadlessBackend();
    BackendKind kind() const override { return BackendKind::headless; }
    bool start(std::string&) override { return true; }
    bool createWindow(WindowRecord&, std::string&) override { return true; }
    void destroyWindow(WindowRecord&) override {}
    void showWindow(WindowRecord&, ShowCommand) override {}
    void moveWindow(WindowRecord&) override {}
    void setTitle(WindowRecord&) override {}
    bool setIcon(WindowRecord& window, const std::string& path) override;
    void raiseWindow(WindowRecord&) override {}
    void setInputFocus(WindowRecord&) override {}
    void present(WindowRecord&, const Rect&) override {}
    void setCapture(bool) override {}
    bool pumpEvents(int, EventSink&) override { return false; }
    std::uint64_t tickCount() override;
    void advanceClock(std::uint64_t timeMs) override;
    bool setClipboardText(const std::string& utf8) override;
    bool getClipboardText(std::string& utf8) override;
    void setCursor(CursorKind) override {}
    bool getCursorPos(Point&) override { return false; }
    void screenSize(int& width, int& height) override;
    bool shellOpen(const std::string& target, std::string& error) override;

    std::vector<std::string> shellRequests;
    int screenWidth = 1280;
    int screenHeight = 1024;

private:
    bool virtualTime;
    std::chrono::steady_clock::time_point started;
    std::uint64_t clockMs = 0;
    std::string clipboard;
};

std::unique_ptr<Backend> makeHeadlessBackend();
HeadlessBackend* headlessBackend(); // the running one, or null

} // namespace native::detail
