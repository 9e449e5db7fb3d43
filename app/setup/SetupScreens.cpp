#include "app/setup/SetupScreens.h"

#include "app/setup/PrintersSetupDialog.h"
#include "app/shell/AdminScreens.h"

void installSetupScreens()
{
    setAdminScreenOpener(AdminScreen::PrinterSettings, [](tyxComponent* parent) {
        PrintersSetupDialog dialog;
        dialog.showModal(parent);
    });
}
