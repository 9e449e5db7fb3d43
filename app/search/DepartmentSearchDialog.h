#pragma once
#include "app/search/SearchDialog.h"

// Departments, most recently changed first.
class DepartmentSearchDialog : public SearchDialog {
public:
    DepartmentSearchDialog();
};
