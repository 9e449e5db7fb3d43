#include "app/staff/DatedRecordsDialog.h"

namespace {

// The width of the panel's command menu column, so Close stands under the menu.
constexpr int menuWidth = 140;

} // namespace

DatedRecordsDialog::DatedRecordsDialog(const char16_t* caption, App_HistoryPanel& held)
    : App_HistoryDialog(caption, held, nullptr, menuWidth)
{
}

void DatedRecordsDialog::windowOpened(WindowEvent& event)
{
    App_HistoryDialog::windowOpened(event);
    result = 0;
}

void DatedRecordsDialog::onAccept()
{
    result = 1;
    closeWithOk();
}

void DatedRecordsDialog::onCancel()
{
    result = 0;
    closeWithCancel();
}

void DatedRecordsDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == getCloseButton().getId())
        onCancel();
    else
        App_HistoryDialog::actionPerformed(event);
}
