/*
 * Sets up the department picker, where Name is column, search field and display, and tyxuid the
 * key.
 */
#include "app/search/DepartmentSearchDialog.h"

DepartmentSearchDialog::DepartmentSearchDialog()
{
    setTitle(u"Department Selection");
    setTable(u"Department", u"", 1);
    addGridColumn(u"Name", u"Department Name", 5, 1);
    addSearchField(u"Name", u"Department Name");
    setDefaultSearchField(u"Name");
    setResultColumns(u"tyxuid", u"Name");
}
