// The order save: one transaction over the header, the lines, the payments, the refunds
// and the add-ons, with the stock and balance moves that follow from them.
#include "app/records/OrderPaymentRecord.h"
#include "app/records/OrderRecord.h"
#include "app/records/OrderRecordSupport.h"
#include "app/records/PaymentMethodRecord.h"
#include "framework/core/DateTimeText.h"
#include "framework/database/IDatabase.h"
#include "framework/database/RecordsetFilter.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

using namespace orderrecords;

namespace {

// A stored line as the save found it, before anything was written.
struct StoredLine {
    tyxString key;
    tyxString productId;
    tyxString serialNumber;
    tyxString rentalStart;
    double shippedQuantity = 0;
    double returnedQuantity = 0;
    // The stored texts of the columns an update writes, to tell what truly changed.
    std::vector<tyxString> written;
    bool kept = false;
};

// The order's active lines in their order, with one statement: what the moves need and
// the stored values of every column a save writes.
bool readStoredLines(IDatabase* db, const tyxString& orderKey, std::vector<StoredLine>& stored, tyxString& error)
{
    constexpr std::size_t leading = 6;
    static const std::vector<tyxString> columns = [] {
        std::vector<tyxString> list{u"tyxuid",           u"ProductID",       u"SerialNumber",
                                    u"RentalStartDateTime", u"ShippedQuantity", u"ReturnedQuantity"};
        const std::vector<tyxString>& written = OrderDetailRecord::updateColumnNames();
        list.insert(list.end(), written.begin(), written.end());
        return list;
    }();
    const std::vector<RecordsetFilter> filters{RecordsetFilter(u"OrderID", u"=", orderKey)};
    std::vector<std::uint8_t> present;
    const int read = db->visitRows(
        OrderDetailRecord::getTableName(), filters, columns, u"NativeID", 1, 0, present,
        [&stored](std::size_t row, std::size_t column, const char16_t* text, std::size_t length) {
            while (stored.size() <= row) {
                stored.emplace_back();
                stored.back().written.resize(columns.size() - leading);
            }
            StoredLine& line = stored[row];
            const std::u16string_view value(text, length);
            switch (column) {
            case 0: line.key = tyxString(value); break;
            case 1: line.productId = tyxString(value); break;
            case 2: line.serialNumber = tyxString(value); break;
            case 3: line.rentalStart = tyxString(value); break;
            case 4: line.shippedQuantity = TableRecord::amountFromText(value); break;
            case 5: line.returnedQuantity = TableRecord::amountFromText(value); break;
            default: line.written[column - leading] = tyxString(value); break;
            }
        });
    if (read != 1) {
        db->getLastError(error);
        return false;
    }
    return true;
}

bool isCounted(const ProductFacts& facts) { return !facts.isSerialized && !facts.isRental; }

// 17 digits, as the header's stamps are.
bool isStampText(const tyxString& text);

bool isVoided(const tyxString& status) { return status.equalsIgnoreCase(u"Voided"); }

bool sameUnit(const StoredLine& stored, const OrderDetailRecord& line)
{
    return stored.productId == line.ProductID && stored.serialNumber.equalsIgnoreCase(line.SerialNumber);
}

// Deletes the order's active rows of a payments or refunds table, first moving each row's
// customer balance by sign times its amount column: what the row did, undone.
bool deleteTakingBack(IDatabase* db, const tyxString& table, const tyxString& orderKey, const char16_t* amountColumn,
                      double sign, BalanceMoves& moves, tyxString& error)
{
    Recordset stored(db);
    if (!stored.openWhere(table, {{u"OrderID", orderKey}})) {
        db->getLastError(error);
        return false;
    }
    std::vector<tyxString> keys;
    for (bool more = stored.first(); more; more = stored.next()) {
        moves.add(stored.text(u"CustomerID"), sign * stored.number(amountColumn));
        keys.push_back(stored.text(u"tyxuid"));
    }
    // By their keys: a delete that selects through the order would lock the rows (and
    // gaps) of other orders it passes on a server.
    return deleteByKeys(db, table, keys, error);
}

} // namespace

int OrderRecord::save(const std::vector<PaymentData>& payments, const std::vector<RefundRecord>& refunds,
                      int replacePayments, int replaceRefunds, tyxString& error)
{
    // A try the server gave up over a lock wrote nothing: the next starts from the lines
    // as they were given. Nothing outside the database happens in a save, so nothing is
    // done twice. Only a server gives a save up so, and only one outside an open
    // transaction is tried again: the lines are kept aside for those alone.
    IDatabase* db = database();
    const bool mayTryAgain =
        db && db->getDatabaseType() != IDatabase::typeSqlite && !RecordTransaction::isOpenOn(db);
    std::vector<OrderDetailRecord> given;
    if (mayTryAgain)
        given = lines;
    return retryingLockConflicts(
        db,
        [&](tyxString& attemptError) {
            return saveOnce(payments, refunds, replacePayments, replaceRefunds, attemptError);
        },
        [&] {
            if (mayTryAgain)
                lines = given;
        },
        error);
}

int OrderRecord::saveOnce(const std::vector<PaymentData>& payments, const std::vector<RefundRecord>& refunds,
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

    // Every value is priced as its column stores it, and every line afresh (an add-on
    // added after the line changes its taxes): what is charged and moved is then what
    // the rows give back, and an unchanged order saved again moves nothing.
    roundToStoredAmounts();
    priceLines(lines);
    for (const OrderDetailRecord& line : lines) {
        // Its own load would take such a rate as 0 and charge the full price next time.
        if (line.DiscountRate < 0 || line.DiscountRate > 100) {
            error = u"The discount of an item must be between 0 and 100 %";
            return 0;
        }
    }

    IDatabase* db = database();
    Transaction transaction(db);
    if (!transaction.isOpen()) {
        // Another station's save holding the file past the busy timeout: say so.
        if (db)
            db->getLastError(error);
        return 0;
    }

    double subtotal = 0, tax = 0, discount = 0, gratuity = 0, surcharge = 0, total = 0;
    if (computeTotals(subtotal, tax, discount, gratuity, surcharge, total))
        OrderTotal = total;
    else
        OrderTotal = gratuity + surcharge;

    const bool isStoredOrder = !tyxuid.isEmpty();
    if (isStoredOrder && !headerUnchangedElsewhere(db, error))
        return 0;
    if (replacePayments) {
        PaymentsTotal = 0;
        for (const PaymentData& payment : payments)
            PaymentsTotal += roundToCents(payment.PaymentAmount);
        PaymentsTotal = roundToCents(PaymentsTotal);
    } else if (isStoredOrder) {
        sumPayments(tyxuid, PaymentsTotal);
    }
    if (replaceRefunds) {
        RefundsTotal = 0;
        for (const RefundRecord& refund : refunds)
            RefundsTotal += roundToCents(refund.RefundAmount);
        RefundsTotal = roundToCents(RefundsTotal);
    } else if (isStoredOrder) {
        sumRefunds(tyxuid, RefundsTotal);
    }

    tyxString key = tyxuid;
    tyxString number;
    tyxString storedCustomer;
    double storedTotal = 0;
    tyxString storedStatus;
    if (!saveHeader(db, key, number, storedCustomer, storedTotal, storedStatus, error))
        return 0;
    // A new header's stamp is the one its insert wrote: nothing later in the save writes the
    // header of a new order, so that stamp stands and needs no statement of its own.
    const tyxString insertedStamp = isStoredOrder ? tyxString() : db->getLastWriteStamp();

    // The balance follows the stored figure exactly: what was charged (two decimals) is
    // taken back from the customer it was charged to. A voided order charges nothing.
    const double charge = isVoided(OrderStatus) ? 0 : roundToCents(OrderTotal);
    const double storedCharge = isVoided(storedStatus) ? 0 : storedTotal;
    // The moves of the header and the payments are added up and written once per customer.
    BalanceMoves moves;
    if (isStoredOrder && storedCustomer.equalsIgnoreCase(CustomerID)) {
        moves.add(CustomerID, roundToCents(charge - storedCharge));
    } else {
        if (isStoredOrder)
            moves.add(storedCustomer, -storedCharge);
        moves.add(CustomerID, charge);
    }

    StockMoves stock;
    if (!saveLines(db, key, isStoredOrder, stock, error) || !stock.apply(error))
        return 0;
    if (replacePayments && !savePayments(db, key, payments, isStoredOrder, moves, error))
        return 0;
    if (replaceRefunds && !saveRefunds(db, key, refunds, isStoredOrder, moves, error))
        return 0;
    if (!moves.apply(error))
        return 0;
    if (!saveAddOns(db, key, isStoredOrder, error))
        return 0;
    tyxString stamp;
    if (isStampText(insertedStamp))
        stamp = insertedStamp;
    else if (!stampHeader(db, key, stamp, error))
        return 0;
    if (!transaction.commit(error))
        return 0;
    tyxuid = key;
    NativeID = number;
    keepStoredStamp(stamp);
    return 1;
}

bool OrderRecord::saveHeader(IDatabase* db, tyxString& key, tyxString& number, tyxString& storedCustomer,
                             double& storedTotal, tyxString& storedStatus, tyxString& error)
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
        storedStatus = header.text(u"OrderStatus");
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

bool OrderRecord::saveLines(IDatabase* db, const tyxString& key, bool isStoredOrder, StockMoves& stock,
                            tyxString& error)
{
    std::vector<StoredLine> stored;
    if (isStoredOrder && !readStoredLines(db, key, stored, error))
        return false;

    std::vector<tyxString> productIds;
    for (const OrderDetailRecord& line : lines)
        productIds.push_back(line.ProductID);
    for (const StoredLine& line : stored)
        productIds.push_back(line.productId);
    ProductFactsTable products;
    products.read(productIds);
    const bool fulfilment = isFulfilmentEnabled();
    const tyxString employee = currentEmployeeId();
    // One set opened for new rows writes both the new lines and the changed ones.
    Recordset writes(db);
    bool writesOpen = false;
    const auto openWrites = [&]() {
        if (!writesOpen && !writes.openNew(OrderDetailRecord::getTableName())) {
            db->getLastError(error);
            return false;
        }
        writesOpen = true;
        return true;
    };
    std::vector<tyxStringPair> changed;

    for (OrderDetailRecord& line : lines) {
        StoredLine* match = nullptr;
        if (!line.tyxuid.isEmpty())
            for (StoredLine& candidate : stored)
                if (!candidate.kept && candidate.key.equalsIgnoreCase(line.tyxuid))
                    match = &candidate;
        // (A line of negative quantity, which nothing was returned against, stays savable.)
        if (match && match->returnedQuantity > 0 && line.OrderQuantity < match->returnedQuantity) {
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
            // Only the columns whose value differs are written; a line the save did not
            // change is left as it is, its update stamps included.
            if (!line.changedColumnValues(match->written, changed, error))
                return false;
            if (!changed.empty() &&
                (!openWrites() || !db->updateRow(writes.handle(), OrderDetailRecord::getTableName(), match->key,
                                                 changed))) {
                if (error.isEmpty())
                    db->getLastError(error);
                return false;
            }
            line.ReturnedQuantity = match->returnedQuantity;
        } else {
            if (!openWrites())
                return false;
            if (!db->RecordsetAddNew(writes.handle()))
                return false;
            line.writeColumns(writes, true, facts.productCost);
            if (!db->RecordsetUpdate(writes.handle(), writtenKey, writtenNumber)) {
                db->getLastError(error);
                return false;
            }
            line.tyxuid = writtenKey;
            line.NativeID = writtenNumber;
            line.ReturnedQuantity = 0;
        }

        // Stock moves by the change of what was handed over.
        const int shippedNow = unitsHandedOver(line.ShippedQuantity);
        if (match && match->productId == line.ProductID) {
            if (isCounted(facts))
                stock.add(line.ProductID, -(shippedNow - unitsHandedOver(match->shippedQuantity)));
        } else {
            if (match && isCounted(products.get(match->productId)))
                stock.add(match->productId, unitsHandedOver(match->shippedQuantity));
            if (isCounted(facts))
                stock.add(line.ProductID, -shippedNow);
        }
        // A unit is marked only when it joins the order, so a unit returned or brought
        // back from rental since is not taken out again by a later save.
        if (!match || !sameUnit(*match, line)) {
            if (match && !match->serialNumber.isEmpty() &&
                !markUnitTakenOff(match->productId, match->serialNumber, products.get(match->productId).isRental,
                                  match->rentalStart, error))
                return false;
            if (!line.SerialNumber.isEmpty() && !markUnitSold(line.ProductID, line.SerialNumber, facts.isRental,
                                                              line.RentalStartDateTime, CustomerID, error))
                return false;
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
            stock.add(removed.productId, unitsHandedOver(removed.shippedQuantity));
        if (!removed.serialNumber.isEmpty() &&
            !markUnitTakenOff(removed.productId, removed.serialNumber, products.get(removed.productId).isRental,
                              removed.rentalStart, error))
            return false;
    }
    return true;
}

bool OrderRecord::savePayments(IDatabase* db, const tyxString& key, const std::vector<PaymentData>& payments,
                               bool isStoredOrder, BalanceMoves& moves, tyxString& error)
{
    // The stored payments give their effect back before they go.
    if (isStoredOrder &&
        !deleteTakingBack(db, OrderPaymentRecord::getTableName(), key, u"PaymentAmount", 1, moves, error))
        return false;
    const tyxString today = orderrecords::today();
    // The methods' names, read once for all the payments: the active method of each type
    // updated last, as a method looked up by its type is.
    std::vector<PaymentMethodRecord> methods;
    if (!payments.empty())
        PaymentMethodRecord::listActive(methods);
    const auto methodName = [&methods](const tyxString& type) {
        for (const PaymentMethodRecord& method : methods)
            if (method.PaymentType.equalsIgnoreCase(type))
                return method.Name;
        return tyxString();
    };
    for (const PaymentData& payment : payments) {
        OrderPaymentRecord record;
        static_cast<PaymentData&>(record) = payment;
        record.OrderID = key;
        record.LayawayItemID = tyxString();
        record.CustomerID = CustomerID;
        // A payment written before keeps its date and its cashier (an empty one is the
        // current user's); a new one is taken today.
        if (record.PaymentDate.length() != 8)
            record.PaymentDate = today;
        if (!record.saveGathered(methodName(record.PaymentType), moves, error))
            return false;
    }
    return true;
}

bool OrderRecord::saveRefunds(IDatabase* db, const tyxString& key, const std::vector<RefundRecord>& refunds,
                              bool isStoredOrder, BalanceMoves& moves, tyxString& error)
{
    if (isStoredOrder && !deleteTakingBack(db, RefundRecord::getTableName(), key, u"RefundAmount", -1, moves, error))
        return false;
    const tyxString today = orderrecords::today();
    for (const RefundRecord& refund : refunds) {
        RefundRecord record;
        record.OrderID = key;
        record.CustomerID = CustomerID;
        // Who paid it back and the returns batch it belongs to stay with it.
        record.EmployeeID = refund.EmployeeID;
        record.ReturnsBatchID = refund.ReturnsBatchID;
        record.PaymentType = refund.PaymentType;
        record.Note = refund.Note;
        record.RefundAmount = refund.RefundAmount;
        record.RefundDate = refund.RefundDate.length() == 8 ? refund.RefundDate : today;
        if (!record.saveGathered(moves, error))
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
    // Found without locking and deleted by their keys, so that only the order's own rows
    // are locked on a server.
    std::vector<tyxString> storedAddOns;
    if (isStoredOrder &&
        (!keysWhere(db, OrderDetailAddOnRecord::getTableName(), u"OrderID", key, storedAddOns, error) ||
         !deleteByKeys(db, OrderDetailAddOnRecord::getTableName(), storedAddOns, error)))
        return false;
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

// --- The header's stamp ------------------------------------------------------------------

namespace {

bool isStampText(const tyxString& text)
{
    if (text.length() != 17)
        return false;
    for (int i = 0; i < text.length(); ++i)
        if (text.charAt(i) < u'0' || text.charAt(i) > u'9')
            return false;
    return true;
}

// A millisecond after a stamp, as a stamp (the calendar carries over).
tyxString stampAfter(const tyxString& stamp)
{
    const std::string digits = stamp.toUtf8();
    auto part = [&](std::size_t at, std::size_t length) { return std::stoi(digits.substr(at, length)); };
    std::tm local{};
    local.tm_year = part(0, 4) - 1900;
    local.tm_mon = part(4, 2) - 1;
    local.tm_mday = part(6, 2);
    local.tm_hour = part(8, 2);
    local.tm_min = part(10, 2);
    local.tm_sec = part(12, 2);
    local.tm_isdst = -1;
    int millis = part(14, 3) + 1;
    if (millis == 1000) {
        millis = 0;
        ++local.tm_sec;
    }
    std::tm normal = local;
    // Without its own time zone rule a local moment may not exist (a clock change): the
    // fields are then carried over by hand.
    if (std::mktime(&normal) == static_cast<std::time_t>(-1))
        normal = local;
    tyxString after;
    after.format(u"%04d%02d%02d%02d%02d%02d%03d", normal.tm_year + 1900, normal.tm_mon + 1, normal.tm_mday,
                 normal.tm_hour, normal.tm_min, normal.tm_sec, millis);
    return after;
}

} // namespace

bool OrderRecord::headerUnchangedElsewhere(IDatabase* db, tyxString& error) const
{
    if (!m_stampKnown)
        return true;
    // An update that changes nothing but holds the row until the save ends, so that two
    // stations saving at once cannot both pass; it matches no row once another save wrote
    // its stamp (or the order is gone).
    if (!db->executeSql(u"UPDATE OrderHeader SET updatedatetime = updatedatetime WHERE tyxuid = ? AND "
                        u"COALESCE(updatedatetime, '') = ?",
                        {tyxuid, m_storedStamp})) {
        db->getLastError(error);
        return false;
    }
    if (db->getLastChangeCount() != 1) {
        error = changedElsewhereMessage;
        return false;
    }
    return true;
}

bool OrderRecord::stampHeader(IDatabase* db, const tyxString& key, tyxString& stamp, tyxString& error) const
{
    // Milliseconds, and later than the stamp replaced even within one (or with a clock
    // behind another station's), so every save tells itself apart from the one before.
    stamp = nowStampMillis();
    if (m_stampKnown && isStampText(m_storedStamp) && !(m_storedStamp < stamp))
        stamp = stampAfter(m_storedStamp);
    if (!db->executeSql(u"UPDATE OrderHeader SET updatedatetime = ? WHERE tyxuid = ?", {stamp, key})) {
        db->getLastError(error);
        return false;
    }
    return true;
}
