#pragma once
#include "framework/core/tyxColor.h"
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/ui/PrintJob.h"
#include "framework/ui/tyxGraphics.h"

class tyxDrawable;

#include <vector>

// One cell of a printed line.
struct PrintCell {
    tyxString spareText;
    tyxString text;
    int relativeWidth = 1; // share of the line's width
    int alignment = 0;     // as tyxDrawable::drawText
    tyxColor background{255, 255, 255};
    tyxColor textColor{0, 0, 0};
    tyxString fontFace{u"Arial"};
    int fontSize = 9; // points
    int bold = 0;
    int italic = 0;
    int boxed = 0;
    int underlined = 0; // not read when boxed
    int valueType = 1;  // see formatValueByType
};

struct PrintLine {
    int boxed = 0;
    int underlined = 0;
    int separator = 0;
    std::vector<PrintCell> cells;
};

// Prints a document as lines of cells on the printer the user picks in the print
// dialog, with header lines at the top and footer lines at the bottom of every page and
// page breaks where the next body line does not fit. Units are printer dots.
class tyxLinePrinter {
public:
    tyxLinePrinter();
    virtual ~tyxLinePrinter();
    tyxLinePrinter(const tyxLinePrinter&) = delete;
    tyxLinePrinter& operator=(const tyxLinePrinter&) = delete;

    void addHeaderLine(int boxed, int underlined, int separator);
    void addFooterLine(int boxed, int underlined, int separator);
    void addHeaderCell(const tyxString& text, int relativeWidth, int alignment, int valueType,
                       const tyxColor& background, const tyxColor& textColor, const tyxString& face, int size,
                       int bold, int italic, int boxed, int underlined);
    void addFooterCell(const tyxString& text, int relativeWidth, int alignment, int valueType,
                       const tyxColor& background, const tyxColor& textColor, const tyxString& face, int size,
                       int bold, int italic, int boxed, int underlined);
    void addCell(const tyxString& text, int relativeWidth, int alignment, int valueType, const tyxColor& background,
                 const tyxColor& textColor, const tyxString& face, int size, int bold, int italic, int boxed,
                 int underlined);
    void beginLine(int boxed, int underlined, int separator);
    int printLine();
    int printEmptyLine();
    int printSeparatorLine();

    // Shows the print dialog once; false when cancelled or the printout cannot be made.
    bool startDocument();
    // 1 when printed (or nothing was started); 0 when the printout could not be written,
    // kept or submitted (see getLastError).
    int endDocument();

    int isStarted() const { return started; }
    const tyxRect& getArea() const { return area; }
    int getCurrentY() const { return currentY; }
    int getBodyBottom() const { return bodyBottom; }
    // The width each cell of the line gets.
    std::vector<int> cellWidths(const PrintLine& line) const;
    int lineHeight(const std::vector<PrintCell>& cells);
    // The width text takes in a font on the chosen printer, so a caller can break a long
    // text into lines that fit a cell; meaningful once started.
    int textWidth(const tyxString& text, const tyxString& face, int size, int bold);

    // Drawing a line on any drawing context, so a screen preview looks like the paper.
    // Draws the cells side by side across width from left, then the line's decoration;
    // height gets the line's height (the tallest of its cells' fonts, "Arial" 9 for a
    // line without cells).
    static void drawLine(tyxDrawable& drawable, int y, int left, int width, const PrintLine& line, int& height);
    static int measureLineHeight(tyxDrawable& drawable, const std::vector<PrintCell>& cells);
    static std::vector<int> cellWidths(const PrintLine& line, int width);
    tyxString getOutputFile() const { return job.getOutputFile(); }
    tyxString getLastError() const { return job.getLastError(); }

private:
    static PrintCell makeCell(const tyxString& text, int relativeWidth, int alignment, int valueType,
                              const tyxColor& background, const tyxColor& textColor, const tyxString& face, int size,
                              int bold, int italic, int boxed, int underlined);
    int printBodyLine(const PrintLine& line);
    int drawLine(const PrintLine& line, int y);

    std::vector<PrintLine> headerLines;
    std::vector<PrintLine> footerLines;
    PrintLine current;
    int started = 0;
    int pageOpen = 0;
    PrintJob job;
    tyxGraphics graphics;
    tyxRect area;
    int bodyBottom = 0;
    int currentY = 0;
};
