#include "app/sales/App_DatedEntryDialog.h"

#include "framework/core/DateTimeText.h"
#include "framework/widgets/PickDialogs.h"

App_DatedEntryDialog::App_DatedEntryDialog()
{
    dateField.setEnabled(0);
    dateField.setAlignment(1); // centred
}

void App_DatedEntryDialog::setEntryDate(const tyxString& date)
{
    entryDate = date;
    dateField.setText(formatDateForDisplay(date));
}

void App_DatedEntryDialog::showEntryDate()
{
    if (!entryDate.isEmpty())
        dateField.setText(formatDateForDisplay(entryDate));
}

bool App_DatedEntryDialog::dateToPick(tyxString& date) const
{
    date = entryDate;
    return true;
}

void App_DatedEntryDialog::onAccept() { accept(); }

void App_DatedEntryDialog::onCancel() { closeWithCancel(); }

void App_DatedEntryDialog::closeWithCancel()
{
    result = 0;
    dismiss();
}

void App_DatedEntryDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == okButton.getId()) {
        accept();
    } else if (event.sourceId == cancelButton.getId()) {
        closeWithCancel();
    } else if (event.sourceId == dateButton.getId()) {
        tyxString picked;
        if (!dateToPick(picked))
            return;
        int day = 0, month = 0, year = 0;
        if (askDate(this, picked, &day, &month, &year, tyxString()))
            datePicked(picked);
    } else {
        otherAction(event);
    }
}
