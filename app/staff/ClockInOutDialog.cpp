#include "app/staff/ClockInOutDialog.h"

ClockInOutDialog::ClockInOutDialog() {}
