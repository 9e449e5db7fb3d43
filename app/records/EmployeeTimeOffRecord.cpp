/*
 * Maps periods of time off to a table and checks the employee and both dates before a row is
 * written. The dates are text with the year first, then month and day, so their numeric order is
 * also their calendar order.
 */
#include "app/records/EmployeeTimeOffRecord.h"

#include "app/records/RecordChecks.h"

using Record = EmployeeTimeOffRecord;

const Record::Schema& Record::schema()
{
    static const Schema table{u"EmployeeTimeOff",
                              {
                                  text(u"EmployeeID", 40, &Record::EmployeeID),
                                  text(u"StartDate", 10, &Record::StartDate),
                                  text(u"ReturnDate", 10, &Record::ReturnDate),
                                  whole(u"VacationDays", &Record::VacationDays),
                                  flagNumber(u"IsTaken", 1, &Record::IsTaken),
                                  text(u"Note", 256, &Record::Note),
                              },
                              {u"EmployeeID", u"StartDate", u"ReturnDate", u"IsTaken"},
                              {},
                              // The list counts a range of start dates from the index.
                              {{u"StartDate", u"isactive"}}};
    return table;
}

int Record::save(tyxString& error)
{
    // The length tests come before the comparison below because numbers order like dates only when
    // both have the full eight digits; a shorter text would give a smaller number whatever its
    // year.
    if (!requireTrimmed(EmployeeID, u"Employee ID is not set", error) ||
        !requireTrimmedLength(StartDate, 8, u"Start Date must be in the format YYYYMMDD", error) ||
        !requireTrimmedLength(ReturnDate, 8, u"Return Date must be in the format YYYYMMDD", error))
        return 0;
    // Strictly less: a return on the day of the start is refused, and a return on the next day is
    // the shortest period accepted. Eight digits fit in a 32-bit long.
    if (!(StartDate.toLong() < ReturnDate.toLong())) {
        error = u"Start Date must be earlier than the Return Date";
        return 0;
    }
    return saveRow(error);
}
