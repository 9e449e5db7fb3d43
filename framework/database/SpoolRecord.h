#pragma once
#include "framework/core/tyxString.h"

#include <array>
#include <cstdint>
#include <cstdio>

// One 128-byte record of a scratch recordset's spool file: the key of one row and two
// flags. Record n lies at byte n * 128; integers are little-endian; the key is UTF-16LE.
//
//   offset size  field
//   0      1     modified: the row has values not yet written to its table
//   1      1     new: appended with an empty key (added, not yet in the table)
//   2      2     zero
//   4      4     reserved (zero)
//   8      8     signed 64-bit, always -1
//   16     8     signed 64-bit, always -1
//   24     100   key, at most 49 characters, zero-terminated
//   124    4     reserved (zero)
struct SpoolRecord {
    static constexpr std::size_t size = 128;
    static constexpr int keyCharacters = 49;
    using Bytes = std::array<unsigned char, size>;

    // The record for a row with that key (cut to keyCharacters); new when the key,
    // trimmed, is empty.
    static SpoolRecord forKey(const tyxString& key);

    Bytes encode() const;
    static SpoolRecord decode(const Bytes& bytes);

    // Record index of an open spool file; false when the seek or the transfer fails.
    static bool read(std::FILE* file, std::int64_t index, SpoolRecord& out);
    static bool write(std::FILE* file, std::int64_t index, const SpoolRecord& record);

    bool modified = false;
    bool isNew = false;
    tyxString key;
};
