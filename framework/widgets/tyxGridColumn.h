#pragma once
#include "framework/core/tyxProperty.h"
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// One column of a paged grid. name is the source column (or memory key); look-ups by
// name ignore case. x and width are set by the latest paint.
struct tyxGridColumn {
    // Type codes the grid reacts to; any other code shows as text and takes no typing.
    static constexpr int text = 1;
    static constexpr int lookup = 2;
    static constexpr int masked = 3;
    static constexpr int check = 4;
    static constexpr int number = 6;
    static constexpr int date = 7;
    static constexpr int computed = 10;
    static constexpr int restrictedText = 14;
    static constexpr int password = 15;
    static constexpr int button = 17;
    static constexpr int amount = 18;
    static constexpr int time = 19;
    static constexpr int image = 22;

    tyxString name;
    tyxString caption; // "<br>" separates header lines, at most 3 shown
    int type = text;
    tyxString format; // mask of a masked column
    bool editable = false;
    bool visible = true;
    int alignment = 0; // 0 left, 2 right, 4 centred
    int weight = 1;
    int x = 0;
    int width = 0;
    tyxString lookupKeyColumn;
    tyxString lookupDisplayColumns; // joined with "+"
    tyxString lookupTable;
    std::vector<tyxProperty> lookupPairs; // name = code, value = text
    // Keyed by the upper-cased code: the first pair of each code, the texts of codes read
    // one at a time from the look-up table since it was set, and the codes it did not
    // hold (they show as themselves and are not asked for again).
    std::unordered_map<std::u16string, std::size_t> pairIndex;
    std::unordered_map<std::u16string, tyxString> readTexts;
    std::unordered_set<std::u16string> unknownCodes;
    tyxRect dropDownArea;
};

// Where one data cell was painted.
struct tyxGridCellArea {
    tyxRect rect;
    std::int64_t row = 0;
    int column = 0;
};
