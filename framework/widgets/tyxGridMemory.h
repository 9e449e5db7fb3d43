#pragma once
#include "framework/widgets/tyxGrid.h"

#include <vector>

// A grid over rows held in memory as texts, indexed like the grid's columns; a row may
// hold fewer cells than there are columns (a missing cell reads as empty). Never sorts.
class tyxGridMemory : public tyxGrid {
public:
    std::int64_t getRowCount() override { return static_cast<std::int64_t>(rows.size()); }
    std::int64_t addRow() override;
    bool saveRow() override { return true; }
    bool reload(const tyxString&, bool) override { return false; }
    bool isEditable() override { return true; }
    bool removeRow(std::int64_t row) override;
    bool clearRows() override;
    bool setCellValue(std::int64_t row, const tyxString& column, const tyxString& value) override;
    bool getCellValue(std::int64_t row, const tyxString& column, tyxString& out) override;

    // One write pads a row by at most this many cells.
    static constexpr std::size_t padLimit = 5000;

private:
    std::vector<std::vector<tyxString>> rows;
};
