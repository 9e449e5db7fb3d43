#pragma once
#include "app/dashboards/App_CustomerHistoryPanel.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxTextField.h"

// The history of one customer in a modal dialog. Opened with a key it shows that
// customer at once; opened without one it stays empty until a customer is picked through
// "Customer", which can be used again for another.
class App_CustomerHistoryReport : public tyxDialog {
public:
    explicit App_CustomerHistoryReport(const tyxString& customerId = tyxString());

    const tyxString& getCustomerId() const { return customerId; }
    // 1 after onAccept; 0 otherwise. Callers do not need it.
    int getResult() const { return result; }
    App_CustomerHistoryPanel& getPanel() { return panel; }
    const tyxLabel& getCustomerCaption() const { return customerCaption; }
    const tyxTextField& getCustomerField() const { return customerField; }
    const tyxButton& getCustomerButton() const { return customerButton; }
    const tyxButton& getCloseButton() const { return closeButton; }

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void onAccept() override;
    void onCancel() override;

private:
    void pickCustomer();

    tyxString customerId;
    tyxLabel customerCaption;
    tyxTextField customerField;
    App_CustomerHistoryPanel panel;
    tyxButton customerButton;
    tyxButton closeButton;
    int result = 0;
    int built = 0;
};
