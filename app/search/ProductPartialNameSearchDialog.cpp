#include "app/search/ProductPartialNameSearchDialog.h"

ProductPartialNameSearchDialog::ProductPartialNameSearchDialog(const tyxString& name)
{
    setTitle(u"Product Selection");
    setTable(u"Product", u"Name", 1);
    addGridColumn(u"Sku", u"Sku", 200, 1);
    addGridColumn(u"Name", u"Product Name", 500, 1);
    addFixedFilter(u"Name", u"CONTAINS", name, 0);
    setResultColumns(u"tyxuid", u"Name");
}
