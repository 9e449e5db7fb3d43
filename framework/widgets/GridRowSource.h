#pragma once
#include "framework/core/tyxString.h"

#include <cstdint>

class tyxComponent;

// The rows an export writes, whatever holds them: a grid gives every column, a table its
// visible ones. Column numbers count written columns only.
class GridRowSource {
public:
    virtual ~GridRowSource() = default;
    virtual std::int64_t exportRowCount() = 0;
    virtual int exportColumnCount() = 0;
    virtual tyxString exportCaption(int column) = 0;
    virtual int exportColumnType(int column) = 0;
    // The text as the source's own cell reading gives it; false leaves the cell empty.
    virtual bool exportCellText(std::int64_t row, int column, tyxString& out) = 0;
};

// The two exports over any row source, with every prompt and message shown over owner.
// Workbooks: "output_<k>.xlsx" of at most 5000 data rows each in the chosen folder. Cells
// by the column's type: numbers and amounts as numbers with two decimals, dates (YYYYMMDD
// or a stamp) as dates, times as times, everything else (and a text that is not of its
// column's type) as text; header lines ("<br>") as lines of the cell. One "View output
// file" question at the end: for the file, or for the folder when there are several.
void exportRowsToWorkbooks(GridRowSource& source, tyxComponent& owner);
// "TableData_Piped.txt": UTF-16LE without a byte-order mark, "|" between fields, CRLF; a
// "|", carriage return or line feed inside a value is written as a blank.
void exportRowsToPipeText(GridRowSource& source, tyxComponent& owner);

// The folder prompt of the exports: a folder dialog, single selection, showing startFolder
// first when one is given. Headless, the next queued answer decides (code 1 with the
// folder). True with the folder ending in the path separator.
bool chooseExportFolder(tyxComponent& owner, tyxString& folder, const tyxString& startFolder = tyxString());
