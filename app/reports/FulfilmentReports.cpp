#include "app/reports/FulfilmentReports.h"

#include "app/reports/ReportFrame.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/ReadOnlyCursor.h"
#include "framework/widgets/tyxReportViewer.h"

namespace {

// The printed fulfilment lines are black whatever the style's own colour.
PrintCell blackCell(const tyxString& text, int width, int alignment, int format, ReportStyle style)
{
    PrintCell cell = reportCell(text, width, alignment, format, style);
    cell.textColor = tyxColor(0, 0, 0);
    return cell;
}

void printCustomerHead(tyxLinePrinter& printer, const tyxString& customerId)
{
    tyxString caption(u"Customer ID: ");
    caption += customerId;
    printReportLine(printer,
                    {blackCell(caption, 100, reportAlign::left, reportFormat::text, ReportStyle::smallTitle)});
    printReportLine(printer, {blackCell(u"DATE", 20, reportAlign::centre, reportFormat::text, ReportStyle::statics),
                              blackCell(u"ORDER ID", 30, reportAlign::left, reportFormat::text, ReportStyle::statics),
                              blackCell(u"PRODUCT ID", 30, reportAlign::left, reportFormat::text, ReportStyle::statics),
                              blackCell(u"QUANTITY", 20, reportAlign::right, reportFormat::text, ReportStyle::statics)});
}

void printFulfilmentLine(tyxLinePrinter& printer, ReadOnlyCursor& cursor)
{
    printReportLine(printer, {reportCell(cursor.getFieldValue(u"lastupdatedate"), 20, reportAlign::centre,
                                         reportFormat::date, ReportStyle::printed),
                              reportCell(cursor.getFieldValue(u"OrderID"), 30, reportAlign::left, reportFormat::text,
                                         ReportStyle::printed),
                              reportCell(cursor.getFieldValue(u"ProductID"), 30, reportAlign::left,
                                         reportFormat::text, ReportStyle::printed),
                              reportCell(cursor.getFieldValue(u"Quantity"), 20, reportAlign::right,
                                         reportFormat::text, ReportStyle::printed)});
}

} // namespace

void showUnshippedOrdersReport(tyxComponent* parent, const tyxString&)
{
    // A line whose order row is gone has no header and is left out; an order without a
    // status is still open.
    ReportQuery query;
    query.sql = u"SELECT OrderHeader.NativeID AS OrderNo, OrderDetail.updatedatetime AS OrderDate, "
                u"OrderDetail.OrderID AS OrderID, Customer.Name AS CustomerName, "
                u"OrderDetail.ProductID AS ProductID, Product.Name AS ProductName, "
                u"OrderDetail.OrderQuantity AS OrderQuantity, OrderDetail.ReturnedQuantity AS ReturnedQuantity, "
                u"OrderDetail.ShippedQuantity AS ShippedQuantity, "
                u"OrderDetail.OrderQuantity - OrderDetail.ShippedQuantity AS Remaining "
                u"FROM OrderDetail "
                u"LEFT OUTER JOIN OrderHeader ON OrderHeader.tyxuid = OrderDetail.OrderID "
                u"LEFT OUTER JOIN Product ON Product.tyxuid = OrderDetail.ProductID "
                u"LEFT OUTER JOIN Customer ON Customer.tyxuid = OrderDetail.CustomerID "
                u"WHERE OrderHeader.tyxuid IS NOT NULL AND COALESCE(OrderHeader.OrderStatus, '') <> 'Voided' "
                u"AND OrderDetail.ShippedQuantity < OrderDetail.OrderQuantity "
                u"ORDER BY OrderNo ASC";

    const tyxString title = u"Orders that have NOT been shipped";
    tyxReportViewer viewer;
    addTitleHead(viewer, title, ReportStyle::smallTitle);
    const int left = reportAlign::left;
    const int centre = reportAlign::centre;
    addListing(viewer,
               withHeadingStyle({reportColumn(u"ORDER DATE", 1, left, u"OrderDate", reportFormat::stamp),
                                 reportColumn(u"ORDER#", 1, left, u"OrderNo"),
                                 reportColumn(u"ORDER ID", 2, left, u"OrderID"),
                                 reportColumn(u"CUSTOMER", 2, left, u"CustomerName"),
                                 reportColumn(u"PRODUCT", 2, left, u"ProductName"),
                                 reportColumn(u"ORDERED QUANTITY", 1, left, u"OrderQuantity", reportFormat::text,
                                              centre),
                                 reportColumn(u"RETURNED QUANTITY", 1, left, u"ReturnedQuantity", reportFormat::text,
                                              centre),
                                 reportColumn(u"SHIPPED QTY", 1, left, u"ShippedQuantity", reportFormat::text,
                                              centre),
                                 reportColumn(u"UN-SHIPPED QTY", 1, left, u"Remaining", reportFormat::text, centre)},
                                ReportStyle::smallStatics),
               false, query);
    showReport(viewer, parent, title);
}

void showFulfilmentReport(tyxComponent* parent, const tyxString& from, const tyxString& to)
{
    if (reportHiddenInThisEdition())
        return;
    IDatabase* db = theApplication().getDatabase();
    if (db == nullptr)
        return;
    ReadOnlyCursor cursor;
    if (!cursor.execute(db->getNativeConnection(), db->getDatabaseType(),
                        u"SELECT * FROM OrderFullfilment WHERE lastupdatedate >= ? AND lastupdatedate <= ? "
                        u"ORDER BY CustomerID ASC",
                        {from, to}))
        return;

    const tyxString title = u"ORDER FULLFILMENT REPORT";
    tyxLinePrinter printer;
    addPrintedHead(printer, title, from, to);
    // The first row is read before the printer is asked for: an empty period asks nothing.
    if (!cursor.next())
        return;
    // A cancelled printer prompt prints nothing.
    if (!printer.startDocument())
        return;
    tyxString currentCustomer;
    do {
        const tyxString customerId = cursor.getFieldValue(u"CustomerID");
        if (!customerId.equalsIgnoreCase(currentCustomer)) {
            currentCustomer = customerId;
            printCustomerHead(printer, customerId);
        }
        printFulfilmentLine(printer, cursor);
    } while (cursor.next());
    const bool cut = cursor.hasFailed();
    const tyxString error = cursor.getLastError();
    if (finishPrintedReport(printer, parent) && cut)
        showReportReadError(parent, error); // the paper stops short of the period's end
}

void showFulfilmentByCustomerReport(tyxComponent* parent, const tyxString& from, const tyxString& to,
                                    const tyxString& customerId)
{
    if (reportHiddenInThisEdition())
        return;
    ReportQuery query;
    query.sql = u"SELECT * FROM OrderFullfilment WHERE lastupdatedate >= ? AND lastupdatedate <= ? "
                u"AND CustomerID = ?";
    query.parameters = {from, to, customerId};

    const tyxString title = u"ORDER FULLFILMENT REPORT BY CUSTOMER";
    tyxReportViewer viewer;
    addReportRow(viewer, {reportCell(title, 100, reportAlign::centre, reportFormat::text, ReportStyle::title)});
    addEmptyRow(viewer);
    tyxString period = formatDateForDisplay(from);
    period += u" - ";
    period += formatDateForDisplay(to);
    addReportRow(viewer, {reportCell(period, 100, reportAlign::right, reportFormat::text, ReportStyle::statics)});
    tyxString caption(u"Customer ID: ");
    caption += customerId;
    addReportRow(viewer, {reportCell(caption, 100, reportAlign::right, reportFormat::text, ReportStyle::statics)});
    addEmptyRow(viewer);
    addRuleRow(viewer);
    std::vector<ReportColumn> columns = {
        reportColumn(u"DATE", 20, reportAlign::centre, u"lastupdatedate", reportFormat::date),
        reportColumn(u"ORDER ID", 30, reportAlign::left, u"OrderID"),
        reportColumn(u"PRODUCT ID", 30, reportAlign::left, u"ProductID"),
        reportColumn(u"QUANTITY", 20, reportAlign::right, u"Quantity")};
    for (ReportColumn& column : columns)
        column.dataStyle = ReportStyle::plainStatics;
    addListing(viewer, columns, false, query);
    showReport(viewer, parent, title);
}
