/*
 * Copies the caller's values into a new appointment record, turns the two clock times into a start
 * and a length, and saves it.
 */
#include "app/dashboards/CreateAppointment.h"

#include "app/records/AppointmentRecord.h"
#include "framework/core/DateTimeText.h"

int createAppointment(const tyxString& date, const tyxString& scheduleeId, const tyxString& customerId,
                      const tyxString& customerName, const tyxString& description, int fromHour, int fromMinute,
                      int toHour, int toMinute, const tyxString& status, tyxString& outUid, tyxString& outError)
{
    outError = tyxString();
    AppointmentRecord appointment;
    appointment.AppointmentDate = date;
    appointment.ScheduleeID = scheduleeId;
    appointment.CustomerID = customerId;
    appointment.Name = customerName;
    appointment.Description = description;
    appointment.AppointmentTime = makeHHMM(fromHour, fromMinute);
    // From 9:45 to 11:15 this gives (11 - 9) * 60 + 15 - 45 = 90 minutes.
    appointment.AppointmentLengthInMinutes = (toHour - fromHour) * 60 + toMinute - fromMinute;
    appointment.AppointmentStatus = status;
    if (appointment.save(outError) != 1)
        return 0;
    // Set only after a save that succeeded; a refusal leaves outUid as the caller passed it.
    outUid = appointment.tyxuid;
    return 1;
}
