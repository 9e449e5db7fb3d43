#include "app/setup/FuelTypesDialog.h"

namespace {

using Table = FuelTypesDialog::Table;

const Table& fuelTypes()
{
    static const Table table{
        u"Fuel Types Setup",
        u"Fuel Types",
        {{{u"Grade Name", u"Name", 2}, {u"Blended", u"IsBlended", 1, true}}},
        u"This fuel type already exists",
        u"Duplicate fuel type",
        u"Another fuel type with the same name already exists",
        u"Duplicate fuel name",
        u"Please select the fuel type you wish to edit",
        u"Please select the fuel type you wish to delete",
        u"Are you sure you want to delete the selected fuel type?",
        &FuelTypeRecord::findByName,
        &FuelTypeDialog::name,
        [](const FuelTypeRecord& record, FuelTypeDialog& entry) {
            entry.name = record.Name;
            entry.category = record.FuelCategory;
            entry.blended = record.IsBlended != 0;
            entry.grade1 = record.Blend1ID;
            entry.grade2 = record.Blend2ID;
            entry.percent1 = record.Blend1Percent;
            entry.percent2 = record.Blend2Percent;
        },
        [](const FuelTypeDialog& entry, FuelTypeRecord& record) {
            // The code is the name, on an edit too.
            record.Name = entry.name;
            record.Code = entry.name;
            record.FuelCategory = entry.category;
            record.IsBlended = entry.blended ? 1 : 0;
            record.Blend1ID = entry.grade1;
            record.Blend2ID = entry.grade2;
            record.Blend1Percent = entry.percent1;
            record.Blend2Percent = entry.percent2;
        },
        [](const FuelTypeRecord& record) {
            return Table::Shown{record.Name, record.IsBlended != 0 ? u"Y" : u"N"};
        },
    };
    return table;
}

} // namespace

FuelTypesDialog::FuelTypesDialog() : FuelSetupList(fuelTypes()) {}
