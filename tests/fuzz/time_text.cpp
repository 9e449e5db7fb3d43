// Time texts of the time controls, the appointment book and the free-interval finder:
// any text is taken without a read outside it, a time control never reads back an
// impossible time, a real HHMM text reads back unchanged, and every offered start lies
// inside the window asked for, in ascending order per schedulee.
#include "framework/core/tyxString.h"
#include "framework/widgets/TimeText.h"
#include "framework/widgets/tyxAppointmentUtil.h"
#include "framework/widgets/tyxCalendarScheduler.h"
#include "framework/widgets/tyxTimeField.h"
#include "framework/widgets/tyxTimeSelector.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// Cuts the input into short texts and numbers and feeds them in turn to the time controls, the
// free-slot finder and the calendar scheduler. One Pieces object is passed along, so each stage
// starts where the one before stopped. A short input leaves the later stages with empty texts and
// zeros. A broken rule prints its message and aborts.
void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "time_text: %s\n", what);
        std::abort();
    }
}

// Pieces of the input: each text is preceded by its length in one byte.
class Pieces {
public:
    Pieces(const std::uint8_t* data, std::size_t size) : bytes(reinterpret_cast<const char*>(data), size) {}
    tyxString text()
    {
        // Gives 0 to 11 bytes, not characters, so a multi-byte character may be cut in two.
        const std::size_t length = at < bytes.size() ? static_cast<std::uint8_t>(bytes[at++]) % 12 : 0;
        // substr throws when the start lies past the end, hence the min; it shortens the length by
        // itself.
        const std::string_view piece = bytes.substr(std::min(at, bytes.size()), length);
        at += piece.size();
        tyxString result;
        result.fromUtf8(piece);
        return result;
    }
    // The modulo must be positive; the result runs from 0 to modulo - 1, and is 0 once the input
    // is used up.
    int number(int modulo) { return at < bytes.size() ? static_cast<std::uint8_t>(bytes[at++]) % modulo : 0; }
    bool empty() const { return at >= bytes.size(); }

private:
    std::string_view bytes;
    std::size_t at = 0;
};

bool isRealTime(const tyxString& hhmm)
{
    if (hhmm.length() != 4)
        return false;
    for (int i = 0; i < 4; ++i)
        if (!hhmm.isDigitAt(i))
            return false;
    // Only reached with four digits, so "2359" passes while "2400" and "0960" do not.
    return hhmm.left(2).toInt() <= 23 && hhmm.right(2).toInt() <= 59;
}

void timeControls(const tyxString& text)
{
    tyxTimeField field;
    tyxTimeSelector selector;
    field.setTimeText(text);
    selector.setTimeText(text);
    tyxString fieldTime;
    field.getTime(fieldTime);
    require(isRealTime(fieldTime), "the time field reads back an impossible time");
    require(isRealTime(selector.getTime()), "the time selector reads back an impossible time");
    if (isRealTime(text)) {
        require(fieldTime == text, "the time field changed a real time");
        require(selector.getTime() == text, "the time selector changed a real time");
    }
    // Starting from -1 exposes a reader that reports success without setting both values.
    int hours = -1, minutes = -1;
    if (readTimeText(text, hours, minutes))
        require(hours >= 0 && hours <= 23 && minutes >= 0 && minutes <= 59, "readTimeText passed an impossible time");
}

void finder(Pieces& in)
{
    tyxAppointmentUtil util;
    util.addSchedulee(u"A", u"Ana");
    util.addSchedulee(u"B", u"Ben");
    util.addWorkingPeriod(in.number(2) ? u"A" : u"B", in.text(), in.text());
    const tyxString date = u"20270315";
    // Bookings name the second schedulee "b" though it was added as "B", two in three fall on the
    // searched date, and lengths run from -20 to 179.
    for (int i = 0; i < 6 && !in.empty(); ++i)
        util.addBooking(in.number(2) ? u"A" : u"b", in.text(), in.number(3) ? date : in.text(), in.number(200) - 20);
    // Comes after the periods and bookings are added and before the offers are asked for.
    util.computeFreePeriods(date);
    const tyxString from = in.text();
    const tyxString to = in.text();
    const int length = in.number(120);
    const auto offers = util.findAvailableSlots(in.number(3) == 0 ? tyxString() : tyxString(u"a"), from, to, length);
    const int fromSlot = tyxAppointmentUtil::quarterHourSlot(from);
    const int toSlot = tyxAppointmentUtil::quarterHourSlot(to);
    int last = -1;
    tyxString lastSchedulee;
    for (const auto& offer : offers) {
        const int slot = offer.startHour * 4 + offer.startMinute / 15;
        require(slot >= 0 && slot <= 95 && offer.startMinute % 15 == 0, "an offer outside the day");
        // A negative fromSlot means no lower limit. toSlot always applies, so a value of 0 or less
        // allows no offer at all.
        require(slot < toSlot && (fromSlot < 0 || slot >= fromSlot), "an offer outside the window");
        // Order is compared only between neighbouring offers of one schedulee; a change of
        // schedulee starts afresh.
        if (offer.scheduleeId == lastSchedulee)
            require(slot > last, "offers out of order");
        last = slot;
        lastSchedulee = offer.scheduleeId;
    }
}

void book(Pieces& in)
{
    tyxCalendarScheduler scheduler;
    // Hours run from -3 to 26 and minutes from -5 to 54, so the range may lie outside the day or
    // end before it starts.
    scheduler.setDayRange(in.number(30) - 3, in.number(60) - 5, in.number(30) - 3, in.number(60) - 5);
    scheduler.addSchedulee(u"A", u"Ana");
    scheduler.setScheduleeHours(u"a", in.text(), in.text());
    // 24 hours of 4 quarters make 96 rows at most, whatever range was set.
    require(scheduler.getTimeRows().size() <= 96, "more rows than quarter hours");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Pieces in(data, size);
    timeControls(in.text());
    finder(in);
    book(in);
    return 0;
}
