#pragma once
#include "app/records/OrderDetailRecord.h"
#include "app/records/PaymentData.h"
#include "app/records/RefundRecord.h"
#include "app/records/RecordTable.h"

#include <vector>

class IDatabase;
namespace orderrecords {
class BalanceMoves;
class StockMoves;
}

// One sale document: a row of "OrderHeader", its lines ("OrderDetail") and their
// add-ons ("OrderDetailAddOn"). The order number users see is the header's NativeID.
//
// The save is where a sale becomes stored data, in one transaction: the header, the
// lines (updated in place by key, new ones inserted, removed ones deleted), the add-ons,
// and on request the payments and refunds. Every save takes back what the stored order
// did to stock and to the customer's balance and applies what the current order does, so
// an unchanged order moves nothing and a changed one moves by the difference:
// - every value is first rounded to what its column stores, and the order's tax is rounded
//   once and shared out over the lines, so the stored line taxes add up to it;
// - the balance moves by the order total (gratuity and surcharge included), taken back
//   from the customer stored on the header and charged to the current one; a voided
//   order charges nothing;
// - stock moves by each line's change of ShippedQuantity (a line of negative quantity
//   hands over nothing), the one place shipments reach stock; a serialized unit taken off
//   an order goes back in stock, a rental unit rented to nobody;
// - a refused balance or stock statement fails the save, which then writes nothing;
// - replaced payments and refunds give their balance effect back before they are
//   deleted, and keep their own dates when written again;
// - a stored order loaded by this record is saved only while its header still carries the
//   updatedatetime the record loaded or last wrote: a save of another station meanwhile
//   refuses this one whole. Every save writes a stamp later than the one it replaces.
class OrderRecord : public RecordTable<OrderRecord> {
public:
    OrderRecord();
    // The header's own columns ("OrderHeader"); the lines and add-ons are tables of their own.
    static const Schema& schema();

    // "OrderHeader", "OrderDetail" and "OrderDetailAddOn"; returns 1.
    static int createTables(IDatabase* database);

    int clear();
    void clearLines();
    // Appends a line and returns its index (never negative). The line keeps its
    // value-added tax per unit; its taxes are priced at once. The category and employee
    // texts are what the sale screen shows; the line stores only their keys.
    int addLine(const tyxString& productId, const tyxString& sku, const tyxString& serialNumber,
                const tyxString& categoryId, const tyxString& categoryText, const tyxString& name, double quantity,
                double unitPrice, const tyxString& employeeId, const tyxString& employeeText, int isTaxExempt,
                int vatIncluded, double vatAmountPerUnit, double tax1Rate, double tax2Rate, double tax3Rate,
                double discountRate, const tyxString& seatOrCheckNo, const tyxString& rentalStart);
    // The shorter form: no value-added tax amount, no display texts.
    int addLine(const tyxString& productId, const tyxString& sku, const tyxString& serialNumber,
                const tyxString& categoryId, const tyxString& name, double quantity, double unitPrice,
                const tyxString& employeeId, double tax1Rate, double tax2Rate, double tax3Rate, double discountRate,
                const tyxString& seatOrCheckNo, int isTaxExempt, int vatIncluded, const tyxString& rentalStart);
    int addLineAddOn(int index, const tyxString& description, double price);
    // The key of the stored line a rebuilt line stands for (the order-lines control keeps
    // it); the save then updates that row in place. 0 for an index out of range.
    int setLineUid(int index, const tyxString& lineKey);
    int getLineCount() const { return static_cast<int>(lines.size()); }
    int getLine(int index, OrderDetailRecord& out) const;
    int setShippedQuantity(int index, long quantity, tyxString& error);
    int setPrintedToKitchenQuantity(int index, long quantity);
    int markAllPrintedToKitchen();

    // Totals over the lines in memory. Every line is priced over its OrderQuantity as
    // stored; a line whose quantity * (price + add-ons per unit) is 0 or less adds
    // nothing. total = subtotal + tax - discount + gratuity + surcharge. 0 when the
    // order has no line (subtotal, tax, discount and total then untouched).
    int computeTotals(double& subtotal, double& tax, double& discount, double& gratuity, double& surcharge,
                      double& total) const;
    int computeTotals(double& subtotal, double& tax, double& discount, double& total) const;
    int computeLineAmounts(int index, double& tax1, double& tax2, double& tax3, double& discount) const;

    // The header, its lines in the order they were entered and their add-ons.
    int load(const tyxString& key);
    int loadByNativeId(const tyxString& orderNumber);
    // With replacePayments set, the order's stored payments become exactly the given
    // ones (an empty vector removes them all), likewise for refunds; with a flag clear
    // they stay as stored. Payments and refunds keep their dates and cashiers, refunds
    // their returns batch. A line discount outside 0 to 100 % is refused. Returns 1, or 0
    // with error and nothing written. Inside an open transaction the save joins it. A save
    // the server gave up over another station's locks (a deadlock, a lock wait that ran
    // out) is tried again from the start a few times before it fails with
    // "Another station is saving. Try again in a moment.".
    int save(const std::vector<PaymentData>& payments, const std::vector<RefundRecord>& refunds, int replacePayments,
             int replaceRefunds, tyxString& error);
    static constexpr const char16_t* changedElsewhereMessage =
        u"This order was changed at another station after it was opened. Open it again to see the changes.";

    // Sums over the active rows of the order; out is 0 and the result 0 when there is none.
    static int sumPayments(const tyxString& key, double& out);
    static int sumRefunds(const tyxString& key, double& out);
    static int updatePaymentsTotal(const tyxString& key);
    static int updateRefundsTotal(const tyxString& key);
    // In a transaction of its own (or the one open). An order going to "Voided" gives its
    // charge back to the customer's balance, one coming back from it is charged again;
    // its payments and refunds stay as they are, and so does stock (goods handed over
    // are not back on the shelf).
    static int setStatus(const tyxString& key, const tyxString& status);
    static int voidOrder(const tyxString& key);
    static int setLinesEmployee(const tyxString& key, const tyxString& employeeId, tyxString& error);

    std::vector<OrderDetailRecord> lines;
    tyxString OrderDate;
    tyxString OrderType;
    tyxString CustomerID;
    tyxString EmployeeID;
    tyxString ShipToName;
    tyxString ShipToAddressLine1;
    tyxString ShipToAddressLine2;
    tyxString ShipToTelephone;
    tyxString ShippingMethod;
    tyxString OrderStatus;
    tyxString OrderNote;
    double GratuityAmount = 0;
    double GratuityPercent = 0;
    tyxString GratuityPaidToEmployeeNo;
    double SurchargeAmount = 0;
    double SurchargePercent = 0;
    double OrderTotal = 0;
    double PaymentsTotal = 0;
    double RefundsTotal = 0;

private:
    // After the header is loaded: its lines and their add-ons. 0 (and the record cleared)
    // when the lines or the add-ons cannot be read.
    int loadLines();
    // The line at index, or null for an index out of range.
    const OrderDetailRecord* lineAt(int index) const;
    OrderDetailRecord* lineAt(int index);
    // One try of save, in its own transaction (or the one open).
    int saveOnce(const std::vector<PaymentData>& payments, const std::vector<RefundRecord>& refunds,
                 int replacePayments, int replaceRefunds, tyxString& error);
    bool saveHeader(IDatabase* database, tyxString& key, tyxString& number, tyxString& storedCustomer,
                    double& storedTotal, tyxString& storedStatus, tyxString& error);
    bool saveLines(IDatabase* database, const tyxString& key, bool isStoredOrder, orderrecords::StockMoves& stock,
                   tyxString& error);
    bool savePayments(IDatabase* database, const tyxString& key, const std::vector<PaymentData>& payments,
                      bool isStoredOrder, orderrecords::BalanceMoves& moves, tyxString& error);
    bool saveRefunds(IDatabase* database, const tyxString& key, const std::vector<RefundRecord>& refunds,
                     bool isStoredOrder, orderrecords::BalanceMoves& moves, tyxString& error);
    bool saveAddOns(IDatabase* database, const tyxString& key, bool isStoredOrder, tyxString& error);
    // The header's updatedatetime as loaded, for the check of the next save.
    void keepStoredStamp(const tyxString& stamp);
    // Inside the save's transaction, before anything is written: the stored header still
    // has the stamp this record knows (the row is locked for the save on a server).
    bool headerUnchangedElsewhere(IDatabase* database, tyxString& error) const;
    // The save's last write: a stamp later than the one it replaces, kept in stamp.
    bool stampHeader(IDatabase* database, const tyxString& key, tyxString& stamp, tyxString& error) const;

    // The header's updatedatetime as this record loaded or last wrote it; known only then.
    tyxString m_storedStamp;
    bool m_stampKnown = false;
};
