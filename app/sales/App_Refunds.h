#pragma once
#include "app/sales/App_HistoryDialog.h"
#include "app/sales/App_HistoryPanel.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxButtonMenu.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxTextField.h"

// The refunds of a date range (the current month at first), oldest first, of one customer
// or of all, with Add, Edit and Delete in a button menu; a double-click edits.
class App_Refunds : public App_HistoryPanel {
public:
    App_Refunds();

    void editSelected();
    void addRefund();
    void deleteSelected();
    // An empty key lists every customer's refunds; refreshes.
    void setCustomerFilter(const tyxString& key, const tyxString& displayText);
    void clearCustomerFilter();
    const tyxString& getCustomerFilter() const { return customerFilter; }
    const tyxButtonMenu& getCommandMenu() const { return commandMenu; }
    const tyxTextField& getCustomerField() const { return customerField; }
    const tyxButton& getFilterButton() const { return filterButton; }
    const tyxButton& getClearButton() const { return clearButton; }

protected:
    void addFilters() override;
    void onCommand(ActionEvent& event) override;
    void onDoubleClick() override { editSelected(); }

private:
    void layoutControls();
    void pickCustomerFilter();

    tyxString customerFilter;
    tyxLabel customerCaption;
    tyxTextField customerField;
    tyxButton filterButton;
    tyxButton clearButton;
    tyxButtonMenu commandMenu;
};

class App_RefundsDialog : public App_HistoryDialog {
public:
    App_RefundsDialog();
    App_Refunds& getPanel() { return panel; }

private:
    App_Refunds panel;
};
