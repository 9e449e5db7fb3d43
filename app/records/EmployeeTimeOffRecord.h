#pragma once
#include "app/records/RecordTable.h"

// A period of time off of an employee, from StartDate to the day of return.
class EmployeeTimeOffRecord : public RecordTable<EmployeeTimeOffRecord> {
public:
    EmployeeTimeOffRecord() { clear(); }
    static const Schema& schema();

    // Both dates eight characters long and the start strictly before the return, compared
    // by their leading digits.
    int save(tyxString& error);
    using RecordTable::findByUid;
    using RecordTable::remove;

    tyxString EmployeeID;
    tyxString StartDate;
    tyxString ReturnDate;
    int VacationDays = 0;
    int IsTaken = 0;
    tyxString Note;
};
