/*
 * Reads one UTF-8 sequence into a code point and writes a code point out as UTF-16. A decoder can
 * step on by the returned length, or by subpart after a 0.
 */
#include "framework/core/Utf8Sequence.h"

std::size_t readUtf8Sequence(std::string_view bytes, std::size_t at, char32_t& cp, std::size_t& subpart)
{
    const auto byteAt = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    // The caller must pass an at below bytes.size(); the lead byte is read unchecked.
    const unsigned char lead = byteAt(at);
    subpart = 1;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    }
    std::size_t extra = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        cp = lead & 0x0F;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F; // no encoded surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // subpart grows with each accepted byte: for E2 82 41 the third byte fails and subpart is 2,
    // so decoding can resume at 41.
    for (std::size_t k = 1; k <= extra; ++k, ++subpart) {
        if (at + k >= bytes.size())
            return 0;
        const unsigned char next = byteAt(at + k);
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
            return 0;
        cp = (cp << 6) | (next & 0x3F);
    }
    return extra + 1;
}

void appendUtf16(std::u16string& out, char32_t cp)
{
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        // For example U+1F600 leaves 0xF600, which splits into the units 0xD83D and 0xDE00.
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}
