/*
 * Converts quantities and amounts between cell text and numbers, and replaces stored rows for the
 * entry dialogs. rewriteRows reads the rows in scope, deletes or keeps each one, adds the new ones
 * and commits last, so an error on the way returns before the commit.
 */
#include "app/modules/gas/GasDayRows.h"

#include "app/records/RecordTransaction.h"
#include "app/records/RecordsetHandle.h"
#include "framework/database/IDatabase.h"

#include <unordered_set>

namespace gasday {

std::u16string foldedKey(const tyxString& key)
{
    tyxString folded = key;
    folded.toLowerCase();
    return std::u16string(folded.view());
}

namespace {

// Call it straight after the database call that failed, since it reads the last error. It returns
// false so that a caller can report and leave in one statement.
bool failed(IDatabase* database, tyxString& error)
{
    tyxString reason;
    database->getLastError(reason);
    error = reason.isEmpty() ? tyxString(u"The database refused the change") : reason;
    return false;
}

} // namespace

int wholePart(const tyxString& text) { return text.toLong(); }

bool isStoredQuantity(const tyxString& text) { return wholePart(text) >= 1; }

double averagePerWhole(const tyxString& amount, const tyxString& quantity)
{
    // The divisor is the whole part, not the full number: amount "10" with quantity "4.9" gives 10
    // / 4 = 2.5. Testing it first also prevents a division by zero.
    const int whole = wholePart(quantity);
    return whole > 0 ? amount.toDouble() / whole : 0.0;
}

tyxString storedNumberText(double value, int minDecimals)
{
    tyxString text = tyxString::fromDouble(value, 6);
    const int point = text.indexOf(u".", 0, 0);
    if (point < 0)
        return text;
    // Trailing zeros go until minDecimals are left: 3.7 with a minimum of 2 goes from "3.700000"
    // to "3.70". With a minimum of 0, 5 shrinks to "5." and the bare point is cut next.
    int end = text.length();
    while (end > point + 1 + minDecimals && text.charAt(end - 1) == u'0')
        --end;
    if (end == point + 1)
        end = point;
    return text.substring(0, end);
}

bool splitInvoiceValue(const tyxString& value, tyxString& supplierId, tyxString& invoiceNo)
{
    // "12_A_7" gives "12" and "A_7", while "_A7" and "12_" are refused.
    const int at = value.indexOf(u"_", 0, 0);
    if (at <= 0 || at + 1 >= value.length())
        return false;
    supplierId = value.substring(0, at);
    invoiceNo = value.substring(at + 1);
    return true;
}

bool rewriteRows(IDatabase* database, const DayRewrite& rewrite, tyxString& error)
{
    if (database == nullptr) {
        error = u"No database is open";
        return false;
    }
    RecordTransaction transaction(database);
    if (!transaction.isOpen())
        return failed(database, error);

    const bool everyRow = rewrite.keyColumn.isEmpty();
    std::vector<tyxString> columns{u"tyxuid"};
    if (!everyRow)
        columns.push_back(rewrite.keyColumn);
    // Read before anything is written, so the rows added further down cannot be among those
    // deleted.
    std::vector<std::vector<tyxString>> stored;
    if (database->selectRows(rewrite.table, rewrite.scope, columns, tyxString(), 1, 0, stored) != 1)
        return failed(database, error);

    std::unordered_set<std::u16string> listed;
    for (const tyxString& key : rewrite.listedKeys)
        listed.insert(foldedKey(key));

    RecordsetHandle handle(database);
    if (!handle.isValid() || database->RecordsetOpenNew(handle.get(), rewrite.table) != 1)
        return failed(database, error);

    for (const std::vector<tyxString>& row : stored) {
        // row[1] exists only when a key column was selected; everyRow is tested first so that it
        // is not read otherwise. With A listed and A and B stored, A is deleted and B only takes
        // keptRowValues, if there are some.
        if (everyRow || listed.count(foldedKey(row[1])) != 0) {
            if (database->deleteByUid(rewrite.table, row[0]) != 1)
                return failed(database, error);
        } else if (!rewrite.keptRowValues.empty()) {
            if (database->updateRow(handle.get(), rewrite.table, row[0], rewrite.keptRowValues) != 1)
                return failed(database, error);
        }
    }
    for (const std::vector<tyxStringPair>& row : rewrite.rows) {
        if (database->RecordsetAddNew(handle.get()) != 1)
            return failed(database, error);
        for (const tyxStringPair& field : row)
            if (database->RecordsetSetFieldValue(handle.get(), field.name, field.value) != 1)
                return failed(database, error);
        tyxString key, nativeId;
        if (database->RecordsetUpdate(handle.get(), key, nativeId) != 1)
            return failed(database, error);
    }
    return transaction.commit(error);
}

} // namespace gasday
