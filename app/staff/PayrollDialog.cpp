#include "app/staff/PayrollDialog.h"

PayrollDialog::PayrollDialog() {}
