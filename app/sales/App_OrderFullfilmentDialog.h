#pragma once
#include "app/sales/App_OrderFullfilment.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"

// "Order Fullfilment": the fulfilment panel over OK and Cancel. OK saves the shipment and
// closes when the save is done (or had nothing to do), with the result flag 1; a refused
// or failed save keeps the dialog open. Closing otherwise asks about typed quantities.
class App_OrderFullfilmentDialog : public tyxDialog {
public:
    App_OrderFullfilmentDialog();
    ~App_OrderFullfilmentDialog() override;

    int getResult() const { return result; }
    App_OrderFullfilment& getPanel() { return panel; }
    const tyxButton& getOkButton() const { return okButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }

    void windowOpened(WindowEvent& event) override;
    int mayClose(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;

private:
    void buildUi();

    App_OrderFullfilment panel;
    tyxButton okButton;
    tyxButton cancelButton;
    int result = 0;
    // OK has saved already: closing asks nothing more.
    bool accepted = false;
    int built = 0;
};
