#include "app/records/OrderPaymentRecord.h"

#include "app/records/OrderRecord.h"
#include "app/records/OrderRecordSupport.h"
#include "app/records/PaymentMethodRecord.h"
#include "framework/core/FieldCipher.h"
#include "framework/database/IDatabase.h"

using namespace orderrecords;

namespace {

tyxString enciphered(const tyxString& plain)
{
    tyxString out;
    encryptString(out, plain);
    return out;
}

tyxString deciphered(const tyxString& stored)
{
    tyxString out;
    decryptString(out, stored);
    return out;
}

void writeRow(Recordset& row, const OrderPaymentRecord& record)
{
    row.set(u"OrderID", record.OrderID);
    row.set(u"LayawayItemID", record.LayawayItemID);
    row.set(u"CustomerID", record.CustomerID);
    row.set(u"EmployeeID", currentEmployeeId());
    row.set(u"PaymentType", record.PaymentType);
    row.set(u"PaymentMethodName", record.PaymentMethodName);
    row.set(u"PaymentReferenceNo", enciphered(record.PaymentReferenceNo));
    row.set(u"PaymentDate", record.PaymentDate);
    row.set(u"GatewayTransactionID", enciphered(record.GatewayTransactionID));
    row.set(u"GatewayAuthorizationCode", enciphered(record.GatewayAuthorizationCode));
    row.set(u"GatewayCancelAuthorizationCode", enciphered(record.GatewayCancelAuthorizationCode));
    row.set(u"GatewayStatusCode", record.GatewayStatusCode);
    row.set(u"GatewayErrorText", record.GatewayErrorText);
    row.set(u"GatewayAuthorizationType", record.GatewayAuthorizationType);
    row.set(u"GatewayID", record.GatewayID);
    row.setAmount(u"PaymentAmount", record.PaymentAmount);
}

} // namespace

OrderPaymentRecord::OrderPaymentRecord() { clear(); }

int OrderPaymentRecord::createTable(IDatabase* database)
{
    return orderrecords::createTable(database, getTableName(),
                                     {{u"OrderID", u"varchar", 40},
                                      {u"LayawayItemID", u"varchar", 40},
                                      {u"CustomerID", u"varchar", 40},
                                      {u"EmployeeID", u"varchar", 40},
                                      {u"PaymentType", u"varchar", 40},
                                      {u"PaymentMethodName", u"varchar", 40},
                                      {u"PaymentReferenceNo", u"varchar", 100},
                                      {u"PaymentDate", u"varchar", 10},
                                      {u"GatewayTransactionID", u"varchar", 100},
                                      {u"GatewayAuthorizationCode", u"varchar", 100},
                                      {u"GatewayCancelAuthorizationCode", u"varchar", 100},
                                      {u"GatewayStatusCode", u"varchar", 50},
                                      {u"GatewayErrorText", u"varchar", 150},
                                      {u"GatewayAuthorizationType", u"varchar", 50},
                                      {u"GatewayID", u"varchar", 40},
                                      {u"PaymentAmount", u"decimal", 0}},
                                     {u"OrderID", u"CustomerID", u"PaymentDate"});
}

int OrderPaymentRecord::clear()
{
    // The card-entry texts have no column and are left alone.
    const tyxString expiry = CreditCardExpirationDate;
    const tyxString code = CreditCardSecurityCode;
    const tyxString holder = NameOnCreditCard;
    static_cast<PaymentData&>(*this) = PaymentData();
    CreditCardExpirationDate = expiry;
    CreditCardSecurityCode = code;
    NameOnCreditCard = holder;
    PaymentDate = today();
    tyxuid = tyxString();
    NativeID = tyxString();
    return 1;
}

int OrderPaymentRecord::load(int handle)
{
    clear();
    const RowReader row(database(), handle);
    tyxuid = row.text(u"tyxuid");
    NativeID = row.text(u"NativeID");
    OrderID = row.text(u"OrderID");
    LayawayItemID = row.text(u"LayawayItemID");
    CustomerID = row.text(u"CustomerID");
    EmployeeID = row.text(u"EmployeeID");
    PaymentType = row.text(u"PaymentType");
    PaymentMethodName = row.text(u"PaymentMethodName");
    PaymentReferenceNo = deciphered(row.text(u"PaymentReferenceNo"));
    PaymentDate = row.text(u"PaymentDate");
    GatewayTransactionID = deciphered(row.text(u"GatewayTransactionID"));
    GatewayAuthorizationCode = deciphered(row.text(u"GatewayAuthorizationCode"));
    GatewayCancelAuthorizationCode = deciphered(row.text(u"GatewayCancelAuthorizationCode"));
    GatewayStatusCode = row.text(u"GatewayStatusCode");
    GatewayErrorText = row.text(u"GatewayErrorText");
    GatewayAuthorizationType = row.text(u"GatewayAuthorizationType");
    GatewayID = row.text(u"GatewayID");
    PaymentAmount = row.number(u"PaymentAmount");
    return 1;
}

int OrderPaymentRecord::save(tyxString& error)
{
    if (PaymentDate.length() != 8) {
        error = u"Payment date is invalid";
        return 0;
    }
    if (!(PaymentAmount > 0.01)) {
        error = u"Payment amount cannot be zero";
        return 0;
    }
    if (PaymentType.isEmpty()) {
        error = u"Payment Type is not set";
        return 0;
    }
    PaymentMethodName = PaymentMethodRecord::getNameForType(PaymentType);
    IDatabase* db = database();
    Recordset row(db);
    if (!row.isValid())
        return 0;
    tyxString key, number;
    if (tyxuid.isEmpty()) {
        if (!row.openNew(getTableName()) || !db->RecordsetAddNew(row.handle()))
            return 0;
        writeRow(row, *this);
        if (!db->RecordsetUpdate(row.handle(), key, number)) {
            db->getLastError(error);
            return 0;
        }
        tyxuid = key;
        NativeID = number;
        addToCustomerBalance(CustomerID, -PaymentAmount);
        return 1;
    }
    if (!row.findWhere(getTableName(), {{u"tyxuid", tyxuid}}))
        return 0;
    const tyxString oldCustomer = row.text(u"CustomerID");
    const double oldAmount = row.number(u"PaymentAmount");
    writeRow(row, *this);
    if (!db->RecordsetUpdate(row.handle(), key, number)) {
        db->getLastError(error);
        return 0;
    }
    NativeID = number;
    addToCustomerBalance(oldCustomer, oldAmount);
    addToCustomerBalance(CustomerID, -PaymentAmount);
    return 1;
}

int OrderPaymentRecord::remove(const tyxString& key)
{
    IDatabase* db = database();
    Transaction transaction(db);
    if (!transaction.isOpen())
        return 0;
    OrderPaymentRecord stored;
    bool found = false;
    {
        Recordset row(db);
        if (row.findWhere(getTableName(), {{u"tyxuid", key}}))
            found = stored.load(row.handle()) == 1;
    }
    if (!db->executeSql(u"DELETE FROM OrderPayment WHERE tyxuid = ?", {key}))
        return 0;
    if (found) {
        addToCustomerBalance(stored.CustomerID, stored.PaymentAmount);
        if (!stored.OrderID.isEmpty())
            OrderRecord::updatePaymentsTotal(stored.OrderID);
    }
    tyxString error;
    return transaction.commit(error) ? 1 : 0;
}

int OrderPaymentRecord::listForOrder(const tyxString& orderId, std::vector<OrderPaymentRecord>& out)
{
    out.clear();
    Recordset rows(database());
    if (!rows.openWhere(getTableName(), {{u"OrderID", orderId}}))
        return 1;
    for (bool more = rows.first(); more; more = rows.next()) {
        OrderPaymentRecord payment;
        if (payment.load(rows.handle()))
            out.push_back(payment);
    }
    return 1;
}
