#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/widgets/tyxGridMemory.h"

#include <cstdint>

// "Product Parts": the serial-numbered units of one product. Every command writes at once
// and then updates its row; the list is read once, when the window opens.
class ProductPartsDialog : public tyxDialog {
public:
    explicit ProductPartsDialog(const tyxString& productId);
    ~ProductPartsDialog() override;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void onAccept() override;
    void onCancel() override;

    void buildUi();
    void onAction(ActionEvent& event);
    void closeWithCancel();
    void addPart();
    void editPart();
    void deletePart();
    void editPartConsignment();

    // 1 after the accept operation, 0 after Close.
    int result = 0;

    tyxGridMemory& getGrid() { return grid; }
    const tyxButton& getAddButton() const { return addButton; }
    const tyxButton& getEditButton() const { return editButton; }
    const tyxButton& getDeleteButton() const { return deleteButton; }
    const tyxButton& getConsignmentButton() const { return consignmentButton; }
    const tyxButton& getCloseButton() const { return closeButton; }

private:
    void loadParts();
    // The selected row and its unit's key; false after the warning when none is selected.
    bool selectedPart(const tyxString& noProductText, const tyxString& noRowText, std::int64_t& row,
                      tyxString& partId);

    tyxString productId;
    tyxGridMemory grid;
    tyxButton addButton;
    tyxButton editButton;
    tyxButton deleteButton;
    tyxButton consignmentButton;
    tyxButton closeButton;
    tyxFormLayout form;
};
