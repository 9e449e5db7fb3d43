#include "app/modules/restaurant/App_ModifierSelectionDialog.h"

App_ModifierSelectionDialog::App_ModifierSelectionDialog() = default;

App_ModifierSelectionDialog::~App_ModifierSelectionDialog() = default;
