#pragma once
#include "app/shell/AdminScreens.h"
#include "framework/ui/tyxActionHandler.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxTablePanel.h"

#include <array>

class EmployeePermissionsRecord;
class ExitEventListener;
class tyxPopupMenu;

// The "Admin" card: "System Administration" over a grid of picture buttons, one per
// back-office screen, and the "Reports", "Utilities" and "Employees" menus. Built once with
// the frame; which buttons are placed follows the edition and the fulfilment switch at
// construction. A press tests the current user's right afresh, then opens the screen
// through the administration dispatch; a screen nobody installed does nothing at all.
class App_AdminPanel : public tyxTablePanel, public tyxActionHandler {
public:
    // The buttons in their order of declaration.
    enum Button {
        CompanyInformationButton,
        BusinessSettingsButton,
        TaxRateSetupButton,
        EmailAccountSettingsButton,
        PrinterSettingsButton,
        CashDrawerSetupButton,
        MarketingButton,
        SalesCostBaseButton,
        SuppliersButton,
        CustomersButton,
        EmployeesButton,
        JobTitlesButton,
        LaborHoursButton,
        PayrollEntriesButton,
        SmsCarriersSetupButton,
        CustomerConsentTermsButton,
        RefundHistoryButton,
        ReturnsHistoryButton,
        ImportDataButton,
        PurchaseOrdersButton,
        PaymentGatewayButton,
        GiftCardsButton,
        ReceiveInventoryButton,
        ReceivedInventoryHistoryButton,
        ExpenseHistoryButton,
        CashTipsButton,
        ShipOrderButton,
        FloorLayoutButton,
        PaymentHistoryButton,
        ReportsButton,
        UtilitiesButton,
        DepartmentSetupButton,
        CategorySetupButton,
        ProductAddOnSetupButton,
        ProductModifiersButton,
        ProductSetupButton,
        PaymentMethodsButton,
        CurrencyDenominationsSetupButton,
        IncomeTypesButton,
        InventoryAdjustmentsButton,
        FuelTypeSetupButton,
        FuelTankSetupButton,
        FuelPumpSetupButton,
        ExitButton,
    };
    static constexpr int buttonCount = ExitButton + 1;

    // Commands of the "Utilities" menu.
    static constexpr int loanCalculatorCommand = 3;
    static constexpr int standardCalculatorCommand = 5;
    // Commands of the "Employees" menu.
    static constexpr int employeeSetupCommand = 1;
    static constexpr int employeeScheduleCommand = 2;
    static constexpr int employeeTimeOffCommand = 3;

    App_AdminPanel();
    ~App_AdminPanel() override;
    App_AdminPanel(const App_AdminPanel&) = delete;
    App_AdminPanel& operator=(const App_AdminPanel&) = delete;

    // Receives "Exit Administration"; not owned. Without one the button does nothing.
    void setExitEventListener(ExitEventListener* listener) { exitListener = listener; }

    void actionPerformed(ActionEvent& event) override;

    // The menus in full for the current edition and fulfilment switch.
    static void buildReportsMenu(tyxPopupMenu& menu);
    static void buildUtilitiesMenu(tyxPopupMenu& menu);
    static void buildEmployeesMenu(tyxPopupMenu& menu);

    tyxLabel& getTitleLabel() { return titleLabel; }
    tyxButton& getButton(Button which) { return buttons[static_cast<std::size_t>(which)]; }
    // Placed buttons are children of the panel; the others never show.
    bool isPlaced(Button which) const { return hasChild(&buttons[static_cast<std::size_t>(which)]); }

private:
    void buildButtons();
    void layout();

    // True when the current user holds the right; the refusal box otherwise.
    bool allowed(int EmployeePermissionsRecord::* right);
    // The menu's choice, shown at the lower left corner of the button; 0 for none.
    int showMenuBelow(tyxPopupMenu& menu, const tyxButton& button);
    void openScreen(Button which);
    void openEmployeesMenu();
    void openReportsMenu();
    void openUtilitiesMenu();
    // A reports-menu command: its prompts, then its runner; nothing without a runner.
    void runReport(int command);
    // Asks the period of a report; false when the user cancelled.
    bool askPeriod(AdminReportRequest& request);

    ExitEventListener* exitListener = nullptr;
    tyxLabel titleLabel;
    std::array<tyxButton, buttonCount> buttons;
};
