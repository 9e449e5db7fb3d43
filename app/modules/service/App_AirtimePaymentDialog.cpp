#include "app/modules/service/App_AirtimePaymentDialog.h"

App_AirtimePaymentDialog::App_AirtimePaymentDialog(const tyxString&) {}
