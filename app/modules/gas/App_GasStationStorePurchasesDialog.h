#pragma once
#include "app/modules/gas/PurchaseInvoiceDialog.h"
#include "framework/core/tyxString.h"

// The store's purchase invoices of one day: per active product the quantity bought and the
// amount paid, with the cost per unit computed.
class App_GasStationStorePurchasesDialog : public PurchaseInvoiceDialog {
public:
    explicit App_GasStationStorePurchasesDialog(const tyxString& date);

protected:
    bool readNewRows(std::vector<NewRow>& out) override;
    void recomputeRow(int rowId) override;
    void storedRowShown(int rowId) override { recomputeRow(rowId); }
    void fillTotals() override;
    void layOut(tyxFormLayout& layout) override;
};
