#pragma once
#include "app/sales/App_HistoryDialog.h"
#include "app/staff/ClockInOutPanel.h"

// "Labor Records": the clock records of a date range with their worked time, added,
// corrected and deleted here. result is 1 after accept, 0 after Close or cancel; the
// opener does not read it.
class ClockInOutDialog : public App_HistoryDialog {
public:
    ClockInOutDialog();

    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;

    ClockInOutPanel& getPanel() { return panel; }

    int result = 0;

private:
    ClockInOutPanel panel;
};
