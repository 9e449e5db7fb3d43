#pragma once
#include "framework/ui/tyxDialog.h"

class App_ReservationsDialog : public tyxDialog {
public:
    App_ReservationsDialog();
    ~App_ReservationsDialog() override;

    int result = 0;
};
