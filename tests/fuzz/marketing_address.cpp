// Stored customer e-mail texts as a marketing send reads them: only exactly one plain
// address may pass, and the company name as a subject never keeps a line break.
#include "FuzzInput.h"
#include "app/modules/service/MarketingRecipients.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

void check(const tyxString& text)
{
    if (isSingleMailAddress(text)) {
        int ats = 0;
        int at = -1;
        for (int i = 0; i < text.length(); ++i) {
            const char16_t c = text.charAt(i);
            if (c == u'@') {
                ++ats;
                at = i;
            }
            if (c == u'\r' || c == u'\n' || c == u',' || c == u';' || c == u' ' || c == u'\t' || c == u'<' ||
                c == u'>' || c == 0 || c > 0x7E)
                __builtin_trap();
        }
        if (ats != 1 || at == 0 || at == text.length() - 1)
            __builtin_trap();
    }
    const tyxString subject = marketingSubject(text);
    for (int i = 0; i < subject.length(); ++i)
        if (subject.charAt(i) == u'\r' || subject.charAt(i) == u'\n')
            __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The whole input as UTF-8, and the same bytes as UTF-16 units, which reach every unit.
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check(utf8ToWide(bytes));
    std::u16string units;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        units.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
    check(tyxString(std::u16string_view(units)));
    return 0;
}
