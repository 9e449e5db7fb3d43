#pragma once
#include "framework/widgets/tyxListDialog.h"

#include <cstdint>

// "Product Costing": the cost break-down lines of one product, each written when its
// command completes. The screen sums nothing; the costing report adds up the lines' Cost.
class ProductCostingDialog : public tyxListDialog {
public:
    explicit ProductCostingDialog(const tyxString& productId);
    ~ProductCostingDialog() override;

    void windowOpened(WindowEvent& event) override;

    void buildUi();
    void addItem() override;
    void editItem() override;
    void deleteItem() override;

private:
    void loadRows();
    void fillRow(std::int64_t row, const tyxString& key, const tyxString& description, const tyxString& quantity,
                 const tyxString& cost);

    tyxString productId;
};
