#pragma once
#include "framework/core/tyxString.h"

#include <initializer_list>
#include <memory>
#include <vector>

class tyxComponent;
class tyxLabel;
class tyxTablePanel;

// A form's grid written as data: insets, column widths, row heights, then the cells and the
// caption-and-control rows, so a dialog states where things go instead of repeating the
// table-panel calls. The caption labels of fields are owned here: keep the layout as long as
// the panel it was applied to.
//
//   form.insets(20).columns({180, 150, fill}).rows({25, 25, 30})
//       .fields({{0, u"Name:", &nameField, 2}, {1, u"Telephone:", &telephoneField}})
//       .cells({{&saveButton, 1, 2}})
//       .applyTo(*getContentPanel());
class tyxFormLayout {
public:
    // A width or height that shares the space left.
    static constexpr int fill = -1;

    struct Cell {
        tyxComponent* component;
        int column;
        int row;
        int columnSpan = 1;
        int rowSpan = 1;
    };
    // A caption label at column and its control right after it over controlSpan columns.
    // An alignment of keepAlignment leaves the label's own (right-aligned).
    struct Field {
        int row;
        tyxString caption;
        tyxComponent* control;
        int controlSpan = 1;
        int column = 0;
        int alignment = keepAlignment;
    };
    static constexpr int keepAlignment = -1;

    tyxFormLayout();
    ~tyxFormLayout();
    tyxFormLayout(const tyxFormLayout&) = delete;
    tyxFormLayout& operator=(const tyxFormLayout&) = delete;

    tyxFormLayout& insets(int all) { return insets(all, all, all, all); }
    tyxFormLayout& insets(int left, int top, int right, int bottom);
    tyxFormLayout& columns(std::initializer_list<int> widths);
    // One filling column that grows no wider than maxWidth.
    tyxFormLayout& fillColumn(int maxWidth);
    tyxFormLayout& rows(std::initializer_list<int> heights);
    tyxFormLayout& repeatRows(int count, int height);
    tyxFormLayout& cells(std::initializer_list<Cell> placed);
    tyxFormLayout& fields(std::initializer_list<Field> placed);
    // Fields whose caption fills its row and whose control stands in the row under it, from
    // the same column (for narrow panels); the caption is left-aligned unless given.
    tyxFormLayout& captionsAbove(std::initializer_list<Field> placed);

    // Writes the grid into panel once; a second call does nothing, so a window that opens
    // again keeps one set of cells.
    void applyTo(tyxTablePanel& panel);
    bool isApplied() const { return applied; }
    // The caption label made for control, or null.
    tyxLabel* captionOf(const tyxComponent* control) const;

private:
    struct Caption {
        const tyxComponent* control;
        std::unique_ptr<tyxLabel> label;
    };
    int insetLeft = -1, insetTop = -1, insetRight = -1, insetBottom = -1;
    struct Column {
        int width;
        int maxFillWidth = 0;
    };
    std::vector<Column> columnWidths;
    std::vector<int> rowHeights;
    std::vector<Cell> placedCells;
    std::vector<Caption> captions;
    bool applied = false;
};
