#include "app/setup/FuelTanksDialog.h"

#include <cmath>

namespace {

using Table = FuelTanksDialog::Table;

// The tank's measures in the order of the dialog's.
const std::array<tyxString FuelTankRecord::*, FuelTankDialog::measureCount>& measureColumns()
{
    static const std::array<tyxString FuelTankRecord::*, FuelTankDialog::measureCount> columns{
        &FuelTankRecord::TankVolume,
        &FuelTankRecord::DealerDailyPercentage,
        &FuelTankRecord::DealerDailyVolume,
        &FuelTankRecord::FederalDailyPercentage,
        &FuelTankRecord::LocalDailyPercentage,
        &FuelTankRecord::LocalDailyVolume,
        &FuelTankRecord::MaximumWater,
        &FuelTankRecord::OilDailyPercentage,
        &FuelTankRecord::OilDailyVolume,
        &FuelTankRecord::Position,
        &FuelTankRecord::Depth,
    };
    return columns;
}

const Table& fuelTanks()
{
    static const Table table{
        u"Fuel Tanks Setup",
        u"Fuel Tanks",
        {{{u"Tank Number", u"TankNo", 1}, {u"Description", u"Description", 2}}},
        u"This fuel tank already exists",
        u"Duplicate fuel tank",
        u"Another fuel tank with the same tank number already exists",
        u"Duplicate fuel tank",
        u"Please select the fuel tank you wish to edit",
        u"Please select the fuel tank you wish to delete",
        u"Are you sure you want to delete the selected fuel tank?",
        &FuelTankRecord::findByTankNo,
        &FuelTankDialog::tankNo,
        [](const FuelTankRecord& record, FuelTankDialog& entry) {
            entry.tankNo = record.TankNo;
            entry.description = record.Description;
            entry.initialInventory = static_cast<std::int64_t>(std::trunc(record.InitialInventory));
            entry.fuelTypeId = record.FuelTypeID;
            entry.tankType = record.TankType;
            for (std::size_t i = 0; i < entry.measures.size(); ++i)
                entry.measures[i] = record.*measureColumns()[i];
        },
        // FederalDailyVolume has no field: a new tank has none, an edited one keeps its own.
        [](const FuelTankDialog& entry, FuelTankRecord& record) {
            record.TankNo = entry.tankNo;
            record.Description = entry.description;
            record.InitialInventory = static_cast<double>(entry.initialInventory);
            record.FuelTypeID = entry.fuelTypeId;
            record.TankType = entry.tankType;
            for (std::size_t i = 0; i < entry.measures.size(); ++i)
                record.*measureColumns()[i] = entry.measures[i];
        },
        [](const FuelTankRecord& record) { return Table::Shown{record.TankNo, record.Description}; },
    };
    return table;
}

} // namespace

FuelTanksDialog::FuelTanksDialog() : FuelSetupList(fuelTanks()) {}
