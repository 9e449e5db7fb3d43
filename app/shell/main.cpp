// vexapos: the point-of-sale program. It sits above every folder, so it installs what the
// shell cannot reach itself: each folder's install call, in folder order.
#include "app/catalogue/CatalogueScreens.h"
#include "app/dashboards/DashboardScreens.h"
#include "app/documents/DocumentScreens.h"
#include "app/modules/GasStationScreens.h"
#include "app/modules/RestaurantScreens.h"
#include "app/modules/ServiceDeskScreens.h"
#include "app/reports/ReportScreens.h"
#include "app/sales/SalesScreens.h"
#include "app/setup/SetupScreens.h"
#include "app/shell/MainFrame.h"
#include "app/shell/StartUp.h"
#include "app/staff/StaffScreens.h"

#include <cstdlib>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

namespace {

// VEXAPOS_PAINTED_FD names an open pipe of whoever started the program (the start-up
// benchmark): it gets one byte once the first card is on the screen, then is closed.
void tellPaintedWhenAsked(StartUpOptions& options)
{
    const char* text = std::getenv("VEXAPOS_PAINTED_FD");
    if (text == nullptr || *text == '\0')
        return;
    char* end = nullptr;
    const long fd = std::strtol(text, &end, 10);
    if (*end != '\0' || fd <= 2 || fd > 1024 || ::fcntl(static_cast<int>(fd), F_GETFD) == -1)
        return;
    ::unsetenv("VEXAPOS_PAINTED_FD"); // not passed on to programs started from here
    options.frameShown = [fd](KeltoPOSMainFrame& frame) {
        frame.paintPending();
        const char painted = 'p';
        if (::write(static_cast<int>(fd), &painted, 1) != 1) {
            // The reader went away: nothing to tell.
        }
        ::close(static_cast<int>(fd));
    };
}

} // namespace

int main()
{
    // Window surfaces and back buffers are megabytes each and come and go with windows and
    // sizes. A fixed threshold keeps every such block in a mapping of its own, given back to
    // the system when freed: glibc's sliding threshold would put the next ones in the heap
    // once the first is freed, where freed ones stay resident.
    ::mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
    installSalesScreens();
    installDashboardScreens();
    installCatalogueScreens();
    installDocumentScreens();
    installStaffScreens();
    installReportScreens();
    installSetupScreens();
    installRestaurantScreens();
    installServiceScreens();
    installGasStationScreens();
    StartUpOptions options;
    tellPaintedWhenAsked(options);
    return runVexaPos(options);
}
