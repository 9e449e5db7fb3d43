#include "app/staff/PayrollDialog.h"

namespace {

// The width of the panel's command menu column, so Close stands under the menu.
constexpr int menuWidth = 140;

} // namespace

PayrollDialog::PayrollDialog() : App_HistoryDialog(u"Payroll Register", panel, nullptr, menuWidth) {}

void PayrollDialog::windowOpened(WindowEvent& event)
{
    App_HistoryDialog::windowOpened(event);
    result = 0;
}

void PayrollDialog::onAccept()
{
    result = 1;
    closeWithOk();
}

void PayrollDialog::onCancel()
{
    result = 0;
    closeWithCancel();
}

void PayrollDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == getCloseButton().getId())
        onCancel();
    else
        App_HistoryDialog::actionPerformed(event);
}
