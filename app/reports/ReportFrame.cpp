/*
 * Supplies the shared look and the shared steps of the reports, on screen and on paper. Styles
 * become PrintCell values in reportCell, and the row, listing and line helpers pass those cells
 * field by field to the viewer or the printer. A preview is filled with head and body and then
 * shown; a printout gets its head, is started by the caller, receives lines and is then finished.
 * Read and print failures are reported through the parent window. Nothing is remembered here
 * between calls; the viewer or printer passed in holds the state.
 */
#include "app/reports/ReportFrame.h"

#include "framework/core/App_Software.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/tyxComponent.h"
#include "framework/widgets/tyxReportViewer.h"

namespace {

const char16_t* const reportFont = u"ARIAL";

// Used by both the preview head and the printed head, so a period reads the same in either.
tyxString periodText(const tyxString& from, const tyxString& to)
{
    tyxString text = formatDateForDisplay(from);
    text += u" - ";
    text += formatDateForDisplay(to);
    return text;
}

} // namespace

tyxColor reportDarkGrey()
{
    return tyxColor(92, 92, 92);
}

// The text is not always what the reader sees: addListing passes a result column's name here for
// the data columns.
PrintCell reportCell(const tyxString& text, int width, int alignment, int format, ReportStyle style)
{
    PrintCell cell;
    cell.text = text;
    cell.relativeWidth = width;
    cell.alignment = alignment;
    cell.valueType = format;
    cell.background = defaultWindowColor();
    cell.fontFace = reportFont;
    // There is no default case. A new ReportStyle needs its own case, or its cells keep the
    // colour, size and weight that PrintCell starts with. The styles that do not set bold rely on
    // that start value too.
    switch (style) {
    case ReportStyle::title:
        cell.textColor = reportDarkGrey();
        cell.fontSize = 16;
        cell.bold = 1;
        break;
    case ReportStyle::statics:
        cell.textColor = reportDarkGrey();
        cell.fontSize = 12;
        cell.bold = 1;
        break;
    case ReportStyle::data:
        cell.textColor = defaultWindowTextColor();
        cell.fontSize = 9;
        break;
    case ReportStyle::printed:
        cell.textColor = tyxColor(0, 0, 0);
        cell.fontSize = 12;
        break;
    case ReportStyle::smallTitle:
        cell.textColor = reportDarkGrey();
        cell.fontSize = 14;
        cell.bold = 1;
        break;
    case ReportStyle::smallStatics:
        cell.textColor = reportDarkGrey();
        cell.fontSize = 10;
        cell.bold = 1;
        break;
    case ReportStyle::plainStatics:
        cell.textColor = reportDarkGrey();
        cell.fontSize = 12;
        break;
    }
    return cell;
}

tyxString reportAmount(double value)
{
    return tyxString::fromDouble(value, 2);
}

// The builder has to ask this itself and return early; the frame functions do not check it.
bool reportHiddenInThisEdition()
{
    return App_Software::instance()->isGasStation();
}

tyxString reportEmployeeName()
{
    // These are SQL expressions, not values. COALESCE is applied to both names because joining
    // with NULL yields NULL in standard SQL, which would lose the whole name when one half is
    // missing.
    const std::vector<tyxString> parts = {u"COALESCE(Employee.FirstName, '')", u"' '",
                                          u"COALESCE(Employee.LastName, '')"};
    if (IDatabase* database = theApplication().getDatabase())
        return database->getConcatenation(parts);
    // Without a database object the standard || operator is used. First name Ann with no last name
    // gives "Ann " with the blank kept.
    return parts[0] + u" || " + parts[1] + u" || " + parts[2];
}

void showReportReadError(tyxComponent* parent, const tyxString& error)
{
    // With a null parent no box appears, so callers must stop on their own failed result and not
    // count on the message.
    if (parent != nullptr)
        parent->showErrorMessage(error, u"Database Error");
}

bool readReportSalesFigures(tyxComponent* parent, const tyxString& from, const tyxString& to,
                            ReportSalesFigures& f)
{
    tyxString error;
    const tyxString none;
    // The three empty keys leave product, customer and employee unrestricted. The figures are
    // written straight into the caller's struct, so they are not to be used after false.
    if (getSalesTotals(from, to, f.sales, f.returns, f.discount, f.tax, f.cost, f.commissions, none, none, none,
                       error))
        return true;
    showReportReadError(parent, error);
    return false;
}

void addReportRow(tyxReportViewer& viewer, const std::vector<PrintCell>& cells, int separator)
{
    // The row is opened before its cells are added. A separator of 1 makes a rule row, as
    // addRuleRow does without cells; 0 makes a plain one.
    viewer.addRow(0, 0, separator);
    for (const PrintCell& c : cells)
        viewer.addCell(c.text, c.relativeWidth, c.alignment, c.valueType, c.background, c.textColor, c.fontFace,
                       c.fontSize, c.bold, c.italic, c.boxed, c.underlined);
}

void addEmptyRow(tyxReportViewer& viewer)
{
    viewer.addRow(0, 0, 0);
}

void addRuleRow(tyxReportViewer& viewer)
{
    viewer.addRow(0, 0, 1);
}

// Both alignments have defaults, so a caller that gives only the title's, as the payments report
// does, keeps its period on the right.
void addReportHead(tyxReportViewer& viewer, const tyxString& title, const tyxString& from, const tyxString& to,
                   int titleAlignment, int periodAlignment)
{
    addReportRow(viewer, {reportCell(title, 100, titleAlignment, reportFormat::text, ReportStyle::title)});
    addEmptyRow(viewer);
    addReportRow(viewer,
                 {reportCell(periodText(from, to), 100, periodAlignment, reportFormat::text, ReportStyle::statics)});
    addEmptyRow(viewer);
}

void addTitleHead(tyxReportViewer& viewer, const tyxString& title, ReportStyle style)
{
    addReportRow(viewer, {reportCell(title, 100, reportAlign::centre, reportFormat::text, style)});
    addEmptyRow(viewer);
}

// The foot and the two styles keep their defaults. A caller that wants a total sets footer and
// footerFormat on the returned column.
ReportColumn reportColumn(const tyxString& heading, int width, int alignment, const tyxString& field, int format,
                          int dataAlignment)
{
    ReportColumn made;
    made.heading = heading;
    made.width = width;
    made.alignment = alignment;
    made.field = field;
    made.format = format;
    made.dataAlignment = dataAlignment;
    return made;
}

// Works on its own copy, so the caller's columns stay as they were. Only headings change; data
// rows keep dataStyle.
std::vector<ReportColumn> withHeadingStyle(std::vector<ReportColumn> columns, ReportStyle style)
{
    for (ReportColumn& column : columns)
        column.headingStyle = style;
    return columns;
}

void addFigureRow(tyxReportViewer& viewer, const tyxString& label, const tyxString& amount, int format)
{
    // The widths 50, 15 and 35 add up to 100, so the amounts of successive rows end at the same
    // place, 65 hundredths across.
    addReportRow(viewer, {reportCell(label, 50, reportAlign::right, reportFormat::text, ReportStyle::statics),
                          reportCell(amount, 15, reportAlign::right, format, ReportStyle::statics),
                          reportCell(tyxString(), 35, reportAlign::right, reportFormat::text, ReportStyle::statics)});
}

void addListing(tyxReportViewer& viewer, const std::vector<ReportColumn>& columns, bool withTotals,
                const ReportQuery& query)
{
    std::vector<PrintCell> headings;
    // Headings, foot cells and data columns take their widths from the same list in the same
    // order, which keeps them lined up.
    for (const ReportColumn& column : columns)
        headings.push_back(
            reportCell(column.heading, column.width, column.alignment, reportFormat::text, column.headingStyle));
    addReportRow(viewer, headings);
    addRuleRow(viewer);
    if (withTotals) {
        // Two foot rows: the first is only a rule, the second takes the cells added in the loop. A
        // column without a total still adds an empty cell, so the later totals stay under their
        // own headings.
        viewer.addFooterRow(0, 0, 1);
        viewer.addFooterRow(0, 0, 0);
        for (const ReportColumn& column : columns) {
            const PrintCell c =
                reportCell(column.footer, column.width, column.alignment, column.footerFormat, ReportStyle::statics);
            viewer.addFooterCell(c.text, c.relativeWidth, c.alignment, c.valueType, c.background, c.textColor,
                                 c.fontFace, c.fontSize, c.bold, c.italic, c.boxed, c.underlined);
        }
    }
    viewer.setDataRowLayout(0, 0, 0);
    for (const ReportColumn& column : columns) {
        // Any negative dataAlignment means the heading's. A centred heading over right-aligned
        // amounts needs reportAlign::right given explicitly.
        const int alignment = column.dataAlignment < 0 ? column.alignment : column.dataAlignment;
        const PrintCell c = reportCell(column.field, column.width, alignment, column.format, column.dataStyle);
        viewer.addDataColumn(c.text, c.relativeWidth, c.alignment, c.valueType, c.background, c.textColor,
                             c.fontFace, c.fontSize, c.bold, c.italic, c.boxed, c.underlined);
    }
    // The values travel apart from the statement, in the order of its question marks.
    viewer.setQuery(query.sql, query.parameters);
}

// Comes last in a builder: head, listing and field defaults must already be in the viewer.
void showReport(tyxReportViewer& viewer, tyxComponent* parent, const tyxString& title)
{
    viewer.setPreviewTitle(title);
    viewer.showPreview(parent);
}

void addPrintedHead(tyxLinePrinter& printer, const tyxString& title, const tyxString& from, const tyxString& to)
{
    // The counterpart of addReportRow for the printer's page header. An empty cell list gives a
    // blank line, or a rule when the separator is 1.
    auto line = [&printer](const std::vector<PrintCell>& cells, int separator) {
        printer.addHeaderLine(0, 0, separator);
        for (const PrintCell& c : cells)
            printer.addHeaderCell(c.text, c.relativeWidth, c.alignment, c.valueType, c.background, c.textColor,
                                  c.fontFace, c.fontSize, c.bold, c.italic, c.boxed, c.underlined);
    };
    line({reportCell(title, 100, reportAlign::centre, reportFormat::text, ReportStyle::title)}, 0);
    line({}, 0);
    line({reportCell(periodText(from, to), 100, reportAlign::right, reportFormat::text, ReportStyle::statics)}, 0);
    line({}, 0);
    line({}, 1);
    line({}, 0);
}

// One call prints one complete line: begin, cells, print. It belongs between a successful
// startDocument and finishPrintedReport.
void printReportLine(tyxLinePrinter& printer, const std::vector<PrintCell>& cells)
{
    printer.beginLine(0, 0, 0);
    for (const PrintCell& c : cells)
        printer.addCell(c.text, c.relativeWidth, c.alignment, c.valueType, c.background, c.textColor, c.fontFace,
                        c.fontSize, c.bold, c.italic, c.boxed, c.underlined);
    printer.printLine();
}

void printRuleLine(tyxLinePrinter& printer)
{
    printer.beginLine(0, 0, 1);
    printer.printLine();
}

bool finishPrintedReport(tyxLinePrinter& printer, tyxComponent* parent)
{
    // Only 1 counts as success; any other result is a failure, reported with the printer's last
    // error when there is a parent. The return value tells the caller either way.
    if (printer.endDocument() == 1)
        return true;
    if (parent != nullptr)
        parent->showErrorMessage(printer.getLastError(), u"Print Error");
    return false;
}
