// The dashboards folder's install call as main makes it: the home and edition dashboards,
// the customer form of the pickers, and the administration panel's screens and report of
// this folder, each opening its real window over the panel.
#include "DashboardDialogScript.h"

#include "app/dashboards/App_CustomerHistoryReport.h"
#include "app/dashboards/App_Dashboard_Pos.h"
#include "app/dashboards/DashboardScreens.h"
#include "app/sales/SalesScreens.h"
#include "app/shell/AdminScreens.h"
#include "app/shell/HomeDashboard.h"
#include "framework/ui/tyxDialog.h"

namespace {

class DashboardScreens : public DashboardDialogScript {
protected:
    // Opens through open with one step: the window's title is noted, check runs on it, and
    // it is closed. A second window would find no step and fail the script.
    std::vector<std::string> openOnce(const std::function<void(tyxComponent*)>& open,
                                      const std::function<void(tyxWindow&)>& check)
    {
        std::vector<std::string> opened;
        const tyxFrame* panel = nullptr;
        run({[&](tyxWindow& window, native::WindowHandle) {
                opened.push_back(window.getTitle().toUtf8());
                EXPECT_EQ(native::getOwner(window.getHandle()), panel->getHandle()) << "modal over the panel";
                if (check)
                    check(window);
                auto* dialog = dynamic_cast<tyxDialog*>(&window);
                ASSERT_NE(dialog, nullptr);
                dialog->dismiss();
            }},
            [&](tyxFrame& main) {
                panel = &main;
                open(&main);
            });
        return opened;
    }
};

TEST_F(DashboardScreens, TheHomeAndEditionDashboardsAndTheCustomerFormAreInstalled)
{
    std::unique_ptr<IHomeDashboard> home = createHomeDashboard();
    EXPECT_NE(dynamic_cast<App_CustomerDashboard*>(home.get()), nullptr);
    std::unique_ptr<IDashboard> retail = createDashboard(DashboardSlot::Pos);
    EXPECT_NE(dynamic_cast<App_Dashboard_Pos*>(retail.get()), nullptr);
    EXPECT_TRUE(hasCustomerFormOpener());
}

TEST_F(DashboardScreens, EachScreenAndTheCustomerHistoryOpenTheirOwnWindowOnce)
{
    struct Case {
        const char* title;
        std::function<void(tyxComponent*)> open;
        std::function<void(tyxWindow&)> check;
    };
    auto screen = [](AdminScreen which) {
        return [which](tyxComponent* parent) {
            ASSERT_TRUE(hasAdminScreenOpener(which));
            openAdminScreen(which, parent);
        };
    };
    const Case cases[] = {
        {"Email Setup", screen(AdminScreen::EmailAccountSettings), nullptr},
        {"SMS Carrier Setup", screen(AdminScreen::SmsCarriersSetup), nullptr},
        // The finder row shown, not select mode: "Save" and "Save and Close" both there.
        {"Customer Setup", screen(AdminScreen::Customers),
         [](tyxWindow& window) {
             auto* form = dynamic_cast<CustomerDialog*>(&window);
             ASSERT_NE(form, nullptr);
             EXPECT_NE(form->getFindButton().getParent(), nullptr);
             EXPECT_NE(form->getSaveButton().getParent(), nullptr);
             EXPECT_NE(form->getSaveAndCloseButton().getParent(), nullptr);
             EXPECT_EQ(form->getSaveAndCloseButton().getText().toUtf8(), "Save and Close");
             EXPECT_EQ(form->getCloseButton().getText().toUtf8(), "Close");
         }},
        {"Customer History",
         [](tyxComponent* parent) {
             ASSERT_TRUE(hasAdminReportRunner(16));
             runAdminReport(16, parent, AdminReportRequest());
         },
         [](tyxWindow& window) {
             auto* report = dynamic_cast<App_CustomerHistoryReport*>(&window);
             ASSERT_NE(report, nullptr);
             EXPECT_TRUE(report->getCustomerId().isEmpty());
         }},
    };
    // Both folders installed again, as a second start-up would: still one window a press.
    installSalesScreens();
    installDashboardScreens();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(openOnce(c.open, c.check), std::vector<std::string>{c.title});
    }
    EXPECT_TRUE(shown.empty()) << shown.front();
}

} // namespace
