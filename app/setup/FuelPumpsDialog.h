#pragma once
#include "framework/ui/tyxDialog.h"

// The active rows of one forecourt table with Add, Edit and Delete.
class FuelPumpsDialog : public tyxDialog {
public:
    FuelPumpsDialog();

    void windowOpened(WindowEvent& event) override;
};
