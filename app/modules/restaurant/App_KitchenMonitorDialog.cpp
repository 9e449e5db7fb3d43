#include "app/modules/restaurant/App_KitchenMonitorDialog.h"

App_KitchenMonitorDialog::App_KitchenMonitorDialog() = default;

App_KitchenMonitorDialog::~App_KitchenMonitorDialog() = default;
