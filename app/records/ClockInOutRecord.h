#pragma once
#include "app/records/RecordTable.h"

// One clocking of an employee: in, and out once clocked out. Only the clock-in side is
// checked; the rest is stored as held.
class ClockInOutRecord : public RecordTable<ClockInOutRecord> {
public:
    ClockInOutRecord() { clear(); }
    static const Schema& schema();

    int save(tyxString& error);
    using RecordTable::findByUid;
    // The employee's active row clocked in today (local date), updated last first.
    int findTodayForEmployee(const tyxString& employeeId);
    // The employee's row of that day (YYYYMMDD) not clocked out yet, updated last first.
    int findOpenOnDate(const tyxString& employeeId, const tyxString& date);
    // The employee's row of that day updated last.
    int findNewestOnDate(const tyxString& employeeId, const tyxString& date);
    using RecordTable::remove;

    tyxString ClockedInEmployeeID;
    // A second employee key: the labour records screens put the logged-in user's here.
    tyxString ClockedOutEmployeeID;
    tyxString ClockInDate;
    tyxString ClockOutDate;
    tyxString ClockInTime;
    tyxString ClockOutTime;
};
