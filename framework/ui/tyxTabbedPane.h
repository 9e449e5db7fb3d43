#pragma once
#include "framework/ui/tyxCardPanel.h"
#include "framework/ui/tyxSelectionHandler.h"
#include "framework/ui/tyxTabBar.h"
#include "framework/ui/tyxTablePanel.h"

// A tab bar over a card panel: each tab names one card, and selecting a tab shows it.
// The pane's own selection handler then gets the bar's event (id the tab's value, new
// text its name).
class tyxTabbedPane : public tyxTablePanel, public tyxSelectionHandler {
public:
    tyxTabbedPane();
    ~tyxTabbedPane() override;

    // -1 for a null component; else the tab's index, the component its card.
    int addTab(const tyxString& name, int value, tyxComponent* component);
    tyxString getTabName(int index) const { return tabBar.getTabName(index); }

    tyxTabBar& getTabBar() { return tabBar; }
    tyxCardPanel& getCards() { return cards; }

    void selectionChanged(SelectionEvent& event) override;

private:
    tyxTabBar tabBar;
    tyxCardPanel cards;
};
