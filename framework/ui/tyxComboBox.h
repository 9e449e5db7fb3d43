#pragma once
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/ui/LifetimeFlag.h"
#include "framework/ui/tyxComponent.h"
#include "framework/ui/tyxDropdownList.h"

// The drop-down selection of every screen: the selected item's text beside a drop-down
// button, optionally with a "+" box asking the screen for a new item. Keys, the wheel and
// typed first letters move through the items without opening the list; every real change
// of the selection fires one SelectionEvent and marks the window changed.
class tyxComboBox : public tyxComponent, public tyxDropdownListListener {
public:
    tyxComboBox();
    ~tyxComboBox() override;
    tyxComboBox(const tyxComboBox&) = delete;
    tyxComboBox& operator=(const tyxComboBox&) = delete;

    int addItem(const tyxString& text, const tyxString& value, int sorted);
    void removeAllItems();
    // Also what the component base asks for its scroll bar; the box shows none.
    std::int64_t getItemCount() override { return list.getCount(); }
    bool getItem(int index, tyxString& text, tyxString& value) const;
    void setItemText(const tyxString& newText, const tyxString& text, const tyxString& value);
    int findItemByText(const tyxString& text) const;
    bool setSelectedText(const tyxString& text);
    bool setSelectedValue(const tyxString& value);
    bool setSelectedIndex(int index);
    tyxString getSelectedText() const { return selectedText; }
    tyxString getSelectedValue() const { return selectedValue; }
    int getSelectedIndex() const { return selectedIndex; }
    void setAddButtonVisible(int flag) { addBoxShown = flag; }
    int isAddButtonVisible() const { return addBoxShown; }
    void setAddItemHandler(tyxListHandler* handler) { setListHandler(handler); }
    void syncSelection();

    tyxDropdownList& getList() { return list; }
    const tyxRect& getButtonRect() const { return buttonRect; }
    const tyxRect& getAddBoxRect() const { return addBoxRect; }
    // Where the last open put the list, in the window's coordinates.
    const tyxRect& getLastPopupRect() const { return lastPopupRect; }

    void itemChosen(int index, const tyxString& text, const tyxString& value) override;
    void listCancelled() override {}

    int validate() override;
    void paint(tyxDrawable* drawable, const tyxRect& rect) override;
    void mousePressed(MouseEvent& event) override;
    void mouseWheel(MouseEvent& event) override;
    void keyTyped(KeyEvent& event) override;
    void keyUp(KeyEvent& event) override;
    void keyDown(KeyEvent& event) override;
    void keyPageUp(KeyEvent& event) override;
    void keyPageDown(KeyEvent& event) override;
    void keyHome(KeyEvent& event) override;
    void keyEnd(KeyEvent& event) override;
    void focusGained(FocusEvent& event) override;
    void focusLost(FocusEvent& event) override;

private:
    void moved(bool didMove);
    // An empty key clears the selection; one that found no item (index below 0) changes
    // nothing and gives false.
    bool selectFound(const tyxString& key, int index);
    // A selection set from outside: shown, and to be validated again.
    void selectionSet();

    tyxDropdownList list;
    int wheelRemainder = 0;
    tyxRect buttonRect;
    tyxRect addBoxRect;
    tyxString selectedText;
    tyxString selectedValue;
    int selectedIndex = -1;
    int opening = 0;
    int addBoxShown = 0;
    tyxRect lastPopupRect;
    LifetimeFlag lifetime;
};
