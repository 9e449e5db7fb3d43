#include "app/dashboards/App_Dashboard_TitleRental.h"

App_Dashboard_TitleRental::App_Dashboard_TitleRental()
    : CustomerAccountDashboard(u"Rental Management Software",
                               {{u"Select Customer", u"SelectCustomer", u"select.gif"},
                                {u"Order", u"ViewCreateOrder", u"order.gif"},
                                {u"Returns / Receipt", u"CustomerReturnsWithReceipt", u"returnsreceipt.gif"},
                                {u"Returns / No Receipt", u"CustomerReturnsNoReceipt", u"returnsnoreceipt.gif"},
                                {u"Issue Refund", u"CustomerRefund", u"refund.gif"},
                                {u"Layaway", u"Layaway", u"layaway.gif"}},
                               25)
{
}

App_Dashboard_TitleRental::~App_Dashboard_TitleRental() = default;

void App_Dashboard_TitleRental::onCustomerChanged(const tyxString&, const tyxString&, int) {}
