#pragma once
#include "framework/core/tyxProperty.h"
#include "framework/core/tyxString.h"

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
