#pragma once
#include <string>
#include <string_view>

// What a number format shows: a date, a time of day, both, an elapsed time ([h]:mm), or a
// plain number.
enum class DateKind { None, Date, Time, DateTime, Elapsed };

// The kind of a format code ("yyyy-mm-dd", "[h]:mm", "0.00") and of a built-in format id.
DateKind formatKind(std::string_view code);
DateKind builtInFormatKind(unsigned id);

// A spreadsheet serial day number as the program's text: a date as YYYYMMDD, a date-time
// as "YYYYMMDD HHMMSS", a time as HHMMSS, an elapsed time as its whole hours, minutes and
// seconds (420000 for 1.75 days). A serial below one is a time whatever the kind.
std::string serialText(double serial, DateKind kind, bool from1904);

// "2026-12-02" or "2026-12-02T09:30:15(.5)" as the program's text; false when it is no date.
bool isoDateText(std::string_view iso, std::string& out);
// "PT23H59M59S" (a time or a duration) as HHMMSS, hours whole.
bool durationText(std::string_view iso, std::string& out);
