/*
 * Maps a fuel grade onto its FuelType columns and completes it before it is stored. save() stops
 * when the name check fails, fills an empty code from the name, and only then hands the row to
 * saveRow(), so a refused record is never written.
 */
#include "app/records/FuelTypeRecord.h"

#include "app/records/RecordChecks.h"

using Record = FuelTypeRecord;

const Record::Schema& Record::schema()
{
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const Schema table{u"FuelType",
                              {
                                  text(u"Code", 40, &Record::Code),
                                  text(u"Name", 40, &Record::Name),
                                  flagNumber(u"IsBlended", 1, &Record::IsBlended),
                                  text(u"Blend1ID", 40, &Record::Blend1ID),
                                  amount(u"Blend1Percent", &Record::Blend1Percent),
                                  text(u"Blend2ID", 40, &Record::Blend2ID),
                                  amount(u"Blend2Percent", &Record::Blend2Percent),
                                  text(u"FuelCategory", 20, &Record::FuelCategory),
                              },
                              // The finder's value without letters compares the bare column, with letters
                              // ignoring case: each form needs its own index.
                              {u"Name"},
                              {u"Name"}};
    return table;
}

int Record::save(tyxString& error)
{
    if (!requireTrimmed(Name, u"Name is not set", error))
        return 0;
    // Comes after the name check, so the code copies a name that passed it: "Diesel" with no Code
    // gets Code "Diesel". A Code already set stays, even when the name changes later.
    if (Code.isEmpty())
        Code = Name;
    return saveRow(error);
}
