#pragma once
#include "framework/core/tyxString.h"

// The one way an appointment is booked: the salon's book and the waiting list both come
// here. The length is the minutes from the start to the end. 1 with the new row's key in
// outUid; 0 with the record's refusal in outError.
int createAppointment(const tyxString& date, const tyxString& scheduleeId, const tyxString& customerId,
                      const tyxString& customerName, const tyxString& description, int fromHour, int fromMinute,
                      int toHour, int toMinute, const tyxString& status, tyxString& outUid, tyxString& outError);
