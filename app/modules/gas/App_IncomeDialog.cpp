#include "app/modules/gas/App_IncomeDialog.h"

#include "framework/core/DateTimeText.h"

App_IncomeDialog::App_IncomeDialog(const tyxString& day) : date(day) {}

void App_IncomeDialog::windowOpened(WindowEvent&)
{
    setTitle(tyxString(u"Daily Income ") + formatDateForDisplay(date));
    setSize(800, 600);
    setCentered(1);
    saved = false;
}
