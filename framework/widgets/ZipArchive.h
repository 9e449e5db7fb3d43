#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A zip archive held in memory (the .xlsx and .ods containers), checked whole before any
// member is read: both entry counts of the end record agree, every directory entry and
// its member's own header lie inside the file and claim the same sizes, and no member
// claims more than the limits. Members are inflated to exactly their claimed size, so a
// small hostile archive cannot make the reader take more than the limits.
class ZipArchive {
public:
    // A part is held whole while its cells are read: with the cells' own limits the load
    // stays within 256 MB.
    static constexpr std::uint64_t maxMemberSize = 64ull * 1024 * 1024;
    static constexpr std::uint64_t maxTotalSize = 128ull * 1024 * 1024;

    // False (and error() says why) when the bytes are no archive or a damaged one.
    bool open(std::string_view bytes);
    bool has(std::string_view name) const;
    // The member's bytes; false when it is missing or does not inflate to its size.
    bool read(std::string_view name, std::string& out);
    const std::string& error() const { return lastError; }

private:
    struct Entry {
        std::string name;
        std::uint16_t method = 0;
        std::uint64_t packed = 0;
        std::uint64_t size = 0;
        std::uint64_t dataOffset = 0;
    };
    bool fail(const char* reason);

    std::string_view archive;
    std::vector<Entry> entries;
    std::string lastError;
};
