#pragma once
#include "framework/core/tyxString.h"

#include <cstdio>
#include <string>
#include <vector>

// Every UTF-16 code unit from U+0080 to U+FFFF that is a character (no surrogates, no
// non-characters), then a few characters beyond it as surrogate pairs, cut into texts of
// at most perText characters, so each text fits a column of that many characters.
namespace everycharacter {

inline std::vector<tyxString> texts(int perText)
{
    std::vector<char32_t> characters;
    for (char32_t c = 0x80; c <= 0xFFFF; ++c) {
        const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
        const bool nonCharacter = (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
        if (!surrogate && !nonCharacter)
            characters.push_back(c);
    }
    // Pairs whose units end in D8-DB too (U+1F600's high unit is D83D, U+10400's D801).
    for (char32_t c : {U'\U0001F600', U'\U00010400', U'\U0001D11E', U'\U00020BB7', U'\U0001F9D8'})
        characters.push_back(c);
    std::vector<tyxString> out;
    std::u16string text;
    int count = 0;
    for (char32_t c : characters) {
        if (c > 0xFFFF) {
            text += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            text += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            text += static_cast<char16_t>(c);
        }
        if (++count == perText) {
            out.emplace_back(std::u16string_view(text));
            text.clear();
            count = 0;
        }
    }
    if (!text.empty())
        out.emplace_back(std::u16string_view(text));
    return out;
}

// The UTF-8 bytes of a text as the server's HEX() shows them.
inline std::string hexOfUtf8(const tyxString& text)
{
    std::string hex;
    for (unsigned char byte : text.toUtf8()) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02X", byte);
        hex += digits;
    }
    return hex;
}

} // namespace everycharacter
