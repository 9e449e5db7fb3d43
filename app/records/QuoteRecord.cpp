/*
 * Loads, edits, totals, saves and deletes a quote with its lines and their add-ons, which sit in
 * three tables. The order of a save follows the keys: the header's key goes into the lines, and
 * each line's new key goes into its add-ons. Unlike a purchase order, a stored quote has its lines
 * and add-ons deleted and inserted afresh on every save, so their keys change each time. Results
 * are gathered in a copy and moved into the record only after the commit.
 */
#include "app/records/QuoteRecord.h"

#include "app/records/OrderRecordSupport.h"
#include "app/records/QuoteDetailAddOnRecord.h"
#include "framework/database/IDatabase.h"

using namespace orderrecords;

QuoteRecord::QuoteRecord() { clear(); }

const QuoteRecord::Schema& QuoteRecord::schema()
{
    using Record = QuoteRecord;
    static const Schema table{u"QuoteHeader",
                              {
                                  text(u"QuoteDate", 10, &Record::QuoteDate),
                                  text(u"CustomerID", 40, &Record::CustomerID),
                                  text(u"EmployeeID", 40, &Record::EmployeeID),
                                  flagNumber(u"IsConverted", 1, &Record::IsConverted),
                                  text(u"QuoteNote", 255, &Record::QuoteNote),
                                  amount(u"SurchargeAmount", &Record::SurchargeAmount),
                                  amount(u"SurchargePercent", &Record::SurchargePercent),
                                  amount(u"QuoteTotal", &Record::QuoteTotal),
                              },
                              {}};
    return table;
}

int QuoteRecord::createTables(IDatabase* database)
{
    createTable(database);
    QuoteDetailRecord::createTable(database);
    QuoteDetailAddOnRecord::createTable(database);
    return 1;
}

int QuoteRecord::clear()
{
    clearColumns();
    lines.clear();
    QuoteDate = today();
    return 1;
}

const QuoteDetailRecord* QuoteRecord::lineAt(int index) const { return lineAtIndex(lines, index); }

int QuoteRecord::addLine(const tyxString& productId, const tyxString& sku, const tyxString& categoryId,
                         const tyxString& name, double quantity, double unitPrice, const tyxString& employeeId)
{
    QuoteDetailRecord line;
    line.ProductID = productId;
    line.Sku = sku;
    line.CategoryID = categoryId;
    line.Name = name;
    line.QuoteQuantity = quantity;
    line.UnitPrice = unitPrice;
    line.EmployeeID = employeeId;
    lines.push_back(line);
    return getLineCount() - 1;
}

// Adds the price to the line's per-unit sum as well, which is the figure the totals use: add-ons
// of 1.50 and 0.75 make 2.25 per unit, or 9 on a quantity of 4. Whoever changes addOns directly
// must keep AddOnsPricePerUnit in step.
int QuoteRecord::addLineAddOn(int index, const tyxString& description, double price)
{
    if (lineAt(index) == nullptr)
        return 0;
    QuoteDetailRecord& line = lines[static_cast<size_t>(index)];
    OrderDetailAddOnRecord addOn;
    // Both keys are empty while the quote or the line is unsaved; saveLines sets them once the
    // rows have keys.
    addOn.OrderID = tyxuid;
    addOn.OrderDetailID = line.tyxuid;
    addOn.Description = description;
    addOn.Price = price;
    line.addOns.push_back(addOn);
    line.AddOnsPricePerUnit += price;
    return 1;
}

int QuoteRecord::getLine(int index, QuoteDetailRecord& out) const { return copyLineAt(lines, index, out); }

double QuoteRecord::getLineTotal(int index) const
{
    const QuoteDetailRecord* line = lineAt(index);
    return line ? line->computeTotal(line->DiscountRate) : 0;
}

int QuoteRecord::computeTotals(double& subtotal, double& discount, double& surcharge, double& total) const
{
    // Set before the check for lines, so the caller gets the surcharge even for a quote without
    // any. The other three arguments then keep the values they came with, and the 0 returned says
    // so.
    surcharge = SurchargeAmount;
    if (lines.empty())
        return 0;
    double sumAmount = 0, sumDiscount = 0;
    for (const QuoteDetailRecord& line : lines) {
        const double amount = line.computeAmount();
        // Skipped as a whole, so a line with a negative quantity neither lowers the subtotal nor
        // adds a discount.
        if (amount <= 0)
            continue;
        sumAmount += amount;
        sumDiscount += line.computeDiscount(line.DiscountRate);
    }
    subtotal = sumAmount;
    discount = sumDiscount;
    // The surcharge is added after the discounts and is not reduced by them: lines of 25 and 75, a
    // discount of 2.50 and a surcharge of 5 give 102.50. Only SurchargeAmount counts here, not
    // SurchargePercent.
    total = sumAmount - sumDiscount + surcharge;
    return 1;
}

// --- Loading -----------------------------------------------------------------------------

int QuoteRecord::load(const tyxString& key)
{
    clear();
    IDatabase* db = database();
    {
        Recordset header(db);
        if (!header.findWhere(getTableName(), {{u"tyxuid", key}}))
            return 0;
        RecordTable::load(header.handle());
    }
    // In the order the lines were entered: each save inserts them in that order.
    if (!loadLinesInOrder(db, QuoteDetailRecord::getTableName(), u"QuoteID", tyxuid, lines)) {
        clear();
        return 0;
    }
    // Comes last because each add-on is attached to a line already in memory.
    loadLineAddOns();
    return 1;
}

// Only fills the lists. AddOnsPricePerUnit was loaded with the line and already includes these
// prices, so adding them here would count them twice.
void QuoteRecord::loadLineAddOns()
{
    if (tyxuid.isEmpty())
        return;
    Recordset rows(database());
    if (!rows.openWhere(QuoteDetailAddOnRecord::getTableName(), {{u"OrderID", tyxuid}}, u"NativeID", 1))
        return;
    // Add-ons come in the order entered, line by line: the search starts at the line the
    // previous add-on went to.
    size_t last = 0;
    for (bool more = rows.first(); more; more = rows.next()) {
        OrderDetailAddOnRecord addOn;
        addOn.load(rows.handle());
        for (size_t step = 0; step < lines.size(); ++step) {
            // Wraps round, so every line is tried once whatever the start: with 3 lines and last
            // at 2 the order is 2, 0, 1. Several add-ons of one line in a row are each found at
            // the first step.
            const size_t index = (last + step) % lines.size();
            if (lines[index].tyxuid.equalsIgnoreCase(addOn.OrderDetailID)) {
                lines[index].addOns.push_back(addOn);
                // Stays on the matched line and not the one after it, as the next add-on may
                // belong to the same line.
                last = index;
                break;
            }
        }
    }
}

// Finds the key and leaves the rest to load. An unknown number returns before load runs, so the
// record keeps what it held.
int QuoteRecord::loadByNativeId(const tyxString& quoteNumber)
{
    tyxString key;
    {
        Recordset header(database());
        if (header.findWhere(getTableName(), {{u"NativeID", quoteNumber}}))
            key = header.text(u"tyxuid");
    }
    if (key.isEmpty())
        return 0;
    return load(key);
}

// --- Saving ------------------------------------------------------------------------------

namespace {

// Deletes the rows of table whose column names the quote, compared as a load compares
// it, so a save replaces exactly the rows a load reads.
bool deleteQuoteRows(IDatabase* db, const tyxString& table, const char16_t* column, const tyxString& key,
                     tyxString& error)
{
    Recordset rows(db);
    if (!rows.isValid())
        return false;
    if (!rows.openWhere(table, {{column, key}})) {
        db->getLastError(error);
        return false;
    }
    // No first row means there is nothing to delete, which counts as success; a quote that never
    // had add-ons passes through here.
    if (rows.first() && !db->RecordsetDeleteAll(rows.handle())) {
        db->getLastError(error);
        return false;
    }
    return true;
}

} // namespace

int QuoteRecord::save(tyxString& error)
{
    if (QuoteDate.length() != 8) {
        error = u"Invalid Quote Date";
        return 0;
    }
    if (CustomerID.isEmpty()) {
        error = u"CustomerID not set";
        return 0;
    }
    IDatabase* db = database();
    Transaction transaction(db);
    if (!transaction.isOpen())
        return 0;

    // Must come before saveHeader, since QuoteTotal is a column of the header row. The other three
    // results are not needed here.
    double subtotal = 0, discount = 0, surcharge = 0;
    computeTotals(subtotal, discount, surcharge, QuoteTotal);

    // Taken before the key can be filled in for a new quote; only a stored quote has old lines and
    // add-ons to delete.
    const bool isStoredQuote = !tyxuid.isEmpty();
    tyxString key = tyxuid;
    tyxString number;
    std::vector<QuoteDetailRecord> written;
    // The order matters: saveLines needs the key from saveHeader, and writeAddOns needs the line
    // keys that saveLines puts into written. The first failure ends the chain before the commit.
    if (!saveHeader(db, key, number, error) || !saveLines(db, key, isStoredQuote, written, error) ||
        !writeAddOns(db, key, written, isStoredQuote, error) || !transaction.commit(error))
        return 0;
    tyxuid = key;
    NativeID = number;
    lines = std::move(written);
    return 1;
}

bool QuoteRecord::saveHeader(IDatabase* db, tyxString& key, tyxString& number, tyxString& error)
{
    return saveHeaderRow(db, getTableName(), key, number, error, [&](int handle, bool inserting) {
        return writeColumnValues(db, handle, inserting, error);
    });
}

bool QuoteRecord::saveLines(IDatabase* db, const tyxString& key, bool isStoredQuote,
                            std::vector<QuoteDetailRecord>& written, tyxString& error) const
{
    // Runs before the check for an empty list, so saving a quote whose lines were all taken out
    // also removes its stored lines.
    if (isStoredQuote && !deleteQuoteRows(db, QuoteDetailRecord::getTableName(), u"QuoteID", key, error))
        return false;
    written = lines;
    if (written.empty())
        return true;
    Recordset rows(db);
    if (!rows.isValid())
        return false;
    if (!rows.openNew(QuoteDetailRecord::getTableName())) {
        db->getLastError(error);
        return false;
    }
    const tyxString employee = currentEmployeeId();
    for (QuoteDetailRecord& line : written) {
        line.QuoteID = key;
        // The header's customer overrides whatever the line held, so changing the customer of a
        // quote moves all its lines at the next save.
        line.CustomerID = CustomerID;
        // Only a line without an employee takes the current one; a line entered by somebody else
        // keeps its name when the quote is saved again.
        if (line.EmployeeID.isEmpty())
            line.EmployeeID = employee;
        if (!db->RecordsetAddNew(rows.handle()))
            return false;
        // The columns are set by name here, not through the schema of QuoteDetailRecord, so a
        // column added there must be added to this list too or it will not be stored.
        rows.set(u"CustomerID", line.CustomerID);
        rows.set(u"EmployeeID", line.EmployeeID);
        rows.set(u"QuoteID", line.QuoteID);
        rows.set(u"ProductID", line.ProductID);
        rows.set(u"Name", line.Name);
        rows.setAmount(u"QuoteQuantity", line.QuoteQuantity);
        rows.setAmount(u"UnitPrice", line.UnitPrice);
        rows.setAmount(u"DiscountRate", line.DiscountRate);
        rows.setAmount(u"AddOnsPricePerUnit", line.AddOnsPricePerUnit);
        rows.set(u"Sku", line.Sku);
        rows.set(u"CategoryID", line.CategoryID);
        tyxString writtenKey, writtenNumber;
        if (!db->RecordsetUpdate(rows.handle(), writtenKey, writtenNumber)) {
            db->getLastError(error);
            return false;
        }
        // The key exists only after the update, so the add-ons can be tied to the line no earlier
        // than this.
        line.tyxuid = writtenKey;
        line.NativeID = writtenNumber;
        for (OrderDetailAddOnRecord& addOn : line.addOns) {
            addOn.OrderID = key;
            addOn.OrderDetailID = line.tyxuid;
        }
    }
    return true;
}

// Replaces the stored add-ons of the quote with those held, leaving header and lines alone. The
// lines must already have their keys, because each row is written with its line's tyxuid.
int QuoteRecord::saveQuoteDetailAddOns(const tyxString& key, tyxString& error) const
{
    if (key.isEmpty()) {
        error = u"saveQuoteDetailAddOns: Order ID not set";
        return 0;
    }
    return writeAddOns(database(), key, lines, true, error) ? 1 : 0;
}

// Takes the lines as an argument because save passes its uncommitted copy with the new keys, while
// saveQuoteDetailAddOns passes the record's own.
bool QuoteRecord::writeAddOns(IDatabase* db, const tyxString& key, const std::vector<QuoteDetailRecord>& from,
                              bool deleteStored, tyxString& error)
{
    if (!db)
        return false;
    if (deleteStored && !deleteQuoteRows(db, QuoteDetailAddOnRecord::getTableName(), u"OrderID", key, error))
        return false;
    // Checked after the delete, so dropping the last add-on of a quote still clears the table of
    // it.
    bool hasAddOns = false;
    for (const QuoteDetailRecord& line : from)
        hasAddOns = hasAddOns || !line.addOns.empty();
    if (!hasAddOns)
        return true;
    Recordset rows(db);
    if (!rows.openNew(QuoteDetailAddOnRecord::getTableName())) {
        db->getLastError(error);
        return false;
    }
    // Going line by line gives the rows the order loadLineAddOns counts on when it starts its
    // search at the last match.
    for (const QuoteDetailRecord& line : from) {
        for (const OrderDetailAddOnRecord& addOn : line.addOns) {
            tyxString writtenKey, writtenNumber;
            if (!db->RecordsetAddNew(rows.handle())) {
                db->getLastError(error);
                return false;
            }
            // The keys come from the argument and the line, not from the add-on's own OrderID and
            // OrderDetailID, which are not consulted.
            rows.set(u"OrderID", key);
            rows.set(u"OrderDetailID", line.tyxuid);
            rows.set(u"Description", addOn.Description);
            rows.setAmount(u"Price", addOn.Price);
            if (!db->RecordsetUpdate(rows.handle(), writtenKey, writtenNumber)) {
                db->getLastError(error);
                return false;
            }
        }
    }
    return true;
}

int QuoteRecord::remove(const tyxString& key)
{
    IDatabase* db = database();
    Transaction transaction(db);
    if (!transaction.isOpen())
        return 0;
    // Add-ons carry the quote's key in OrderID, so they can be deleted without reading the lines
    // first. If one statement fails, nothing is committed and the quote stays whole.
    if (!db->executeSql(u"DELETE FROM QuoteHeader WHERE tyxuid = ?", {key}) ||
        !db->executeSql(u"DELETE FROM QuoteDetail WHERE QuoteID = ?", {key}) ||
        !db->executeSql(u"DELETE FROM QuoteDetailAddOn WHERE OrderID = ?", {key}))
        return 0;
    tyxString ignored;
    return transaction.commit(ignored) ? 1 : 0;
}
