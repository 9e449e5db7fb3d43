#pragma once
#include "app/records/RecordTable.h"

// A customer's wish for a visit within a window of dates and times, kept on the waiting
// list until it is booked. The waiting-list screens walk the table and load each row.
class AppointmentRequestRecord : public RecordTable<AppointmentRequestRecord> {
public:
    AppointmentRequestRecord() { clear(); }
    static const Schema& schema();

    // An empty RequestedService takes the Note.
    int save(tyxString& error);
    // Removes the row for good, as the waiting list's own delete does.
    using RecordTable::remove;

    tyxString CustomerID;
    tyxString CustomerName;
    tyxString StylistID;
    tyxString StylistName;
    tyxString Telephone;
    tyxString RequestedService;
    tyxString Note;
    tyxString FromDate;
    tyxString FromTime;
    tyxString ToDate;
    tyxString ToTime;
    int AppointmentLengthInMinutes = 0;
    tyxString EmployeeID;
};
