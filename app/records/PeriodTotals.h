#pragma once
#include "framework/core/tyxProperty.h"
#include "framework/core/tyxString.h"
#include "framework/database/SqlParameter.h"

#include <vector>

// Money figures over a date range of the application's database. Dates are texts
// compared with the row's date column, both bounds inclusive. A customer or payee key
// filters when it is not empty; an employee key filters when it reads as a number above
// 0, so the administrator's "0" counts every employee. Every value is bound.
//
// These forms tell a failed query apart from a zero: false with the database's text in
// error (the figures then 0 or empty), so a caller that stores a figure never stores a
// wrong one.

// Per payment method name, the sum of the payments; methods without payments give none.
bool getPaymentsByMethod(const tyxString& from, const tyxString& to, const tyxString& customerId,
                         const tyxString& employeeId, std::vector<tyxProperty>& out, tyxString& error);
// The sum of the refunds.
bool getRefundsTotal(const tyxString& from, const tyxString& to, const tyxString& customerId,
                     const tyxString& employeeId, double& total, tyxString& error);
// The sum of the paid-outs, dated by the row's last change.
bool getExpensesTotal(const tyxString& from, const tyxString& to, const tyxString& paidToId,
                      const tyxString& paidById, double& total, tyxString& error);

// The order lines of a range, the part after the select list: OrderDetail joined to its
// order, lines of voided orders (or without an order) left out, each line dated by its own
// last change. The two dates are appended to parameters; callers add " AND ..." filters
// after it. Every sales, tax and listing statement reads lines through this one source.
tyxString orderLineSource(const tyxString& from, const tyxString& to, SqlParameters& parameters);

// A column of the order line qualified with its table (the order header has columns of the
// same names), and a line's VAT: per unit over the discounted subtotal.
tyxString orderLineColumn(const char16_t* column);
tyxString orderLineVat();
// A line's gross sales and discount as the sales figures count them (see
// getSalesByProductQuery), for statements that group lines their own way.
tyxString orderLineSales();
tyxString orderLineDiscount();

// A statement for a grid or report viewer to run, with its values in order.
struct ReportQuery {
    tyxString sql;
    SqlParameters parameters;
};
// One row per order line: ProductID, Name, SalesTotal, DiscountTotal, TaxTotal, LineTotal,
// CostTotal, CommissionsTotal. Product, customer and employee keys filter when not empty.
// A line's sales are quantity x (unit price + add-ons per unit), nothing for a line of 0
// or less, as the order save charges it; its discount is taken of that. The row's three
// amounts are rounded half away from zero to cents and LineTotal is theirs.
ReportQuery getSalesByProductQuery(const tyxString& from, const tyxString& to, const tyxString& productId,
                                   const tyxString& customerId, const tyxString& employeeId);
// The same figures summed per product (grouped by ProductID and Name), in that order. On
// SQLite it counts the period's lines (up to a limit) first: a long period's lines are then
// read in product order from their index, so the first rows come before the last products
// are summed.
ReportQuery getSalesByProductSummaryQuery(const tyxString& from, const tyxString& to, const tyxString& productId,
                                          const tyxString& customerId, const tyxString& employeeId);

// The order lines' gross sales, discount, tax (the three line taxes), cost and commission,
// filtered by the keys that are not empty; and the whole store's returns of the range.
// Sales and discount are rounded to cents per order, as its save rounds them, so sales -
// discount + tax is what the orders charged less their gratuity and surcharge.
bool getSalesTotals(const tyxString& from, const tyxString& to, double& sales, double& returns, double& discount,
                    double& tax, double& cost, double& commissions, const tyxString& productId,
                    const tyxString& customerId, const tyxString& employeeId, tyxString& error);
// The three line taxes and the VAT of the order lines.
bool getTaxTotals(const tyxString& from, const tyxString& to, double& tax1, double& tax2, double& tax3, double& vat,
                  tyxString& error);

// The gas station's day entries.
bool getStoreSalesTotal(const tyxString& from, const tyxString& to, double& total, tyxString& error);
bool getStorePurchasesTotal(const tyxString& from, const tyxString& to, double& total, tyxString& error);
bool getFuelSalesTotal(const tyxString& from, const tyxString& to, double& total, tyxString& error);
bool getFuelPurchasesTotal(const tyxString& from, const tyxString& to, double& total, tyxString& error);
bool getPriceAdjustmentsTotal(const tyxString& from, const tyxString& to, double& total, tyxString& error);

// The payments received, voided orders' too.
bool getPaymentsTotal(const tyxString& from, const tyxString& to, const tyxString& customerId,
                      const tyxString& employeeId, double& total, tyxString& error);
// The daily income entered.
bool getIncomeTotal(const tyxString& from, const tyxString& to, double& total, tyxString& error);
// The cash the checked-out shifts took in: counted at check-out less counted at check-in
// and the amount added then.
bool getShiftCashTotal(const tyxString& from, const tyxString& to, const tyxString& employeeId, double& total,
                       tyxString& error);
// The cellular store's airtime and repair payments.
bool getAirtimePaymentsTotal(const tyxString& from, const tyxString& to, double& total, const tyxString& employeeId,
                             tyxString& error);
bool getRepairPaymentsTotal(const tyxString& from, const tyxString& to, double& total, const tyxString& employeeId,
                            tyxString& error);
