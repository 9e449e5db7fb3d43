#include "app/modules/service/TimeSlotBooking.h"

// Placeholder: being built.
bool showAvailableTimeSlots(tyxComponent*, const tyxString&, const tyxString&, const tyxString&, const tyxString&,
                            const tyxString&, const tyxString&, const tyxString&, const tyxString&, const tyxString&,
                            const tyxString&)
{
    return false;
}

bool bookRequestForSlot(tyxComponent*, const tyxString&, const tyxString&, const tyxString&, const tyxString&)
{
    return false;
}
