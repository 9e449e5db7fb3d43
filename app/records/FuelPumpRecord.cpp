#include "app/records/FuelPumpRecord.h"

#include "app/records/RecordChecks.h"

using Record = FuelPumpRecord;

const Record::Schema& Record::schema()
{
    static const Schema table{u"FuelPump",
                              {
                                  text(u"PumpNo", 20, &Record::PumpNo),
                                  text(u"Description", 60, &Record::Description),
                                  text(u"Location", 40, &Record::Location),
                              },
                              // The finder's value without letters compares the bare column, with letters
                              // ignoring case: each form needs its own index.
                              {u"PumpNo"},
                              {u"PumpNo"}};
    return table;
}

int Record::save(tyxString& error)
{
    if (!requireTrimmed(PumpNo, u"Pump number is not set", error))
        return 0;
    return saveRow(error);
}
