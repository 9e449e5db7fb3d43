#pragma once
#include <cstdint>

namespace native {

// Opaque window handle; 0 is no window. Handles are never reused within a run, so a
// stale handle is simply "not a window".
enum class WindowHandle : std::uint32_t {};
constexpr WindowHandle noWindow{};

// Our message codes. The numbers follow the system the framework was first written for;
// nothing depends on them except logs.
enum class MessageCode : std::uint32_t {
    none = 0x0000,
    create = 0x0001,
    destroy = 0x0002,
    move = 0x0003,
    size = 0x0005,
    activate = 0x0006,
    setFocus = 0x0007,
    killFocus = 0x0008,
    paint = 0x000F,
    close = 0x0010,
    quit = 0x0012,
    eraseBackground = 0x0014,
    showWindow = 0x0018,
    getDialogCode = 0x0087,
    keyDown = 0x0100,
    keyUp = 0x0101,
    character = 0x0102,
    command = 0x0111,
    timer = 0x0113,
    mouseMove = 0x0200,
    leftButtonDown = 0x0201,
    leftButtonUp = 0x0202,
    leftButtonDoubleClick = 0x0203,
    rightButtonDown = 0x0204,
    rightButtonUp = 0x0205,
    rightButtonDoubleClick = 0x0206,
    mouseWheel = 0x020A,
    user = 0x0400, // first code free for the program's own messages
};

using TimerProcedure = void (*)(WindowHandle window, std::uint64_t timerId, std::uint64_t timeMs);

// One message. Only the fields of its kind are meaningful; the rest stay zero.
struct Message {
    WindowHandle window = noWindow;
    MessageCode code = MessageCode::none;

    // Mouse messages (all of them, the wheel included): client and screen coordinates.
    int x = 0;
    int y = 0;
    int screenX = 0;
    int screenY = 0;
    int clickCount = 0; // 1 for presses, 2 for double clicks
    int wheelDelta = 0; // 120 per notch, positive away from the user

    // keyDown/keyUp: the virtual-key code. character: the UTF-16 code unit typed.
    int keyCode = 0;
    // keyDown only: the character translateMessage makes of it (0 when none).
    std::uint32_t character = 0;

    // Keyboard and mouse state when the message was made.
    bool ctrlDown = false;
    bool shiftDown = false;
    bool altDown = false;
    bool leftButtonDown = false;
    bool rightButtonDown = false;

    int width = 0;  // size: new client size
    int height = 0;
    bool active = false; // activate: gained (true) or lost (false)
    std::uint32_t commandId = 0; // command
    std::uint64_t timerId = 0;   // timer
    TimerProcedure timerProcedure = nullptr; // timer: called by dispatchMessage when set
    int exitCode = 0;            // quit

    // Free parameters for user messages.
    std::uint64_t param1 = 0;
    std::int64_t param2 = 0;

    std::uint64_t timeMs = 0; // tickCount() when the message was made
};

// A window procedure handles one message for the windows of its class.
using WindowProcedure = std::int64_t (*)(const Message& message);

} // namespace native
