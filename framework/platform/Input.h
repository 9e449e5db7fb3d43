#pragma once
#include "framework/platform/Geometry.h"
#include "framework/platform/Message.h"

namespace native {

// Mouse cursor shapes.
enum class CursorKind { arrow, sizeAll, hand, wait, sizeNWSE, sizeNS, sizeNESW, sizeWE, textBeam };
void setCursor(CursorKind kind);
CursorKind getCursor();
// The pointer in screen coordinates; false when unknown.
bool getCursorPos(Point& screen);

// Whether a key or mouse button (virtual-key code) was held when the last message was
// taken from the queue.
bool isKeyDown(int virtualKey);

// The caret belongs to one window at a time. The framework paints its own caret; this
// one is kept so hide and show answer as the framework expects.
bool createCaret(WindowHandle window, int width, int height);
bool destroyCaret();
bool showCaret(WindowHandle window);
// False when the window does not own the caret or it was not shown.
bool hideCaret(WindowHandle window);
bool setCaretPos(int x, int y);
WindowHandle getCaretOwner();

} // namespace native
