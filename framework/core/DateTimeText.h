#pragma once
#include "framework/core/tyxString.h"

#include <cstdint>

// Dates and times as digit text, as the system stores them everywhere:
//   date YYYYMMDD, time HHMM, HHMMSS or HHMMSSmmm, short stamp YYYYMMDDHHMM,
//   stamp YYYYMMDDHHMMSS, stamp with milliseconds YYYYMMDDHHMMSSmmm,
//   display date in the application's date-part order joined by "/" (MM/DD/YYYY),
//   display time HH:MM.
// Every function reads the local clock anew; none knows time zones. Malformed texts never
// fail: splitting gives 0 parts, display functions return the text unchanged.
// Weekdays are 0 (Sunday) to 6 (Saturday).

// "19000101": a date that sorts below it (the empty text included) shows as today.
inline constexpr const char16_t* emptyDateText = u"19000101";

// Current date and time.
void getTodayParts(int& year, int& month, int& day);
tyxString todayYYYYMMDD();
tyxString todayForDisplay();
tyxString nowHHMMSS();
tyxString nowHHMMSSmmm();
tyxString nowStamp();       // 14 characters
tyxString nowStampMillis(); // 17 characters
tyxString nowForDisplay();  // display date, "-", HH:MM:SS

// Display forms.
// A date or a 12-, 14- or 17-character stamp as display text ("03/05/2024-14:05" for a
// 12-character stamp, "-14:05:30" for 14, the date only for 17); a text holding "/" comes
// back unchanged, one below "19000101" gives today, any other length comes back unchanged.
tyxString formatDateForDisplay(const tyxString& text);
// MM/DD/YYYY-HH:MM:SS from the first 14 characters, always month first; a text holding
// "/" or shorter than 14 characters comes back unchanged.
tyxString formatTimestampForDisplay(const tyxString& text);
// A 10-character display date back to YYYYMMDD (cut by the date-part order); any other
// text, and one that is not a real calendar date, comes back unchanged.
tyxString parseDisplayDate(const tyxString& text);
// The same with a result to test: true with the YYYYMMDD date, false (date "") for a text
// that is not a display date of a real calendar day.
bool parseDisplayDate(const tyxString& text, tyxString& date);
// A typed date ("3/5/2024", "25.12.2024", "2024-12-25", "20241225") as YYYYMMDD; a single
// group of digits that is not a date gives ""; anything it cannot place, and an impossible
// date ("31/02/2026", a five-digit year), comes back unchanged.
tyxString parseDateText(const tyxString& text);
// The same with a result to test: true with the YYYYMMDD date only for a real calendar
// date (years 1900 to 9999); false with date "" otherwise.
bool parseDateText(const tyxString& text, tyxString& date);
// True for eight digits naming a real calendar day, years 1900 to 9999.
bool isCalendarDate(const tyxString& date);
// HH:MM from two parts: empty gives "00", one character gets a "0" in front, a longer text
// gives its last two characters.
tyxString formatTime(const tyxString& hours, const tyxString& minutes);
// The text padded with "0" on the left to 4 characters, or cut to its first 4, as HH:MM.
tyxString formatHHMM(const tyxString& text);

// Splitting and building.
void splitDate(const tyxString& date, int& year, int& month, int& day);
void splitHHMM(const tyxString& text, int& hours, int& minutes);
void parseTimeText(const tyxString& text, int& hours, int& minutes);
tyxString makeHHMM(int hours, int minutes);
// Builds YYYYMMDD from numbers (the year unpadded, month and day to two digits).
tyxString makeYYYYMMDD(int year, int month, int day);
// Hours are not wrapped at 24. Returns 1.
int addMinutesToTime(int hours, int minutes, int minutesToAdd, int& outHours, int& outMinutes);
void minutesBetween(int hours1, int minutes1, int hours2, int minutes2, int& outMinutes);

// Calendar arithmetic.
bool isLeapYear(int year);
int daysInMonth(int year, int month); // 0 for a month outside 1..12
// False below 1900 or for a month outside 1..12; a day of 0 passes.
bool isValidDate(int year, int month, int day);
std::int64_t julianDay(int month, int day, int year);
tyxString dayOfWeekName(int year, int month, int day);
// The weekday of the first of the month; -1 for a bad month or a day outside the month.
int firstWeekdayOfMonth(int year, int month, int day);
// Step a date in place; a text that is not a date with a month of 1..12 stays as it is.
void previousDay(tyxString& date);
void nextDay(tyxString& date);
void subtractDays(tyxString& date, int count);
void addDays(tyxString& date, int count);
// Days from date1 to date2; 0 unless date1 sorts below date2, both have 8 characters and
// both years are 1900 or later.
int daysBetween(const tyxString& date1, const tyxString& date2);
// Seconds from the first moment to the second (times HHMMSS or HHMM); 0 when date1 is
// later or a text is malformed; negative when the first time is later on the same date.
std::int64_t secondsBetween(const tyxString& date1, const tyxString& time1, const tyxString& date2,
                            const tyxString& time2);
// secondsBetween as whole hours (not reduced to a day), minutes and seconds; days is 0.
void timeBetween(const tyxString& date1, const tyxString& time1, const tyxString& date2, const tyxString& time2,
                 int& hours, int& minutes, int& seconds, int& days);
