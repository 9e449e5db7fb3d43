#include "framework/platform/detail/HeadlessBackend.h"

#include "framework/platform/Image.h"
#include "framework/platform/detail/WindowSystem.h"

namespace native::detail {

bool HeadlessBackend::setIcon(WindowRecord&, const std::string& path)
{
    return Image::loadCached(path) != nullptr;
}

void HeadlessBackend::advanceClock(std::uint64_t timeMs)
{
    if (timeMs > clockMs)
        clockMs = timeMs;
}

bool HeadlessBackend::setClipboardText(const std::string& utf8)
{
    clipboard = utf8;
    return true;
}

bool HeadlessBackend::getClipboardText(std::string& utf8)
{
    if (clipboard.empty())
        return false;
    utf8 = clipboard;
    return true;
}

void HeadlessBackend::screenSize(int& width, int& height)
{
    width = screenWidth;
    height = screenHeight;
}

bool HeadlessBackend::shellOpen(const std::string& target, std::string&)
{
    shellRequests.push_back(target);
    return true;
}

std::unique_ptr<Backend> makeHeadlessBackend()
{
    return std::make_unique<HeadlessBackend>();
}

HeadlessBackend* headlessBackend()
{
    if (!WindowSystem::isStarted())
        return nullptr;
    return dynamic_cast<HeadlessBackend*>(&WindowSystem::instance().backend());
}

} // namespace native::detail
