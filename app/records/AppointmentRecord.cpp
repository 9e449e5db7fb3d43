/*
 * Maps a booked visit to the Appointment table and checks it before it is written. A new record
 * starts with the status that clear sets; save stops at the first failed check, leaves that
 * check's message in error, and hands a record that passes to saveRow.
 */
#include "app/records/AppointmentRecord.h"

#include "app/records/RecordChecks.h"

using Record = AppointmentRecord;

const Record::Schema& Record::schema()
{
    // In the two-column indexes the key stands before the date, so one customer's or one stylist's
    // rows lie together and already in date order. With the date first they would be scattered
    // over all the days.
    static const Schema table{u"Appointment",
                              {
                                  text(u"CustomerID", 40, &Record::CustomerID),
                                  text(u"Name", 50, &Record::Name),
                                  text(u"Telephone", 20, &Record::Telephone),
                                  text(u"RequestedService", 60, &Record::RequestedService),
                                  text(u"Description", 60, &Record::Description),
                                  text(u"AppointmentDate", 10, &Record::AppointmentDate),
                                  text(u"AppointmentTime", 10, &Record::AppointmentTime),
                                  whole(u"AppointmentLengthInMinutes", &Record::AppointmentLengthInMinutes),
                                  text(u"AppointmentStatus", 15, &Record::AppointmentStatus),
                                  text(u"ScheduleeID", 40, &Record::ScheduleeID),
                                  text(u"EmployeeID", 40, &Record::EmployeeID),
                              },
                              // The slot search reads one day's bookings among years of them.
                              {u"CustomerID", u"Name", u"Telephone", u"ScheduleeID", u"AppointmentDate"},
                              {},
                              // A customer's history in date order, without a sort; a stylist's week
                              // on the salon's home.
                              {{u"CustomerID", u"AppointmentDate"}, {u"ScheduleeID", u"AppointmentDate"}}};
    return table;
}

int Record::clear()
{
    clearColumns();
    AppointmentStatus = u"Active";
    return 1;
}

int Record::save(tyxString& error)
{
    // A date such as "20240315" has the 8 characters asked for and a time such as "0930" the 4;
    // "930" is refused. A length of 45 minutes passes, 50 does not.
    if (!requireTrimmedLength(AppointmentDate, 8, u"Invalid appointment date, must be in the format YYYYMMDD", error) ||
        !requireTrimmedLength(AppointmentTime, 4, u"Invalid appointment time, must be in the format HHMM", error) ||
        !requireTrimmed(CustomerID, u"Customer ID is not set", error) ||
        !requireQuarterHours(AppointmentLengthInMinutes, u"Appointment length must be in 15-minutes increment", error))
        return 0;
    // Done after the checks, so a refused save leaves RequestedService as it was. Description is
    // not a required field, so both can still be empty when the row is written.
    if (RequestedService.isEmpty())
        RequestedService = Description;
    return saveRow(error);
}
