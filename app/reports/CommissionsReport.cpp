/*
 * Lists net sales and commission per employee for a period, closed by a total row. The totals are
 * read first, through readReportSalesFigures, and the rows come from a grouped query handed to the
 * listing; both get the same from and to. In a hidden edition, or when the figures can't be read,
 * it returns before a viewer is made.
 */
#include "app/reports/CommissionsReport.h"

#include "app/reports/ReportFrame.h"
#include "framework/widgets/tyxReportViewer.h"

void showAllEmployeeCommissions(tyxComponent* parent, const tyxString& from, const tyxString& to)
{
    if (reportHiddenInThisEdition())
        return;
    ReportSalesFigures figures;
    if (!readReportSalesFigures(parent, from, to, figures))
        return;

    // One pass over the lines, grouped by the line's employee; the names joined outside the
    // grouping so the order-line source stays the one every sales figure reads.
    ReportQuery query;
    // Sales and discount are rounded separately before the subtraction: 10.006 less 1.004 gives
    // 10.01 - 1.00 = 9.01, where rounding the difference would give 9.00. The outer join keeps the
    // sales of an employee key that matches no Employee row.
    query.sql = u"SELECT ByEmployee.EmployeeID AS EmployeeID, TRIM(" + reportEmployeeName() +
                u") AS EmployeeName, "
                u"ROUND(ByEmployee.SalesTotal,2) - ROUND(ByEmployee.DiscountTotal,2) AS NetSales, "
                u"ByEmployee.CommissionsTotal AS CommissionsTotal "
                u"FROM (SELECT OrderDetail.EmployeeID AS EmployeeID, "
                u"sum(" + orderLineSales() + u") AS SalesTotal, "
                u"sum(" + orderLineDiscount() + u") AS DiscountTotal, "
                u"sum(OrderDetail.CommissionAmount) AS CommissionsTotal";
    // The source text must land between the select list and GROUP BY.
    query.sql += orderLineSource(from, to, query.parameters);
    query.sql += u" GROUP BY OrderDetail.EmployeeID) ByEmployee "
                 u"LEFT OUTER JOIN Employee ON ByEmployee.EmployeeID = Employee.tyxuid "
                 u"ORDER BY EmployeeName, ByEmployee.EmployeeID";

    const tyxString title = u"COMMISSIONS REPORT";
    tyxReportViewer viewer;
    addReportHead(viewer, title, from, to);
    // The total cells show the figures read above, not a sum of the listed rows.
    addListing(viewer,
               {{u"Employee", 3, reportAlign::left, u"EmployeeName", reportFormat::text, -1, u"TOTAL:",
                 reportFormat::text},
                {u"Total Sales (Excluding Taxes)", 2, reportAlign::right, u"NetSales", reportFormat::amount, -1,
                 reportAmount(figures.sales - figures.discount), reportFormat::amount},
                {u"Total Commission", 2, reportAlign::right, u"CommissionsTotal", reportFormat::amount, -1,
                 reportAmount(figures.commissions), reportFormat::amount}},
               true, query);
    showReport(viewer, parent, title);
}
