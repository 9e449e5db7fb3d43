#include "app/dashboards/App_Dashboard_Wholesale.h"

#include "app/records/OrderPaymentRecord.h"
#include "app/sales/App_PaymentDialog.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/widgets/tyxGridColumn.h"

#include <cstdlib>

namespace {

constexpr int alignLeft = 0;
constexpr int alignRight = 2;
constexpr int alignCentre = 4;

// The integer part of a quantity as the grid shows it ("7.5" gives 7, "10.00" 10, "" 0).
std::int64_t wholePart(const tyxString& text)
{
    return static_cast<std::int64_t>(std::strtoll(text.toUtf8().c_str(), nullptr, 10));
}

} // namespace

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
    buildGrids();
    add(&summaryGrid, 2, 6, 1, 1);
    add(&unshippedGrid, 4, 6, 2, 1);
}

App_Dashboard_Wholesale::~App_Dashboard_Wholesale() = default;

void App_Dashboard_Wholesale::buildGrids()
{
    summaryGrid.setCaption(u"CUSTOMER HISTORY SUMMARY");
    summaryGrid.setRowNumbersVisible(false);
    summaryGrid.setActionHandler(this);
    summaryGrid.addColumns({{u"Type", u"Type", 40, alignLeft, tyxGridColumn::text},
                            {u"Total", u"Total", 30, alignRight, tyxGridColumn::text},
                            {u"Details", u"Show Detail", 30, alignCentre, tyxGridColumn::button}});

    unshippedGrid.setCaption(u"UNSHIPPED ORDERS");
    unshippedGrid.setRowNumbersVisible(false);
    unshippedGrid.setComputedColumnListener(this);
    unshippedGrid.addColumns({{u"Name", u"Product Name", 40, alignLeft, tyxGridColumn::text},
                              {u"OrderQuantity", u"Ordered<br>Quantity", 20, alignRight, tyxGridColumn::text},
                              {u"ShippedQuantity", u"Shipped<br>Quantity", 20, alignRight, tyxGridColumn::text},
                              {u"Remaining", u"Unshipped<br>Quantity", 20, alignRight, tyxGridColumn::computed}});
}

void App_Dashboard_Wholesale::onCustomerChanged(const tyxString& customerId, const tyxString&, int)
{
    summaryGrid.setPaintEnabled(0);
    unshippedGrid.setPaintEnabled(0);

    // A customer whose sums cannot be read shows no summary rather than the previous one's.
    std::vector<SummaryLine> lines;
    summaryCustomerId = readAccountSummary(customerId, lines) ? customerId : tyxString();
    summaryGrid.removeAllRows();
    for (const SummaryLine& line : lines) {
        const std::int64_t row = summaryGrid.addRow();
        if (row < 0)
            continue;
        summaryGrid.setCellText(row, u"Type", line.type);
        summaryGrid.setCellText(row, u"Total", line.total);
    }

    unshippedGrid.clearFilters();
    unshippedGrid.addFilter(u"CustomerID", u"=", customerId);
    // The value names the column compared with, not a text.
    unshippedGrid.addFilter(u"OrderQuantity", u">", u"ShippedQuantity", 0, 1);
    unshippedGrid.openTable(u"OrderDetail", u"updatedatetime", false);

    summaryGrid.setPaintEnabled(1);
    unshippedGrid.setPaintEnabled(1);
}

tyxString App_Dashboard_Wholesale::computeColumnValue(int, std::int64_t row, const tyxString& column)
{
    if (!column.equalsIgnoreCase(u"Remaining"))
        return u"0";
    tyxString ordered;
    tyxString shipped;
    unshippedGrid.getCellText(row, u"OrderQuantity", ordered);
    unshippedGrid.getCellText(row, u"ShippedQuantity", shipped);
    return tyxString::fromInt64(wholePart(ordered) - wholePart(shipped));
}

void App_Dashboard_Wholesale::actionPerformed(ActionEvent& event)
{
    if (event.sourceId != summaryGrid.getId()) {
        CustomerAccountDashboard::actionPerformed(event);
        return;
    }
    if (!event.actionCommand.equalsIgnoreCase(u"Details"))
        return;
    tyxString type;
    summaryGrid.getSelectedRowCellText(u"Type", type);
    showAccountHistory(this, type, summaryCustomerId, true);
}

bool App_Dashboard_Wholesale::runOwnCommand(const tyxString& commandId)
{
    if (!commandId.equalsIgnoreCase(u"CustomerPayment"))
        return false;
    takeCustomerPayment();
    return true;
}

void App_Dashboard_Wholesale::takeCustomerPayment()
{
    if (selectedCustomerId.isEmpty() || isWalkIn(selectedCustomerId)) {
        showWarningMessage(u"You must first select the customer from whom you received the payment",
                           u"No customer selected");
        return;
    }
    OrderPaymentRecord payment;
    if (!runPaymentDialog(this, 0, payment))
        return;
    payment.OrderID = tyxString();
    payment.CustomerID = selectedCustomerId;
    payment.EmployeeID = theApplication().getCurrentEmployeeId();
    payment.PaymentDate = todayYYYYMMDD();
    tyxString error;
    if (payment.save(error) != 1) {
        showErrorMessage(error, u"Error saving the new payment");
        return;
    }
    refreshCustomer();
}
