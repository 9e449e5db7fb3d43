#pragma once
#include "framework/core/tyxColor.h"
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/ui/LifetimeFlag.h"
#include "framework/ui/tyxComponent.h"

#include <vector>

struct IconGridCell {
    int row = 0;
    int column = 0;
    tyxRect bounds; // set by paint
};

struct IconGridIcon {
    tyxString id; // matched ignoring case; need not be unique
    tyxString caption;
    tyxString command;   // the command of the icon's ActionEvent
    tyxString imagePath; // kept for the caller, not drawn
    tyxColor backColor;
    tyxColor textColor;
    int column = 0;
    int row = 0;
    int columnSpan = 1;
    int rowSpan = 1;
    std::vector<tyxString> detailLines;
    tyxRect bounds; // set by paint; hit tests use it
};

// Proposals of the icon grid's design mode; true accepts. Row first, column second.
class tyxIconGridDesignListener {
public:
    virtual ~tyxIconGridDesignListener() = default;
    virtual bool addIcon(int row, int column, IconGridIcon& icon, tyxString& caption, tyxString& command,
                         tyxString& imagePath, tyxColor& backColor, tyxColor& textColor, int& columnSpan,
                         int& rowSpan) = 0;
    virtual bool editIcon(int row, int column, IconGridIcon& icon, tyxString& caption, tyxString& command,
                          tyxString& imagePath, tyxColor& backColor, tyxColor& textColor, int& columnSpan,
                          int& rowSpan) = 0;
    virtual bool deleteIcon(int row, int column, IconGridIcon& icon, const tyxString& caption,
                            const tyxString& command) = 0;
    virtual bool moveIcon(int row, int column, IconGridIcon& icon, int columnSpan, int rowSpan) = 0;
};

// Icons on a fixed layout of rows x columns cells, each covering whole cells, with a
// caption and detail lines: the restaurant's floor plan. Outside design mode a click
// raises the icon's ActionEvent (text2 = the icon id, x and y in screen coordinates); in
// design mode every change is proposed to the design listener.
class tyxIconGrid : public tyxComponent {
public:
    tyxIconGrid();
    ~tyxIconGrid() override;

    void setDesignMode(bool on, tyxIconGridDesignListener* listener); // no repaint
    void setShowCellOutlines(bool on);
    void setHighlightSelection(bool on) { highlightSelection = on ? 1 : 0; }
    void setTileStyle(bool on) { tileStyle = on ? 1 : 0; }
    void setColumnCount(int n); // ignored unless n > 0; no repaint
    void setRowCount(int n);
    void setHorizontalGap(int pixels); // at least 3; no repaint
    void setVerticalGap(int pixels);
    void addIcon(const tyxString& iconId, const tyxString& caption, const tyxString& command, int column, int row,
                 int columnSpan, int rowSpan, const tyxString& imagePath, const tyxColor& backColor,
                 const tyxColor& textColor);
    void setIconDetail(const tyxString& iconId, const tyxString& text);
    void clearIconDetail(const tyxString& iconId);
    void removeAllIcons();

    const std::vector<IconGridIcon>& getIcons() const { return icons; }
    const std::vector<IconGridCell>& getCells() const { return cells; }
    int getSelectedIndex() const { return selectedIndex; }
    int getClickedIndex() const { return clickedIndex; }

    void paint(tyxDrawable* drawable, const tyxRect& rect) override;

    // Event handlers.
    void mousePressed(MouseEvent& event) override;
    void mouseDoubleClicked(MouseEvent& event) override; // another press, click count 2
    void rightMousePressed(MouseEvent& event) override;
    void keyUp(KeyEvent& event) override;
    void keyDown(KeyEvent& event) override;
    void keyLeft(KeyEvent& event) override;
    void keyRight(KeyEvent& event) override;
    void keyDelete(KeyEvent& event) override;
    void keyEnter(KeyEvent& event) override;
    void keyEscape(KeyEvent& event) override;

private:
    int iconAt(int x, int y) const;
    void fireIcon(int index, const MouseEvent& event);
    void editIcon(int index);
    void deleteIcon(int index);
    // Proposes the selected icon at a new place or size.
    void propose(int row, int column, int columnSpan, int rowSpan);
    bool hasDesignSelection() const;

    std::vector<IconGridCell> cells;
    std::vector<IconGridIcon> icons;
    int designMode = 0;
    tyxIconGridDesignListener* designListener = nullptr;
    int showCellOutlines = 0;
    int highlightSelection = 1;
    int tileStyle = 0;
    int rowCount = 4;
    int columnCount = 3;
    int verticalGap = 0;
    int horizontalGap = 0;
    int selectedIndex = -1;
    int clickedIndex = -1;
    LifetimeFlag lifetime;
};
