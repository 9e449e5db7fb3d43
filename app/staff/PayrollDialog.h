#pragma once
#include "app/sales/App_HistoryDialog.h"
#include "app/staff/PayrollPanel.h"

// "Payroll Register": the payroll entries of a date range over a Close button. Every
// command writes at once, so there is nothing to save on close and Close gives result 0.
class PayrollDialog : public App_HistoryDialog {
public:
    PayrollDialog();

    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;

    PayrollPanel& getPanel() { return panel; }

    int result = 0;

private:
    PayrollPanel panel;
};
