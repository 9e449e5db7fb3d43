/*
 * Reports order lines still to be shipped and shipments made in a period. The unshipped list and
 * the report for one customer go through the report viewer; the report over all customers reads
 * its own cursor and sends line after line to a printer, with a new head whenever the customer key
 * changes. The two shipment reports share one SELECT, shipmentColumns, and one layout,
 * shipmentLayout. A result column renamed in the first has to be renamed in the second as well.
 */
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
    // Set after reportCell has applied the style, so that this colour is the one that stays.
    cell.textColor = tyxColor(0, 0, 0);
    return cell;
}

// The shipments with what a reader knows them by: the customer's name, the order number and
// the product's SKU and name, not their keys.
const char16_t* const shipmentColumns =
    u"SELECT OrderFullfilment.lastupdatedate AS lastupdatedate, OrderFullfilment.CustomerID AS CustomerID, "
    u"OrderFullfilment.Quantity AS Quantity, Customer.Name AS CustomerName, OrderHeader.NativeID AS OrderNo, "
    u"Product.Sku AS ProductSku, Product.Name AS ProductName "
    u"FROM OrderFullfilment "
    u"LEFT OUTER JOIN Customer ON Customer.tyxuid = OrderFullfilment.CustomerID "
    u"LEFT OUTER JOIN OrderHeader ON OrderHeader.tyxuid = OrderFullfilment.OrderID "
    u"LEFT OUTER JOIN Product ON Product.tyxuid = OrderFullfilment.ProductID "
    u"WHERE OrderFullfilment.lastupdatedate >= ? AND OrderFullfilment.lastupdatedate <= ? ";

// One column of the shipment reports. The printed report reads it for its headings and its lines,
// and the viewer report turns it into a ReportColumn, so a change here shows in both.
struct ShipmentColumn {
    const char16_t* heading;
    int width;
    int alignment;
    // The name of a result column in shipmentColumns. Values are fetched by this name, so the
    // layout's order needn't follow the SELECT.
    const char16_t* field;
    int format;
};
// The widths add up to 100, the width used for a full-line cell in these reports: 15 + 15 + 20 +
// 30 + 20. A column that is added or widened has to take its share from the others.
const ShipmentColumn shipmentLayout[] = {
    {u"DATE", 15, reportAlign::centre, u"lastupdatedate", reportFormat::date},
    {u"ORDER#", 15, reportAlign::left, u"OrderNo", reportFormat::text},
    {u"SKU", 20, reportAlign::left, u"ProductSku", reportFormat::text},
    {u"PRODUCT", 30, reportAlign::left, u"ProductName", reportFormat::text},
    {u"QUANTITY", 20, reportAlign::right, u"Quantity", reportFormat::text},
};

// A customer by name; one whose row is gone is known only by its key.
tyxString customerCaption(const tyxString& name, const tyxString& customerId)
{
    // A customer row that exists but has an empty name is shown by its key as well.
    return name.isEmpty() ? u"Customer ID: " + customerId : u"Customer: " + name;
}

// Prints the caption across the full line, then the column headings. The headings take width and
// alignment from the same layout as the data cells, which keeps them above their values.
void printCustomerHead(tyxLinePrinter& printer, const tyxString& caption)
{
    printReportLine(printer,
                    {blackCell(caption, 100, reportAlign::left, reportFormat::text, ReportStyle::smallTitle)});
    std::vector<PrintCell> headings;
    for (const ShipmentColumn& column : shipmentLayout)
        headings.push_back(blackCell(column.heading, column.width, column.alignment, reportFormat::text,
                                     ReportStyle::statics));
    printReportLine(printer, headings);
}

// Prints the row the cursor stands on and doesn't move it; the caller's loop calls next.
void printFulfilmentLine(tyxLinePrinter& printer, ReadOnlyCursor& cursor)
{
    std::vector<PrintCell> cells;
    for (const ShipmentColumn& column : shipmentLayout)
        cells.push_back(reportCell(cursor.getFieldValue(column.field), column.width, column.alignment, column.format,
                                   ReportStyle::printed));
    printReportLine(printer, cells);
}

} // namespace

void showUnshippedOrdersReport(tyxComponent* parent, const tyxString&)
{
    // A line whose order row is gone has no header and is left out; an order without a
    // status is still open.
    ReportQuery query;
    // Lines are kept while less has been shipped than ordered: 5 ordered and 2 shipped shows 3
    // remaining, and with 5 shipped the line drops out. COALESCE is needed because comparing a
    // NULL status with 'Voided' is never true in SQL, so such orders would vanish. Product and
    // customer are outer joined, so a line stays listed when either row is gone.
    query.sql = u"SELECT OrderHeader.NativeID AS OrderNo, OrderDetail.updatedatetime AS OrderDate, "
                u"OrderDetail.OrderID AS OrderID, Customer.Name AS CustomerName, "
                u"Product.Sku AS ProductSku, Product.Name AS ProductName, "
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
    // The nine widths below add up to 30, so a width of 4 is 4/30 of the line, about 13 percent.
    // Widening one column narrows the others.
    const int left = reportAlign::left;
    const int centre = reportAlign::centre;
    // Shares of the page: the date and time and the quantities' long headings whole at the
    // smallest print, the names the widest.
    addListing(viewer,
               withHeadingStyle({reportColumn(u"ORDER DATE", 4, left, u"OrderDate", reportFormat::stamp),
                                 reportColumn(u"ORDER#", 2, left, u"OrderNo"),
                                 reportColumn(u"CUSTOMER", 4, left, u"CustomerName"),
                                 reportColumn(u"SKU", 2, left, u"ProductSku"),
                                 reportColumn(u"PRODUCT", 4, left, u"ProductName"),
                                 reportColumn(u"ORDERED QUANTITY", 4, left, u"OrderQuantity", reportFormat::text,
                                              centre),
                                 reportColumn(u"RETURNED QUANTITY", 4, left, u"ReturnedQuantity", reportFormat::text,
                                              centre),
                                 reportColumn(u"SHIPPED QTY", 3, left, u"ShippedQuantity", reportFormat::text,
                                              centre),
                                 reportColumn(u"UN-SHIPPED QTY", 3, left, u"Remaining", reportFormat::text, centre)},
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
    // The shared SELECT ends in a space after its last condition, so ORDER BY can follow directly.
    // The sort by customer is what the grouping below relies on: in unsorted rows one customer
    // would get a new head each time the key came back.
    if (!cursor.execute(db->getNativeConnection(), db->getDatabaseType(),
                        tyxString(shipmentColumns) + u"ORDER BY OrderFullfilment.CustomerID ASC", {from, to}))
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
    // The key of the group being printed. It starts blank, so the first row with a customer key
    // opens a group.
    tyxString currentCustomer;
    // The test comes last because the first row has already been fetched above; a loop that began
    // with next would skip it.
    do {
        const tyxString customerId = cursor.getFieldValue(u"CustomerID");
        // Keys that differ only in letter case count as one customer. Rows for A, A and B print a
        // head before the first and the third line.
        if (!customerId.equalsIgnoreCase(currentCustomer)) {
            currentCustomer = customerId;
            printCustomerHead(printer, customerCaption(cursor.getFieldValue(u"CustomerName"), customerId));
        }
        printFulfilmentLine(printer, cursor);
    } while (cursor.next());
    // The loop ends in the same way after the last row and after a read error, and hasFailed tells
    // the two apart. The state and the text are taken from the cursor before the print job is
    // finished, and the read error is shown only if finishPrintedReport returns true.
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
    // A further AND can follow because the shared SELECT ends inside its WHERE clause. The
    // customer is the third question mark and so the third parameter.
    query.sql = tyxString(shipmentColumns) + u"AND OrderFullfilment.CustomerID = ?";
    query.parameters = {from, to, customerId};

    const tyxString title = u"ORDER FULLFILMENT REPORT BY CUSTOMER";
    tyxReportViewer viewer;
    // The head is put together row by row here because it also names the customer: title, empty
    // row, period, customer, empty row and rule, then the listing.
    addReportRow(viewer, {reportCell(title, 100, reportAlign::centre, reportFormat::text, ReportStyle::title)});
    addEmptyRow(viewer);
    tyxString period = formatDateForDisplay(from);
    period += u" - ";
    period += formatDateForDisplay(to);
    addReportRow(viewer, {reportCell(period, 100, reportAlign::right, reportFormat::text, ReportStyle::statics)});
    tyxString name;
    // The name is looked up apart from the listing's query, so the head can show it even when the
    // period holds no shipments. Without a database, a successful query or a matching row the name
    // stays empty, and customerCaption falls back to the key. None of these stops the report here.
    if (IDatabase* db = theApplication().getDatabase(); db != nullptr) {
        ReadOnlyCursor customer;
        if (customer.execute(db->getNativeConnection(), db->getDatabaseType(),
                             u"SELECT Name FROM Customer WHERE tyxuid = ?", {customerId}) &&
            customer.next())
            name = customer.getFieldValue(u"Name");
    }
    addReportRow(viewer, {reportCell(customerCaption(name, customerId), 100, reportAlign::right, reportFormat::text,
                                     ReportStyle::statics)});
    addEmptyRow(viewer);
    addRuleRow(viewer);
    std::vector<ReportColumn> columns;
    // Turns the shared layout into viewer columns, so headings, widths and formats match the
    // printed report. The data style is set through back(), which refers to the column just added,
    // so it has to come after push_back.
    for (const ShipmentColumn& shown : shipmentLayout) {
        columns.push_back(reportColumn(shown.heading, shown.width, shown.alignment, shown.field, shown.format));
        columns.back().dataStyle = ReportStyle::plainStatics;
    }
    addListing(viewer, columns, false, query);
    showReport(viewer, parent, title);
}
