#pragma once
#include "app/records/RecordTable.h"

// The hours one employee works on one weekday (DayNumber 1 "Sunday" to 7 "Saturday").
class EmployeeScheduleRecord : public RecordTable<EmployeeScheduleRecord> {
public:
    EmployeeScheduleRecord() { clear(); }
    static const Schema& schema();

    int save(tyxString& error);
    using RecordTable::findByUid;
    // The day name compares ignoring case.
    int findByEmployeeAndDay(const tyxString& employeeId, const tyxString& dayName)
    {
        return findWhere({{u"EmployeeID", employeeId}, {u"DayName", dayName}});
    }

    tyxString EmployeeID;
    int DayNumber = 0;
    tyxString DayName;
    tyxString StartTime;
    tyxString EndTime;
};
