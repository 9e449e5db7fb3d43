/*
 * Binds nine administration screens to the dialogs that serve them by storing one opener per
 * AdminScreen value in the shell's table. No dialog is built here: an opener constructs a fresh
 * one when its button is pressed and runs it modally. Calling this again just replaces the openers
 * with equivalent ones.
 */
#include "app/setup/SetupScreens.h"

#include "app/setup/BusinessSettingsDialog.h"
#include "app/setup/CompanyProfileDialog.h"
#include "app/setup/CurrencyDenominationsSetupDialog.h"
#include "app/setup/CurrencyTypeSetupDialog.h"
#include "app/setup/FuelPumpsDialog.h"
#include "app/setup/FuelTanksDialog.h"
#include "app/setup/FuelTypesDialog.h"
#include "app/setup/PaymentMethodDialog.h"
#include "app/setup/PrintersSetupDialog.h"
#include "app/shell/AdminScreens.h"

void installSetupScreens()
{
    setModalAdminScreen<PrintersSetupDialog>(AdminScreen::PrinterSettings);
    setModalAdminScreen<CurrencyDenominationsSetupDialog>(AdminScreen::CurrencyDenominationsSetup);
    setModalAdminScreen<CurrencyTypeSetupDialog>(AdminScreen::IncomeTypes);
    setModalAdminScreen<PaymentMethodDialog>(AdminScreen::PaymentMethods);
    setModalAdminScreen<BusinessSettingsDialog>(AdminScreen::BusinessSettings);
    setModalAdminScreen<CompanyProfileDialog>(AdminScreen::CompanyInformation);
    // Installed whatever the edition; the panel places the fuel buttons only for a gas station
    // without fulfilment.
    setModalAdminScreen<FuelTypesDialog>(AdminScreen::FuelTypeSetup);
    setModalAdminScreen<FuelTanksDialog>(AdminScreen::FuelTankSetup);
    setModalAdminScreen<FuelPumpsDialog>(AdminScreen::FuelPumpSetup);
}
