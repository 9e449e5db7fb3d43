#pragma once
#include "framework/core/tyxColor.h"
#include "framework/core/tyxString.h"
#include "framework/ui/tyxComponent.h"

#include <vector>

struct TextGridCell {
    tyxString text;
    tyxString fontName = u"Arial";
    int fontSize = 12;
    int alignment = 0; // drawText codes: 0 left, 2 right, others centred
    int bold = 0;
    int italic = 0;
    int border = 0;
    tyxColor backColor;
    tyxColor textColor;
};

struct TextGridRow {
    int height = 0; // the least height; raised to the tallest "M" of its cells' fonts
    std::vector<TextGridCell> cells;
};

struct TextGridColumn {
    int weight = 0; // relative width
    int width = 0;  // pixels, set by the last paint
};

// A read-only table of styled text cells for information panels: columns by relative
// width, rows by least height. No selection, scrolling or input.
class tyxTextGrid : public tyxComponent {
public:
    tyxTextGrid();
    ~tyxTextGrid() override;

    int addColumn(int weight); // no repaint
    int addRow(int height);
    // Nothing outside the rows and columns; an empty font name or a size of 0 or less
    // gives the default face and size. No repaint.
    void setCell(int row, int column, const tyxString& text, int textAlignment, int bold, int italic,
                 const tyxString& faceName, int pointSize, int border, const tyxColor& backColor,
                 const tyxColor& textColor);
    void clear();

    const std::vector<TextGridRow>& getRows() const { return rows; }
    const std::vector<TextGridColumn>& getColumns() const { return columns; }

    void paint(tyxDrawable* drawable, const tyxRect& rect) override;

private:
    TextGridCell defaultCell() const;

    std::vector<TextGridRow> rows;
    std::vector<TextGridColumn> columns;
};
