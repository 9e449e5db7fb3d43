#include "StoreListsFixture.h"

#include "app/setup/CurrencyDenominationsSetupDialog.h"
#include "app/setup/CurrencyTypeSetupDialog.h"
#include "app/setup/FuelPumpsDialog.h"
#include "app/setup/FuelTanksDialog.h"
#include "app/setup/FuelTypesDialog.h"
#include "app/setup/PaymentMethodDialog.h"
#include "app/setup/SetupScreens.h"
#include "app/shell/AdminScreens.h"

#include <functional>
#include <string>

namespace {

class ListScreenOpeners : public StoreListsFixture {
protected:
    void TearDown() override
    {
        clearAdminScreenOpeners();
        StoreListsFixture::TearDown();
    }
    // A step that checks the active window is a Dialog with that title and closes it.
    template <typename Dialog>
    static Step isOpenAndCloses(std::string title, std::function<const tyxComponent&(Dialog&)> closeButton)
    {
        return [title, closeButton](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<Dialog*>(&w);
            ASSERT_NE(dialog, nullptr) << title << " is not the open window";
            EXPECT_EQ(utf8(dialog->getTitle()), title);
            clickAt(h, closeButton(*dialog).getBounds());
        };
    }
};

TEST_F(ListScreenOpeners, TheInstallCallOpensEachListScreenModallyOverTheParent)
{
    clearAdminScreenOpeners();
    installSetupScreens();
    struct Case {
        AdminScreen screen;
        Step check;
    } cases[] = {
        {AdminScreen::CurrencyDenominationsSetup,
         isOpenAndCloses<CurrencyDenominationsSetupDialog>(
             "Currency Denominations",
             [](CurrencyDenominationsSetupDialog& d) -> const tyxComponent& { return d.getCancelButton(); })},
        {AdminScreen::IncomeTypes,
         isOpenAndCloses<CurrencyTypeSetupDialog>(
             "Income Types", [](CurrencyTypeSetupDialog& d) -> const tyxComponent& { return d.getCloseButton(); })},
        {AdminScreen::PaymentMethods,
         isOpenAndCloses<PaymentMethodDialog>(
             "Payment Method Setup", [](PaymentMethodDialog& d) -> const tyxComponent& { return d.getCloseButton(); })},
        {AdminScreen::FuelTypeSetup,
         isOpenAndCloses<FuelTypesDialog>(
             "Fuel Types Setup", [](FuelTypesDialog& d) -> const tyxComponent& { return d.getCloseButton(); })},
        {AdminScreen::FuelTankSetup,
         isOpenAndCloses<FuelTanksDialog>(
             "Fuel Tanks Setup", [](FuelTanksDialog& d) -> const tyxComponent& { return d.getCloseButton(); })},
        {AdminScreen::FuelPumpSetup,
         isOpenAndCloses<FuelPumpsDialog>(
             "Fuel Pumps Setup", [](FuelPumpsDialog& d) -> const tyxComponent& { return d.getCloseButton(); })},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.screen));
        ASSERT_TRUE(hasAdminScreenOpener(c.screen));
        run({c.check}, [&c](tyxFrame& main) { openAdminScreen(c.screen, &main); });
    }
    EXPECT_TRUE(shown.empty());
}

} // namespace
