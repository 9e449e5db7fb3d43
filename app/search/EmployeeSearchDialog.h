#pragma once
#include "app/search/SearchDialog.h"

// The staff picker: last names first.
class EmployeeSearchDialog : public SearchDialog {
public:
    EmployeeSearchDialog();
};
