/*
 * Stands in for a display with plain memory: a clock, a clipboard string and a list of the targets
 * asked to be opened. The clock choice is read once at construction and decides whether tickCount
 * and advanceClock use real or virtual time.
 */
#include "framework/platform/detail/HeadlessBackend.h"

#include "framework/platform/Image.h"
#include "framework/platform/detail/WindowSystem.h"

#include <thread>

namespace native::detail {

// The picture is loaded only to learn whether it can be; the window is left alone.
bool HeadlessBackend::setIcon(WindowRecord&, const std::string& path)
{
    return Image::loadCached(path) != nullptr;
}

HeadlessBackend::HeadlessBackend() : virtualTime(virtualClockChosen()), started(std::chrono::steady_clock::now()) {}

std::uint64_t HeadlessBackend::tickCount()
{
    if (virtualTime)
        return clockMs;
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count());
}

void HeadlessBackend::advanceClock(std::uint64_t timeMs)
{
    if (!virtualTime) {
        // Real time: wait for the moment instead of jumping to it.
        const std::uint64_t now = tickCount();
        if (timeMs > now)
            std::this_thread::sleep_for(std::chrono::milliseconds(timeMs - now));
        return;
    }
    // The virtual clock never runs backwards: at 500, a request for 300 leaves it at 500.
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
    // Empty text counts as no text, and utf8 stays as it was.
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

// Null also when another backend runs, since the cast then fails.
HeadlessBackend* headlessBackend()
{
    if (!WindowSystem::isStarted())
        return nullptr;
    return dynamic_cast<HeadlessBackend*>(&WindowSystem::instance().backend());
}

} // namespace native::detail
