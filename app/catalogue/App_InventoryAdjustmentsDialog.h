#pragma once
#include "app/catalogue/App_InventoryAdjustments.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"

// "Inventory Adjustment History": the adjustments panel over a Close button. Close (and
// an accept) give result 1, Escape (a cancel) 0; it never refuses to close.
class App_InventoryAdjustmentsDialog : public tyxDialog {
public:
    App_InventoryAdjustmentsDialog();
    ~App_InventoryAdjustmentsDialog() override;

    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;
    void onAction(ActionEvent& event);

    App_InventoryAdjustments& getPanel() { return panel; }
    const tyxButton& getCloseButton() const { return closeButton; }

    int result = 0;

private:
    void buildUi();
    void closeWith(int value);

    App_InventoryAdjustments panel;
    tyxButton closeButton;
    tyxFormLayout form;
};
