#pragma once
#include "app/records/FuelPumpRecord.h"
#include "app/setup/FuelPumpDialog.h"
#include "app/setup/FuelSetupList.h"

// "Fuel Pumps Setup": the active pumps by number and description.
class FuelPumpsDialog : public FuelSetupList<FuelPumpRecord, FuelPumpDialog> {
public:
    FuelPumpsDialog();
};
