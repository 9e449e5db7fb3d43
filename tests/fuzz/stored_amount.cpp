// Stored amount texts (from any database file): the quick reader gives bit for bit what
// the text reader gives, for every text.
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
    return 0;
}
