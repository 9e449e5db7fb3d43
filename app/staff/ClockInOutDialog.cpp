#include "app/staff/ClockInOutDialog.h"

ClockInOutDialog::ClockInOutDialog() : App_HistoryDialog(u"Labor Records", panel) {}

void ClockInOutDialog::windowOpened(WindowEvent& event)
{
    App_HistoryDialog::windowOpened(event);
    result = 0;
}

void ClockInOutDialog::onAccept()
{
    result = 1;
    closeWithOk();
}

void ClockInOutDialog::onCancel()
{
    result = 0;
    closeWithCancel();
}

void ClockInOutDialog::actionPerformed(ActionEvent& event)
{
    // Close is a cancel here: nothing is pending, every command has written at once.
    if (event.sourceId == getCloseButton().getId())
        onCancel();
    else
        App_HistoryDialog::actionPerformed(event);
}
