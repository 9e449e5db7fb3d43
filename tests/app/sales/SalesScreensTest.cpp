// The sales folder's install call as main makes it: the administration panel's screens of
// this folder open their real windows over the panel, and its rebuild runs on the shop.
#include "ShiftFixture.h"

#include "app/sales/SalesScreens.h"
#include "app/shell/AdminScreens.h"
#include "app/shell/HomeDashboard.h"
#include "framework/ui/tyxDialog.h"

namespace {

// Adds nothing to its base; each test gets a new object, so each starts with its own database and
// newly saved employee.
class SalesScreens : public ShiftFixture {};

TEST_F(SalesScreens, EachScreenOpensItsOwnWindowOnceOverThePanel)
{
    struct Case {
        AdminScreen screen;
        const char* title;
    };
    // The title is the evidence of which window opened, so no two cases may share one.
    const Case cases[] = {
        {AdminScreen::CashDrawerSetup, "Cash Drawer Setup"},
        {AdminScreen::PaymentGateway, "Payment Gateway Account Setup"},
        {AdminScreen::CashTips, "Reported Cash Tips"},
        {AdminScreen::ExpenseHistory, "Expenses History"},
        {AdminScreen::RefundHistory, "Refund History"},
        {AdminScreen::PaymentHistory, "Payment History"},
    };
    // A second call replaces the openers: one window per press, not two.
    installSalesScreens();
    ASSERT_NE(installedPaymentGateway(), nullptr);
    EXPECT_NE(getAfterLoginHook(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(hasAdminScreenOpener(c.screen));
        std::vector<std::string> opened;
        const tyxFrame* panel = nullptr;
        // Records the title before any check, so a wrong window still shows in the final
        // comparison. Capturing by reference works because opened and panel outlive the run call.
        run({[&](tyxWindow& window, native::WindowHandle) {
                opened.push_back(window.getTitle().toUtf8());
                EXPECT_EQ(native::getOwner(window.getHandle()), panel->getHandle()) << "modal over the panel";
                auto* dialog = dynamic_cast<tyxDialog*>(&window);
                // A failed ASSERT_NE leaves only this lambda, not the test, and skips the dismiss
                // that closes the dialog.
                ASSERT_NE(dialog, nullptr);
                dialog->dismiss();
            }},
            [&](tyxFrame& main) {
                // Set before the opener is called, because the step above reads panel while the
                // window is open; until then it is null.
                panel = &main;
                openAdminScreen(c.screen, &main);
            });
        EXPECT_EQ(opened, std::vector<std::string>{c.title});
    }
    // The streamed shown.front() is evaluated only when the expectation fails, so it is not called
    // on an empty list.
    EXPECT_TRUE(shown.empty()) << shown.front();
}

TEST_F(SalesScreens, RebuildCustomersBalanceWritesTheDerivedBalance)
{
    // The balance starts at a stale 99, so a rebuild that writes nothing fails. The order line is
    // 2 x 10 = 20 without discount or tax, and the payment of 5 leaves 15.
    exec("INSERT INTO Customer (tyxuid, FirstName, isactive, Balance) VALUES ('K1', 'A', 'Y', 99)");
    exec("INSERT INTO OrderHeader (tyxuid, CustomerID, OrderStatus, OrderTotal) VALUES ('H1', 'K1', 'New', 20)");
    exec("INSERT INTO OrderDetail (tyxuid, OrderID, CustomerID, ProductID, OrderQuantity, UnitPrice, DiscountRate, "
         "Tax1Amount, Tax2Amount, Tax3Amount, updatedatetime) VALUES "
         "('D1', 'H1', 'K1', 'P', 2, 10, 0, 0, 0, 0, '20260102000000000')");
    exec("INSERT INTO OrderPayment (tyxuid, OrderID, CustomerID, PaymentAmount, PaymentDate) VALUES "
         "('Y1', 'H1', 'K1', 5, '20260103')");
    ASSERT_TRUE(hasAdminReportRunner(36));
    tyxFrame main;
    runAdminReport(36, &main, AdminReportRequest());
    EXPECT_EQ(single("SELECT Balance FROM Customer WHERE tyxuid = 'K1'"), "15");
    EXPECT_EQ(shown, std::vector<std::string>{"Done...: Rebuilding the customers balance has completed"});
}

TEST_F(SalesScreens, RebuildInventoryWritesTheDerivedCount)
{
    // Again 99 is stale: 2 initially, plus 10 in ProductInventory, minus 3 on the order line,
    // gives 9.
    exec("INSERT INTO Product (tyxuid, Name, InitialInventory, CurrentInventory, IsSerialized, IsRentalProduct) VALUES "
         "('P1', 'A', 2, 99, 'N', 'N')");
    exec("INSERT INTO ProductInventory (tyxuid, ProductID, Quantity) VALUES ('R1', 'P1', 10)");
    exec("INSERT INTO OrderDetail (tyxuid, OrderID, CustomerID, ProductID, OrderQuantity, ShippedQuantity) VALUES "
         "('D1', 'H1', 'K1', 'P1', 3, 3)");
    ASSERT_TRUE(hasAdminReportRunner(35));
    tyxFrame main;
    runAdminReport(35, &main, AdminReportRequest());
    EXPECT_EQ(single("SELECT CurrentInventory FROM Product WHERE tyxuid = 'P1'"), "9");
    EXPECT_EQ(shown, std::vector<std::string>{"Done...: Rebuilding the inventory has completed"});
}

} // namespace
