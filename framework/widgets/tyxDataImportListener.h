#pragma once
#include "framework/core/tyxString.h"

#include <vector>

// Takes the imported rows one at a time, one text per column; false stops the import.
class tyxDataImportListener {
public:
    virtual ~tyxDataImportListener() = default;
    virtual bool importRow(std::vector<tyxString> cells) = 0;
};
