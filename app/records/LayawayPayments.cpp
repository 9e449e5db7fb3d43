/*
 * Keeps a layaway item's payments and its stored PaymentsTotal in step. The total is not adjusted
 * by the single payment but summed again from the payment rows, so it follows what is stored.
 * addPayment() opens a transaction, saves the payment, has updatePaymentsTotal() write the new sum
 * and then commits; removePayment() leaves all of this to the payment's own remove().
 */
#include "app/records/LayawayRecord.h"
#include "app/records/OrderPaymentRecord.h"
#include "app/records/OrderRecordSupport.h"
#include "framework/database/IDatabase.h"
#include "framework/database/LastDatabaseError.h"

#include <cmath>
#include <cstdint>

using namespace orderrecords;

namespace {

// Amounts are summed as whole cents so the total is exactly what the rows give back.
std::int64_t cents(double amount) { return std::llround(amount * 100); }

} // namespace

int LayawayRecord::sumPayments(const tyxString& itemId, double& out)
{
    out = 0;
    // An empty key would select the payments whose LayawayItemID is empty, which belong to no
    // layaway item.
    if (itemId.isEmpty())
        return 0;
    Recordset rows(database());
    if (!rows.openWhere(OrderPaymentRecord::getTableName(), {{u"LayawayItemID", itemId}}))
        return 0;
    // Ten payments of 0.10 add up to 100 cents, so exactly 1.00; added as doubles they would give
    // 0.9999999999999999.
    std::int64_t sum = 0;
    for (bool more = rows.first(); more; more = rows.next())
        sum += cents(rows.number(u"PaymentAmount"));
    out = static_cast<double>(sum) / 100;
    return 1;
}

bool OrderPaymentRecord::listForLayawayItem(const tyxString& itemId, std::vector<OrderPaymentRecord>& out)
{
    // Emptied first, so that an empty key, for which no query runs, does not leave an earlier list
    // in place.
    out.clear();
    return !itemId.isEmpty() && listWhere({{u"LayawayItemID", itemId}}, out);
}

int LayawayRecord::countPayments(const tyxString& itemId)
{
    if (itemId.isEmpty())
        return 0;
    Recordset rows(database());
    if (!rows.openWhere(OrderPaymentRecord::getTableName(), {{u"LayawayItemID", itemId}}))
        return 0;
    int found = 0;
    for (bool more = rows.first(); more; more = rows.next())
        ++found;
    return found;
}

int LayawayRecord::updatePaymentsTotal(const tyxString& itemId, tyxString& error)
{
    // A payment without a layaway item has no total to keep, so this counts as success and the
    // caller's transaction can go on.
    if (itemId.isEmpty())
        return 1;
    double sum = 0;
    if (!sumPayments(itemId, sum)) {
        error = lastDatabaseError(u"The item's payments could not be read");
        return 0;
    }
    IDatabase* db = database();
    Recordset item(db);
    if (!item.findWhere(getTableName(), {{u"tyxuid", itemId}}))
        return 1;
    item.setAmount(u"PaymentsTotal", sum);
    // The update hands back a key and a number through these; neither is needed for a row that
    // already exists.
    tyxString ignoredKey, ignoredNumber;
    if (db->RecordsetUpdate(item.handle(), ignoredKey, ignoredNumber) != 1) {
        error = lastDatabaseError(u"The item's payments total could not be saved");
        return 0;
    }
    return 1;
}

int LayawayRecord::addPayment(const tyxString& itemId, OrderPaymentRecord& payment, tyxString& error)
{
    LayawayRecord item;
    if (itemId.isEmpty() || item.findByUid(itemId) != 1) {
        error = u"Invalid Layaway Item ID";
        return 0;
    }
    // Opened before the payment is saved, so that the row and the item's total are committed
    // together. The returns below that skip the commit leave the work to be rolled back.
    Transaction transaction(database());
    if (!transaction.isOpen()) {
        error = lastDatabaseError(u"No transaction could be started");
        return 0;
    }
    // Both come from the item and replace whatever the caller had put in the payment.
    payment.LayawayItemID = itemId;
    payment.CustomerID = item.CustomerID;
    // Remembered before save(), which may give the payment a key for a row that a rollback then
    // takes away.
    const tyxString key = payment.getUid();
    if (payment.save(error) != 1)
        return 0;
    if (!updatePaymentsTotal(itemId, error) || !transaction.commit(error)) {
        // The payment is not stored: a retry inserts it anew.
        payment.tyxuid = key;
        return 0;
    }
    return 1;
}

int LayawayRecord::removePayment(const tyxString& paymentKey, tyxString& error)
{
    OrderPaymentRecord stored;
    // Looked up first, so that an unknown key gets its own message rather than a database error
    // from the delete.
    if (paymentKey.isEmpty() || stored.findByUid(paymentKey) != 1) {
        error = u"Error retrieving the selected payment id";
        return 0;
    }
    // The row, the balance and the item's total go in the remove's one transaction.
    if (OrderPaymentRecord::remove(paymentKey) != 1) {
        error = lastDatabaseError(u"The payment could not be deleted");
        return 0;
    }
    return 1;
}
