#include "app/setup/FuelPumpsDialog.h"

namespace {

using Table = FuelPumpsDialog::Table;

const Table& fuelPumps()
{
    static const Table table{
        u"Fuel Pumps Setup",
        u"Fuel Pumps",
        {{{u"PumpNo", u"PumpNo", 1}, {u"Description", u"Description", 2}}},
        u"This fuel pump already exists",
        u"Duplicate fuel pump",
        u"Another fuel pump with the same number already exists",
        u"Duplicate pump number",
        u"Please select the fuel pump you wish to edit",
        u"Please select the fuel pump you wish to delete",
        u"Are you sure you want to delete the selected fuel pump?",
        &FuelPumpRecord::findByPumpNo,
        &FuelPumpDialog::pumpNo,
        [](const FuelPumpRecord& record, FuelPumpDialog& entry) {
            entry.pumpNo = record.PumpNo;
            entry.description = record.Description;
            entry.location = record.Location;
        },
        [](const FuelPumpDialog& entry, FuelPumpRecord& record) {
            record.PumpNo = entry.pumpNo;
            record.Description = entry.description;
            record.Location = entry.location;
        },
        [](const FuelPumpRecord& record) { return Table::Shown{record.PumpNo, record.Description}; },
    };
    return table;
}

} // namespace

FuelPumpsDialog::FuelPumpsDialog() : FuelSetupList(fuelPumps()) {}
