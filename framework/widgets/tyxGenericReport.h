#pragma once
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/ui/tyxComponent.h"
#include "framework/ui/tyxPrinter.h"

#include <vector>

// A table printed as a paged columnar document: a page head (a top line, four header
// lines on the left half, a title block), column captions, one text line per row and a
// page number, on the printer chosen in the print dialog. The caller describes the
// columns once, then sets the cells of one row at a time and prints each row:
//
//     tyxGenericReport report;
//     report.setTitles(today, u"Customers", u"");
//     report.addColumn(u"Name", 30, 4);
//     for (each row) { report.setCell(u"Name", name); report.printRow(); }
//     report.clear(); // ends the document
//
// The first printRow opens the print dialog and starts the document; a page ends only
// when the next row does not fit above its footer band, or at the end, so each page's
// head, captions and number are drawn over the rows already on it. It is a component
// only by inheritance: nothing shows it on screen.
class tyxGenericReport : public tyxComponent {
public:
    class tyxGenericReportItem {
    public:
        virtual ~tyxGenericReportItem() = default;
        tyxString caption; // also the key by which cells are set
        int relativeWidth = 1;
        int alignment = 0; // 0 left, 2 right, 4 centred
        int left = 0;      // first pixel column on the page, set by the layout
        int right = -1;    // last pixel column on the page
    };

    tyxGenericReport();
    ~tyxGenericReport() override; // ends a document still printing

    // The title passes through the language dictionary before it is stored.
    void setTitles(const tyxString& top, const tyxString& title, const tyxString& bottom);
    // which 1 to 4; other values are ignored.
    void setHeaderText(int which, const tyxString& text);
    void addColumn(const tyxString& caption, int relativeWidth, int alignment);
    // The first column whose caption matches (ignoring case) gets the text; an unknown
    // caption does nothing. Missing cells before it become single blanks. A cell keeps
    // its text from row to row until set again.
    void setCell(const tyxString& caption, const tyxString& text);
    // False when the row was not printed: the dialog was cancelled or the printer refused
    // the document or a page (the report is then idle and the next row asks again).
    bool printRow();
    // Ends the document (printing it), then removes every column and cell.
    void clear();

    // Shares width pixels out from left by the relative widths, integer division per
    // column (the remainder stays blank at the right). printRow does it on every page.
    void layoutColumns(int left, int width);

    const std::vector<tyxGenericReportItem>& getColumns() const { return columns; }
    const std::vector<tyxString>& getCells() const { return cells; }
    tyxString getTitle() const { return title; }
    int getPageNumber() const { return pageNumber; }
    int getLineHeight() const { return lineHeight; }
    bool isDocumentStarted() const { return documentStarted != 0; }
    bool isPageStarted() const { return pageStarted != 0; }
    const tyxRect& getPageArea() const { return pageArea; }
    // The file kept by the last document ended on "PDF" (empty otherwise) and the reason
    // the last document could not be printed.
    tyxString getOutputFile() const { return outputFile; }
    tyxString getLastError() const { return lastError; }

    void paint(tyxDrawable* drawable, const tyxRect& rect) override;
    void mousePressed(MouseEvent& event) override;
    void mouseDoubleClicked(MouseEvent& event) override;

private:
    bool startDocument();
    bool startPage();
    void layoutPage();
    void drawPageFrame();
    void drawRule(const tyxRect& rect, int y);
    void endDocument();

    std::vector<tyxGenericReportItem> columns;
    std::vector<tyxString> cells;
    tyxString topText;
    tyxString headerTexts[4];
    tyxString title;
    tyxString bottomText;
    tyxPrinter printer;
    tyxRect pageArea;
    int lineHeight = 0;
    tyxRect topLine;
    tyxRect headerLines[4];
    tyxRect titleBlock;
    tyxRect captionRow;
    tyxRect footerBand;
    tyxRect bottomTextLine;
    tyxRect pageNumberLine;
    int currentY = 0;
    int pageNumber = 1;
    int documentStarted = 0;
    int pageStarted = 0;
    int columnsLaidOut = 0;
    tyxString outputFile;
    tyxString lastError;
};
