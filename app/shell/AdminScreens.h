#pragma once
#include "framework/core/tyxString.h"

#include <functional>

class tyxComponent;

// The screens the administration panel opens. They live in the folders above the shell,
// which install an opener each at start-up (main and the test fixtures, in folder order).
// An opener runs its screen modally over parent. A screen with no opener is not built yet:
// its button does nothing, tests no right and shows no box.
enum class AdminScreen {
    CompanyInformation,
    BusinessSettings,
    TaxRateSetup,
    EmailAccountSettings,
    PrinterSettings,
    CashDrawerSetup,
    EmailAndSmsMarketing,
    SalesCostBase,
    Suppliers,
    Customers,
    EmployeeSetup,
    EmployeeSchedule,
    EmployeeTimeOff,
    JobTitles,
    LaborHours,
    PayrollEntries,
    SmsCarriersSetup,
    CustomerConsentTerms,
    RefundHistory,
    ReturnsHistory,
    ImportData,
    PurchaseOrders,
    PaymentGateway,
    GiftCards,
    ReceiveInventory,
    ReceivedInventoryHistory,
    ExpenseHistory,
    CashTips,
    ShipOrder,
    FloorLayout,
    PaymentHistory,
    DepartmentSetup,
    CategorySetup,
    ProductAddOnSetup,
    ProductModifiers,
    ProductSetup,
    PaymentMethods,
    CurrencyDenominationsSetup,
    IncomeTypes,
    InventoryAdjustments,
    FuelTypeSetup,
    FuelTankSetup,
    FuelPumpSetup,
};
constexpr int adminScreenCount = static_cast<int>(AdminScreen::FuelPumpSetup) + 1;

using AdminScreenOpener = std::function<void(tyxComponent* parent)>;
void setAdminScreenOpener(AdminScreen screen, AdminScreenOpener opener);
bool hasAdminScreenOpener(AdminScreen screen);
void openAdminScreen(AdminScreen screen, tyxComponent* parent);
// Clears the screen openers and the report runners.
void clearAdminScreenOpeners();

// What the panel asked before a report of its "Reports" menu: the period (YYYYMMDD, both
// inclusive), the chosen customer, employee, supplier or tank key, the month of a tank
// report, the pay date and the summary flag of the payroll register.
struct AdminReportRequest {
    tyxString from;
    tyxString to;
    tyxString key;
    int year = 0;
    int month = 0;
    tyxString payrollDate;
    bool summary = false;
};

// A report of the "Reports" menu by its command id. The panel shows an item's prompts only
// when its runner is installed; an item without one asks nothing and does nothing.
using AdminReportRunner = std::function<void(tyxComponent* parent, const AdminReportRequest& request)>;
void setAdminReportRunner(int id, AdminReportRunner runner);
bool hasAdminReportRunner(int id);
void runAdminReport(int id, tyxComponent* parent, const AdminReportRequest& request);

// The opener of a dialog built without arguments and run modally over the parent.
template <class Dialog>
void setModalAdminScreen(AdminScreen screen)
{
    setAdminScreenOpener(screen, [](tyxComponent* parent) {
        Dialog dialog;
        dialog.showModal(parent);
    });
}
