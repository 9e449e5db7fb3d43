#include "app/modules/service/RequestedAppointmentsDialog.h"

RequestedAppointmentsDialog::RequestedAppointmentsDialog() {}
