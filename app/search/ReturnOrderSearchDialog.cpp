#include "app/search/ReturnOrderSearchDialog.h"

ReturnOrderSearchDialog::ReturnOrderSearchDialog(const tyxString& customerId)
{
    setTitle(u"Returns Order Selection");
    setTable(u"Returns", u"ReturnsBatchID", 0);
    setDistinctColumn(u"ReturnsBatchID");
    addGridColumn(u"ReturnsBatchID", u"Receipt<br>Number", 1, 1);
    if (!customerId.isEmpty())
        addFixedFilter(u"CustomerID", u"=", customerId, 0);
    addSearchField(u"ReturnsBatchID", u"Receipt#");
    setDefaultSearchField(u"ReturnsBatchID");
    setResultColumns(u"ReturnsBatchID", u"ReturnsBatchID");
}
