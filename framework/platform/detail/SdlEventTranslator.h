#pragma once
#include "framework/platform/Message.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <vector>

namespace native::detail {

// What one SDL event means to the platform.
struct TranslatedEvent {
    enum class Kind { input, activated, deactivated, resized, moved, closeRequested, exposed };
    Kind kind = Kind::input;
    Message message; // window always set; input: the whole message; resized: width, height; moved: x, y
};

// Turns SDL key, text, mouse and window events into our messages, in the form the
// window procedure reads them. Pure apart from the window table and the button state,
// so it can be fed synthetic events.
class SdlEventTranslator {
public:
    void addWindow(std::uint32_t sdlWindowId, WindowHandle window);
    void removeWindow(std::uint32_t sdlWindowId);
    WindowHandle windowFor(std::uint32_t sdlWindowId) const;

    std::vector<TranslatedEvent> translate(const SDL_Event& event);

    // 0 for keys we do not pass on.
    static int virtualKeyFor(SDL_Keycode key);
    // The character a key-down makes: Backspace, Tab, Enter, Escape, Ctrl with a letter.
    static std::uint32_t characterFor(SDL_Keycode key, std::uint16_t modifiers);

private:
    std::map<std::uint32_t, WindowHandle> windows;
    bool leftDown = false;
    bool rightDown = false;
};

} // namespace native::detail
