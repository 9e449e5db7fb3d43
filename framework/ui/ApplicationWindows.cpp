#include "framework/ui/ApplicationWindows.h"

#include "framework/core/tyxApplication.h"
#include "framework/platform/MessageQueue.h"
#include "framework/platform/Window.h"
#include "framework/ui/tyxFrame.h"

void closeAllWindows()
{
    tyxFrame* frame = theApplication().getMainFrame();
    if (frame == nullptr)
        return;
    const native::WindowHandle frameWindow = frame->getHandle();
    const std::vector<native::WindowHandle> windows = native::listWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        // A window closed before may have taken the windows it owned along.
        if (*it == frameWindow || !native::isWindow(*it))
            continue;
        native::Message close;
        close.code = native::MessageCode::close;
        native::sendMessage(*it, close);
    }
    if (native::isWindow(frameWindow))
        native::postMessage(frameWindow, native::MessageCode::close);
}
