#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxLabel.h"
#include "framework/widgets/tyxHistoryFilter.h"
#include "framework/widgets/tyxGridDatabase.h"

// The stored returned items, newest change first, filtered by customer and by a date
// range; empty until a filter is set or the filters are cleared. A chosen return is
// deleted with everything its save moved (for users who may edit refunds).
class App_ReturnsHistoryDialog : public tyxDialog {
public:
    App_ReturnsHistoryDialog();
    ~App_ReturnsHistoryDialog() override;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void onAccept() override;
    void onCancel() override;

    // Rebuilds the grid's columns and filters and reads the rows again.
    void refresh();
    // The caption and the columns, with no rows.
    void setUpColumns();
    // Filters by that customer, as a choice in the customer search does; false when no
    // customer has that key (nothing changes).
    bool applyCustomerFilter(const tyxString& customerId);

    tyxGridDatabase& getGrid() { return grid; }
    const tyxString& getCustomerFilter() const { return filter.getRecord(); }
    const tyxString& getFromDate() const { return filter.getFromDate(); }
    const tyxString& getToDate() const { return filter.getToDate(); }
    const tyxLabel& getCustomerLabel() const { return filter.recordLabel; }
    const tyxLabel& getFromDateLabel() const { return filter.fromDateLabel; }
    const tyxLabel& getToDateLabel() const { return filter.toDateLabel; }
    const tyxButton& getCloseButton() const { return closeButton; }
    const tyxButton& getFilterByCustomerButton() const { return filterByCustomerButton; }
    const tyxButton& getFilterByDateButton() const { return filterByDateButton; }
    const tyxButton& getClearFiltersButton() const { return filter.clearButton; }
    const tyxButton& getDeleteButton() const { return deleteButton; }
    const tyxFormLayout& getForm() const { return form; }

    int accepted = 0;

private:
    void createControls();
    void filterByCustomer();
    void filterByDate();
    void clearFilters();
    void deleteReturn();
    void closeWithOk();

    tyxGridDatabase grid;
    tyxHistoryFilter filter;
    tyxButton closeButton;
    tyxButton filterByCustomerButton;
    tyxButton filterByDateButton;
    tyxButton deleteButton;
    tyxFormLayout form;
};
