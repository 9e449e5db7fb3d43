#pragma once
#include "framework/core/tyxString.h"

class tyxComponent;

// Searches the stylists' free start times over the request's days (at most 21) and times,
// lets the user pick one, confirms it with the client and books it. true when booked.
bool showAvailableTimeSlots(tyxComponent* parent, const tyxString& stylistKey, const tyxString& fromDate,
                            const tyxString& toDate, const tyxString& fromTime, const tyxString& toTime,
                            const tyxString& lengthText, const tyxString& customerKey, const tyxString& customerName,
                            const tyxString& telephone, const tyxString& note);

// A stylist's spot that came free: offers the waiting requests that fit it and books the
// chosen one, which then leaves the waiting list. true when booked.
bool bookRequestForSlot(tyxComponent* parent, const tyxString& stylistKey, const tyxString& date,
                        const tyxString& startHHMM, const tyxString& lengthText);
