#include "app/records/ClockInOutRecord.h"

#include "app/records/RecordChecks.h"
#include "framework/core/DateTimeText.h"

using Record = ClockInOutRecord;

const Record::Schema& Record::schema()
{
    static const Schema table{u"ClockInOutRecord",
                              {
                                  text(u"ClockedInEmployeeID", 40, &Record::ClockedInEmployeeID),
                                  text(u"ClockedOutEmployeeID", 40, &Record::ClockedOutEmployeeID),
                                  text(u"ClockInDate", 10, &Record::ClockInDate),
                                  text(u"ClockOutDate", 10, &Record::ClockOutDate),
                                  text(u"ClockInTime", 10, &Record::ClockInTime),
                                  text(u"ClockOutTime", 10, &Record::ClockOutTime),
                              },
                              {u"ClockedInEmployeeID", u"ClockedOutEmployeeID", u"ClockInDate"},
                              {u"ClockedInEmployeeID"}};
    return table;
}

int Record::save(tyxString& error)
{
    if (!requireTrimmed(ClockedInEmployeeID, u"Employee ID is not set", error) ||
        !requireTrimmedLength(ClockInDate, 8, u"Invalid Clock-In date", error) ||
        !requireTrimmedLength(ClockInTime, 4, u"Invalid Clock-In time", error))
        return 0;
    return saveRow(error);
}

int Record::findOpenOnDate(const tyxString& employeeId, const tyxString& date)
{
    return findWhere({{u"ClockedInEmployeeID", employeeId}, {u"ClockInDate", date}, {u"ClockOutTime", u""}});
}

int Record::findNewestOnDate(const tyxString& employeeId, const tyxString& date)
{
    return findWhere({{u"ClockedInEmployeeID", employeeId}, {u"ClockInDate", date}});
}

int Record::findTodayForEmployee(const tyxString& employeeId)
{
    return findWhere({{u"ClockedInEmployeeID", employeeId}, {u"ClockInDate", todayYYYYMMDD()}});
}
