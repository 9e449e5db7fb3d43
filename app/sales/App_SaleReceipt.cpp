/*
 * Prints a sales receipt for one stored order, working from the database rather than from the sale
 * on screen. The order is loaded by key, then its payments, employee, lines, company details and
 * customer are copied into a local receipt object, which is printed last. A failed load or an
 * order without lines ends in an error box, while a missing employee or customer only falls back
 * to default text.
 */
#include "app/records/BusinessSettingsRecord.h"
#include "app/records/CustomerRecord.h"
#include "app/records/EmployeeRecord.h"
#include "app/sales/App_Sale.h"
#include "app/shell/CompanyInformation.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/MessageBoxes.h"

void App_Sale::printReceipt(tyxComponent* parent, const tyxString& orderKey)
{
    // This local record hides the member of the same name, so the sale being edited is neither
    // read nor changed.
    OrderRecord order;
    if (order.load(orderKey) != 1) {
        errorBox(parent, u"Error loading the order " + orderKey + u" from the database",
                 u"Unable to load specified order");
        return;
    }
    double paid = 0, refunded = 0;
    OrderRecord::sumPayments(orderKey, paid);
    OrderRecord::sumRefunds(orderKey, refunded);
    if (order.getLineCount() == 0) {
        errorBox(parent, u"Selected order does not contain any items", u"Cannot print empty orders");
        return;
    }
    tyxString employeeId = u"0";
    tyxString employeeName = u"Administrator";
    EmployeeRecord employee;
    // An employee that is set but cannot be found also prints as Administrator with number 0.
    if (!order.EmployeeID.isEmpty() && employee.findByUid(order.EmployeeID) == 1) {
        employeeId = employee.NativeID;
        employeeName = employee.FirstName + u" " + employee.LastName;
    }

    tyxRestaurantSalesReceipt receipt;
    receipt.setPaymentAmount(tyxString::fromDouble(paid, 2));
    receipt.setRefundAmount(tyxString::fromDouble(refunded, 2));
    // A stored percentage wins over a stored amount: 15 percent with an amount of 7.50 passes 15
    // as a percentage, while 0 percent passes 7.50 as a flat sum. rebuildOrderFromScreen stores 0
    // percent for a flat tip, which this test relies on.
    if (order.GratuityPercent >= 0.01)
        receipt.setTip(order.GratuityPercent, true, u"");
    else
        receipt.setTip(order.GratuityAmount, false, u"");
    if (order.SurchargePercent >= 0.01)
        receipt.setSurcharge(order.SurchargePercent, true);
    else
        receipt.setSurcharge(order.SurchargeAmount, false);
    receipt.setEmployee(employeeId, employeeName);
    for (int i = 0; i < order.getLineCount(); ++i) {
        OrderDetailRecord line;
        order.getLine(i, line);
        const int index = receipt.addLine(static_cast<int>(line.OrderQuantity), line.Name, line.UnitPrice, 0);
        // A line the receipt refuses is left out together with its add-ons.
        if (index < 0)
            continue;
        receipt.setLineReturnedQuantity(index, static_cast<int>(line.ReturnedQuantity));
        receipt.setLineTaxes(index, line.IsTaxExempt, line.VATIncluded, line.VATAmountPerUnit, line.Tax1Rate,
                             line.Tax2Rate, line.Tax3Rate);
        receipt.setLineDiscountRate(index, line.DiscountRate);
        // Add-ons refer to their parent by line id, not by its index.
        const int lineId = receipt.getLineId(index);
        for (const OrderDetailAddOnRecord& addOn : line.addOns)
            receipt.addAddOnLine(addOn.Description, tyxString::fromDouble(addOn.Price, 2), lineId, 0, 0);
    }
    // The braces blank the structure first, since the result of the load is not checked.
    CompanyInformation company{};
    loadCompanyInformation(theApplication().getDatabase(), &company);
    tyxString companyName = companyField(company.companyName);
    companyName.capitalize();
    receipt.setOrderNumber(order.NativeID);
    receipt.addHeaderLine(companyName, 4);
    receipt.addHeaderLine(companyField(company.address1), 4);
    receipt.addHeaderLine(companyField(company.address2), 4);
    BusinessSettingsRecord settings;
    if (settings.loadActive() == 1 && !settings.InvoiceNote.isEmpty()) {
        receipt.addFooterLine(settings.InvoiceNote, 4);
        receipt.addFooterLine(u" ", 4);
    }
    receipt.addFooterLine(u"Thank you for shopping at " + companyName, 4);
    receipt.addFooterLine(u"Please Keep Your Receipt", 4);
    CustomerRecord customer;
    // A customer id without a matching record prints as a walk-in too.
    if (!order.CustomerID.isEmpty() && customer.findByUid(order.CustomerID) == 1) {
        receipt.setCustomer(customer.tyxuid, customer.Name, customer.FirstName, customer.LastName,
                            customer.Telephone, customer.AddressLine1, customer.AddressLine2, u"", u"",
                            customer.Email);
    } else {
        tyxString walkIn;
        theApplication().getWalkInCustomerId(walkIn);
        receipt.setCustomer(walkIn, u"Walk-in Customer", u"Walk-in", u"Customer", u"", u"", u"", u"", u"", u"");
    }
    receipt.printReceipt();
}
