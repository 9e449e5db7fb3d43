#pragma once
#include "app/modules/gas/DaySheetDialog.h"

#include <vector>

// One day's fuel sales per active tank: the volume sold, the sales amount and the stick
// reading, with the average price per volume unit beside them.
class App_FuelSalesDialog : public DaySheetDialog {
public:
    explicit App_FuelSalesDialog(const tyxString& date);

    // The grid's title when no tank is set up.
    static const char16_t* noTanksText();

protected:
    void recompute(int rowId) override;
    void addStoredValues(const tyxGroupedRow& row, std::vector<tyxStringPair>& fields) const override;

private:
    struct FuelSaleTankRow {
        tyxString key;
        tyxString tankNo;
        tyxString fuelTypeKey;
        tyxString fuelTypeName;
        double gallons = 0;
        double amount = 0;
        double stickReading = 0;
    };
    void createControls();
    void readTanks(std::vector<FuelSaleTankRow>& tanks) const;
    void readDaySales(std::vector<FuelSaleTankRow>& tanks) const;
    void nameFuelTypes(std::vector<FuelSaleTankRow>& tanks) const;
};
