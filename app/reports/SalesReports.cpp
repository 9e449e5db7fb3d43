/*
 * Builds three previews from one set of sales figures. Each function leaves early in the hidden
 * edition, reads the ReportSalesFigures of the period, stops when that read fails, and then fills
 * a local tyxReportViewer that showReport displays over the parent. The detailed report also runs
 * a query for its product rows, while the other two print nothing but the figures.
 */
#include "app/reports/SalesReports.h"

#include "app/reports/ReportFrame.h"
#include "framework/widgets/tyxReportViewer.h"

namespace {

// The foot is a total handed in by the caller, not a sum of the listed rows, so the query and the
// figures have to cover the same sales for the two to agree.
ReportColumn amountColumn(const char16_t* heading, const char16_t* field, double total)
{
    ReportColumn column;
    column.heading = heading;
    column.alignment = reportAlign::right;
    column.field = field;
    column.format = reportFormat::amount;
    column.footer = reportAmount(total);
    column.footerFormat = reportFormat::amount;
    return column;
}

} // namespace

void showDetailedSalesReport(tyxComponent* parent, const tyxString& from, const tyxString& to)
{
    if (reportHiddenInThisEdition())
        return;
    // The figures are read before the viewer is built, so a failed read leaves no half-filled
    // report on screen.
    ReportSalesFigures f;
    if (!readReportSalesFigures(parent, from, to, f))
        return;
    ReportColumn product;
    product.heading = u"Product";
    product.width = 3;
    product.field = u"Name";
    product.footer = u"TOTAL:";
    // The foot of the Total column is worked out here: sales 100.00, discount 10.00 and tax 7.20
    // give 97.20. Returns are not part of it.
    const std::vector<ReportColumn> columns{product, amountColumn(u"Subtotal", u"SalesTotal", f.sales),
                                            amountColumn(u"Discount", u"DiscountTotal", f.discount),
                                            amountColumn(u"Taxes", u"TaxTotal", f.tax),
                                            amountColumn(u"Total", u"LineTotal", f.sales - f.discount + f.tax)};
    const tyxString title = u"DETAILED SALES REPORT";
    tyxReportViewer viewer;
    addReportHead(viewer, title, from, to);
    addListing(viewer, columns, true, getSalesByProductSummaryQuery(from, to, tyxString(), tyxString(), tyxString()));
    showReport(viewer, parent, title);
}

void showRevenueSummaryReport(tyxComponent* parent, const tyxString& from, const tyxString& to)
{
    if (reportHiddenInThisEdition())
        return;
    ReportSalesFigures f;
    if (!readReportSalesFigures(parent, from, to, f))
        return;
    const tyxString title = u"REVENUE SUMMARY REPORT";
    tyxReportViewer viewer;
    addReportHead(viewer, title, from, to);
    addRuleRow(viewer);
    addFigureRow(viewer, u"Sales Total: ", reportAmount(f.sales));
    addFigureRow(viewer, u"Returns Total: ", reportAmount(f.returns));
    // The minus is text put before the formatted amount. The discount itself stays a positive
    // number, which is why the net revenue below subtracts it.
    addFigureRow(viewer, u"Discounts Total: ", u"-" + reportAmount(f.discount));
    addRuleRow(viewer);
    // Sales of 500.00 with returns of 40.00 and discounts of 25.00 give 435.00. Taxes and cost do
    // not enter.
    addFigureRow(viewer, u"Net Revenue: ", reportAmount(f.sales - f.returns - f.discount));
    showReport(viewer, parent, title);
}

void showProfitSummaryReport(tyxComponent* parent, const tyxString& from, const tyxString& to)
{
    if (reportHiddenInThisEdition())
        return;
    ReportSalesFigures f;
    if (!readReportSalesFigures(parent, from, to, f))
        return;
    // This one centres its period and goes straight from the head to the figures.
    const tyxString title = u"PROFIT SUMMARY REPORT";
    tyxReportViewer viewer;
    addReportHead(viewer, title, from, to, reportAlign::centre, reportAlign::centre);
    // With sales 200.00, discount 20.00, tax 14.40 and cost 120.00 the three rows show 194.40,
    // 180.00 and 60.00. Returns enter none of them.
    addFigureRow(viewer, u"Sales Total with Taxes: ", reportAmount(f.sales - f.discount + f.tax),
                 reportFormat::plainAmount);
    addFigureRow(viewer, u"Sales Total without Taxes: ", reportAmount(f.sales - f.discount), reportFormat::plainAmount);
    addFigureRow(viewer, u"Profit Total: ", reportAmount(f.sales - f.discount - f.cost), reportFormat::plainAmount);
    showReport(viewer, parent, title);
}
