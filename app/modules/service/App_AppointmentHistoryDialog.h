#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/widgets/tyxGridDatabase.h"

// One customer's active appointments of every status, read-only, by date (within a day in
// the database's order).
class App_AppointmentHistoryDialog : public tyxDialog {
public:
    explicit App_AppointmentHistoryDialog(const tyxString& customerKey);
    ~App_AppointmentHistoryDialog() override;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void onAccept() override;
    void onCancel() override;

    tyxGridDatabase& getGrid() { return grid; }
    const tyxButton& getCloseButton() const { return closeButton; }
    const tyxFormLayout& getForm() const { return form; }
    const tyxString& getCustomerKey() const { return customerKey; }

    // 1 after Enter, 0 after Close or Escape; nobody reads it.
    int result = 0;

private:
    tyxString customerKey;
    tyxGridDatabase grid;
    tyxButton closeButton;
    tyxFormLayout form;
};
