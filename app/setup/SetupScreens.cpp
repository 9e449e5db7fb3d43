#include "app/setup/SetupScreens.h"

#include "app/setup/CurrencyDenominationsSetupDialog.h"
#include "app/setup/CurrencyTypeSetupDialog.h"
#include "app/setup/PaymentMethodDialog.h"
#include "app/shell/AdminScreens.h"

void installSetupScreens()
{
    setAdminScreenOpener(AdminScreen::CurrencyDenominationsSetup, [](tyxComponent* parent) {
        CurrencyDenominationsSetupDialog dialog;
        dialog.showModal(parent);
    });
    setAdminScreenOpener(AdminScreen::IncomeTypes, [](tyxComponent* parent) {
        CurrencyTypeSetupDialog dialog;
        dialog.showModal(parent);
    });
    setAdminScreenOpener(AdminScreen::PaymentMethods, [](tyxComponent* parent) {
        PaymentMethodDialog dialog;
        dialog.showModal(parent);
    });
}
