#pragma once
#include "app/records/PeriodTotals.h"
#include "framework/core/tyxColor.h"
#include "framework/core/tyxString.h"
#include "framework/ui/tyxLinePrinter.h"

#include <vector>

class tyxComponent;
class tyxReportViewer;

// The frame every report builder follows, so the reports look alike on screen and on
// paper: four cell styles, the head of a preview (title, period), its body (a listing with
// headings and an optional totals foot, or rows of figures) and the printed head and lines.
//
//     tyxReportViewer viewer;
//     addReportHead(viewer, u"TAX REPORT TOTALS", from, to);
//     addRuleRow(viewer);
//     addFigureRow(viewer, u"Tax-1 Total: ", reportAmount(tax1));
//     showReport(viewer, parent, u"TAX REPORT TOTALS");

namespace reportAlign {
constexpr int left = 0;
constexpr int right = 2;
constexpr int centre = 4;
} // namespace reportAlign

namespace reportFormat {
constexpr int text = 1;
constexpr int amount = 18;     // two decimals, cut or padded
constexpr int plainAmount = 6; // shown as amount
constexpr int date = 7;        // YYYYMMDD in display form
constexpr int stamp = 8;       // YYYYMMDDHHMMSS in display form
} // namespace reportFormat

enum class ReportStyle {
    title,   // ARIAL 16 bold, dark grey
    statics, // ARIAL 12 bold, dark grey: headings, periods, figures, totals
    data,    // ARIAL 9, the window's text colour: data rows
    printed, // ARIAL 12, black: lines of printed reports
    smallTitle,   // ARIAL 14 bold, dark grey: titles that carry their selection
    smallStatics, // ARIAL 10 bold, dark grey: the headings under a small title
    plainStatics, // ARIAL 12, dark grey: data shown in the static colours
};

// The reports' dark grey (92, 92, 92).
tyxColor reportDarkGrey();

// A cell of the style; box, underline and italic are never set.
PrintCell reportCell(const tyxString& text, int width, int alignment, int format, ReportStyle style);

// An amount as the figure cells take it: two decimals, rounded half away from zero.
tyxString reportAmount(double value);

// True in the gas-station edition, where the builders for sales documents show nothing.
bool reportHiddenInThisEdition();

// Employee.FirstName, a blank and Employee.LastName joined as the database joins texts,
// each NULL read as empty.
tyxString reportEmployeeName();

// One box titled "Database Error" with the database's text; builders show no figure after it.
void showReportReadError(tyxComponent* parent, const tyxString& error);

// The period's sales figures of every product, customer and employee.
struct ReportSalesFigures {
    double sales = 0;
    double returns = 0;
    double discount = 0;
    double tax = 0;
    double cost = 0;
    double commissions = 0;
};
// False after the error box, so the caller shows nothing.
bool readReportSalesFigures(tyxComponent* parent, const tyxString& from, const tyxString& to,
                            ReportSalesFigures& figures);

// Preview rows.
void addReportRow(tyxReportViewer& viewer, const std::vector<PrintCell>& cells, int separator = 0);
void addEmptyRow(tyxReportViewer& viewer);
void addRuleRow(tyxReportViewer& viewer);
// Title, empty row, period ("from - to" in display form), empty row.
void addReportHead(tyxReportViewer& viewer, const tyxString& title, const tyxString& from, const tyxString& to,
                   int titleAlignment = reportAlign::centre, int periodAlignment = reportAlign::right);
// Title (width 100, centred) and an empty row, without a period row.
void addTitleHead(tyxReportViewer& viewer, const tyxString& title, ReportStyle style = ReportStyle::smallTitle);
// Label (width 50, right), amount (width 15, right, format) and an empty filler (width 35).
void addFigureRow(tyxReportViewer& viewer, const tyxString& label, const tyxString& amount,
                  int format = reportFormat::amount);

// A column of a listing: its heading cell, the data column under it and its foot cell.
struct ReportColumn {
    tyxString heading;
    int width = 1;
    int alignment = reportAlign::left; // of the heading and the foot cell
    tyxString field;                   // the result column the data rows show
    int format = reportFormat::text;   // of the data column
    int dataAlignment = -1;            // -1: the heading's
    tyxString footer;                  // the totals row's text ("TOTAL:", an amount or "")
    int footerFormat = reportFormat::text;
    ReportStyle headingStyle = ReportStyle::statics;
    ReportStyle dataStyle = ReportStyle::data;
};

// A column without a foot; its data column aligned as its heading unless dataAlignment is
// given.
ReportColumn reportColumn(const tyxString& heading, int width, int alignment, const tyxString& field,
                          int format = reportFormat::text, int dataAlignment = -1);
// The columns with their headings in another style.
std::vector<ReportColumn> withHeadingStyle(std::vector<ReportColumn> columns, ReportStyle style);

// Heading row and rule row; with totals, a foot of a rule row and the totals row; then the
// data columns in data style and the statement.
void addListing(tyxReportViewer& viewer, const std::vector<ReportColumn>& columns, bool withTotals,
                const ReportQuery& query);

// Titles the preview window with the report's title and runs it modally over parent.
void showReport(tyxReportViewer& viewer, tyxComponent* parent, const tyxString& title);

// Printed reports: the head printed at the top of every page (title, empty, period, empty,
// rule, empty), body lines in printed style and rule lines.
void addPrintedHead(tyxLinePrinter& printer, const tyxString& title, const tyxString& from, const tyxString& to);
void printReportLine(tyxLinePrinter& printer, const std::vector<PrintCell>& cells);
void printRuleLine(tyxLinePrinter& printer);
// Ends the document; a printout that could not be written or queued shows "Print Error"
// with the reason. False then.
bool finishPrintedReport(tyxLinePrinter& printer, tyxComponent* parent);
