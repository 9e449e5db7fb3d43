#pragma once
#include "app/documents/App_Quote.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxLabel.h"

// "Customer Quote": the quote panel over "Print", "Save" and "Close". Save keeps the
// dialog open; a changed quote is offered for saving before any close.
// The dialog is its buttons' action handler through tyxWindow.
class App_QuoteDialog : public tyxDialog {
public:
    App_QuoteDialog();
    ~App_QuoteDialog() override;

    void windowOpened(WindowEvent& event) override;
    int mayClose(WindowEvent& event) override;
    void onCancel() override { close(); }
    void actionPerformed(ActionEvent& event) override { onAction(event); }

    void buildUi();
    void onAction(ActionEvent& event);
    void save();
    bool canClose() { return panel.confirmSaveChanges(); }

    App_Quote& getPanel() { return panel; }
    const tyxButton& getPrintButton() const { return printButton; }
    const tyxButton& getSaveButton() const { return saveButton; }
    const tyxButton& getCloseButton() const { return closeButton; }

    int result = 0;

private:
    App_Quote panel;
    tyxLabel titleLabel;
    tyxButton printButton;
    tyxButton saveButton;
    tyxButton closeButton;
    tyxFormLayout form;
};
