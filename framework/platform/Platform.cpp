#include "framework/platform/Platform.h"

#include "framework/platform/detail/WindowSystem.h"

#include <pango/pangocairo.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace native {

using detail::WindowSystem;

BackendKind backendFromEnvironment()
{
    const char* value = std::getenv("VEXAPOS_BACKEND");
    return value != nullptr && std::strcmp(value, "headless") == 0 ? BackendKind::headless : BackendKind::sdl;
}

bool initialize(BackendKind kind)
{
    // Once the font map exists pango has fontconfig read its configuration and caches in a
    // thread of its own: made first, that runs beside the display's start-up rather than
    // before the first text is laid out.
    pango_cairo_font_map_get_default();
    std::string error;
    return WindowSystem::start(kind, error);
}

void shutdown()
{
    WindowSystem::stop();
}

BackendKind activeBackend()
{
    return WindowSystem::instance().backend().kind();
}

bool isHeadless()
{
    return activeBackend() == BackendKind::headless;
}

std::string getLastErrorText()
{
    return WindowSystem::instance().error();
}

namespace {

std::atomic<bool>& virtualClockSetting()
{
    static std::atomic<bool> chosen{false};
    return chosen;
}

} // namespace

void useVirtualClock(bool on)
{
    virtualClockSetting().store(on);
}

bool virtualClockChosen()
{
    return virtualClockSetting().load();
}

namespace {

std::atomic<DisplayLostHandler>& lostHandler()
{
    static std::atomic<DisplayLostHandler> handler{nullptr};
    return handler;
}

} // namespace

void setDisplayLostHandler(DisplayLostHandler handler)
{
    lostHandler().store(handler);
}

DisplayLostHandler displayLostHandler()
{
    return lostHandler().load();
}

} // namespace native
