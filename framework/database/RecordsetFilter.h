#pragma once
#include "framework/core/tyxString.h"

// One condition of a recordset, added before it opens and copied into its condition list.
// The operator is checked against a fixed list when the filter is added and the column
// against the table's columns when the recordset opens, so neither can carry SQL text.
class RecordsetFilter {
public:
    RecordsetFilter() = default;
    RecordsetFilter(const tyxString& column, const tyxString& operatorText, const tyxString& value,
                    int option = 0, int expression = 0);
    virtual ~RecordsetFilter() = default;
    RecordsetFilter(const RecordsetFilter&) = default;
    RecordsetFilter& operator=(const RecordsetFilter&) = default;

    // True for "=", "<>", "<", ">", "<=", ">=" and the words "contains", "startsWith",
    // "endsWith" and "%" (words compared ignoring case, blanks around ignored).
    static bool isKnownOperator(const tyxString& operatorText);
    // "contains", "startsWith", "endsWith" or "%".
    bool isPatternOperator() const;

    tyxString column;
    // A comparison from the fixed list or a pattern word, trimmed.
    tyxString operatorText;
    // The value, or with the expression flag the name of a column of the same table that
    // the column is compared with.
    tyxString value;
    // Passed through from the caller's own filter record; never used to build SQL.
    int option = 0;
    int expression = 0;
};
