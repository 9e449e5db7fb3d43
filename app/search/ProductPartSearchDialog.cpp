#include "app/search/ProductPartSearchDialog.h"

ProductPartSearchDialog::ProductPartSearchDialog(const tyxString& productId, int inStockOnly)
{
    setTitle(u"Part Selection");
    setTable(u"ProductPart", u"SerialNumber", 1);
    addGridColumn(u"serialnumber", u"Serial Number", 300, 1);
    addFixedFilter(u"ProductID", u"=", productId, 0);
    if (inStockOnly != 0)
        addFixedFilter(u"IsInStock", u"<>", u"N", 0);
    setResultColumns(u"SerialNumber", u"SerialNumber");
}
