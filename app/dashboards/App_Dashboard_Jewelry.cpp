#include "app/dashboards/App_Dashboard_Jewelry.h"

App_Dashboard_Jewelry::App_Dashboard_Jewelry()
    : CustomerAccountDashboard(u"Jewelry POS Software",
                               {{u"Select Customer", u"SelectCustomer", u"select.gif"},
                                {u"Order", u"ViewCreateOrder", u"order.gif"},
                                {u"Repair", u"CustomerRepair", u"repair.gif"},
                                {u"Returns / Receipt", u"CustomerReturnsWithReceipt", u"returnsreceipt.gif"},
                                {u"Returns / No Receipt", u"CustomerReturnsNoReceipt", u"returnsnoreceipt.gif"},
                                {u"Issue Refund", u"CustomerRefund", u"refund.gif"},
                                {u"Quote", u"Quote", u"quote.gif"},
                                {u"Layaway", u"Layaway", u"layaway.gif"}},
                               25)
{
}

App_Dashboard_Jewelry::~App_Dashboard_Jewelry() = default;

void App_Dashboard_Jewelry::onCustomerChanged(const tyxString&, const tyxString&, int) {}
