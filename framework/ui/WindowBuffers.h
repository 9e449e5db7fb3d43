#pragma once
#include "framework/platform/Message.h"
#include "framework/ui/tyxGraphics.h"

class tyxWindow;

// The two drawing buffers of one of our top-level windows (the frame, each dialog): the
// front one draws on the window's own surface, the back one is what the framework paints
// into, made again whenever the client size changes; flush copies back to front.
class WindowBuffers {
public:
    // Front buffer on the window's surface, a back buffer of the first size.
    void attach(native::WindowHandle window, int firstWidth, int firstHeight);
    // Makes the back buffer again when the size differs from the current one.
    void fitTo(int clientWidth, int clientHeight);
    tyxGraphics* back() { return &backBuffer; }
    // The back buffer fitted first to the window's client area; as it is without a window
    // or a client area.
    tyxGraphics* backFittedTo(const tyxWindow* window);
    int flush(int x, int y, int flushWidth, int flushHeight);
    // Lets go of the window's surface and frees the back buffer before the window goes.
    void releaseDevice();

    int getWidth() const { return width; }
    int getHeight() const { return height; }

private:
    tyxGraphics frontBuffer;
    tyxGraphics backBuffer;
    int width = 0; // size of the back buffer
    int height = 0;
};
