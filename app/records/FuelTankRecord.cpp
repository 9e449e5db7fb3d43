/*
 * Maps storage tanks to a table and requires a tank number and a fuel type before a row is saved.
 * The number keeps its exact typed form, because findByTankNo searches by that text. Of the
 * figures, only InitialInventory is a number; the rest travel as text between the members and the
 * table.
 */
#include "app/records/FuelTankRecord.h"

#include "app/records/RecordChecks.h"

using Record = FuelTankRecord;

const Record::Schema& Record::schema()
{
    // InitialInventory uses preciseAmount, where the other records use amount for their figures;
    // changing it to amount would lose the unrounded value.
    static const Schema table{u"FuelTank",
                              {
                                  text(u"TankNo", 20, &Record::TankNo),
                                  text(u"Description", 50, &Record::Description),
                                  preciseAmount(u"InitialInventory", &Record::InitialInventory),
                                  text(u"FuelTypeID", 40, &Record::FuelTypeID),
                                  text(u"TankType", 30, &Record::TankType),
                                  text(u"TankVolume", 20, &Record::TankVolume),
                                  text(u"DealerDailyPercentage", 20, &Record::DealerDailyPercentage),
                                  text(u"DealerDailyVolume", 20, &Record::DealerDailyVolume),
                                  text(u"FederalDailyPercentage", 20, &Record::FederalDailyPercentage),
                                  text(u"FederalDailyVolume", 20, &Record::FederalDailyVolume),
                                  text(u"LocalDailyPercentage", 20, &Record::LocalDailyPercentage),
                                  text(u"LocalDailyVolume", 20, &Record::LocalDailyVolume),
                                  text(u"MaximumWater", 20, &Record::MaximumWater),
                                  text(u"OilDailyPercentage", 20, &Record::OilDailyPercentage),
                                  text(u"OilDailyVolume", 20, &Record::OilDailyVolume),
                                  text(u"Position", 40, &Record::Position),
                                  text(u"Depth", 20, &Record::Depth),
                              },
                              // The finder's value without letters compares the bare column, with letters
                              // ignoring case: each form needs its own index.
                              {u"TankNo"},
                              {u"TankNo"}};
    return table;
}

int Record::save(tyxString& error)
{
    // The number is kept as typed (" 7" is not "7"); blanks alone are no number.
    tyxString number = TankNo;
    // requireTrimmed trims the string it is given, so the tank number is tested through the copy.
    // With " 7" the copy becomes "7" and passes while TankNo stays " 7"; with three blanks the
    // copy ends up empty and the save is refused. FuelTypeID is passed directly and is therefore
    // stored trimmed.
    if (!requireTrimmed(number, u"Tank Number is not set", error) ||
        !requireTrimmed(FuelTypeID, u"Fuel Type is not set", error))
        return 0;
    // Writes TankNo, not the trimmed copy, which has served its purpose by now.
    return saveRow(error);
}
