#include "app/setup/FuelTanksDialog.h"

FuelTanksDialog::FuelTanksDialog() = default;

void FuelTanksDialog::windowOpened(WindowEvent&)
{
    setTitle(u"Fuel Tanks Setup");
    setSize(600, 400);
    setCentered(1);
}
