/*
 * Lays out two calendars with labels and buttons, and keeps the accepted pair of dates in
 * startDate and endDate. validateInput looks at the calendars' current selections, while this
 * class writes the two public fields only in the constructor and in storeResult.
 */
#include "framework/widgets/tyxGetDateRangeDialog.h"

#include "framework/ui/MessageBoxes.h"
#include "framework/ui/tyxTablePanel.h"

tyxGetDateRangeDialog::tyxGetDateRangeDialog()
{
    // In the body: the calendars are made after the two texts.
    startDate = startCalendar.getSelectedDate();
    endDate = endCalendar.getSelectedDate();
}

void tyxGetDateRangeDialog::windowOpened(WindowEvent& event)
{
    tyxValueDialog::windowOpened(event);
    setTitle(u"Please select the start and end dates");
}

void tyxGetDateRangeDialog::buildContent(tyxTablePanel* panel)
{
    // Columns 1 and 3 stay empty and serve as gaps of 20 and 5.
    layOut(700, 400, {-1, 20, -1, 5, 100}, {30, 30, -1});
    panel->setInsets(10, 10, 10, 10);
    startLabel.setText(u"Start Date");
    startLabel.setAlignment(4);
    endLabel.setText(u"End Date");
    endLabel.setAlignment(4);
    panel->add(&startLabel, 0, 0, 1, 1);
    panel->add(&startCalendar, 0, 1, 1, 2);
    panel->add(&endLabel, 2, 0, 1, 1);
    panel->add(&endCalendar, 2, 1, 1, 2);
    panel->add(&okButton, 4, 0, 1, 1);
    panel->add(&cancelButton, 4, 1, 1, 1);
}

bool tyxGetDateRangeDialog::validateInput()
{
    const tyxString start = startCalendar.getSelectedDate();
    const tyxString end = endCalendar.getSelectedDate();
    // Both empty checks come before the comparison, which needs two full dates.
    if (start.isEmpty()) {
        warningBox(this, u"Please select a start date", u"Missing selection");
        return false;
    }
    if (end.isEmpty()) {
        warningBox(this, u"Please select an end date", u"Missing selection");
        return false;
    }
    // YYYYMMDD texts sort by time.
    if (start.compareIgnoreCase(end) > 0) {
        warningBox(this, u"Start date cannot be after the end date", u"Invalid date range");
        return false;
    }
    return true;
}

void tyxGetDateRangeDialog::storeResult()
{
    startDate = startCalendar.getSelectedDate();
    endDate = endCalendar.getSelectedDate();
}
