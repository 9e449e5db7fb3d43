/*
 * Reads members of a ZIP archive held in memory. Opening finds the end record, walks the central
 * directory and checks each entry against its local header, keeping a list of names, sizes and
 * data positions. Reading looks a name up in that list and copies or inflates its bytes, relying
 * on the ranges checked at opening. One bad entry rejects the whole archive.
 */
#include "framework/widgets/ZipArchive.h"

#include <zlib.h>

namespace {

// Least significant byte first, whatever the machine's order: 50 4b 05 06 gives 0x06054b50. The
// caller makes sure that four bytes are there.
std::uint32_t little32(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

std::uint16_t little16(std::string_view bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at])
                                      | (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

constexpr std::uint32_t endSignature = 0x06054b50;
constexpr std::uint32_t directorySignature = 0x02014b50;
constexpr std::uint32_t localSignature = 0x04034b50;

} // namespace

// Empties the list as well, so that after a failed open no member can be found, not even those
// already accepted.
bool ZipArchive::fail(const char* reason)
{
    lastError = reason;
    entries.clear();
    return false;
}

bool ZipArchive::open(std::string_view bytes)
{
    archive = bytes;
    entries.clear();
    lastError.clear();
    constexpr std::size_t endSize = 22;
    if (bytes.size() < endSize)
        return fail("damaged archive");
    std::size_t end = std::string_view::npos;
    // The end record is 22 bytes plus a comment of up to 65535, so it can start no earlier than
    // this.
    const std::size_t lowest = bytes.size() > 65535 + endSize ? bytes.size() - 65535 - endSize : 0;
    // Searches backwards from the last place where a whole record fits. The decrement happens
    // inside the test, so lowest itself is tried too: a 22-byte file is tested at 0.
    for (std::size_t at = bytes.size() - endSize + 1; at-- > lowest;)
        if (little32(bytes, at) == endSignature) {
            end = at;
            break;
        }
    if (end == std::string_view::npos)
        return fail("damaged archive");
    const std::uint16_t disk = little16(bytes, end + 4);
    const std::uint16_t directoryDisk = little16(bytes, end + 6);
    const std::uint16_t entriesOnDisk = little16(bytes, end + 8);
    const std::uint16_t totalEntries = little16(bytes, end + 10);
    const std::uint64_t directorySize = little32(bytes, end + 12);
    const std::uint64_t directoryOffset = little32(bytes, end + 16);
    // One disk only, and both counts the same: readers walk either of them.
    if (disk != 0 || directoryDisk != 0 || entriesOnDisk != totalEntries || totalEntries == 0xFFFF)
        return fail("damaged archive");
    // Comparing with the difference avoids a sum, and the first test keeps that difference from
    // wrapping.
    if (directoryOffset > end || directorySize > end - directoryOffset)
        return fail("damaged archive");
    std::uint64_t total = 0;
    std::size_t at = static_cast<std::size_t>(directoryOffset);
    const std::size_t directoryEnd = static_cast<std::size_t>(directoryOffset + directorySize);
    for (std::uint16_t i = 0; i < totalEntries; ++i) {
        if (at + 46 > directoryEnd || little32(bytes, at) != directorySignature)
            return fail("damaged archive");
        Entry entry;
        const std::uint16_t flags = little16(bytes, at + 8);
        entry.method = little16(bytes, at + 10);
        entry.packed = little32(bytes, at + 20);
        entry.size = little32(bytes, at + 24);
        const std::size_t nameLength = little16(bytes, at + 28);
        const std::size_t extraLength = little16(bytes, at + 30);
        const std::size_t commentLength = little16(bytes, at + 32);
        const std::uint64_t localOffset = little32(bytes, at + 42);
        if (at + 46 + nameLength + extraLength + commentLength > directoryEnd)
            return fail("damaged archive");
        entry.name.assign(bytes.substr(at + 46, nameLength));
        at += 46 + nameLength + extraLength + commentLength;
        // Bit 0 marks an encrypted member. Only method 0 (stored) and method 8 (deflate) are
        // accepted, the two that read can handle.
        if ((flags & 1) != 0 || (entry.method != 0 && entry.method != 8))
            return fail("damaged archive");
        if (entry.method == 0 && entry.packed != entry.size)
            return fail("damaged archive");
        // Adds up the claimed unpacked sizes, so an archive that would grow too large is refused
        // before anything is inflated.
        total += entry.size;
        if (entry.size > maxMemberSize || total > maxTotalSize)
            return fail("damaged archive");
        // The member's own header: inside the file, the same name, the same sizes (unless
        // they follow the data), and its data inside the file too.
        if (localOffset + 30 > directoryOffset || little32(bytes, static_cast<std::size_t>(localOffset)) != localSignature)
            return fail("damaged archive");
        const auto local = static_cast<std::size_t>(localOffset);
        const std::uint16_t localFlags = little16(bytes, local + 6);
        const std::size_t localName = little16(bytes, local + 26);
        const std::size_t localExtra = little16(bytes, local + 28);
        const std::uint64_t localPacked = little32(bytes, local + 18);
        const std::uint64_t localSize = little32(bytes, local + 22);
        // Bit 3 says that the sizes follow the data. Without it the local sizes must equal the
        // directory's; with it each may also be 0.
        if ((localFlags & 8) == 0 && (localPacked != entry.packed || localSize != entry.size))
            return fail("damaged archive");
        if ((localFlags & 8) != 0 && ((localPacked != 0 && localPacked != entry.packed) || (localSize != 0 && localSize != entry.size)))
            return fail("damaged archive");
        // Uses the local header's own lengths, since its extra field may differ from the
        // directory's. A header at 0 with a 5-byte name and no extra field puts the data at 35.
        entry.dataOffset = localOffset + 30 + localName + localExtra;
        if (entry.dataOffset > directoryOffset || entry.packed > directoryOffset - entry.dataOffset
            || bytes.substr(local + 30, localName) != entry.name)
            return fail("damaged archive");
        entries.push_back(std::move(entry));
    }
    return true;
}

bool ZipArchive::has(std::string_view name) const
{
    for (const Entry& entry : entries)
        if (entry.name == name)
            return true;
    return false;
}

// The first entry of that name counts. An unknown name returns false without touching lastError;
// damaged data sets it.
bool ZipArchive::read(std::string_view name, std::string& out)
{
    out.clear();
    const Entry* found = nullptr;
    for (const Entry& entry : entries)
        if (entry.name == name) {
            found = &entry;
            break;
        }
    if (!found)
        return false;
    const std::string_view packed = archive.substr(static_cast<std::size_t>(found->dataOffset),
                                                   static_cast<std::size_t>(found->packed));
    if (found->method == 0) {
        out.assign(packed);
        return true;
    }
    // The buffer gets exactly the size the directory claims, and avail_out keeps inflate within
    // it.
    out.resize(static_cast<std::size_t>(found->size));
    z_stream stream{};
    // Negative window bits select raw deflate, as ZIP members carry no zlib header.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    int result = Z_OK;
    while (result == Z_OK)
        result = inflate(&stream, Z_FINISH);
    // Input that runs out or output that does not fit ends the loop without Z_STREAM_END. A stream
    // that ends early is caught by its length.
    const bool whole = result == Z_STREAM_END && stream.total_out == found->size;
    inflateEnd(&stream);
    if (!whole) {
        out.clear();
        lastError = "damaged archive";
    }
    return whole;
}
