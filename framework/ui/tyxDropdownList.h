#pragma once
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/platform/Message.h"
#include "framework/ui/LifetimeFlag.h"
#include "framework/ui/tyxOpenPopup.h"
#include "framework/ui/tyxTimerHandler.h"

#include <cstdint>
#include <vector>

class tyxComponent;
class tyxWindow;

struct dropdownItem {
    tyxString text;
    tyxString value;
    tyxRect rect; // where the item was last painted
};

// Receives the choices of an open drop-down list.
class tyxDropdownListListener {
public:
    virtual ~tyxDropdownListListener() = default;
    virtual void itemChosen(int index, const tyxString& text, const tyxString& value) = 0;
    virtual void listCancelled() = 0;
};

// The items of a combo box (a text and a stored value each) with a selected index, and
// the list that drops open under the box: fewer than 20 items as a popup menu, more as
// a popup window of its own with its own scroll bar, made at each open and destroyed at
// each close. While that window is open it takes the keys of the box's window; Escape,
// a press outside it and the window losing the focus close it without a choice.
class tyxDropdownList : public tyxTimerHandler, public tyxOpenPopup {
public:
    tyxDropdownList() = default;
    ~tyxDropdownList() override;
    tyxDropdownList(const tyxDropdownList&) = delete;
    tyxDropdownList& operator=(const tyxDropdownList&) = delete;

    static constexpr int windowThreshold = 20;
    static constexpr std::int64_t scrollUpTimerId = 101;
    static constexpr std::int64_t scrollDownTimerId = 102;
    static constexpr int scrollIntervalMs = 100;

    // An empty value becomes the text; sorted inserts before the first greater text
    // (ignoring case). Returns the item's index.
    int addItem(const tyxString& text, const tyxString& value, bool sorted);
    void removeAllItems();
    int getCount() const { return static_cast<int>(items.size()); }
    bool getItem(int index, tyxString& text, tyxString& value) const;
    int findByText(const tyxString& text) const;
    int findByValue(const tyxString& value) const;
    // The first item with the value (or, for an empty value, the text) gets the new text.
    void renameItem(const tyxString& newText, const tyxString& text, const tyxString& value);
    void setSelectedIndex(int index);
    int getSelectedIndex() const;
    void clearSelection() { selected = -1; }
    bool selectFirst();
    bool selectLast();
    bool selectNext();
    bool selectPrevious();
    bool pageUp();
    bool pageDown();
    bool selectByLetter(char16_t letter);
    void setListener(tyxDropdownListListener* newListener) { listener = newListener; }
    bool isOpen() const;

    // Opens under the combo box at (x, y) of its window, width by height pixels.
    void open(tyxComponent* comboBox, int x, int y, int width, int height, bool borderOnly);
    void close(bool cancelled);
    void choose(int index);

    // The open list window's input (client coordinates of the list window).
    void keyPressed(int virtualKey);
    void mousePressed(int x, int y);
    void mouseReleased();
    void mouseWheel(int delta);
    void timerFired(std::int64_t timerId) override;
    void paint();

    bool popupKeyDown(int virtualKey) override;
    void dismissPopup() override { close(true); }
    native::WindowHandle popupWindow() const override { return window; }

    // Geometry and state of the last paint, for tests.
    native::WindowHandle getWindowHandle() const { return window; }
    int getFirstShown() const { return firstShown; }
    int getLastShown() const { return lastShown; }
    int getHeldButton() const { return heldButton; }
    const tyxRect& getScrollUpRect() const { return scrollUpRect; }
    const tyxRect& getScrollDownRect() const { return scrollDownRect; }
    const tyxRect& getThumbRect() const { return thumbRect; }
    const tyxRect& getTrackRect() const { return trackRect; }
    const std::vector<dropdownItem>& getItems() const { return items; }

private:
    static std::int64_t listWindowProcedure(const native::Message& message);
    int page() const;
    void stepUp();
    void stepDown();
    void openMenu(tyxComponent* comboBox, int x, int y);

    native::WindowHandle window = native::noWindow;
    tyxWindow* ownerWindow = nullptr; // the box's window, whose keys the open list takes
    tyxDropdownListListener* listener = nullptr;
    std::vector<dropdownItem> items;
    int firstShown = 0;
    int lastShown = -1;
    int selected = -1;
    tyxRect scrollUpRect;
    tyxRect scrollDownRect;
    tyxRect thumbRect;
    tyxRect trackRect;
    int heldButton = -1;
    LifetimeFlag lifetime;
};

// The font family names of the system: no empty names, none starting with "@", no two
// equal ignoring case, sorted ignoring case. Filled once per process.
std::vector<tyxString>& loadFontNames();
