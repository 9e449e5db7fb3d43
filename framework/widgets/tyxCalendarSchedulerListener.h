#pragma once
#include "framework/core/tyxString.h"

#include <vector>

// One appointment as the book and its owner exchange it.
struct tyxAppointmentValues {
    tyxString appointmentId;
    tyxString scheduleeId;
    tyxString customerId;
    tyxString customerName;
    tyxString description;
    tyxString telephone;
    int startHour = 0;
    int startMinute = 0;
    int endHour = 0;
    int endMinute = 0;
    tyxString status;
};

// What the appointment book asks of and hands to its owner. The book changes its own
// boxes only after the owner agreed; the owner may reload or destroy the book from any
// of these calls. Yes-or-no results are 0 or 1.
class tyxCalendarSchedulerListener {
public:
    virtual ~tyxCalendarSchedulerListener() = default;

    virtual int canCreateAppointments() = 0;
    virtual int canEditAppointments() = 0;
    virtual int canCancelAppointments() = 0;
    virtual int canDeleteAppointments() = 0;
    virtual int canMoveAppointments() = 0;
    virtual int lookupCustomer(tyxString& customerId, tyxString& customerName) = 0;
    // The appointment id of the values is empty; newId receives the stored one.
    virtual int insertAppointment(const tyxAppointmentValues& values, tyxString& newId) = 0;
    virtual int updateAppointment(const tyxAppointmentValues& values) = 0;
    // The values carry the status "CANCELLED".
    virtual int cancelAppointment(const tyxAppointmentValues& values) = 0;
    virtual int deleteAppointment(const tyxAppointmentValues& values) = 0;
    virtual void beginMoveAppointment(const tyxAppointmentValues& values) = 0;
    virtual std::vector<tyxString> getAppointmentMenuItems(const tyxAppointmentValues& values) = 0;
    virtual int appointmentMenuItemChosen(const tyxString& item, const tyxAppointmentValues& values) = 0;
    // Empty for all schedulees.
    virtual void scheduleeFilterChanged(const tyxString& scheduleeId) = 0;
    virtual int isWaitingForFreeSpot() = 0;
    virtual void freeSpotClicked(const tyxString& scheduleeId, int hour, int minute) = 0;
};
