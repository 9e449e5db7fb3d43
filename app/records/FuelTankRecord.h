#pragma once
#include "app/records/RecordTable.h"

// A storage tank of the forecourt holding one grade. The figures after FuelTypeID are
// texts as entered on the tank screen; the record neither converts nor checks them.
class FuelTankRecord : public RecordTable<FuelTankRecord> {
public:
    FuelTankRecord() { clear(); }
    static const Schema& schema();

    // InitialInventory is stored unrounded, with six decimals.
    int save(tyxString& error);
    using RecordTable::findByUid;
    int findByTankNo(const tyxString& tankNo) { return findWhere({{u"TankNo", tankNo}}); }
    using RecordTable::deactivate;

    tyxString TankNo;
    tyxString Description;
    tyxString FuelTypeID;
    tyxString TankType;
    tyxString TankVolume;
    tyxString DealerDailyPercentage;
    tyxString DealerDailyVolume;
    tyxString FederalDailyPercentage;
    tyxString FederalDailyVolume;
    tyxString LocalDailyPercentage;
    tyxString LocalDailyVolume;
    tyxString MaximumWater;
    tyxString OilDailyPercentage;
    tyxString OilDailyVolume;
    tyxString Position;
    tyxString Depth;
    double InitialInventory = 0;
};
