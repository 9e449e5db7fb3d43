#pragma once
#include "app/sales/App_HistoryDialog.h"

class App_HistoryPanel;

// The dialog round a back-office dated list: Close under the panel's command menu, and a
// result of 1 after accept and 0 after Close or cancel (every command has written at once,
// so nothing is pending; the opener does not read it).
class DatedRecordsDialog : public App_HistoryDialog {
public:
    DatedRecordsDialog(const char16_t* caption, App_HistoryPanel& held);

    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;

    int result = 0;
};
