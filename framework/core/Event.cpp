#include "framework/core/Event.h"

ActionEvent ActionEvent::menuCommand(std::uint64_t param1, native::WindowHandle window, bool ctrl, bool shift)
{
    ActionEvent event;
    event.id = static_cast<std::int64_t>(param1 & 0xFFFFu);
    event.window = window;
    event.ctrlDown = ctrl ? 1 : 0;
    event.shiftDown = shift ? 1 : 0;
    return event;
}

KeyEvent KeyEvent::typedCharacter(std::int32_t characterCode, bool ctrl, bool shift)
{
    KeyEvent event;
    // Only control characters are raised: a printable character typed with Control held
    // (AltGr reports Control on some layouts) stays the character it is.
    const bool controlCharacter = characterCode > 0 && characterCode < 32;
    event.keyCode = ctrl && controlCharacter ? characterCode + 64 : characterCode;
    event.keyChar = static_cast<char16_t>(event.keyCode);
    event.ctrlDown = ctrl ? 1 : 0;
    event.shiftDown = shift ? 1 : 0;
    return event;
}
