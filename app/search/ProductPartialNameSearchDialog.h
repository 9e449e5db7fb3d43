#pragma once
#include "app/search/SearchDialog.h"

// The products whose name holds a typed text, when more than one does.
class ProductPartialNameSearchDialog : public SearchDialog {
public:
    explicit ProductPartialNameSearchDialog(const tyxString& name);
};
