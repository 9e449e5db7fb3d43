#pragma once
#include "framework/core/tyxString.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// Takes a fuzz input apart into numbers, byte runs and texts; past the end everything is 0
// or empty, so every input is usable.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : bytes(reinterpret_cast<const char*>(data), size) {}

    bool empty() const { return at >= bytes.size(); }
    std::size_t remaining() const { return bytes.size() - at; }

    std::uint8_t byte() { return empty() ? 0 : static_cast<std::uint8_t>(bytes[at++]); }
    // A number in low..high (inclusive), from up to four bytes.
    int number(int low, int high)
    {
        const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
        std::uint64_t value = 0;
        for (std::uint64_t reach = 1; reach < span && reach < (1ull << 32); reach <<= 8)
            value = (value << 8) | byte();
        return static_cast<int>(low + static_cast<std::int64_t>(value % span));
    }
    // A run of bytes: its length comes first (one byte, so runs stay short).
    std::string_view run() { return take(byte()); }
    std::string_view take(std::size_t count)
    {
        count = std::min(count, remaining());
        const std::string_view piece = bytes.substr(at, count);
        at += count;
        return piece;
    }
    std::string_view rest() { return take(remaining()); }
    // A run read as UTF-8 (bad bytes give U+FFFD), so the text is valid UTF-16.
    tyxString text() { return utf8ToWide(run()); }
    // A run read as raw UTF-16 code units, lone surrogates and zeros included.
    tyxString units()
    {
        const std::string_view piece = run();
        std::u16string result;
        for (std::size_t i = 0; i + 1 < piece.size(); i += 2)
            result.push_back(static_cast<char16_t>(static_cast<unsigned char>(piece[i])
                                                   | static_cast<unsigned char>(piece[i + 1]) << 8));
        return tyxString(std::u16string_view(result));
    }

private:
    std::string_view bytes;
    std::size_t at = 0;
};

// A check that failed: the fuzzer records the input as a crash.
#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (0)

// A private scratch folder for the whole run (under TMPDIR), made at the first call.
inline const std::string& fuzzScratchFolder()
{
    static const std::string folder = [] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/vexa-fuzz.XXXXXX";
        if (!mkdtemp(pattern.data()))
            std::abort();
        return pattern;
    }();
    return folder;
}

inline void writeFuzzFile(const std::string& path, std::string_view content)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    FUZZ_CHECK(file);
    FUZZ_CHECK(content.empty() || std::fwrite(content.data(), 1, content.size(), file) == content.size());
    FUZZ_CHECK(std::fclose(file) == 0);
}

inline std::string readFuzzFile(const std::string& path)
{
    std::string content;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return content;
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        content.append(buffer, count);
    std::fclose(file);
    return content;
}
