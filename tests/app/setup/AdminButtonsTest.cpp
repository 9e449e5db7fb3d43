// The administration panel with every folder installed as main installs them: each button of
// a built screen opens that screen's own window over the panel, once.
#include "SetupFixture.h"

#include "app/shell/App_AdminPanel.h"
#include "framework/core/Event.h"
#include "framework/ui/tyxDialog.h"

namespace {

// Signs a user in on the shared application object for the test and signs it out again afterwards.
class AdminButtons : public SetupFixture {
protected:
    void TearDown() override
    {
        // The user was set on the application object, not on this fixture, so it is cleared by
        // hand, before the base teardown starts.
        theApplication().setCurrentUser(tyxString(), tyxString(), tyxString());
        SetupFixture::TearDown();
    }
};

TEST_F(AdminButtons, EachBuiltScreenOpensItsWindowOverThePanel)
{
    using B = App_AdminPanel::Button;
    struct Case {
        B button;
        const char* title;
    };
    // The title serves twice: as the window title expected and as the trace label that names the
    // failing button.
    const Case cases[] = {
        {B::CompanyInformationButton, "Company Information"},
        {B::BusinessSettingsButton, "Business Settings"},
        {B::TaxRateSetupButton, "Tax Rate Setup"},
        {B::EmailAccountSettingsButton, "Email Setup"},
        {B::PrinterSettingsButton, "Printer Setup"},
        {B::CashDrawerSetupButton, "Cash Drawer Setup"},
        {B::SuppliersButton, "Supplier Setup"},
        {B::CustomersButton, "Customer Setup"},
        {B::SmsCarriersSetupButton, "SMS Carrier Setup"},
        {B::RefundHistoryButton, "Refund History"},
        {B::PaymentGatewayButton, "Payment Gateway Account Setup"},
        {B::ExpenseHistoryButton, "Expenses History"},
        {B::CashTipsButton, "Reported Cash Tips"},
        {B::PaymentHistoryButton, "Payment History"},
        {B::PaymentMethodsButton, "Payment Method Setup"},
        {B::CurrencyDenominationsSetupButton, "Currency Denominations"},
        {B::IncomeTypesButton, "Income Types"},
        {B::ProductAddOnSetupButton, "Product Add-on Setup"},
    };
    theApplication().setCurrentUser(u"0", u"ADMIN", u"pw");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        std::vector<std::string> opened;
        // Declared outside the body lambda so that the pointer added to the content panel stays
        // valid for the whole of run().
        App_AdminPanel panel;
        run({[&](tyxWindow& window, native::WindowHandle) {
                // The title is recorded before the cast, so a window that is not a tyxDialog still
                // shows up by name in the comparison below.
                opened.push_back(window.getTitle().toUtf8());
                auto* dialog = dynamic_cast<tyxDialog*>(&window);
                ASSERT_NE(dialog, nullptr);
                dialog->dismiss();
            }},
            [&](tyxFrame& main) {
                tyxTablePanel* content = main.getContentPanel();
                content->addColumn(-1);
                content->addRow(-1);
                content->add(&panel, 0, 0);
                ActionEvent press;
                // The press is handed straight to the panel with the button's id as its source, so
                // the test does not depend on where the button is laid out.
                press.sourceId = panel.getButton(c.button).getId();
                panel.actionPerformed(press);
            });
        // The vector starts empty for each button, so this fails on a wrong title and also when no
        // window opened at all.
        EXPECT_EQ(opened, std::vector<std::string>{c.title});
    }
    EXPECT_TRUE(shown.empty()) << shown.front();
}

} // namespace
