#pragma once
#include "app/search/SearchDialog.h"

// Categories, of one type when a type is given, most recently changed first; a double click
// on the name heading sorts by name.
class CategorySearchDialog : public SearchDialog {
public:
    explicit CategorySearchDialog(const tyxString& categoryType);
};
