#pragma once
#include "framework/platform/Message.h"
#include "framework/ui/tyxGraphics.h"

class tyxWindow;

// The drawing buffers of one of our top-level windows (the frame, each dialog). The framework
// paints straight into the window's own surface, which the window system keeps at the size of
// the client area; what a paint drew reaches the screen at its flush, all at once. No copy of
// the window's size is kept beside the surface: a covered window costs the surface alone.
class WindowBuffers {
public:
    // Both buffers on the window's surface, shown on the screen at each flush.
    void attach(native::WindowHandle window);
    // What the framework paints into.
    tyxGraphics* back() { return &backBuffer; }
    // The same; kept for the windows' callers, which ask before each paint.
    tyxGraphics* backFittedTo(const tyxWindow* window);
    // Puts that part of what was painted on the screen.
    int flush(int x, int y, int flushWidth, int flushHeight);
    // Lets go of the window's surface before the window goes.
    void releaseDevice();

    // The size of the surface painted into; 0 without one.
    int getWidth();
    int getHeight();

private:
    native::WindowHandle handle = native::noWindow;
    tyxGraphics frontBuffer;
    tyxGraphics backBuffer;
};
