#pragma once
#include "framework/widgets/tyxListDialog.h"

#include <cstdint>

// "Product Inventory": the stock receipts of one product, added, changed and deleted by
// hand. Each change is written when its command completes, and the record moves the
// product's count with it: a new receipt adds its whole units, an edit the difference, a
// delete takes them back.
class ProductInventoryDialog : public tyxListDialog {
public:
    explicit ProductInventoryDialog(const tyxString& productId);
    ~ProductInventoryDialog() override;

    void windowOpened(WindowEvent& event) override;

    void buildUi();
    void addItem() override;
    void editItem() override;
    void deleteItem() override;

private:
    void loadRows();
    void fillRow(std::int64_t row, const tyxString& key, const tyxString& supplier, const tyxString& quantity,
                 const tyxString& cost);

    tyxString productId;
};
