#pragma once
#include "framework/ui/tyxDialog.h"

// Placeholder: being built.
class App_AppointmentHistoryDialog : public tyxDialog {
public:
    App_AppointmentHistoryDialog(const tyxString& customerKey);
    int result = 0;
};
