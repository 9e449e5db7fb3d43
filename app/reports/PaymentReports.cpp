/*
 * Builds two listing previews over a period, payments received and expenses, and shows them over
 * the parent window. Both take the same path: a statement with its parameters, a head with title
 * and period, the columns, then showReport. The question marks are filled by position, so a
 * condition and its parameter are added together.
 */
#include "app/reports/PaymentReports.h"

#include "app/reports/ReportFrame.h"
#include "framework/widgets/tyxReportViewer.h"

void showPaymentsReport(tyxComponent* parent, const tyxString& from, const tyxString& to,
                        const tyxString& customerId)
{
    if (reportHiddenInThisEdition())
        return;
    // Dated by the day the payment row was last written, not by its PaymentDate.
    ReportQuery query;
    // Outer joins keep a payment whose order or customer row is missing. The aliases CustomerName
    // and OrderNumber are the fields the columns below ask for, so a rename has to be made in both
    // places.
    query.sql = u"SELECT OrderPayment.*, Customer.Name AS CustomerName, OrderHeader.NativeID AS OrderNumber "
                u"FROM OrderPayment LEFT OUTER JOIN OrderHeader ON OrderPayment.OrderID = OrderHeader.tyxuid "
                u"LEFT OUTER JOIN Customer ON OrderPayment.CustomerID = Customer.tyxuid "
                u"WHERE OrderPayment.lastupdatedate >= ? AND OrderPayment.lastupdatedate <= ?";
    query.parameters = {from, to};
    if (!customerId.isEmpty()) {
        query.sql += u" AND OrderPayment.CustomerID = ?";
        query.parameters.push_back(customerId);
    }
    // Added last, because the optional customer condition must stand before ORDER BY.
    query.sql += u" ORDER BY OrderPayment.lastupdatedate DESC";

    const tyxString title = u"RECEIVED PAYMENTS REPORT";
    tyxReportViewer viewer;
    addReportHead(viewer, title, from, to, reportAlign::left);
    // A payment with no matching customer leaves the join with a null CustomerName; this is the
    // default set for that field.
    viewer.setFieldDefault(u"CustomerName", u"Walk-in Customer");
    addListing(viewer,
               {reportColumn(u"Date", 1, reportAlign::centre, u"PaymentDate", reportFormat::date),
                reportColumn(u"Customer", 3, reportAlign::left, u"CustomerName"),
                reportColumn(u"Order", 3, reportAlign::left, u"OrderNumber"),
                reportColumn(u"LayawayItemID", 3, reportAlign::left, u"LayawayItemID"),
                reportColumn(u"Amount", 1, reportAlign::right, u"PaymentAmount", reportFormat::amount)},
               false, query);
    showReport(viewer, parent, title);
}

// There is no edition test here, so this report also runs in the gas-station edition.
void showExpensesReport(tyxComponent* parent, const tyxString& from, const tyxString& to, const tyxString& payeeId)
{
    ReportQuery query;
    // The period tests lastupdatedate while the Date column shows PaymentDate: a row dated 28
    // February but last written on 3 March is picked by March.
    query.sql = u"SELECT * FROM Expense WHERE lastupdatedate >= ? AND lastupdatedate <= ?";
    query.parameters = {from, to};
    if (!payeeId.isEmpty()) {
        query.sql += u" AND PaidToID = ?";
        query.parameters.push_back(payeeId);
    }
    query.sql += u" ORDER BY lastupdatedate DESC";

    const tyxString title = u"PAID-OUTS/EXPENSES REPORT";
    tyxReportViewer viewer;
    addReportHead(viewer, title, from, to);
    addListing(viewer,
               {reportColumn(u"Date", 1, reportAlign::centre, u"PaymentDate", reportFormat::date),
                reportColumn(u"Paid To", 3, reportAlign::left, u"PaidToName"),
                reportColumn(u"Description", 3, reportAlign::left, u"Description"),
                reportColumn(u"Amount", 1, reportAlign::right, u"PaymentAmount", reportFormat::amount)},
               false, query);
    showReport(viewer, parent, title);
}
