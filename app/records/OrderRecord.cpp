/*
 * Holds an order in memory, its header with its lines and their add-ons, and works on stored
 * orders by key. Loading reads the header with its stamp, then the lines, then the add-ons, which
 * are attached to their lines; a failure on the way empties the record. Lines are addressed by
 * their index in the list, and edits to them stay in memory. Totals are worked out from the lines
 * on request. The static operations go straight to the database, so an order already loaded does
 * not see what they change.
 */
#include "app/records/OrderRecord.h"

#include "app/records/OpenOrderLines.h"
#include "app/records/OrderRecordSupport.h"
#include "app/records/RecordReadTransaction.h"
#include "framework/core/LineTaxes.h"
#include "framework/database/IDatabase.h"

#include <utility>

using namespace orderrecords;

OrderRecord::OrderRecord() { clear(); }

// The sums of tax and discount have no column of their own; computeTotals works them out from the
// lines. PaymentsTotal and RefundsTotal are stored copies of sums over other tables, refreshed by
// updatePaymentsTotal and updateRefundsTotal.
const OrderRecord::Schema& OrderRecord::schema()
{
    using Record = OrderRecord;
    static const Schema table{u"OrderHeader",
                              {
                                  text(u"OrderDate", 10, &Record::OrderDate),
                                  text(u"CustomerID", 40, &Record::CustomerID),
                                  text(u"EmployeeID", 40, &Record::EmployeeID),
                                  text(u"ShipToName", 50, &Record::ShipToName),
                                  text(u"ShipToAddressLine1", 60, &Record::ShipToAddressLine1),
                                  text(u"ShipToAddressLine2", 60, &Record::ShipToAddressLine2),
                                  text(u"ShipToTelephone", 20, &Record::ShipToTelephone),
                                  text(u"ShippingMethod", 40, &Record::ShippingMethod),
                                  text(u"OrderStatus", 12, &Record::OrderStatus),
                                  text(u"OrderType", 15, &Record::OrderType),
                                  text(u"OrderNote", 255, &Record::OrderNote),
                                  amount(u"GratuityAmount", &Record::GratuityAmount),
                                  amount(u"SurchargeAmount", &Record::SurchargeAmount),
                                  amount(u"GratuityPercent", &Record::GratuityPercent),
                                  amount(u"SurchargePercent", &Record::SurchargePercent),
                                  text(u"GratuityPaidToEmployeeNo", 40, &Record::GratuityPaidToEmployeeNo),
                                  amount(u"OrderTotal", &Record::OrderTotal),
                                  amount(u"PaymentsTotal", &Record::PaymentsTotal),
                                  amount(u"RefundsTotal", &Record::RefundsTotal),
                              },
                              {u"CustomerID", u"EmployeeID", u"ShipToName", u"ShipToTelephone"},
                              {},
                              // The restaurant home lists the "New" orders, oldest change first,
                              // among a year of settled ones.
                              {{u"OrderStatus", u"updatedatetime"}}};
    return table;
}

// The tables come before the indexes built on them; the report indexes need both OrderDetail and
// OrderHeader. The results of the single steps are not passed on: the return value is 1 in every
// case.
int OrderRecord::createTables(IDatabase* database)
{
    createTable(database);
    OrderDetailRecord::createTable(database);
    OrderDetailAddOnRecord::createTable(database);
    // Made when missing, so a database from before gains it too.
    OpenOrderLines::createIndex(database);
    OrderDetailRecord::createUnshippedIndex(database);
    OrderDetailRecord::createReportIndexes(database);
    return 1;
}

// The defaults follow clearColumns, which would empty them again. Dropping the stamp makes this a
// record that was not loaded, so the stamp of an earlier order cannot be held against the next
// one.
int OrderRecord::clear()
{
    clearColumns();
    lines.clear();
    m_storedStamp = tyxString();
    m_stampKnown = false;
    OrderDate = today();
    OrderType = u"DineIn";
    OrderStatus = u"New";
    return 1;
}

// The header and the stored stamp stay, so a loaded order can be given new lines and still count
// as the one that was read. The add-ons go with their lines.
void OrderRecord::clearLines() { lines.clear(); }

// The pointer leads into the lines list and is good only until lines are added or cleared, as the
// list may then move its elements.
const OrderDetailRecord* OrderRecord::lineAt(int index) const
{
    if (index < 0 || index >= getLineCount())
        return nullptr;
    return &lines[static_cast<size_t>(index)];
}

OrderDetailRecord* OrderRecord::lineAt(int index)
{
    // std::as_const picks the const overload; without it this method would call itself without
    // end. Casting the const away is allowed because the order itself is not const here.
    return const_cast<OrderDetailRecord*>(std::as_const(*this).lineAt(index));
}

// Returns the index of the new line, 0 for the first, which addLineAddOn and the setters take. The
// flags are brought to 0 or 1. The line starts without a key, without add-ons and with nothing
// shipped, and its tax amounts are worked out from that state.
int OrderRecord::addLine(const tyxString& productId, const tyxString& sku, const tyxString& serialNumber,
                         const tyxString& categoryId, const tyxString& categoryText, const tyxString& name,
                         double quantity, double unitPrice, const tyxString& employeeId,
                         const tyxString& employeeText, int isTaxExempt, int vatIncluded, double vatAmountPerUnit,
                         double tax1Rate, double tax2Rate, double tax3Rate, double discountRate,
                         const tyxString& seatOrCheckNo, const tyxString& rentalStart)
{
    (void)categoryText;
    (void)employeeText;
    OrderDetailRecord line;
    line.ProductID = productId;
    line.Sku = sku;
    line.SerialNumber = serialNumber;
    line.CategoryID = categoryId;
    line.Name = name;
    line.OrderQuantity = quantity;
    line.UnitPrice = unitPrice;
    line.EmployeeID = employeeId;
    line.IsTaxExempt = isTaxExempt != 0 ? 1 : 0;
    line.VATIncluded = vatIncluded != 0 ? 1 : 0;
    line.VATAmountPerUnit = vatAmountPerUnit;
    line.Tax1Rate = tax1Rate;
    line.Tax2Rate = tax2Rate;
    line.Tax3Rate = tax3Rate;
    line.DiscountRate = discountRate;
    line.SeatOrCheckNo = seatOrCheckNo;
    line.RentalStartDateTime = rentalStart;
    double discount = 0;
    line.computeAmounts(line.DiscountRate, line.Tax1Amount, line.Tax2Amount, line.Tax3Amount, discount);
    lines.push_back(line);
    return getLineCount() - 1;
}

// The flags stand after the seat here but before the rates in the longer form, so arguments cannot
// be carried over by position. The VAT per unit is passed as 0.
int OrderRecord::addLine(const tyxString& productId, const tyxString& sku, const tyxString& serialNumber,
                         const tyxString& categoryId, const tyxString& name, double quantity, double unitPrice,
                         const tyxString& employeeId, double tax1Rate, double tax2Rate, double tax3Rate,
                         double discountRate, const tyxString& seatOrCheckNo, int isTaxExempt, int vatIncluded,
                         const tyxString& rentalStart)
{
    return addLine(productId, sku, serialNumber, categoryId, tyxString(), name, quantity, unitPrice, employeeId,
                   tyxString(), isTaxExempt, vatIncluded, 0, tax1Rate, tax2Rate, tax3Rate, discountRate,
                   seatOrCheckNo, rentalStart);
}

// Price is for one unit of the line: add-ons of 1.50 and 0.75 bring AddOnsPricePerUnit from 0 to
// 2.25, and three units then add 6.75 to the subtotal. The add-on copies the keys as they are now,
// which are empty while the order or line has none.
int OrderRecord::addLineAddOn(int index, const tyxString& description, double price)
{
    OrderDetailRecord* line = lineAt(index);
    if (line == nullptr)
        return 0;
    OrderDetailAddOnRecord addOn;
    addOn.OrderID = tyxuid;
    addOn.OrderDetailID = line->tyxuid;
    addOn.Description = description;
    // As its row stores it, so the line's add-ons per unit is the sum of its stored rows.
    addOn.Price = roundToCents(price);
    line->addOns.push_back(addOn);
    line->AddOnsPricePerUnit = roundToCents(line->AddOnsPricePerUnit + addOn.Price);
    return 1;
}

// Gives a rebuilt line the key of its stored row, so that returns recorded against that row still
// find it. Add-ons attached earlier keep the OrderDetailID they were given, so the key is best set
// before them.
int OrderRecord::setLineUid(int index, const tyxString& lineKey)
{
    OrderDetailRecord* line = lineAt(index);
    if (line == nullptr)
        return 0;
    line->tyxuid = lineKey;
    return 1;
}

// Hands out a copy with its add-ons; changes to it do not reach the order. For an index out of
// range, out is left untouched.
int OrderRecord::getLine(int index, OrderDetailRecord& out) const
{
    const OrderDetailRecord* line = lineAt(index);
    if (line == nullptr)
        return 0;
    out.assign(*line);
    return 1;
}

// With 3 ordered, 4 is refused with a message and the line keeps its old value; 2 is accepted and
// leaves 1 to ship. An index out of range also gives 0, but without a message. Stock does not move
// until the order is saved.
int OrderRecord::setShippedQuantity(int index, long quantity, tyxString& error)
{
    OrderDetailRecord* line = lineAt(index);
    if (line == nullptr)
        return 0;
    if (static_cast<double>(quantity) > line->OrderQuantity) {
        error = u"Shipped quantity cannot exceed ordered quantity";
        return 0;
    }
    line->ShippedQuantity = static_cast<double>(quantity);
    return 1;
}

int OrderRecord::setPrintedToKitchenQuantity(int index, long quantity)
{
    OrderDetailRecord* line = lineAt(index);
    if (line == nullptr)
        return 0;
    const double printed = static_cast<double>(quantity);
    // Capped instead of refused: with 2 ordered, a count of 5 is kept as 2, so the kitchen is not
    // recorded as having more than the line holds.
    line->OrderQuantityPrintedToKitchen = printed < line->OrderQuantity ? printed : line->OrderQuantity;
    return 1;
}

int OrderRecord::markAllPrintedToKitchen()
{
    for (OrderDetailRecord& line : lines)
        line.OrderQuantityPrintedToKitchen = line.OrderQuantity;
    return 1;
}

// --- Totals ------------------------------------------------------------------------------

int OrderRecord::computeTotals(double& subtotal, double& tax, double& discount, double& gratuity, double& surcharge,
                               double& total) const
{
    gratuity = GratuityAmount;
    surcharge = SurchargeAmount;
    // Without lines only gratuity and surcharge have been set. The other outputs keep what the
    // caller had in them, so start them at 0 or check the result.
    if (lines.empty())
        return 0;
    double sumSubtotal = 0, sumTax = 0, sumDiscount = 0;
    for (const OrderDetailRecord& line : lines) {
        double amount = 0, tax1 = 0, tax2 = 0, tax3 = 0, lineDiscount = 0;
        // Priced anew from the rates instead of read from Tax1Amount to Tax3Amount, so add-ons and
        // quantities changed since addLine are counted.
        priceLine(line.OrderQuantity, line.UnitPrice, line.AddOnsPricePerUnit, line.IsTaxExempt, line.VATIncluded,
                  line.VATAmountPerUnit, line.Tax1Rate, line.Tax2Rate, line.Tax3Rate, line.DiscountRate, amount, tax1,
                  tax2, tax3, lineDiscount);
        sumSubtotal += amount;
        sumTax += tax1 + tax2 + tax3;
        sumDiscount += lineDiscount;
    }
    // Each sum in cents before they are added, as the order ticket shows them: the
    // stored total is then the total the customer saw.
    subtotal = roundToDecimals(sumSubtotal, 2);
    tax = roundToDecimals(sumTax, 2);
    discount = roundToDecimals(sumDiscount, 2);
    // A subtotal of 20.00 with tax 1.60, discount 2.00, gratuity 3.00 and surcharge 0.50 gives
    // 23.10. Gratuity and surcharge go in as the header holds them, without rounding here.
    total = subtotal + tax - discount + gratuity + surcharge;
    return 1;
}

// The total still includes gratuity and surcharge although they are not handed out, so it can be
// more than subtotal plus tax minus discount.
int OrderRecord::computeTotals(double& subtotal, double& tax, double& discount, double& total) const
{
    double gratuity = 0, surcharge = 0;
    return computeTotals(subtotal, tax, discount, gratuity, surcharge, total);
}

int OrderRecord::computeLineAmounts(int index, double& tax1, double& tax2, double& tax3, double& discount) const
{
    const OrderDetailRecord* line = lineAt(index);
    if (line == nullptr)
        return 0;
    return line->computeAmounts(line->DiscountRate, tax1, tax2, tax3, discount);
}

// --- Loading -----------------------------------------------------------------------------

int OrderRecord::load(const tyxString& key)
{
    // The stamp comes with the header, and the lines with both, from one state of the
    // data: a save elsewhere after this read makes the next save of this record refused,
    // never accepted over what it did not see.
    RecordReadTransaction reads(database());
    tyxString stamp;
    if (!findWhereWithStamp({{u"tyxuid", key}}, stamp))
        return 0;
    // Kept before the lines are read, because loadLines clears the record when it fails and the
    // stamp must go with it. In the other order an emptied record would still carry a stamp.
    keepStoredStamp(stamp);
    return loadLines();
}

// The same load by the order's number instead of its key. The read transaction and the order of
// the steps matter here for the same reasons.
int OrderRecord::loadByNativeId(const tyxString& orderNumber)
{
    RecordReadTransaction reads(database());
    tyxString stamp;
    if (!findWhereWithStamp({{u"NativeID", orderNumber}}, stamp))
        return 0;
    keepStoredStamp(stamp);
    return loadLines();
}

// The flag is kept beside the text so that a stamp that was read, whatever its value, differs from
// none read at all.
void OrderRecord::keepStoredStamp(const tyxString& stamp)
{
    m_storedStamp = stamp;
    m_stampKnown = true;
}

// Needs tyxuid from the header just read. On failure the whole record is cleared, so a half-read
// order cannot be taken for a complete one and saved.
int OrderRecord::loadLines()
{
    // One statement for the lines and one for the add-ons.
    if (!OrderDetailRecord::listForOrder(tyxuid, lines)) {
        clear();
        return 0;
    }
    // An order loaded without its add-ons would drop them at its next save.
    std::vector<OrderDetailAddOnRecord> addOns;
    if (!OrderDetailAddOnRecord::listForOrder(tyxuid, addOns)) {
        clear();
        return 0;
    }
    for (OrderDetailAddOnRecord& addOn : addOns) {
        for (OrderDetailRecord& line : lines) {
            // Keys are compared without regard to case. An add-on whose line is not in the list is
            // attached to none.
            if (line.tyxuid.equalsIgnoreCase(addOn.OrderDetailID)) {
                line.addOns.push_back(std::move(addOn));
                // The add-on has been moved into its line and holds nothing dependable any more,
                // so the search must stop here.
                break;
            }
        }
    }
    return 1;
}

// --- Static operations -------------------------------------------------------------------

namespace {

// Adds up one column over the rows that carry the order's key. The result is 1 only when at least
// one row was read, so a sum of 0 can be told from having no rows; out is 0 in the latter case.
int sumColumn(const tyxString& table, const char16_t* column, const tyxString& key, double& out)
{
    out = 0;
    Recordset rows(database());
    if (!rows.openWhere(table, {{u"OrderID", key}}))
        return 0;
    int found = 0;
    for (bool more = rows.first(); more; more = rows.next()) {
        out += rows.number(column);
        found = 1;
    }
    return found;
}

// Changes a single amount of a stored header without loading the order. Gives 0 when no order has
// the key or the update does not go through.
int writeHeaderAmount(const tyxString& key, const char16_t* column, double amount)
{
    IDatabase* db = database();
    Recordset header(db);
    if (!header.findWhere(OrderRecord::getTableName(), {{u"tyxuid", key}}))
        return 0;
    header.setAmount(column, amount);
    tyxString ignoredKey, ignoredNumber;
    return db->RecordsetUpdate(header.handle(), ignoredKey, ignoredNumber) == 1 ? 1 : 0;
}

} // namespace

int OrderRecord::sumPayments(const tyxString& key, double& out)
{
    return sumColumn(u"OrderPayment", u"PaymentAmount", key, out);
}

int OrderRecord::sumRefunds(const tyxString& key, double& out) { return sumColumn(u"Refund", u"RefundAmount", key, out); }

// Sums the rows afresh instead of adding a difference, so repeating the call does no harm. The
// result of sumPayments is not needed: an order whose last payment was removed must get 0 written.
int OrderRecord::updatePaymentsTotal(const tyxString& key)
{
    double sum = 0;
    sumPayments(key, sum);
    return writeHeaderAmount(key, u"PaymentsTotal", sum);
}

// Works as updatePaymentsTotal does, over the Refund rows; call it after those rows have changed.
int OrderRecord::updateRefundsTotal(const tyxString& key)
{
    double sum = 0;
    sumRefunds(key, sum);
    return writeHeaderAmount(key, u"RefundsTotal", sum);
}

// The status and the customer's balance change in one transaction, so neither stands without the
// other.
int OrderRecord::setStatus(const tyxString& key, const tyxString& status)
{
    IDatabase* db = database();
    Transaction transaction(db);
    if (!transaction.isOpen())
        return 0;
    tyxString customer, storedStatus;
    double total = 0;
    {
        // The old status must be read before the update replaces it. The inner block closes the
        // recordset before the statement writes to the same table.
        Recordset header(db);
        if (header.findWhere(getTableName(), {{u"tyxuid", key}})) {
            customer = header.text(u"CustomerID");
            storedStatus = header.text(u"OrderStatus");
            total = header.number(u"OrderTotal");
        }
    }
    if (!db->executeSql(u"UPDATE OrderHeader SET OrderStatus = ? WHERE tyxuid = ?", {status, key}))
        return 0;
    // The account leaves voided orders out of the sales: the charge goes and comes with
    // the status, once.
    const bool wasVoided = storedStatus.equalsIgnoreCase(u"Voided");
    const bool isVoided = status.equalsIgnoreCase(u"Voided");
    tyxString ignored;
    // For a total of 40, going from New to Voided lowers the balance by 40 and going back raises
    // it by 40. From Voided to Voided, or between two other statuses, nothing moves.
    if (wasVoided != isVoided && !moveBalance(customer, isVoided ? -total : total, ignored))
        return 0;
    return transaction.commit(ignored) ? 1 : 0;
}

// Voiding an order twice takes its charge off only once, since setStatus compares with the stored
// status. Rows of lines and payments are not touched.
int OrderRecord::voidOrder(const tyxString& key) { return setStatus(key, u"Voided"); }

// Credits every line found for the order to one employee, all or none: a failed update returns
// before the commit. The header's own EmployeeID stays as it is.
int OrderRecord::setLinesEmployee(const tyxString& key, const tyxString& employeeId, tyxString& error)
{
    IDatabase* db = database();
    {
        Recordset probe(db);
        // An order without lines ends here with 0 and no message, before a transaction is begun.
        // The block closes the probe first.
        if (!probe.openWhere(OrderDetailRecord::getTableName(), {{u"OrderID", key}}) || !probe.first())
            return 0;
    }
    // Begun before the recordset opens, so the set is closed before any rollback.
    Transaction transaction(db);
    if (!transaction.isOpen())
        return 0;
    Recordset rows(db);
    if (!rows.openWhere(OrderDetailRecord::getTableName(), {{u"OrderID", key}}) || !rows.first())
        return 0;
    // Starts with true because first has already moved to the first row; calling next before the
    // body would skip that line.
    for (bool more = true; more; more = rows.next()) {
        rows.set(u"EmployeeID", employeeId);
        tyxString ignoredKey, ignoredNumber;
        if (!db->RecordsetUpdate(rows.handle(), ignoredKey, ignoredNumber)) {
            db->getLastError(error);
            return 0;
        }
    }
    return transaction.commit(error) ? 1 : 0;
}
