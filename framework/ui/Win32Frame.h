#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/WindowBuffers.h"
#include "framework/ui/tyxGraphics.h"

class tyxFrame;
class tyxWindow;

// The native side of the one main frame: its top-level window, its drawing buffers
// and the application loop, which ends with the quit message its destroy posts. The
// frame window also carries every framework timer.
class Win32Frame {
public:
    static constexpr const char* className = "TYXFrame";
    static constexpr int minimumScreenWidth = 1024;
    static constexpr int minimumScreenHeight = 768;

    Win32Frame();
    ~Win32Frame();
    Win32Frame(const Win32Frame&) = delete;
    Win32Frame& operator=(const Win32Frame&) = delete;

    // 1 when the window exists afterwards; on a screen below 1024 x 768 a warning is
    // shown first and the frame is made all the same.
    int create(tyxWindow* window, const tyxString& title);
    // 1 after the loop has ended, 0 without a native window.
    int run(tyxWindow* window);
    // 1 when the window was destroyed; 0 without a window or when the frame refused.
    int close(tyxWindow* window);
    int quit();
    void setIcon(tyxWindow* window, const tyxString& iconFile);
    tyxGraphics* getBackBuffer(tyxWindow* window);
    int flush(int x, int y, int width, int height);

private:
    void releaseDevice();

    WindowBuffers buffers;
};
