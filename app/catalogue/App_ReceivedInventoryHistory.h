#pragma once
#include "framework/ui/tyxActionHandler.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxGridDatabase.h"

// The received items (ProductInventory rows) of a filter, newest change first, with the
// product's and the supplier's names. A correction or a delete goes through the receipt
// record, so the count and the order's lines move with the row.
class App_ReceivedInventoryHistory : public tyxTablePanel, public tyxActionHandler {
public:
    App_ReceivedInventoryHistory();
    ~App_ReceivedInventoryHistory() override;

    // Dates YYYYMMDD (ignored unless eight characters); an order key filters before the
    // supplier key, which then has no effect. Reopens the list.
    void applyFilter(const tyxString& startDate, const tyxString& endDate, const tyxString& orderKey,
                     const tyxString& supplierKey);
    // Asks the selected item's new whole quantity and stores it.
    void editItem();
    // Deletes the selected item after a question.
    void deleteItem();

    // The dialog's buttons call the commands; the list sends nothing to act on.
    void actionPerformed(ActionEvent&) override {}
    tyxGridDatabase& getGrid() { return grid; }

private:
    void layout();
    // The key and stored quantity of the selected row; false, with the warning shown,
    // when none is selected.
    bool selectedItem(tyxString& key, double& quantity);
    void reopen();

    tyxGridDatabase grid;
    tyxFormLayout form;
};
