/*
 * Keeps a report's fixed rows and column layout in memory, copies its query rows into a page
 * store, and draws or prints them from there. After the builder calls, showPreview starts the
 * cursor, and spoolRows moves rows from cursor to store for the timer, a paint, a page step or a
 * print. Paint and print both fetch a row through loadRecord, which fills the cells of dataRow, so
 * that line holds one record at a time. Paint also works out rowsPerPage and lastShownRow, on
 * which the paging methods rely. A non-null spoolCursor means that reading has not ended.
 */
#include "framework/widgets/tyxReportViewer.h"

#include "framework/core/tyxApplication.h"
#include "framework/core/tyxFile.h"
#include "framework/database/IDatabase.h"
#include "framework/database/ReadOnlyCursor.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxWaitCursor.h"
#include "framework/widgets/TaggedRecordText.h"

#include <algorithm>

namespace {

// The preview closes on Escape too: without a window manager's close box nothing else would.
class PreviewDialog : public tyxDialog {
public:
    PreviewDialog() { setEscapeCancels(1); }
    void onCancel() override { dismiss(); }
};

constexpr int pageInset = 10;

tyxString imagePath(const char16_t* file)
{
    return theApplication().getImagesFolder() + pathSeparator() + file;
}

} // namespace

tyxReportViewer::tyxReportViewer()
{
    typeName = u"tyxReportViewer";
    paintsOwnBackground = true;
    toolbar.addButton(u"Print", printCommand, imagePath(u"print.gif"), 1, 2, 0);
    toolbar.addSpace(200);
    toolbar.addButton(u"First Page", firstPageCommand, imagePath(u"pagefirst.gif"), 1, 2, 0);
    toolbar.addButton(u"Prev Page", prevPageCommand, imagePath(u"pageprev.gif"), 1, 2, 0);
    toolbar.addButton(u"Next Page", nextPageCommand, imagePath(u"pagenext.gif"), 1, 2, 0);
    toolbar.addButton(u"Last Page", lastPageCommand, imagePath(u"pagelast.gif"), 1, 2, 0);
    // A till without a window manager has no close box.
    toolbar.addSpace(200);
    toolbar.addButton(u"Close", closeCommand, imagePath(u"close.gif"), 1, 2, 0);
    toolbar.setActionHandler(this);
}

// Defined here, where ReadOnlyCursor is a complete type: the header only declares it, and
// unique_ptr cannot delete an incomplete type.
tyxReportViewer::~tyxReportViewer() = default;

PrintCell tyxReportViewer::makeCell(const tyxString& text, int relativeWidth, int align, int formatType,
                                    const tyxColor& fill, const tyxColor& textColor, const tyxString& fontFace,
                                    int size, int bold, int italic, int boxed, int underlined)
{
    PrintCell cell;
    cell.text = text;
    cell.relativeWidth = relativeWidth;
    cell.alignment = align;
    cell.valueType = formatType;
    cell.background = fill;
    cell.textColor = textColor;
    cell.fontFace = fontFace;
    cell.fontSize = size;
    cell.bold = bold;
    cell.italic = italic;
    cell.boxed = boxed;
    cell.underlined = underlined;
    return cell;
}

void tyxReportViewer::addRow(int boxed, int underlined, int separator)
{
    staticRows.push_back(PrintLine{boxed, underlined, separator, {}});
}

void tyxReportViewer::addCell(const tyxString& text, int relativeWidth, int align, int formatType,
                              const tyxColor& fill, const tyxColor& textColor, const tyxString& fontFace,
                              int size, int bold, int italic, int boxed, int underlined)
{
    if (!staticRows.empty())
        staticRows.back().cells.push_back(makeCell(text, relativeWidth, align, formatType, fill, textColor,
                                                   fontFace, size, bold, italic, boxed, underlined));
}

void tyxReportViewer::addFooterRow(int boxed, int underlined, int separator)
{
    footerRows.push_back(PrintLine{boxed, underlined, separator, {}});
}

void tyxReportViewer::addFooterCell(const tyxString& text, int relativeWidth, int align, int formatType,
                                    const tyxColor& fill, const tyxColor& textColor,
                                    const tyxString& fontFace, int size, int bold, int italic, int boxed,
                                    int underlined)
{
    if (!footerRows.empty())
        footerRows.back().cells.push_back(makeCell(text, relativeWidth, align, formatType, fill, textColor,
                                                   fontFace, size, bold, italic, boxed, underlined));
}

void tyxReportViewer::addDataColumn(const tyxString& field, int relativeWidth, int align, int formatType,
                                    const tyxColor& fill, const tyxColor& textColor,
                                    const tyxString& fontFace, int size, int bold, int italic, int boxed,
                                    int underlined)
{
    PrintCell cell = makeCell(tyxString(), relativeWidth, align, formatType, fill, textColor, fontFace,
                              size, bold, italic, boxed, underlined);
    // The field name goes into spareText because loadRecord overwrites text for each record;
    // spoolRows and loadRecord both look the value up by this name.
    cell.spareText = field;
    dataRow.cells.push_back(cell);
}

void tyxReportViewer::setDataRowLayout(int boxed, int underlined, int separator)
{
    dataRow.boxed = boxed;
    dataRow.underlined = underlined;
    dataRow.separator = separator;
}

void tyxReportViewer::setQuery(const tyxString& sql)
{
    query = sql;
    // Values left from an earlier statement would otherwise be bound to this one.
    queryParameters.clear();
}

void tyxReportViewer::setQuery(const tyxString& sql, const SqlParameters& parameters)
{
    query = sql;
    queryParameters.clear();
    // Own copies: the preview may run long after the caller's texts are gone.
    for (const SqlParameter& parameter : parameters)
        queryParameters.push_back(parameter.kind() == SqlParameter::Kind::Number
                                      ? SqlParameter::number(parameter.text())
                                      : SqlParameter(parameter.text()));
}

// The default is written into the records as they are spooled, so it has to be set before
// showPreview; rows already in the store keep what they have.
void tyxReportViewer::setFieldDefault(const tyxString& field, const tyxString& text)
{
    if (field.isEmpty() || text.isEmpty())
        return;
    for (const tyxProperty& existing : fieldDefaults)
        if (existing.name.equalsIgnoreCase(field))
            return;
    tyxProperty entry;
    entry.name = field;
    entry.value = text;
    fieldDefaults.push_back(entry);
}

// Runs the statement before opening the store, and hands the cursor to spoolCursor only when both
// worked and there are columns to fill. On a false return the cursor goes with this call, and
// showPreview still opens with the fixed rows alone.
bool tyxReportViewer::startSpool(tyxComponent* opener)
{
    IDatabase* database = theApplication().getDatabase();
    errorOwner = opener != nullptr ? opener : this;
    auto cursor = std::make_unique<ReadOnlyCursor>();
    if (database == nullptr ||
        !cursor->execute(database->getNativeConnection(), database->getDatabaseType(), query, queryParameters)) {
        if (!cursor->getLastError().isEmpty())
            errorOwner->showErrorMessage(cursor->getLastError(), u"showPreview Error");
        return false;
    }
    if (!pageStore.open(storeName) || dataRow.cells.empty())
        return false;
    spoolCursor = std::move(cursor);
    return true;
}

void tyxReportViewer::spoolRows(std::int64_t count)
{
    for (std::int64_t j = 0; spoolCursor && j < count; ++j) {
        if (!spoolCursor->next()) {
            // Rows that stopped coming because the statement failed are not the whole report.
            if (spoolCursor->hasFailed() && !spoolCursor->getLastError().isEmpty())
                spoolError = spoolCursor->getLastError();
            // Comes after the error text is taken, since this destroys the cursor that holds it.
            closeSpool();
            return;
        }
        tyxString record;
        for (const PrintCell& column : dataRow.cells) {
            tyxString value = spoolCursor->getFieldValue(column.spareText);
            if (value.isEmpty())
                for (const tyxProperty& entry : fieldDefaults)
                    if (entry.name.equalsIgnoreCase(column.spareText)) {
                        value = entry.value;
                        break;
                    }
            appendTaggedValue(record, column.spareText, value);
        }
        pageStore.append(storeName, record);
    }
}

void tyxReportViewer::spoolTo(std::int64_t rows)
{
    // Each pass moves the cursor on or closes it, so the loop ends even when the store gains fewer
    // records than asked for. With 100 stored and 118 wanted it asks for 18 rows.
    while (spoolCursor && getRecordCount() < rows)
        spoolRows(rows - getRecordCount());
}

void tyxReportViewer::finishSpool()
{
    if (!spoolCursor)
        return;
    tyxWaitCursor wait(*this);
    while (spoolCursor)
        spoolRows(sliceRows);
}

void tyxReportViewer::closeSpool()
{
    if (!spoolCursor)
        return;
    spoolCursor->close();
    spoolCursor.reset();
    pageStore.flush();
}

void tyxReportViewer::showSpoolError()
{
    // Taken first: the box runs a loop of its own, where the timer may tick again.
    const tyxString text = std::move(spoolError);
    // Cleared so that a second call, or the test in print(), does not meet the same failure again.
    spoolError = tyxString();
    if (!text.isEmpty() && errorOwner != nullptr)
        errorOwner->showErrorMessage(text, u"showPreview Error");
}

void tyxReportViewer::timerFired(std::int64_t)
{
    spoolRows(sliceRows);
    // A paint or a page step may have closed the cursor since the last tick. spoolRows then does
    // nothing, and this branch still stops the timer and shows an error that paint left in
    // spoolError. The timer stops first, so it does not tick on while the box is open.
    if (!spoolCursor) {
        spoolTimer.stop();
        showSpoolError();
    }
}

void tyxReportViewer::showPreview(tyxComponent* opener)
{
    if (previewShown)
        return;
    if (!query.isEmpty() && startSpool(opener)) {
        // A report of 99 rows or fewer is read to its end here and needs no timer; with exactly
        // 100 the end is found only by the next call.
        spoolRows(firstSliceRows);
        // Without a timer the rest could never follow: all of it now.
        if (spoolCursor && !spoolTimer.start(this, 1, 0))
            while (spoolCursor)
                spoolRows(sliceRows);
        showSpoolError();
    }
    // Set even when the query did not run, so that the fixed rows are drawn, and before showModal,
    // because paint tests it.
    previewShown = 1;

    PreviewDialog dialog;
    dialog.setTitle(previewTitle);
    dialog.setSize(1800, 800);
    tyxTablePanel* panel = dialog.getContentPanel();
    panel->setInsets(10, 10, 10, 10);
    panel->addRow(35);
    panel->addRow(10);
    panel->addRow(tyxTablePanel::fillMarker, -1);
    panel->addColumn(tyxTablePanel::fillMarker, -1);
    panel->add(&toolbar, 0, 0, 1, 1);
    panel->add(this, 0, 2, 1, 1);
    errorOwner = this;
    dialog.showModal(opener);
    // The rows not read by now are left unread: the cursor must not outlive the preview.
    spoolTimer.stop();
    // Has to be read before closeSpool, which clears the cursor and with it the only sign that
    // rows were left.
    spoolCut = spoolCursor != nullptr;
    closeSpool();
    pageStore.flush();
    // The dialog goes with this frame; the bar and the viewer stay with their owner.
    toolbar.setParent(nullptr);
    setParent(nullptr);
    errorOwner = opener != nullptr ? opener : this;
    showSpoolError();
}

bool tyxReportViewer::loadRecord(std::int64_t index)
{
    tyxString record;
    // On failure the cells still hold the values of the record loaded before, so callers must skip
    // the row instead of drawing it.
    if (!pageStore.read(storeName, index, record))
        return false;
    for (PrintCell& column : dataRow.cells)
        column.text = extractTaggedValue(record, column.spareText);
    return true;
}

void tyxReportViewer::paint(tyxDrawable* drawable, const tyxRect& rect)
{
    if (drawable == nullptr || !isPaintEnabled())
        return;
    // One fill per paint: the page covers the whole area once shown.
    if (!isShowing() || rect.width <= 0 || rect.height <= 0) {
        drawable->fillBackground(rect);
        return;
    }
    drawable->fillWindowColor(rect);
    if (previewShown) {
        const tyxRect area(rect.x + pageInset, rect.y + pageInset, rect.width - 2 * pageInset,
                           rect.height - 2 * pageInset);
        // The two edges close in on each other: static rows move top down, footer rows move bottom
        // up, and the data rows get the space between.
        int top = area.y;
        int bottom = area.getBottom();
        for (const PrintLine& row : staticRows) {
            if (top >= bottom)
                break;
            int height = 0;
            tyxLinePrinter::drawLine(*drawable, top, area.x, area.width, row, height);
            top += height;
        }
        // Goes from the last footer row upwards, so that the last one lies at the bottom edge;
        // when space runs out, the upper ones are left out.
        for (auto row = footerRows.rbegin(); row != footerRows.rend(); ++row) {
            const int height = tyxLinePrinter::measureLineHeight(*drawable, row->cells);
            if (bottom - height < top)
                break;
            int drawn = 0;
            tyxLinePrinter::drawLine(*drawable, bottom - height, area.x, area.width, *row, drawn);
            bottom -= height;
        }
        // Zero until worked out again, so a data row without height gives an empty page and not a
        // stale count. A space of 560 with rows 25 high gives 22 rows, and the 10 left over stay
        // blank.
        rowsPerPage = 0;
        const int rowHeight = tyxLinePrinter::measureLineHeight(*drawable, dataRow.cells);
        if (rowHeight > 0)
            rowsPerPage = std::max(0, (bottom - top) / rowHeight);
        // A page larger than the rows spooled so far is never drawn short.
        spoolTo(firstRow + rowsPerPage);
        const std::int64_t count = getRecordCount();
        if (firstRow < 0 || firstRow >= count)
            firstRow = 0;
        // Starts one before the page and counts up with each row drawn, so with no records it
        // stays at -1 and the paging methods find nothing to move to.
        lastShownRow = firstRow - 1;
        for (std::int64_t j = 0; count > 0 && j < rowsPerPage; ++j) {
            if (!loadRecord(firstRow + j))
                continue;
            int height = 0;
            tyxLinePrinter::drawLine(*drawable, top, area.x, area.width, dataRow, height);
            ++lastShownRow;
            top += height;
        }
    }
    // Drawn last so that the fill above does not cover it.
    drawable->drawThreeDFrame(rect, 1, tyxString(), 0);
}

void tyxReportViewer::print()
{
    if (!previewShown) {
        showErrorMessage(u"showPreview was never called", u"Nothing to print");
        return;
    }
    // Printing still works after the preview closes if the cursor had already reached its end,
    // because the records stay in the store.
    if (spoolCut) {
        showErrorMessage(u"The preview was closed before every row was read; run the report again to print it",
                         u"Nothing to print");
        return;
    }
    finishSpool();
    // The rows ran out on a failure just now: its box, and no print dialog after it.
    if (!spoolError.isEmpty()) {
        showSpoolError();
        return;
    }
    tyxLinePrinter printer;
    // The fixed rows are handed over once, as header and footer lines; the records follow one by
    // one after startDocument.
    for (const PrintLine& row : staticRows) {
        printer.addHeaderLine(row.boxed, row.underlined, row.separator);
        for (const PrintCell& c : row.cells)
            printer.addHeaderCell(c.text, c.relativeWidth, c.alignment, c.valueType, c.background, c.textColor,
                                  c.fontFace, c.fontSize, c.bold, c.italic, c.boxed, c.underlined);
    }
    for (const PrintLine& row : footerRows) {
        printer.addFooterLine(row.boxed, row.underlined, row.separator);
        for (const PrintCell& c : row.cells)
            printer.addFooterCell(c.text, c.relativeWidth, c.alignment, c.valueType, c.background, c.textColor,
                                  c.fontFace, c.fontSize, c.bold, c.italic, c.boxed, c.underlined);
    }
    if (!printer.startDocument())
        return;
    const std::int64_t count = getRecordCount();
    // The loop below prints nothing for a report without records, so this is its one body line.
    if (count == 0)
        printer.printEmptyLine();
    for (std::int64_t index = 0; index < count; ++index) {
        if (!loadRecord(index))
            continue;
        printer.beginLine(0, 0, 0);
        for (const PrintCell& c : dataRow.cells)
            printer.addCell(c.text, c.relativeWidth, c.alignment, c.valueType, c.background, c.textColor,
                            c.fontFace, c.fontSize, c.bold, c.italic, c.boxed, c.underlined);
        printer.printLine();
    }
    // A printout that could not be written or handed to the queue is not silently lost.
    if (printer.endDocument() == 1)
        outputFile = printer.getOutputFile();
    else
        showErrorMessage(printer.getLastError(), u"Print Error");
}

void tyxReportViewer::firstPage()
{
    if (getRecordCount() > 0 && firstRow > 0) {
        firstRow = 0;
        repaint();
    }
}

void tyxReportViewer::previousPage()
{
    // Going back needs no spooling, because the rows before firstRow are already in the store.
    if (getRecordCount() > 0 && firstRow > 0) {
        // The result stops at 0: from row 12 with 28 rows a page it goes to row 0, not to -16.
        firstRow = std::max<std::int64_t>(0, firstRow - rowsPerPage);
        repaint();
    }
}

void tyxReportViewer::nextPage()
{
    // The next page's last row has the index lastShownRow + rowsPerPage, so the store needs one
    // record more than that.
    spoolTo(lastShownRow + 1 + rowsPerPage);
    showSpoolError();
    const std::int64_t count = getRecordCount();
    if (lastShownRow < count - 1) {
        // Moves the end first and derives the start from it, so the last page is full and may
        // repeat rows: with 40 rows, 28 a page and rows 0 to 27 shown, the end becomes 39 instead
        // of 55 and the start 12.
        lastShownRow = std::min(lastShownRow + rowsPerPage, count - 1);
        firstRow = std::max<std::int64_t>(0, lastShownRow - rowsPerPage + 1);
        repaint();
    }
}

// Always a full page ending with the last row, so it may repeat rows of the page before.
void tyxReportViewer::lastPage()
{
    finishSpool();
    showSpoolError();
    const std::int64_t count = getRecordCount();
    if (lastShownRow < count - 1) {
        lastShownRow = count - 1;
        firstRow = std::max<std::int64_t>(0, count - rowsPerPage);
        repaint();
    }
}

void tyxReportViewer::actionPerformed(ActionEvent& event)
{
    if (event.getSourceId() != toolbar.getId())
        return;
    switch (event.getId()) {
    case printCommand:
        print();
        break;
    case firstPageCommand:
        firstPage();
        break;
    case nextPageCommand:
        nextPage();
        break;
    case prevPageCommand:
        previousPage();
        break;
    case lastPageCommand:
        lastPage();
        break;
    case closeCommand:
        if (tyxWindow* preview = getWindow())
            preview->close();
        break;
    default:
        break;
    }
}

void tyxReportViewer::mousePressed(MouseEvent&)
{
    setFocusedComponent(this);
}

void tyxReportViewer::mouseDoubleClicked(MouseEvent& event)
{
    setFocusedComponent(this);
    mousePressed(event);
}

void tyxReportViewer::mouseWheel(MouseEvent& event)
{
    // An empty event will do, because keyDown and keyUp do not read it. One wheel event moves one
    // row, whatever the size of wheelDelta, and a delta of 0 moves nothing.
    KeyEvent key;
    if (event.wheelDelta < 0)
        keyDown(key);
    else if (event.wheelDelta > 0)
        keyUp(key);
}

void tyxReportViewer::keyUp(KeyEvent&)
{
    if (getRecordCount() > 0 && firstRow > 0) {
        // Only firstRow moves here; the next paint works out lastShownRow afresh.
        --firstRow;
        repaint();
    }
}

void tyxReportViewer::keyDown(KeyEvent&)
{
    // Showing one more row needs the record at lastShownRow + 1, so the store must hold
    // lastShownRow + 2 records: 29 when row 27 is the last shown.
    spoolTo(lastShownRow + 2);
    showSpoolError();
    if (lastShownRow < getRecordCount() - 1) {
        ++firstRow;
        repaint();
    }
}

void tyxReportViewer::keyPageUp(KeyEvent&) { previousPage(); }
void tyxReportViewer::keyPageDown(KeyEvent&) { nextPage(); }
void tyxReportViewer::keyHome(KeyEvent&) { firstPage(); }
void tyxReportViewer::keyEnd(KeyEvent&) { lastPage(); }
void tyxReportViewer::focusGained(FocusEvent&) { repaint(); }
void tyxReportViewer::focusLost(FocusEvent&) { repaint(); }
