#pragma once
#include "app/dashboards/ImportTargetColumn.h"
#include "framework/core/tyxString.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class CustomerRecord;
class EmployeeRecord;
class ProductPartRecord;
class ProductRecord;
class SupplierRecord;

// One previewed row as the writer takes it: per target column (in target order) the text of
// its data-grid cell, or no value when the preview made no column for that target.
using ImportRow = std::vector<std::optional<tyxString>>;

// The conversions of one row into a new record, without saving: the record starts at its
// class's defaults with no key and receives every target that has a value, by its kind.
// False with a reason naming the target ("DATE OF BIRTH is not a date") when a value cannot
// be stored: a non-empty date that is not a calendar date, a non-empty number cell that is
// not a number ("$4.50", "4,50"), a number too large for its decimal column, a text longer
// than its column.
bool convertCustomerRow(const std::vector<ImportTargetColumn>& targets, const ImportRow& row,
                        CustomerRecord& out, tyxString& reason);
bool convertEmployeeRow(const std::vector<ImportTargetColumn>& targets, const ImportRow& row,
                        EmployeeRecord& out, tyxString& reason);
bool convertSupplierRow(const std::vector<ImportTargetColumn>& targets, const ImportRow& row,
                        SupplierRecord& out, tyxString& reason);
bool convertProductRow(const std::vector<ImportTargetColumn>& targets, const ImportRow& row, ProductRecord& out,
                       tyxString& reason);
// The part's "PRODUCT ID" (the product's ImportedProductID) is given apart in
// importedProductId instead of being stored; the caller looks the product up.
bool convertProductPartRow(const std::vector<ImportTargetColumn>& targets, const ImportRow& row,
                           ProductPartRecord& out, tyxString& importedProductId, tyxString& reason);

// What one import did.
struct ImportSummary {
    std::int64_t imported = 0;
    std::int64_t skipped = 0;
    // The first ten skipped rows: the row number (from 1) and why.
    std::vector<std::pair<std::int64_t, tyxString>> firstSkipped;
    // The database refused a save or the commit: nothing was kept, error holds its text.
    bool failed = false;
    tyxString error;

    // "<n> row(s) imported, <m> row(s) skipped." and a line "Row <r>: <reason>" per
    // listed skipped row.
    tyxString text() const;
};

// Where a row came from: its number as the file numbers it (0: unknown, the rows are then
// counted from 1), and per target whether its cell is a formula the file keeps no result
// for.
struct ImportRowSource {
    std::int64_t number = 0;
    std::vector<bool> withoutResult;
};

// Writes the rows of one import as new records of the type's class, in one transaction on
// the application's database. next fills the following row and returns false after the
// last. A row refused by the conversion or by the record's own checks is skipped and
// counted; a save the database refuses, or a failing commit, rolls everything back.
ImportSummary writeImportRows(const tyxString& type, const std::vector<ImportTargetColumn>& targets,
                              const std::function<bool(ImportRow&)>& next);
// The same with each row's source: a mapped cell that is a formula without a result (and
// still empty in the preview) skips its row ("PRICE has no value: it is a formula the file
// keeps no result for"); the summary names rows by their number in the file.
ImportSummary writeImportRows(const tyxString& type, const std::vector<ImportTargetColumn>& targets,
                              const std::function<bool(ImportRow&, ImportRowSource&)>& next);
