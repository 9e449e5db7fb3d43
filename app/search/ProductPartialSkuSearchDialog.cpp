#include "app/search/ProductPartialSkuSearchDialog.h"

ProductPartialSkuSearchDialog::ProductPartialSkuSearchDialog(const tyxString& sku)
{
    setTitle(u"SKU Selection");
    setTable(u"Product", u"Name", 1);
    addGridColumn(u"Sku", u"Sku", 200, 1);
    addGridColumn(u"Name", u"Product Name", 500, 1);
    addFixedFilter(u"Sku", u"CONTAINS", sku, 0);
    setResultColumns(u"tyxuid", u"Name");
}
