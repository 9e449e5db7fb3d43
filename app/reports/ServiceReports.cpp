/*
 * Lists the airtime payments and the repair orders entered over a period, for one customer or for
 * all of them. Both reports get their statement from periodQuery and differ in the table, the
 * selected columns and the listing layout. Each fills a local viewer with the head first and the
 * listing second, then hands it to showReport.
 */
#include "app/reports/ServiceReports.h"

#include "app/reports/ReportFrame.h"
#include "framework/widgets/tyxReportViewer.h"

namespace {

// The stored text as it is: the flag reads "0" or "1" as the repair screen wrote it.
constexpr int unchangedFormat = 4;

// The rows of one table entered over the period, of one customer when the key is given,
// newest first.
ReportQuery periodQuery(const tyxString& columns, const tyxString& table, const tyxString& from,
                        const tyxString& to, const tyxString& customerId)
{
    // Column and table names are joined into the text because a placeholder can stand only for a
    // value. They must therefore be constants of the code, as in both callers, while the dates and
    // the customer are bound.
    ReportQuery query;
    query.sql = u"SELECT " + columns + u" FROM " + table + u" WHERE EntryDate >= ? AND EntryDate <= ?";
    // Parameters are matched to the question marks by position, so a new condition must add its
    // value in the same order as its text.
    query.parameters = {from, to};
    // With a key the statement has three placeholders and three parameters; with an empty key it
    // has two of each and lists the rows of all customers.
    if (!customerId.isEmpty()) {
        query.sql += u" AND CustomerID = ?";
        query.parameters.push_back(customerId);
    }
    query.sql += u" ORDER BY EntryDate DESC";
    return query;
}

} // namespace

void showAirtimePaymentsReport(tyxComponent* parent, const tyxString& from, const tyxString& to,
                               const tyxString& customerId)
{
    const tyxString title = u"AIRTIME PAYMENTS REPORT";
    tyxReportViewer viewer;
    addReportHead(viewer, title, from, to);
    addListing(viewer,
               {reportColumn(u"Entry Date", 1, reportAlign::centre, u"EntryDate", reportFormat::date),
                reportColumn(u"IMEI", 2, reportAlign::left, u"IMEI"),
                reportColumn(u"Telephone", 2, reportAlign::left, u"Telephone"),
                reportColumn(u"Description", 3, reportAlign::left, u"Description"),
                reportColumn(u"Amount", 1, reportAlign::right, u"PaymentAmount", reportFormat::amount)},
               false, periodQuery(u"*", u"AirtimePayment", from, to, customerId));
    showReport(viewer, parent, title);
}

void showRepairsReport(tyxComponent* parent, const tyxString& from, const tyxString& to,
                       const tyxString& customerId)
{
    // Named columns rather than every one: the device's pass code never leaves the table.
    const tyxString columns =
        u"tyxuid, CarrierID, CustomerID, EmployeeID, IMEI, Telephone, Description, RepairStatus, EntryDate, "
        u"EstimatedRepairAmount, PaymentAmount, ReturnedToOwner, ReturnedToOwnerDate";
    const tyxString title = u"REPAIRS REPORT";
    tyxReportViewer viewer;
    addReportHead(viewer, title, from, to);
    // The query returns just the columns named above, so a field added to this listing has to be
    // added to that list as well. Some selected columns, such as Description, are not shown.
    addListing(viewer,
               {reportColumn(u"Entry Date", 1, reportAlign::centre, u"EntryDate", reportFormat::date),
                reportColumn(u"IMEI", 2, reportAlign::left, u"IMEI"),
                reportColumn(u"Telephone", 2, reportAlign::left, u"Telephone"),
                reportColumn(u"Status", 1, reportAlign::left, u"RepairStatus"),
                reportColumn(u"Returned to Owner", 1, reportAlign::right, u"ReturnedToOwner", unchangedFormat,
                             reportAlign::centre),
                reportColumn(u"Returned Date", 1, reportAlign::right, u"ReturnedToOwnerDate", reportFormat::date,
                             reportAlign::centre)},
               false, periodQuery(columns, u"RepairOrder", from, to, customerId));
    showReport(viewer, parent, title);
}
