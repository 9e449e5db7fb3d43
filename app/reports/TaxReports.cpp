/*
 * Shows the taxes of a period as bare totals, line by line, or summed by day. All three reports
 * first read the same four totals through readTaxFigures and stop if that fails. The two listings
 * then add a query over the order lines and take their columns from taxColumns and dateColumn,
 * whose field names must match the aliases in both statements.
 */
#include "app/reports/TaxReports.h"

#include "app/reports/ReportFrame.h"
#include "framework/widgets/tyxReportViewer.h"

namespace {

// The zeros are only starting values; readTaxFigures passes the fields to getTaxTotals to be
// filled, and callers use them after a true result.
struct TaxFigures {
    double tax1 = 0;
    double tax2 = 0;
    double tax3 = 0;
    double vat = 0;
};

// The period's tax totals; false after the error box, so the caller shows nothing.
bool readTaxFigures(tyxComponent* parent, const tyxString& from, const tyxString& to, TaxFigures& figures)
{
    tyxString error;
    if (getTaxTotals(from, to, figures.tax1, figures.tax2, figures.tax3, figures.vat, error))
        return true;
    showReportReadError(parent, error);
    return false;
}

// The tax columns of both listings, their foot cells the period's totals.
std::vector<ReportColumn> taxColumns(const TaxFigures& figures)
{
    struct Tax {
        const char16_t* heading;
        const char16_t* field;
        double total;
    };
    // Each field name is an alias that the detail and summary statements give to their columns.
    // Renaming one means changing both statements as well.
    const Tax taxes[] = {{u"Tax-1", u"Tax1", figures.tax1},
                         {u"Tax-2", u"Tax2", figures.tax2},
                         {u"Tax-3", u"Tax3", figures.tax3},
                         {u"VAT", u"VAT", figures.vat}};
    std::vector<ReportColumn> columns;
    for (const Tax& tax : taxes) {
        ReportColumn column;
        column.heading = tax.heading;
        column.alignment = reportAlign::right;
        column.field = tax.field;
        column.format = reportFormat::amount;
        // The foot shows the total read beforehand, not a sum of the rows, so both listings end in
        // the same figures for the same period.
        column.footer = reportAmount(tax.total);
        column.footerFormat = reportFormat::amount;
        columns.push_back(column);
    }
    return columns;
}

// This goes first in both listings, so its foot cell carries the label for the totals to its
// right.
ReportColumn dateColumn()
{
    ReportColumn column;
    column.heading = u"Date";
    column.width = 2;
    column.field = u"lastupdatedate";
    column.format = reportFormat::date;
    column.footer = u"TOTAL:";
    return column;
}

} // namespace

void showTaxTotalsReport(tyxComponent* parent, const tyxString& from, const tyxString& to)
{
    if (reportHiddenInThisEdition())
        return;
    TaxFigures figures;
    if (!readTaxFigures(parent, from, to, figures))
        return;
    const tyxString title = u"TAX REPORT TOTALS";
    tyxReportViewer viewer;
    addReportHead(viewer, title, from, to);
    addRuleRow(viewer);
    addFigureRow(viewer, u"Tax-1 Total: ", reportAmount(figures.tax1));
    addFigureRow(viewer, u"Tax-2 Total: ", reportAmount(figures.tax2));
    addFigureRow(viewer, u"Tax-3 Total: ", reportAmount(figures.tax3));
    addFigureRow(viewer, u"VAT Total: ", reportAmount(figures.vat));
    addRuleRow(viewer);
    // With 7.00, 2.50, 0.00 and a VAT of 1.20 this row shows 10.70.
    addFigureRow(viewer, u"Total Collected Taxes: ",
                 reportAmount(figures.tax1 + figures.tax2 + figures.tax3 + figures.vat));
    showReport(viewer, parent, title);
}

void showTaxDetailReport(tyxComponent* parent, const tyxString& from, const tyxString& to)
{
    if (reportHiddenInThisEdition())
        return;
    TaxFigures figures;
    if (!readTaxFigures(parent, from, to, figures))
        return;
    // The lines the totals count, so the rows add up to the foot.
    ReportQuery query;
    // The transaction type is a constant of the statement, so each row reads SALE.
    query.sql = u"SELECT " + orderLineColumn(u"lastupdatedate") + u" AS lastupdatedate,'SALE' AS transactiontype," +
                orderLineColumn(u"Tax1Amount") + u" AS Tax1," + orderLineColumn(u"Tax2Amount") + u" AS Tax2," +
                orderLineColumn(u"Tax3Amount") + u" AS Tax3," + orderLineVat() + u" AS VAT";
    // The call returns the rest of the statement and also fills query.parameters, so text and
    // parameters have to be used together. The ordering can be added afterwards because it binds
    // no value.
    query.sql += orderLineSource(from, to, query.parameters);
    query.sql += u" ORDER BY " + orderLineColumn(u"lastupdatedate");

    ReportColumn type;
    type.heading = u"Transaction Type";
    type.width = 2;
    type.field = u"transactiontype";
    // The type column sets no foot, which leaves a gap between the label under the date and the
    // four tax totals.
    std::vector<ReportColumn> columns{dateColumn(), type};
    for (const ReportColumn& column : taxColumns(figures))
        columns.push_back(column);

    const tyxString title = u"DETAILED TAX REPORT";
    tyxReportViewer viewer;
    addReportHead(viewer, title, from, to);
    addListing(viewer, columns, true, query);
    showReport(viewer, parent, title);
}

void showTaxSummaryReport(tyxComponent* parent, const tyxString& from, const tyxString& to)
{
    if (reportHiddenInThisEdition())
        return;
    TaxFigures figures;
    if (!readTaxFigures(parent, from, to, figures))
        return;
    // The same expression is selected, grouped and ordered by, so it is held in one variable to
    // keep the three identical.
    const tyxString day = orderLineColumn(u"lastupdatedate");
    ReportQuery query;
    // Two lines of one day with a first tax of 1.00 and 0.50 become a single row showing 1.50.
    query.sql = u"SELECT " + day + u" AS lastupdatedate,SUM(" + orderLineColumn(u"Tax1Amount") + u") AS Tax1,SUM(" +
                orderLineColumn(u"Tax2Amount") + u") AS Tax2,SUM(" + orderLineColumn(u"Tax3Amount") + u") AS Tax3,SUM(" +
                orderLineVat() + u") AS VAT";
    query.sql += orderLineSource(from, to, query.parameters);
    query.sql += u" GROUP BY " + day + u" ORDER BY " + day;

    // There is no type column here, since a row stands for a whole day and not for one
    // transaction.
    std::vector<ReportColumn> columns{dateColumn()};
    for (const ReportColumn& column : taxColumns(figures))
        columns.push_back(column);

    const tyxString title = u"TAX REPORT SUMMARY BY DAY";
    tyxReportViewer viewer;
    addReportHead(viewer, title, from, to);
    addListing(viewer, columns, true, query);
    showReport(viewer, parent, title);
}
