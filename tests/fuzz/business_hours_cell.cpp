// The business-hours cell check: any text is refused, or reads as an hour 0 to 23 and a
// minute 0 to 59 that its padded "HH:MM" cell text reads back as, unchanged.
#include "app/setup/BusinessHoursCell.h"
#include "framework/core/tyxString.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "business_hours_cell: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tyxString text;
    text.fromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    int hour = -1, minute = -1;
    if (checkHoursCell(text, hour, minute) != HoursCellCheck::accepted)
        return 0;
    require(hour >= 0 && hour <= 23, "an hour outside 0 to 23 passed");
    require(minute >= 0 && minute <= 59, "a minute outside 0 to 59 passed");
    const tyxString cell = hoursCellText(tyxString::fromInt(hour), tyxString::fromInt(minute));
    require(cell.length() == 5, "the cell text is not HH:MM");
    int again = -1, againMinute = -1;
    require(checkHoursCell(cell, again, againMinute) == HoursCellCheck::accepted, "the cell text is refused");
    require(again == hour && againMinute == minute, "the cell text reads back another time");
    return 0;
}
