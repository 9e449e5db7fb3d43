/*
 * Loads, edits, saves and deletes a purchase order as one unit, and spreads received goods over
 * its stored lines. Callers change the record in memory; save then writes the header first,
 * because the lines need its key, and works on a copy of the lines that replaces the record's own
 * only after the commit. Lines are matched to stored rows by key, so rows survive a save and keep
 * their received quantities. receiveProduct and remove work on the database alone and leave any
 * loaded record as it was.
 */
#include "app/records/PurchaseOrderRecord.h"

#include "app/records/OrderRecordSupport.h"
#include "framework/database/IDatabase.h"

#include <algorithm>
#include <cstdint>

using namespace orderrecords;

PurchaseOrderRecord::PurchaseOrderRecord() { clear(); }

const PurchaseOrderRecord::Schema& PurchaseOrderRecord::schema()
{
    using Record = PurchaseOrderRecord;
    static const Schema table{u"PurchaseOrderHeader",
                              {
                                  text(u"OrderDate", 10, &Record::OrderDate),
                                  text(u"SupplierID", 40, &Record::SupplierID),
                                  text(u"PaymentTerm", 10, &Record::PaymentTerm),
                                  text(u"OrderNote", 255, &Record::OrderNote),
                              },
                              {u"SupplierID"}};
    return table;
}

int PurchaseOrderRecord::createTables(IDatabase* database)
{
    createTable(database);
    PurchaseOrderDetailRecord::createTable(database);
    return 1;
}

// The defaults must follow clearColumns, which would otherwise wipe them again. The constructor
// comes through here too, so a new record starts with today's date and the term "None".
int PurchaseOrderRecord::clear()
{
    clearColumns();
    lines.clear();
    OrderDate = today();
    PaymentTerm = u"None";
    return 1;
}

const PurchaseOrderDetailRecord* PurchaseOrderRecord::lineAt(int index) const { return lineAtIndex(lines, index); }

// The line gets no key here; the missing key is what makes the next save insert it rather than
// look for a stored row. OrderID stays empty as well until that save fills it in.
int PurchaseOrderRecord::addLine(const tyxString& productId, const tyxString& sku, const tyxString& supplierSku,
                                 const tyxString& name, double orderQuantity, double unitCost)
{
    PurchaseOrderDetailRecord line;
    line.ProductID = productId;
    line.Sku = sku;
    line.SupplierSku = supplierSku;
    line.Name = name;
    line.OrderQuantity = orderQuantity;
    line.UnitCost = unitCost;
    lines.push_back(line);
    return getLineCount() - 1;
}

int PurchaseOrderRecord::getLine(int index, PurchaseOrderDetailRecord& out) const
{
    return copyLineAt(lines, index, out);
}

// --- Loading -----------------------------------------------------------------------------

int PurchaseOrderRecord::load(const tyxString& key)
{
    clear();
    IDatabase* db = database();
    {
        // The block closes the header's recordset before the lines are read.
        Recordset header(db);
        if (!header.findWhere(getTableName(), {{u"tyxuid", key}}))
            return 0;
        RecordTable::load(header.handle());
    }
    // In the order entered: a line updated in place keeps its row and so its number.
    if (!loadLinesInOrder(db, PurchaseOrderDetailRecord::getTableName(), u"OrderID", tyxuid, lines)) {
        // Without this a failed read of the lines would leave a header with no lines or only some
        // of them, and saving that would delete the stored lines it lacks.
        clear();
        return 0;
    }
    return 1;
}

int PurchaseOrderRecord::findUidByNativeId(const tyxString& orderNumber, tyxString& key)
{
    Recordset header(database());
    if (!header.findWhere(getTableName(), {{u"NativeID", orderNumber}}))
        return 0;
    key = header.text(u"tyxuid");
    return 1;
}

int PurchaseOrderRecord::loadByNativeId(const tyxString& orderNumber)
{
    // Cleared before the lookup, so an unknown number leaves an empty record and not the order
    // held before.
    clear();
    tyxString key;
    if (!findUidByNativeId(orderNumber, key))
        return 0;
    return load(key);
}

// --- Saving ------------------------------------------------------------------------------

int PurchaseOrderRecord::save(tyxString& error)
{
    // Only the length is tested: a date of eight characters such as 20240131 passes, while
    // 2024-01-31, ten long, is refused although the column would hold it.
    if (OrderDate.length() != 8) {
        error = u"Invalid Order Date";
        return 0;
    }
    if (SupplierID.isEmpty()) {
        error = u"SupplierID not set";
        return 0;
    }
    IDatabase* db = database();
    Transaction transaction(db);
    if (!transaction.isOpen())
        return 0;
    // Read from the record's own key, because saveHeader may fill the local key for a new order. A
    // new order has no stored lines to match or delete.
    const bool isStoredOrder = !tyxuid.isEmpty();
    tyxString key = tyxuid;
    tyxString number;
    std::vector<PurchaseOrderDetailRecord> written;
    // The chain stops at the first step that fails, and nothing is committed. The new keys, number
    // and lines sit in locals until then, so the three assignments below run only for an order
    // that is really stored.
    if (!saveHeader(db, key, number, error) || !saveLines(db, key, isStoredOrder, written, error) ||
        !transaction.commit(error))
        return 0;
    tyxuid = key;
    NativeID = number;
    lines = std::move(written);
    return 1;
}

bool PurchaseOrderRecord::saveHeader(IDatabase* db, tyxString& key, tyxString& number, tyxString& error)
{
    return saveHeaderRow(db, getTableName(), key, number, error, [&](int handle, bool inserting) {
        return writeColumnValues(db, handle, inserting, error);
    });
}

namespace {

// A stored line as the save found it.
struct StoredLine {
    tyxString key;
    // Position in the opened set, counted from 0, used to move back to the row for its update.
    std::int64_t row = 0;
    double receivedQuantity = 0;
    // Set once a held line has taken the row; rows still false at the end are deleted.
    bool kept = false;
};

} // namespace

// Brings the stored lines in step with the held ones. With A, B and C stored and A, C and a new D
// held, A and C are updated in place, D is inserted and B is deleted.
bool PurchaseOrderRecord::saveLines(IDatabase* db, const tyxString& key, bool isStoredOrder,
                                    std::vector<PurchaseOrderDetailRecord>& written, tyxString& error) const
{
    written = lines;
    // Declared outside the block that fills it because the loop below updates rows through this
    // same open set.
    Recordset storedRows(db);
    if (!storedRows.isValid())
        return false;
    std::vector<StoredLine> stored;
    if (isStoredOrder) {
        if (!storedRows.openWhere(PurchaseOrderDetailRecord::getTableName(), {{u"OrderID", key}}, u"NativeID", 1)) {
            db->getLastError(error);
            return false;
        }
        // The row numbers hold only for this set in this order, so the set must not be reopened or
        // sorted anew before the updates are done.
        std::int64_t row = 0;
        for (bool more = storedRows.first(); more; more = storedRows.next(), ++row)
            stored.push_back({storedRows.text(u"tyxuid"), row, storedRows.number(u"ReceivedQuantity"), false});
    }

    Recordset inserts(db);
    bool insertsOpen = false;
    for (PurchaseOrderDetailRecord& line : written) {
        // A row already taken is passed over, so if two held lines carry the same key the first
        // updates the row and the second is inserted as a new line. A key that matches no stored
        // row also leads to an insert.
        StoredLine* match = nullptr;
        if (!line.tyxuid.isEmpty())
            for (StoredLine& candidate : stored)
                if (!candidate.kept && candidate.key.equalsIgnoreCase(line.tyxuid))
                    match = &candidate;
        line.OrderID = key;
        tyxString writtenKey, writtenNumber;
        if (match) {
            match->kept = true;
            if (!db->RecordsetMoveTo(storedRows.handle(), match->row) ||
                !line.writeColumns(db, storedRows.handle(), false, error) ||
                !db->RecordsetUpdate(storedRows.handle(), writtenKey, writtenNumber)) {
                db->getLastError(error);
                return false;
            }
            // What receiving recorded is the row's.
            line.ReceivedQuantity = match->receivedQuantity;
            continue;
        }
        // One set serves all inserts and is opened at the first new line, so a save that only
        // updates lines never opens it.
        if (!insertsOpen) {
            if (!inserts.openNew(PurchaseOrderDetailRecord::getTableName())) {
                db->getLastError(error);
                return false;
            }
            insertsOpen = true;
        }
        if (!db->RecordsetAddNew(inserts.handle()))
            return false;
        if (!line.writeColumns(db, inserts.handle(), true, error) ||
            !db->RecordsetUpdate(inserts.handle(), writtenKey, writtenNumber)) {
            db->getLastError(error);
            return false;
        }
        line.tyxuid = writtenKey;
        line.NativeID = writtenNumber;
    }

    for (const StoredLine& removed : stored) {
        if (removed.kept)
            continue;
        if (!db->executeSql(u"DELETE FROM PurchaseOrderDetail WHERE tyxuid = ?", {removed.key})) {
            db->getLastError(error);
            return false;
        }
    }
    return true;
}

int PurchaseOrderRecord::remove(const tyxString& key)
{
    IDatabase* db = database();
    // Returning before the commit leaves neither delete in force, so a header cannot go without
    // its lines.
    Transaction transaction(db);
    if (!transaction.isOpen())
        return 0;
    if (!db->executeSql(u"DELETE FROM PurchaseOrderHeader WHERE tyxuid = ?", {key}) ||
        !db->executeSql(u"DELETE FROM PurchaseOrderDetail WHERE OrderID = ?", {key}))
        return 0;
    tyxString ignored;
    return transaction.commit(ignored) ? 1 : 0;
}

// --- Receiving ---------------------------------------------------------------------------

int PurchaseOrderRecord::receiveProduct(const tyxString& orderKey, const tyxString& productKey, double quantity)
{
    // From here on the sign carries the direction: above 0 goods come in, below 0 they are taken
    // back.
    int remaining = wholeQuantity(quantity);
    if (remaining == 0)
        return 1;
    IDatabase* db = database();
    if (!db)
        return 0;
    const std::vector<std::pair<tyxString, tyxString>> filters{{u"OrderID", orderKey}, {u"ProductID", productKey}};
    {
        // Looks for a line first, so a product that is not on the order ends here without a
        // transaction. The amounts are read again inside the transaction below.
        Recordset probe(db);
        if (!probe.openWhere(PurchaseOrderDetailRecord::getTableName(), filters))
            return 0;
        if (!probe.first())
            return 1;
    }
    // Begun before the lines are opened, so their set is closed before any rollback.
    Transaction transaction(db);
    if (!transaction.isOpen())
        return 0;
    Recordset rows(db);
    if (!rows.openWhere(PurchaseOrderDetailRecord::getTableName(), filters))
        return 0;
    // Last updated first: a correction takes back from the line that was received last.
    std::vector<std::pair<tyxString, long>> writes;
    for (bool more = rows.first(); more && remaining != 0; more = rows.next()) {
        const int received = rows.text(u"ReceivedQuantity").toInt();
        const int ordered = rows.text(u"OrderQuantity").toInt();
        int take = 0;
        // With 5 to receive, a line of 10 ordered and 7 received takes 3 and leaves 2 for the
        // next. With -5, a line with 3 received gives back 3 and leaves -2. The outer max turns a
        // line received beyond its order, say 6 of 4, into a take of 0 instead of a negative one.
        if (remaining > 0)
            take = std::max(0, std::min(ordered - received, remaining));
        else
            take = -std::max(0, std::min(received, -remaining));
        if (take == 0)
            continue;
        // Collected rather than written at once, because the reading order decides who gets what
        // and the writing order is a different one.
        writes.emplace_back(rows.text(u"tyxuid"), received + take);
        remaining -= take;
    }
    // Written in the order of their keys, as every save writes rows that other stations
    // write too, so that two stations receiving at once never wait for each other in turn.
    std::sort(writes.begin(), writes.end());
    for (const auto& [lineKey, value] : writes)
        if (!db->updateRow(rows.handle(), PurchaseOrderDetailRecord::getTableName(), lineKey,
                           {{u"ReceivedQuantity", tyxString::fromLong(value)}}))
            return 0;
    tyxString ignored;
    return transaction.commit(ignored) ? 1 : 0;
}
