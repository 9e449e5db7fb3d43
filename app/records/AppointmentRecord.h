#pragma once
#include "app/records/RecordTable.h"

// A booked visit of a customer with one member of staff in the appointment book.
class AppointmentRecord : public RecordTable<AppointmentRecord> {
public:
    AppointmentRecord() { clear(); }
    static const Schema& schema();

    // Status "Active".
    int clear();
    // An empty RequestedService takes the Description.
    int save(tyxString& error);
    using RecordTable::findByUid;
    using RecordTable::remove;

    tyxString CustomerID;
    tyxString Name;
    tyxString Telephone;
    tyxString RequestedService;
    tyxString Description;
    tyxString AppointmentDate;
    tyxString AppointmentTime;
    int AppointmentLengthInMinutes = 0;
    tyxString AppointmentStatus;
    tyxString ScheduleeID;
    tyxString EmployeeID;
};
