#include "app/dashboards/ScreenOpeners.h"

#include <array>
#include <cstddef>

namespace {

std::array<ScreenOpener, dashboardScreenCount>& openers()
{
    static std::array<ScreenOpener, dashboardScreenCount> installed;
    return installed;
}

} // namespace

void setScreenOpener(DashboardScreen screen, ScreenOpener opener)
{
    openers()[static_cast<std::size_t>(screen)] = std::move(opener);
}

void clearScreenOpeners()
{
    for (ScreenOpener& opener : openers())
        opener = nullptr;
}

bool hasScreenOpener(DashboardScreen screen) { return static_cast<bool>(openers()[static_cast<std::size_t>(screen)]); }

void openScreen(DashboardScreen screen, tyxComponent* parent)
{
    // A copy, so an opener that replaces itself while its screen runs stays alive.
    const ScreenOpener opener = openers()[static_cast<std::size_t>(screen)];
    if (opener)
        opener(parent);
}
