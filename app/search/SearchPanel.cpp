#include "app/search/SearchPanel.h"

#include "framework/core/tyxApplication.h"
#include "framework/core/tyxFile.h"
#include "framework/ui/MessageBoxes.h"

namespace {

tyxString picture(const char16_t* file) { return theApplication().getImagesFolder() + pathSeparator() + file; }

struct OperatorItem {
    const char16_t* text;
    const char16_t* value;
};
// In this order, unsorted; the value is the recordset layer's operator.
constexpr OperatorItem operatorItems[] = {
    {u"EXACT MATCH", u"="},         {u"<=", u"<="},
    {u">=", u">="},                 {u"<", u"<"},
    {u">", u">"},                   {u"CONTAINS (LIKE %-%)", u"contains"},
    {u"ENDS WITH", u"endsWith"},    {u"STARTS WITH", u"startsWith"},
};

constexpr int leftAligned = 0;

} // namespace

SearchPanel::SearchPanel()
{
    filterByLabel.setText(u"Filter By:");
    operatorLabel.setText(u"Filter Operator:");
    valueLabel.setText(u"Filter Value:");
    for (const OperatorItem& item : operatorItems)
        operatorList.addItem(item.text, item.value, 0);
    operatorList.setSelectedValue(u"contains");
    findButton.setText(u"Find Matches");
    findButton.setImage(picture(u"find.gif"), 0);
    showAllButton.setText(u"Show All");
    showAllButton.setImage(picture(u"showall.gif"), 0);
    findButton.setActionHandler(this);
    showAllButton.setActionHandler(this);
}

SearchPanel::~SearchPanel() = default;

void SearchPanel::buildUi()
{
    if (built)
        return;
    built = 1;
    setInsets(10, 10, 10, 10);
    addColumn(-1);
    for (int height : {30, 3, 30, 3, 30, 3, 30, 3, 30, 3, 30, 3, 30, 10, 30})
        addRow(height);
    filterByLabel.setAlignment(leftAligned);
    operatorLabel.setAlignment(leftAligned);
    valueLabel.setAlignment(leftAligned);
    add(&filterByLabel, 0, 0);
    add(&filterBy, 0, 2);
    add(&operatorLabel, 0, 4);
    add(&operatorList, 0, 6);
    add(&valueLabel, 0, 8);
    add(&value, 0, 10);
    add(&findButton, 0, 12);
    add(&showAllButton, 0, 14);
}

void SearchPanel::addFilterColumn(const tyxString& column, const tyxString& caption)
{
    if (column.isEmpty())
        return;
    filterBy.addItem(caption, column, 1);
}

void SearchPanel::selectFilterColumn(const tyxString& column)
{
    for (int i = 0; i < static_cast<int>(filterBy.getItemCount()); ++i) {
        tyxString text, itemValue;
        if (filterBy.getItem(i, text, itemValue) && itemValue.equalsIgnoreCase(column)) {
            filterBy.setSelectedIndex(i);
            return;
        }
    }
    filterBy.setSelectedIndex(-1);
}

void SearchPanel::actionPerformed(ActionEvent& event)
{
    if (listener == nullptr)
        return;
    if (event.sourceId == findButton.getId())
        findMatches();
    else if (event.sourceId == showAllButton.getId())
        showAll();
}

void SearchPanel::findMatches()
{
    const tyxString column = filterBy.getSelectedIndex() >= 0 ? filterBy.getSelectedValue() : tyxString();
    if (column.isEmpty()) {
        errorBox(this, u"Please select the \"Filter By\"", u"Missing Selection");
        return;
    }
    const tyxString operatorText = operatorList.getSelectedIndex() >= 0 ? operatorList.getSelectedValue() : tyxString();
    if (operatorText.isEmpty()) {
        errorBox(this, u"Please select the  \"Filter Operator\"", u"Missing Selection");
        return;
    }
    // As typed, blanks included.
    const tyxString typed = value.getText();
    if (typed.isEmpty()) {
        errorBox(this, u"Please enter a filter value", u"Missing entry");
        return;
    }
    SearchPanelListener* owner = listener;
    owner->addFilter(column, operatorText, typed);
    owner->reload();
}

void SearchPanel::showAll()
{
    SearchPanelListener* owner = listener;
    owner->resetFilters();
    owner->reload();
}
