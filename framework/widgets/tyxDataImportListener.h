#pragma once
#include "framework/core/tyxString.h"

#include <cstdint>
#include <vector>

// Takes the imported rows one at a time, one text per column; false stops the import.
class tyxDataImportListener {
public:
    virtual ~tyxDataImportListener() = default;
    virtual bool importRow(std::vector<tyxString> cells) = 0;
    // What the import calls: the row with its number as the file numbers it (the sheet's
    // row, the text file's line where the row starts) and, per cell, whether it holds a
    // formula the file keeps no result for (its text is then empty).
    virtual bool importRowAt(std::int64_t fileRow, std::vector<tyxString> cells, std::vector<bool> withoutResult)
    {
        return importRow(std::move(cells));
    }
};
