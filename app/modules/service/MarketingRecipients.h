#pragma once
#include "framework/core/tyxString.h"
#include "framework/database/RecordsetFilter.h"

#include <functional>
#include <vector>

// Who a marketing send reaches: the customers who did not refuse marketing, narrowed by the
// list's name filters, and of each only a stored text that is one plain address.

// True only for exactly one address: one "@" with a non-empty name before it and a domain
// after it, printable ASCII, and no blank, comma, semicolon, angle bracket, quote,
// parenthesis or control character. So no stored text can add a recipient or a header.
bool isSingleMailAddress(const tyxString& text);

// The company name as a subject line: each run of line breaks (and any other control
// character) becomes one blank, blanks at the ends trimmed.
tyxString marketingSubject(const tyxString& companyName);

// The list's filters: IncludeInMarketing not "N" (a missing answer included), then a
// "contains" filter for each trimmed, non-empty name text, in the order first, last and
// customer name.
std::vector<RecordsetFilter> marketingFilters(const tyxString& firstName, const tyxString& lastName,
                                              const tyxString& customerName);

// One forward read of the active Customer rows matching filters, newest change first as the
// list shows them, values bound: visit(key, email) for each row until it returns false.
// false with the database's message in error when the read failed.
bool forEachMarketingCustomer(const std::vector<RecordsetFilter>& filters,
                              const std::function<bool(const tyxString& key, const tyxString& email)>& visit,
                              tyxString& error);
