#include "app/modules/gas/App_GasStationStoreSalesDialog.h"

#include "framework/core/DateTimeText.h"

App_GasStationStoreSalesDialog::App_GasStationStoreSalesDialog(const tyxString& day) : date(day) {}

void App_GasStationStoreSalesDialog::windowOpened(WindowEvent&)
{
    setTitle(tyxString(u"Store Sales for ") + formatDateForDisplay(date));
    setSize(800, 600);
    setCentered(1);
    saved = false;
}
