#include "app/modules/service/AppointmentRequestDialog.h"

AppointmentRequestDialog::AppointmentRequestDialog() {}
