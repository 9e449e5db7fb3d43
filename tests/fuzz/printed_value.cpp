// Stored cell texts formatted for printing, by every column type.
#include "framework/ui/PrintedValueFormat.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int type = data[0] % 24;
    const int decimals = static_cast<int>(static_cast<int8_t>(data[1]));
    const tyxString value = utf8ToWide(std::string_view(reinterpret_cast<const char*>(data + 2), size - 2));
    formatValueByType(value, type, decimals);
    return 0;
}
