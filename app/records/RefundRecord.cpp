/*
 * Keeps refund rows, customer balances and an order's refunds total in step. save and saveGathered
 * share saveMoving, which checks the refund, writes its row and records the balance moves; save
 * has them applied before the commit, while saveGathered leaves them to its caller.
 * saveAgainstOrder opens a transaction around save and then updates the order's total, so a
 * failure in either step undoes both.
 */
#include "app/records/RefundRecord.h"

#include "app/records/OrderRecord.h"
#include "app/records/OrderRecordSupport.h"
#include "framework/database/IDatabase.h"
#include "framework/database/LastDatabaseError.h"

using namespace orderrecords;

const RefundRecord::Schema& RefundRecord::schema()
{
    using Record = RefundRecord;
    static const Schema table{u"Refund",
                              {
                                  text(u"CustomerID", 40, &Record::CustomerID),
                                  text(u"EmployeeID", 40, &Record::EmployeeID),
                                  text(u"OrderID", 40, &Record::OrderID),
                                  text(u"ReturnsBatchID", 40, &Record::ReturnsBatchID),
                                  text(u"Note", 80, &Record::Note),
                                  text(u"RefundDate", 10, &Record::RefundDate),
                                  text(u"PaymentType", 40, &Record::PaymentType),
                                  amount(u"RefundAmount", &Record::RefundAmount),
                              },
                              {u"CustomerID", u"OrderID", u"ReturnsBatchID", u"RefundDate"},
                              {u"OrderID"}};
    return table;
}

int RefundRecord::clear()
{
    clearColumns();
    // Set after clearColumns, which would otherwise blank the date again.
    RefundDate = today();
    return 1;
}

int RefundRecord::save(tyxString& error)
{
    BalanceMoves moves;
    return saveMoving(moves, true, error);
}

int RefundRecord::saveGathered(BalanceMoves& moves, tyxString& error) { return saveMoving(moves, false, error); }

int RefundRecord::saveMoving(BalanceMoves& moves, bool applyMoves, tyxString& error)
{
    // Checked, summed and moved as the column stores it.
    RefundAmount = roundToCents(RefundAmount);
    if (RefundDate.length() != 8) {
        error = u"Refund date is invalid";
        return 0;
    }
    // Negated so that a NaN, for which the comparison is false, is refused along with zero and
    // negative amounts.
    if (!(RefundAmount > 0.01)) {
        error = u"Refund amount cannot be zero";
        return 0;
    }
    // The row and its balance move stand or fall together.
    Transaction transaction(database());
    if (!transaction.isOpen())
        return 0;
    const bool inserting = tyxuid.isEmpty();
    // Read before saveRow overwrites the row: its customer and amount are needed to take the old
    // move back.
    RefundRecord stored;
    if (!inserting) {
        if (!stored.findByUid(tyxuid))
            return 0;
        // An emptied batch or cashier keeps the stored one.
        if (ReturnsBatchID.isEmpty())
            ReturnsBatchID = stored.ReturnsBatchID;
        if (EmployeeID.isEmpty())
            EmployeeID = stored.EmployeeID;
    } else if (EmployeeID.isEmpty()) {
        // The shift close counts refunds by cashier: one paid out with none given is the
        // logged-in user's, or the drawer would come up short by it.
        EmployeeID = currentEmployeeId();
    }
    // Put back when a step after saveRow fails: the row is rolled back, and a new refund must have
    // an empty key again so that a retry inserts it instead of looking for a row that is gone.
    const tyxString key = tyxuid;
    if (!saveRow(error))
        return 0;
    // An edit takes back the old move and adds the new one: 20.00 changed to 25.00 gives -20.00
    // and +25.00. If the customer changed too, the old one loses 20.00 and the new one gains
    // 25.00.
    if (!inserting)
        moves.add(stored.CustomerID, -stored.RefundAmount);
    moves.add(CustomerID, RefundAmount);
    if ((applyMoves && !moves.apply(error)) || !transaction.commit(error)) {
        tyxuid = key;
        return 0;
    }
    return 1;
}

int RefundRecord::saveAgainstOrder(tyxString& error)
{
    Transaction transaction(database());
    if (!transaction.isOpen())
        return 0;
    // save restores tyxuid for its own failures only; once it has succeeded, a later failure here
    // has to restore it.
    const tyxString key = tyxuid;
    if (save(error) != 1)
        return 0;
    if (!updateOrderRefundsTotal(OrderID)) {
        error = lastDatabaseError(u"The order's refunds total could not be saved");
        tyxuid = key;
        return 0;
    }
    if (!transaction.commit(error)) {
        tyxuid = key;
        return 0;
    }
    return 1;
}

int RefundRecord::remove(const tyxString& key)
{
    // Uses the stored row's customer and amount, and a failed balance update skips the order's
    // total.
    return removeTakingBack(key, [](const RefundRecord& stored) {
        return addToCustomerBalance(stored.CustomerID, -stored.RefundAmount) &&
               updateOrderRefundsTotal(stored.OrderID);
    });
}

int RefundRecord::listForOrder(const tyxString& orderId, std::vector<RefundRecord>& out)
{
    out.clear();
    listWhere({{u"OrderID", orderId}}, out);
    return 1;
}
