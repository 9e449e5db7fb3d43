#include "app/dashboards/ImportRowWriter.h"

#include "app/records/CustomerRecord.h"
#include "app/records/EmployeeRecord.h"
#include "app/records/ProductPartRecord.h"
#include "app/records/ProductRecord.h"
#include "app/records/SupplierRecord.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/FieldCipher.h"
#include "framework/database/LastDatabaseError.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>

namespace {

// A decimal(30,2) column holds 28 digits before the point.
constexpr double decimalColumnLimit = 1e28;
constexpr std::size_t listedSkippedRows = 10;

const tyxString* valueAt(const ImportRow& row, std::size_t index)
{
    if (index >= row.size() || !row[index])
        return nullptr;
    return &*row[index];
}

std::u16string upperKey(const char16_t* name)
{
    tyxString key(name);
    key.toUpperCase();
    return std::u16string(key.view());
}

// The schema column of R by name, letter case ignored; built once per record class.
template <class R>
const RecordColumn<R>* columnNamed(const tyxString& name)
{
    static const std::unordered_map<std::u16string, const RecordColumn<R>*> columns = [] {
        std::unordered_map<std::u16string, const RecordColumn<R>*> out;
        for (const RecordColumn<R>& column : R::schema().columns)
            if (column.isRead() && !column.isElement())
                out.emplace(upperKey(column.name), &column);
        return out;
    }();
    tyxString key = name;
    key.toUpperCase();
    const auto found = columns.find(std::u16string(key.view()));
    return found == columns.end() ? nullptr : found->second;
}

// A text within its column: a server in strict mode refuses a longer one, which would fail
// the whole import instead of this row. An enciphered column holds the cipher text.
template <class R>
bool fitsColumn(const RecordColumn<R>& column, const tyxString& text, const tyxString& caption, tyxString& reason)
{
    int length = text.characterCount();
    if (column.kind == ColumnKind::Enciphered) {
        tyxString cipher;
        if (!text.isEmpty())
            encryptString(cipher, text);
        // Without a key the save refuses the row with the cipher's reason.
        length = cipher.length();
    }
    if (column.length > 0 && length > column.length) {
        reason = caption + u" is too long";
        return false;
    }
    return true;
}

// A decimal number written out whole: sign, digits with "." as the point, an exponent.
// "$4.50" or "4,50" is not one: read up to its first other character it would be stored as
// 0 or 4 without a word.
bool isDecimalNumber(const tyxString& text)
{
    const std::u16string_view view = text.view();
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < view.size() && view[i] >= u'0' && view[i] <= u'9')
            ++i;
        return i - start;
    };
    if (i < view.size() && (view[i] == u'+' || view[i] == u'-'))
        ++i;
    std::size_t count = digits();
    if (i < view.size() && view[i] == u'.') {
        ++i;
        count += digits();
    }
    if (count == 0)
        return false;
    if (i < view.size() && (view[i] == u'e' || view[i] == u'E')) {
        ++i;
        if (i < view.size() && (view[i] == u'+' || view[i] == u'-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    return i == view.size();
}

// The cell's number; an empty cell is 0, any other text must be a number.
bool numberIn(const ImportTargetColumn& target, const tyxString& text, tyxString& trimmed, tyxString& reason)
{
    trimmed = text;
    trimmed.trim();
    if (trimmed.isEmpty() || isDecimalNumber(trimmed))
        return true;
    reason = target.caption + u" is not a number";
    return false;
}

bool readNumber(const ImportTargetColumn& target, const tyxString& text, double& out, tyxString& reason)
{
    tyxString trimmed;
    if (!numberIn(target, text, trimmed, reason))
        return false;
    // toDouble gives the largest double rather than an infinity for a number too large.
    const double value = trimmed.toDouble();
    if (!std::isfinite(value) || std::fabs(value) >= decimalColumnLimit) {
        reason = target.caption + u" is too large";
        return false;
    }
    out = value;
    return true;
}

bool readWholeNumber(const ImportTargetColumn& target, const tyxString& text, int& out, tyxString& reason)
{
    tyxString trimmed;
    if (!numberIn(target, text, trimmed, reason))
        return false;
    // Read wide: the narrow reader would store a larger number as its limit. The whole
    // part of a number with decimals is stored.
    const double whole = trimmed.toDouble();
    if (!std::isfinite(whole) || std::fabs(whole) >= 1e18) {
        reason = target.caption + u" is too large";
        return false;
    }
    const auto value = static_cast<std::int64_t>(whole);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        reason = target.caption + u" is too large";
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

// Spreadsheets write TRUE, text files Y or YES, other programs 1: the same flag from each.
bool isTrueFlag(const tyxString& text)
{
    tyxString trimmed = text;
    trimmed.trim();
    return trimmed.equalsIgnoreCase(u"Y") || trimmed.equalsIgnoreCase(u"YES") || trimmed.equalsIgnoreCase(u"TRUE")
           || trimmed == u"1";
}

// The text a target of a text kind stores.
bool readText(const ImportTargetColumn& target, const tyxString& text, tyxString& out, tyxString& reason)
{
    switch (target.kind) {
    case ImportValueKind::TrimmedText:
        out = text;
        out.trim();
        return true;
    case ImportValueKind::Date: {
        tyxString trimmed = text;
        trimmed.trim();
        out = tyxString();
        if (trimmed.isEmpty())
            return true;
        if (!parseDateText(trimmed, out)) {
            reason = target.caption + u" is not a date";
            return false;
        }
        return true;
    }
    case ImportValueKind::Gender: {
        const std::u16string_view view = text.view();
        const char16_t first = view.empty() ? u'\0' : toUpperChar(view.front());
        out = first == u'M' ? u"M" : first == u'F' ? u"F" : u"";
        return true;
    }
    default:
        out = text;
        return true;
    }
}

// Stores the cell text of target into the record's column by the target's kind.
template <class R>
bool storeValue(R& record, const RecordColumn<R>& column, const ImportTargetColumn& target, const tyxString& text,
                tyxString& reason)
{
    switch (column.kind) {
    case ColumnKind::Text:
    case ColumnKind::Enciphered: {
        tyxString value;
        if (!readText(target, text, value, reason) || !fitsColumn(column, value, target.caption, reason))
            return false;
        record.*std::get<tyxString R::*>(column.member) = std::move(value);
        return true;
    }
    case ColumnKind::Flag:
        record.*std::get<bool R::*>(column.member) = isTrueFlag(text);
        return true;
    case ColumnKind::FlagNumber:
        record.*std::get<int R::*>(column.member) = isTrueFlag(text) ? 1 : 0;
        return true;
    case ColumnKind::Amount:
    case ColumnKind::PreciseAmount:
        return readNumber(target, text, record.*std::get<double R::*>(column.member), reason);
    case ColumnKind::Whole:
        return readWholeNumber(target, text, record.*std::get<int R::*>(column.member), reason);
    case ColumnKind::Color:
        return true;
    }
    return true;
}

// Every target with a value goes into the column its key names (rename may name another,
// or give an empty name to leave the target to the caller); keys that name no column are
// not read.
template <class R, class Rename>
bool storeTargets(R& record, const std::vector<ImportTargetColumn>& targets, const ImportRow& row, Rename rename,
                  tyxString& reason)
{
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const tyxString* text = valueAt(row, i);
        if (!text)
            continue;
        const tyxString name = rename(targets[i].key);
        if (name.isEmpty())
            continue;
        const RecordColumn<R>* column = columnNamed<R>(name);
        if (column && !storeValue(record, *column, targets[i], *text, reason))
            return false;
    }
    return true;
}

tyxString sameName(const tyxString& key) { return key; }

// The row refused: the record is left at its defaults, so nothing of the row is kept.
template <class R>
bool refuse(R& record)
{
    record.clear();
    return false;
}

// A save the database refused, told apart from a refusal by the record's own checks.
//
// The database keeps the text of its last failure until the next one and offers no way to
// clear it, so the test is by text: when a write is refused, saveRow hands on exactly the
// database's last error, while the records' checks (duplicates, required values, the
// cipher's key) give texts of their own before anything is written. A save that failed
// without any text failed on the database's side too (no recordset, no row to open).
bool refusedByDatabase(IDatabase* db, const tyxString& saveError)
{
    if (saveError.isEmpty())
        return true;
    tyxString databaseText;
    db->getLastError(databaseText);
    return !databaseText.isEmpty() && saveError == databaseText;
}

enum class RowResult { Imported, Skipped, Failed };

// Saves a converted record: a refusal by its own checks skips the row with the reason.
template <class R>
RowResult saveImported(IDatabase* db, R& record, tyxString& reason)
{
    tyxString error;
    if (record.save(error) == 1)
        return RowResult::Imported;
    if (refusedByDatabase(db, error)) {
        reason = error.isEmpty() ? lastDatabaseError(u"The row could not be saved") : error;
        return RowResult::Failed;
    }
    reason = error;
    return RowResult::Skipped;
}

template <class R, class Convert>
RowResult writeRecordRow(IDatabase* db, const std::vector<ImportTargetColumn>& targets, const ImportRow& row,
                         Convert convert, tyxString& reason)
{
    R record;
    if (!convert(targets, row, record, reason))
        return RowResult::Skipped;
    return saveImported(db, record, reason);
}

RowResult writePartRow(IDatabase* db, const std::vector<ImportTargetColumn>& targets, const ImportRow& row,
                       tyxString& reason)
{
    ProductPartRecord part;
    tyxString importedProductId;
    if (!convertProductPartRow(targets, row, part, importedProductId, reason))
        return RowResult::Skipped;
    tyxString trimmed = importedProductId;
    trimmed.trim();
    if (trimmed.isEmpty()) {
        reason = u"PRODUCT ID is not set";
        return RowResult::Skipped;
    }
    // Inside the import's transaction: the products of an earlier import are found.
    ProductRecord product;
    if (product.findByImportedProductID(importedProductId) != 1) {
        reason = u"No product has the PRODUCT ID " + importedProductId;
        return RowResult::Skipped;
    }
    part.ProductID = product.getUid();
    return saveImported(db, part, reason);
}

RowResult writeRow(IDatabase* db, const tyxString& type, const std::vector<ImportTargetColumn>& targets,
                   const ImportRow& row, tyxString& reason)
{
    if (type == u"CUSTOMERS")
        return writeRecordRow<CustomerRecord>(db, targets, row, convertCustomerRow, reason);
    if (type == u"EMPLOYEES")
        return writeRecordRow<EmployeeRecord>(db, targets, row, convertEmployeeRow, reason);
    if (type == u"SUPPLIERS")
        return writeRecordRow<SupplierRecord>(db, targets, row, convertSupplierRow, reason);
    if (type == u"PRODUCTS")
        return writeRecordRow<ProductRecord>(db, targets, row, convertProductRow, reason);
    return writePartRow(db, targets, row, reason);
}

// A mapped cell that holds a formula without a result has no value to store; one typed
// into the preview since has.
bool withoutResult(const std::vector<ImportTargetColumn>& targets, const ImportRow& row, const ImportRowSource& source,
                   tyxString& reason)
{
    for (std::size_t i = 0; i < targets.size() && i < source.withoutResult.size(); ++i) {
        const tyxString* text = valueAt(row, i);
        if (!source.withoutResult[i] || !text)
            continue;
        tyxString trimmed = *text;
        trimmed.trim();
        if (trimmed.isEmpty()) {
            reason = targets[i].caption + u" has no value: it is a formula the file keeps no result for";
            return true;
        }
    }
    return false;
}

} // namespace

bool convertCustomerRow(const std::vector<ImportTargetColumn>& targets, const ImportRow& row, CustomerRecord& out,
                        tyxString& reason)
{
    out.clear();
    const auto rename = [](const tyxString& key) {
        if (key.equalsIgnoreCase(u"InitialBalance"))
            return tyxString(u"Balance");
        // The two notes are joined below.
        return key.equalsIgnoreCase(u"Note") ? tyxString() : key;
    };
    if (!storeTargets(out, targets, row, rename, reason))
        return refuse(out);
    // "CUSTOMER NOTE" comes before "NOTE" in the target list: joined in that order.
    tyxString note;
    const tyxString* lastNoteCaption = nullptr;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const tyxString* text = valueAt(row, i);
        if (!text || !targets[i].key.equalsIgnoreCase(u"Note") || text->isEmpty())
            continue;
        if (!note.isEmpty())
            note += u"\r\n";
        note += *text;
        lastNoteCaption = &targets[i].caption;
    }
    if (lastNoteCaption) {
        if (!fitsColumn(*columnNamed<CustomerRecord>(u"Note"), note, *lastNoteCaption, reason))
            return refuse(out);
        out.Note = note;
    }
    return true;
}

bool convertEmployeeRow(const std::vector<ImportTargetColumn>& targets, const ImportRow& row, EmployeeRecord& out,
                        tyxString& reason)
{
    out.clear();
    if (!storeTargets(out, targets, row, sameName, reason))
        return refuse(out);
    return true;
}

bool convertSupplierRow(const std::vector<ImportTargetColumn>& targets, const ImportRow& row, SupplierRecord& out,
                        tyxString& reason)
{
    out.clear();
    if (!storeTargets(out, targets, row, sameName, reason))
        return refuse(out);
    return true;
}

bool convertProductRow(const std::vector<ImportTargetColumn>& targets, const ImportRow& row, ProductRecord& out,
                       tyxString& reason)
{
    out.clear();
    out.CategoryID = u"1";
    const auto rename = [](const tyxString& key) {
        return key.equalsIgnoreCase(u"MaximumIventory") ? tyxString(u"MaximumInventory") : key;
    };
    if (!storeTargets(out, targets, row, rename, reason))
        return refuse(out);
    bool departmentMapped = false;
    for (std::size_t i = 0; i < targets.size(); ++i)
        departmentMapped = departmentMapped || (valueAt(row, i) && targets[i].key.equalsIgnoreCase(u"DepartmentID"));
    if (out.CategoryID.isEmpty())
        out.CategoryID = u"1";
    if (departmentMapped && out.DepartmentID.isEmpty())
        out.DepartmentID = u"--";
    // The imported count is the opening count: the rebuild starts from InitialInventory.
    out.CurrentInventory = out.InitialInventory;
    return true;
}

bool convertProductPartRow(const std::vector<ImportTargetColumn>& targets, const ImportRow& row,
                           ProductPartRecord& out, tyxString& importedProductId, tyxString& reason)
{
    out.clear();
    importedProductId = tyxString();
    const auto rename = [](const tyxString& key) {
        return key.equalsIgnoreCase(u"ProductID") ? tyxString() : key;
    };
    if (!storeTargets(out, targets, row, rename, reason))
        return refuse(out);
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (const tyxString* text = valueAt(row, i); text && targets[i].key.equalsIgnoreCase(u"ProductID"))
            importedProductId = *text;
    return true;
}

tyxString ImportSummary::text() const
{
    tyxString out = tyxString::fromInt64(imported) + u" row(s) imported, " + tyxString::fromInt64(skipped) +
                    u" row(s) skipped.";
    for (const auto& [row, reason] : firstSkipped)
        out += u"\nRow " + tyxString::fromInt64(row) + u": " + reason;
    return out;
}

ImportSummary writeImportRows(const tyxString& type, const std::vector<ImportTargetColumn>& targets,
                              const std::function<bool(ImportRow&)>& next)
{
    return writeImportRows(type, targets, [&next](ImportRow& row, ImportRowSource&) { return next(row); });
}

ImportSummary writeImportRows(const tyxString& type, const std::vector<ImportTargetColumn>& targets,
                              const std::function<bool(ImportRow&, ImportRowSource&)>& next)
{
    ImportSummary summary;
    const tyxString canonical = canonicalImportType(type);
    if (canonical.isEmpty()) {
        summary.failed = true;
        summary.error = u"Unknown import type: " + type;
        return summary;
    }
    IDatabase* db = TableRecord::database();
    RecordTransaction transaction(db);
    if (!db || !transaction.isOpen()) {
        summary.failed = true;
        summary.error = lastDatabaseError(u"The import could not be started");
        return summary;
    }
    const auto fail = [&summary, &transaction](const tyxString& error) {
        transaction.rollback();
        summary.imported = 0;
        summary.failed = true;
        summary.error = error;
        return summary;
    };
    ImportRow row;
    std::int64_t counted = 0;
    ImportRowSource source;
    while (true) {
        source = ImportRowSource();
        if (!next(row, source))
            break;
        ++counted;
        const std::int64_t number = source.number > 0 ? source.number : counted;
        tyxString reason;
        const RowResult result = withoutResult(targets, row, source, reason) ? RowResult::Skipped
                                                                              : writeRow(db, canonical, targets, row, reason);
        switch (result) {
        case RowResult::Imported:
            ++summary.imported;
            break;
        case RowResult::Skipped:
            ++summary.skipped;
            if (summary.firstSkipped.size() < listedSkippedRows)
                summary.firstSkipped.emplace_back(number, reason);
            break;
        case RowResult::Failed:
            return fail(reason);
        }
    }
    tyxString error;
    if (!transaction.commit(error))
        return fail(error.isEmpty() ? lastDatabaseError(u"The import could not be saved") : error);
    return summary;
}
