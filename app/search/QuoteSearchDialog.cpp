#include "app/search/QuoteSearchDialog.h"

QuoteSearchDialog::QuoteSearchDialog()
{
    setTitle(u"Quote Selection");
    setTable(u"QuoteHeader", u"NativeID", 0);
    addGridColumn(u"NativeID", u"Quote<br>Number", 1, 1);
    addGridColumn(u"QuoteDate", u"Quote<br>Date", 1, 7);
    addGridColumn(u"CustomerID", u"Customer", 2, 2);
    setColumnLookup(u"CustomerID", u"Customer", u"tyxuid", u"Name");
    addSearchField(u"NativeID", u"Quote#");
    addSearchField(u"CustomerID", u"Customer ID");
    addSearchField(u"QuoteDate", u"Quote Date - YYYYMMDD");
    setDefaultSearchField(u"NativeID");
    setResultColumns(u"tyxuid", u"tyxuid");
}
