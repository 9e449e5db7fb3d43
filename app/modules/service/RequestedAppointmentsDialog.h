#pragma once
#include "framework/ui/tyxDialog.h"

// Placeholder: being built.
class RequestedAppointmentsDialog : public tyxDialog {
public:
    RequestedAppointmentsDialog();
    int result = 0;
};
