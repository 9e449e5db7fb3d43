#pragma once
#include "framework/core/tyxString.h"

#include <vector>

// The report types of the filtered reports dialog: which table each lists, its grid
// columns and the columns a condition may name. The Filter By columns are the only column
// names a condition can carry into a statement.
struct FilteredReportColumn {
    const char16_t* name;
    const char16_t* caption;
    int width;
    int decimals;
    int type;
    // A key column shows the row it names: that table's columns ("+" between them),
    // read by its tyxuid. Null for a column shown as stored.
    const char16_t* lookupTable = nullptr;
    const char16_t* lookupColumns = nullptr;
};

struct FilteredReportFilter {
    const char16_t* caption;
    const char16_t* column;
};

struct FilteredReportType {
    const char16_t* name;
    tyxString (*table)();
    std::vector<FilteredReportColumn> columns;
    std::vector<FilteredReportFilter> filters;
};

// The nine types in the order a chosen name is matched against them.
const std::vector<FilteredReportType>& filteredReportCatalogue();
// The type of that name (ignoring case), or null.
const FilteredReportType* findFilteredReportType(const tyxString& name);
// The column of a Filter By item of that type (ignoring case), or null: anything else
// never reaches a statement.
const FilteredReportFilter* findFilteredReportFilter(const FilteredReportType& type, const tyxString& column);

// The operator list: shown text and the value the recordset layer gets.
struct FilteredReportOperator {
    const char16_t* caption;
    const char16_t* value;
};
const std::vector<FilteredReportOperator>& filteredReportOperators();
// The operator item of that value (exact), or null.
const FilteredReportOperator* findFilteredReportOperator(const tyxString& value);
