#include "app/staff/App_TimeoffDialog.h"

App_TimeoffDialog::App_TimeoffDialog() {}
