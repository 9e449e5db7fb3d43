#include "framework/platform/MessageQueue.h"

#include "framework/platform/detail/WindowSystem.h"

namespace native {

using detail::WindowSystem;

int getMessage(Message& message)
{
    return WindowSystem::instance().getMessage(message);
}

bool peekMessage(Message& message, PeekMode mode)
{
    return WindowSystem::instance().peekMessage(message, mode);
}

bool waitMessage()
{
    return WindowSystem::instance().waitMessage();
}

bool translateMessage(const Message& message)
{
    return WindowSystem::instance().translateMessage(message);
}

std::int64_t dispatchMessage(const Message& message)
{
    return WindowSystem::instance().dispatchMessage(message);
}

std::int64_t sendMessage(WindowHandle window, Message message)
{
    return WindowSystem::instance().sendMessage(window, message);
}

bool postMessage(WindowHandle window, Message message)
{
    return WindowSystem::instance().postMessage(window, message);
}

bool postMessage(WindowHandle window, MessageCode code, std::uint64_t param1, std::int64_t param2)
{
    Message message;
    message.code = code;
    message.param1 = param1;
    message.param2 = param2;
    return WindowSystem::instance().postMessage(window, message);
}

bool postInput(WindowHandle window, Message message)
{
    return WindowSystem::instance().postInput(window, message);
}

void postQuitMessage(int exitCode)
{
    WindowSystem::instance().postQuit(exitCode);
}

std::uint64_t tickCount()
{
    return WindowSystem::instance().now();
}

} // namespace native
