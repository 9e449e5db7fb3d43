/*
 * Keeps long lists of texts on disk, one index file and one detail file for each named store, with
 * only the newest appends held in memory. A store must be opened before it takes texts. Appending
 * encodes a text and its index record into two buffers. A single flush routine moves both buffers
 * to the files, and runs when the text buffer is full, before a read, or on request. Two pairs of
 * counters tell what has been appended from what the files hold, so a failed write can be rolled
 * back.
 */
#include "framework/widgets/tyxFileDB.h"

#include "framework/core/DataFolders.h"
#include "framework/core/tyxFile.h"

#include <array>

namespace {

constexpr std::size_t recordHeaderSize = 16;
// The buffer goes to disk once it holds this many bytes of texts.
constexpr std::size_t detailBufferLimit = 256 * 1024;

// Puts the lowest byte first whatever the host's byte order: 0x0102 becomes 02 01 followed by six
// zero bytes.
void putLittleEndian(unsigned char* out, std::uint64_t value)
{
    for (int i = 0; i < 8; ++i)
        out[i] = static_cast<unsigned char>(value >> (8 * i));
}

std::uint64_t getLittleEndian(const unsigned char* in)
{
    std::uint64_t value = 0;
    // Starts at the highest byte, so each shift makes room for the next lower one and byte 0 ends
    // up lowest.
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | in[i];
    return value;
}

// A store name as part of a file name: letters, digits, "-" and "_" kept, anything else
// (a "/" above all) becomes "_", at most 64 characters.
std::string fileNamePrefix(const tyxString& name)
{
    // "Daily/Sales" gives "Daily_Sales_", and an empty name gives just "_". Different names can
    // give the same prefix; the unique part added when the file is made keeps their files apart.
    std::string prefix;
    for (int i = 0; i < name.length() && prefix.size() < 64; ++i) {
        const char16_t c = name.charAt(i);
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                           c == u'-' || c == u'_';
        prefix += plain ? static_cast<char>(c) : '_';
    }
    return prefix + "_";
}

} // namespace

// The counters for appended data run ahead of the written ones by exactly what the buffers hold;
// after a flush, successful or not, the pairs are equal.
struct tyxFileDB::Store {
    tyxString name;
    tyxString headerPath;
    tyxString detailPath;
    // Records and text bytes appended, buffered ones included.
    std::uint64_t recordCount = 0;
    std::uint64_t detailSize = 0;
    // What the files hold; the buffers follow on from here.
    std::uint64_t writtenRecords = 0;
    std::uint64_t writtenDetail = 0;
    std::vector<unsigned char> headerBuffer;
    std::vector<unsigned char> detailBuffer;
    tyxFile header;
    tyxFile detail;
};

tyxFileDB::tyxFileDB() = default;

tyxFileDB::~tyxFileDB()
{
    for (const std::unique_ptr<Store>& store : stores) {
        // Both files are closed before they are deleted by path. Texts still buffered are dropped,
        // since the files go anyway.
        store->header.close();
        store->detail.close();
        tyxFile::deleteFile(store->headerPath);
        tyxFile::deleteFile(store->detailPath);
    }
}

tyxFileDB::Store* tyxFileDB::find(const tyxString& name) const
{
    // A store stays at its address while the list grows, because the list holds pointers, so the
    // result is good until this object goes.
    for (const std::unique_ptr<Store>& store : stores)
        if (store->name.equalsIgnoreCase(name))
            return store.get();
    return nullptr;
}

bool tyxFileDB::open(const tyxString& name)
{
    if (find(name) != nullptr)
        return true;
    auto store = std::make_unique<Store>();
    store->name = name;
    const std::string prefix = fileNamePrefix(name);
    const std::string headerPath = createUniqueTemporaryFile(prefix, "_hdr2001.drn");
    const std::string detailPath = headerPath.empty() ? std::string() : createUniqueTemporaryFile(prefix, "_dtl2001.drn");
    store->headerPath = utf8ToWide(headerPath);
    store->detailPath = utf8ToWide(detailPath);
    // An empty path means the unique file could not be made. Whatever was made before the failing
    // step is closed and deleted below, and the store joins the list only when both files are
    // ready.
    if (detailPath.empty() || !store->header.create(store->headerPath, false) ||
        !store->detail.create(store->detailPath, false)) {
        store->header.close();
        store->detail.close();
        if (!headerPath.empty())
            tyxFile::deleteFile(store->headerPath);
        if (!detailPath.empty())
            tyxFile::deleteFile(store->detailPath);
        return false;
    }
    stores.push_back(std::move(store));
    return true;
}

bool tyxFileDB::flushStore(Store& store)
{
    // An empty index buffer means an empty text buffer too, as append fills both together and
    // refuses empty texts.
    if (store.headerBuffer.empty())
        return true;
    // Texts go first, so an index record is not written before the text it points to. The seeks
    // are needed because reads move the file positions; with 3 records written, the next one goes
    // to byte 48.
    const bool written = store.detail.seek(static_cast<std::int64_t>(store.writtenDetail)) &&
                         store.detail.write(store.detailBuffer.data(),
                                            static_cast<std::int64_t>(store.detailBuffer.size())) &&
                         store.header.seek(static_cast<std::int64_t>(store.writtenRecords * recordHeaderSize)) &&
                         store.header.write(store.headerBuffer.data(),
                                            static_cast<std::int64_t>(store.headerBuffer.size()));
    if (written) {
        store.writtenRecords = store.recordCount;
        store.writtenDetail = store.detailSize;
    } else {
        // Only what both files hold counts; the next write starts over at the same place.
        store.recordCount = store.writtenRecords;
        store.detailSize = store.writtenDetail;
    }
    // Cleared after a failure as well: the counters have been set back, so the buffered offsets no
    // longer match.
    store.headerBuffer.clear();
    store.detailBuffer.clear();
    return written;
}

bool tyxFileDB::append(const tyxString& name, const tyxString& text)
{
    if (text.isEmpty())
        return false;
    Store* store = find(name);
    if (store == nullptr)
        return false;
    // The limit is on where a text starts, not on where it ends.
    if (store->detailSize >= maxTextStart || store->recordCount >= maxRecords)
        return false;
    // Two bytes for each UTF-16 unit: "AB" appended at offset 10 is stored as 41 00 42 00 with
    // length 4, and the next text starts at 14.
    const std::uint64_t length = 2 * static_cast<std::uint64_t>(text.length());
    for (char16_t unit : text.view()) {
        store->detailBuffer.push_back(static_cast<unsigned char>(unit & 0xFF));
        store->detailBuffer.push_back(static_cast<unsigned char>(unit >> 8));
    }
    std::array<unsigned char, recordHeaderSize> entry{};
    putLittleEndian(entry.data(), store->detailSize);
    putLittleEndian(entry.data() + 8, length);
    store->headerBuffer.insert(store->headerBuffer.end(), entry.begin(), entry.end());
    store->detailSize += length;
    store->recordCount += 1;
    // The check follows the append, so a text is never split between two flushes. If this write
    // fails, the new record is dropped with the others in the buffer.
    if (store->detailBuffer.size() >= detailBufferLimit)
        return flushStore(*store);
    return true;
}

bool tyxFileDB::read(const tyxString& name, std::int64_t index, tyxString& out)
{
    if (index < 0)
        return false;
    Store* store = find(name);
    if (store == nullptr || static_cast<std::uint64_t>(index) >= store->recordCount)
        return false;
    // The record may still be in the buffer, so it has to reach the files first. A failed flush
    // ends the read even for a record already on disk; a repeated read then finds empty buffers
    // and can go on.
    if (!flushStore(*store) || static_cast<std::uint64_t>(index) >= store->recordCount)
        return false;
    std::array<unsigned char, recordHeaderSize> entry{};
    if (!store->header.seek(index * static_cast<std::int64_t>(recordHeaderSize)) ||
        !store->header.read(entry.data(), static_cast<std::int64_t>(entry.size())))
        return false;
    const std::uint64_t offset = getLittleEndian(entry.data());
    const std::uint64_t length = getLittleEndian(entry.data() + 8);
    // The index is ours, but a record that points outside the texts is not read.
    if (length == 0 || length % 2 != 0 || offset > store->detailSize || length > store->detailSize - offset)
        return false;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(length));
    if (!store->detail.seek(static_cast<std::int64_t>(offset)) ||
        !store->detail.read(bytes.data(), static_cast<std::int64_t>(length)))
        return false;
    std::u16string units(static_cast<std::size_t>(length / 2), u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    // Set only after both reads have succeeded, which leaves the caller's text alone on failure.
    out = tyxString(std::u16string_view(units));
    return true;
}

bool tyxFileDB::flush()
{
    bool written = true;
    for (const std::unique_ptr<Store>& store : stores)
        written = flushStore(*store) && written;
    return written;
}

std::int64_t tyxFileDB::getRecordCount(const tyxString& name) const
{
    const Store* store = find(name);
    // Includes buffered records, so it can be more than the index file holds until the next flush.
    return store == nullptr ? 0 : static_cast<std::int64_t>(store->recordCount);
}

tyxString tyxFileDB::getHeaderPath(const tyxString& name) const
{
    const Store* store = find(name);
    // The files lag behind the appends; call flush() before reading them through these paths.
    return store == nullptr ? tyxString() : store->headerPath;
}

tyxString tyxFileDB::getDetailPath(const tyxString& name) const
{
    const Store* store = find(name);
    return store == nullptr ? tyxString() : store->detailPath;
}
