#pragma once
#include "framework/platform/Geometry.h"
#include "framework/platform/Message.h"

#include <cstdint>
#include <string>
#include <vector>

namespace native {

class Surface;

// Class style bits.
namespace classStyle {
constexpr std::uint32_t verticalRedraw = 0x0001;
constexpr std::uint32_t horizontalRedraw = 0x0002;
constexpr std::uint32_t doubleClicks = 0x0008; // without it a second press stays a press
constexpr std::uint32_t ownSurface = 0x0020;
} // namespace classStyle

// Window style bits (values as the framework passes them).
namespace windowStyle {
constexpr std::uint32_t popup = 0x80000000;
constexpr std::uint32_t caption = 0x00C00000;
constexpr std::uint32_t systemMenu = 0x00080000;
constexpr std::uint32_t thickFrame = 0x00040000; // resizable
constexpr std::uint32_t minimizeBox = 0x00020000;
constexpr std::uint32_t maximizeBox = 0x00010000;
constexpr std::uint32_t overlappedWindow = 0x00CF0000;
// Ours: a transient popup (drop-down list, menu, tooltip) that takes no focus and is
// kept above its owner.
constexpr std::uint32_t transientPopup = 0x00000100;
} // namespace windowStyle

struct WindowClass {
    std::string name;
    WindowProcedure procedure = nullptr;
    std::uint32_t style = 0;
};

enum class ShowCommand { hide, show, showMaximized, showNoActivate };

// Classes are registered once per run; a second registration of a name fails.
bool registerClass(const WindowClass& windowClass);
bool isClassRegistered(const std::string& name);

// Creates a hidden window. bounds are the client area in screen coordinates. The class
// procedure receives create before this returns (user data is still null then).
// noWindow on failure, with the reason in getLastErrorText.
WindowHandle createWindow(const std::string& className, const std::string& title,
                          std::uint32_t style, WindowHandle owner, const Rect& bounds);
// Destroys the windows it owns first, then sends destroy, kills its timers and removes it.
bool destroyWindow(WindowHandle window);
bool isWindow(WindowHandle window);
// Our open windows in creation order (for closing them all).
std::vector<WindowHandle> listWindows();

bool showWindow(WindowHandle window, ShowCommand command);
bool isWindowVisible(WindowHandle window);
bool isWindowMaximized(WindowHandle window);
// A disabled window gets no user input: the innermost modal window disables its owner.
bool enableWindow(WindowHandle window, bool enabled);
bool isWindowEnabled(WindowHandle window);
bool bringWindowToTop(WindowHandle window);
// Raises the window, gives it the display's keyboard focus (on a display without a window
// manager nobody else does) and makes it the active and focused window.
bool setForegroundWindow(WindowHandle window);

// Bounds are the client area in screen coordinates; a size change sends size.
bool moveWindow(WindowHandle window, const Rect& bounds, bool repaint);
bool getWindowRect(WindowHandle window, Rect& bounds);
// The client area with left and top 0 and right and bottom exclusive (width, height).
bool getClientRect(WindowHandle window, Rect& client);
bool clientToScreen(WindowHandle window, Point& point);
bool screenToClient(WindowHandle window, Point& point);

bool setWindowText(WindowHandle window, const std::string& utf8);
std::string getWindowText(WindowHandle window);
// Loads the picture file as the window's icon; false when it does not load.
bool setWindowIcon(WindowHandle window, const std::string& path);
WindowHandle getOwner(WindowHandle window);

// The user-data pointer links a window to the framework object that serves it.
bool setUserData(WindowHandle window, void* data);
void* getUserData(WindowHandle window);

// The window's own surface, sized to its client area and kept for its life. What is
// drawn or copied into it goes to the screen at once, unless the window shows its surface
// on request only.
Surface* getWindowSurface(WindowHandle window);
// A window painted straight into its surface: what is drawn reaches the screen only through
// showWindowSurface, so a paint's many calls show at once rather than one by one.
bool setWindowSurfaceShownOnRequest(WindowHandle window, bool onRequest);
// Puts that part of the window's surface on the screen (clipped to the client area).
bool showWindowSurface(WindowHandle window, const Rect& area);
// Writes the window's surface as a PNG file.
bool writeWindowPng(WindowHandle window, const std::string& path);

// Asks for a paint message (sent when the queue has nothing else).
bool invalidateWindow(WindowHandle window);
// Sends the pending paint message now, if any.
bool updateWindow(WindowHandle window);

// Keyboard focus and mouse capture. setFocus sends killFocus to the old window and
// setFocus to the new one before it returns.
WindowHandle setFocus(WindowHandle window);
WindowHandle getFocus();
WindowHandle getActiveWindow();
WindowHandle setCapture(WindowHandle window);
bool releaseCapture();
WindowHandle getCapture();

// What the system does for a message the procedure does not handle: close destroys
// the window, paint puts its surface on the screen as it stands, getDialogCode answers 0,
// the rest answer 0.
std::int64_t defaultWindowProcedure(const Message& message);

} // namespace native
