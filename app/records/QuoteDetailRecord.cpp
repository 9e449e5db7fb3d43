/*
 * Holds the price arithmetic of a quote line: amount, discount and total. computeAmounts is the
 * one place that calls the shared tax rule, and both computeDiscount and computeTotal go through
 * it, so a line's total and the discount a quote adds up cannot drift apart. The rate is passed in
 * and not read from DiscountRate.
 */
#include "app/records/QuoteDetailRecord.h"

#include "framework/core/LineTaxes.h"

const QuoteDetailRecord::Schema& QuoteDetailRecord::schema()
{
    using Record = QuoteDetailRecord;
    static const Schema table{u"QuoteDetail",
                              {
                                  text(u"CustomerID", 40, &Record::CustomerID),
                                  text(u"EmployeeID", 40, &Record::EmployeeID),
                                  text(u"QuoteID", 40, &Record::QuoteID),
                                  text(u"ProductID", 40, &Record::ProductID),
                                  text(u"Sku", 40, &Record::Sku),
                                  text(u"CategoryID", 40, &Record::CategoryID),
                                  text(u"Name", 60, &Record::Name),
                                  amount(u"QuoteQuantity", &Record::QuoteQuantity),
                                  amount(u"UnitPrice", &Record::UnitPrice),
                                  amount(u"AddOnsPricePerUnit", &Record::AddOnsPricePerUnit),
                                  amount(u"DiscountRate", &Record::DiscountRate),
                              },
                              {u"QuoteID", u"Sku"},
                              {u"QuoteID"}};
    return table;
}

int QuoteDetailRecord::clear()
{
    clearColumns();
    // Add-ons have no column in the table above, so clearColumns does not reach them.
    addOns.clear();
    return 1;
}

// A stored rate of 150 becomes 0, not 100, so a bad rate gives no discount rather than a free
// line.
void QuoteDetailRecord::afterLoad() { keepPercent(DiscountRate); }

// Add-ons are priced per unit: 2 units at 10 with add-ons of 2.50 make 5 + 20 = 25.
double QuoteDetailRecord::computeAmount() const
{
    return QuoteQuantity * AddOnsPricePerUnit + QuoteQuantity * UnitPrice;
}

int QuoteDetailRecord::computeAmounts(double rate, double& tax1, double& tax2, double& tax3, double& deduction) const
{
    // The quantity as stored, fractions kept, so the deduction is taken on the same
    // amount the quote's subtotal counts.
    computeLineTaxes(QuoteQuantity, UnitPrice, QuoteQuantity * AddOnsPricePerUnit, 1, 0, 0, 0, 0, 0, rate, tax1, tax2,
                     tax3, deduction);
    // A rate below 0.01 takes nothing off the quote either.
    if (rate < 0.01)
        deduction = 0;
    return 1;
}

double QuoteDetailRecord::computeDiscount(double rate) const
{
    double tax1 = 0, tax2 = 0, tax3 = 0, deduction = 0;
    computeAmounts(rate, tax1, tax2, tax3, deduction);
    return deduction;
}

double QuoteDetailRecord::computeTotal(double rate) const
{
    const double amount = computeAmount();
    // A line with a negative quantity totals 0 here, and the quote's totals skip the same lines.
    if (amount <= 0)
        return 0;
    double tax1 = 0, tax2 = 0, tax3 = 0, deduction = 0;
    computeAmounts(rate, tax1, tax2, tax3, deduction);
    // For an amount of 25 at a rate of 10 the taxes are 0 and the deduction 2.50, giving 22.50.
    return amount + tax1 + tax2 + tax3 - deduction;
}

QuoteDetailRecord& QuoteDetailRecord::assign(const QuoteDetailRecord& other)
{
    *this = other;
    return *this;
}
