/*
 * Sets up the category picker, which hands back tyxuid as key and Name as display.
 */
#include "app/search/CategorySearchDialog.h"

CategorySearchDialog::CategorySearchDialog(const tyxString& categoryType)
{
    setTitle(u"Category Selection");
    setTable(u"Category", u"", 1);
    addGridColumn(u"Name", u"Category Name", 5, 1);
    // An empty type must add no filter, or the list would be limited to rows matching an empty
    // CategoryType.
    if (!categoryType.isEmpty())
        addFixedFilter(u"CategoryType", u"=", categoryType, 0);
    addSearchField(u"Name", u"Category Name");
    setDefaultSearchField(u"Name");
    setResultColumns(u"tyxuid", u"Name");
    addSortColumn(u"Name");
}
