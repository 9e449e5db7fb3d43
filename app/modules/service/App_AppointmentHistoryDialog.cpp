#include "app/modules/service/App_AppointmentHistoryDialog.h"

App_AppointmentHistoryDialog::App_AppointmentHistoryDialog(const tyxString&) {}
