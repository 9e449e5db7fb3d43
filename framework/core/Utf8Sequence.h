#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// One UTF-8 sequence at a time, by the well-formed table of the standard (no overlong
// forms, no encoded surrogates, nothing past U+10FFFF), for the decoders that need to know
// where a sequence ends.

// The length of the well-formed sequence at `at`, its code point in cp; 0 when the bytes
// there are not one, with subpart the length of their maximal ill-formed subpart (at least
// 1): the bytes one U+FFFD stands for.
std::size_t readUtf8Sequence(std::string_view bytes, std::size_t at, char32_t& cp, std::size_t& subpart);

// Appends cp as one UTF-16 unit or a surrogate pair.
void appendUtf16(std::u16string& out, char32_t cp);
