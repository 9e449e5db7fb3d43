/*
 * Turns the raw bytes of a text file into UTF-16. decodeTextFile tries the byte-order marks first,
 * then the signs of unmarked UTF-16, then strict UTF-8, and takes Windows-1252 last because that
 * decoder accepts every byte. The order matters: plain ASCII written as UTF-16 is also valid
 * UTF-8, full of zero characters, so the UTF-16 test has to come before the UTF-8 one.
 */
#include "framework/widgets/TextFileEncoding.h"

#include "framework/core/Utf8Sequence.h"

#include <array>
#include <cstdint>

namespace {

constexpr char16_t replacement = 0xFFFD;

// Windows-1252 over 0x80-0x9F; the five codes it leaves open keep their Latin-1 meaning.
constexpr std::array<char16_t, 32> windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Plain char may be signed; without the cast, bytes from 0x80 up could turn negative and spoil the
// shifts and comparisons.
unsigned char byteAt(std::string_view bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes[at]);
}

// False at the first byte that is not well-formed UTF-8 unless `lenient`, which puts
// U+FFFD for that byte and goes on.
bool decodeUtf8(std::string_view bytes, bool lenient, std::u16string& out)
{
    out.clear();
    out.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        char32_t cp = 0;
        std::size_t subpart = 0;
        const std::size_t length = readUtf8Sequence(bytes, at, cp, subpart);
        if (length == 0) {
            if (!lenient)
                return false;
            out.push_back(replacement);
            // Only one byte is passed over, so a valid sequence starting right after the bad byte
            // is still read.
            ++at;
            continue;
        }
        appendUtf16(out, cp);
        at += length;
    }
    return true;
}

std::u16string decodeUtf16(std::string_view bytes, bool bigEndian)
{
    std::u16string out;
    out.reserve(bytes.size() / 2 + 1);
    const auto unitAt = [&](std::size_t at) {
        const unsigned first = byteAt(bytes, at);
        const unsigned second = byteAt(bytes, at + 1);
        return static_cast<char16_t>(bigEndian ? (first << 8 | second) : (second << 8 | first));
    };
    // Rounds down to an even count: 5 bytes give 4, and the odd last byte is handled after the
    // loop.
    const std::size_t whole = bytes.size() & ~std::size_t{1};
    for (std::size_t at = 0; at < whole; at += 2) {
        const char16_t unit = unitAt(at);
        // A high surrogate is kept only together with the low surrogate that follows it; the bound
        // keeps unitAt inside the whole units.
        if (unit >= 0xD800 && unit <= 0xDBFF && at + 2 < whole) {
            const char16_t next = unitAt(at + 2);
            if (next >= 0xDC00 && next <= 0xDFFF) {
                out.push_back(unit);
                out.push_back(next);
                // With the loop's own step this moves on 4 bytes, past both halves of the pair.
                at += 2;
                continue;
            }
        }
        out.push_back(unit >= 0xD800 && unit <= 0xDFFF ? replacement : unit);
    }
    if (whole < bytes.size())
        out.push_back(replacement); // half a code unit at the end
    return out;
}

std::u16string decodeWindows1252(std::string_view bytes)
{
    std::u16string out;
    out.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const unsigned char byte = byteAt(bytes, at);
        out.push_back(byte >= 0x80 && byte <= 0x9F ? windows1252High[byte - 0x80] : char16_t{byte});
    }
    return out;
}

bool startsWith(std::string_view bytes, std::string_view mark)
{
    return bytes.substr(0, mark.size()) == mark;
}

// The byte order of UTF-16 without a mark; false when the bytes do not look like UTF-16.
bool unmarkedUtf16(std::string_view bytes, bool& bigEndian)
{
    std::size_t littleLines = 0;
    std::size_t bigLines = 0;
    std::size_t evenZeros = 0;
    std::size_t oddZeros = 0;
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        const unsigned char first = byteAt(bytes, at);
        const unsigned char second = byteAt(bytes, at + 1);
        // Line feeds are counted on whole units at even offsets, so a 0A and a 00 from two
        // neighbouring units are not taken for one.
        littleLines += first == '\n' && second == 0;
        bigLines += first == 0 && second == '\n';
        evenZeros += first == 0;
        oddZeros += second == 0;
    }
    if (littleLines + bigLines > 0) {
        // On a tie this chooses little endian.
        bigEndian = bigLines > littleLines;
        return true;
    }
    // "AB12" as UTF-16LE is 8 bytes with 4 zeros, and 4 * 4 is not below 8, so it passes. Equal
    // counts name no byte order; that also sends empty input on to UTF-8.
    if ((evenZeros + oddZeros) * 4 < bytes.size() || evenZeros == oddZeros)
        return false;
    // Latin letters have a zero high byte, which big endian puts first, at the even offset.
    bigEndian = evenZeros > oddZeros;
    return true;
}

} // namespace

DecodedTextFile decodeTextFile(std::string_view bytes)
{
    DecodedTextFile file;
    bool bigEndian = false;
    if (startsWith(bytes, "\xEF\xBB\xBF")) {
        file.marked = true;
        decodeUtf8(bytes.substr(3), true, file.text);
    } else if (startsWith(bytes, "\xFF\xFE") || startsWith(bytes, "\xFE\xFF")) {
        file.marked = true;
        bigEndian = bytes[0] == '\xFE';
        file.encoding = bigEndian ? TextFileEncoding::utf16BigEndian : TextFileEncoding::utf16LittleEndian;
        file.text = decodeUtf16(bytes.substr(2), bigEndian);
    } else if (unmarkedUtf16(bytes, bigEndian)) {
        file.encoding = bigEndian ? TextFileEncoding::utf16BigEndian : TextFileEncoding::utf16LittleEndian;
        file.text = decodeUtf16(bytes, bigEndian);
    } else if (!decodeUtf8(bytes, false, file.text)) {
        // The strict attempt may have left the text before the bad byte in file.text; the
        // assignment below replaces it whole.
        file.encoding = TextFileEncoding::windows1252;
        file.text = decodeWindows1252(bytes);
    }
    return file;
}
