/*
 * Shows two rental listings in a preview: the parts now out with customers, and the history of
 * past and present rentals. The first has a fixed statement without parameters; the second builds
 * its WHERE clause and its title from whichever filters are given. Both end in one shared helper,
 * which gives them the same small-title look and no totals foot.
 */
#include "app/reports/RentalReports.h"

#include "app/reports/ReportFrame.h"
#include "framework/core/DateTimeText.h"
#include "framework/widgets/tyxReportViewer.h"

namespace {

// Small title carrying the selection, headings in the small static style, all left.
void showRentalListing(tyxComponent* parent, const tyxString& title, const std::vector<ReportColumn>& columns,
                       const ReportQuery& query)
{
    // The viewer is local to this call. That is enough because showReport runs the preview
    // modally, so the viewer outlives the window.
    tyxReportViewer viewer;
    addTitleHead(viewer, title, ReportStyle::smallTitle);
    addListing(viewer, withHeadingStyle(columns, ReportStyle::smallStatics), false, query);
    showReport(viewer, parent, title);
}

// Length alone decides: "20240305" and a full stamp such as "20240305101500" both filter, while an
// empty text leaves that side of the period open.
bool isDateFilter(const tyxString& date)
{
    return date.length() >= 8;
}

} // namespace

void showRentedOutProductsReport(tyxComponent* parent)
{
    // A part never returned has no return stamp at all on some rows: read as empty, it
    // compares below any start and the part is listed as out.
    ReportQuery query;
    // Stamps compare as text, which follows time because they have a fixed width with the year
    // first. Started 20240305101500 and last returned 20240301090000 is out; a return equal to or
    // later than the start is not. The outer joins keep a part whose product or customer row is
    // missing.
    query.sql = u"SELECT ProductPart.*, Product.Sku AS Sku, Product.Name AS ProductName, Customer.Name AS CustomerName "
                u"FROM ProductPart LEFT OUTER JOIN Product ON Product.tyxuid = ProductPart.ProductID "
                u"LEFT OUTER JOIN Customer ON Customer.tyxuid = ProductPart.RentedByCustomerID "
                u"WHERE ProductPart.RentalStartDateTime > COALESCE(ProductPart.RentalLastReturnDateTime, '') "
                u"ORDER BY ProductPart.RentalStartDateTime";
    const tyxString title = u"RENTED OUT PRODUCTS REPORT";
    showRentalListing(parent, title,
                      {reportColumn(u"PRODUCT", 2, reportAlign::left, u"ProductName"),
                       reportColumn(u"SERIAL#", 2, reportAlign::left, u"SerialNumber"),
                       reportColumn(u"RENTED ON", 1, reportAlign::left, u"RentalStartDateTime", reportFormat::stamp),
                       reportColumn(u"CUSTOMER", 2, reportAlign::left, u"CustomerName")},
                      query);
}

void showRentalHistoryReport(tyxComponent* parent, const tyxString& customerId, const tyxString& from,
                             const tyxString& to)
{
    const bool byCustomer = !customerId.isEmpty();
    const bool byFrom = isDateFilter(from);
    const bool byTo = isDateFilter(to);

    ReportQuery query;
    query.sql = u"SELECT ProductRentalHistory.*, Customer.Name AS CustomerName FROM ProductRentalHistory "
                u"LEFT OUTER JOIN Customer ON Customer.tyxuid = ProductRentalHistory.RentedByCustomerID";
    tyxString conditions;
    // Adds one condition and its value together, so the parameters stay in the order of the
    // question marks. The first call opens with WHERE, later ones with AND; with no call the
    // statement has no WHERE at all.
    const auto condition = [&](const char16_t* text, const tyxString& value) {
        conditions += conditions.isEmpty() ? u" WHERE " : u" AND ";
        conditions += text;
        query.parameters.push_back(value);
    };
    if (byCustomer)
        condition(u"ProductRentalHistory.RentedByCustomerID = ?", customerId);
    // A bare date sorts below every stamp of its day, so the first day is whole.
    if (byFrom)
        condition(u"ProductRentalHistory.RentalDateTime >= ?", from);
    // The time is added to make the last day whole: 20240305 becomes 20240305235959. Cutting to
    // eight characters first lets a full stamp be passed as well.
    if (byTo)
        condition(u"ProductRentalHistory.RentalDateTime <= ?", to.substring(0, 8) + u"235959");
    query.sql += conditions + u" ORDER BY ProductRentalHistory.RentalDateTime";

    tyxString title = u"RENTAL HISTORY REPORT";
    // The brackets appear only when at least one filter is in force, so an unfiltered report keeps
    // the bare title. The tests are the ones that chose the conditions, which keeps title and rows
    // in agreement.
    if (byCustomer || byFrom || byTo) {
        title += u" (";
        if (byCustomer)
            title += u" Customer: " + formatTimestampForDisplay(customerId);
        if (byFrom)
            title += u" From Date: " + formatTimestampForDisplay(from);
        if (byTo)
            title += u" To Date: " + formatTimestampForDisplay(to);
        title += u" )";
    }
    showRentalListing(parent, title,
                      {reportColumn(u"SERIAL NUMBER", 2, reportAlign::left, u"SerialNumber"),
                       reportColumn(u"RENTED ON", 1, reportAlign::left, u"RentalDateTime", reportFormat::stamp),
                       reportColumn(u"RETURNED ON", 1, reportAlign::left, u"RentalReturnDateTime",
                                    reportFormat::stamp),
                       reportColumn(u"CUSTOMER", 2, reportAlign::left, u"CustomerName")},
                      query);
}
