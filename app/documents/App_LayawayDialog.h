#pragma once
#include "app/documents/App_Layaway.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"

// "Layway Order Entry": the layaway screen framed with Close. Nothing is read back.
class App_LayawayDialog : public tyxDialog {
public:
    App_LayawayDialog();

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void onAccept() override;
    void onCancel() override;

    App_Layaway& getPanel() { return panel; }
    const tyxButton& getCloseButton() const { return closeButton; }

    int result = 0;

private:
    void closeWithCancel();

    App_Layaway panel;
    tyxButton closeButton;
    tyxFormLayout form;
};
