/*
 * Sets up the staff picker with four search fields, starting on the last name.
 */
#include "app/search/EmployeeSearchDialog.h"

EmployeeSearchDialog::EmployeeSearchDialog()
{
    setTitle(u"Employee Selection");
    setTable(u"Employee", u"LastName", 1);
    addGridColumn(u"firstname", u"First<br>Name", 100, 1);
    addGridColumn(u"lastname", u"Last<br>Name", 100, 1);
    addGridColumn(u"addressline1", u"Address", 200, 1);
    addGridColumn(u"telephone", u"Telephone", 100, 16);
    addSearchField(u"firstname", u"First Name");
    addSearchField(u"lastname", u"Last Name");
    addSearchField(u"telephone", u"Telephone");
    addSearchField(u"DateOfBirth", u"DOB - YYYYMMDD");
    setDefaultSearchField(u"lastname");
    // The display is the last name alone, so two employees sharing one can be told apart only by
    // the tyxuid key.
    setResultColumns(u"tyxuid", u"lastname");
}
