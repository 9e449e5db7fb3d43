#pragma once
#include "app/search/SearchDialog.h"

// Sales orders, newest number first. Without the status column voided orders are left out
// (orders without a status are listed).
class OrderSearchDialog : public SearchDialog {
public:
    explicit OrderSearchDialog(bool showStatus);
};
