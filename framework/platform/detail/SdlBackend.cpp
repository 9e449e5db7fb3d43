/*
 * Mirrors the window system's records as SDL windows and turns SDL's events into calls on the
 * sink. start must succeed before a window is made; createWindow then stores the SDL window in the
 * record and registers its id with the translator, so later calls find the window and events find
 * the handle. Pixels travel the other way: drawing collects in the record's cairo surface, and
 * present copies the changed part to the screen. Programs launched by shellOpen are remembered and
 * collected during later event pumps.
 */
#include "framework/platform/detail/SdlBackend.h"

#include "framework/platform/Image.h"
#include "framework/platform/detail/SdlEventTranslator.h"
#include "framework/platform/detail/WindowSystem.h"
#include "framework/platform/detail/XConnectionLoss.h"
#include "framework/platform/detail/XWakeupErrorFilter.h"

#include <SDL.h>
#include <cairo.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <vector>

// POSIX leaves this declaration to the program. shellOpen passes it on so that the child sees the
// same display and session settings.
extern char** environ;

namespace native::detail {

namespace {

// Null once destroyWindow has run, which is why callers test the result before they use it.
SDL_Window* sdlWindow(const WindowRecord& record)
{
    return static_cast<SDL_Window*>(record.backendWindow);
}

// Owns the cursors and SDL's video start, and keeps the ids of launched programs. The SDL windows
// themselves hang on the records and are released through destroyWindow.
class SdlBackend final : public Backend {
public:
    ~SdlBackend() override;
    BackendKind kind() const override { return BackendKind::sdl; }
    bool start(std::string& error) override;
    bool createWindow(WindowRecord& window, std::string& error) override;
    void destroyWindow(WindowRecord& window) override;
    void showWindow(WindowRecord& window, ShowCommand command) override;
    void moveWindow(WindowRecord& window) override;
    void setTitle(WindowRecord& window) override;
    bool setIcon(WindowRecord& window, const std::string& path) override;
    void raiseWindow(WindowRecord& window) override;
    void setInputFocus(WindowRecord& window) override;
    void present(WindowRecord& window, const Rect& changed) override;
    void setCapture(bool captured) override;
    bool pumpEvents(int timeoutMs, EventSink& sink) override;
    std::uint64_t tickCount() override { return SDL_GetTicks64(); }
    // Real time cannot be moved, and the waiting is done by the timeout of pumpEvents.
    void advanceClock(std::uint64_t) override {}
    bool setClipboardText(const std::string& utf8) override;
    bool getClipboardText(std::string& utf8) override;
    void setCursor(CursorKind kind) override;
    bool getCursorPos(Point& screen) override;
    void screenSize(int& width, int& height) override;
    bool decoratesWindows() override;
    bool shellOpen(const std::string& target, std::string& error) override;

private:
    void deliver(const SDL_Event& event, EventSink& sink);
    void reapChildren();

    // Set only after SDL's video is up, so the destructor undoes nothing that start did not
    // finish.
    bool started = false;
    SdlEventTranslator translator;
    std::map<CursorKind, SDL_Cursor*> cursors;
    // Launched processes whose end has not yet been collected.
    std::vector<pid_t> children;
};

SdlBackend::~SdlBackend()
{
    // Cursors belong to the video driver, so they are freed while it still runs.
    for (auto& entry : cursors)
        SDL_FreeCursor(entry.second);
    if (started) {
        SDL_StopTextInput();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        removeXWakeupErrorFilter();
        removeXConnectionLossHandler();
    }
    // One pass without waiting: a program that is still open is neither stopped nor waited for.
    reapChildren();
}

bool SdlBackend::start(std::string& error)
{
    // Without this SDL recreates X windows for a renderer and drops the owner hint.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // By default SDL asks an X11 compositor to step aside for its windows; "0" leaves desktop
    // compositing on. The next hint lets the click that focuses a window also arrive as a press
    // instead of being swallowed.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Before SDL's video starts: SDL chains its own handler to ours and puts ours back
    // before it closes its connections, where the last such error may still arrive.
    installXWakeupErrorFilter();
    installXConnectionLossHandler();
    // A failed start takes both handlers out again here, because started stays false and the
    // destructor then skips them.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        removeXWakeupErrorFilter();
        removeXConnectionLossHandler();
        error = std::string("SDL cannot start its video: ") + SDL_GetError();
        return false;
    }
    started = true;
    // SDL reports typed characters as text events only while text input is on, so it stays on
    // until the destructor.
    SDL_StartTextInput();
    return true;
}

bool SdlBackend::createWindow(WindowRecord& window, std::string& error)
{
    // Hidden at first, so that nothing appears before showWindow.
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if ((window.style & windowStyle::thickFrame) != 0)
        flags |= SDL_WINDOW_RESIZABLE;
    // caption consists of two bits, so both must be set: a style with only 0x00800000 gives a
    // nonzero mask result but still makes a borderless window.
    if ((window.style & windowStyle::caption) != windowStyle::caption)
        flags |= SDL_WINDOW_BORDERLESS;
    // Tested before the owner, since a popup usually has one too. On X11 the popup flag takes the
    // window out of the window manager's hands.
    if ((window.style & windowStyle::transientPopup) != 0)
        flags |= SDL_WINDOW_POPUP_MENU | SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR;
    else if (window.owner != noWindow)
        flags |= SDL_WINDOW_SKIP_TASKBAR; // owned windows stay off the taskbar
    SDL_Window* created = SDL_CreateWindow(window.title.c_str(), window.bounds.left, window.bounds.top,
                                           window.bounds.width(), window.bounds.height(), flags);
    if (created == nullptr) {
        error = SDL_GetError();
        return false;
    }
    window.backendWindow = created;
    // SDL events name a window by this id, and the translator needs the pair to put our handle in
    // the message.
    translator.addWindow(SDL_GetWindowID(created), window.handle);
    return true;
}

void SdlBackend::destroyWindow(WindowRecord& window)
{
    if (SDL_Window* native = sdlWindow(window)) {
        // The id can be asked only while the SDL window lives, so it is removed before the
        // destroy. Clearing the pointer afterwards makes a second call do nothing.
        translator.removeWindow(SDL_GetWindowID(native));
        SDL_DestroyWindow(native);
        window.backendWindow = nullptr;
    }
}

void SdlBackend::showWindow(WindowRecord& window, ShowCommand command)
{
    SDL_Window* native = sdlWindow(window);
    if (native == nullptr)
        return;
    if (command == ShowCommand::hide) {
        SDL_HideWindow(native);
        return;
    }
    if (window.owner != noWindow) {
        // The owner is looked up by handle, as it may be gone or have no SDL window; the window is
        // then shown without the hint.
        WindowRecord* owner = WindowSystem::instance().find(window.owner);
        if (owner != nullptr && sdlWindow(*owner) != nullptr)
            SDL_SetWindowModalFor(native, sdlWindow(*owner)); // only a hint to the window manager
    }
    SDL_ShowWindow(native);
    if (command == ShowCommand::showMaximized)
        SDL_MaximizeWindow(native);
    // A raise may bring the keyboard focus along, so popups and showNoActivate go without it.
    if (command != ShowCommand::showNoActivate && (window.style & windowStyle::transientPopup) == 0)
        SDL_RaiseWindow(native);
    // A paint to come puts its pixels on the screen itself; until then the older pixels
    // would only show for an instant.
    if (!window.paintPending)
        present(window, Rect{0, 0, window.bounds.width(), window.bounds.height()});
}

// The record already holds the new bounds. Position and size are both sent, whichever of them
// changed.
void SdlBackend::moveWindow(WindowRecord& window)
{
    SDL_Window* native = sdlWindow(window);
    if (native == nullptr)
        return;
    SDL_SetWindowPosition(native, window.bounds.left, window.bounds.top);
    SDL_SetWindowSize(native, window.bounds.width(), window.bounds.height());
}

void SdlBackend::setTitle(WindowRecord& window)
{
    if (SDL_Window* native = sdlWindow(window))
        SDL_SetWindowTitle(native, window.title.c_str());
}

bool SdlBackend::setIcon(WindowRecord& window, const std::string& path)
{
    std::shared_ptr<const Image> image = Image::loadCached(path);
    SDL_Window* native = sdlWindow(window);
    if (image == nullptr || native == nullptr)
        return false;
    // The format puts alpha in the top byte of each 32-bit value, then red, green and blue: alpha
    // 255 with 16, 32, 48 is packed below as 0xFF102030.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, image->width(), image->height(), 32, SDL_PIXELFORMAT_ARGB8888);
    if (icon == nullptr)
        return false;
    for (int y = 0; y < image->height(); ++y) {
        // The pitch counts bytes and may be larger than four times the width, so the row start is
        // found on a byte pointer before the cast.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(icon->pixels) + y * icon->pitch);
        for (int x = 0; x < image->width(); ++x) {
            Color color = image->pixel(x, y);
            row[x] = static_cast<Uint32>(image->alpha(x, y)) << 24 | static_cast<Uint32>(color.red) << 16 |
                     static_cast<Uint32>(color.green) << 8 | color.blue;
        }
    }
    // SDL makes its own copy of the icon, so the surface can be freed right after.
    SDL_SetWindowIcon(native, icon);
    SDL_FreeSurface(icon);
    return true;
}

void SdlBackend::raiseWindow(WindowRecord& window)
{
    if (SDL_Window* native = sdlWindow(window))
        SDL_RaiseWindow(native);
}

// A hidden window is passed over because X11 answers a focus request for an unmapped window with
// an error; a window that already has the keyboard is not asked again.
void SdlBackend::setInputFocus(WindowRecord& window)
{
    SDL_Window* native = sdlWindow(window);
    // With a window manager a raise asks it for the focus; without one only this call
    // gives the keyboard to the window (on X11 an XSetInputFocus; a no-op on Wayland).
    if (native != nullptr && window.visible && SDL_GetKeyboardFocus() != native)
        SDL_SetWindowInputFocus(native);
}

// Copies one part of the record's surface to the same place in the SDL window. A hidden window is
// skipped, and showWindow presents the whole client area later unless a paint is pending.
void SdlBackend::present(WindowRecord& window, const Rect& changed)
{
    SDL_Window* native = sdlWindow(window);
    if (native == nullptr || !window.visible || changed.isEmpty())
        return;
    // Fetched anew for each present, because a resize makes the earlier window surface invalid.
    SDL_Surface* screen = SDL_GetWindowSurface(native);
    auto* pixels = static_cast<cairo_surface_t*>(window.surface.cairoSurface());
    if (screen == nullptr || pixels == nullptr)
        return;
    // Cairo may hold back drawing; the flush makes its memory current before it is read directly.
    cairo_surface_flush(pixels);
    // Wraps cairo's memory without copying it, so freeing the source leaves the pixels alone.
    // RGB888 carries no alpha, so the blit overwrites the screen instead of blending with it.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(pixels), cairo_image_surface_get_width(pixels),
        cairo_image_surface_get_height(pixels), 32, cairo_image_surface_get_stride(pixels), SDL_PIXELFORMAT_RGB888);
    if (source == nullptr)
        return;
    SDL_Rect area{changed.left, changed.top, changed.width(), changed.height()};
    // The blit writes its clipped rectangle back into the target, so it gets a copy and area stays
    // intact for the update. A change of 10, 20, 110, 70 gives x 10, y 20, width 100, height 50 in
    // both.
    SDL_Rect target = area;
    SDL_BlitSurface(source, &area, screen, &target);
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurfaceRects(native, &area, 1);
}

void SdlBackend::setCapture(bool captured)
{
    SDL_CaptureMouse(captured ? SDL_TRUE : SDL_FALSE);
}

void SdlBackend::deliver(const SDL_Event& event, EventSink& sink)
{
    // The translator answers with a list, so one SDL event can lead to several sink calls or to
    // none.
    for (const TranslatedEvent& translated : translator.translate(event)) {
        const Message& message = translated.message;
        switch (translated.kind) {
        case TranslatedEvent::Kind::input: sink.inputArrived(message); break;
        case TranslatedEvent::Kind::activated: sink.windowActivated(message.window, true); break;
        case TranslatedEvent::Kind::deactivated: sink.windowActivated(message.window, false); break;
        case TranslatedEvent::Kind::resized: sink.windowResized(message.window, message.width, message.height); break;
        case TranslatedEvent::Kind::moved: sink.windowMoved(message.window, message.x, message.y); break;
        case TranslatedEvent::Kind::closeRequested: sink.closeRequested(message.window); break;
        case TranslatedEvent::Kind::exposed: sink.exposed(message.window); break;
        }
    }
}

// Waits for at most one event, then drains what else is queued without waiting. With a timeout of
// 50, an event after 10 ms ends the wait at once; with 0 only the drain runs. The result is true
// even when nothing arrived, since a display can always report something later.
bool SdlBackend::pumpEvents(int timeoutMs, EventSink& sink)
{
    reapChildren();
    SDL_Event event;
    if (timeoutMs != 0) {
        int got = timeoutMs < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, timeoutMs);
        if (got != 0)
            deliver(event, sink);
    }
    while (SDL_PollEvent(&event) != 0)
        deliver(event, sink);
    return true;
}

bool SdlBackend::setClipboardText(const std::string& utf8)
{
    return SDL_SetClipboardText(utf8.c_str()) == 0;
}

bool SdlBackend::getClipboardText(std::string& utf8)
{
    if (SDL_HasClipboardText() != SDL_TRUE)
        return false;
    char* text = SDL_GetClipboardText();
    if (text == nullptr)
        return false;
    // Empty text is reported as no text and leaves utf8 alone. The text is copied before SDL_free,
    // as SDL allocated it and expects it back.
    bool any = text[0] != 0;
    if (any)
        utf8 = text;
    SDL_free(text);
    return any;
}

void SdlBackend::setCursor(CursorKind kind)
{
    SDL_SystemCursor id = SDL_SYSTEM_CURSOR_ARROW;
    switch (kind) {
    case CursorKind::arrow: id = SDL_SYSTEM_CURSOR_ARROW; break;
    case CursorKind::sizeAll: id = SDL_SYSTEM_CURSOR_SIZEALL; break;
    case CursorKind::hand: id = SDL_SYSTEM_CURSOR_HAND; break;
    case CursorKind::wait: id = SDL_SYSTEM_CURSOR_WAIT; break;
    case CursorKind::sizeNWSE: id = SDL_SYSTEM_CURSOR_SIZENWSE; break;
    case CursorKind::sizeNS: id = SDL_SYSTEM_CURSOR_SIZENS; break;
    case CursorKind::sizeNESW: id = SDL_SYSTEM_CURSOR_SIZENESW; break;
    case CursorKind::sizeWE: id = SDL_SYSTEM_CURSOR_SIZEWE; break;
    case CursorKind::textBeam: id = SDL_SYSTEM_CURSOR_IBEAM; break;
    }
    // The first use of a kind inserts a null entry, which the reference then fills, so each cursor
    // is made once and kept for the destructor. If SDL cannot make it, the entry stays null, the
    // current cursor remains and the next call tries again.
    SDL_Cursor*& cursor = cursors[kind];
    if (cursor == nullptr)
        cursor = SDL_CreateSystemCursor(id);
    if (cursor != nullptr)
        SDL_SetCursor(cursor);
}

bool SdlBackend::getCursorPos(Point& screen)
{
    SDL_GetGlobalMouseState(&screen.x, &screen.y);
    return true;
}

void SdlBackend::screenSize(int& width, int& height)
{
    SDL_DisplayMode mode;
    // Only the first display is asked; when SDL cannot describe it, callers still get a usable
    // size.
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        width = mode.w;
        height = mode.h;
    } else {
        width = 1024;
        height = 768;
    }
}

// Ask only after start: before that there is no driver, and the false answer would be kept for the
// rest of the run.
bool SdlBackend::decoratesWindows()
{
    // A window manager that starts later is not seen: a kiosk keeps what it started with.
    static const bool decorated = [] {
        const char* driver = SDL_GetCurrentVideoDriver();
        if (driver == nullptr)
            return false;
        if (std::strcmp(driver, "x11") == 0)
            return xWindowManagerRuns();
        // A Wayland compositor decorates; the dummy driver shows nothing at all.
        return std::strcmp(driver, "wayland") == 0;
    }();
    return decorated;
}

bool SdlBackend::shellOpen(const std::string& target, std::string& error)
{
    // A target that starts with "-" would be read as an option.
    std::string argument = target[0] == '-' ? "./" + target : target;
    char program[] = "xdg-open";
    // The argument list needs writable strings and a closing null. No shell takes part, so spaces
    // or quotes in the target stay within one argument.
    char* arguments[] = {program, argument.data(), nullptr};
    pid_t child = 0;
    // The error comes back as the return value, not through errno. Success means only that the
    // program was launched; whether it could open the target is not learned here.
    int failure = posix_spawnp(&child, program, nullptr, nullptr, arguments, environ);
    if (failure != 0) {
        error = std::string("xdg-open cannot be started: ") + std::strerror(failure);
        return false;
    }
    children.push_back(child);
    return true;
}

void SdlBackend::reapChildren()
{
    // waitpid gives 0 for a child that still runs, which keeps it in the list. Its own id means it
    // has ended and is now collected, and -1 means there is nothing to wait for; both drop the
    // entry. Without this pass, ended children would remain as zombies.
    std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

} // namespace

// Construction touches no display; that begins with start.
std::unique_ptr<Backend> makeSdlBackend()
{
    return std::make_unique<SdlBackend>();
}

} // namespace native::detail
