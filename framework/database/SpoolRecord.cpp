// Encoding of the spool file's fixed records and their transfer at a 64-bit offset.
#include "framework/database/SpoolRecord.h"

#include <sys/types.h>
#include <unistd.h>

namespace {

constexpr std::size_t keyOffset = 24;

// Records move by positioned transfers on the stream's descriptor, never through its
// buffer: one call each, no seek, and nothing buffered that a later transfer could miss.
bool offsetOf(std::FILE* file, std::int64_t index, off_t& offset)
{
    if (!file || index < 0 || ::fileno(file) < 0)
        return false;
    offset = static_cast<off_t>(index) * static_cast<off_t>(SpoolRecord::size);
    return true;
}

} // namespace

SpoolRecord SpoolRecord::forKey(const tyxString& key)
{
    SpoolRecord record;
    record.key = key.left(keyCharacters);
    tyxString trimmed = key;
    trimmed.trim();
    record.isNew = trimmed.isEmpty();
    return record;
}

SpoolRecord::Bytes SpoolRecord::encode() const
{
    Bytes bytes{};
    bytes[0] = modified ? 1 : 0;
    bytes[1] = isNew ? 1 : 0;
    // Both 64-bit fields hold -1: every byte 0xFF whatever the byte order.
    for (std::size_t i = 8; i < 24; ++i)
        bytes[i] = 0xFF;
    const int count = key.length() < keyCharacters ? key.length() : keyCharacters;
    for (int i = 0; i < count; ++i) {
        const char16_t unit = key.charAt(i);
        bytes[keyOffset + 2 * static_cast<std::size_t>(i)] = static_cast<unsigned char>(unit & 0xFF);
        bytes[keyOffset + 2 * static_cast<std::size_t>(i) + 1] = static_cast<unsigned char>(unit >> 8);
    }
    return bytes;
}

SpoolRecord SpoolRecord::decode(const Bytes& bytes)
{
    SpoolRecord record;
    record.modified = bytes[0] != 0;
    record.isNew = bytes[1] != 0;
    std::u16string key;
    for (int i = 0; i < keyCharacters; ++i) {
        const std::size_t at = keyOffset + 2 * static_cast<std::size_t>(i);
        const auto unit = static_cast<char16_t>(bytes[at] | (bytes[at + 1] << 8));
        if (unit == 0)
            break;
        key.push_back(unit);
    }
    record.key = tyxString(std::u16string_view(key));
    return record;
}

bool SpoolRecord::read(std::FILE* file, std::int64_t index, SpoolRecord& out)
{
    off_t offset = 0;
    if (!offsetOf(file, index, offset))
        return false;
    Bytes bytes{};
    if (::pread(::fileno(file), bytes.data(), bytes.size(), offset) != static_cast<ssize_t>(bytes.size()))
        return false;
    out = decode(bytes);
    return true;
}

bool SpoolRecord::write(std::FILE* file, std::int64_t index, const SpoolRecord& record)
{
    off_t offset = 0;
    if (!offsetOf(file, index, offset))
        return false;
    const Bytes bytes = record.encode();
    return ::pwrite(::fileno(file), bytes.data(), bytes.size(), offset) == static_cast<ssize_t>(bytes.size());
}
