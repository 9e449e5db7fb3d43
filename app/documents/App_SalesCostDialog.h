#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxMouseHandler.h"
#include "framework/widgets/tyxGridDatabase.h"

// The sold order lines with the cost per unit recorded for each, newest change first,
// filtered by product and by a date range; empty until a filter is set or the filters are
// cleared. The cost of one line, or of every listed line of the filtered product, is
// overwritten with a typed amount.
class App_SalesCostDialog : public tyxDialog, public tyxMouseHandler {
public:
    App_SalesCostDialog();
    ~App_SalesCostDialog() override;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void mouseEvent(MouseEvent& event) override;
    void onAccept() override;
    void onCancel() override;

    void refresh();
    // Filters by that product, as a choice in the product search does; false when no
    // product has that key (nothing changes).
    bool applyProductFilter(const tyxString& productId);
    void updateSelectedCost();
    void updateAllShownCosts();

    tyxGridDatabase& getGrid() { return grid; }
    const tyxString& getProductFilter() const { return productFilter; }
    const tyxString& getFromDate() const { return fromDate; }
    const tyxString& getToDate() const { return toDate; }
    const tyxLabel& getProductLabel() const { return productLabel; }
    const tyxLabel& getFromDateLabel() const { return fromDateLabel; }
    const tyxLabel& getToDateLabel() const { return toDateLabel; }
    const tyxButton& getCloseButton() const { return closeButton; }
    const tyxButton& getFilterByProductButton() const { return filterByProductButton; }
    const tyxButton& getFilterByDateButton() const { return filterByDateButton; }
    const tyxButton& getClearFiltersButton() const { return clearFiltersButton; }
    const tyxButton& getUpdateSelectedButton() const { return updateSelectedButton; }
    const tyxButton& getUpdateAllButton() const { return updateAllButton; }
    const tyxFormLayout& getForm() const { return form; }

    int accepted = 0;

private:
    void createControls();
    void filterByProduct();
    void filterByDate();
    void clearFilters();
    void closeWithOk();
    void closeWithCancel();

    tyxString productFilter;
    tyxString fromDate; // YYYYMMDD
    tyxString toDate;
    tyxGridDatabase grid;
    tyxLabel productLabel;
    tyxLabel fromDateLabel;
    tyxLabel toDateLabel;
    tyxButton closeButton;
    tyxButton filterByProductButton;
    tyxButton filterByDateButton;
    tyxButton clearFiltersButton;
    tyxButton updateSelectedButton;
    tyxButton updateAllButton;
    tyxFormLayout form;
};
