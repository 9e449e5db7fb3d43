/*
 * Maps reservations to their table, gives a new one its starting values and refuses to save one
 * without a date or a name. Time, telephone, count and the other members are not checked here.
 */
#include "app/records/ReservationRecord.h"

#include "app/records/RecordChecks.h"
#include "framework/core/DateTimeText.h"

using Record = ReservationRecord;

const Record::Schema& Record::schema()
{
    static const Schema table{u"Reservation",
                              {
                                  text(u"ReservationDate", 10, &Record::ReservationDate),
                                  text(u"ReservationTime", 10, &Record::ReservationTime),
                                  text(u"ReservationName", 40, &Record::ReservationName),
                                  text(u"ReservationTelephone", 20, &Record::ReservationTelephone),
                                  whole(u"ReservationCount", &Record::ReservationCount),
                                  text(u"ReservedObject", 20, &Record::ReservedObject),
                                  text(u"ReservedOn", 10, &Record::ReservedOn),
                                  text(u"ReservedBy", 40, &Record::ReservedBy),
                                  text(u"ReservationStatus", 20, &Record::ReservationStatus),
                              },
                              {u"ReservationName", u"ReservationDate"}};
    return table;
}

int Record::clear()
{
    clearColumns();
    // These defaults follow clearColumns, which would wipe them if it ran later.
    ReservationDate = todayYYYYMMDD();
    // Copied instead of asking for today again, so both dates agree even when clear runs across
    // midnight.
    ReservedOn = ReservationDate;
    ReservationStatus = u"Active";
    return 1;
}

int Record::save(tyxString& error)
{
    // The date is tested first, so with both missing error speaks of the date.
    if (!requireTrimmed(ReservationDate, u"Reservation Date is not set", error) ||
        !requireTrimmed(ReservationName, u"Reservation Name is not set", error))
        return 0;
    return saveRow(error);
}
