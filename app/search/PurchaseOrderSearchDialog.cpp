#include "app/search/PurchaseOrderSearchDialog.h"

PurchaseOrderSearchDialog::PurchaseOrderSearchDialog()
{
    setTitle(u"Purchase Order Selection");
    setTable(u"PurchaseOrderHeader", u"NativeID", 0);
    addGridColumn(u"NativeID", u"Order<br>Number", 1, 1);
    addGridColumn(u"OrderDate", u"Order<br>Date", 1, 7);
    addGridColumn(u"SupplierID", u"Supplier", 2, 2);
    setColumnLookup(u"SupplierID", u"Supplier", u"tyxuid", u"Name");
    addSearchField(u"NativeID", u"Order#");
    addSearchField(u"tyxuid", u"Order ID");
    addSearchField(u"SupplierID", u"Supplier ID");
    addSearchField(u"OrderDate", u"Order Date - YYYYMMDD");
    setDefaultSearchField(u"NativeID");
    setResultColumns(u"tyxuid", u"tyxuid");
}
