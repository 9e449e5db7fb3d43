#include "app/documents/App_LayawayPaymentsDialog.h"

App_LayawayPaymentsDialog::App_LayawayPaymentsDialog(const tyxString&) {}
