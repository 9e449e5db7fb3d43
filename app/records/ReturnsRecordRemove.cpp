#include "app/records/ReturnsRecord.h"

#include "app/records/OrderRecordSupport.h"
#include "app/records/RefundRecord.h"
#include "framework/database/IDatabase.h"

using namespace orderrecords;

namespace {

const char16_t* const goneText = u"The return is no longer on file";

// The money paid back for the goods stays with them: while the batch's refund stands,
// taking the goods back would leave the customer both the refund and the goods.
bool refundStands(const ReturnsRecord& stored, tyxString& error)
{
    if (stored.ReturnsBatchID.isEmpty())
        return false;
    RefundRecord refund;
    if (refund.findForReturnsBatch(stored.ReturnsBatchID) != 1)
        return false;
    error = u"The return was paid back by refund " + refund.getNativeId() + u" of " +
            tyxString::fromDouble(refund.RefundAmount, 2) + u": delete the refund before the return";
    return true;
}

} // namespace

int ReturnsRecord::remove(const tyxString& key, tyxString& error)
{
    IDatabase* db = database();
    if (!db || key.isEmpty()) {
        error = goneText;
        return 0;
    }
    Transaction transaction(db);
    if (!transaction.isOpen()) {
        error = u"Error deleting the return";
        return 0;
    }
    ReturnsRecord stored;
    if (stored.findByUid(key) != 1) {
        error = goneText;
        return 0;
    }
    if (refundStands(stored, error))
        return 0;
    // What the row put back on the shelf, counted while it still stands beside the line's
    // other returns.
    int putBack = 0;
    if (!stored.unitsPutBack(putBack, error))
        return 0;
    if (db->executeSql(u"DELETE FROM " + getTableName() + u" WHERE tyxuid = ?", {key}) != 1) {
        db->getLastError(error);
        return 0;
    }
    // Of two stations deleting the same return, only the first takes its moves back.
    if (db->getLastChangeCount() == 0) {
        error = goneText;
        return 0;
    }
    const int units = wholeQuantity(stored.Quantity);
    // Stock before the balance, as every save moves them.
    if (!moveStock(stored.ProductID, stored.SerialNumber, -putBack, error) ||
        !moveBalance(stored.CustomerID, stored.computeValue(), error))
        return 0;
    if (!stored.InvoiceItemID.isEmpty() && units != 0) {
        const SqlParameter taken = SqlParameter::number(tyxString::fromInt(units));
        // Never below none: a line cannot come to have more to return than it sold.
        if (db->executeSql(u"UPDATE OrderDetail SET ReturnedQuantity = CASE WHEN COALESCE(ReturnedQuantity, 0) > ? "
                           u"THEN COALESCE(ReturnedQuantity, 0) - ? ELSE 0 END WHERE tyxuid = ?",
                           {taken, taken, stored.InvoiceItemID}) != 1) {
            db->getLastError(error);
            return 0;
        }
    }
    return transaction.commit(error) ? 1 : 0;
}
