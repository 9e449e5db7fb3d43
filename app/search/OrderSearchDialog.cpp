/*
 * Sets up the sales order picker, searched by number, customer id or date, with customer names
 * looked up through their stored keys.
 */
#include "app/search/OrderSearchDialog.h"

OrderSearchDialog::OrderSearchDialog(bool showStatus)
{
    setTitle(u"Sales Order Selection");
    setTable(u"OrderHeader", u"NativeID", 0);
    addGridColumn(u"NativeID", u"Order<br>Number", 1, 1);
    addGridColumn(u"OrderDate", u"Order<br>Date", 1, 7);
    addGridColumn(u"CustomerID", u"Customer", 2, 2);
    setColumnLookup(u"CustomerID", u"Customer", u"tyxuid", u"Name");
    // Voided orders appear only together with the column that marks them as such.
    if (showStatus)
        addGridColumn(u"OrderStatus", u"Status", 1, 1);
    else
        addFixedFilter(u"OrderStatus", u"<>", u"Voided", 0);
    addSearchField(u"NativeID", u"Order#");
    addSearchField(u"CustomerID", u"Customer ID");
    addSearchField(u"OrderDate", u"Order Date - YYYYMMDD");
    setDefaultSearchField(u"NativeID");
    // Key and display are both the tyxuid, so a caller that wants to show the order number must
    // read it from the order.
    setResultColumns(u"tyxuid", u"tyxuid");
}
