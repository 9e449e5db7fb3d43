#pragma once
#include "app/records/RecordTable.h"

#include <vector>

namespace orderrecords {
class BalanceMoves;
}

// One amount paid back to a customer (a row of "Refund"): on an order, in a returns
// batch, or on its own. A refund raises its customer's balance by its amount; its save
// and remove keep the balance in step with the rows.
class RefundRecord : public RecordTable<RefundRecord> {
public:
    RefundRecord() { clear(); }
    static const Schema& schema();

    // RefundDate today, RefundAmount 0, every other text empty.
    int clear();
    using RecordTable::findByUid;
    // Rounds the amount to cents. The row and its balance move go in one transaction:
    // its own, or the one open (the order save's).
    int save(tyxString& error);
    // The same inside a save that writes its balance moves itself (added to moves).
    int saveGathered(orderrecords::BalanceMoves& moves, tyxString& error);
    // A refund given against a stored order outside its save: the row, the balance and
    // the order's RefundsTotal in one transaction.
    int saveAgainstOrder(tyxString& error);

    // Deletes the row and takes its amount back off the customer's balance, in one
    // transaction (its own, or the one open). 1 also when no row has the key.
    static int remove(const tyxString& key);
    // The active refund of a returns batch (a batch is paid back by one refund).
    int findForReturnsBatch(const tyxString& batchId) { return findWhere({{u"ReturnsBatchID", batchId}}); }
    // The order's active refunds, the one updated last first. Returns 1.
    static int listForOrder(const tyxString& orderId, std::vector<RefundRecord>& out);

    // Written only when not empty, so an emptied member keeps the stored batch.
    tyxString ReturnsBatchID;
    tyxString CustomerID;
    // Who paid it back: empty on a new refund becomes the logged-in user, on a stored one
    // keeps the stored cashier.
    tyxString EmployeeID;
    tyxString OrderID;
    tyxString RefundDate;
    // The payment type by which the money went back; may be empty.
    tyxString PaymentType;
    double RefundAmount = 0;
    tyxString Note;

private:
    // The row, with its balance moves added to moves (and written when applyMoves).
    int saveMoving(orderrecords::BalanceMoves& moves, bool applyMoves, tyxString& error);
};
