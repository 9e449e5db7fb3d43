// A colour number typed into the colour dialog: whatever arrives, the reading is -1 or a
// whole number from 0 to 999 that the text spells out in digits, never more.
//
// Input: the bytes as UTF-8 text.
#include "framework/core/tyxString.h"
#include "framework/ui/tyxGetColorDialog.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const tyxString text = utf8ToWide(bytes);
    const int value = tyxGetColorDialog::readComponent(text);
    if (value < -1 || value > 999)
        std::abort();
    if (value >= 0) {
        tyxString trimmed = text;
        trimmed.trim();
        if (trimmed.isEmpty() || trimmed.length() > 3 || trimmed.toInt() != value)
            std::abort();
    }
    return 0;
}
