#pragma once
#include "app/documents/App_ReturnsNoReceipt.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"

// "Customer Returns without a Receipt": the returns panel over "Save and Close" and
// "Cancel". saved is 1 only after "Save and Close" saved; every close offers unsaved
// changes for saving first, and a failed save keeps the dialog open. Enter and Escape go
// to the focused control, so Enter in the item fields drives the entry.
class App_ReturnsNoReceiptDialog : public tyxDialog {
public:
    App_ReturnsNoReceiptDialog();
    ~App_ReturnsNoReceiptDialog() override;

    void windowOpened(WindowEvent& event) override;
    int mayClose(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override { onAction(event); }

    void buildUi();
    void onAction(ActionEvent& event);
    void saveAndClose();
    void closeWithCancel();
    bool canClose() { return panel.confirmDiscard() == 1; }

    App_ReturnsNoReceipt& getPanel() { return panel; }
    const tyxButton& getSaveAndCloseButton() const { return saveAndCloseButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }

    int saved = 0;

private:
    App_ReturnsNoReceipt panel;
    tyxButton saveAndCloseButton;
    tyxButton cancelButton;
    tyxFormLayout form;
};
