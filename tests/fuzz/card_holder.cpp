// The card number and the name on the card as the cashier types them into the payment
// dialog: the number masked for storage, the name split for the card service.
#include "app/records/PaymentData.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

int digitsIn(const tyxString& text)
{
    int digits = 0;
    for (int i = 0; i < text.length(); ++i)
        if (isDigit(text.charAt(i)))
            ++digits;
    return digits;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const tyxString typed = utf8ToWide(std::string_view(reinterpret_cast<const char*>(data), size));

    // At most four digits survive, in place, and masking again changes nothing.
    const tyxString masked = PaymentData::maskCardNumber(typed);
    if (masked.length() != typed.length() || digitsIn(masked) > 4)
        __builtin_trap();
    if (!(PaymentData::maskCardNumber(masked) == masked))
        __builtin_trap();

    // Both names come from the typed text; the last one holds no blank.
    tyxString first, last;
    PaymentData::splitCardholderName(typed, first, last);
    if (first.length() + last.length() > typed.length() || last.contains(u" ", 1))
        __builtin_trap();
    if (last.isEmpty() && !first.isEmpty())
        __builtin_trap();
    return 0;
}
