#pragma once
#include "framework/platform/MessageQueue.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Surface.h"
#include "framework/platform/detail/Backend.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace native::detail {

struct WindowRecord {
    WindowHandle handle = noWindow;
    std::string className;
    WindowProcedure procedure = nullptr;
    std::uint32_t classStyle = 0;
    std::string title;
    std::uint32_t style = 0;
    WindowHandle owner = noWindow;
    Rect bounds;              // client area in screen coordinates
    void* userData = nullptr; // the framework's object
    bool visible = false;
    bool enabled = true;
    bool maximized = false;
    bool paintPending = false;
    bool destroying = false;
    bool surfaceShownOnRequest = false; // drawing on the surface is shown by showWindowSurface only
    Surface surface;
    void* backendWindow = nullptr; // the backend's own window object
};

struct TimerRecord {
    WindowHandle window = noWindow;
    std::uint64_t id = 0;
    unsigned intervalMs = 0;
    TimerProcedure procedure = nullptr;
    std::uint64_t dueMs = 0;
};

// The platform's state: window classes, windows, the queue, timers, focus, capture,
// caret and key state, over one backend. One instance per run, made by initialize or
// by the first platform call.
class WindowSystem final : public EventSink {
public:
    static WindowSystem& instance();
    static bool start(BackendKind kind, std::string& error);
    static void stop();
    static bool isStarted();

    Backend& backend() { return *display; }
    void setError(std::string text) { lastError = std::move(text); }
    const std::string& error() const { return lastError; }

    // Classes and windows.
    bool registerClass(const WindowClass& windowClass);
    bool isClassRegistered(const std::string& name) const;
    WindowHandle createWindow(const std::string& className, const std::string& title, std::uint32_t style,
                              WindowHandle owner, const Rect& bounds);
    bool destroyWindow(WindowHandle window);
    void destroyAllWindows();
    WindowRecord* find(WindowHandle window);
    std::vector<WindowHandle> windowList() const;
    bool showWindow(WindowHandle window, ShowCommand command);
    bool moveWindow(WindowHandle window, const Rect& bounds, bool repaint);
    bool enableWindow(WindowHandle window, bool enabled);
    bool invalidate(WindowHandle window);
    bool update(WindowHandle window);

    // Focus, capture, caret, keys.
    WindowHandle setFocus(WindowHandle window);
    // Raised, the display's keyboard focus, active and focused.
    bool setForeground(WindowHandle window);
    WindowHandle focus() const { return focused; }
    WindowHandle active() const { return activeWindow; }
    WindowHandle setCapture(WindowHandle window);
    bool releaseCapture();
    WindowHandle capture() const { return captured; }
    bool isKeyDown(int virtualKey) const;
    CursorKind cursor = CursorKind::arrow;
    WindowHandle caretOwner = noWindow;
    bool caretShown = false;
    Point caretPosition;
    Point lastMouseScreen;

    // Queue and timers.
    int getMessage(Message& message);
    bool peekMessage(Message& message, PeekMode mode);
    bool waitMessage();
    bool translateMessage(const Message& message);
    std::int64_t dispatchMessage(const Message& message);
    std::int64_t sendMessage(WindowHandle window, Message message);
    bool postMessage(WindowHandle window, Message message);
    bool postInput(WindowHandle window, Message message);
    void postQuit(int exitCode);
    bool setTimer(WindowHandle window, std::uint64_t id, unsigned intervalMs, TimerProcedure procedure);
    bool killTimer(WindowHandle window, std::uint64_t id);
    std::uint64_t now() { return display->tickCount(); }

    // Headless answers.
    std::deque<ModalAnswer> answers;
    UnexpectedBoxHandler unexpectedBox;

    // EventSink
    void inputArrived(Message message) override;
    void windowActivated(WindowHandle window, bool isActive) override;
    void windowResized(WindowHandle window, int width, int height) override;
    void windowMoved(WindowHandle window, int x, int y) override;
    void closeRequested(WindowHandle window) override;
    void exposed(WindowHandle window) override;

    ~WindowSystem() override;

private:
    explicit WindowSystem(std::unique_ptr<Backend> backend);
    bool takeNext(Message& message, bool remove);
    void noteInputState(const Message& message);
    void resizeSurface(WindowRecord& record, int width, int height);
    static void surfaceChanged(void* context, const Rect& changed);
    WindowHandle modalTargetFor(WindowHandle window);
    // find, with "not a window" as the last error when there is none.
    WindowRecord* findOrFail(WindowHandle window);
    // Makes the window the active one (posting activate when it was not) and gives it focus.
    void activateAndFocus(WindowHandle window);

    std::unique_ptr<Backend> display;
    std::string lastError;
    std::map<std::string, WindowClass> classes;
    std::map<std::uint32_t, std::unique_ptr<WindowRecord>> windows; // creation order
    std::uint32_t nextHandle = 1;
    std::deque<Message> queue;
    bool quitPending = false;
    int quitCode = 0;
    std::vector<TimerRecord> timers;
    WindowHandle focused = noWindow;
    WindowHandle activeWindow = noWindow;
    WindowHandle captured = noWindow;
    std::set<int> keysDown; // virtual keys held, as of the last input message taken
};

} // namespace native::detail
