// Track text a keyboard card reader types into the swipe field.
#include "app/sales/CardSwipe.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const tyxString swipe = utf8ToWide(std::string_view(reinterpret_cast<const char*>(data), size));
    tyxString number, expiry, name;
    const int result = parseCardSwipe(swipe, number, expiry, name);
    if (result != 0 && result != 1)
        __builtin_trap();
    if (result == 1) {
        // Accepted parts come from the text and are never empty; the expiry is four long.
        if (number.isEmpty() || name.isEmpty() || expiry.length() != 4)
            __builtin_trap();
        if (number.length() + name.length() + expiry.length() > swipe.length())
            __builtin_trap();
        if (name.contains(u"/", 1) || number.contains(u"^", 1))
            __builtin_trap();
        (void)trackExpiryToGatewayExpiry(expiry);
    }
    return 0;
}
