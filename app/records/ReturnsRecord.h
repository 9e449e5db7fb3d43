#pragma once
#include "app/records/RecordTable.h"

namespace orderrecords {
class BalanceMoves;
class StockMoves;
}

// One product (or serialized unit) a customer brings back (a row of "Returns"). Its save
// credits the customer with the value of the goods and puts back in stock the units the
// customer had taken (of an order line, no more than it handed over); saving a
// stored row first takes back what the stored row did. The row and its moves go in one
// transaction: its own, or the one open (the returns screens run theirs).
class ReturnsRecord : public RecordTable<ReturnsRecord> {
public:
    ReturnsRecord() { clear(); }
    static const Schema& schema();

    using RecordTable::findByUid;
    int save(tyxString& error);
    // The same inside a save that writes the stock and balance moves itself, after all its
    // rows (a returns batch): the counted stock and the credit are added to the moves.
    int saveGathered(orderrecords::StockMoves& stock, orderrecords::BalanceMoves& balances, tyxString& error);
    // Deletes the stored return with that key and takes back what its save did: the
    // customer's credit, the goods put back in stock (a serial unit goes out of stock
    // again) and, for a return of an order line, the line's ReturnedQuantity, all in one
    // transaction (its own, or the one open). 0 with the reason in error, nothing changed.
    static int remove(const tyxString& key, tyxString& error);

    // What the customer is credited: the line rule over Quantity as stored, with the
    // add-ons and the value-added tax the order line charged, less its discount.
    double computeValue() const;

    tyxString CustomerID;
    // Written by save as the logged-in user, whatever it holds.
    tyxString EmployeeID;
    tyxString ProductID;
    tyxString SerialNumber;
    // The order line returned; empty for a return without a receipt.
    tyxString InvoiceItemID;
    // Written only when not empty, so an emptied member keeps the stored batch.
    tyxString ReturnsBatchID;
    double Quantity = 0;
    double UnitPrice = 0;
    double AddOnsPricePerUnit = 0;
    double VATAmountPerUnit = 0;
    double Tax1Rate = 0;
    double Tax2Rate = 0;
    double Tax3Rate = 0;
    double DiscountRate = 0;
    int IsTaxExempt = 0;
    int VATIncluded = 0;

private:
    friend class RecordTable<ReturnsRecord>;
    void afterLoad();
    // The units the row puts back in stock as stored now (see the .cpp).
    bool unitsPutBack(int& units, tyxString& error) const;
    // The row and its moves, inside save's transaction; the counted stock and the credit
    // go to the moves.
    bool saveMoving(orderrecords::StockMoves& stock, orderrecords::BalanceMoves& balances, tyxString& error);
    // A unit's flag is written at once; counted goods are gathered.
    static bool moveReturnedStock(orderrecords::StockMoves& stock, const tyxString& productId,
                                  const tyxString& serialNumber, int units, tyxString& error);
};
