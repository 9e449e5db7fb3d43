/*
 * Sets up the fuel tank picker, searched by tank number, with tyxuid as the key handed back.
 */
#include "app/search/FuelTankSearchDialog.h"

FuelTankSearchDialog::FuelTankSearchDialog()
{
    setTitle(u"Fuel Tank Selection");
    setTable(u"FuelTank", u"", 1);
    addGridColumn(u"TankNo", u"Tank Number", 1, 1);
    addSearchField(u"TankNo", u"Tank Number");
    setDefaultSearchField(u"TankNo");
    setResultColumns(u"tyxuid", u"TankNo");
}
