#pragma once
#include "framework/core/tyxColor.h"
#include "framework/core/tyxProperty.h"
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/ui/tyxComponent.h"
#include "framework/widgets/tyxSortable.h"
#include "framework/widgets/tyxTableFilter.h"
#include "framework/widgets/tyxTableListener.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// While true (the default; nothing in the program changes it) every write of a table cell
// is refused and the tables take no typed input: the application's tables only read.
extern bool databaseRowsReadOnly;

class tyxDrawable;

// The small calendar drawn in a date cell's picker button.
void drawCalendarGlyph(tyxDrawable* drawable, const tyxRect& rect);

// The general record table: the rows of one recordset of the application database in
// typed columns, read cell by cell from the recordset at every paint, so the table keeps
// no row data of its own. The user sorts by a double click on a header, opens the cell
// menu with a right click and the table menu with the small button at the top left;
// look-up columns show the text of their stored code.
//
// Rows are 64-bit from 0. Every visible column precedes every hidden one. The row count
// is the recordset's stored count, asked again before nearly every use (it runs no query).
// Window moves go through the recordset's window, which seeks from the edge of the loaded
// window, so scrolling costs one short read at any depth.
//
// A password (type 15) never shows, copies, prints or exports in the clear: one "*" per
// character everywhere, and the cell menu refuses it.
//
// Notifications: a SelectionEvent when the current row changes, a ChangeEvent after a
// successful edit, a double-click MouseEvent on a row, and buttonCellClicked.
class tyxTable : public tyxComponent, public tyxSortable {
public:
    // Column type codes (those of tyxGrid); any other code shows its stored text.
    static constexpr int textType = 1;
    static constexpr int lookupType = 2;
    static constexpr int maskedType = 3;
    static constexpr int checkType = 4;
    static constexpr int choiceInputType = 5; // stored as choiceType
    static constexpr int numberType = 6;
    static constexpr int dateType = 7;
    static constexpr int choiceType = 11;
    static constexpr int passwordType = 15;
    static constexpr int phoneType = 16;
    static constexpr int buttonType = 17;
    static constexpr int amountType = 18;
    static constexpr int timeType = 19;
    static constexpr int timestampType = 20;

    // Table menu and cell menu command ids.
    static constexpr int showFullValueCommand = 2;
    static constexpr int copyCommand = 3;
    static constexpr int pasteCommand = 4;
    static constexpr int exportExcelCommand = 2024;
    static constexpr int exportPipeCommand = 2025;
    static constexpr int printCommand = 2027;

    class ListBaseColumn {
    public:
        ListBaseColumn() = default;
        ListBaseColumn(const ListBaseColumn& other) = default;
        ListBaseColumn& operator=(const ListBaseColumn& other) = default;
        virtual ~ListBaseColumn() = default;

        tyxString name; // the recordset column; looked up ignoring case
        tyxString caption; // header text; a line break ("\n" or "<br>") makes two lines
        int type = textType;
        bool editable = false;
        bool datePicker = false; // date columns: the cell carries a calendar button
        bool visible = true;
        tyxColor firstColor;
        tyxColor secondColor;
        int alignment = 0; // 2 right, 4 centre, else left
        int maximumLength = 255;
        int width = 0; // pixels, from the latest paint
        int widthWeight = 0;
        bool totals = false;
        double total = 0;
        // Code (name) and text (value) pairs; bounds hold where the open list drew each.
        std::vector<tyxProperty> lookupEntries;
        // Codes the look-up table did not hold, each with itself as text.
        std::vector<tyxProperty> unresolvedCodes;
        tyxString lookupTable;
        tyxString lookupKeyColumn;
        tyxString lookupDisplayColumns; // joined with "+"
        int lookupOption = 0;
        tyxString trueText = u"Y";
        tyxString falseText = u"N";
        tyxString format; // mask of masked and phone columns
        tyxRect headerCellArea;
        tyxRect sortMarkArea;

        // Upper-cased code -> index into lookupEntries / unresolvedCodes.
        std::unordered_map<std::u16string, std::size_t> entryIndex;
        std::unordered_map<std::u16string, std::size_t> unresolvedIndex;
    };

    tyxTable();
    ~tyxTable() override;
    tyxTable(const tyxTable&) = delete;
    tyxTable& operator=(const tyxTable&) = delete;

    int compare(void* first, void* second) override;

    // --- Configuration ----------------------------------------------------------------------
    // The argument list of tyxGrid::addColumn and more: the two integers and the first,
    // second, third, fifth and sixth further values are taken and not used; the fourth is
    // the totals flag and the seventh the maximum length. Returns columns - 1 (the new
    // column's index only when it was appended).
    int addColumn(const tyxString& name, const tyxString& caption, int widthWeight, int columnAlignment, bool editable,
                  int type, const tyxString& format = tyxString(), int n1 = 9, int n2 = 2,
                  const tyxColor& firstColor = tyxColor(255, 255, 255), const tyxColor& secondColor = tyxColor(0, 0, 0),
                  bool visible = true, int extra1 = 0, int extra2 = 0, int extra3 = 1, bool totals = false,
                  const tyxString& extra5 = tyxString(), const tyxString& extra6 = tyxString(),
                  int maximumLength = 255);
    void setTitle(const tyxString& text);
    const tyxString& getTitleText() const { return title; }
    void setListener(tyxTableListener* newListener) { listener = newListener; }
    // Operators are those of the recordset layer ("=", "<>", "startsWith", "contains", ...).
    int addFilter(const tyxString& column, const tyxString& operatorText, const tyxString& value, int option = 0,
                  int isExpression = 0);
    const std::vector<tyxTableFilter>& getFilters() const { return filters; }
    bool setLookupColumn(const tyxString& columnName, const tyxString& lookupTable, const tyxString& keyColumn,
                         const tyxString& displayColumns, int option = 0);

    // --- Row source -------------------------------------------------------------------------
    bool openTable(const tyxString& tableName, bool repaintAfter = true);
    void closeSource();
    bool isOpen() const { return open; }
    std::int64_t getRowCount();

    // --- Cells and position -----------------------------------------------------------------
    // Any column of the recordset can be read, not only the table's own ("tyxuid").
    bool getCellText(std::int64_t row, const tyxString& columnName, tyxString& out);
    bool setCellText(std::int64_t row, const tyxString& columnName, const tyxString& text);
    int findColumn(const tyxString& name) const;
    bool getColumnName(int index, tyxString& out) const;
    int getColumnCount() const { return static_cast<int>(columns.size()); }
    const ListBaseColumn* getColumn(int index) const;
    int visibleColumnCount() const;
    void setCurrentCell(std::int64_t row, int column);
    std::int64_t getCurrentRow() const { return currentRow; }
    int getCurrentColumn() const { return currentColumn; }
    bool moveFirst(std::int64_t& out);
    bool moveNext(std::int64_t& out);
    bool sortBy(const tyxString& columnName, bool ascending, int option = 0);
    const tyxString& getSortColumn() const { return sortColumn; }
    char getSortDirection() const { return sortDirection; }
    bool lookupText(const tyxString& columnName, const tyxString& code, tyxString& out);
    void fireCellChanged(std::int64_t row, int column, const tyxString& previousText, const tyxString& newText);
    // The text a cell of that column shows on screen and on paper, from its stored value.
    tyxString displayText(const ListBaseColumn& column, const tyxString& value);

    // --- Menus, exports and print -----------------------------------------------------------
    void showCellMenu(int x, int y);
    void showTableMenu(int screenX, int screenY);
    // Visible columns only; a password column as its mask.
    void exportToExcel();
    void exportToPipeText();
    // Every row and every column, visible or hidden; false when there is nothing to print.
    bool print();

    // --- Painting ---------------------------------------------------------------------------
    void paint(tyxDrawable* drawable, const tyxRect& rect) override;
    void layoutTitle(tyxDrawable* drawable, const tyxRect& inner, tyxRect& tableArea);
    int validate() override { return 1; }
    int isContainer() override { return 0; }
    int isWindow() override { return 0; }

    // --- Event handlers ---------------------------------------------------------------------
    void mousePressed(MouseEvent& event) override;
    void mouseReleased(MouseEvent& event) override;
    void mouseDoubleClicked(MouseEvent& event) override;
    void rightMousePressed(MouseEvent& event) override;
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
    void keyDelete(KeyEvent& event) override;
    void keyBackspace(KeyEvent& event) override;
    void keyEnter(KeyEvent& event) override;
    int keyTab(KeyEvent& event) override;
    void keyEscape(KeyEvent& event) override;
    int takesEscape() const override { return dropDownOpen ? 1 : 0; }
    void keyF4(KeyEvent& event) override;
    void focusGained(FocusEvent& event) override;
    void focusLost(FocusEvent& event) override;

    // --- Built-in scroll bar ----------------------------------------------------------------
    int isScrollable() override { return 1; }
    std::int64_t getItemCount() override { return getRowCount(); }
    std::int64_t getFirstVisibleItem() override { return firstVisibleRow; }
    int getVisibleItemCount() override { return visibleRows; }
    void scrollTo(std::int64_t row) override;

    // --- Layout of the latest paint (the handlers, tests and the demo read it) ---------------
    std::int64_t getFirstVisibleRow() const { return firstVisibleRow; }
    std::int64_t getLastVisibleRow() const { return lastVisibleRow; }
    int getLastVisibleColumn() const { return lastVisibleColumn; }
    int getVisibleRows() const { return visibleRows; }
    const std::vector<tyxRect>& getRowRectangles() const { return rowRectangles; }
    const tyxRect& getTableArea() const { return tableArea; }
    const tyxRect& getHeaderArea() const { return headerArea; }
    const tyxRect& getRowNumberArea() const { return rowNumberArea; }
    const tyxRect& getRowsArea() const { return rowsArea; }
    const tyxRect& getTotalsArea() const { return totalsArea; }
    const tyxRect& getMenuButtonArea() const { return menuButtonArea; }
    const tyxRect& getDropDownArea() const { return dropDownArea; }
    const tyxRect& getDropDownUpArea() const { return dropDownUpArea; }
    const tyxRect& getDropDownDownArea() const { return dropDownDownArea; }
    bool isEditing() const { return editing; }
    bool isDropDownOpen() const { return dropDownOpen; }
    int getDropDownFirstItem() const { return dropDownFirstItem; }
    int getDropDownLastItem() const { return dropDownLastItem; }
    int getDropDownHighlightedItem() const { return dropDownHighlightedItem; }
    int getCaret() const { return caret; }
    bool isResizing() const { return resizing; }
    int getResizeX() const { return resizeX; }

private:
    ListBaseColumn* columnNamed(const tyxString& name);
    // The stored text of a cell of the table's column at that index, in a row of the set.
    bool readCell(std::int64_t row, std::size_t column, tyxString& out);
    void forgetColumnIndexes();
    // The drawing of one data cell (paint step 13).
    void paintCell(tyxDrawable* drawable, const ListBaseColumn& column, int columnIndex, std::int64_t row,
                   const tyxRect& rowRect);
    void paintEditor(tyxDrawable* drawable, const tyxRect& inner);
    void paintDropDown(tyxDrawable* drawable);
    void layoutDropDown(const tyxRect& cell, const tyxRect& inner);
    // The editing writes of the interaction: old text, write, ChangeEvent on success.
    void writeFromEdit(const tyxString& text);
    void closeDropDown();
    void openOrCloseDropDown();
    void runDateDialog();
    bool hasRowsAndColumns();
    bool editingCaretColumn();
    void moveToRow(std::int64_t row);
    int headerColumnAt(int x) const;
    int rowSlotAt(int y) const;
    bool nearColumnEdge(int x, int y, int& column) const;
    void keepHighlightInWindow();
    // The look-up entry of a code read by one keyed query; false when the table has none.
    bool queryLookupEntry(ListBaseColumn& column, const tyxString& code, tyxString& text);
    static void addEntry(ListBaseColumn& column, const tyxString& code, const tyxString& text);
    static std::u16string foldedCode(const tyxString& code);

    std::vector<ListBaseColumn> columns;
    std::vector<tyxTableFilter> filters;
    std::vector<tyxRect> rowRectangles;
    // Per column, its index in the set's row values (unresolvedIndex until first read),
    // for the set's column list of columnIndexesVersion.
    static constexpr int unresolvedIndex = -2;
    std::vector<int> columnIndexes;
    std::uint64_t columnIndexesVersion = 0;
    std::int64_t rowCount = 0;
    int wheelRemainder = 0;
    std::int64_t currentRow = 0;
    int currentColumn = 0;
    std::int64_t firstVisibleRow = 0;
    std::int64_t lastVisibleRow = -1;
    int firstVisibleColumn = 0;
    int lastVisibleColumn = -1;
    int visibleRows = 0;
    int handle = 0;
    bool open = false;
    bool editing = false;
    int caret = 0;
    int firstShownCharacter = 0;
    int lastShownCharacter = -1;
    bool dropDownOpen = false;
    bool dropDownCanScrollUp = false;
    bool dropDownCanScrollDown = false;
    tyxRect dropDownArea;
    tyxRect dropDownUpArea;
    tyxRect dropDownDownArea;
    tyxString sortColumn;
    char sortDirection = 'D';
    bool resizing = false;
    int resizedColumn = -1;
    int resizeX = 0;
    int dropDownFirstItem = 0;
    int dropDownLastItem = -1;
    int dropDownHighlightedItem = 0;
    tyxRect tableArea;
    tyxRect headerArea;
    tyxRect rowNumberArea;
    tyxRect rowsArea;
    tyxRect totalsArea;
    tyxRect menuButtonArea;
    tyxRect innerArea;
    tyxRect editorArea;
    int rowHeight = 0;
    tyxTableListener* listener = nullptr;
};
