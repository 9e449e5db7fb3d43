#pragma once
#include "framework/widgets/tyxListDialog.h"

#include <cstdint>

// "Product Parts": the serial-numbered units of one product. Every command writes at once
// and then updates its row; the list is read once, when the window opens.
class ProductPartsDialog : public tyxListDialog {
public:
    explicit ProductPartsDialog(const tyxString& productId);
    ~ProductPartsDialog() override;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;

    void buildUi();
    // Add a unit, change its serial, delete it.
    void addItem() override;
    void editItem() override;
    void deleteItem() override;
    void editPartConsignment();

    const tyxButton& getConsignmentButton() const { return consignmentButton; }

private:
    void loadParts();
    // The selected row and its unit's key; false after the warning when none is selected.
    bool selectedPart(const tyxString& noProductText, const tyxString& noRowText, std::int64_t& row,
                      tyxString& partId);

    tyxString productId;
    tyxButton consignmentButton;
};
