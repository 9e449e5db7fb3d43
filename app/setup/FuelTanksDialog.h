#pragma once
#include "app/records/FuelTankRecord.h"
#include "app/setup/FuelSetupList.h"
#include "app/setup/FuelTankDialog.h"

// "Fuel Tanks Setup": the active tanks by number and description.
class FuelTanksDialog : public FuelSetupList<FuelTankRecord, FuelTankDialog> {
public:
    FuelTanksDialog();
};
