#include "app/setup/FuelTypesDialog.h"

FuelTypesDialog::FuelTypesDialog() = default;

void FuelTypesDialog::windowOpened(WindowEvent&)
{
    setTitle(u"Fuel Types Setup");
    setSize(600, 400);
    setCentered(1);
}
