/*
 * Stores payments and keeps each customer's balance in step with them. A save checks and rounds
 * the payment, writes its row and records the balance moves: the new amount is taken off, and for
 * a stored row the old amount is given back first. The moves are either applied at once in the
 * save's own transaction or gathered for a caller that applies several together. Removal undoes
 * the move and refreshes the totals kept elsewhere.
 */
#include "app/records/OrderPaymentRecord.h"

#include "app/records/LayawayRecord.h"
#include "app/records/OrderRecord.h"
#include "app/records/OrderRecordSupport.h"
#include "app/records/PaymentMethodRecord.h"
#include "framework/core/FieldCipher.h"
#include "framework/database/IDatabase.h"

using namespace orderrecords;

// The expiry date, security code and holder's name of a card have no column here, so they stay in
// memory only. A column listed as enciphered can be searched by its enciphered value alone, as
// listByReference does.
const OrderPaymentRecord::Schema& OrderPaymentRecord::schema()
{
    using Record = OrderPaymentRecord;
    static const Schema table{u"OrderPayment",
                              {
                                  text(u"OrderID", 40, &Record::OrderID),
                                  text(u"LayawayItemID", 40, &Record::LayawayItemID),
                                  text(u"CustomerID", 40, &Record::CustomerID),
                                  text(u"EmployeeID", 40, &Record::EmployeeID),
                                  text(u"PaymentType", 40, &Record::PaymentType),
                                  text(u"PaymentMethodName", 40, &Record::PaymentMethodName),
                                  enciphered(u"PaymentReferenceNo", 100, &Record::PaymentReferenceNo),
                                  text(u"PaymentDate", 10, &Record::PaymentDate),
                                  enciphered(u"GatewayTransactionID", 100, &Record::GatewayTransactionID),
                                  enciphered(u"GatewayAuthorizationCode", 100, &Record::GatewayAuthorizationCode),
                                  enciphered(u"GatewayCancelAuthorizationCode", 100,
                                             &Record::GatewayCancelAuthorizationCode),
                                  text(u"GatewayStatusCode", 50, &Record::GatewayStatusCode),
                                  text(u"GatewayErrorText", 150, &Record::GatewayErrorText),
                                  text(u"GatewayAuthorizationType", 50, &Record::GatewayAuthorizationType),
                                  text(u"GatewayID", 40, &Record::GatewayID),
                                  amount(u"PaymentAmount", &Record::PaymentAmount),
                              },
                              // The history lists newest change first, by customer too; a
                              // layaway item's payments are found by the item, a
                              // certificate's by its (enciphered) number.
                              {u"OrderID", u"CustomerID", u"PaymentDate", u"updatedatetime", u"LayawayItemID"},
                              {u"OrderID", u"CustomerID", u"PaymentReferenceNo"},
                              // A period's payments summed from the index alone.
                              {{u"PaymentDate", u"PaymentAmount"}}};
    return table;
}

// The three card-entry texts are set aside because resetting the PaymentData part would empty them
// as well. PaymentDate is set last, since the reset before it would wipe it.
int OrderPaymentRecord::clear()
{
    const tyxString expiry = CreditCardExpirationDate;
    const tyxString code = CreditCardSecurityCode;
    const tyxString holder = NameOnCreditCard;
    static_cast<PaymentData&>(*this) = PaymentData();
    clearColumns();
    CreditCardExpirationDate = expiry;
    CreditCardSecurityCode = code;
    NameOnCreditCard = holder;
    PaymentDate = today();
    return 1;
}

namespace {

// Rounds the amount to cents (checked, summed and moved as the column stores it) and
// checks the date, the amount and the type. No row keeps a whole card number, whichever
// screen took the payment.
bool isSavable(OrderPaymentRecord& payment, tyxString& error)
{
    // Rounded before the checks, so the amount tested is the amount stored: 0.004 becomes 0.00 and
    // is refused.
    payment.PaymentAmount = roundToCents(payment.PaymentAmount);
    payment.maskCardReference();
    // Only the length is tested, not whether the text is a real date. The column has room for 10
    // characters, but a date written with separators is refused.
    if (payment.PaymentDate.length() != 8) {
        error = u"Payment date is invalid";
        return false;
    }
    // Negative amounts fail here too, and the negated comparison also refuses a value that is not
    // a number.
    if (!(payment.PaymentAmount > 0.01)) {
        error = u"Payment amount cannot be zero";
        return false;
    }
    if (payment.PaymentType.isEmpty()) {
        error = u"Payment Type is not set";
        return false;
    }
    return true;
}

} // namespace

int OrderPaymentRecord::saveGathered(const tyxString& methodName, BalanceMoves& moves, tyxString& error)
{
    // A stored payment needs its old amount taken back, which only save does; methodName and moves
    // are then left unused.
    if (!tyxuid.isEmpty())
        return save(error);
    if (!isSavable(*this, error))
        return 0;
    PaymentMethodName = methodName;
    if (EmployeeID.isEmpty())
        EmployeeID = currentEmployeeId();
    if (!saveRow(error))
        return 0;
    // Only noted here. The caller must apply the moves in the transaction that holds the row, or
    // the payment would stand without lowering the balance.
    moves.add(CustomerID, -PaymentAmount);
    return 1;
}

int OrderPaymentRecord::save(tyxString& error)
{
    if (!isSavable(*this, error))
        return 0;
    PaymentMethodName = PaymentMethodRecord::getNameForType(PaymentType);
    // The cashier who took the payment stays with it when another saves it again.
    if (EmployeeID.isEmpty())
        EmployeeID = currentEmployeeId();
    // The row and its balance move stand or fall together.
    Transaction transaction(database());
    if (!transaction.isOpen())
        return 0;
    const bool inserting = tyxuid.isEmpty();
    // The take-back follows the stored row: its customer gets its amount back.
    OrderPaymentRecord stored;
    // Read before saveRow overwrites the row, since the old customer and amount are known from
    // nowhere else.
    if (!inserting && !stored.findByUid(tyxuid))
        return 0;
    const tyxString key = tyxuid;
    if (!saveRow(error))
        return 0;
    BalanceMoves moves;
    // Raising a stored payment from 30 to 50 gives back 30 and takes 50, so the balance falls by
    // 20. If the customer changed, the old one gets 30 back and the new one is lowered by 50.
    if (!inserting)
        moves.add(stored.CustomerID, stored.PaymentAmount);
    moves.add(CustomerID, -PaymentAmount);
    if (!moves.apply(error) || !transaction.commit(error)) {
        // The row was not kept, so a new payment gets its empty key back. With the key left in
        // place, the next save would look for a stored row that does not exist.
        tyxuid = key;
        return 0;
    }
    return 1;
}

// The callback's steps run in order and the first failure stops the rest. Both totals are
// refreshed from the keys of the stored row, whichever of the two it carries.
int OrderPaymentRecord::remove(const tyxString& key)
{
    return removeTakingBack(key, [](const OrderPaymentRecord& stored) {
        tyxString ignored;
        return addToCustomerBalance(stored.CustomerID, stored.PaymentAmount) &&
               updateOrderPaymentsTotal(stored.OrderID) &&
               LayawayRecord::updatePaymentsTotal(stored.LayawayItemID, ignored);
    });
}

int OrderPaymentRecord::listForOrder(const tyxString& orderId, std::vector<OrderPaymentRecord>& out)
{
    out.clear();
    listWhere({{u"OrderID", orderId}}, out);
    return 1;
}

bool OrderPaymentRecord::listByReference(const tyxString& type, const tyxString& reference,
                                         std::vector<OrderPaymentRecord>& out)
{
    out.clear();
    tyxString stored;
    encryptString(stored, reference);
    // Without a stored form there is nothing to compare with, so no query runs and out stays
    // empty.
    if (stored.isEmpty())
        return false;
    return listWhere({{u"PaymentType", type}, {u"PaymentReferenceNo", stored}}, out);
}
