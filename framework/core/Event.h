#pragma once
#include "framework/core/tyxObject.h"
#include "framework/core/tyxString.h"
#include "framework/platform/Message.h"

#include <cstdint>

// Input and notification events. Each is built on the stack of the code that raises it,
// handed by reference to one handler and gone when that call returns: a handler that needs
// a value later copies it. Fields are filled directly by the raising code.
class Event : public tyxObject {
public:
    Event() = default;
    Event(const Event& other) = default;
    Event& operator=(const Event& other) = default;

    std::int64_t getId() const { return id; }
    void setId(std::int64_t newId) { id = newId; }
    std::int64_t getSourceId() const { return sourceId; }
    void setSourceId(std::int64_t newSourceId) { sourceId = newSourceId; }

    // The event or command id: the component id for mouse, focus and window events and
    // button clicks, a native menu's command id, or a code chosen by the raising screen.
    std::int64_t id = 0;
    // The component that raised it; -1 when no component did (native menu commands).
    std::int64_t sourceId = -1;
    std::int32_t x = 0; // client coordinates of the receiving window
    std::int32_t y = 0;
    std::int32_t screenX = 0;
    std::int32_t screenY = 0;
    tyxString text;  // a field's content, the chosen item's text, a button's command
    tyxString value; // the value or key going with it, such as a chosen item's value
    native::WindowHandle window = native::noWindow;
    std::int32_t keyCode = 0; // virtual-key code, or the typed character (+64 with Ctrl)
    char16_t keyChar = 0;     // typed characters only
    std::int32_t ctrlDown = 0;
    std::int32_t shiftDown = 0;
    std::int32_t leftButtonDown = 0;  // mouse moves only
    std::int32_t rightButtonDown = 0; // mouse moves only
    // Mouse data kept here rather than in MouseEvent because the grids' press handlers
    // receive a plain Event and read them. clickCount: 1 for a press of either button,
    // 2 for a left double click, else 0. wheelDelta: 120 per notch, positive away from
    // the user.
    std::int32_t clickCount = 0;
    std::int32_t wheelDelta = 0;
    // Extra payload some widgets attach (an icon's id text, two numbers).
    tyxString text2;
    std::int64_t value1 = 0;
    std::int64_t value2 = 0;
};

// A command: button, check box, tool, menu command, Enter in a text field, list clicks.
// Dashboards dispatch on actionCommand with tyxString::equalsIgnoreCase.
class ActionEvent : public Event {
public:
    // A native menu command: id = the low 16 bits of the command's first parameter;
    // sourceId stays -1 because no component raised it.
    static ActionEvent menuCommand(std::uint64_t param1, native::WindowHandle window, bool ctrl, bool shift);

    tyxString actionCommand;
};

// Mouse moves, presses, releases, double clicks and wheel turns (clickCount and
// wheelDelta live in Event).
class MouseEvent : public Event {
};

// Key presses and typed characters.
class KeyEvent : public Event {
public:
    // A typed character. With Control held a control character is raised by 64, so
    // Ctrl+C (code 3) arrives as 67 'C'; keyChar carries the same code.
    static KeyEvent typedCharacter(std::int32_t characterCode, bool ctrl, bool shift);
};

// Focus gained or lost; both windows are given either way.
class FocusEvent : public Event {
public:
    native::WindowHandle gainingWindow = native::noWindow;
    native::WindowHandle losingWindow = native::noWindow;
};

// Window opening, activation, closing and closed.
class WindowEvent : public Event {
};

// An edited value; row and column name the cell of a grid or table, 0 elsewhere.
class ChangeEvent : public Event {
public:
    std::int64_t row = 0;
    std::int64_t column = 0;
    tyxString oldText;
    tyxString newText;
};

// A new selection in a list, combo box, grid, calendar, colour chart or tab bar.
class SelectionEvent : public Event {
public:
    std::int64_t selectedRow = 0; // grids only, 0 elsewhere
    tyxString previousText;
    tyxString newText;
};

// The start and the end of a drag. The component sets the four numbers to -1 when a drag
// begins; their meaning belongs to the component that uses them.
class DragDropEvent : public Event {
public:
    std::int32_t dragValue1 = 0;
    std::int32_t dragValue2 = 0;
    std::int32_t dragValue3 = 0;
    std::int32_t dragValue4 = 0;
    tyxString dragText;
};
