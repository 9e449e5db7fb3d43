#pragma once
#include "app/modules/restaurant/App_KitchenMonitor.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"

// The kitchen's full-screen window over the board of open order lines. The board loads and its timer runs from
// construction; every way of closing stops the timer.
class App_KitchenMonitorDialog : public tyxDialog {
public:
    App_KitchenMonitorDialog();
    ~App_KitchenMonitorDialog() override;

    void windowOpened(WindowEvent& event) override;
    int mayClose(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void onAccept() override;
    void onCancel() override;

    App_KitchenMonitor& getMonitor() { return monitor; }
    const tyxButton& getRefreshButton() const { return refreshButton; }
    const tyxButton& getCloseButton() const { return closeButton; }

    // 1 after accept, 0 after cancel or Close.
    int result = 0;

private:
    App_KitchenMonitor monitor;
    tyxButton refreshButton;
    tyxButton closeButton;
    tyxFormLayout form;
};
