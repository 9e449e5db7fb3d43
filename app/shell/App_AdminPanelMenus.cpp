// The panel's three menus and the prompts of the reports it runs.
#include "app/records/CurrentUserRights.h"
#include "app/search/CustomerSearchDialog.h"
#include "app/search/EmployeeSearchDialog.h"
#include "app/search/FuelTankSearchDialog.h"
#include "app/search/SupplierSearchDialog.h"
#include "app/shell/App_AdminPanel.h"
#include "app/shell/LoanCalculator.h"
#include "framework/core/App_Software.h"
#include "framework/ui/tyxMenu.h"
#include "framework/ui/tyxMenuItem.h"
#include "framework/ui/tyxPopupMenu.h"
#include "framework/widgets/PickDialogs.h"

namespace {

// Cursor numbers for setCursor, used around the inventory rebuild in runReport.
constexpr int waitCursor = 4;
constexpr int arrowCursor = 1;

void addItems(tyxPopupMenu& menu, std::initializer_list<std::pair<const char16_t*, int>> items)
{
    // Items appear in the order of the list, whatever their ids; the id is what the menu returns
    // when one is chosen.
    for (const auto& [text, id] : items)
        menu.addItem(text, id, true);
}

void addSubMenu(tyxPopupMenu& menu, const char16_t* caption, int id,
                std::initializer_list<std::pair<const char16_t*, int>> items)
{
    // The submenu has an id of its own besides those of its items. It is filled completely before
    // it is added to the menu.
    tyxMenu submenu(caption, id);
    for (const auto& [text, itemId] : items)
        submenu.addItem(tyxMenuItem(text, itemId));
    menu.addMenu(submenu);
}

// The key of the row picked in a search dialog shown over parent; false when none was.
bool pick(SearchDialog& dialog, tyxComponent* parent, tyxString& key)
{
    // Returns once the dialog has closed; the selection is read only after that.
    dialog.showModal(parent);
    tyxString display;
    // Only a result of 1 counts as a pick. The display text is a required argument of getSelection
    // and is dropped here, as reports go by the key.
    return dialog.getSelection(key, display) == 1;
}

} // namespace

// Fills the menu by edition. Each id is a contract with two other places: the switch in runReport,
// which picks the prompts, and the id under which a runner was installed. Renumbering an item here
// alone would run another report or none.
void App_AdminPanel::buildReportsMenu(tyxPopupMenu& menu)
{
    const App_Software& software = *App_Software::instance();
    addItems(menu, {{u"Filtered Reports", 99},
                    {u"Daily Report", 1},
                    {u"Tax Report Totals", 2},
                    {u"Tax Report - Detailed", 3},
                    {u"Tax Report - Summarized By Day", 4},
                    {u"Sales Report - Detailed", 5},
                    {u"Revenue Report", 6},
                    {u"Reconciliation Report", 7},
                    {u"Profit Report", 8}});
    menu.addSeparator();
    // Fulfilment reports are left out of a gas station even when the switch is on, unlike the Ship
    // Order button, which is placed there.
    if (software.isFulfilmentEnabled() && !software.isGasStation())
        addSubMenu(menu, u"Order Fullfilment Reports", 9,
                   {{u"All Customers", 10}, {u"By Customer", 11}, {u"Un-shipped Orders", 12}});
    menu.addItem(u"Payments Received Report", 13, true);
    if (software.isCellular())
        addItems(menu, {{u"Cellular Payments Report", 38}, {u"Cellular Repairs Report", 39}});
    addItems(menu, {{u"Expenses Report", 14},
                    {u"Product Costing Report", 15},
                    {u"Customer History", 16},
                    {u"Commissions Report", 17},
                    {u"Commissions Report By Employee", 18},
                    {u"Cash Tips Report", 19},
                    {u"Labor Report", 20}});
    // The separator belongs to the rental block, so other editions do not get two in a row.
    if (software.isRental()) {
        menu.addSeparator();
        addSubMenu(menu, u"Rental Reports", 21,
                   {{u"Products Rented Out", 22}, {u"Rental History By Customer", 23}, {u"Rental History By Date", 24}});
    }
    if (software.isGasStation())
        addSubMenu(menu, u"Gas Station Reports", 25,
                   {{u"Tank Reconciliation Report", 26},
                    {u"Fuel Sales Report", 27},
                    {u"Fuel Purchases Report", 28},
                    {u"Fuel Purchases By Vendor Report", 29},
                    {u"Price Adjustments Report", 30}});
    menu.addSeparator();
    addSubMenu(menu, u"Payroll Reports", 31, {{u"Summary", 32}, {u"Detailed", 33}});
    menu.addSeparator();
    addSubMenu(menu, u"Rebuild", 34, {{u"Rebuild Inventory", 35}, {u"Rebuild Customers Balance", 36}});
    menu.addItem(u"Product Inventory Report", 37, true);
}

void App_AdminPanel::buildUtilitiesMenu(tyxPopupMenu& menu)
{
    addItems(menu, {{u"Loan Payment Calculator", loanCalculatorCommand},
                    {u"Standard Calculator", standardCalculatorCommand}});
}

// These ids overlap those of the other menus, 1 being Daily Report there. That does no harm,
// because each menu's result goes to its own switch.
void App_AdminPanel::buildEmployeesMenu(tyxPopupMenu& menu)
{
    menu.addItem(u"Setup", employeeSetupCommand, true);
    menu.addSeparator();
    menu.addItem(u"Schedule", employeeScheduleCommand, true);
    menu.addSeparator();
    menu.addItem(u"Vacations/Time-off", employeeTimeOffCommand, true);
}

// Tests no right itself: openScreen has done so before calling.
void App_AdminPanel::openEmployeesMenu()
{
    tyxPopupMenu menu;
    buildEmployeesMenu(menu);
    switch (showMenuBelow(menu, getButton(EmployeesButton))) {
    case employeeSetupCommand:
        openAdminScreen(AdminScreen::EmployeeSetup, this);
        return;
    case employeeScheduleCommand:
        openAdminScreen(AdminScreen::EmployeeSchedule, this);
        return;
    case employeeTimeOffCommand:
        openAdminScreen(AdminScreen::EmployeeTimeOff, this);
        return;
    // Reached when the menu was closed without a choice, which showMenuBelow reports as 0.
    default:
        return;
    }
}

void App_AdminPanel::openUtilitiesMenu()
{
    tyxPopupMenu menu;
    buildUtilitiesMenu(menu);
    switch (showMenuBelow(menu, getButton(UtilitiesButton))) {
    // The braces give the calculator a scope of its own; it lives until its modal run returns.
    case loanCalculatorCommand: {
        LoanCalculator calculator;
        calculator.showModal(this);
        return;
    }
    case standardCalculatorCommand:
        runCalculator();
        return;
    default:
        return;
    }
}

void App_AdminPanel::openReportsMenu()
{
    // Built afresh at every press, so it follows the current edition.
    tyxPopupMenu menu;
    buildReportsMenu(menu);
    const int chosen = showMenuBelow(menu, getButton(ReportsButton));
    if (chosen != 0)
        runReport(chosen);
}

bool App_AdminPanel::askPeriod(AdminReportRequest& request)
{
    // Writes both ends of the period straight into the request and passes on whether the user
    // confirmed.
    return askDateRange(this, request.from, request.to, u"Date Range");
}

// Collects what the chosen report needs, then hands it to the runner. Cancelling any prompt
// returns before the runner is called, so a runner never sees a half-filled request. A new report
// needs a case here as well as a menu item and a runner.
void App_AdminPanel::runReport(int command)
{
    // A report not built yet asks nothing.
    if (!hasAdminReportRunner(command))
        return;
    // Starts empty; fields a report does not ask for keep their defaults, such as year 0 and
    // summary false.
    AdminReportRequest request;
    switch (command) {
    case 1:
    case 12:
    case 15:
    case 16:
    case 22:
    case 36:
    case 99:
        // These reports need no input and go straight to their runner.
        break;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 10:
    case 13:
    case 14:
    case 17:
    case 19:
    case 20:
    case 24:
    case 27:
    case 28:
    case 30:
    case 38:
    case 39:
        // These need a period and no key.
        if (!askPeriod(request))
            return;
        break;
    case 11: {
        CustomerSearchDialog customers(0, 0, 0, 0);
        // The order matters: the customer is picked first, and || skips the period prompt if that
        // was cancelled.
        if (!pick(customers, this, request.key) || !askPeriod(request))
            return;
        break;
    }
    case 23: {
        CustomerSearchDialog customers(0, 0, 0, 0);
        // The rental history by customer takes the key alone, without a period.
        if (!pick(customers, this, request.key))
            return;
        break;
    }
    case 18: {
        EmployeeSearchDialog employees;
        if (!pick(employees, this, request.key) || !askPeriod(request))
            return;
        break;
    }
    case 26: {
        FuelTankSearchDialog tanks;
        if (!pick(tanks, this, request.key))
            return;
        tyxString yearMonth;
        // The report covers one month, so year and month are filled in place of from and to. The
        // combined text in yearMonth is not passed on.
        if (!askMonth(this, yearMonth, &request.month, &request.year, tyxString()))
            return;
        break;
    }
    case 29: {
        SupplierSearchDialog suppliers(0);
        if (!pick(suppliers, this, request.key) || !askPeriod(request))
            return;
        break;
    }
    case 32:
    case 33:
        // The register shows everyone's pay: the right of the payroll entries guards it.
        if (!allowed(&EmployeePermissionsRecord::EditPayrollEntries))
            return;
        if (!askDate(this, request.payrollDate, nullptr, nullptr, nullptr, u"Payroll Date"))
            return;
        // One payroll prompt serves both forms: command 32 gives summary true, 33 gives false.
        request.summary = command == 32;
        break;
    case 35:
        // Runs the report itself and returns, because the arrow cursor must come back after the
        // runner; a break would run the rebuild a second time.
        setCursor(waitCursor);
        runAdminReport(command, this, request);
        setCursor(arrowCursor);
        return;
    case 37:
        // Advice only: the inventory report runs afterwards in any case.
        showWarningMessage(u"If you suspect the current inventory is showing the wrong quantities, we recommend "
                           u"rebuilding the inventory first by selecting Rebuild->Rebuild Inventory from this menu",
                           tyxString());
        break;
    default:
        // Submenu ids such as 9 or 31 have no case and end here, even if a runner were installed
        // for them.
        return;
    }
    runAdminReport(command, this, request);
}
