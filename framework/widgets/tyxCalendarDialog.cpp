/*
 * Places a month calendar above the OK and Cancel buttons, and copies its selected day into the
 * public date fields when storeResult runs.
 */
#include "framework/widgets/tyxCalendarDialog.h"

#include "framework/ui/tyxTablePanel.h"

tyxCalendarDialog::tyxCalendarDialog() = default;

void tyxCalendarDialog::windowOpened(WindowEvent& event)
{
    tyxValueDialog::windowOpened(event);
    // Set after the base handler, so this title replaces any earlier one.
    setTitle(u"Calendar");
}

void tyxCalendarDialog::buildContent(tyxTablePanel* panel)
{
    layOut(360, 405, {-1, -1, 100, 100}, {-1, 10, 30});
    panel->setInsets(20, 20, 20, 20);
    panel->add(&calendar, 0, 0, 4, 1);
    panel->add(&okButton, 2, 2, 1, 1);
    panel->add(&cancelButton, 3, 2, 1, 1);
}

void tyxCalendarDialog::storeResult()
{
    // The calendar always has a day selected.
    calendar.getSelectedDateParts(year, month, day);
    calendar.formatSelectedDate(date);
}
