#pragma once
#include "framework/core/tyxColor.h"
#include "framework/core/tyxProperty.h"
#include "framework/core/tyxString.h"
#include "framework/database/SqlParameter.h"
#include "framework/ui/tyxActionHandler.h"
#include "framework/ui/tyxComponent.h"
#include "framework/ui/tyxLinePrinter.h"
#include "framework/ui/tyxTimer.h"
#include "framework/ui/tyxTimerHandler.h"
#include "framework/ui/tyxToolBar.h"
#include "framework/widgets/tyxFileDB.h"

#include <cstdint>
#include <memory>
#include <vector>

class ReadOnlyCursor;

// A report shown page by page in a modal preview and printed through the line printer,
// so it looks the same on screen and on paper. A report builder describes three layers
// and then shows it:
//
//     tyxReportViewer viewer;
//     viewer.addRow(0, 0, 0);                  // static rows: top of every page
//     viewer.addCell(u"Payments", 1, 4, 1, ...);
//     viewer.addFooterRow(0, 1, 0);            // footer rows: bottom of every page
//     viewer.addFooterCell(u"Total 12.00", ...);
//     viewer.addDataColumn(u"Amount", 1, 2, 18, ...); // one cell per query field
//     viewer.setQuery(u"SELECT ... WHERE PaymentDate BETWEEN ? AND ?", {from, to});
//     viewer.showPreview(this);
//
// showPreview runs the query once and spools its rows into the page store, one tagged
// record per row (see TaggedRecordText.h); a paint and a print read only the records
// they draw. Every value of the query is bound, never pasted into the statement.
//
// So that a long report opens at once, only the first rows are spooled before the
// preview opens; the rest follow in slices on a timer of the preview's loop. A page
// beyond the spooled rows spools on to it, "Last Page" and "Print" finish the spool, and
// the cursor closes when the rows end or the preview closes.
class tyxReportViewer : public tyxComponent, public tyxActionHandler, public tyxTimerHandler {
public:
    static constexpr int printCommand = 1001;
    static constexpr int firstPageCommand = 1002;
    static constexpr int nextPageCommand = 1003;
    static constexpr int prevPageCommand = 1004;
    static constexpr int lastPageCommand = 1005;
    static constexpr int closeCommand = 1006;
    // Rows spooled before the preview opens: a few pages of the preview. A grouped report
    // makes each of its rows from many, so more would hold the preview back (a page drawn
    // past them spools on to it).
    static constexpr int firstSliceRows = 100;
    // Rows spooled on each tick: a few milliseconds' work, so input keeps its pace.
    static constexpr int sliceRows = 2000;

    tyxReportViewer();
    ~tyxReportViewer() override; // the store's files go with it

    // Cell parameters, in order: text (a data column's query field name), relative width,
    // alignment (0 left, 2 right, 4 centred), format type (as the line printer's value
    // type), background, text colour, font face, font size in points, bold, italic,
    // boxed, underlined.
    void addRow(int boxed, int underlined, int separator);
    // Ignored before the first addRow.
    void addCell(const tyxString& text, int relativeWidth, int alignment, int formatType, const tyxColor& background,
                 const tyxColor& textColor, const tyxString& fontFace, int fontSize, int bold, int italic, int boxed,
                 int underlined);
    void addFooterRow(int boxed, int underlined, int separator);
    // Ignored before the first addFooterRow.
    void addFooterCell(const tyxString& text, int relativeWidth, int alignment, int formatType,
                       const tyxColor& background, const tyxColor& textColor, const tyxString& fontFace, int fontSize,
                       int bold, int italic, int boxed, int underlined);
    void addDataColumn(const tyxString& field, int relativeWidth, int alignment, int formatType,
                       const tyxColor& background, const tyxColor& textColor, const tyxString& fontFace, int fontSize,
                       int bold, int italic, int boxed, int underlined);
    // The decoration of data rows on screen; printed rows carry none.
    void setDataRowLayout(int boxed, int underlined, int separator);
    // A statement without values; an empty one makes a report without data rows.
    void setQuery(const tyxString& sql);
    // A statement whose "?" markers take the values in order (copied here).
    void setQuery(const tyxString& sql, const SqlParameters& parameters);
    // Shown for a field the query leaves empty; the first default of a field wins, and
    // an empty field name or text adds nothing.
    void setFieldDefault(const tyxString& field, const tyxString& text);
    // The preview window's title (empty by default).
    void setPreviewTitle(const tyxString& text) { previewTitle = text; }
    const tyxString& getPreviewTitle() const { return previewTitle; }
    // Spools the rows and runs the preview dialog over opener; only the first call does.
    void showPreview(tyxComponent* opener);
    // Prints the whole report (the toolbar's Print), finishing the spool first. Refused
    // when the preview closed before the rows ended: the rest can no longer be read.
    void print();

    bool isPreviewShown() const { return previewShown != 0; }
    // True while rows are still to be read (only while the preview is open).
    bool isSpooling() const { return spoolCursor != nullptr; }
    // True when the preview closed before every row was read.
    bool isSpoolCut() const { return spoolCut; }
    std::int64_t getFirstRow() const { return firstRow; }
    std::int64_t getLastShownRow() const { return lastShownRow; }
    std::int64_t getRowsPerPage() const { return rowsPerPage; }
    std::int64_t getRecordCount() const { return pageStore.getRecordCount(storeName); }
    const std::vector<PrintLine>& getStaticRows() const { return staticRows; }
    const std::vector<PrintLine>& getFooterRows() const { return footerRows; }
    const PrintLine& getDataRow() const { return dataRow; }
    const std::vector<tyxProperty>& getFieldDefaults() const { return fieldDefaults; }
    const tyxString& getQuery() const { return query; }
    const SqlParameters& getQueryParameters() const { return queryParameters; }
    tyxToolBar& getToolBar() { return toolbar; }
    tyxFileDB& getPageStore() { return pageStore; }
    const tyxString& getStoreName() const { return storeName; }
    // The file kept by the last print on "PDF".
    tyxString getOutputFile() const { return outputFile; }

    void paint(tyxDrawable* drawable, const tyxRect& rect) override;
    void actionPerformed(ActionEvent& event) override;
    // A tick of the spool timer: the next slice.
    void timerFired(std::int64_t timerId) override;

    // Event handlers.
    void mousePressed(MouseEvent& event) override;
    void mouseDoubleClicked(MouseEvent& event) override;
    void mouseWheel(MouseEvent& event) override;
    void keyUp(KeyEvent& event) override;
    void keyDown(KeyEvent& event) override;
    void keyPageUp(KeyEvent& event) override;
    void keyPageDown(KeyEvent& event) override;
    void keyHome(KeyEvent& event) override;
    void keyEnd(KeyEvent& event) override;
    void focusGained(FocusEvent& event) override;
    void focusLost(FocusEvent& event) override;

private:
    static PrintCell makeCell(const tyxString& text, int relativeWidth, int alignment, int formatType,
                              const tyxColor& background, const tyxColor& textColor, const tyxString& fontFace,
                              int fontSize, int bold, int italic, int boxed, int underlined);
    // Runs the query and opens the store; false, with the box shown, when it cannot run.
    bool startSpool(tyxComponent* opener);
    // Appends up to count more rows; the cursor closes when the rows end or fail.
    void spoolRows(std::int64_t count);
    // Spools until the store holds at least rows records or the rows end.
    void spoolTo(std::int64_t rows);
    // Spools every row left, under the wait cursor.
    void finishSpool();
    void closeSpool();
    // The box of a statement that failed part way, once.
    void showSpoolError();
    // Sets each data column's text from the stored record; false when it cannot be read.
    bool loadRecord(std::int64_t index);
    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();

    std::vector<PrintLine> staticRows;
    std::vector<PrintLine> footerRows;
    PrintLine dataRow; // its cells are the data columns; spare text = field name
    std::vector<tyxProperty> fieldDefaults;
    tyxToolBar toolbar;
    std::int64_t firstRow = 0;
    std::int64_t lastShownRow = -1;
    std::int64_t rowsPerPage = 0;
    int previewShown = 0;
    tyxString query;
    SqlParameters queryParameters;
    tyxFileDB pageStore;
    tyxString storeName{u"tyxReportViewer"};
    tyxString outputFile;
    tyxString previewTitle;
    // The query's cursor while rows are left to spool.
    std::unique_ptr<ReadOnlyCursor> spoolCursor;
    tyxTimer spoolTimer;
    // Where a failure's box goes: the opener before the preview opens, then the viewer.
    tyxComponent* errorOwner = nullptr;
    tyxString spoolError;
    bool spoolCut = false;
};
