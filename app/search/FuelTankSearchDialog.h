#pragma once
#include "app/search/SearchDialog.h"

// Fuel tanks, most recently changed first; the display is the tank number.
class FuelTankSearchDialog : public SearchDialog {
public:
    FuelTankSearchDialog();
};
