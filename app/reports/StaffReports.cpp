/*
 * Reports what employees did over a period: hours clocked, commission earned and cash tips
 * reported. The time clock report walks its rows itself and prints through a tyxLinePrinter; it
 * relies on the rows being sorted by employee, adds up the clipped minutes of each shift and
 * prints a line whenever the employee changes. The commission and tips reports fill a
 * tyxReportViewer instead, one from totals already summed, the other from a grouping query.
 */
#include "app/reports/StaffReports.h"

#include "app/records/EmployeeRecord.h"
#include "app/reports/ReportFrame.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/ReadOnlyCursor.h"
#include "framework/ui/DefaultColors.h"
#include "framework/widgets/tyxReportViewer.h"

namespace {

// A clock time as stored, HHMM (or HHMMSS): anything else is a shift not clocked out.
bool isClockTime(const tyxString& time)
{
    // An empty text fails on its length and "9:30" on its colon, while "0930" and "093015" pass.
    const int length = time.length();
    if (length != 4 && length != 6)
        return false;
    for (int i = 0; i < length; ++i)
        if (!time.isDigitAt(i))
            return false;
    return true;
}

// The whole minutes of one shift inside the period. A shift not clocked out, or one whose
// out lies before its in, adds nothing rather than taking time off the employee's total.
int minutesInPeriod(tyxString inDate, tyxString inTime, tyxString outDate, tyxString outTime, const tyxString& from,
                    const tyxString& to)
{
    // Dates are YYYYMMDD text, so comparing them as text also puts them in date order. The length
    // test turns away an empty out date before it is compared.
    if (outDate.length() != 8 || !isClockTime(outTime) || outDate.compareIgnoreCase(inDate) < 0)
        return 0;
    // The parameters are copies, so the shift can be clipped here without touching the caller's
    // values. A shift from 22:00 the evening before the period to 06:00 on its first day counts
    // from 00:00, which gives 360 minutes.
    if (inDate.compareIgnoreCase(from) < 0) {
        inDate = from;
        inTime = u"0000";
    }
    // The last counted minute of the period is 23:59, not midnight.
    if (outDate.compareIgnoreCase(to) > 0) {
        // A shift that starts at 22:00 on the last day and runs past midnight ends here at 23:59
        // and counts 119 minutes.
        outDate = to;
        outTime = u"2359";
    }
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int days = 0;
    timeBetween(inDate, inTime, outDate, outTime, hours, minutes, seconds, days);
    // Seconds are dropped for each shift, so the employee's total is a sum of whole minutes: 7
    // hours and 45 minutes give 465.
    const int total = hours * 60 + minutes;
    // An out time earlier than the in time on the same day passes the date test above; a negative
    // result from it ends as 0 here.
    return total > 0 ? total : 0;
}

void printEmployeeLine(tyxLinePrinter& printer, const tyxString& firstName, const tyxString& lastName, int minutes,
                       const tyxColor& background)
{
    tyxString name = firstName;
    name += u" ";
    name += lastName;
    // 465 minutes read as "7 Hours and 45 Minutes".
    tyxString time = tyxString::fromInt(minutes / 60);
    time += u" Hours and ";
    time += tyxString::fromInt(minutes % 60);
    time += u" Minutes";
    // The widths of 60 and 40 share the line, and both cells take the same background so that it
    // reads as one band.
    PrintCell nameCell = reportCell(name, 60, reportAlign::left, reportFormat::text, ReportStyle::printed);
    PrintCell timeCell = reportCell(time, 40, reportAlign::right, reportFormat::text, ReportStyle::printed);
    nameCell.background = background;
    timeCell.background = background;
    printReportLine(printer, {nameCell, timeCell});
}

} // namespace

void showTimeClockReport(tyxComponent* parent, const tyxString& from, const tyxString& to)
{
    IDatabase* db = theApplication().getDatabase();
    if (db == nullptr)
        return;
    // A shift that starts or ends in the period counts; the employee's rows come together.
    const tyxString sql =
        u"SELECT Employee.FirstName AS FirstName, Employee.LastName AS LastName, ClockInOutRecord.* "
        u"FROM ClockInOutRecord LEFT OUTER JOIN Employee ON Employee.tyxuid = ClockInOutRecord.ClockedInEmployeeID "
        u"WHERE (ClockInOutRecord.ClockInDate >= ? AND ClockInOutRecord.ClockInDate <= ?) "
        u"OR (ClockInOutRecord.ClockOutDate >= ? AND ClockInOutRecord.ClockOutDate <= ?) "
        u"ORDER BY ClockInOutRecord.ClockedInEmployeeID";
    ReadOnlyCursor cursor;
    // The four placeholders are two date ranges, one for the clock-in and one for the clock-out,
    // so the period is bound twice. The outer join keeps shifts whose employee has no row; they
    // print without a name.
    if (!cursor.execute(db->getNativeConnection(), db->getDatabaseType(), sql, {from, to, from, to}))
        return;

    tyxLinePrinter printer;
    addPrintedHead(printer, u"LABOR REPORT", from, to);
    // This call both tests for an empty period, which prints nothing, and moves to the first row.
    // That is why the loop below is a do-while: a plain while would skip that row.
    if (!cursor.next())
        return;
    if (!printer.startDocument())
        return;

    const tyxColor white(255, 255, 255);
    tyxString currentKey;
    tyxString firstName;
    tyxString lastName;
    int total = 0;
    do {
        const tyxString key = cursor.getFieldValue(u"ClockedInEmployeeID");
        // On a change of key the finished employee is printed before the total restarts. An
        // employee whose shifts add up to 0 gets no line.
        if (!key.equalsIgnoreCase(currentKey)) {
            if (total > 0)
                printEmployeeLine(printer, firstName, lastName, total, white);
            currentKey = key;
            total = 0;
        }
        // The names are read after the key test, because the line printed there still needs those
        // of the previous employee.
        firstName = cursor.getFieldValue(u"FirstName");
        lastName = cursor.getFieldValue(u"LastName");
        total += minutesInPeriod(cursor.getFieldValue(u"ClockInDate"), cursor.getFieldValue(u"ClockInTime"),
                                 cursor.getFieldValue(u"ClockOutDate"), cursor.getFieldValue(u"ClockOutTime"), from,
                                 to);
    } while (cursor.next());
    // No later row triggers the print for the last employee, so that line is written after the
    // loop.
    if (total > 0)
        printEmployeeLine(printer, firstName, lastName, total, defaultWindowColor());
    cursor.close();
    finishPrintedReport(printer, parent);
}

void showCommissionReport(tyxComponent* parent, const tyxString& from, const tyxString& to,
                          const tyxString& employeeId)
{
    if (reportHiddenInThisEdition())
        return;
    EmployeeRecord employee;
    // Anything but 1 from findByUid ends the report silently, as the title needs the employee's
    // name.
    if (employee.findByUid(employeeId) != 1)
        return;
    ReportSalesFigures figures;
    tyxString error;
    const tyxString none;
    // A failed read shows the database's text, not a commission of 0.00.
    if (!getSalesTotals(from, to, figures.sales, figures.returns, figures.discount, figures.tax, figures.cost,
                        figures.commissions, none, none, employeeId, error)) {
        showReportReadError(parent, error);
        return;
    }

    tyxString title = u"COMMISSIONS EARNED BY EMPLOYEE: ";
    title += employee.FirstName;
    title += u" ";
    title += employee.LastName;
    tyxReportViewer viewer;
    addReportHead(viewer, title, from, to);
    // The label is right-aligned in the left half and the amount left-aligned in the right half,
    // so the two meet in the middle of the line.
    auto figureRow = [&viewer](const char16_t* label, double value) {
        addReportRow(viewer, {reportCell(label, 50, reportAlign::right, reportFormat::text, ReportStyle::statics),
                              reportCell(reportAmount(value), 50, reportAlign::left, reportFormat::text,
                                         ReportStyle::statics)});
    };
    // Sales of 1000.00 with discounts of 50.00 show 950.00; the tax figure is read but not added.
    figureRow(u"Total Sales (Excluding Taxes): ", figures.sales - figures.discount);
    figureRow(u"Total Commission: ", figures.commissions);
    showReport(viewer, parent, title);
}

void showCashTipsReport(tyxComponent* parent, const tyxString& from, const tyxString& to)
{
    if (reportHiddenInThisEdition())
        return;
    IDatabase* db = theApplication().getDatabase();
    if (db == nullptr)
        return;
    // Tips belong to whoever reported them; reporters without an employee row share the
    // row with the empty name.
    const tyxString name =
        db->getConcatenation({u"COALESCE(Employee.FirstName, '')", u"' '", u"COALESCE(Employee.LastName, '')"});
    // The name expression comes from the database object because joining text differs between
    // databases. COALESCE turns a missing first or last name into empty text, so that a null does
    // not spread to the whole name.
    ReportQuery query;
    query.sql = u"SELECT SUM(CashTip.Amount) AS Amount, ";
    query.sql += name;
    query.sql += u" AS EmployeeName FROM CashTip LEFT OUTER JOIN Employee ON CashTip.ReportedByID = Employee.tyxuid "
                 u"WHERE CashTip.ReportedDate >= ? AND CashTip.ReportedDate <= ? GROUP BY ";
    // The grouping repeats the very expression that was selected; changing one without the other
    // would break the statement or the grouping.
    query.sql += name;
    query.parameters = {from, to};

    const tyxString title = u"CASH TIPS REPORT";
    tyxReportViewer viewer;
    // This head is given the title alone, not the period.
    addTitleHead(viewer, title, ReportStyle::title);
    addListing(viewer,
               {reportColumn(u"Employee Name", 4, reportAlign::left, u"EmployeeName"),
                reportColumn(u"Reported Amount", 1, reportAlign::right, u"Amount", reportFormat::amount)},
               false, query);
    showReport(viewer, parent, title);
}
