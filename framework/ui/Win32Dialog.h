#pragma once
#include "framework/core/tyxString.h"
#include "framework/platform/Message.h"
#include "framework/ui/WindowBuffers.h"
#include "framework/ui/tyxGraphics.h"

#include <cstdint>

class tyxComponent;
class tyxDialog;

// The native side of one tyxDialog: its popup window owned by the opener's window, the
// drawing buffers, and the nested message loop that makes it modal.
//
// While the loop runs the owner is disabled, so only the innermost dialog takes input;
// every other window still gets its paints and timers. A dialog opened from a window that
// a running dialog has disabled belongs to the innermost running dialog instead. Closing
// re-enables the owner (unless another running dialog holds it) and gives it back its
// focus. The loop is not re-entered: showing a dialog that is already
// open answers 0.
class Win32Dialog {
public:
    static constexpr const char* className = "TYXDialog";
    static constexpr std::uint32_t windowStyle = 0x80CD0000; // popup, caption, system menu, frame, maximise
    static constexpr int taskBarAllowance = 35;
    static constexpr int topSnap = 30;
    static constexpr int maximizeLimit = 1024;

    Win32Dialog();
    ~Win32Dialog();
    Win32Dialog(const Win32Dialog&) = delete;
    Win32Dialog& operator=(const Win32Dialog&) = delete;

    // 1 when the dialog was shown and its loop has ended; 0 when it was not shown (no
    // parent or owner, the window cannot be made, it closed itself while opening, or it
    // is open already).
    int runModal(tyxDialog* dialog, tyxComponent* parent, const tyxString& title);
    // The same for a box that belongs to no window.
    int runOwnerless(tyxDialog* dialog, const tyxString& title);
    // 1 when closed, 0 when refused or not open.
    int close(tyxDialog* dialog);
    // The window went without a close of ours (the dialog that owns it closed): nothing
    // may be drawn on its surface any more.
    void windowDestroyed();
    tyxGraphics* getBackBuffer(tyxDialog* dialog);
    int flush(int x, int y, int width, int height);

    int isClosed() const { return closed; }
    int isRunning() const { return running ? 1 : 0; }
    int getBufferWidth() { return buffers.getWidth(); }
    int getBufferHeight() { return buffers.getHeight(); }

    // Where a window of that size goes on the screen the platform reports: the screen
    // less the taskbar allowance, centred, a top of 30 or less snapped to 0. The result
    // is (x, y, width, height) of the client area.
    static void placeWindow(int screenWidth, int screenHeight, int maximized, int centered, int& x, int& y,
                            int& width, int& height);

private:
    int openAndRun(tyxDialog* dialog, native::WindowHandle owner, const tyxString& title);
    void giveBackToOwner(native::WindowHandle owner, native::WindowHandle going);
    void releaseDevice();

    int closed = 0;
    WindowBuffers buffers;
    bool running = false;
    bool closing = false;
    bool closedNotified = false;
    bool inputGivenBack = false;
    native::WindowHandle ownerHandle = native::noWindow;
    std::int32_t ownerFocusId = -1;
};
