/*
 * Supplies the SQL for the kitchen's open order lines and records finished units on them. Both
 * selects share one condition for an open line, and createIndex() builds an SQLite index with the
 * same condition; a change to one must be made in the other, or SQLite can no longer use the
 * index. addFulfilledUnit() is the writing side: once its count reaches the ordered quantity, the
 * line drops out of both selects.
 */
#include "app/records/OpenOrderLines.h"

#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/LastDatabaseError.h"
#include "framework/database/ReadOnlyCursor.h"

namespace {

// Written exactly as the partial index's condition, so that SQLite sees the index holds every row the statements
// want.
constexpr const char16_t* openCondition = u"(OrderDetail.FullfilledQuantity IS NULL OR "
                                          u"OrderDetail.FullfilledQuantity < OrderDetail.OrderQuantity)";

} // namespace

const tyxString& OpenOrderLines::linesSelect()
{
    // An isactive or OrderStatus that is NULL is turned into an empty text first, since NULL <>
    // 'N' is not true in SQL and would drop the row. NativeID settles the order of lines changed
    // at the same time.
    static const tyxString sql = tyxString(u"SELECT OrderDetail.*, OrderHeader.NativeID AS OrderNumber "
                                           u"FROM OrderDetail "
                                           u"JOIN OrderHeader ON OrderHeader.tyxuid = OrderDetail.OrderID "
                                           u"WHERE ")
                                 + openCondition
                                 + u" AND COALESCE(OrderDetail.isactive, '') <> 'N' AND "
                                   u"COALESCE(OrderHeader.isactive, '') <> 'N'"
                                   u" AND COALESCE(OrderHeader.OrderStatus, '') <> 'Voided'"
                                   u" ORDER BY OrderDetail.lastupdatetime ASC, OrderDetail.NativeID ASC";
    return sql;
}

const tyxString& OpenOrderLines::addOnsSelect()
{
    // In SQLite, CROSS JOIN keeps the tables in the written order, so the few open lines are found
    // first and add-ons are looked up for those alone, instead of the whole add-on table being
    // walked. The order header is not joined, so add-ons of a voided order's open lines can appear
    // here although linesSelect() leaves those lines out.
    static const tyxString sql = tyxString(u"SELECT OrderDetailAddOn.OrderID, "
                                           u"OrderDetailAddOn.OrderDetailID, OrderDetailAddOn.Description "
                                           u"FROM OrderDetail CROSS JOIN OrderDetailAddOn ON "
                                           u"OrderDetailAddOn.OrderDetailID = OrderDetail.tyxuid "
                                           u"WHERE ")
                                 + openCondition
                                 + u" AND COALESCE(OrderDetail.isactive, '') <> 'N' AND "
                                   u"COALESCE(OrderDetailAddOn.isactive, '') <> 'N'"
                                   u" ORDER BY OrderDetailAddOn.lastupdatetime DESC, "
                                   u"OrderDetailAddOn.NativeID DESC";
    return sql;
}

int OpenOrderLines::createIndex(IDatabase* database)
{
    // Having no index to make counts as success, also when there is no database object.
    if (database == nullptr || database->getDatabaseType() != IDatabase::typeSqlite)
        return 1;
    // The index condition names the columns bare, as SQLite requires; the statements' qualified names are the
    // same columns.
    return database->executeSql(u"CREATE INDEX IF NOT EXISTS OrderDetail_open ON "
                                u"OrderDetail(lastupdatetime) "
                                u"WHERE FullfilledQuantity IS NULL OR "
                                u"FullfilledQuantity < OrderQuantity");
}

// The new count is computed inside the UPDATE and not from a value read earlier, so two screens
// marking the same line at once both count. The quantities are read back afterwards and may
// include the other screen's mark.
int OpenOrderLines::addFulfilledUnit(const tyxString& lineKey, double& orderQuantity, double& fulfilledQuantity,
                                     tyxString& error)
{
    IDatabase* db = theApplication().getDatabase();
    if (db == nullptr || lineKey.isEmpty()) {
        error = u"No database";
        return 0;
    }
    // CASE rather than MIN or LEAST: both engines take it.
    const tyxString update = u"UPDATE OrderDetail SET FullfilledQuantity = CASE WHEN "
                             u"COALESCE(FullfilledQuantity, 0) + 1 < OrderQuantity"
                             u" THEN COALESCE(FullfilledQuantity, 0) + 1 ELSE OrderQuantity END"
                             u" WHERE tyxuid = ? AND (FullfilledQuantity IS NULL OR "
                             u"FullfilledQuantity < OrderQuantity)";
    // A line already complete matches no row, which is not an error: the read below then returns
    // its unchanged quantities.
    if (!db->executeSql(update, {lineKey})) {
        error = lastDatabaseError(u"The line could not be updated");
        return 0;
    }
    ReadOnlyCursor cursor;
    if (!cursor.execute(db->getNativeConnection(), db->getDatabaseType(),
                        u"SELECT OrderQuantity, FullfilledQuantity FROM "
                        u"OrderDetail WHERE tyxuid = ?",
                        {lineKey})) {
        error = cursor.getLastError();
        return 0;
    }
    // No row can mean a failed read or a deleted line; hasFailed() tells them apart so the message
    // fits.
    if (!cursor.next()) {
        error = cursor.hasFailed() ? cursor.getLastError() : tyxString(u"The line is no longer stored");
        return 0;
    }
    // Written only at this point, so on every failure the caller's two quantities stay as they
    // were.
    orderQuantity = cursor.getFieldValueAt(0).toDouble();
    fulfilledQuantity = cursor.getFieldValueAt(1).toDouble();
    return 1;
}
