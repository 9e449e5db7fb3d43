#include "app/setup/SetupScreens.h"

#include "app/setup/BusinessSettingsDialog.h"
#include "app/setup/CompanyProfileDialog.h"
#include "app/shell/AdminScreens.h"

void installSetupScreens()
{
    setAdminScreenOpener(AdminScreen::BusinessSettings, [](tyxComponent* parent) {
        BusinessSettingsDialog dialog;
        dialog.showModal(parent);
    });
    setAdminScreenOpener(AdminScreen::CompanyInformation, [](tyxComponent* parent) {
        CompanyProfileDialog dialog;
        dialog.showModal(parent);
    });
}
