#pragma once
#include "app/records/OrderDetailAddOnRecord.h"
#include "app/records/RecordTable.h"

#include <vector>

// One product offered on a quote (a row of "QuoteDetail") with its add-ons. Lines live in
// a QuoteRecord, which loads and writes them with the quote; they are never stored one by
// one. A quote carries no taxes: a line is its amount less its discount.
class QuoteDetailRecord : public RecordTable<QuoteDetailRecord> {
public:
    QuoteDetailRecord() { clear(); }
    static const Schema& schema();

    // Every member empty or 0, no add-ons.
    int clear();
    // load (from RecordTable) reads the current row of an open recordset; the add-ons are
    // the quote's to attach. A DiscountRate outside 0..100 becomes 0.

    // QuoteQuantity * (UnitPrice + AddOnsPricePerUnit), the quantity as stored.
    double computeAmount() const;
    // The discount the quote counts for the line at that rate: rate percent of the
    // amount, none for a rate below 0.01 or an amount of 0 or less.
    double computeDiscount(double rate) const;
    // The line rule of a tax-exempt line: no taxes, the deduction being computeDiscount.
    // Returns 1.
    int computeAmounts(double rate, double& tax1, double& tax2, double& tax3, double& deduction) const;
    // The amount less computeDiscount(rate); 0 for an amount of 0 or less.
    double computeTotal(double rate) const;
    QuoteDetailRecord& assign(const QuoteDetailRecord& other);

    tyxString CustomerID;
    tyxString EmployeeID;
    tyxString QuoteID;
    tyxString ProductID;
    tyxString Sku;
    tyxString CategoryID;
    tyxString Name;
    double QuoteQuantity = 0;
    double UnitPrice = 0;
    double AddOnsPricePerUnit = 0;
    double DiscountRate = 0;
    std::vector<OrderDetailAddOnRecord> addOns;

private:
    friend class RecordTable<QuoteDetailRecord>;
    void afterLoad();
};
