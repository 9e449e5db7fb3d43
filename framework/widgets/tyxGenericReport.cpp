/*
 * Prints a table row by row: printRow draws each row's cells at currentY at once, while the page
 * head, captions and footer are added by drawPageFrame when the page closes. The flags
 * documentStarted, pageStarted and columnsLaidOut record how far the output has got, so printRow
 * can open whatever is still needed. startPage measures the page and sets the rectangles that both
 * the rows and the frame are drawn by. A failure to open a document or page puts the flags back to
 * idle, with the reason in lastError.
 */
#include "framework/widgets/tyxGenericReport.h"

#include "framework/core/tyxApplication.h"
#include "framework/core/tyxPrinterRecord.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/LanguageService.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"

#include <algorithm>
#include <cstdint>

namespace {

const tyxColor black{0, 0, 0};
// Bounds the padding done by one setCell call; a longer gap is filled over several calls.
constexpr int maxBlanksPerCall = 1000;

// Below the next row's bottom this far above the footer band a row starts a new page.
constexpr int footerGap = 20;

// The rectangle right below another one: (x, bottom + 1, width, height).
tyxRect below(const tyxRect& above, int width, int height)
{
    return tyxRect(above.x, above.getBottom() + 1, width, height);
}

} // namespace

tyxGenericReport::tyxGenericReport() { typeName = u"tyxGenericReport"; }

tyxGenericReport::~tyxGenericReport()
{
    // The printer member still exists in the destructor body, so a started document can be
    // finished here.
    clear();
}

void tyxGenericReport::setTitles(const tyxString& top, const tyxString& titleText, const tyxString& bottom)
{
    topText = top;
    title = translate(titleText);
    bottomText = bottom;
}

void tyxGenericReport::setHeaderText(int which, const tyxString& text)
{
    // Callers count from 1 and the array from 0, so 4 fills headerTexts[3].
    if (which >= 1 && which <= 4)
        headerTexts[which - 1] = text;
}

void tyxGenericReport::addColumn(const tyxString& caption, int relativeWidth, int columnAlignment)
{
    tyxGenericReportItem item;
    item.caption = caption;
    item.relativeWidth = relativeWidth;
    item.alignment = columnAlignment;
    // Positions come from layoutColumns, which printRow runs once per page, so a column added
    // after a page's first row has no width until the next page.
    columns.push_back(item);
}

void tyxGenericReport::setCell(const tyxString& caption, const tyxString& text)
{
    const auto found = std::find_if(columns.begin(), columns.end(), [&](const tyxGenericReportItem& column) {
        return column.caption.equalsIgnoreCase(caption);
    });
    if (found == columns.end())
        return;
    // Pads to the full column count, not just to the column found: with four columns and no cells,
    // setting the second leaves blank, text, blank, blank.
    for (int added = 0; cells.size() < columns.size() && added < maxBlanksPerCall; ++added)
        cells.push_back(u" ");
    const std::size_t position = static_cast<std::size_t>(found - columns.begin());
    // The padding limit can stop before this position, so the index is checked again.
    if (position < cells.size())
        cells[position] = text;
}

void tyxGenericReport::layoutColumns(int left, int width)
{
    // Widths are shares: a negative one counts as none, and when none is given at all
    // every column gets an equal share rather than a division by zero.
    std::int64_t sum = 0;
    for (const tyxGenericReportItem& column : columns)
        sum += std::max(column.relativeWidth, 0);
    int x = left;
    for (tyxGenericReportItem& column : columns) {
        const std::int64_t share = sum > 0 ? std::max(column.relativeWidth, 0) : 1;
        const std::int64_t total = sum > 0 ? sum : static_cast<std::int64_t>(columns.size());
        // The product is formed in 64 bits before dividing. Shares 30 and 10 over 400 pixels from
        // x 50 give 50 to 349 and 350 to 449; three equal shares of 100 pixels get 33 each and
        // leave one blank.
        const int columnWidth = static_cast<int>(share * width / total);
        column.left = x;
        column.right = x + columnWidth - 1;
        x += columnWidth;
    }
    columnsLaidOut = 1;
}

bool tyxGenericReport::startDocument()
{
    // Lets startPage call this for each page: only the first call opens the printer, and the page
    // number carries on.
    if (documentStarted)
        return true;
    if (!printer.open(u"")) {
        lastError = printer.getLastError();
        return false;
    }
    if (!printer.startDocument()) {
        lastError = printer.getLastError();
        printer.abortDocument();
        return false;
    }
    // State is reset only once the document has really started, so a cancelled dialog leaves the
    // previous output file name in place.
    documentStarted = 1;
    pageNumber = 1;
    outputFile = tyxString();
    lastError = tyxString();
    return true;
}

bool tyxGenericReport::startPage()
{
    if (!startDocument())
        return false;
    if (!printer.startPage()) {
        // Nothing marks a half-made document as usable: the report goes idle.
        lastError = printer.getLastError();
        printer.abortDocument();
        documentStarted = 0;
        return false;
    }
    tyxPrinterRecord settings;
    theApplication().getReportPrinterSettings(settings); // without one the margins stay 5
    printer.getPrintableArea(pageArea, static_cast<int>(settings.marginLeft), static_cast<int>(settings.marginTop),
                             static_cast<int>(settings.marginRight), static_cast<int>(settings.marginBottom));
    printer.setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    // The text height depends on the current font, so the font is set first; the 4 extra pixels
    // are spacing.
    lineHeight = printer.getTextHeight(u"AAA") + 4;
    layoutPage();
    currentY = captionRow.getBottom() + lineHeight;
    pageStarted = 1;
    // The new page area may differ from the last one, so the column positions count as stale.
    columnsLaidOut = 0;
    return true;
}

void tyxGenericReport::layoutPage()
{
    const tyxRect& p = pageArea;
    const int l = lineHeight;
    topLine = tyxRect(p.x, p.y + l, p.width, l);
    headerLines[0] = below(topLine, p.width / 2, l);
    for (int i = 1; i < 4; ++i)
        headerLines[i] = below(headerLines[i - 1], p.width / 2, l);
    titleBlock = tyxRect(p.x, headerLines[3].getBottom() + l, p.width, 2 * l);
    // Starts on the title block's bottom pixel row, so the rules of the two blocks fall on the
    // same line.
    captionRow = tyxRect(p.x, titleBlock.getBottom(), p.width, l);
    // The foot is placed upwards from the page bottom. With a bottom of 999 and a line height of
    // 20, the page number is at 959, the bottom text at 919 and the footer band at 879.
    pageNumberLine = tyxRect(p.x, p.getBottom() - 2 * l, p.width, l);
    bottomTextLine = tyxRect(p.x, pageNumberLine.y - 2 * l, p.width, l);
    footerBand = tyxRect(p.x, bottomTextLine.y - 2 * l, p.width, l);
}

bool tyxGenericReport::printRow()
{
    if (!pageStarted && !startPage())
        return false;
    if (!columnsLaidOut)
        layoutColumns(pageArea.x, pageArea.width);
    // Tests the row's last pixel row. With a line height of 20 and the band at 879 the limit is
    // 859, so a row at 840 still fits and one at 841 moves to a new page.
    if (currentY + lineHeight - 1 > footerBand.y - footerGap) {
        // Must run before pageStarted is cleared and pageNumber is raised, because it checks the
        // one and prints the other.
        drawPageFrame();
        printer.endPage();
        pageStarted = 0;
        ++pageNumber;
        if (!startPage())
            return false;
        // The row is then drawn without a second fit test, so a break happens at most once per
        // call.
        layoutColumns(pageArea.x, pageArea.width);
    }
    printer.setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    printer.setForegroundColor(black);
    // Columns added since the last setCell have no cell yet, and those are skipped.
    const std::size_t count = std::min(cells.size(), columns.size());
    for (std::size_t i = 0; i < count; ++i) {
        const tyxGenericReportItem& column = columns[i];
        printer.drawText(cells[i], tyxRect(column.left, currentY, column.right - column.left + 1, lineHeight),
                         column.alignment, 1, 1);
    }
    // Consecutive rows share one pixel row.
    currentY += lineHeight - 1;
    return true;
}

void tyxGenericReport::drawRule(const tyxRect& rect, int y)
{
    // The end point of a line is not drawn: one past the right edge reaches it.
    printer.drawLineWithColor(rect.x, y, rect.getRight() + 1, y, black);
}

void tyxGenericReport::drawPageFrame()
{
    if (!documentStarted || !pageStarted)
        return;
    printer.setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    printer.setForegroundColor(black);
    printer.drawText(topText, topLine, 4, 1, 1);
    for (int i = 0; i < 4; ++i)
        printer.drawText(headerTexts[i], headerLines[i], 4, 1, 1);
    printer.drawText(title, titleBlock, 4, 1, 1);
    // Captions use the same left and right as the cells, which keeps them aligned with the rows
    // below.
    for (const tyxGenericReportItem& column : columns)
        printer.drawText(column.caption,
                         tyxRect(column.left, captionRow.y, column.right - column.left + 1, captionRow.height),
                         column.alignment, 1, 1);
    printer.drawText(tyxString::fromInt(pageNumber), pageNumberLine, 4, 1, 1);
    printer.drawText(bottomText, bottomTextLine, 4, 1, 1);
    for (const tyxRect* rect : {&titleBlock, &captionRow, &footerBand}) {
        drawRule(*rect, rect->y);
        drawRule(*rect, rect->getBottom());
    }
}

void tyxGenericReport::endDocument()
{
    if (documentStarted) {
        if (pageStarted) {
            drawPageFrame();
            printer.endPage();
        }
        // The output file is asked for only after a successful end; a failed end discards the
        // document and keeps the reason.
        if (printer.endDocument()) {
            outputFile = printer.getOutputFile();
        } else {
            lastError = printer.getLastError();
            printer.abortDocument();
        }
    }
    documentStarted = 0;
    pageStarted = 0;
    columnsLaidOut = 0;
}

void tyxGenericReport::clear()
{
    // Must come before the columns are removed, since closing the last page draws their captions.
    endDocument();
    columns.clear();
    cells.clear();
}

void tyxGenericReport::paint(tyxDrawable* drawable, const tyxRect& rect)
{
    if (drawable == nullptr)
        return;
    drawable->fillBackground(rect);
    drawable->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
}

void tyxGenericReport::mousePressed(MouseEvent&)
{
    setFocusedComponent(this);
}

void tyxGenericReport::mouseDoubleClicked(MouseEvent&)
{
    setFocusedComponent(this);
}
