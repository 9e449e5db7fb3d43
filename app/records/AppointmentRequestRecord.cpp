/*
 * Maps a waiting-list request to its table and checks it before it is written. The checks in save
 * run in order and end at the first failure, whose message goes back in error; a record that
 * passes gets its RequestedService filled in if need be and goes on to saveRow.
 */
#include "app/records/AppointmentRequestRecord.h"

#include "app/records/RecordChecks.h"

using Record = AppointmentRequestRecord;

const Record::Schema& Record::schema()
{
    // Customer and stylist names are stored beside their keys, so a row can be listed by name from
    // this table alone.
    static const Schema table{u"AppointmentRequest",
                              {
                                  text(u"CustomerID", 40, &Record::CustomerID),
                                  text(u"CustomerName", 50, &Record::CustomerName),
                                  text(u"StylistID", 40, &Record::StylistID),
                                  text(u"StylistName", 50, &Record::StylistName),
                                  text(u"Telephone", 20, &Record::Telephone),
                                  text(u"RequestedService", 60, &Record::RequestedService),
                                  text(u"Note", 60, &Record::Note),
                                  text(u"FromDate", 10, &Record::FromDate),
                                  text(u"FromTime", 10, &Record::FromTime),
                                  text(u"ToDate", 10, &Record::ToDate),
                                  text(u"ToTime", 10, &Record::ToTime),
                                  whole(u"AppointmentLengthInMinutes", &Record::AppointmentLengthInMinutes),
                                  text(u"EmployeeID", 40, &Record::EmployeeID),
                              },
                              {u"CustomerID", u"StylistID", u"StylistName", u"CustomerName"}};
    return table;
}

int Record::save(tyxString& error)
{
    // The start of the window is required, while ToDate, ToTime and the stylist are not checked
    // here, so a request can be saved without them.
    if (!requireTrimmedLength(FromDate, 8, u"Invalid from-date, must be in the format YYYYMMDD", error) ||
        !requireTrimmedLength(FromTime, 4, u"Invalid from-time, must be in the format HHMM", error) ||
        !requireTrimmed(CustomerID, u"Customer ID is not set", error) ||
        !requireTrimmed(Note, u"Note is not set", error) ||
        !requireQuarterHours(AppointmentLengthInMinutes, u"Appointment length must be in 15-minute increment", error))
        return 0;
    // Note has passed its check by now, so RequestedService is not empty when the row is written.
    // Both columns are 60 wide, so a Note that fits its own column fits here too.
    if (RequestedService.isEmpty())
        RequestedService = Note;
    return saveRow(error);
}
