#include "app/modules/gas/App_FuelSalesDialog.h"

#include "framework/core/DateTimeText.h"

App_FuelSalesDialog::App_FuelSalesDialog(const tyxString& day) : date(day) {}

void App_FuelSalesDialog::windowOpened(WindowEvent&)
{
    setTitle(tyxString(u"Fuel Sales for ") + formatDateForDisplay(date));
    setSize(800, 600);
    setCentered(1);
    saved = false;
}
