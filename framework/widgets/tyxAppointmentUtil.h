#pragma once
#include "framework/core/tyxString.h"

#include <array>
#include <vector>

// Free quarter-hour start times of schedulees on one day, from the day's bookings. The
// owner loads schedulees, working periods and bookings, marks the day with
// computeFreePeriods and asks findAvailableSlots; everything stays in memory.
//
// A schedulee with a working period set (any of its four values not 0) is free only
// inside it, from its start up to its end time, which is not worked (as the end of the
// appointment book's day); an appointment offered there fits inside it whole.
class tyxAppointmentUtil {
public:
    static constexpr int slotCount = 96;

    class CBooking {
    public:
        virtual ~CBooking() = default;
        tyxString scheduleeId;
        int startHour = 0;
        int startMinute = 0;
        tyxString date;
        int lengthMinutes = 0;
    };

    class CFreePeriod {
    public:
        virtual ~CFreePeriod() = default;
        tyxString scheduleeId;
        tyxString scheduleeName;
        int startHour = 0;
        int startMinute = 0;
        int lengthMinutes = 0;
    };

    class CScheduleeDay {
    public:
        virtual ~CScheduleeDay() = default;
        tyxString id;
        tyxString name;
        int fromHour = 0;
        int fromMinute = 0;
        int toHour = 0;
        int toMinute = 0;
        std::array<char, slotCount> busy{};
        std::vector<CFreePeriod> freePeriods;
    };

    tyxAppointmentUtil() = default;
    virtual ~tyxAppointmentUtil() = default;

    void addSchedulee(const tyxString& id, const tyxString& name);
    void setScheduleeValues(const tyxString& id, int fromHour, int fromMinute, int toHour, int toMinute);
    void addWorkingPeriod(const tyxString& id, const tyxString& fromHHMM, const tyxString& toHHMM);
    void clearBookings() { bookings.clear(); }
    void addBookingEntry(const tyxString& scheduleeId, int hour, int minute, const tyxString& date,
                         int lengthMinutes);
    void addBooking(const tyxString& scheduleeId, const tyxString& timeHHMM, const tyxString& date,
                    int lengthMinutes);
    // -1 unless the text has 4 characters.
    static int quarterHourSlot(const tyxString& hhmm);
    int computeFreePeriods(const tyxString& date);
    std::vector<CFreePeriod> findAvailableSlots(const tyxString& scheduleeId, const tyxString& fromHHMM,
                                                const tyxString& toHHMM, int lengthMinutes) const;

    const std::vector<CScheduleeDay>& getSchedulees() const { return schedulees; }
    const std::vector<CBooking>& getBookings() const { return bookings; }

private:
    CScheduleeDay* findSchedulee(const tyxString& id);

    std::vector<CScheduleeDay> schedulees;
    std::vector<CBooking> bookings;
};
