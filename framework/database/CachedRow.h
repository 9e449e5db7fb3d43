#pragma once
#include "framework/core/tyxString.h"

#include <cstdint>
#include <vector>

// One row of a recordset's window of rows. Values are held as the cursor read them
// (trimmed, NULL as empty), one per entry of the recordset's column list, same order.
struct CachedRow {
    // 1 while at least one value was set and not yet written.
    int changed = 0;
    // The row's tyxuid: the key by which it is written back.
    tyxString key;
    std::vector<tyxString> values;
    // 1 at the index of each value that was set since the last write; only those columns
    // are written, so a write never carries back values that were merely read.
    std::vector<std::uint8_t> valueChanged;
    // The scratch database numbers its loaded rows; -1 elsewhere.
    std::int64_t rowNumber = -1;
};
