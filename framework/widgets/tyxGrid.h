#pragma once
#include "framework/core/tyxColor.h"
#include "framework/ui/tyxComponent.h"
#include "framework/widgets/tyxGridColumn.h"
#include "framework/widgets/tyxGridComputedColumnListener.h"
#include "framework/widgets/tyxGridFilter.h"

#include <cstdint>
#include <vector>

// The owner-drawn paged grid of the list screens: an optional caption bar with "+", "E"
// and "X" row buttons, a header row, row numbers, as many data rows as fit and a paging
// bar. It holds no rows: its nine data-source operations are implemented by
// tyxGridDatabase, tyxGridCache and tyxGridMemory. A paint reads only the visible cells.
//
// Rows are 64-bit from 0, -1 none. Every visible column precedes every hidden one.
// Events: selection moves by key, wheel or click (never from setSelectedRow or the paint's
// clamp), cell edits by the user, row-button and button-column actions ("ADDROW",
// "EDITROW", "DELETEROW"; a button column gives its name and caption), double clicks.
class tyxGrid : public tyxComponent {
public:
    tyxGrid();
    ~tyxGrid() override;

    // --- Data source ------------------------------------------------------------------------
    virtual std::int64_t getRowCount() = 0;
    virtual std::int64_t addRow() = 0;
    virtual bool saveRow() = 0;
    virtual bool reload(const tyxString& orderBy, bool ascending) = 0;
    virtual bool isEditable() = 0;
    virtual bool removeRow(std::int64_t row) = 0;
    virtual bool clearRows() = 0;
    virtual bool setCellValue(std::int64_t row, const tyxString& column, const tyxString& value) = 0;
    virtual bool getCellValue(std::int64_t row, const tyxString& column, tyxString& out) = 0;

    // --- Configuration ----------------------------------------------------------------------
    // The two integers, colours and seven further values are taken and not used.
    int addColumn(const tyxString& name, const tyxString& caption, int weight, int alignment, bool editable, int type,
                  const tyxString& format = tyxString(), int n1 = 9, int n2 = 2, const tyxColor& c1 = tyxColor(),
                  const tyxColor& c2 = tyxColor(), bool visible = true);
    // A read-only column as a row of a screen's column table.
    struct ColumnSpec {
        tyxString name;
        tyxString caption;
        int weight = 1;
        int alignment = 0; // 0 left, 2 right, 4 centred
        int type = 0;      // a tyxGridColumn kind
        bool visible = true;
    };
    void addColumns(const std::vector<ColumnSpec>& specs);
    void setCaption(const tyxString& text);
    const tyxString& getCaption() const { return caption; }
    void setRowNumbersVisible(bool flag);
    void setPagingBarVisible(bool flag);
    void setAddRowButtonVisible(bool flag);
    void setEditRowButtonVisible(bool flag);
    void setDeleteRowButtonVisible(bool flag);
    void setComputedColumnListener(tyxGridComputedColumnListener* listener) { computedListener = listener; }
    int getColumnCount() const { return static_cast<int>(columns.size()); }
    int getVisibleColumnCount() const;
    const tyxGridColumn* getColumn(int index) const;
    int findColumn(const tyxString& name) const;
    tyxString getSortColumn() const { return sortColumn; }
    bool isSortAscending() const { return sortAscending; }

    // --- Selection and reading --------------------------------------------------------------
    std::int64_t getSelectedRow();
    bool setSelectedRow(std::int64_t row);
    int getSelectedColumn() const { return selectedColumn; }
    std::int64_t getFirstVisibleRow() const { return firstVisibleRow; }
    std::int64_t getLastShownRow() const { return lastShownRow; }
    bool getCellText(std::int64_t row, const tyxString& column, tyxString& out);
    bool getCellInt(std::int64_t row, const tyxString& column, int* out);
    bool getCellNumber(std::int64_t row, const tyxString& column, double* out);
    bool getCellBool(std::int64_t row, const tyxString& column, int* out);
    bool getSelectedRowCellText(const tyxString& column, tyxString& out);
    bool getSelectedRowCellNumber(const tyxString& column, int* out);

    // --- Writing and deleting ---------------------------------------------------------------
    bool setCellText(std::int64_t row, const tyxString& column, const tyxString& value);
    bool setSelectedRowCellText(const tyxString& column, const tyxString& value);
    bool deleteRow(std::int64_t row);
    bool removeAllRows();
    bool reset();
    bool isModified() const { return modified; }
    bool clearModified();

    bool isAddRowAction(const tyxString& command) const;
    bool isEditRowAction(const tyxString& command) const;
    bool isDeleteRowAction(const tyxString& command) const;

    // --- Filters, sorting, look-ups ---------------------------------------------------------
    void addFilter(const tyxString& column, const tyxString& op, const tyxString& value, int flag1 = 0, int flag2 = 0);
    void clearFilters() { filters.clear(); }
    void addListText(const tyxString& column) { sortableColumns.push_back(column); }
    // Reloads in that order and marks the column as a header double click does.
    bool sortBy(const tyxString& column, bool ascending);
    void setLookupColumn(const tyxString& column, const tyxString& table, const tyxString& keyColumn,
                         const tyxString& displayColumns);
    void addLookupPair(const tyxString& column, const tyxString& code, const tyxString& text);
    // The text a look-up column shows for a code: its pair's, else the look-up table's row
    // (read by its key the first time), else the code. False for a missing or non-look-up
    // column.
    bool lookupText(const tyxString& column, const tyxString& code, tyxString& out);

    bool scrollUp(std::int64_t rows);
    bool scrollDown(std::int64_t rows);

    // --- Exports (every column, visible or hidden, in column order) -------------------------
    void exportToExcel();
    void exportToPipeText();

    // --- Painting and input -----------------------------------------------------------------
    void paint(tyxDrawable* drawable, const tyxRect& bounds) override;
    int isContainer() override { return 0; }
    int isWindow() override { return 0; }
    int validate() override { return 1; }
    int isScrollable() override { return 0; }
    void mousePressed(MouseEvent& event) override;
    void mouseReleased(MouseEvent& event) override;
    void mouseDoubleClicked(MouseEvent& event) override;
    void rightMousePressed(MouseEvent&) override {}
    void mouseMoved(MouseEvent& event) override;
    void mouseWheel(MouseEvent& event) override;
    void keyTyped(KeyEvent& event) override;
    void keyUp(KeyEvent& event) override;
    void keyDown(KeyEvent& event) override;
    void keyPageUp(KeyEvent& event) override;
    void keyPageDown(KeyEvent& event) override;
    void keyLeft(KeyEvent& event) override;
    void keyRight(KeyEvent& event) override;
    void keyHome(KeyEvent& event) override;
    void keyEnd(KeyEvent& event) override;
    void keyInsert(KeyEvent&) override {}
    void keyDelete(KeyEvent& event) override;
    void keyBackspace(KeyEvent& event) override;
    void keyEnter(KeyEvent&) override {}
    int keyTab(KeyEvent& event) override;
    void keyEscape(KeyEvent&) override {}
    void focusGained(FocusEvent&) override { repaint(); }
    void focusLost(FocusEvent&) override { repaint(); }

    // Areas of the latest paint (tests and the demo look at them).
    const tyxRect& getHeaderArea() const { return headerArea; }
    const tyxRect& getPagingBarArea() const { return pagingBarArea; }
    const tyxRect& getFirstPageArea() const { return firstPageArea; }
    const tyxRect& getPrevPageArea() const { return prevPageArea; }
    const tyxRect& getNextPageArea() const { return nextPageArea; }
    const tyxRect& getLastPageArea() const { return lastPageArea; }
    const tyxRect& getAddButtonArea() const { return addButtonArea; }
    const tyxRect& getEditButtonArea() const { return editButtonArea; }
    const tyxRect& getDeleteButtonArea() const { return deleteButtonArea; }
    const std::vector<tyxGridCellArea>& getCellAreas() const { return cellAreas; }
    // "Page 2 of 3" as the latest paint showed it; empty when the bar had no controls.
    const tyxString& getPageText() const { return pageText; }

protected:
    // The view after a source opens: no selection, scrolled to the top.
    void resetView();
    // The text a cell shows, from its source text, before alignment padding.
    tyxString displayText(tyxGridColumn& column, const tyxString& text);

private:
    // The look-up text of a code in that column (the code itself when nothing names it).
    tyxString resolveLookup(tyxGridColumn& column, const tyxString& code);
    void paintCell(tyxDrawable* drawable, const tyxRect& cell, std::int64_t row, int columnIndex, bool selectedRow);
    void paintPagingBar(tyxDrawable* drawable, std::int64_t rows, std::int64_t visibleRows);
    void drawCellEditor(tyxDrawable* drawable, const tyxRect& cell, const tyxGridColumn& column, const tyxString& text);
    void updateEditState();
    void fireSelection();
    void fireChange(std::int64_t row, int column, const tyxString& oldText, const tyxString& newText);
    void fireAction(const tyxString& command, const tyxString& text);
    bool selectedCellValid();
    bool canEditSelected();
    // A key that moves within the grid: false without rows; otherwise ends the first-key overwrite.
    bool startNavigation();
    // Backspace (before the caret) and Delete (after it) on the selected cell.
    void eraseAtCaret(bool beforeCaret);
    // The cell under the point among the latest paint's areas; strict leaves borders out.
    const tyxGridCellArea* cellAt(int x, int y, bool strict) const;
    void selectCell(std::int64_t row, int column);
    bool inArea(const tyxRect& area, int x, int y) const;
    void moveHome();
    void moveEnd();
    void pageUp();
    void pageDown();
    void moveUp();
    void moveDown();
    void editSelectedCell(const MouseEvent& event, const tyxGridCellArea& area);

    std::vector<tyxGridCellArea> cellAreas;
    int mouseX = -1;
    int mouseY = -1;
    std::int64_t lastShownRow = -1;
    int lastVisibleColumn = -1;
    bool buttonDown = false;
    tyxRect headerArea;
    tyxRect pagingBarArea;
    tyxRect firstPageArea;
    tyxRect prevPageArea;
    tyxRect nextPageArea;
    tyxRect lastPageArea;
    tyxGridComputedColumnListener* computedListener = nullptr;
    bool overwritePending = false;
    bool addButtonShown = false;
    bool editButtonShown = false;
    bool deleteButtonShown = false;
    tyxRect addButtonArea;
    tyxRect editButtonArea;
    tyxRect deleteButtonArea;
    tyxString caption;
    tyxString sortColumn;
    bool sortAscending = true;
    bool rowNumbersShown = true;
    bool pagingBarShown = true;
    bool modified = false;
    int caret = 0;
    tyxString pageText;

protected:
    std::vector<tyxGridColumn> columns;
    std::vector<tyxGridFilter> filters;
    std::vector<tyxString> sortableColumns;
    std::int64_t selectedRow = -1;
    int selectedColumn = -1;
    std::int64_t firstVisibleRow = 0;
};
