#pragma once
#include "app/records/FuelTypeRecord.h"
#include "app/setup/FuelSetupList.h"
#include "app/setup/FuelTypeDialog.h"

// "Fuel Types Setup": the active grades, each with whether it is a blend.
class FuelTypesDialog : public FuelSetupList<FuelTypeRecord, FuelTypeDialog> {
public:
    FuelTypesDialog();
};
