// Escape on a till without a window manager (no close box): every administration screen
// and every screen of the home's commands closes by Escape as by its Cancel or Close.
#include "ModulesFixture.h"
#include "tests/support/HeadlessFrame.h"

#include "GenericHomeCommands.h"

#include "app/dashboards/App_CustomerDashboard.h"
#include "app/shell/AdminScreens.h"
#include "framework/core/App_Software.h"
#include "framework/platform/VirtualKey.h"

#include <iterator>
#include <string>

namespace {

// In the order of the administration panel's screens.
const char* const screenNames[] = {
    "Company Information", "Business Settings", "Tax Rate Setup", "Email Account Settings", "Printer Settings",
    "Cash Drawer Setup", "Email And Sms Marketing", "Sales Cost Base", "Suppliers", "Customers", "Employee Setup",
    "Employee Schedule", "Employee Time Off", "Job Titles", "Labor Hours", "Payroll Entries", "Sms Carriers Setup",
    "Customer Consent Terms", "Refund History", "Returns History", "Import Data", "Purchase Orders",
    "Payment Gateway", "Gift Cards", "Receive Inventory", "Received Inventory History", "Expense History",
    "Cash Tips", "Ship Order", "Floor Layout", "Payment History", "Department Setup", "Category Setup",
    "Product Add-on Setup", "Product Modifiers", "Product Setup", "Payment Methods",
    "Currency Denominations Setup", "Income Types", "Inventory Adjustments", "Fuel Type Setup", "Fuel Tank Setup",
    "Fuel Pump Setup",
};
static_assert(std::size(screenNames) == adminScreenCount);

class EscapeClosesEveryScreen : public ModulesFixture {
protected:
    void TearDown() override
    {
        App_Software::instance()->setEditionForTesting(savedEdition);
        ModulesFixture::TearDown();
    }
    // Runs open with one step on the screen it shows: Escape. A screen that stays open
    // fails the test through the script's idle guard, which then closes it.
    void escapeFrom(const std::string& name, const std::function<void(tyxFrame&)>& open)
    {
        SCOPED_TRACE(name);
        std::string title;
        run({[&](tyxWindow& dialog, native::WindowHandle handle) {
                title = dialog.getTitle().toUtf8();
                native::Message escape = key(native::vk::escape);
                native::postInput(handle, escape);
            }},
            open);
        opened.push_back(name + (title.empty() ? "" : " (" + title + ")"));
    }
    tyxString savedEdition = App_Software::instance()->getEdition();
    std::vector<std::string> opened;
};

TEST_F(EscapeClosesEveryScreen, EveryAdministrationScreen)
{
    // The gas station's setup screens are laid out in its edition only.
    App_Software::instance()->setEditionForTesting(u"VexaGasStation");
    for (int index = 0; index < adminScreenCount; ++index) {
        const auto screen = static_cast<AdminScreen>(index);
        if (!hasAdminScreenOpener(screen))
            continue;
        escapeFrom(screenNames[index], [&](tyxFrame& main) { openAdminScreen(screen, &main); });
    }
    EXPECT_GT(opened.size(), 35u);
}

TEST_F(EscapeClosesEveryScreen, EveryHomeCommand)
{
    App_Software::instance()->setEditionForTesting(u"VexaRetail");
    App_CustomerDashboard home;
    const std::unique_ptr<tyxFrame> host = showInHeadlessFrame(&home, 1280, 800);
    exec("INSERT INTO Customer (tyxuid, isActive, Name, FirstName, LastName, Email) "
         "VALUES ('C1', 'Y', 'Ann Lee', 'Ann', 'Lee', 'ann@example.test')");
    home.showCustomer(u"C1");
    for (const HomeCommand& command : genericHomeCommands(home))
        escapeFrom(command.name, [&](tyxFrame&) { command.press(); });
    EXPECT_EQ(opened.size(), 11u);
}

} // namespace
