#pragma once
#include "app/search/SearchDialogCustomButtonListener.h"
#include "app/search/SearchPanel.h"
#include "app/search/SearchPanelListener.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxMouseHandler.h"
#include "framework/widgets/tyxGridDatabase.h"

#include <memory>
#include <vector>

// One extra button under a search dialog's grid, owned by the dialog.
struct SearchDialogCustomButton {
    tyxString key;
    tyxString caption;
    tyxButton button;
};

// The one way a screen lets the user find and pick a row of a table: a filter panel on
// the left, the table's rows in a paged database grid, optional extra buttons, Select and
// Cancel. Each "Find Matches" narrows the list by one more filter (joined with AND, every
// value bound, compared ignoring case, a typed "%" or "_" matching itself); "Show All"
// goes back to every active row, dropping the fixed filters too.
//
// Use: construct on the stack, configure (any order), showModal over the caller, read
// getSelection, destroy. Showing the same object again resets the result and reloads
// with the filters as they were left.
//
// The dialog is its grid's mouse handler (a double click picks) and the panel's listener;
// it is an action handler through tyxWindow.
class SearchDialog : public tyxDialog, public tyxMouseHandler, public SearchPanelListener {
public:
    SearchDialog();
    ~SearchDialog() override;

    // --- Configuration, before showing ------------------------------------------------------
    void setTable(const tyxString& table, const tyxString& orderByColumn, int ascending);
    void setDistinctColumn(const tyxString& column);
    // Centred, not editable, colours white and black; width is a relative share.
    void addGridColumn(const tyxString& column, const tyxString& caption, int width, int type);
    // The column must already have the lookup type (2).
    void setColumnLookup(const tyxString& column, const tyxString& lookupTable, const tyxString& lookupKeyColumn,
                         const tyxString& lookupDisplayColumn);
    // A filter that holds until "Show All"; the integer goes to the grid filter unchanged.
    void addFixedFilter(const tyxString& column, const tyxString& operatorText, const tyxString& value, int option);
    void addSearchField(const tyxString& column, const tyxString& caption);
    void setDefaultSearchField(const tyxString& column);
    void setResultColumns(const tyxString& key, const tyxString& display);
    void addSortColumn(const tyxString& column);
    // Nothing happens when either text is empty.
    void addCustomButton(const tyxString& caption, const tyxString& key);
    void setCustomButtonListener(SearchDialogCustomButtonListener* listener) { customButtonListener = listener; }

    // --- Result -------------------------------------------------------------------------------
    // 1 with the picked row's key and display texts; 0 (outputs untouched) without a pick.
    int getSelection(tyxString& outKey, tyxString& outDisplay) const;
    // For custom-button handlers: stores the result and closes the window.
    void finishWithSelection(int result, const tyxString& key, const tyxString& display);

    // --- Picking and closing ----------------------------------------------------------------
    void select();
    void cancel();
    void buildUi();
    void onAction(ActionEvent& event);
    void onGridMouseEvent(MouseEvent& event);

    // --- Panel listener -----------------------------------------------------------------------
    void resetFilters() override;
    void addFilter(const tyxString& column, const tyxString& operatorText, const tyxString& value) override;
    void reload() override;

    // --- What tests and callers look at -------------------------------------------------------
    tyxGridDatabase& getGrid() { return grid; }
    SearchPanel& getPanel() { return panel; }
    const tyxButton& getSelectButton() const { return selectButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }
    int getCustomButtonCount() const { return static_cast<int>(customButtons.size()); }
    // Null out of range.
    const SearchDialogCustomButton* getCustomButton(int index) const;
    const tyxString& getTableName() const { return tableName; }
    const tyxString& getOrderByColumn() const { return orderByColumn; }
    int isAscending() const { return ascending; }
    const tyxString& getKeyColumn() const { return keyColumn; }
    const tyxString& getDisplayColumn() const { return displayColumn; }
    const tyxString& getDistinctColumn() const { return distinctColumn; }
    int getDialogWidth() const { return width; }

    // --- Window and handler slots -------------------------------------------------------------
    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;
    void mouseEvent(MouseEvent& event) override;

private:
    tyxGridDatabase grid;
    SearchPanel panel;
    tyxButton selectButton;
    tyxButton cancelButton;
    std::vector<std::unique_ptr<SearchDialogCustomButton>> customButtons;
    SearchDialogCustomButtonListener* customButtonListener = nullptr;
    tyxString tableName;
    tyxString orderByColumn;
    int ascending = 1;
    tyxString distinctColumn;
    tyxString keyColumn;
    tyxString displayColumn;
    int width = 1000;
    int chosen = 0;
    tyxString selectedKey;
    tyxString selectedDisplay;
    int built = 0;
};
