#include "app/dashboards/App_Dashboard_Wholesale.h"

App_Dashboard_Wholesale::App_Dashboard_Wholesale()
    : CustomerAccountDashboard(u"Wholesale Distribution Software",
                               {{u"Select Customer", u"SelectCustomer", u"select.gif"},
                                {u"Order", u"ViewCreateOrder", u"order.gif"},
                                {u"Customer Payment", u"CustomerPayment", u"payment.gif"},
                                {u"Returns / Receipt", u"CustomerReturnsWithReceipt", u"returnsreceipt.gif"},
                                {u"Returns / No Receipt", u"CustomerReturnsNoReceipt", u"returnsnoreceipt.gif"},
                                {u"Issue Refund", u"CustomerRefund", u"refund.gif"},
                                {u"Quote", u"Quote", u"quote.gif"},
                                {u"Layaway", u"Layaway", u"layaway.gif"}},
                               30)
{
}

App_Dashboard_Wholesale::~App_Dashboard_Wholesale() = default;

void App_Dashboard_Wholesale::onCustomerChanged(const tyxString&, const tyxString&, int) {}
