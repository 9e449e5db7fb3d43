#pragma once
#include "app/modules/gas/DaySheetDialog.h"

// One day's package price adjustments per active product: from the quantity sold, the
// unit price and the package size and price, the amount at unit price and the adjustment
// that package pricing makes to it.
class App_PriceAdjustmentsDialog : public DaySheetDialog {
public:
    explicit App_PriceAdjustmentsDialog(const tyxString& date);

    // The product rows made when the dialog was built.
    int productCount = 0;

protected:
    tyxString setUpMessage() const override;
    void recompute(int rowId) override;
    void addStoredValues(const tyxGroupedRow& row, std::vector<tyxStringPair>& fields) const override;

private:
    void createControls();
};
