/*
 * Prints the month of one fuel tank, comparing what the sales and deliveries should have left with
 * what the stick measured. The report turns year and month into a date range, and readTankDays
 * gathers one TankDay per sales row in three queries that must run in order: opening reading,
 * sales, deliveries. The differences are then summed, because the page foot shows the variance and
 * is set up before the document starts. The daily lines follow last.
 */
#include "app/reports/TankReconciliationReport.h"

#include "app/records/FuelTankRecord.h"
#include "app/reports/ReportFrame.h"
#include "framework/core/App_Software.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/ReadOnlyCursor.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// One day of the tank's sales, in whole units. The derived figures are worked in 64 bits
// so extreme readings cannot overflow.
struct TankDay {
    tyxString date;
    std::int64_t start = 0;
    std::int64_t sold = 0;
    std::int64_t purchased = 0;
    std::int64_t stick = 0;

    // A start of 1000 with 300 sold and 500 purchased should end at 1200. A stick reading of 1190
    // then gives a diff of -10: negative means less fuel than computed, positive means more.
    std::int64_t ending() const { return start - sold + purchased; }
    std::int64_t diff() const { return stick - ending(); }
};

// A stored quantity by its leading whole number.
std::int64_t wholeUnits(const tyxString& text)
{
    return text.toLong();
}

std::int64_t wholeUnits(double value)
{
    // Converting a value that is not finite, or too large for the integer, is undefined in C++, so
    // the first becomes 0 and the rest is held to the 32-bit range. The fraction is cut toward
    // zero: 1234.9 gives 1234 and -2.7 gives -2.
    if (!std::isfinite(value))
        return 0;
    const double limit = std::numeric_limits<std::int32_t>::max();
    if (value > limit)
        return static_cast<std::int64_t>(limit);
    if (value < -limit - 1)
        return static_cast<std::int64_t>(-limit - 1);
    return static_cast<std::int64_t>(std::trunc(value));
}

tyxString dayOf(int year, int month, int day)
{
    // Year 2024, month 3 and day 5 give "20240305". Without the zero padding, text order would no
    // longer be date order and the ranges in the queries would go wrong.
    tyxString text = tyxString::fromInt(year);
    text.padLeft(4, u'0');
    tyxString part = tyxString::fromInt(month);
    text += part.padLeft(2, u'0');
    part = tyxString::fromInt(day);
    text += part.padLeft(2, u'0');
    return text;
}

// Runs the statement and calls visit on every row; a failed statement gives no rows.
template <class Visit>
void readRows(IDatabase& db, const tyxString& sql, const SqlParameters& parameters, Visit visit)
{
    // The visitor gets the cursor already on a row and must not advance it. A failure looks the
    // same to the caller as an empty result.
    ReadOnlyCursor cursor;
    if (!cursor.execute(db.getNativeConnection(), db.getDatabaseType(), sql, parameters))
        return;
    while (cursor.next())
        visit(cursor);
    cursor.close();
}

std::vector<TankDay> readTankDays(IDatabase* db, const tyxString& tankId, const tyxString& first,
                                  const tyxString& last, std::int64_t start)
{
    // The start parameter comes in as the fallback opening stock. The first two visitors change
    // this local copy by reference, which carries the opening reading into the first day and each
    // stick reading into the next row.
    std::vector<TankDay> days;
    if (db == nullptr)
        return days;
    // The latest reading before the month, when there is one, is where the month starts.
    readRows(*db,
             db->getFirstRowOnlySelect(u"StickReading",
                                       u"FROM FuelSale WHERE EntryDate < ? AND TankID = ? ORDER BY EntryDate DESC"),
             {first, tankId}, [&](ReadOnlyCursor& cursor) { start = wholeUnits(cursor.getFieldValue(u"StickReading")); });

    // Each day starts from the previous day's stick reading, not from its computed end.
    readRows(*db,
             u"SELECT * FROM FuelSale WHERE EntryDate >= ? AND EntryDate <= ? AND TankID = ? ORDER BY EntryDate",
             {first, last, tankId}, [&](ReadOnlyCursor& cursor) {
                 // With a start of 1000 and a stick of 900, the next row starts at 900 even if 920
                 // had been computed. A shortage thus shows once, in the diff of its own day, and
                 // is not repeated on later days.
                 TankDay day;
                 day.date = cursor.getFieldValue(u"EntryDate");
                 day.start = start;
                 day.sold = wholeUnits(cursor.getFieldValue(u"Gallons"));
                 day.stick = wholeUnits(cursor.getFieldValue(u"StickReading"));
                 start = day.stick;
                 days.push_back(day);
             });

    // A delivery counts only on a day the tank has a sales row.
    readRows(*db,
             u"SELECT InvoiceDate, SUM(Volume) AS Volume FROM FuelPurchase WHERE InvoiceDate >= ? AND "
             u"InvoiceDate <= ? AND TankID = ? GROUP BY InvoiceDate ORDER BY InvoiceDate",
             {first, last, tankId}, [&](ReadOnlyCursor& cursor) {
                 const tyxString date = cursor.getFieldValue(u"InvoiceDate");
                 // The query gives one summed row per invoice date. The search stops at the first
                 // matching day, so if a date has several sales rows the delivery is still counted
                 // once.
                 for (TankDay& day : days)
                     if (day.date == date) {
                         day.purchased = wholeUnits(cursor.getFieldValue(u"Volume"));
                         break;
                     }
             });
    return days;
}

PrintCell headCell(const tyxString& text, int width, int alignment, ReportStyle style)
{
    return reportCell(text, width, alignment, reportFormat::text, style);
}

PrintCell bodyCell(const tyxString& text, int alignment, int format)
{
    // Each body cell has the relative width 1, like the column headings, so figures and headings
    // line up.
    PrintCell cell = reportCell(text, 1, alignment, format, ReportStyle::printed);
    cell.fontSize = 10;
    return cell;
}

void addLine(tyxLinePrinter& printer, bool header, const std::vector<PrintCell>& cells, int separator)
{
    // The same cells can go to the page head or the page foot; an empty list adds a line without
    // cells.
    if (header)
        printer.addHeaderLine(0, 0, separator);
    else
        printer.addFooterLine(0, 0, separator);
    for (const PrintCell& c : cells) {
        if (header)
            printer.addHeaderCell(c.text, c.relativeWidth, c.alignment, c.valueType, c.background, c.textColor,
                                  c.fontFace, c.fontSize, c.bold, c.italic, c.boxed, c.underlined);
        else
            printer.addFooterCell(c.text, c.relativeWidth, c.alignment, c.valueType, c.background, c.textColor,
                                  c.fontFace, c.fontSize, c.bold, c.italic, c.boxed, c.underlined);
    }
}

void addPageHead(tyxLinePrinter& printer, const tyxString& tankNo, const tyxString& first, const tyxString& last)
{
    tyxString title = u"TANK ";
    title += tankNo;
    title += u" RECONCILIATION REPORT ( ";
    title += formatDateForDisplay(first);
    title += u" - ";
    title += formatDateForDisplay(last);
    title += u" )";
    addLine(printer, true, {headCell(title, 100, reportAlign::centre, ReportStyle::statics)}, 0);
    addLine(printer, true, {}, 0);
    // The headings stand in the same order as the cells built for each day in
    // showTankReconciliationReport, so a column added or moved here must change there too.
    std::vector<PrintCell> headings = {headCell(u"DATE", 1, reportAlign::centre, ReportStyle::smallStatics)};
    for (const char16_t* heading : {u"START", u"SOLD", u"PURCHASED", u"ENDING", u"STICKREADING", u"DIFF"})
        headings.push_back(headCell(heading, 1, reportAlign::right, ReportStyle::smallStatics));
    addLine(printer, true, headings, 0);
    addLine(printer, true, {}, 1);
}

void addPageFoot(tyxLinePrinter& printer, std::int64_t variance)
{
    tyxString total = u"TOTAL VARIANCE: ";
    total += tyxString::fromInt64(variance);
    addLine(printer, false, {}, 1);
    addLine(printer, false, {headCell(total, 1, reportAlign::right, ReportStyle::smallStatics)}, 0);
    addLine(printer, false, {}, 1);
}

} // namespace

void showTankReconciliationReport(tyxComponent* parent, int year, int month, const tyxString& tankId)
{
    if (!App_Software::instance()->isGasStation())
        return;
    // A result of 0 is taken as no such month and nothing is printed. For February 2024 the range
    // runs from "20240201" to "20240229".
    const int lastDay = daysInMonth(year, month);
    if (lastDay == 0)
        return;
    const tyxString first = dayOf(year, month, 1);
    const tyxString last = dayOf(year, month, lastDay);

    FuelTankRecord tank;
    // A tank that is not found does not stop the report: its number stays empty and the fallback
    // start is 0.
    const bool found = tank.findByUid(tankId) == 1;
    const std::vector<TankDay> days = readTankDays(theApplication().getDatabase(), tankId, first, last,
                                                   found ? wholeUnits(tank.InitialInventory) : 0);
    // Gains and losses offset each other: diffs of -10, 4 and 0 give a variance of -6.
    std::int64_t variance = 0;
    for (const TankDay& day : days)
        variance += day.diff();

    tyxLinePrinter printer;
    addPageHead(printer, found ? tank.TankNo : tyxString(), first, last);
    // Head and foot are both handed over before startDocument, so the variance has to be complete
    // by this point.
    addPageFoot(printer, variance);
    if (!printer.startDocument())
        return;
    // A month without sales rows still prints its head and a foot with a variance of 0.
    for (const TankDay& day : days) {
        std::vector<PrintCell> cells = {bodyCell(day.date, reportAlign::centre, reportFormat::date)};
        // The order of these figures must match the headings, from START to DIFF.
        for (std::int64_t figure : {day.start, day.sold, day.purchased, day.ending(), day.stick, day.diff()})
            cells.push_back(bodyCell(tyxString::fromInt64(figure), reportAlign::right, reportFormat::plainAmount));
        printReportLine(printer, cells);
    }
    finishPrintedReport(printer, parent);
}
