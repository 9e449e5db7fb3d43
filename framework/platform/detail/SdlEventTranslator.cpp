#include "framework/platform/detail/SdlEventTranslator.h"

#include "framework/platform/VirtualKey.h"

namespace native::detail {

namespace {

void setModifiers(Message& message, std::uint16_t modifiers)
{
    message.ctrlDown = (modifiers & KMOD_CTRL) != 0;
    message.shiftDown = (modifiers & KMOD_SHIFT) != 0;
    message.altDown = (modifiers & KMOD_ALT) != 0;
}

// UTF-8 to UTF-16 code units; a malformed byte becomes U+FFFD.
std::vector<std::uint32_t> utf16Units(const char* text)
{
    std::vector<std::uint32_t> units;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    while (*bytes != 0) {
        std::uint32_t code = 0xFFFD;
        int length = 1;
        if (bytes[0] < 0x80) {
            code = bytes[0];
        } else if ((bytes[0] & 0xE0) == 0xC0 && (bytes[1] & 0xC0) == 0x80) {
            code = (bytes[0] & 0x1Fu) << 6 | (bytes[1] & 0x3Fu);
            length = 2;
        } else if ((bytes[0] & 0xF0) == 0xE0 && (bytes[1] & 0xC0) == 0x80 && (bytes[2] & 0xC0) == 0x80) {
            code = (bytes[0] & 0x0Fu) << 12 | (bytes[1] & 0x3Fu) << 6 | (bytes[2] & 0x3Fu);
            length = 3;
        } else if ((bytes[0] & 0xF8) == 0xF0 && (bytes[1] & 0xC0) == 0x80 && (bytes[2] & 0xC0) == 0x80 &&
                   (bytes[3] & 0xC0) == 0x80) {
            code = (bytes[0] & 0x07u) << 18 | (bytes[1] & 0x3Fu) << 12 | (bytes[2] & 0x3Fu) << 6 | (bytes[3] & 0x3Fu);
            length = 4;
        }
        bytes += length;
        if (code >= 0x10000 && code <= 0x10FFFF) {
            code -= 0x10000;
            units.push_back(0xD800 + (code >> 10));
            units.push_back(0xDC00 + (code & 0x3FF));
        } else {
            units.push_back(code);
        }
    }
    return units;
}

} // namespace

void SdlEventTranslator::addWindow(std::uint32_t sdlWindowId, WindowHandle window)
{
    windows[sdlWindowId] = window;
}

void SdlEventTranslator::removeWindow(std::uint32_t sdlWindowId)
{
    windows.erase(sdlWindowId);
}

WindowHandle SdlEventTranslator::windowFor(std::uint32_t sdlWindowId) const
{
    auto found = windows.find(sdlWindowId);
    return found == windows.end() ? noWindow : found->second;
}

int SdlEventTranslator::virtualKeyFor(SDL_Keycode key)
{
    if (key >= SDLK_a && key <= SDLK_z)
        return vk::letterA + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9)
        return vk::digit0 + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return vk::f1 + (key - SDLK_F1);
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return vk::numpad0 + 1 + (key - SDLK_KP_1);
    switch (key) {
    case SDLK_BACKSPACE: return vk::back;
    case SDLK_TAB: return vk::tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return vk::returnKey;
    case SDLK_ESCAPE: return vk::escape;
    case SDLK_SPACE: return vk::space;
    case SDLK_PAGEUP: return vk::prior;
    case SDLK_PAGEDOWN: return vk::next;
    case SDLK_END: return vk::end;
    case SDLK_HOME: return vk::home;
    case SDLK_LEFT: return vk::left;
    case SDLK_UP: return vk::up;
    case SDLK_RIGHT: return vk::right;
    case SDLK_DOWN: return vk::down;
    case SDLK_INSERT: return vk::insert;
    case SDLK_DELETE: return vk::deleteKey;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return vk::shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return vk::control;
    case SDLK_LALT:
    case SDLK_RALT: return vk::menu;
    case SDLK_PAUSE: return vk::pause;
    case SDLK_CAPSLOCK: return vk::capital;
    case SDLK_NUMLOCKCLEAR: return vk::numLock;
    case SDLK_KP_0: return vk::numpad0;
    case SDLK_KP_MULTIPLY: return vk::multiply;
    case SDLK_KP_PLUS: return vk::add;
    case SDLK_KP_MINUS: return vk::subtract;
    case SDLK_KP_PERIOD: return vk::decimal;
    case SDLK_KP_DIVIDE: return vk::divide;
    case SDLK_SEMICOLON: return vk::oem1;
    case SDLK_EQUALS: return vk::oemPlus;
    case SDLK_COMMA: return vk::oemComma;
    case SDLK_MINUS: return vk::oemMinus;
    case SDLK_PERIOD: return vk::oemPeriod;
    case SDLK_SLASH: return vk::oem2;
    case SDLK_BACKQUOTE: return vk::oem3;
    case SDLK_LEFTBRACKET: return vk::oem4;
    case SDLK_BACKSLASH: return vk::oem5;
    case SDLK_RIGHTBRACKET: return vk::oem6;
    case SDLK_QUOTE: return vk::oem7;
    default: return 0;
    }
}

std::uint32_t SdlEventTranslator::characterFor(SDL_Keycode key, std::uint16_t modifiers)
{
    switch (key) {
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    case SDLK_ESCAPE: return 27;
    default: break;
    }
    // Ctrl with a letter gives no text event: make its control character (Ctrl+A is 1).
    if ((modifiers & KMOD_CTRL) != 0 && (modifiers & KMOD_ALT) == 0 && key >= SDLK_a && key <= SDLK_z)
        return static_cast<std::uint32_t>(key - SDLK_a + 1);
    return 0;
}

std::vector<TranslatedEvent> SdlEventTranslator::translate(const SDL_Event& event)
{
    std::vector<TranslatedEvent> result;
    auto input = [&](std::uint32_t sdlWindow, MessageCode code) -> Message* {
        WindowHandle window = windowFor(sdlWindow);
        if (window == noWindow)
            return nullptr;
        TranslatedEvent translated;
        translated.message.window = window;
        translated.message.code = code;
        result.push_back(translated);
        return &result.back().message;
    };
    auto windowEvent = [&](TranslatedEvent::Kind kind) -> Message* {
        WindowHandle window = windowFor(event.window.windowID);
        if (window == noWindow)
            return nullptr;
        TranslatedEvent translated;
        translated.kind = kind;
        translated.message.window = window;
        result.push_back(translated);
        return &result.back().message;
    };

    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        int key = virtualKeyFor(event.key.keysym.sym);
        if (key == 0)
            break;
        bool down = event.type == SDL_KEYDOWN;
        Message* message = input(event.key.windowID, down ? MessageCode::keyDown : MessageCode::keyUp);
        if (message == nullptr)
            break;
        message->keyCode = key;
        setModifiers(*message, event.key.keysym.mod);
        message->leftButtonDown = leftDown;
        message->rightButtonDown = rightDown;
        if (down)
            message->character = characterFor(event.key.keysym.sym, event.key.keysym.mod);
        break;
    }
    case SDL_TEXTINPUT: {
        std::uint16_t modifiers = static_cast<std::uint16_t>(SDL_GetModState());
        for (std::uint32_t unit : utf16Units(event.text.text)) {
            // Under Ctrl a letter comes from the key-down already.
            if ((modifiers & KMOD_CTRL) != 0 && (modifiers & KMOD_ALT) == 0 && unit < 0x80 &&
                ((unit >= 'a' && unit <= 'z') || (unit >= 'A' && unit <= 'Z')))
                continue;
            Message* message = input(event.text.windowID, MessageCode::character);
            if (message == nullptr)
                break;
            message->keyCode = static_cast<int>(unit);
            setModifiers(*message, modifiers);
        }
        break;
    }
    case SDL_MOUSEMOTION: {
        Message* message = input(event.motion.windowID, MessageCode::mouseMove);
        if (message == nullptr)
            break;
        message->x = event.motion.x;
        message->y = event.motion.y;
        message->leftButtonDown = (event.motion.state & SDL_BUTTON_LMASK) != 0;
        message->rightButtonDown = (event.motion.state & SDL_BUTTON_RMASK) != 0;
        setModifiers(*message, static_cast<std::uint16_t>(SDL_GetModState()));
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        bool left = event.button.button == SDL_BUTTON_LEFT;
        if (!left && event.button.button != SDL_BUTTON_RIGHT)
            break;
        bool down = event.type == SDL_MOUSEBUTTONDOWN;
        // SDL counts clicks: every second one of a quick series is a double click.
        bool doubleClick = down && event.button.clicks >= 2 && event.button.clicks % 2 == 0;
        MessageCode code = left ? (down ? (doubleClick ? MessageCode::leftButtonDoubleClick : MessageCode::leftButtonDown)
                                        : MessageCode::leftButtonUp)
                                : (down ? (doubleClick ? MessageCode::rightButtonDoubleClick
                                                       : MessageCode::rightButtonDown)
                                        : MessageCode::rightButtonUp);
        (left ? leftDown : rightDown) = down;
        Message* message = input(event.button.windowID, code);
        if (message == nullptr)
            break;
        message->x = event.button.x;
        message->y = event.button.y;
        message->clickCount = down ? (doubleClick ? 2 : 1) : 0;
        message->leftButtonDown = leftDown;
        message->rightButtonDown = rightDown;
        setModifiers(*message, static_cast<std::uint16_t>(SDL_GetModState()));
        break;
    }
    case SDL_MOUSEWHEEL: {
        if (event.wheel.y == 0)
            break;
        Message* message = input(event.wheel.windowID, MessageCode::mouseWheel);
        if (message == nullptr)
            break;
        int notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        message->wheelDelta = notches * 120;
        message->x = event.wheel.mouseX;
        message->y = event.wheel.mouseY;
        message->leftButtonDown = leftDown;
        message->rightButtonDown = rightDown;
        setModifiers(*message, static_cast<std::uint16_t>(SDL_GetModState()));
        break;
    }
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: windowEvent(TranslatedEvent::Kind::activated); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: windowEvent(TranslatedEvent::Kind::deactivated); break;
        case SDL_WINDOWEVENT_CLOSE: windowEvent(TranslatedEvent::Kind::closeRequested); break;
        case SDL_WINDOWEVENT_EXPOSED: windowEvent(TranslatedEvent::Kind::exposed); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (Message* message = windowEvent(TranslatedEvent::Kind::resized)) {
                message->width = event.window.data1;
                message->height = event.window.data2;
            }
            break;
        case SDL_WINDOWEVENT_MOVED:
            if (Message* message = windowEvent(TranslatedEvent::Kind::moved)) {
                message->x = event.window.data1;
                message->y = event.window.data2;
            }
            break;
        default: break;
        }
        break;
    default: break;
    }
    return result;
}

} // namespace native::detail
