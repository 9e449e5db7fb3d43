#include "app/modules/restaurant/App_KitchenMonitorDialog.h"

#include "framework/ui/tyxTablePanel.h"

namespace {

constexpr int fill = tyxFormLayout::fill;

} // namespace

App_KitchenMonitorDialog::App_KitchenMonitorDialog()
{
    setUpButtons({{&refreshButton, u"Refresh", u"rebuilddatabase.gif"}, {&closeButton, u"Close", u"close.gif"}}, this);
}

App_KitchenMonitorDialog::~App_KitchenMonitorDialog() { monitor.stopTimer(); }

void App_KitchenMonitorDialog::windowOpened(WindowEvent&)
{
    setTitle(u"Active Orders");
    setMaximized();
    setCentered(1);
    // The close box closes without a cancel: it leaves 0.
    result = 0;
    tyxTablePanel* content = getContentPanel();
    if (content == nullptr)
        return;
    form.insets(20)
        .columns({120, fill, 120})
        .rows({fill, 15, 30})
        .cells({{&monitor, 0, 0, 3}, {&refreshButton, 0, 2}, {&closeButton, 2, 2}})
        .applyTo(*content);
}

int App_KitchenMonitorDialog::mayClose(WindowEvent&)
{
    monitor.stopTimer();
    return 1;
}

void App_KitchenMonitorDialog::onAccept()
{
    result = 1;
    close();
}

void App_KitchenMonitorDialog::onCancel()
{
    result = 0;
    close();
}

void App_KitchenMonitorDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == refreshButton.getId())
        monitor.reload();
    else if (event.sourceId == closeButton.getId())
        onCancel();
}
