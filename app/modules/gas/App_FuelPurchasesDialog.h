#pragma once
#include "app/modules/gas/PurchaseInvoiceDialog.h"
#include "framework/core/tyxString.h"

// The fuel purchase invoices of one day: per active tank the gross and net volumes, the net
// cost and the per-unit taxes, with the tax amount and the total cost per unit computed.
class App_FuelPurchasesDialog : public PurchaseInvoiceDialog {
public:
    explicit App_FuelPurchasesDialog(const tyxString& date);

protected:
    bool readNewRows(std::vector<NewRow>& out) override;
    void recomputeRow(int rowId) override;
    void fillTotals() override;
    void layOut(tyxFormLayout& layout) override;
};
