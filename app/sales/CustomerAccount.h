#pragma once
#include "framework/core/tyxString.h"

// A customer's account, derived from the sales documents and never booked, as the saves
// moved Customer.Balance: sales (the stored OrderTotal of each order not voided, with its
// add-ons, gratuity and surcharge) - returns (each row's credit by the returns record's
// own rule, in cents) - payments + refunds. NULL counts as 0; rows count whatever their
// isactive flag. A rebuild of a database the program wrote therefore changes no balance.
//
// The builders return one SELECT whose only "?" is the customer key, for a ReadOnlyCursor
// to run with the key bound. sumOnly nonzero gives one row of sums (no ORDER BY); zero
// gives the rows, newest first when descending is nonzero. The sales sum is SalesAmount,
// the orders' totals; its rows are the order lines. The returns sum statement prices the
// rows from their rates and serves lists only: the account's returns are the credits.
tyxString getCustomerSales(const tyxString& customerId, int sumOnly, int descending);
tyxString getCustomerReturns(const tyxString& customerId, int sumOnly, int descending);
tyxString getCustomerPayments(const tyxString& customerId, int sumOnly, int descending);
tyxString getCustomerRefunds(const tyxString& customerId, int sumOnly, int descending);
tyxString getCustomerFulfilments(const tyxString& customerId, int descending);
tyxString getCustomerLayaways(const tyxString& customerId, int descending);
tyxString getCustomerRentalsOut(const tyxString& customerId, int descending);
tyxString getCustomerOpenRepairs(const tyxString& customerId, int descending);

// The four sums of one customer (a Customer row with exactly that key, any flag). 1 with
// the sums; 0 with all four 0 when there is no such customer or a sum could not be read
// (error, when given, then holds the database's text).
int getCustomerBalanceSummary(const tyxString& customerId, double& sales, double& returns, double& refunds,
                              double& payments, tyxString* error = nullptr);

// Writes the derived balance into the customer's row. 0, writing nothing, when there is no
// such customer or a sum failed; otherwise the UPDATE's result.
int setCustomerBalance(const tyxString& customerId);

// Replaces every customer's Balance by its derived value, in one transaction with one
// grouped statement per document table and one UPDATE. Ends with "Done..." only when all
// of it was committed; any failure rolls back and says why (boxes without owner).
void rebuildCustomerBalances();
