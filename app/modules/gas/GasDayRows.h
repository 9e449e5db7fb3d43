#pragma once
#include "framework/core/tyxString.h"
#include "framework/database/RecordsetFilter.h"
#include "framework/database/tyxStringPair.h"

#include <string>
#include <vector>

class IDatabase;

// The rules the gas station's day entries share: a quantity or volume counts by the whole
// number its text starts with, a row is stored only when that is at least 1, and a stored
// value is shown so that saving it back writes the same value.
namespace gasday {

// "3.7" gives 3, "0.5" and "" give 0; what follows the leading number is ignored.
int wholePart(const tyxString& text);
bool isStoredQuantity(const tyxString& text);
// amount divided by the whole part of quantity; 0 when that is not above 0.
double averagePerWhole(const tyxString& amount, const tyxString& quantity);
// A stored number for a cell: at least minDecimals decimals, and every further decimal the
// value has (up to six), so 3.7 stays "3.7" where whole numbers are shown and 10.555 stays
// "10.555" where two decimals are.
tyxString storedNumberText(double value, int minDecimals);
// An invoices list value "vendor key_invoice number" split at its first "_" (keys hold
// none; invoice numbers may). False when either piece is empty.
bool splitInvoiceValue(const tyxString& value, tyxString& supplierId, tyxString& invoiceNo);

// A key as the look-ups of these screens compare it: ignoring case.
std::u16string foldedKey(const tyxString& key);

// What one Save of a day (or an invoice) replaces.
struct DayRewrite {
    tyxString table;
    // The stored rows of the day or the invoice (the active ones only).
    std::vector<RecordsetFilter> scope;
    // The column naming a row's tank, product or income type; empty replaces every row of
    // the scope.
    tyxString keyColumn;
    // The rows of these keys (compared ignoring case) are replaced; the scope's other rows,
    // which the screen did not show, stay.
    std::vector<tyxString> listedKeys;
    // Set on the rows that stay (an invoice moved to another date takes them along).
    std::vector<tyxStringPair> keptRowValues;
    // Written in this order, each with a new key.
    std::vector<std::vector<tyxStringPair>> rows;
};

// All of it in one transaction. False with the database's reason when the stored rows
// cannot be read or a write or the commit fails; nothing is changed then.
bool rewriteRows(IDatabase* database, const DayRewrite& rewrite, tyxString& error);

} // namespace gasday
