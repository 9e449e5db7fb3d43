#pragma once
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/ui/tyxComponent.h"

#include <vector>

// An item of a drop-down button's menu.
class tyxToolbarPopupMenuItem {
public:
    virtual ~tyxToolbarPopupMenuItem() = default;
    tyxString text;
    int commandId = 0;
    int enabled = 1;
};

// Would receive the bar's id and the chosen spinner text; the bar never shows a spinner.
class tyxToolBarSpinnerListener {
public:
    virtual ~tyxToolBarSpinnerListener() = default;
    virtual void spinnerChanged(int barId, const tyxString& text) = 0;
};

// A painted row of command buttons. A normal button raises an ActionEvent with its
// command id when released inside it; a drop-down button offers its menu at the press
// and raises the chosen id (0 when the menu is dismissed). Buttons that do not fit
// scroll behind arrow buttons.
class tyxToolBar : public tyxComponent {
public:
    class tyxToolbarButton {
    public:
        virtual ~tyxToolbarButton() = default;
        int pressed = 0;
        int enabled = 1;
        tyxString caption;
        tyxString imageFile; // kept only when the file exists
        int commandId = 0;
        int kind = normalKind;
        int gapWidth = 0;
        int imagePlacement = 2; // 0 caption then image, 1 caption above, 2 image then caption, 3+ image above
        int captionShown = 1;
        int framed = 0;
        tyxRect buttonRect;
        tyxRect imageRect;
        tyxRect captionRect;
        std::vector<tyxToolbarPopupMenuItem> popupItems;
    };
    static constexpr int normalKind = 1;
    static constexpr int dropDownKind = 2;
    static constexpr int separatorKind = 4;
    static constexpr int gapKind = 5;

    tyxToolBar();
    ~tyxToolBar() override;

    void addButton(const tyxString& caption, int commandId, const tyxString& imageFile, int captionShown,
                   int imagePlacement, int framed);
    void addDropDownButton(const tyxString& caption, int commandId, const tyxString& imageFile, int captionShown,
                           int imagePlacement);
    void addSeparator();
    void addSpace(int width);
    void addPopupItem(int buttonId, const tyxString& text, int commandId);
    // Removes the first button with that command id.
    void removeButton(int commandId);
    void setTitle(const tyxString& text);
    // The bar shows no spinner: both do nothing.
    void setSpinnerListener(tyxToolBarSpinnerListener* listener, int show);
    void addSpinnerItem(const tyxString& text);

    int getButtonCount() const { return static_cast<int>(buttons.size()); }
    const tyxToolbarButton& getButton(int index) const { return buttons[static_cast<std::size_t>(index)]; }
    int getFirstVisible() const { return firstVisible; }
    int getLastVisible() const { return lastVisible; }
    const tyxRect& getLeftArrowRect() const { return leftArrow; }
    const tyxRect& getRightArrowRect() const { return rightArrow; }
    // The separator line of the bar and its grip.
    void drawSeparatorLine(tyxDrawable* drawable, int x, int top, int bottom);

    void paint(tyxDrawable* drawable, const tyxRect& rect) override;
    void mousePressed(MouseEvent& event) override;
    void mouseReleased(MouseEvent& event) override;
    void mouseDoubleClicked(MouseEvent& event) override;
    void rightMousePressed(MouseEvent& event) override;
    void mouseMoved(MouseEvent& event) override;

private:
    void layoutButton(tyxDrawable* drawable, tyxToolbarButton& button, int cursor, int top, int height,
                      int captionHeight);
    void drawButton(tyxDrawable* drawable, const tyxToolbarButton& button);
    void openDropDown(tyxToolbarButton& button, const MouseEvent& event);

    std::vector<tyxToolbarButton> buttons;
    int firstVisible = 0;
    int lastVisible = -1;
    tyxRect leftArrow;
    tyxRect rightArrow;
    tyxString title;
};

// A strip of tabs over command items; nothing gives it tabs, so it paints an empty
// background and ignores the mouse.
class tyxRibbon : public tyxComponent {
public:
    struct Item {
        int separator = 0;
        int commandId = 0;
        tyxString caption;
        tyxString imageFile;
        int kind = 0;
        std::vector<tyxToolbarPopupMenuItem> popupItems;
        tyxRect rect;
    };
    struct Tab {
        tyxString caption;
        tyxRect rect;
        std::vector<Item> items;
    };

    tyxRibbon();
    ~tyxRibbon() override;
    void paint(tyxDrawable* drawable, const tyxRect& rect) override;
    void mousePressed(MouseEvent& event) override;
    void mouseReleased(MouseEvent& event) override;
    void rightMousePressed(MouseEvent& event) override;
    int getTabCount() const { return static_cast<int>(tabs.size()); }
    int getSelectedTab() const { return selectedTab; }
    int getPressedItem() const { return pressedItem; }

private:
    std::vector<Tab> tabs;
    int selectedTab = 0;
    int pressedItem = -1;
};

// Stores the current theme colour name (the bar's spinner would read it).
void setThemeColorName(const tyxString& name);
