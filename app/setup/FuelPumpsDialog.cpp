#include "app/setup/FuelPumpsDialog.h"

FuelPumpsDialog::FuelPumpsDialog() = default;

void FuelPumpsDialog::windowOpened(WindowEvent&)
{
    setTitle(u"Fuel Pumps Setup");
    setSize(600, 400);
    setCentered(1);
}
