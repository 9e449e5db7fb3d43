#pragma once
#include "app/search/SearchPanelListener.h"
#include "framework/ui/tyxActionHandler.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxComboBox.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxTextField.h"

// The filter column of a search dialog: which column, which comparison, which value, and
// the "Find Matches" and "Show All" buttons. The panel checks the three entries itself
// and hands a complete filter to its listener; without a listener the buttons do nothing.
class SearchPanel : public tyxTablePanel, public tyxActionHandler {
public:
    SearchPanel();
    ~SearchPanel() override;

    // Places the labels, lists, field and buttons; only the first call does anything.
    void buildUi();
    // A "Filter By" choice (caption shown, column passed on), kept sorted by caption
    // ignoring case; ignored for an empty column.
    void addFilterColumn(const tyxString& column, const tyxString& caption);
    // Selects the choice whose column equals it ignoring case; no match selects nothing.
    void selectFilterColumn(const tyxString& column);
    void setListener(SearchPanelListener* newListener) { listener = newListener; }

    tyxComboBox& getFilterBy() { return filterBy; }
    tyxComboBox& getOperator() { return operatorList; }
    tyxTextField& getValueField() { return value; }
    const tyxButton& getFindButton() const { return findButton; }
    const tyxButton& getShowAllButton() const { return showAllButton; }

    void actionPerformed(ActionEvent& event) override;

private:
    void findMatches();
    void showAll();

    tyxLabel filterByLabel;
    tyxLabel operatorLabel;
    tyxLabel valueLabel;
    tyxComboBox filterBy;
    tyxComboBox operatorList;
    tyxTextField value;
    tyxButton findButton;
    tyxButton showAllButton;
    SearchPanelListener* listener = nullptr;
    int built = 0;
};
