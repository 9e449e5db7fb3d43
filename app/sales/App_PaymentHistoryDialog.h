#pragma once
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxLabel.h"
#include "framework/widgets/tyxHistoryFilter.h"
#include "framework/widgets/tyxGridDatabase.h"

#include <functional>

// The stored payments, newest change first, filtered by customer and by a payment date
// range; a chosen payment is deleted (a card payment's charge voided first).
class App_PaymentHistoryDialog : public tyxDialog {
public:
    // Asks for a customer over the given owner: true with the customer's key when chosen.
    using CustomerChooser = std::function<bool(tyxComponent* owner, tyxString& customerId)>;

    App_PaymentHistoryDialog();

    // Stands in for the customer search the "Filter By Customer" button runs (the
    // customer picker while none is set).
    void setCustomerChooser(CustomerChooser chooser) { customerChooser = std::move(chooser); }

    int getResult() const { return result; }
    tyxGridDatabase& getGrid() { return grid; }
    const tyxString& getCustomerFilter() const { return filter.getRecord(); }
    const tyxString& getFromDateFilter() const { return filter.getFromDate(); }
    const tyxString& getToDateFilter() const { return filter.getToDate(); }
    const tyxLabel& getCustomerLabel() const { return filter.recordLabel; }
    const tyxLabel& getFromDateLabel() const { return filter.fromDateLabel; }
    const tyxLabel& getToDateLabel() const { return filter.toDateLabel; }
    const tyxButton& getCloseButton() const { return closeButton; }
    const tyxButton& getFilterByCustomerButton() const { return filterByCustomerButton; }
    const tyxButton& getFilterByDateButton() const { return filterByDateButton; }
    const tyxButton& getClearFiltersButton() const { return filter.clearButton; }
    const tyxButton& getDeleteButton() const { return deleteButton; }

    // Opens the grid again with the filters set last (at the start and after every change).
    void loadGrid();
    // Filters by that customer, as a choice in the customer search does; false when no
    // customer has that key (nothing changes).
    bool applyCustomerFilter(const tyxString& customerId);

    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;

private:
    void filterByCustomer();
    void filterByDate();
    void clearFilters();
    void deleteSelected();

    tyxGridDatabase grid;
    tyxHistoryFilter filter;
    tyxLabel customerCaption;
    tyxLabel fromDateCaption;
    tyxLabel toDateCaption;
    tyxButton closeButton;
    tyxButton filterByCustomerButton;
    tyxButton filterByDateButton;
    tyxButton deleteButton;
    int result = 0;
    int built = 0;
    CustomerChooser customerChooser;
};
