#pragma once
#include "framework/core/tyxString.h"

#include <cstddef>
#include <vector>

// How the text of an imported cell becomes the value of its record field.
enum class ImportValueKind {
    Text,        // unchanged
    TrimmedText, // blanks trimmed (category and department, with their defaults)
    Number,      // decimal, "." as the point; empty gives 0, text that is no number is refused
    WholeNumber, // integer read the same way (the whole part of a decimal)
    Flag,        // true for "TRUE", "Y", "YES" or "1", letter case ignored
    Date,        // a calendar date stored as YYYYMMDD; empty stays empty
    Gender,      // "M" or "F" by the first letter, else empty
};

// One column an import can fill: shown by its caption in the mapping grid, named by its key
// in the data grid and the record. sourceColumn is the 1-based position in a source row
// that feeds it; below 1 when not mapped.
struct ImportTargetColumn {
    tyxString caption;
    tyxString key;
    bool required = false;
    ImportValueKind kind = ImportValueKind::Text;
    int sourceColumn = -1;
};

// The import types, in the order the dialog offers them: "CUSTOMERS", "EMPLOYEES",
// "SUPPLIERS", "PRODUCTS", "PRODUCTPARTS".
const std::vector<tyxString>& importTypes();
// The type as listed when text names one ignoring case, else empty.
tyxString canonicalImportType(const tyxString& text);
// The mapping grid's caption of a type ("Import Customers"); empty for any other text.
tyxString importTypeCaption(const tyxString& type);
// The target columns of a type in their fixed order, each unmapped; empty for any other text.
std::vector<ImportTargetColumn> importTargetColumns(const tyxString& type);
// The data grid's column name of target index: its key, made unique when an earlier target
// has the same key (the customers' two notes), so every target has a column of its own.
tyxString importGridColumnName(const std::vector<ImportTargetColumn>& targets, std::size_t index);
