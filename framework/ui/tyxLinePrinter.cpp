#include "framework/ui/tyxLinePrinter.h"

#include "framework/ui/PrintedValueFormat.h"
#include "framework/ui/tyxPrintDialog.h"

#include <algorithm>

namespace {

const tyxColor ruleColor{158, 158, 158};

} // namespace

tyxLinePrinter::tyxLinePrinter() = default;

tyxLinePrinter::~tyxLinePrinter()
{
    endDocument();
}

PrintCell tyxLinePrinter::makeCell(const tyxString& text, int relativeWidth, int alignment, int valueType,
                                   const tyxColor& background, const tyxColor& textColor, const tyxString& face,
                                   int size, int bold, int italic, int boxed, int underlined)
{
    PrintCell cell;
    cell.text = text;
    cell.relativeWidth = relativeWidth;
    cell.alignment = alignment;
    cell.valueType = valueType;
    cell.background = background;
    cell.textColor = textColor;
    cell.fontFace = face;
    cell.fontSize = size;
    cell.bold = bold;
    cell.italic = italic;
    cell.boxed = boxed;
    cell.underlined = underlined;
    return cell;
}

void tyxLinePrinter::addHeaderLine(int boxed, int underlined, int separator)
{
    headerLines.push_back(PrintLine{boxed, underlined, separator, {}});
}

void tyxLinePrinter::addFooterLine(int boxed, int underlined, int separator)
{
    footerLines.push_back(PrintLine{boxed, underlined, separator, {}});
}

void tyxLinePrinter::addHeaderCell(const tyxString& text, int relativeWidth, int alignment, int valueType,
                                   const tyxColor& background, const tyxColor& textColor, const tyxString& face,
                                   int size, int bold, int italic, int boxed, int underlined)
{
    if (!headerLines.empty())
        headerLines.back().cells.push_back(makeCell(text, relativeWidth, alignment, valueType, background, textColor,
                                                    face, size, bold, italic, boxed, underlined));
}

void tyxLinePrinter::addFooterCell(const tyxString& text, int relativeWidth, int alignment, int valueType,
                                   const tyxColor& background, const tyxColor& textColor, const tyxString& face,
                                   int size, int bold, int italic, int boxed, int underlined)
{
    if (!footerLines.empty())
        footerLines.back().cells.push_back(makeCell(text, relativeWidth, alignment, valueType, background, textColor,
                                                    face, size, bold, italic, boxed, underlined));
}

void tyxLinePrinter::addCell(const tyxString& text, int relativeWidth, int alignment, int valueType,
                             const tyxColor& background, const tyxColor& textColor, const tyxString& face, int size,
                             int bold, int italic, int boxed, int underlined)
{
    current.cells.push_back(makeCell(text, relativeWidth, alignment, valueType, background, textColor, face, size,
                                     bold, italic, boxed, underlined));
}

void tyxLinePrinter::beginLine(int boxed, int underlined, int separator)
{
    current.boxed = boxed;
    current.underlined = underlined;
    current.separator = separator;
    current.cells.clear();
}

int tyxLinePrinter::printLine()
{
    const int printed = printBodyLine(current);
    current.cells.clear();
    return printed;
}

int tyxLinePrinter::printEmptyLine()
{
    beginLine(0, 0, 0);
    return printBodyLine(current);
}

int tyxLinePrinter::printSeparatorLine()
{
    beginLine(0, 0, 1);
    const int printed = printBodyLine(current);
    current.cells.clear();
    return printed;
}

bool tyxLinePrinter::startDocument()
{
    if (started)
        return true;
    tyxString printer;
    if (!tyxPrintDialog::choosePrinter(printer))
        return false;
    if (!job.open(printer))
        return false;
    job.setDocumentName(u"tyxLinePrinter");
    graphics.getNativeGraphic()->attachDC(job.getSurface());
    // The sheet itself: the printout has no unprintable border.
    const int width = job.getPageWidth();
    const int height = job.getPageHeight();
    const int marginX = width * 5 / 100;
    const int marginY = height * 5 / 100;
    area = tyxRect(marginX, marginY, width - 2 * marginX, height - 2 * marginY);
    currentY = 0;
    pageOpen = 0;
    started = 1;
    return true;
}

int tyxLinePrinter::endDocument()
{
    if (!started)
        return 1;
    if (pageOpen) {
        if (!current.cells.empty())
            printLine();
        job.endPage();
    }
    const bool printed = job.finish();
    graphics.getNativeGraphic()->releaseMemory();
    started = 0;
    pageOpen = 0;
    return printed ? 1 : 0;
}

int tyxLinePrinter::lineHeight(const std::vector<PrintCell>& cells)
{
    return measureLineHeight(graphics, cells);
}

int tyxLinePrinter::textWidth(const tyxString& text, const tyxString& face, int size, int bold)
{
    graphics.setFont(face, size, bold, 0, 0);
    return graphics.getTextWidth(text);
}

int tyxLinePrinter::measureLineHeight(tyxDrawable& drawable, const std::vector<PrintCell>& cells)
{
    if (cells.empty()) {
        drawable.setFont(u"Arial", 9, 0, 0, 0);
        return drawable.getTextHeight(u"AAA");
    }
    int height = 0;
    for (const PrintCell& cell : cells) {
        drawable.setFont(cell.fontFace, cell.fontSize, cell.bold, cell.italic, 0);
        height = std::max(height, drawable.getTextHeight(u"AAA"));
    }
    return height;
}

std::vector<int> tyxLinePrinter::cellWidths(const PrintLine& line) const
{
    return cellWidths(line, area.width);
}

std::vector<int> tyxLinePrinter::cellWidths(const PrintLine& line, int width)
{
    std::vector<int> widths;
    long long total = 0;
    for (const PrintCell& cell : line.cells)
        total += cell.relativeWidth;
    const int count = static_cast<int>(line.cells.size());
    for (const PrintCell& cell : line.cells) {
        // Widths that add up to nothing cannot be shared out by them: equal shares.
        if (total <= 0)
            widths.push_back(count > 0 ? width / count : 0);
        else
            widths.push_back(static_cast<int>(static_cast<long long>(width) * cell.relativeWidth / total));
    }
    return widths;
}

int tyxLinePrinter::printBodyLine(const PrintLine& line)
{
    if (!started)
        return 0;
    if (pageOpen) {
        const int height = lineHeight(line.cells);
        if (currentY + height > bodyBottom) {
            job.endPage();
            pageOpen = 0;
        }
    }
    if (!pageOpen) {
        pageOpen = 1;
        int y = area.y;
        for (const PrintLine& header : headerLines)
            y += drawLine(header, y);
        bodyBottom = area.y + area.height - 1;
        for (auto footer = footerLines.rbegin(); footer != footerLines.rend(); ++footer) {
            const int height = lineHeight(footer->cells);
            drawLine(*footer, bodyBottom - height);
            bodyBottom -= height;
        }
        currentY = y;
    }
    currentY += drawLine(line, currentY);
    return 1;
}

namespace {

// The text as it fits width in the cell's font: the font made smaller a point at a time
// down to half its size (not below 5 points), then the text cut with an ellipsis.
// Leaves the font it chose selected.
tyxString fittedText(tyxDrawable& drawable, const PrintCell& cell, const tyxString& text, int width)
{
    const int floor = std::min(cell.fontSize, std::max(5, cell.fontSize / 2));
    int size = cell.fontSize;
    while (size > floor && drawable.getTextWidth(text) > width)
        drawable.setFont(cell.fontFace, --size, cell.bold, cell.italic, 0);
    if (drawable.getTextWidth(text) <= width)
        return text;
    std::u16string kept(text.view());
    while (!kept.empty()) {
        kept.pop_back();
        // Never half of a pair of surrogates.
        if (!kept.empty() && kept.back() >= 0xD800 && kept.back() < 0xDC00)
            kept.pop_back();
        while (!kept.empty() && kept.back() == u' ')
            kept.pop_back();
        const tyxString cut(std::u16string_view(kept + u"\u2026"));
        if (drawable.getTextWidth(cut) <= width)
            return cut;
    }
    return tyxString();
}

} // namespace

int tyxLinePrinter::drawLine(const PrintLine& line, int y)
{
    int height = 0;
    drawLine(graphics, y, area.x, area.width, line, height);
    return height;
}

void tyxLinePrinter::drawLine(tyxDrawable& drawable, int y, int left, int width, const PrintLine& line, int& height)
{
    height = measureLineHeight(drawable, line.cells);
    if (!line.cells.empty()) {
        const std::vector<int> widths = cellWidths(line, width);
        int x = left;
        for (std::size_t i = 0; i < line.cells.size(); ++i) {
            const PrintCell& cell = line.cells[i];
            drawable.setFont(cell.fontFace, cell.fontSize, cell.bold, cell.italic, 0);
            const tyxRect box(x, y, widths[i], drawable.getTextHeight(u"AAA"));
            drawable.fillRectWithColor(box, cell.background);
            drawable.setForegroundColor(cell.textColor);
            // A text wider than its column is fitted into it, a little apart from the
            // neighbours' texts, never drawn over them.
            const int padding = std::min(std::max(1, box.height / 6), std::max(0, (box.width - 1) / 2));
            tyxRect inner(box.x + padding, box.y, box.width - 2 * padding, box.height);
            // drawText's box stops a pixel short of the rectangle's right edge: that is the room.
            const tyxString shown =
                fittedText(drawable, cell, formatValueByType(cell.text, cell.valueType, 2), inner.width - 1);
            // A smaller font stands on the line's foot, as the rest of the line does.
            const int smaller = drawable.getTextHeight(u"AAA");
            inner.y += box.height - smaller;
            inner.height = smaller;
            drawable.drawText(shown, inner, cell.alignment, 1, 1);
            if (cell.boxed)
                drawable.drawRectOutlineWithColor(box, ruleColor);
            else if (cell.underlined)
                drawable.drawLineWithColor(box.x, box.y + box.height - 1, box.x + box.width, box.y + box.height - 1,
                                           ruleColor);
            x += widths[i];
        }
    }
    if (line.boxed)
        drawable.drawRectOutlineWithColor(tyxRect(left, y, width, height), ruleColor);
    else if (line.underlined)
        drawable.drawLineWithColor(left, y + height, left + width, y + height, ruleColor);
    else if (line.separator)
        drawable.drawLineWithColor(left, y + height / 2, left + width, y + height / 2, ruleColor);
}
