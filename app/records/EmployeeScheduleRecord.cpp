/*
 * Maps the working hours of an employee's weekday to a table and refuses rows that lack the day
 * name or the employee, the two values findByEmployeeAndDay searches by.
 */
#include "app/records/EmployeeScheduleRecord.h"

#include "app/records/RecordChecks.h"

using Record = EmployeeScheduleRecord;

const Record::Schema& Record::schema()
{
    static const Schema table{u"EmployeeSchedule",
                              {
                                  text(u"EmployeeID", 40, &Record::EmployeeID),
                                  whole(u"DayNumber", &Record::DayNumber),
                                  text(u"DayName", 10, &Record::DayName),
                                  text(u"StartTime", 5, &Record::StartTime),
                                  text(u"EndTime", 5, &Record::EndTime),
                              },
                              {u"EmployeeID"},
                              // One employee's week, or every employee's rows of one day.
                              {u"EmployeeID", u"DayName"}};
    return table;
}

int Record::save(tyxString& error)
{
    // The checks run left to right and stop at the first failure, so a record lacking both reports
    // only the day name. DayNumber and the two times are stored as given, without a comparison of
    // DayNumber to DayName.
    if (!requireTrimmed(DayName, u"Invalid Day Name", error) || !requireTrimmed(EmployeeID, u"Invalid Employee ID", error))
        return 0;
    return saveRow(error);
}
