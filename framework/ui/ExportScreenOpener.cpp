#include "framework/ui/ExportScreenOpener.h"

#include "framework/core/tyxApplication.h"

#include <utility>

namespace {

ExportScreenOpener& installedOpener()
{
    static ExportScreenOpener opener;
    return opener;
}

// The administrator's employee key.
constexpr const char16_t* administratorId = u"0";

} // namespace

void setExportScreenOpener(ExportScreenOpener opener) { installedOpener() = std::move(opener); }

bool openExportScreen(tyxWindow& parent)
{
    if (theApplication().getCurrentEmployeeId() != administratorId)
        return false;
    // Copied first: the screen's own loop may replace the opener while it runs.
    ExportScreenOpener opener = installedOpener();
    if (!opener)
        return false;
    opener(parent);
    return true;
}
