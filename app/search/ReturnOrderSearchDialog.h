#pragma once
#include "app/search/SearchDialog.h"

// Return receipts, one row per receipt however many lines it returned, highest number
// first; only one customer's when a customer is given.
class ReturnOrderSearchDialog : public SearchDialog {
public:
    explicit ReturnOrderSearchDialog(const tyxString& customerId);
};
