#pragma once
#include "framework/core/tyxProperty.h"
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/ui/tyxComponent.h"

#include <vector>

struct RearrangerEntry {
    tyxString key; // the caller's, not shown
    tyxString caption;
    tyxRect rectangle; // the row at the last paint
};

// Captioned entries the user puts in a new order: select one, then move it a place up or
// down with the two buttons under the list. Up and Down scroll the rows.
class tyxRearranger : public tyxComponent {
public:
    tyxRearranger();
    ~tyxRearranger() override;

    void addItem(const tyxString& caption, const tyxString& key);
    // Empties items, then one per entry in the order shown: name the key, value the caption.
    void getItems(std::vector<tyxProperty>& items) const;
    void setCaption(const tyxString& text) { caption = text; }
    tyxString getCaption() const { return caption; }

    int getSelectedIndex() const { return selected; }
    int getCount() const { return static_cast<int>(entries.size()); }
    const RearrangerEntry& getEntry(int index) const { return entries[static_cast<std::size_t>(index)]; }
    const tyxRect& getUpButton() const { return upButton; }
    const tyxRect& getDownButton() const { return downButton; }
    int getFirstVisible() const { return firstVisible; }
    int getLastVisible() const { return lastVisible; }

    void paint(tyxDrawable* drawable, const tyxRect& rect) override;
    void mousePressed(MouseEvent& event) override;
    void mouseDoubleClicked(MouseEvent& event) override;
    void keyUp(KeyEvent& event) override;
    void keyDown(KeyEvent& event) override;
    void focusGained(FocusEvent& event) override;
    void focusLost(FocusEvent& event) override;

private:
    std::vector<RearrangerEntry> entries;
    tyxString caption;
    tyxRect upButton;
    tyxRect downButton;
    int selected = -1;
    int firstVisible = 0;
    int lastVisible = -1;
};
