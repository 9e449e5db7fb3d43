#include "framework/platform/Clipboard.h"

#include "framework/platform/detail/WindowSystem.h"

namespace native {

bool setClipboardText(const std::string& utf8)
{
    return detail::WindowSystem::instance().backend().setClipboardText(utf8);
}

bool getClipboardText(std::string& utf8)
{
    return detail::WindowSystem::instance().backend().getClipboardText(utf8);
}

} // namespace native
