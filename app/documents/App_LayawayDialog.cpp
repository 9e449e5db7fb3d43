#include "app/documents/App_LayawayDialog.h"

App_LayawayDialog::App_LayawayDialog() {}
