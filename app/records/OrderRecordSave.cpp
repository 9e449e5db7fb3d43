// The order save: one transaction over the header, the lines, the payments, the refunds
// and the add-ons, with the stock and balance moves that follow from them.
#include "app/records/OrderPaymentRecord.h"
#include "app/records/OrderRecord.h"
#include "app/records/OrderRecordSupport.h"
#include "framework/database/IDatabase.h"

#include <algorithm>
#include <cstdint>

using namespace orderrecords;

namespace {

// A stored line as the save found it, before anything was written.
struct StoredLine {
    tyxString key;
    tyxString productId;
    tyxString serialNumber;
    double shippedQuantity = 0;
    double returnedQuantity = 0;
    std::int64_t row = 0;
    bool kept = false;
};

bool isCounted(const ProductFacts& facts) { return !facts.isSerialized && !facts.isRental; }

bool sameUnit(const StoredLine& stored, const OrderDetailRecord& line)
{
    return stored.productId.equalsIgnoreCase(line.ProductID) && stored.serialNumber.equalsIgnoreCase(line.SerialNumber);
}

// Deletes the order's active rows of a payments or refunds table, first moving each row's
// customer balance by sign times its amount column: what the row did, undone.
bool deleteTakingBack(IDatabase* db, const tyxString& table, const tyxString& orderKey, const char16_t* amountColumn,
                      double sign, tyxString& error)
{
    Recordset stored(db);
    if (!stored.openWhere(table, {{u"OrderID", orderKey}})) {
        db->getLastError(error);
        return false;
    }
    bool any = false;
    for (bool more = stored.first(); more; more = stored.next()) {
        addToCustomerBalance(stored.text(u"CustomerID"), sign * stored.number(amountColumn));
        any = true;
    }
    if (any && !db->RecordsetDeleteAll(stored.handle())) {
        db->getLastError(error);
        return false;
    }
    return true;
}

} // namespace

int OrderRecord::save(const std::vector<PaymentData>& payments, const std::vector<RefundRecord>& refunds,
                      int replacePayments, int replaceRefunds, tyxString& error)
{
    error = tyxString();
    if (OrderDate.length() != 8) {
        error = u"Invalid Order Date";
        return 0;
    }
    if (CustomerID.isEmpty()) {
        error = u"CustomerID not set";
        return 0;
    }
    if (OrderType.isEmpty())
        OrderType = u"DineIn";
    if (OrderStatus.isEmpty())
        OrderStatus = u"New";

    IDatabase* db = database();
    Transaction transaction(db);
    if (!transaction.isOpen()) {
        // Another station's save holding the file past the busy timeout: say so.
        if (db)
            db->getLastError(error);
        return 0;
    }

    // Every line is priced afresh, so the stored taxes agree with the total (an add-on
    // added after the line changes its taxes).
    for (OrderDetailRecord& line : lines) {
        double discount = 0;
        line.computeAmounts(line.DiscountRate, line.Tax1Amount, line.Tax2Amount, line.Tax3Amount, discount);
    }
    double subtotal = 0, tax = 0, discount = 0, gratuity = 0, surcharge = 0, total = 0;
    if (computeTotals(subtotal, tax, discount, gratuity, surcharge, total))
        OrderTotal = total;
    else
        OrderTotal = gratuity + surcharge;

    const bool isStoredOrder = !tyxuid.isEmpty();
    if (replacePayments) {
        PaymentsTotal = 0;
        for (const PaymentData& payment : payments)
            PaymentsTotal += payment.PaymentAmount;
    } else if (isStoredOrder) {
        sumPayments(tyxuid, PaymentsTotal);
    }
    if (replaceRefunds) {
        RefundsTotal = 0;
        for (const RefundRecord& refund : refunds)
            RefundsTotal += refund.RefundAmount;
    } else if (isStoredOrder) {
        sumRefunds(tyxuid, RefundsTotal);
    }

    tyxString key = tyxuid;
    tyxString number;
    tyxString storedCustomer;
    double storedTotal = 0;
    if (!saveHeader(db, key, number, storedCustomer, storedTotal, error))
        return 0;

    // The balance follows the stored figure exactly: what was charged (two decimals) is
    // taken back from the customer it was charged to.
    const double charge = roundToCents(OrderTotal);
    if (isStoredOrder && storedCustomer.equalsIgnoreCase(CustomerID)) {
        addToCustomerBalance(CustomerID, roundToCents(charge - storedTotal));
    } else {
        if (isStoredOrder)
            addToCustomerBalance(storedCustomer, -storedTotal);
        addToCustomerBalance(CustomerID, charge);
    }

    if (!saveLines(db, key, isStoredOrder, error))
        return 0;
    if (replacePayments && !savePayments(db, key, payments, isStoredOrder, error))
        return 0;
    if (replaceRefunds && !saveRefunds(db, key, refunds, isStoredOrder, error))
        return 0;
    if (!saveAddOns(db, key, isStoredOrder, error))
        return 0;
    if (!transaction.commit(error))
        return 0;
    tyxuid = key;
    NativeID = number;
    return 1;
}

bool OrderRecord::saveHeader(IDatabase* db, tyxString& key, tyxString& number, tyxString& storedCustomer,
                             double& storedTotal, tyxString& error)
{
    Recordset header(db);
    if (!header.isValid())
        return false;
    if (key.isEmpty()) {
        if (!header.openNew(getTableName())) {
            db->getLastError(error);
            return false;
        }
        if (!db->RecordsetAddNew(header.handle()))
            return false;
    } else {
        if (!header.openWhere(getTableName(), {{u"tyxuid", key}})) {
            db->getLastError(error);
            return false;
        }
        // Deleted or made inactive elsewhere.
        if (!header.first())
            return false;
        storedCustomer = header.text(u"CustomerID");
        storedTotal = header.number(u"OrderTotal");
    }
    if (!writeColumnValues(db, header.handle(), key.isEmpty(), error))
        return false;
    tyxString writtenKey;
    if (!db->RecordsetUpdate(header.handle(), writtenKey, number)) {
        db->getLastError(error);
        return false;
    }
    key = writtenKey;
    return true;
}

bool OrderRecord::saveLines(IDatabase* db, const tyxString& key, bool isStoredOrder, tyxString& error)
{
    Recordset storedRows(db);
    if (!storedRows.isValid())
        return false;
    std::vector<StoredLine> stored;
    if (isStoredOrder) {
        if (!storedRows.openWhere(OrderDetailRecord::getTableName(), {{u"OrderID", key}}, u"NativeID", 1)) {
            db->getLastError(error);
            return false;
        }
        std::int64_t row = 0;
        for (bool more = storedRows.first(); more; more = storedRows.next(), ++row) {
            StoredLine line;
            line.key = storedRows.text(u"tyxuid");
            line.productId = storedRows.text(u"ProductID");
            line.serialNumber = storedRows.text(u"SerialNumber");
            line.shippedQuantity = storedRows.number(u"ShippedQuantity");
            line.returnedQuantity = storedRows.number(u"ReturnedQuantity");
            line.row = row;
            stored.push_back(line);
        }
    }

    std::vector<tyxString> productIds;
    for (const OrderDetailRecord& line : lines)
        productIds.push_back(line.ProductID);
    for (const StoredLine& line : stored)
        productIds.push_back(line.productId);
    ProductFactsTable products;
    products.read(productIds);
    const bool fulfilment = isFulfilmentEnabled();
    const tyxString employee = currentEmployeeId();
    Recordset inserts(db);
    bool insertsOpen = false;

    for (OrderDetailRecord& line : lines) {
        StoredLine* match = nullptr;
        if (!line.tyxuid.isEmpty())
            for (StoredLine& candidate : stored)
                if (!candidate.kept && candidate.key.equalsIgnoreCase(line.tyxuid))
                    match = &candidate;
        if (match && line.OrderQuantity < match->returnedQuantity) {
            error = u"The order quantity of an item cannot be lower than the quantity returned";
            return false;
        }

        const ProductFacts& facts = products.get(line.ProductID);
        if (!fulfilment) {
            line.ShippedQuantity = line.OrderQuantity;
        } else {
            // The sale screen rebuilds its lines without shipments: what was shipped stays.
            if (match)
                line.ShippedQuantity = std::max(line.ShippedQuantity, match->shippedQuantity);
            line.ShippedQuantity = std::min(line.ShippedQuantity, line.OrderQuantity);
        }
        line.OrderID = key;
        line.CustomerID = CustomerID;
        if (line.EmployeeID.isEmpty())
            line.EmployeeID = employee;
        const double sold = line.UnitPrice * line.OrderQuantity;
        line.CommissionAmount = facts.commissionRate >= 0.01
                                    ? facts.commissionRate * (sold - sold * line.DiscountRate / 100) / 100
                                    : 0;

        line.ProductCost = facts.productCost;
        tyxString writtenKey, writtenNumber;
        if (match) {
            match->kept = true;
            if (!db->RecordsetMoveTo(storedRows.handle(), match->row)) {
                db->getLastError(error);
                return false;
            }
            line.writeColumns(storedRows, false, facts.productCost);
            if (!db->RecordsetUpdate(storedRows.handle(), writtenKey, writtenNumber)) {
                db->getLastError(error);
                return false;
            }
            line.ReturnedQuantity = match->returnedQuantity;
        } else {
            if (!insertsOpen) {
                if (!inserts.openNew(OrderDetailRecord::getTableName())) {
                    db->getLastError(error);
                    return false;
                }
                insertsOpen = true;
            }
            if (!db->RecordsetAddNew(inserts.handle()))
                return false;
            line.writeColumns(inserts, true, facts.productCost);
            if (!db->RecordsetUpdate(inserts.handle(), writtenKey, writtenNumber)) {
                db->getLastError(error);
                return false;
            }
            line.tyxuid = writtenKey;
            line.NativeID = writtenNumber;
            line.ReturnedQuantity = 0;
        }

        // Stock moves by the change of what was handed over.
        const int shippedNow = wholeQuantity(line.ShippedQuantity);
        if (match && match->productId.equalsIgnoreCase(line.ProductID)) {
            if (isCounted(facts))
                adjustProductStock(line.ProductID, tyxString(), -(shippedNow - wholeQuantity(match->shippedQuantity)));
        } else {
            if (match && isCounted(products.get(match->productId)))
                adjustProductStock(match->productId, tyxString(), wholeQuantity(match->shippedQuantity));
            if (isCounted(facts))
                adjustProductStock(line.ProductID, tyxString(), -shippedNow);
        }
        // A unit is marked only when it joins the order, so a unit returned or brought
        // back from rental since is not taken out again by a later save.
        if (!match || !sameUnit(*match, line)) {
            if (match && !match->serialNumber.isEmpty())
                markUnitReturned(match->productId, match->serialNumber);
            if (!line.SerialNumber.isEmpty())
                markUnitSold(line.ProductID, line.SerialNumber, facts.isRental, line.RentalStartDateTime, CustomerID);
        }
    }

    for (const StoredLine& removed : stored) {
        if (removed.kept)
            continue;
        if (removed.returnedQuantity > 0) {
            error = u"An item with returned quantities cannot be removed from the order";
            return false;
        }
        if (!db->executeSql(u"DELETE FROM OrderDetail WHERE tyxuid = ?", {removed.key})) {
            db->getLastError(error);
            return false;
        }
        if (isCounted(products.get(removed.productId)))
            adjustProductStock(removed.productId, tyxString(), wholeQuantity(removed.shippedQuantity));
        if (!removed.serialNumber.isEmpty())
            markUnitReturned(removed.productId, removed.serialNumber);
    }
    return true;
}

bool OrderRecord::savePayments(IDatabase* db, const tyxString& key, const std::vector<PaymentData>& payments,
                               bool isStoredOrder, tyxString& error)
{
    // The stored payments give their effect back before they go.
    if (isStoredOrder && !deleteTakingBack(db, OrderPaymentRecord::getTableName(), key, u"PaymentAmount", 1, error))
        return false;
    const tyxString today = orderrecords::today();
    for (const PaymentData& payment : payments) {
        OrderPaymentRecord record;
        static_cast<PaymentData&>(record) = payment;
        record.OrderID = key;
        record.LayawayItemID = tyxString();
        record.CustomerID = CustomerID;
        // A payment written before keeps its date; a new one is taken today.
        if (record.PaymentDate.length() != 8)
            record.PaymentDate = today;
        if (!record.save(error))
            return false;
    }
    return true;
}

bool OrderRecord::saveRefunds(IDatabase* db, const tyxString& key, const std::vector<RefundRecord>& refunds,
                              bool isStoredOrder, tyxString& error)
{
    if (isStoredOrder && !deleteTakingBack(db, RefundRecord::getTableName(), key, u"RefundAmount", -1, error))
        return false;
    const tyxString today = orderrecords::today();
    for (const RefundRecord& refund : refunds) {
        RefundRecord record;
        record.OrderID = key;
        record.CustomerID = CustomerID;
        record.PaymentType = refund.PaymentType;
        record.Note = refund.Note;
        record.RefundAmount = refund.RefundAmount;
        record.RefundDate = refund.RefundDate.length() == 8 ? refund.RefundDate : today;
        if (!record.save(error))
            return false;
    }
    return true;
}

bool OrderRecord::saveAddOns(IDatabase* db, const tyxString& key, bool isStoredOrder, tyxString& error)
{
    if (key.isEmpty()) {
        error = u"saveOrderDetailAddOns: Order ID not set";
        return false;
    }
    bool hasAddOns = false;
    for (const OrderDetailRecord& line : lines)
        hasAddOns = hasAddOns || !line.addOns.empty();
    if (isStoredOrder && !db->executeSql(u"DELETE FROM OrderDetailAddOn WHERE OrderID = ?", {key})) {
        db->getLastError(error);
        return false;
    }
    if (!hasAddOns)
        return true;
    Recordset rows(db);
    if (!rows.openNew(OrderDetailAddOnRecord::getTableName())) {
        db->getLastError(error);
        return false;
    }
    for (const OrderDetailRecord& line : lines) {
        for (const OrderDetailAddOnRecord& addOn : line.addOns) {
            if (!db->RecordsetAddNew(rows.handle()))
                return false;
            rows.set(u"OrderID", key);
            rows.set(u"OrderDetailID", line.tyxuid);
            rows.set(u"Description", addOn.Description);
            rows.setAmount(u"Price", addOn.Price);
            tyxString writtenKey, writtenNumber;
            if (!db->RecordsetUpdate(rows.handle(), writtenKey, writtenNumber)) {
                db->getLastError(error);
                return false;
            }
        }
    }
    return true;
}
