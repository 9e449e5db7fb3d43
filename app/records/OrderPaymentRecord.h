#pragma once
#include "app/records/PaymentData.h"
#include "app/records/RecordTable.h"

#include <vector>

namespace orderrecords {
class BalanceMoves;
}

// One payment taken for an order or a layaway item (a row of "OrderPayment"). It is a
// PaymentData with its key, so the lists it gives serve where payment values are wanted.
// The reference and three gateway codes are stored enciphered (deterministically: gift
// certificate payments are found by their stored reference); the members hold plain text.
// A payment lowers its customer's balance by its amount; save and remove keep the balance
// in step with the rows.
class OrderPaymentRecord : public PaymentData, public RecordTable<OrderPaymentRecord> {
public:
    OrderPaymentRecord() { clear(); }
    static const Schema& schema();

    // PaymentDate today, PaymentAmount 0, every stored text and the key empty; the
    // card-entry texts, which have no column, are left alone.
    int clear();
    // Rounds the amount to cents, derives PaymentMethodName, stamps the current user as
    // EmployeeID when it is empty (a stored payment keeps its cashier). The row and its
    // balance move go in one transaction: its own, or the one open (the order save's).
    int save(tyxString& error);
    // The same for a payment not stored yet, inside a save that already knows the method's
    // name and gathers the balance moves to write them once: the move goes into moves.
    // A stored payment (its key set) saves as save does.
    int saveGathered(const tyxString& methodName, orderrecords::BalanceMoves& moves, tyxString& error);

    // Deletes the row, gives its amount back to the customer's balance and updates the
    // PaymentsTotal of its order or layaway item, in one transaction (its own, or the one
    // open). 1 also when no row has the key.
    using RecordTable::findByUid;
    static int remove(const tyxString& key);
    // The order's active payments, the one updated last first. Returns 1.
    static int listForOrder(const tyxString& orderId, std::vector<OrderPaymentRecord>& out);
    // The layaway item's active payments, the one updated last first. False when they
    // cannot be read.
    static bool listForLayawayItem(const tyxString& itemId, std::vector<OrderPaymentRecord>& out);
    // The active payments of that type whose reference is that text (compared in stored
    // form). False when they cannot be read.
    static bool listByReference(const tyxString& type, const tyxString& reference,
                                std::vector<OrderPaymentRecord>& out);

};
