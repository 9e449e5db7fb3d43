#include "app/search/SearchDialog.h"

#include "framework/core/tyxApplication.h"
#include "framework/core/tyxFile.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/tyxTablePanel.h"

#include <algorithm>

namespace {

tyxString picture(const char16_t* file) { return theApplication().getImagesFolder() + pathSeparator() + file; }

constexpr int centred = 4;
constexpr int fill = -1;

} // namespace

SearchDialog::SearchDialog()
{
    setTitle(u"Search Dialog");
    grid.setCaption(u"Records");
    setEscapeCancels(1);
    resetFilters();
}

SearchDialog::~SearchDialog() = default;

void SearchDialog::setTable(const tyxString& table, const tyxString& orderBy, int ascendingFlag)
{
    tableName = table;
    orderByColumn = orderBy;
    ascending = ascendingFlag;
}

void SearchDialog::setDistinctColumn(const tyxString& column)
{
    distinctColumn = column;
    grid.setDistinctClause(column);
}

void SearchDialog::addGridColumn(const tyxString& column, const tyxString& caption, int columnWidth, int type)
{
    grid.addColumn(column, caption, columnWidth, centred, false, type, tyxString(), 9, 2, tyxColor(255, 255, 255),
                   tyxColor(0, 0, 0), true);
}

void SearchDialog::setColumnLookup(const tyxString& column, const tyxString& lookupTable,
                                   const tyxString& lookupKeyColumn, const tyxString& lookupDisplayColumn)
{
    grid.setLookupColumn(column, lookupTable, lookupKeyColumn, lookupDisplayColumn);
}

void SearchDialog::addFixedFilter(const tyxString& column, const tyxString& operatorText, const tyxString& value,
                                  int option)
{
    grid.addFilter(column, operatorText, value, option, 0);
}

void SearchDialog::addSearchField(const tyxString& column, const tyxString& caption)
{
    panel.addFilterColumn(column, caption);
}

void SearchDialog::setDefaultSearchField(const tyxString& column) { panel.selectFilterColumn(column); }

void SearchDialog::setResultColumns(const tyxString& key, const tyxString& display)
{
    keyColumn = key;
    displayColumn = display;
}

void SearchDialog::addSortColumn(const tyxString& column) { grid.addListText(column); }

void SearchDialog::addCustomButton(const tyxString& caption, const tyxString& key)
{
    if (caption.isEmpty() || key.isEmpty())
        return;
    auto button = std::make_unique<SearchDialogCustomButton>();
    button->key = key;
    button->caption = caption;
    customButtons.push_back(std::move(button));
}

const SearchDialogCustomButton* SearchDialog::getCustomButton(int index) const
{
    if (index < 0 || index >= getCustomButtonCount())
        return nullptr;
    return customButtons[static_cast<std::size_t>(index)].get();
}

int SearchDialog::getSelection(tyxString& outKey, tyxString& outDisplay) const
{
    if (chosen == 0 && selectedKey.isEmpty())
        return 0;
    outKey = selectedKey;
    outDisplay = selectedDisplay;
    return 1;
}

void SearchDialog::finishWithSelection(int result, const tyxString& key, const tyxString& display)
{
    chosen = result;
    selectedKey = key;
    selectedDisplay = display;
    close();
}

void SearchDialog::windowOpened(WindowEvent&) { buildUi(); }

void SearchDialog::buildUi()
{
    // A size given before showing is replaced here.
    setSize(width, 400);
    setCentered(1);
    chosen = 0;
    selectedKey = tyxString();
    selectedDisplay = tyxString();
    panel.setListener(this);
    tyxTablePanel* content = getContentPanel();
    if (content != nullptr && !built) {
        built = 1;
        cancelButton.setText(u"Cancel");
        cancelButton.setImage(picture(u"cancel.gif"), 0);
        selectButton.setText(u"Select");
        selectButton.setImage(picture(u"select.gif"), 0);
        cancelButton.setActionHandler(this);
        selectButton.setActionHandler(this);
        panel.buildUi();

        const int n = std::max(getCustomButtonCount(), 2);
        content->setInsets(20, 20, 20, 20);
        content->addColumn(200);
        content->addColumn(10);
        for (int i = 0; i < n; ++i)
            content->addColumn(fill);
        for (int columnWidth : {5, 100, 2, 100})
            content->addColumn(columnWidth);
        content->addRow(fill);
        content->addRow(10);
        content->addRow(30);
        content->add(&panel, 0, 0);
        content->add(&grid, 2, 0, n + 4, 1);
        for (int i = 0; i < getCustomButtonCount(); ++i) {
            SearchDialogCustomButton& custom = *customButtons[static_cast<std::size_t>(i)];
            custom.button.setText(custom.caption);
            tyxString upper = custom.caption;
            upper.toUpperCase();
            if (upper.contains(u"NEW", 1) || upper.contains(u"ADD", 1))
                custom.button.setImage(picture(u"add.gif"), 0);
            custom.button.setActionHandler(this);
            content->add(&custom.button, 2 + i, 2);
        }
        content->add(&selectButton, n + 3, 2);
        content->add(&cancelButton, n + 5, 2);
    }
    grid.setMouseHandler(this);
    grid.setCaption(getTitle());
    grid.setRowNumbersVisible(false);
    reload();
    setFocusedComponent(&grid);
}

void SearchDialog::resetFilters()
{
    grid.clearFilters();
    grid.addFilter(u"isActive", u"<>", u"N", 0, 0);
}

void SearchDialog::addFilter(const tyxString& column, const tyxString& operatorText, const tyxString& value)
{
    grid.addFilter(column, operatorText, value, 0, 0);
}

void SearchDialog::reload() { grid.openTable(tableName, orderByColumn, ascending != 0); }

void SearchDialog::select()
{
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0) {
        errorBox(this, u"Nothing selected", u"Please select an item first!");
        return;
    }
    grid.getCellText(row, keyColumn, selectedKey);
    grid.getCellText(row, displayColumn, selectedDisplay);
    chosen = 1;
    close();
}

void SearchDialog::cancel()
{
    chosen = 0;
    close();
}

void SearchDialog::onAccept() { select(); }

void SearchDialog::onCancel() { cancel(); }

void SearchDialog::actionPerformed(ActionEvent& event) { onAction(event); }

void SearchDialog::onAction(ActionEvent& event)
{
    if (event.sourceId == selectButton.getId()) {
        select();
        return;
    }
    if (event.sourceId == cancelButton.getId()) {
        cancel();
        return;
    }
    if (customButtonListener == nullptr)
        return;
    for (const auto& custom : customButtons) {
        if (event.sourceId == custom->button.getId()) {
            // The key is copied: the listener may end the dialog.
            const tyxString key = custom->key;
            customButtonListener->onCustomButton(key);
            return;
        }
    }
}

void SearchDialog::mouseEvent(MouseEvent& event) { onGridMouseEvent(event); }

void SearchDialog::onGridMouseEvent(MouseEvent& event)
{
    if (event.clickCount > 1)
        select();
}
