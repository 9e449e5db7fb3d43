#pragma once
#include "framework/core/tyxColor.h"
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/ui/tyxComponent.h"

#include <cstdint>
#include <vector>

// A vertical column of captioned buttons under an optional title, with an up and a down
// arrow that scroll it one entry at a time. A click (press and release on the same
// entry) raises an ActionEvent whose action command is the entry's key and whose id is
// the key read as a number. With selection on, the clicked entry stays marked.
//
// Entry rectangles, the arrows and the visible range are placed by every paint, so a
// resize takes effect at the next paint and nothing is hit before the first one.
class tyxButtonMenu : public tyxComponent {
public:
    struct Item {
        int isSeparator = 0;
        int enabled = 1;
        tyxString caption; // translated
        tyxString key;     // compared ignoring case
        tyxString data;    // the caller's; never read here
        int value = 0;     // the caller's; never read here
        tyxRect itemRect;
        tyxColor backgroundColor;
        tyxColor textColor;
    };

    tyxButtonMenu();
    ~tyxButtonMenu() override;

    // The title is shown as given; an empty one hides its band.
    void setTitle(const tyxString& text);
    // Raised to 25 when smaller.
    void setItemHeight(int pixels);
    void setSelectable(int flag) { selectable = flag; }
    // Before the first entry whose key equals beforeKey, else at the end. An empty caption
    // makes a separator; colours that are nearly equal give the default button colours.
    void insertItem(const tyxString& caption, const tyxString& key, const tyxString& data,
                    const tyxString& beforeKey, int value, const tyxColor& backgroundColor,
                    const tyxColor& textColor);
    void addItem(const tyxString& caption, const tyxString& key, const tyxString& data = tyxString(),
                 const tyxColor& backgroundColor = tyxColor(), const tyxColor& textColor = tyxColor());
    void addSeparator();
    // Also back to the top with nothing marked, so a refilled menu shows its entries.
    void removeAllItems();
    void setItemCaption(const tyxString& key, const tyxString& caption);
    void setItemEnabled(const tyxString& key, int flag);
    // Only while selectable.
    void selectItem(const tyxString& key);
    // 0 while not selectable or nothing is marked.
    int getSelectedItem(tyxString& key, tyxString& caption, tyxColor& backgroundColor, tyxColor& textColor) const;

    const std::vector<Item>& getItems() const { return items; }
    const tyxRect& getUpArrowRect() const { return upArrowRect; }
    const tyxRect& getDownArrowRect() const { return downArrowRect; }
    int getLastVisible() const { return lastVisible; }

    void paint(tyxDrawable* drawable, const tyxRect& rect) override;
    std::int64_t getItemCount() override;
    std::int64_t getFirstVisibleItem() override;
    int getVisibleItemCount() override;
    void scrollTo(std::int64_t first) override;

    // Event handlers.
    void mousePressed(MouseEvent& event) override;
    void mouseReleased(MouseEvent& event) override;
    void mouseDoubleClicked(MouseEvent& event) override; // a press with click count 2
    void mouseMoved(MouseEvent& event) override;
    void keyUp(KeyEvent& event) override;
    void keyDown(KeyEvent& event) override;

private:
    int count() const { return static_cast<int>(items.size()); }
    int findKey(const tyxString& key) const;
    void fireItem(int index);

    std::vector<Item> items;
    tyxString title;
    int itemHeightSetting = -1;
    int selectable = 0;
    int firstVisible = 0;
    tyxRect upArrowRect;
    int lastVisible = -1;
    tyxRect downArrowRect;
    int visibleCount = 0;
    int pressedIndex = -1;
    int selectedIndex = -1;
};
