#pragma once
#include "app/records/RecordTable.h"

// A table reservation of the restaurant. The screens write the statuses "Active",
// "Waiting", "Seated", "Completed" and "Cancelled"; the record stores any text.
class ReservationRecord : public RecordTable<ReservationRecord> {
public:
    ReservationRecord() { clear(); }
    static const Schema& schema();

    // ReservationDate and ReservedOn today, status "Active".
    int clear();
    int save(tyxString& error);
    using RecordTable::findByUid;

    tyxString ReservationDate;
    tyxString ReservationTime;
    tyxString ReservationName;
    tyxString ReservationTelephone;
    int ReservationCount = 0;
    tyxString ReservedObject;
    tyxString ReservedOn;
    tyxString ReservedBy;
    tyxString ReservationStatus;
};
