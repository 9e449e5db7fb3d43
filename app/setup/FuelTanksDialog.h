#pragma once
#include "framework/ui/tyxDialog.h"

// The active rows of one forecourt table with Add, Edit and Delete.
class FuelTanksDialog : public tyxDialog {
public:
    FuelTanksDialog();

    void windowOpened(WindowEvent& event) override;
};
