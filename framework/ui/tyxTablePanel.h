#pragma once
#include "framework/ui/tyxContainer.h"

#include <vector>

// One column of a table panel (a row uses the same shape): where the last layout put
// it, how big it came out, what was asked for and the cap of a filling entry.
class tyxTablePanelColumn {
public:
    virtual ~tyxTablePanelColumn() = default;
    int position = 0;
    int size = 0;
    int requestedSize = 0; // fillMarker for a filling entry
    int maxFillSize = 0;   // 0 or less: no cap
};

class tyxTablePanelRow : public tyxTablePanelColumn {
};

// The container that lays its children out on a grid of fixed and filling columns and
// rows. Every paint recomputes the grid from the current bounds, so nothing needs a
// relayout call; children carry their cell (column, row, spans) in their own fields.
class tyxTablePanel : public tyxContainer {
public:
    // The requested size that means "share the free space".
    static constexpr int fillMarker = 2258;

    tyxTablePanel();
    ~tyxTablePanel() override;

    // A negative width (or exactly fillMarker) makes a filling column capped at
    // maxFillWidth when that is above 0.
    void addColumn(int width, int maxFillWidth = 0);
    void addRow(int height, int maxFillHeight = 0);
    // Places a child in a cell; null and existing children are ignored. Cells are
    // clamped at layout time. The last argument is not read.
    void add(tyxComponent* component, int column, int row, int columnSpan = 1, int rowSpan = 1, int unused = -1);
    void setInsets(int left, int top, int right, int bottom);
    int getTopInset() const { return topInset; }
    void growTopInset(int extra) { topInset += extra; }
    void setTitle(const tyxString& text);
    tyxString getPanelTitle() const { return title; }
    void setFormStyle();
    // Writes every child's bounds for the rectangle; the panel's paint calls it.
    void layoutChildren(int x, int y, int width, int height);

    const std::vector<tyxTablePanelColumn>& getColumns() const { return columns; }
    const std::vector<tyxTablePanelRow>& getRows() const { return rows; }

    void paint(tyxDrawable* drawable, const tyxRect& rect) override;
    void rightMousePressed(MouseEvent& event) override;
    int keyTab(KeyEvent& event) override;

    // Called each time the panel becomes parent-shown; screens refresh themselves here.
    virtual void onShown();
    virtual void setParentShown(int flag);
    virtual int canLeave();
    virtual int isTabbedPane();

    // The colours of the form look, shared by every form-style panel.
    static tyxColor& formBackgroundColor();
    static tyxColor& formShadowColor();

private:
    template <typename Entry>
    static void sizeEntries(std::vector<Entry>& entries, int start, int extent, int gap, int leadInset,
                            int trailInset);
    void placeChild(tyxComponent* component, int column, int row, int columnSpan, int rowSpan);
    void layoutCells();

    std::vector<tyxTablePanelColumn> columns;
    std::vector<tyxTablePanelRow> rows;
    int columnGap = 1;
    int rowGap = 1;
    int leftInset = 0;
    int rightInset = 0;
    int topInset = 0;
    int bottomInset = 0;
    tyxRect titleRect;
    int formStyle = 0;
};
