#pragma once
#include "app/catalogue/App_PurchaseOrder.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"

// "Purchase Order": the order panel over "Delete Order", "Save and Close" and "Close".
// result is 1 only after "Save and Close" saved; a changed order is offered for saving
// before any close.
// The dialog is its buttons' action handler through tyxWindow.
class App_PurchaseOrderDialog : public tyxDialog {
public:
    App_PurchaseOrderDialog();
    ~App_PurchaseOrderDialog() override;

    void windowOpened(WindowEvent& event) override;
    int mayClose(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override { onAction(event); }

    void buildUi();
    void onAction(ActionEvent& event);
    void saveAndClose();
    void closeWithCancel();
    bool canClose() { return panel.confirmClose(); }

    App_PurchaseOrder& getPanel() { return panel; }
    const tyxButton& getDeleteButton() const { return deleteButton; }
    const tyxButton& getSaveAndCloseButton() const { return saveAndCloseButton; }
    const tyxButton& getCloseButton() const { return closeButton; }

    int result = 0;

private:
    App_PurchaseOrder panel;
    tyxButton deleteButton;
    tyxButton saveAndCloseButton;
    tyxButton closeButton;
    tyxFormLayout form;
};
