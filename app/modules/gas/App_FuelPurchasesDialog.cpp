#include "app/modules/gas/App_FuelPurchasesDialog.h"

#include "framework/core/DateTimeText.h"

App_FuelPurchasesDialog::App_FuelPurchasesDialog(const tyxString& day) : date(day) {}

void App_FuelPurchasesDialog::windowOpened(WindowEvent&)
{
    setTitle(tyxString(u"Fuel Purchase Invoice ") + formatDateForDisplay(date));
    setSize(800, 600);
    setCentered(1);
    saved = false;
}
