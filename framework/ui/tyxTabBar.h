#pragma once
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/ui/LifetimeFlag.h"
#include "framework/ui/tyxComponent.h"

#include <vector>

// One tab: its key, the caption drawn, the caller's number and its place at the last paint.
struct TabBarTab {
    tyxString name;
    tyxString caption;
    int value = 0;
    tyxRect rectangle;
};

// A painted strip of tabs, one selected; tabs that do not fit are reached through the
// ">>" button at the right end. A new selection raises a selection event with the tab's
// value as id and its name as new text. The right button renames a tab's caption (the
// name stays) or edits the caption's translation.
class tyxTabBar : public tyxComponent {
public:
    static constexpr int renameCommand = 1;
    static constexpr int languageCommand = 2;

    tyxTabBar();
    ~tyxTabBar() override;

    // The index of the new tab; name and caption both the name.
    int addTab(const tyxString& name, int value);
    // The first tab of that name (ignoring case) becomes selected and is scrolled into
    // view; an unknown name changes nothing.
    void selectTab(const tyxString& name);
    tyxString getSelectedTabName() const;
    tyxString getTabName(int index) const;

    int getTabCount() const { return static_cast<int>(tabs.size()); }
    const TabBarTab& getTab(int index) const { return tabs[static_cast<std::size_t>(index)]; }
    int getSelectedIndex() const { return selected; }
    int getFirstVisible() const { return firstVisible; }
    int getLastVisible() const { return lastVisible; }
    const tyxRect& getOverflowRect() const { return overflowRect; }
    bool hasHiddenTabs() const;

    void paint(tyxDrawable* drawable, const tyxRect& rect) override;
    void mousePressed(MouseEvent& event) override;
    void mouseDoubleClicked(MouseEvent& event) override;
    void rightMousePressed(MouseEvent& event) override;

private:
    // Lays the row out from start; the last index that fits (start - 1 for none). With
    // a drawable given, each tab is drawn too.
    int layoutRow(tyxDrawable& drawable, int start, const tyxRect& area, bool draw);
    void paintTab(tyxDrawable& drawable, const TabBarTab& tab, bool isSelected);
    void openOverflowMenu(const MouseEvent& event);
    void fireTabSelected();
    int tabAt(int x, int y) const;

    std::vector<TabBarTab> tabs;
    int firstVisible = 0;
    int lastVisible = -1;
    int selected = 0;
    tyxRect overflowRect;
    bool scrollPending = false;
    LifetimeFlag lifetime;
};
