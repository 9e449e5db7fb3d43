#pragma once
#include "framework/core/tyxColor.h"
#include "framework/core/tyxProperty.h"
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/ui/LifetimeFlag.h"
#include "framework/ui/tyxComponent.h"

#include <vector>

// One touch-sized button of a tyxButtonGrid.
struct ButtonGridItem {
    std::vector<tyxString> captionLines; // only the first line is drawn
    tyxString id;                        // matched ignoring case; the first match wins
    tyxString imagePath;                 // empty when none or the file did not exist
    bool pictureMissing = false;         // a picture was named and its file did not exist
    tyxColor faceColor;
    tyxColor textColor;
    int enabled = 1;
    std::vector<tyxProperty> properties; // the caller's named values
    tyxRect bounds;                      // the cell of the last paint; hit tests use it
};

// Pages of rows x columns touch buttons, each with a picture and a caption, with paging
// buttons in a strip along the bottom when the list is longer than a page. A pressed
// button raises an ActionEvent with the button id as command and, read as a number, as
// the event id. Everything a hit test uses is placed by the last paint.
class tyxButtonGrid : public tyxComponent {
public:
    tyxButtonGrid();
    ~tyxButtonGrid() override;

    // Setters (each repaints unless stated).
    void setFont(int size, int bold);
    void setFireOnPress(bool on) { fireOnPress = on ? 1 : 0; } // no repaint
    void setButtonStyle(int style);
    void setImageTextLayout(int mode);
    void setColumnCount(int n); // ignored unless n > 0
    void setRowCount(int n);
    void setMaxButtonWidth(int pixels); // ignored unless above 0
    void setMaxButtonHeight(int pixels);
    void setHorizontalGap(int pixels); // at least 3
    void setVerticalGap(int pixels);
    // Each value above 100 becomes 100; a negative one keeps that margin.
    void setMargins(int left, int top);
    void setTitle(const tyxString& text);
    void setShowImageSize(bool on);
    void setReleaseOnPress(bool on) { releaseOnPress = on ? 1 : 0; } // no repaint

    // Buttons. Colours that are nearly equal give the default button colours (the window
    // colours on update); a picture file that does not open is not kept.
    void addButton(const tyxString& caption, const tyxString& buttonId, const tyxString& imagePath,
                   const tyxColor& faceColor, const tyxColor& textColor);
    // In front of the first button with positionId, else at the end.
    void insertButton(const tyxString& caption, const tyxString& buttonId, const tyxString& imagePath,
                      const tyxString& positionId, const tyxColor& faceColor, const tyxColor& textColor);
    void updateButton(const tyxString& buttonId, const tyxString& caption, const tyxString& imagePath,
                      const tyxColor& faceColor, const tyxColor& textColor);
    void removeButton(const tyxString& buttonId);
    void removeAllButtons();
    bool getButton(const tyxString& buttonId, tyxString& caption, tyxString& imagePath, tyxColor& faceColor,
                   tyxColor& textColor) const;
    void setButtonProperty(const tyxString& buttonId, const tyxString& name, const tyxString& value);
    tyxString getButtonProperty(const tyxString& buttonId, const tyxString& name) const;
    void setButtonEnabled(const tyxString& buttonId, bool on);
    void setAllButtonsEnabled(bool on);

    // What the last paint placed (for callers and tests).
    const std::vector<ButtonGridItem>& getButtons() const { return buttons; }
    int getFirstVisible() const { return firstVisible; }
    int getLastVisible() const { return lastVisible; }
    int getPressedIndex() const { return pressedIndex; }
    const tyxRect& getUpRect() const { return upRect; }
    const tyxRect& getDownRect() const { return downRect; }
    const tyxRect& getPageUpRect() const { return pageUpRect; }
    const tyxRect& getPageDownRect() const { return pageDownRect; }
    const tyxRect& getTopRect() const { return topRect; }
    const tyxRect& getBottomRect() const { return bottomRect; }
    int getImageSize() const { return lastImageSize; }

    void paint(tyxDrawable* drawable, const tyxRect& rect) override;

    // Event handlers.
    void mousePressed(MouseEvent& event) override;
    void mouseReleased(MouseEvent& event) override;
    void mouseDoubleClicked(MouseEvent& event) override; // another press
    void rightMousePressed(MouseEvent& event) override;
    void mouseMoved(MouseEvent& event) override; // repaints for the hover look
    void mouseWheel(MouseEvent& event) override;
    void keyUp(KeyEvent& event) override;
    void keyDown(KeyEvent& event) override;
    void keyPageUp(KeyEvent& event) override;
    void keyPageDown(KeyEvent& event) override;
    void keyHome(KeyEvent& event) override;
    void keyEnd(KeyEvent& event) override;

private:
    int count() const { return static_cast<int>(buttons.size()); }
    int pageSize() const { return rowCount * columnCount; }
    int findId(const tyxString& buttonId) const;
    void suspendedRepaint(); // paint back on after a change made with painting off
    // The handler may destroy the grid: false when it is gone.
    bool fireButton(int index);
    void releaseAt(MouseEvent& event);

    std::vector<ButtonGridItem> buttons;
    int bold = 0;
    int fireOnPress = 0;
    int fontSize = 10;
    int buttonStyle = 3;
    tyxRect upRect, downRect, pageUpRect, pageDownRect, topRect, bottomRect;
    int releaseOnPress = 0;
    int showImageSize = 1;
    int rowCount = 4;
    int columnCount = 4;
    int maxButtonHeight = -1;
    int maxButtonWidth = -1;
    int verticalGap = 10;
    int horizontalGap = 10;
    int topMargin = 10;
    int leftMargin = 10;
    int imageTextLayout = 0;
    int wheelRemainder = 0;
    int firstVisible = 0;
    int lastVisible = -1;
    int pressedIndex = -1;
    int lastImageSize = 0;
    LifetimeFlag lifetime;
};
