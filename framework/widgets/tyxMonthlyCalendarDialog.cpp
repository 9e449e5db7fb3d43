#include "framework/widgets/tyxMonthlyCalendarDialog.h"

#include "framework/ui/tyxTablePanel.h"

tyxMonthlyCalendarDialog::tyxMonthlyCalendarDialog() = default;

void tyxMonthlyCalendarDialog::buildContent(tyxTablePanel* panel)
{
    layOut(330, 280, {-1, -1, 80, 80}, {-1, 30});
    panel->setInsets(20, 20, 20, 20);
    panel->add(&picker, 0, 0, 4, 1);
    panel->add(&okButton, 2, 1, 1, 1);
    panel->add(&cancelButton, 3, 1, 1, 1);
}

void tyxMonthlyCalendarDialog::storeResult() { picker.getSelection(yearMonth, year, month); }
