#include "framework/platform/detail/WindowSystem.h"

#include "framework/platform/VirtualKey.h"
#include "framework/platform/detail/HeadlessBackend.h"
#include "framework/platform/detail/SdlBackend.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace native::detail {

namespace {

std::unique_ptr<WindowSystem>& current()
{
    static std::unique_ptr<WindowSystem> system;
    return system;
}

bool isMouseMessage(MessageCode code)
{
    return code >= MessageCode::mouseMove && code <= MessageCode::mouseWheel;
}

bool isKeyMessage(MessageCode code)
{
    return code == MessageCode::keyDown || code == MessageCode::keyUp || code == MessageCode::character;
}

// A message that carries nothing but its code.
Message messageOf(MessageCode code)
{
    Message message;
    message.code = code;
    return message;
}

void defaultUnexpectedBox(const std::string& text)
{
    std::fprintf(stderr, "unexpected modal box in headless mode: %s\n", text.c_str());
    std::abort();
}

} // namespace

WindowSystem::WindowSystem(std::unique_ptr<Backend> backend)
    : unexpectedBox(defaultUnexpectedBox), display(std::move(backend))
{
}

WindowSystem::~WindowSystem()
{
    destroyAllWindows();
}

void WindowSystem::destroyAllWindows()
{
    // Owned windows go with their owners; what is left are the top-level ones.
    while (!windows.empty())
        destroyWindow(WindowHandle{windows.begin()->first});
}

WindowSystem& WindowSystem::instance()
{
    if (!current()) {
        std::string ignored;
        start(BackendKind::headless, ignored);
    }
    return *current();
}

bool WindowSystem::isStarted()
{
    return current() != nullptr;
}

bool WindowSystem::start(BackendKind kind, std::string& error)
{
    stop();
    std::unique_ptr<Backend> backend = kind == BackendKind::sdl ? makeSdlBackend() : makeHeadlessBackend();
    if (!backend->start(error)) {
        current().reset(new WindowSystem(makeHeadlessBackend()));
        current()->setError(error);
        return false;
    }
    current().reset(new WindowSystem(std::move(backend)));
    return true;
}

void WindowSystem::stop()
{
    // The windows go while the system is still current: their procedures may call us.
    if (current())
        current()->destroyAllWindows();
    current().reset();
}

bool WindowSystem::registerClass(const WindowClass& windowClass)
{
    if (windowClass.name.empty() || windowClass.procedure == nullptr) {
        setError("a window class needs a name and a procedure");
        return false;
    }
    if (classes.count(windowClass.name) != 0) {
        setError("window class \"" + windowClass.name + "\" is already registered");
        return false;
    }
    classes[windowClass.name] = windowClass;
    return true;
}

bool WindowSystem::isClassRegistered(const std::string& name) const
{
    return classes.count(name) != 0;
}

WindowRecord* WindowSystem::find(WindowHandle window)
{
    auto found = windows.find(static_cast<std::uint32_t>(window));
    return found == windows.end() ? nullptr : found->second.get();
}

WindowRecord* WindowSystem::findOrFail(WindowHandle window)
{
    WindowRecord* record = find(window);
    if (record == nullptr)
        setError("not a window");
    return record;
}

std::vector<WindowHandle> WindowSystem::windowList() const
{
    std::vector<WindowHandle> list;
    for (const auto& entry : windows)
        if (!entry.second->destroying)
            list.push_back(entry.second->handle);
    return list;
}

WindowHandle WindowSystem::createWindow(const std::string& className, const std::string& title,
                                        std::uint32_t style, WindowHandle owner, const Rect& bounds)
{
    auto windowClass = classes.find(className);
    if (windowClass == classes.end()) {
        setError("window class \"" + className + "\" is not registered");
        return noWindow;
    }
    if (owner != noWindow && find(owner) == nullptr) {
        setError("the owner window does not exist");
        return noWindow;
    }
    auto record = std::make_unique<WindowRecord>();
    record->handle = WindowHandle{nextHandle};
    record->className = className;
    record->procedure = windowClass->second.procedure;
    record->classStyle = windowClass->second.style;
    record->title = title;
    record->style = style;
    record->owner = owner;
    record->bounds = bounds;
    if (record->bounds.width() < 1)
        record->bounds.right = record->bounds.left + 1;
    if (record->bounds.height() < 1)
        record->bounds.bottom = record->bounds.top + 1;
    if (!record->surface.create(record->bounds.width(), record->bounds.height())) {
        setError("no memory for the window surface");
        return noWindow;
    }
    record->surface.fillRect(Rect{0, 0, record->bounds.width(), record->bounds.height()}, Color{255, 255, 255});
    std::string error;
    if (!display->createWindow(*record, error)) {
        setError("the window cannot be created: " + error);
        return noWindow;
    }
    ++nextHandle;
    WindowHandle handle = record->handle;
    record->surface.setChangeListener(&WindowSystem::surfaceChanged, record.get());
    windows[static_cast<std::uint32_t>(handle)] = std::move(record);
    sendMessage(handle, messageOf(MessageCode::create));
    return handle;
}

void WindowSystem::surfaceChanged(void* context, const Rect& changed)
{
    auto* record = static_cast<WindowRecord*>(context);
    if (record->visible && !record->surfaceShownOnRequest && isStarted())
        instance().display->present(*record, changed);
}

bool WindowSystem::destroyWindow(WindowHandle window)
{
    WindowRecord* record = findOrFail(window);
    if (record == nullptr)
        return false;
    if (record->destroying)
        return true;
    record->destroying = true;
    std::vector<WindowHandle> owned;
    for (const auto& entry : windows)
        if (entry.second->owner == window)
            owned.push_back(entry.second->handle);
    for (WindowHandle child : owned)
        destroyWindow(child);
    sendMessage(window, messageOf(MessageCode::destroy));
    record = find(window);
    std::erase_if(timers, [window](const TimerRecord& timer) { return timer.window == window; });
    std::erase_if(queue, [window](const Message& message) { return message.window == window; });
    if (focused == window)
        focused = noWindow;
    if (activeWindow == window)
        activeWindow = noWindow;
    if (captured == window)
        releaseCapture();
    if (caretOwner == window) {
        caretOwner = noWindow;
        caretShown = false;
    }
    display->destroyWindow(*record);
    windows.erase(static_cast<std::uint32_t>(window));
    return true;
}

bool WindowSystem::showWindow(WindowHandle window, ShowCommand command)
{
    WindowRecord* record = findOrFail(window);
    if (record == nullptr)
        return false;
    if (command == ShowCommand::hide) {
        record->visible = false;
        display->showWindow(*record, command);
        if (focused == window)
            setFocus(record->owner);
        return true;
    }
    record->visible = true;
    record->paintPending = true;
    if (command == ShowCommand::showMaximized) {
        record->maximized = true;
        int width = 0, height = 0;
        display->screenSize(width, height);
        // Sized now, as the caller reads the client area at once; a window manager
        // may still adjust it, which arrives as a resize.
        moveWindow(window, Rect{0, 0, width, height}, true);
    }
    display->showWindow(*record, command);
    if (command != ShowCommand::showNoActivate && (record->style & windowStyle::transientPopup) == 0)
        activateAndFocus(window);
    return true;
}

void WindowSystem::resizeSurface(WindowRecord& record, int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (record.surface.width() == width && record.surface.height() == height)
        return;
    // Keep what was drawn until the next paint covers the new area.
    Surface previous;
    if (previous.create(record.surface.width(), record.surface.height()))
        previous.copyFrom(record.surface, 0, 0, record.surface.width(), record.surface.height(), 0, 0);
    record.surface.create(width, height);
    record.surface.fillRect(Rect{0, 0, width, height}, Color{255, 255, 255});
    record.surface.copyFrom(previous, 0, 0, previous.width(), previous.height(), 0, 0);
}

bool WindowSystem::moveWindow(WindowHandle window, const Rect& bounds, bool repaint)
{
    WindowRecord* record = findOrFail(window);
    if (record == nullptr)
        return false;
    Rect newBounds = bounds;
    newBounds.right = std::max(newBounds.right, newBounds.left + 1);
    newBounds.bottom = std::max(newBounds.bottom, newBounds.top + 1);
    bool resized = newBounds.width() != record->bounds.width() || newBounds.height() != record->bounds.height();
    record->bounds = newBounds;
    display->moveWindow(*record);
    if (resized) {
        resizeSurface(*record, newBounds.width(), newBounds.height());
        Message size;
        size.code = MessageCode::size;
        size.width = newBounds.width();
        size.height = newBounds.height();
        sendMessage(window, size);
    }
    if (repaint)
        invalidate(window);
    return true;
}

bool WindowSystem::enableWindow(WindowHandle window, bool enabled)
{
    WindowRecord* record = findOrFail(window);
    if (record == nullptr)
        return false;
    record->enabled = enabled;
    if (!enabled && captured == window)
        releaseCapture();
    return true;
}

bool WindowSystem::invalidate(WindowHandle window)
{
    WindowRecord* record = find(window);
    if (record == nullptr)
        return false;
    record->paintPending = true;
    return true;
}

bool WindowSystem::update(WindowHandle window)
{
    WindowRecord* record = find(window);
    if (record == nullptr)
        return false;
    if (record->paintPending && record->visible) {
        record->paintPending = false;
        sendMessage(window, messageOf(MessageCode::paint));
    }
    return true;
}

WindowHandle WindowSystem::setFocus(WindowHandle window)
{
    WindowHandle previous = focused;
    if (window != noWindow && find(window) == nullptr)
        return previous;
    if (window == previous)
        return previous;
    focused = window;
    if (previous != noWindow && find(previous) != nullptr) {
        sendMessage(previous, messageOf(MessageCode::killFocus));
    }
    if (window != noWindow && focused == window) {
        sendMessage(window, messageOf(MessageCode::setFocus));
    }
    return previous;
}

bool WindowSystem::setForeground(WindowHandle window)
{
    WindowRecord* record = findOrFail(window);
    if (record == nullptr)
        return false;
    display->raiseWindow(*record);
    if (record->visible)
        display->setInputFocus(*record);
    activateAndFocus(window);
    return true;
}

WindowHandle WindowSystem::setCapture(WindowHandle window)
{
    WindowHandle previous = captured;
    if (find(window) == nullptr)
        return previous;
    captured = window;
    display->setCapture(true);
    return previous;
}

bool WindowSystem::releaseCapture()
{
    captured = noWindow;
    display->setCapture(false);
    return true;
}

bool WindowSystem::isKeyDown(int virtualKey) const
{
    return keysDown.count(virtualKey) != 0;
}

void WindowSystem::noteInputState(const Message& message)
{
    if (!isMouseMessage(message.code) && !isKeyMessage(message.code))
        return;
    auto track = [this](int key, bool down) {
        if (down)
            keysDown.insert(key);
        else
            keysDown.erase(key);
    };
    track(vk::control, message.ctrlDown);
    track(vk::shift, message.shiftDown);
    track(vk::menu, message.altDown);
    track(vk::leftButton, message.leftButtonDown);
    track(vk::rightButton, message.rightButtonDown);
    if (message.code == MessageCode::keyDown)
        track(message.keyCode, true);
    else if (message.code == MessageCode::keyUp)
        track(message.keyCode, false);
}

bool WindowSystem::takeNext(Message& message, bool remove)
{
    display->pumpEvents(0, *this);
    if (!queue.empty()) {
        message = queue.front();
        if (remove) {
            queue.pop_front();
            noteInputState(message);
        }
        return true;
    }
    if (quitPending) {
        message = Message{};
        message.code = MessageCode::quit;
        message.exitCode = quitCode;
        message.timeMs = now();
        if (remove)
            quitPending = false;
        return true;
    }
    for (auto& entry : windows) {
        WindowRecord& record = *entry.second;
        if (record.paintPending && record.visible && !record.destroying) {
            message = Message{};
            message.window = record.handle;
            message.code = MessageCode::paint;
            message.timeMs = now();
            if (remove)
                record.paintPending = false;
            return true;
        }
    }
    std::uint64_t time = now();
    TimerRecord* due = nullptr;
    for (TimerRecord& timer : timers)
        if (timer.dueMs <= time && (due == nullptr || timer.dueMs < due->dueMs))
            due = &timer;
    if (due != nullptr) {
        message = Message{};
        message.window = due->window;
        message.code = MessageCode::timer;
        message.timerId = due->id;
        message.timerProcedure = due->procedure;
        message.timeMs = time;
        if (remove)
            due->dueMs = time + due->intervalMs;
        return true;
    }
    return false;
}

int WindowSystem::getMessage(Message& message)
{
    for (;;) {
        if (takeNext(message, true))
            return message.code == MessageCode::quit ? 0 : 1;
        if (!waitMessage())
            return -1;
    }
}

bool WindowSystem::peekMessage(Message& message, PeekMode mode)
{
    return takeNext(message, mode == PeekMode::remove);
}

bool WindowSystem::waitMessage()
{
    Message ignored;
    if (takeNext(ignored, false))
        return true;
    bool haveTimer = !timers.empty();
    std::uint64_t nextDue = 0;
    for (const TimerRecord& timer : timers)
        if (nextDue == 0 || timer.dueMs < nextDue)
            nextDue = timer.dueMs;
    if (display->kind() == BackendKind::headless) {
        if (!haveTimer) {
            setError("no message can arrive: the queue is empty and no timer is set");
            return false;
        }
        display->advanceClock(nextDue);
        return true;
    }
    int timeout = -1;
    if (haveTimer) {
        std::uint64_t time = now();
        timeout = nextDue > time ? static_cast<int>(std::min<std::uint64_t>(nextDue - time, 1u << 30)) : 0;
    }
    display->pumpEvents(timeout, *this);
    return true;
}

bool WindowSystem::translateMessage(const Message& message)
{
    if (message.code != MessageCode::keyDown || message.character == 0)
        return false;
    Message character = message;
    character.code = MessageCode::character;
    character.keyCode = static_cast<int>(message.character);
    character.character = 0;
    queue.push_front(character);
    return true;
}

std::int64_t WindowSystem::dispatchMessage(const Message& message)
{
    if (message.code == MessageCode::timer && message.timerProcedure != nullptr) {
        message.timerProcedure(message.window, message.timerId, message.timeMs);
        return 0;
    }
    WindowRecord* record = find(message.window);
    if (record == nullptr)
        return 0;
    WindowProcedure procedure = record->procedure;
    return procedure(message);
}

std::int64_t WindowSystem::sendMessage(WindowHandle window, Message message)
{
    WindowRecord* record = find(window);
    if (record == nullptr)
        return 0;
    message.window = window;
    if (message.timeMs == 0)
        message.timeMs = now();
    return record->procedure(message);
}

bool WindowSystem::postMessage(WindowHandle window, Message message)
{
    if (window != noWindow && find(window) == nullptr) {
        setError("not a window");
        return false;
    }
    message.window = window;
    if (message.timeMs == 0)
        message.timeMs = now();
    if (message.code == MessageCode::quit) {
        postQuit(message.exitCode);
        return true;
    }
    queue.push_back(message);
    return true;
}

bool WindowSystem::postInput(WindowHandle window, Message message)
{
    WindowRecord* record = findOrFail(window);
    if (record == nullptr)
        return false;
    message.window = window;
    if (isMouseMessage(message.code)) {
        // While captured every mouse message goes to the capturing window.
        if (captured != noWindow && captured != window) {
            WindowRecord* capturing = find(captured);
            if (capturing != nullptr) {
                message.x += record->bounds.left - capturing->bounds.left;
                message.y += record->bounds.top - capturing->bounds.top;
                message.window = captured;
                record = capturing;
            }
        }
        message.screenX = message.x + record->bounds.left;
        message.screenY = message.y + record->bounds.top;
        lastMouseScreen = Point{message.screenX, message.screenY};
        if (message.code == MessageCode::leftButtonDoubleClick && (record->classStyle & classStyle::doubleClicks) == 0) {
            message.code = MessageCode::leftButtonDown;
            message.clickCount = 1;
        }
        if (message.code == MessageCode::rightButtonDoubleClick && (record->classStyle & classStyle::doubleClicks) == 0) {
            message.code = MessageCode::rightButtonDown;
            message.clickCount = 1;
        }
    } else if (isKeyMessage(message.code)) {
        // Keys go to the focused window of the same program.
        if (focused != noWindow && focused != window && find(focused) != nullptr) {
            message.window = focused;
            record = find(focused);
        }
    }
    if (!record->enabled)
        return false;
    if (message.timeMs == 0)
        message.timeMs = now();
    queue.push_back(message);
    return true;
}

void WindowSystem::postQuit(int exitCode)
{
    quitPending = true;
    quitCode = exitCode;
}

bool WindowSystem::setTimer(WindowHandle window, std::uint64_t id, unsigned intervalMs, TimerProcedure procedure)
{
    if (window != noWindow && find(window) == nullptr) {
        setError("not a window");
        return false;
    }
    intervalMs = std::max(intervalMs, 1u);
    std::uint64_t due = now() + intervalMs;
    for (TimerRecord& timer : timers) {
        if (timer.window == window && timer.id == id) {
            timer.intervalMs = intervalMs;
            timer.procedure = procedure;
            timer.dueMs = due;
            return true;
        }
    }
    timers.push_back(TimerRecord{window, id, intervalMs, procedure, due});
    return true;
}

bool WindowSystem::killTimer(WindowHandle window, std::uint64_t id)
{
    auto before = timers.size();
    std::erase_if(timers, [&](const TimerRecord& timer) { return timer.window == window && timer.id == id; });
    if (timers.size() == before) {
        setError("no such timer");
        return false;
    }
    return true;
}

WindowHandle WindowSystem::modalTargetFor(WindowHandle window)
{
    // The newest enabled visible window whose owner chain reaches the disabled one.
    WindowHandle target = noWindow;
    for (const auto& entry : windows) {
        const WindowRecord& record = *entry.second;
        if (!record.visible || !record.enabled || record.destroying || record.handle == window)
            continue;
        for (WindowHandle owner = record.owner; owner != noWindow;) {
            if (owner == window) {
                target = record.handle;
                break;
            }
            WindowRecord* ownerRecord = find(owner);
            owner = ownerRecord == nullptr ? noWindow : ownerRecord->owner;
        }
    }
    return target;
}

void WindowSystem::inputArrived(Message message)
{
    const bool press = message.code == MessageCode::leftButtonDown || message.code == MessageCode::rightButtonDown ||
                       message.code == MessageCode::leftButtonDoubleClick ||
                       message.code == MessageCode::rightButtonDoubleClick;
    WindowRecord* record = find(message.window);
    if (press && record != nullptr && (record->style & windowStyle::transientPopup) == 0) {
        // A click into one of our windows takes the keyboard, as a window manager would
        // do; without one, keys typed after a closed window would go nowhere. Behind a
        // modal window the modal one takes it.
        if (!record->enabled)
            record = find(modalTargetFor(record->handle));
        if (record != nullptr && record->visible)
            display->setInputFocus(*record);
    }
    postInput(message.window, message);
}

void WindowSystem::windowActivated(WindowHandle window, bool isActive)
{
    WindowRecord* record = find(window);
    if (record == nullptr)
        return;
    if (!isActive) {
        if (activeWindow == window) {
            activeWindow = noWindow;
            postMessage(window, messageOf(MessageCode::activate));
        }
        return;
    }
    if (!record->enabled) {
        // A click on a window behind a modal one brings the modal one forward.
        WindowHandle target = modalTargetFor(window);
        if (WindowRecord* targetRecord = find(target)) {
            display->raiseWindow(*targetRecord);
            window = target;
            record = targetRecord;
        }
    }
    activateAndFocus(window);
}

void WindowSystem::activateAndFocus(WindowHandle window)
{
    if (activeWindow != window) {
        activeWindow = window;
        Message activate = messageOf(MessageCode::activate);
        activate.active = true;
        postMessage(window, activate);
    }
    setFocus(window);
}

void WindowSystem::windowResized(WindowHandle window, int width, int height)
{
    WindowRecord* record = find(window);
    if (record == nullptr)
        return;
    if (width == record->bounds.width() && height == record->bounds.height())
        return;
    record->bounds.right = record->bounds.left + std::max(width, 1);
    record->bounds.bottom = record->bounds.top + std::max(height, 1);
    resizeSurface(*record, width, height);
    Message size;
    size.code = MessageCode::size;
    size.width = width;
    size.height = height;
    postMessage(window, size);
    record->paintPending = true;
}

void WindowSystem::windowMoved(WindowHandle window, int x, int y)
{
    WindowRecord* record = find(window);
    if (record == nullptr || (record->bounds.left == x && record->bounds.top == y))
        return;
    int width = record->bounds.width();
    int height = record->bounds.height();
    record->bounds = Rect{x, y, x + width, y + height};
    Message move;
    move.code = MessageCode::move;
    move.x = x;
    move.y = y;
    postMessage(window, move);
}

void WindowSystem::closeRequested(WindowHandle window)
{
    WindowRecord* record = find(window);
    if (record == nullptr || !record->enabled)
        return;
    postMessage(window, messageOf(MessageCode::close));
}

void WindowSystem::exposed(WindowHandle window)
{
    WindowRecord* record = find(window);
    if (record != nullptr)
        display->present(*record, Rect{0, 0, record->bounds.width(), record->bounds.height()});
}

} // namespace native::detail
