#include "app/modules/gas/App_PriceAdjustmentsDialog.h"

#include "framework/core/DateTimeText.h"

App_PriceAdjustmentsDialog::App_PriceAdjustmentsDialog(const tyxString& day) : date(day) {}

void App_PriceAdjustmentsDialog::windowOpened(WindowEvent&)
{
    setTitle(tyxString(u"Price Adjustments for ") + formatDateForDisplay(date));
    setSize(800, 600);
    setCentered(1);
    saved = false;
}
