#pragma once
#include "framework/core/tyxString.h"

#include <functional>
#include <vector>

class IDatabase;

// What a waiting-list request asks for, as the request texts store it: a stylist (empty
// for any), a window of days YYYYMMDD and of times HHMM, and a length in minutes.
struct FreeTimeSlotRequest {
    tyxString stylistKey;
    tyxString fromDate;
    tyxString toDate;
    tyxString fromTime;
    tyxString toTime;
    tyxString lengthText;
};

// One free start time of a stylist on a day, for the requested length.
struct FreeTimeSlot {
    tyxString stylistKey;
    tyxString stylistName;
    tyxString date;
    int startHour = 0;
    int startMinute = 0;
    int lengthMinutes = 0;
};

// One weekday's working hours (HHMM) of a stylist, as EmployeeSchedule stores them.
struct SlotWorkingDay {
    tyxString dayName;
    tyxString startTime;
    tyxString endTime;
};

// A stylist to search. Without schedule rows the whole day is searched; with some, a
// weekday without a row is a day off.
struct SlotStylist {
    tyxString key;
    tyxString name;
    std::vector<SlotWorkingDay> schedule;
};

// One appointment of the day as stored: whatever its status, it blocks its time.
struct SlotBooking {
    tyxString scheduleeId;
    tyxString timeHHMM;
    tyxString lengthText;
};

// The stored appointments of one day; false when they cannot be read.
using SlotDayBookings = std::function<bool(const tyxString& date, std::vector<SlotBooking>& out)>;

// At most 21 days are searched, from FromDate on, and never past ToDate.
constexpr int maximumSlotSearchDays = 21;

// The free starts over the request's days, stylists in the order given, then by time.
// A stylist key names the one stylist asked for: a key that is not among the stylists
// finds nothing. A day's bookings that cannot be read end the search there.
std::vector<FreeTimeSlot> searchFreeTimeSlots(const std::vector<SlotStylist>& stylists,
                                              const FreeTimeSlotRequest& request, const SlotDayBookings& dayBookings);

// The stylists of a request from the database: the one its key names, else every active
// service stylist in table order, each with its schedule rows.
std::vector<SlotStylist> loadSlotStylists(IDatabase* db, const tyxString& stylistKey);

// The search over the database: one statement per day for its active appointments.
std::vector<FreeTimeSlot> findFreeTimeSlots(IDatabase* db, const FreeTimeSlotRequest& request);
