#pragma once
#include "app/documents/App_ReturnsWithReceipt.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"

// "Customer Returns with Receipt": the returns panel over "Print" and "Close". Everything
// the panel does is written at once, so any close discards nothing. accepted is 1 only
// after the accept key; no opener reads it.
// The dialog is its buttons' action handler through tyxWindow.
class App_ReturnsWithReceiptDialog : public tyxDialog {
public:
    App_ReturnsWithReceiptDialog();
    ~App_ReturnsWithReceiptDialog() override;

    void windowOpened(WindowEvent& event) override;
    int mayClose(WindowEvent&) override { return 1; }
    void onAccept() override { closeWithOk(); }
    void onCancel() override { closeWithCancel(); }
    void actionPerformed(ActionEvent& event) override { onAction(event); }

    void buildUi();
    void onAction(ActionEvent& event);
    void closeWithOk();
    void closeWithCancel();

    App_ReturnsWithReceipt& getPanel() { return panel; }
    const tyxButton& getPrintButton() const { return printButton; }
    const tyxButton& getCloseButton() const { return closeButton; }

    int accepted = 0;

private:
    App_ReturnsWithReceipt panel;
    tyxButton printButton;
    tyxButton closeButton;
    tyxFormLayout form;
};
