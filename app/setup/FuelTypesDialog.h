#pragma once
#include "framework/ui/tyxDialog.h"

// The active rows of one forecourt table with Add, Edit and Delete.
class FuelTypesDialog : public tyxDialog {
public:
    FuelTypesDialog();

    void windowOpened(WindowEvent& event) override;
};
