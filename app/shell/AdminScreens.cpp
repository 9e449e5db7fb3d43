/*
 * Holds the two tables through which the administration panel reaches screens and reports: an
 * array of openers indexed by AdminScreen and a map of report runners keyed by command id.
 * Installers fill them, the panel asks whether an entry exists before it prompts, and then opens
 * or runs it. Opening or running an absent entry does nothing.
 */
#include "app/shell/AdminScreens.h"

#include <array>
#include <cstddef>
#include <map>

namespace {

std::array<AdminScreenOpener, adminScreenCount>& openers()
{
    // Built on first use, so an installer can run at any point of start-up.
    static std::array<AdminScreenOpener, adminScreenCount> installed;
    return installed;
}

std::map<int, AdminReportRunner>& runners()
{
    static std::map<int, AdminReportRunner> installed;
    return installed;
}

} // namespace

void setAdminScreenOpener(AdminScreen screen, AdminScreenOpener opener)
{
    openers()[static_cast<std::size_t>(screen)] = std::move(opener);
}

bool hasAdminScreenOpener(AdminScreen screen)
{
    return static_cast<bool>(openers()[static_cast<std::size_t>(screen)]);
}

void openAdminScreen(AdminScreen screen, tyxComponent* parent)
{
    // A copy, so an opener that replaces itself while its screen runs stays alive.
    const AdminScreenOpener opener = openers()[static_cast<std::size_t>(screen)];
    if (opener)
        opener(parent);
}

void clearAdminScreenOpeners()
{
    for (AdminScreenOpener& opener : openers())
        opener = nullptr;
    runners().clear();
}

void setAdminReportRunner(int id, AdminReportRunner runner)
{
    // An empty runner is erased instead of stored, so a key in the map means a callable runner,
    // which hasAdminReportRunner relies on.
    if (runner)
        runners()[id] = std::move(runner);
    else
        runners().erase(id);
}

bool hasAdminReportRunner(int id) { return runners().count(id) != 0; }

void runAdminReport(int id, tyxComponent* parent, const AdminReportRequest& request)
{
    const auto found = runners().find(id);
    if (found == runners().end())
        return;
    // Copied like the opener above: a runner may replace or erase its own entry while it runs.
    const AdminReportRunner runner = found->second;
    runner(parent, request);
}
