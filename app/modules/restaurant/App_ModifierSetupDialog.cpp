#include "app/modules/restaurant/App_ModifierSetupDialog.h"

App_ModifierSetupDialog::App_ModifierSetupDialog() = default;

App_ModifierSetupDialog::~App_ModifierSetupDialog() = default;
