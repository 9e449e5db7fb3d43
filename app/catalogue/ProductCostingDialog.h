/*
 * Declares a dialog tied to one product for its whole life. The public commands change a stored
 * line and then its row in the grid, while the private helpers load the list and write single
 * rows.
 */
#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/widgets/tyxGridMemory.h"

#include <cstdint>

// "Product Costing": the cost break-down lines of one product, each written when its
// command completes. The screen sums nothing; the costing report adds up the lines' Cost.
class ProductCostingDialog : public tyxDialog {
public:
    explicit ProductCostingDialog(const tyxString& productId);
    ~ProductCostingDialog() override;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void onAccept() override;
    void onCancel() override;

    void buildUi();
    void onAction(ActionEvent& event);
    void addItem();
    void editItem();
    void deleteItem();

    int result = 0;

    tyxGridMemory& getGrid() { return grid; }
    const tyxButton& getAddButton() const { return addButton; }
    const tyxButton& getEditButton() const { return editButton; }
    const tyxButton& getDeleteButton() const { return deleteButton; }
    const tyxButton& getCloseButton() const { return closeButton; }

private:
    void loadRows();
    // Writes the texts exactly as given; the caller decides how a quantity or cost is formatted.
    // The row must already exist.
    void fillRow(std::int64_t row, const tyxString& key, const tyxString& description, const tyxString& quantity,
                 const tyxString& cost);

    // While this is empty, adding, editing and deleting are refused with a message.
    tyxString productId;
    tyxGridMemory grid;
    tyxButton addButton;
    tyxButton editButton;
    tyxButton deleteButton;
    tyxButton closeButton;
    tyxFormLayout form;
};
