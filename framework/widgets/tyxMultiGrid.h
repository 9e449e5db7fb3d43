#pragma once
#include "framework/core/tyxColor.h"
#include "framework/core/tyxProperty.h"
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/ui/LifetimeFlag.h"
#include "framework/ui/tyxComponent.h"

#include <vector>

// Receives the commands of a tyxMultiGrid; gridId tells grids apart.
class tyxMultiGridListener {
public:
    virtual ~tyxMultiGridListener() = default;
    // "Add" or "Edit" from a header button or a double click; row is -1 for "Add" and for
    // an "Edit" that needs no selection.
    virtual void onGridCommand(int gridId, const tyxString& command, const tyxString& columnCaption, int columnId,
                               int row) = 0;
    // A click on a shown button of a cell.
    virtual void onGridRowCommand(int gridId, const tyxString& fieldName, const tyxString& columnCaption,
                                  int columnId, int row) = 0;
};

struct tyxMultiGridField {
    int alignment = 0; // 0 left, 2 right (with a blank on that side), others as given
    int widthWeight = 1;
    int kind = 1; // buttonKind is a button field, any other value text
    tyxRect bounds;
    tyxString name; // caption and key, unique in its column ignoring case
};

struct tyxMultiGridColumn {
    int id = -1;
    tyxString caption;
    tyxColor headerBackColor{51, 102, 152};
    tyxColor headerTextColor{255, 255, 255};
    int addShown = 0;
    int editShown = 0;
    int editNeedsSelection = 1;
    tyxRect addButtonBounds;
    tyxRect editButtonBounds;
    std::vector<tyxMultiGridField> fields;
};

struct tyxMultiGridRow {
    int columnId = 0;
    int isHeader = 0;
    int isCaptionRow = 0;
    int isSeparator = 0;
    int isGreyed = 0;
    int showButtons = 0;
    tyxRect bounds;
    std::vector<tyxString> lines;          // the text of field k at k; missing lines are empty
    std::vector<tyxProperty> extraValues; // named values that are not fields
    bool isCell() const { return !isHeader && !isCaptionRow && !isSeparator; }
};

struct tyxMultiGridSection {
    int widthWeight = 1;
    tyxRect bounds;
    std::vector<tyxMultiGridColumn> columns;
    std::vector<tyxMultiGridRow> rows;
};

// A painted summary: sections side by side, each a stack of titled lists (columns) with
// a header row, a caption row and data rows (cells) of fields. One row index per section
// counts every kind of row; paging moves all sections together.
class tyxMultiGrid : public tyxComponent {
public:
    static constexpr int buttonKind = 17;

    tyxMultiGrid();
    ~tyxMultiGrid() override;

    void setTitle(const tyxString& text);
    void setListener(tyxMultiGridListener* newListener) { listener = newListener; }
    int addSection(int widthWeight);
    // -1, nothing changed, for a section index that names no section or a caption the
    // section already has.
    int addColumn(int sectionIndex, const tyxString& caption, int addShown, int editShown, int editNeedsSelection,
                  const tyxColor& headerBackColor, const tyxColor& headerTextColor);
    int addColumnField(int columnId, const tyxString& name, int fieldAlignment, int widthWeight, int kind);
    int addCell(int columnId, int greyed, int showButtons);
    void clearColumn(int columnId);

    void setCellValue(int columnId, int row, const tyxString& name, const tyxString& value);
    void getCellValue(int columnId, int row, const tyxString& name, tyxString& out);
    bool findCell(int columnId, const tyxString& name, const tyxString& value, int* row);
    bool locateColumn(int columnId, int* first, int* last);

    // The largest number of rows of any section.
    int getRowCount() const;
    // Prints the grid on the report printer; false when nothing could be printed.
    bool print();

    // What the last paint placed (for tests).
    const std::vector<tyxMultiGridSection>& getSections() const { return sections; }
    int getFirstVisibleRow() const { return firstVisibleRow; }
    int getLastVisibleRow() const { return lastVisibleRow; }
    int getRowsPerPage() const { return rowsPerPage; }
    int getSelectedRow() const { return selectedRow; }
    int getSelectedSection() const { return selectedSection; }
    const tyxRect& getPrintButtonBounds() const { return printButtonBounds; }
    const tyxRect& getFirstPageBounds() const { return firstPageBounds; }
    const tyxRect& getPrevPageBounds() const { return prevPageBounds; }
    const tyxRect& getNextPageBounds() const { return nextPageBounds; }
    const tyxRect& getLastPageBounds() const { return lastPageBounds; }
    // "Page 1 of 3" as the page bar shows it; empty while the bar shows no pages.
    tyxString getPageText() const { return pageText; }

    void paint(tyxDrawable* drawable, const tyxRect& rect) override;

    // Event handlers.
    void mousePressed(MouseEvent& event) override;
    void mouseDoubleClicked(MouseEvent& event) override; // another press with click count 2
    void mouseWheel(MouseEvent& event) override;
    void keyUp(KeyEvent& event) override;
    void keyDown(KeyEvent& event) override;
    void keyPageUp(KeyEvent& event) override;
    void keyPageDown(KeyEvent& event) override;
    void keyHome(KeyEvent& event) override;
    void keyEnd(KeyEvent& event) override;

private:
    // The first section holding the column id, and the column within it.
    bool findColumn(int columnId, int& sectionIndex, int& columnIndex) const;
    const tyxMultiGridColumn* columnInSection(const tyxMultiGridSection& section, int columnId) const;
    bool locateColumnInSection(const tyxMultiGridSection& section, int columnId, int& first, int& last) const;
    void addColumnHeader(tyxMultiGridSection& section, int columnId);
    // Cell row of the column, or null.
    tyxMultiGridRow* cellOf(int columnId, int row, const tyxMultiGridColumn** column);
    static void layoutFields(tyxMultiGridColumn& column, int left, int right);
    static tyxString fieldText(const tyxMultiGridField& field, const tyxString& text);
    void drawRow(tyxDrawable& drawable, tyxMultiGridSection& section, int sectionIndex, int r, int rowHeight);
    void drawPageBar(tyxDrawable& drawable, const tyxRect& bar, int rowCount);
    void pressRow(MouseEvent& event, tyxMultiGridSection& section, int sectionIndex, int r);

    int nextColumnId = 1;
    std::vector<tyxMultiGridSection> sections;
    tyxMultiGridListener* listener = nullptr;
    int printButtonShown = 1;
    tyxRect printButtonBounds;
    tyxRect firstPageBounds, prevPageBounds, nextPageBounds, lastPageBounds;
    int firstVisibleRow = 0;
    int lastVisibleRow = -1;
    int rowsPerPage = 0;
    int selectedRow = -1;
    int selectedSection = -1;
    tyxString pageText;
    LifetimeFlag lifetime;
};
