#include "app/modules/gas/App_GasStationStorePurchasesDialog.h"

#include "framework/core/DateTimeText.h"

App_GasStationStorePurchasesDialog::App_GasStationStorePurchasesDialog(const tyxString& day) : date(day) {}

void App_GasStationStorePurchasesDialog::windowOpened(WindowEvent&)
{
    setTitle(tyxString(u"Store Purchase Invoice ") + formatDateForDisplay(date));
    setSize(800, 600);
    setCentered(1);
    saved = false;
}
