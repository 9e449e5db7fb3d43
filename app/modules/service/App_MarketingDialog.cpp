#include "app/modules/service/App_MarketingDialog.h"

App_MarketingDialog::App_MarketingDialog() {}
