#pragma once
#include "framework/core/tyxString.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class tyxFile;

// The report viewer's page store: named stores of text records appended one after
// another and read back by index, held on disk so a report of any length costs no
// memory. Each store keeps two files in the private temporary folder, made with unique
// names when the store opens and deleted when this object goes:
//
//   index  ("<name>_XXXXXX_hdr2001.drn"): 16 bytes per record, record i at 16 x i,
//          little-endian: the text's byte offset in the detail file (8 bytes), then its
//          length in bytes (8 bytes, twice its UTF-16 code units, never 0).
//   detail ("<name>_XXXXXX_dtl2001.drn"): the texts as UTF-16LE code units back to back,
//          no byte-order mark, terminator or separator.
//
// Appends collect in a buffer that goes to the files when it fills, before a read and on
// flush. Counts live in memory only. A record is counted once appended; when
// writing the buffer fails, the records it held are dropped again and the call that
// wrote it returns false (the next appends write over what was left on disk).
class tyxFileDB {
public:
    // File positions are kept below 2^31 as the index has always promised its readers.
    static constexpr std::uint64_t maxTextStart = 1ULL << 31;
    static constexpr std::uint64_t maxRecords = maxTextStart / 16;

    tyxFileDB();
    virtual ~tyxFileDB();
    tyxFileDB(const tyxFileDB&) = delete;
    tyxFileDB& operator=(const tyxFileDB&) = delete;

    // True when a store of that name (letter case ignored) is open already, or when both
    // its files were made; false, with nothing kept, when either cannot be.
    bool open(const tyxString& name);
    // False for an empty text, an unknown store, a store full to the position limit, or
    // a failed write of the buffer.
    bool append(const tyxString& name, const tyxString& text);
    // False, with out untouched, for a negative index, an unknown store, an index not
    // below the count, or a failed read.
    bool read(const tyxString& name, std::int64_t index, tyxString& out);
    // 0 for an unknown store.
    std::int64_t getRecordCount(const tyxString& name) const;
    // Writes every store's buffer to its files; false when one could not be written.
    bool flush();

    // Where a store's files are (empty for an unknown store).
    tyxString getHeaderPath(const tyxString& name) const;
    tyxString getDetailPath(const tyxString& name) const;

private:
    struct Store;
    Store* find(const tyxString& name) const;
    static bool flushStore(Store& store);

    std::vector<std::unique_ptr<Store>> stores; // in the order opened
};
