#pragma once
#include "framework/core/tyxString.h"

#include <vector>

class IDatabase;

// An active tank of the forecourt with the name of its active grade.
struct ActiveTank {
    tyxString key;
    tyxString tankNo;
    tyxString fuelTypeKey;
    // Empty when the grade is not set up or no longer active.
    tyxString fuelTypeName;
};

// The active tanks in the order they were set up (Tank 1 before Tank 2), as the fuel
// entries list them; false when they cannot be read.
bool readActiveTanks(IDatabase* database, std::vector<ActiveTank>& tanks);
