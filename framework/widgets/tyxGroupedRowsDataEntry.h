#pragma once
#include "framework/core/tyxColor.h"
#include "framework/core/tyxProperty.h"
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/ui/LifetimeFlag.h"
#include "framework/ui/tyxComponent.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

struct tyxGroupedRowsColumn {
    tyxRect bounds; // set by paint
    tyxString name; // the key callers address the column by
    std::vector<tyxString> captionLines;
    int editable = 0;
    int kind = 6; // numericKind is the only kind that takes typed characters
    int width = 100;
    int drawWidth = 0; // used by the last paint
};

struct tyxGroupedRow {
    int id = 0;
    int level = 0;
    int hasChildren = 0; // a group row: a band without cells
    tyxColor backColor;
    tyxColor textColor;
    tyxRect bounds;
    tyxString key;
    tyxString caption;
    std::vector<tyxString> cells;
    std::vector<tyxProperty> properties;
};

// An entry sheet for numbers: a caption per row on the left, one cell per column on the
// right. Rows nest; a row with children is a group band. Every keyboard edit raises a
// ChangeEvent (text = the column name, value1 = the row id, value2 = the column index).
class tyxGroupedRowsDataEntry : public tyxComponent {
public:
    static constexpr int numericKind = 6;

    tyxGroupedRowsDataEntry();
    ~tyxGroupedRowsDataEntry() override;

    void setTitle(const tyxString& text);
    // The caption splits into lines at each "<br>".
    void addColumn(const tyxString& name, const tyxString& caption, int editable, int kind, int width);
    // Under the row parentRowId when it exists, after its subtree; else at the end.
    int addRow(const tyxString& key, const tyxString& caption, int parentRowId, const tyxColor& backColor,
               const tyxColor& textColor);
    // Also clears the current cell, which would otherwise land on whatever row takes its index.
    void removeAllRows();
    // A second value of a name replaces the first.
    bool setRowProperty(int rowId, const tyxString& name, const tyxString& value);
    bool setCellTextAt(int rowId, int columnIndex, const tyxString& text);
    bool setCellText(int rowId, const tyxString& columnName, const tyxString& text);

    bool getRowValues(int rowId, const tyxString& columnName, tyxString& key, tyxString& caption, tyxString& cell);
    bool getRowProperty(int rowId, const tyxString& name, tyxString& value) const;
    // Keys compare ignoring case; of rows sharing a key the one added first is found.
    bool findRowIdByKey(const tyxString& key, int* rowId) const;
    void getDataRowIds(std::vector<int>& out) const;

    // State (for tests).
    const std::vector<tyxGroupedRow>& getRows() const { return rows; }
    const std::vector<tyxGroupedRowsColumn>& getColumns() const { return columns; }
    int getCurrentRow() const { return currentRow; }
    int getCurrentColumn() const { return currentColumn; }
    int getFirstVisibleRow() const { return firstVisibleRow; }
    int getLastVisibleRow() const { return lastVisibleRow; }
    int isReplaceOnType() const { return replaceOnType; }

    void paint(tyxDrawable* drawable, const tyxRect& rect) override;

    // Event handlers.
    void mousePressed(MouseEvent& event) override;
    void mouseDoubleClicked(MouseEvent& event) override; // another press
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
    void keyDelete(KeyEvent& event) override;
    void keyBackspace(KeyEvent& event) override;
    int keyTab(KeyEvent& event) override;
    void keyEscape(KeyEvent& event) override;

private:
    int rowCount() const { return static_cast<int>(rows.size()); }
    int columnCount() const { return static_cast<int>(columns.size()); }
    int findRow(int rowId) const;
    static tyxString foldedKey(const tyxString& key);
    int findColumn(const tyxString& name) const;
    bool selectCell(int row, int column);
    bool ensureCells(tyxGroupedRow& row) const;
    void endReplace();
    // The current cell's text when typing may change it; null otherwise.
    tyxString* editableCurrentText();
    void fireChange();
    void clearCurrentCell();

    int nextRowId = 1;
    std::vector<tyxGroupedRowsColumn> columns;
    std::vector<tyxGroupedRow> rows;
    // Case-folded key to row id: a day sheet looks up thousands of product rows by key.
    std::unordered_map<tyxString, int> rowIdsByKey;
    // Row id - firstRowId to the row's index; rebuilt by findRow after a row went in
    // between others (a child), kept by rows added at the end.
    int firstRowId = 1;
    mutable std::vector<int> rowIndexes;
    mutable bool rowIndexesValid = true;
    int firstVisibleRow = 0;
    int lastVisibleRow = -1;
    int rowsPerPage = 0;
    int currentRow = -1;
    int currentColumn = -1;
    int replaceOnType = 0;
    int editableColumnCount = 0;
};
