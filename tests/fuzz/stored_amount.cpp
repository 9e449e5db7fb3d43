// Stored amount texts (from any database file): the quick reader gives bit for bit what
// the text reader gives, for every text; and a re-save's quick comparison of a stored text
// with an amount answers as the comparison with the text the save would write.
#include "app/records/TableRecord.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const tyxString text = utf8ToWide(std::string_view(reinterpret_cast<const char*>(data), size));
    const double expected = text.toDouble();
    const double quick = TableRecord::amountFromText(text);
    // NaN texts aside, the two agree exactly.
    if (expected == expected && std::memcmp(&expected, &quick, sizeof quick) != 0)
        std::abort();
    if (quick == quick) {
        for (int decimals : {0, 2, 6}) {
            const bool compared = TableRecord::sameStoredAmount(text, quick, decimals);
            if (compared != TableRecord::sameStoredNumber(text, tyxString::fromDouble(quick, decimals)))
                std::abort();
        }
    }
    return 0;
}
