#pragma once
#include "app/modules/gas/DaySheetDialog.h"

// One day's store sales per active product: the quantity sold and the amount, with the
// average price beside them.
class App_GasStationStoreSalesDialog : public DaySheetDialog {
public:
    explicit App_GasStationStoreSalesDialog(const tyxString& date);

    // The product rows made when the dialog was built.
    int productCount = 0;

protected:
    tyxString setUpMessage() const override;
    void recompute(int rowId) override;
    void addStoredValues(const tyxGroupedRow& row, std::vector<tyxStringPair>& fields) const override;

private:
    void createControls();
};
