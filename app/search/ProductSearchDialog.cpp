#include "app/search/ProductSearchDialog.h"

ProductSearchDialog::ProductSearchDialog()
{
    setTitle(u"Product Selection");
    setTable(u"Product", u"Name", 1);
    addGridColumn(u"Name", u"Product<br>Name", 200, 1);
    addGridColumn(u"weight", u"Weight", 100, 1);
    addGridColumn(u"size", u"Size", 100, 1);
    addGridColumn(u"price", u"Unit<br>Price", 100, 18);
    addGridColumn(u"CurrentInventory", u"Current<br>Inventory", 100, 1);
    addSearchField(u"name", u"Product Name");
    addSearchField(u"weight", u"Weight");
    addSearchField(u"size", u"Size");
    addSearchField(u"price", u"Unit Price");
    setDefaultSearchField(u"name");
    setResultColumns(u"tyxuid", u"name");
}
