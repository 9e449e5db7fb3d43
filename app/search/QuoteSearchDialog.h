#pragma once
#include "app/search/SearchDialog.h"

// Customer quotes, newest number first.
class QuoteSearchDialog : public SearchDialog {
public:
    QuoteSearchDialog();
};
