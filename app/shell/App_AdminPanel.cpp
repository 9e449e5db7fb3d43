/*
 * Builds the administration panel's grid of buttons and turns a press into an opened screen, a
 * menu or an exit. One table indexed by button gives caption, picture, action, screen and required
 * right; another gives the grid cells, filtered by edition during layout. A press goes from
 * actionPerformed to openScreen, which looks for an opener, then tests the right, then calls the
 * shared opener table. The grid is settled in the constructor, while openers and rights are looked
 * up at each press.
 */
#include "app/shell/App_AdminPanel.h"

#include "app/records/CurrentUserRights.h"
#include "app/shell/IAppController.h"
#include "framework/core/App_Software.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/tyxFont.h"
#include "framework/ui/tyxPopupMenu.h"
#include "framework/ui/tyxWindow.h"

#include <cstddef>
#include <optional>

namespace {

using Right = int EmployeePermissionsRecord::*;

// What a button does beyond opening its screen.
enum class Kind { screen, employeesMenu, reportsMenu, utilitiesMenu, exit };

// One row of the button table. Rows are found by position alone, so a new button needs its row at
// the same place as its enumerator; a swapped pair still compiles and gives both buttons the
// other's caption, screen and right.
struct ButtonSpec {
    const char16_t* caption;
    const char16_t* picture;
    Kind kind;
    // The menu and exit rows have to fill this field too; openScreen does not read it for them, so
    // their value has no effect.
    AdminScreen screen; // for Kind::screen
    // A pointer to a member of the rights record, so the table names the field and allowed() reads
    // it from whichever user is current at the press.
    Right right;        // null: anyone logged in
};

// In the order of App_AdminPanel::Button.
constexpr ButtonSpec buttonSpecs[App_AdminPanel::buttonCount] = {
    {u"Company Information", u"companyprofile.gif", Kind::screen, AdminScreen::CompanyInformation, nullptr},
    {u"Business Settings", u"businesssettings.gif", Kind::screen, AdminScreen::BusinessSettings,
     &EmployeePermissionsRecord::EditBusinessSettings},
    {u"Tax Rate(s) Setup", u"taxsetup.gif", Kind::screen, AdminScreen::TaxRateSetup,
     &EmployeePermissionsRecord::EditTaxRates},
    {u"Email Account Settings", u"emailsetup.gif", Kind::screen, AdminScreen::EmailAccountSettings,
     &EmployeePermissionsRecord::EditEmailSetup},
    {u"Printer Settings", u"printersetup.gif", Kind::screen, AdminScreen::PrinterSettings, nullptr},
    {u"Cash Drawer Setup", u"cashdrawersetup.gif", Kind::screen, AdminScreen::CashDrawerSetup, nullptr},
    {u"Email and SMS Marketing", u"marketing.gif", Kind::screen, AdminScreen::EmailAndSmsMarketing,
     &EmployeePermissionsRecord::SendMarketingMaterial},
    {u"Sales Cost Base", u"edit.gif", Kind::screen, AdminScreen::SalesCostBase,
     &EmployeePermissionsRecord::EditSalesCostBase},
    {u"Suppliers", u"suppliersetup.gif", Kind::screen, AdminScreen::Suppliers, &EmployeePermissionsRecord::EditSuppliers},
    {u"Customers", u"customersetup.gif", Kind::screen, AdminScreen::Customers, nullptr},
    {u"Employees", u"employeesetup.gif", Kind::employeesMenu, AdminScreen::EmployeeSetup,
     &EmployeePermissionsRecord::EditEmployees},
    {u"Job Titles", u"jobtitlesetup.gif", Kind::screen, AdminScreen::JobTitles, nullptr},
    {u"Labor Hours", u"laborhours.gif", Kind::screen, AdminScreen::LaborHours, &EmployeePermissionsRecord::EditLaborHours},
    {u"Payroll Entries", u"payrollentries.gif", Kind::screen, AdminScreen::PayrollEntries,
     &EmployeePermissionsRecord::EditPayrollEntries},
    {u"SMS Carriers Setup", u"smssetup.gif", Kind::screen, AdminScreen::SmsCarriersSetup,
     &EmployeePermissionsRecord::EditSMSCarriers},
    {u"Customer Consent Terms", u"consenttermssetup.gif", Kind::screen, AdminScreen::CustomerConsentTerms, nullptr},
    {u"Refund History", u"refundhistory.gif", Kind::screen, AdminScreen::RefundHistory,
     &EmployeePermissionsRecord::EditRefunds},
    {u"Returns History", u"returnshistory.gif", Kind::screen, AdminScreen::ReturnsHistory, nullptr},
    {u"Import Data", u"importdata.gif", Kind::screen, AdminScreen::ImportData, nullptr},
    {u"Purchase Orders", u"purchaseorders.gif", Kind::screen, AdminScreen::PurchaseOrders,
     &EmployeePermissionsRecord::CreatePurchaseOrders},
    {u"Payment Gateway", u"paymentgateway.gif", Kind::screen, AdminScreen::PaymentGateway,
     &EmployeePermissionsRecord::EditPaymentGateway},
    {u"Gift Cards", u"giftcards.gif", Kind::screen, AdminScreen::GiftCards, &EmployeePermissionsRecord::EditGiftCards},
    {u"Receive Inventory", u"receiveinventory.gif", Kind::screen, AdminScreen::ReceiveInventory,
     &EmployeePermissionsRecord::ReceiveInventory},
    {u"Received Inventory History", u"receivedinventoryhistory.gif", Kind::screen, AdminScreen::ReceivedInventoryHistory,
     &EmployeePermissionsRecord::ReceiveInventory},
    {u"Expense History", u"expenseshistory.gif", Kind::screen, AdminScreen::ExpenseHistory, nullptr},
    {u"Cash Tips", u"cashtips.gif", Kind::screen, AdminScreen::CashTips, nullptr},
    {u"Ship Order", u"shiporder.gif", Kind::screen, AdminScreen::ShipOrder, &EmployeePermissionsRecord::ShipOrders},
    {u"Floor Layout", u"floorlayout.gif", Kind::screen, AdminScreen::FloorLayout, nullptr},
    {u"Payment History", u"paymenthistory.gif", Kind::screen, AdminScreen::PaymentHistory,
     &EmployeePermissionsRecord::EditPayments},
    {u"Reports", u"reports.gif", Kind::reportsMenu, AdminScreen::CompanyInformation, nullptr},
    {u"Utilities", u"utilities.gif", Kind::utilitiesMenu, AdminScreen::CompanyInformation, nullptr},
    {u"Department Setup", u"departmentsetup.gif", Kind::screen, AdminScreen::DepartmentSetup, nullptr},
    {u"Category Setup", u"categorysetup.gif", Kind::screen, AdminScreen::CategorySetup, nullptr},
    {u"Product Add-on Setup", u"productoptionssetup.gif", Kind::screen, AdminScreen::ProductAddOnSetup,
     &EmployeePermissionsRecord::EditProducts},
    {u"Product Modifiers", u"productmodifiers.gif", Kind::screen, AdminScreen::ProductModifiers,
     &EmployeePermissionsRecord::EditProducts},
    {u"Product Setup", u"productsetup.gif", Kind::screen, AdminScreen::ProductSetup,
     &EmployeePermissionsRecord::EditProducts},
    {u"Payment Methods", u"paymentmethods.gif", Kind::screen, AdminScreen::PaymentMethods,
     &EmployeePermissionsRecord::EditPaymentMethods},
    {u"Currency Denominations Setup", u"currencydenominations.gif", Kind::screen, AdminScreen::CurrencyDenominationsSetup,
     nullptr},
    {u"Income Types", u"currencytypes.gif", Kind::screen, AdminScreen::IncomeTypes, nullptr},
    {u"Inventory Adjustment(s)", u"inventoryadjustments.gif", Kind::screen, AdminScreen::InventoryAdjustments,
     &EmployeePermissionsRecord::MakeInventoryAdjustments},
    {u"Fuel Type Setup", u"fueltypesetup.gif", Kind::screen, AdminScreen::FuelTypeSetup, nullptr},
    {u"Fuel Tank Setup", u"fueltanksetup.gif", Kind::screen, AdminScreen::FuelTankSetup, nullptr},
    {u"Fuel Pump Setup", u"fuelpumpsetup.gif", Kind::screen, AdminScreen::FuelPumpSetup, nullptr},
    {u"Exit Administration", u"exit.gif", Kind::exit, AdminScreen::CompanyInformation, nullptr},
};

// No range check: index must lie in 0 to buttonCount - 1, which holds for every Button enumerator.
const ButtonSpec& specOf(int index) { return buttonSpecs[static_cast<std::size_t>(index)]; }

// The buttons of the five button columns (1, 3, 5, 7, 9), top to bottom over the button
// rows 1, 3, .. 19. Column 7's top three cells and the cells of the edition rules are
// decided in layout().
using B = App_AdminPanel::Button;
// Ten button rows on the odd grid rows: slot 0 is row 1 and slot 9 is row 19.
constexpr int buttonRows = 10;
// A default-constructed optional, empty, marking a cell that the fixed table leaves free.
constexpr std::optional<B> none;
// First index is the button column, second the slot from the top. A button belongs in one cell at
// most, and those placed by the edition branch in layout() stay out of this table.
constexpr std::optional<B> fixedCells[5][buttonRows] = {
    {B::CompanyInformationButton, B::BusinessSettingsButton, B::TaxRateSetupButton, B::EmailAccountSettingsButton,
     B::CurrencyDenominationsSetupButton, B::IncomeTypesButton, B::PaymentMethodsButton, B::PrinterSettingsButton,
     B::CashDrawerSetupButton, B::SmsCarriersSetupButton},
    {B::CustomerConsentTermsButton, B::CustomersButton, B::JobTitlesButton, B::EmployeesButton, B::LaborHoursButton,
     B::PayrollEntriesButton, none, B::SuppliersButton, none, B::MarketingButton},
    {B::PaymentGatewayButton, B::GiftCardsButton, none, B::CashTipsButton, B::ExpenseHistoryButton,
     B::RefundHistoryButton, B::PaymentHistoryButton, B::ReturnsHistoryButton, B::SalesCostBaseButton,
     B::ReportsButton},
    {none, none, none, none, none, none, none, none, B::ImportDataButton, B::UtilitiesButton},
    {B::DepartmentSetupButton, B::CategorySetupButton, B::ProductSetupButton, B::ProductAddOnSetupButton,
     B::ProductModifiersButton, B::InventoryAdjustmentsButton, B::PurchaseOrdersButton, B::ReceiveInventoryButton,
     B::ReceivedInventoryHistoryButton, B::ExitButton},
};

// Whether a button of the fixed cells is placed in this edition.
bool placedInEdition(B button, const App_Software& software)
{
    // A button refused here leaves its cell empty; the ones below it do not move up. In a gas
    // station, for example, column 5 has a hole at row 9, where Expense History would stand.
    switch (button) {
    case B::ExpenseHistoryButton:
        return !software.isGasStation();
    case B::ProductAddOnSetupButton:
        return !software.isGasStation() && !software.isSalon();
    case B::ProductModifiersButton:
        return software.isRestaurant();
    // Buttons without an edition rule are placed everywhere, so a new one needs a case only if
    // some edition must not show it.
    default:
        return true;
    }
}

} // namespace

App_AdminPanel::App_AdminPanel()
{
    // Captions, pictures and handlers are set on all buttons, placed or not; layout() then decides
    // which become children of the panel.
    buildButtons();
    layout();
}

App_AdminPanel::~App_AdminPanel() = default;

void App_AdminPanel::buildButtons()
{
    titleLabel.setText(u"System Administration");
    titleLabel.setAlignment(4);
    titleLabel.setFont(defaultFontName(), 24, 1, 1);
    const tyxApplication& application = theApplication();
    for (int index = 0; index < buttonCount; ++index) {
        // The array position, the table row and the Button enumerator are the same number, which
        // lets one index serve all three.
        tyxButton& button = buttons[static_cast<std::size_t>(index)];
        const ButtonSpec& spec = specOf(index);
        button.setText(spec.caption);
        // All buttons report to this panel; actionPerformed tells them apart by component id.
        button.setActionHandler(this);
        button.setImage(application.getImagePath(spec.picture), 0);
        // The standard style, which a new button already has, stays.
    }
    // Replaces the caption the loop has just set from the table, so it has to come after the loop.
    if (App_Software::instance()->isCellular())
        getButton(SuppliersButton).setText(u"Suppliers and Carriers");
}

void App_AdminPanel::layout()
{
    // Eleven columns, 0 to 10: the odd ones hold buttons, the even ones are margins and gaps. The
    // factor 2 * band + 1 below depends on this alternation.
    for (int width : {25, -1, 10, -1, 10, -1, 10, -1, 10, -1, 25})
        addColumn(width);
    addRow(80);
    // Rows 1 to 19 alternate in the same way, buttons on odd rows and 5 high gaps on even ones.
    // Row 0 above holds the title, and one more row, 20, closes the grid below the last buttons.
    for (int row = 1; row < 20; ++row)
        addRow(row % 2 == 1 ? -1 : 5);
    addRow(-1);
    // Starts at column 0 and spans all 11 columns, so adding a column above means widening this
    // too.
    add(&titleLabel, 0, 0, 11, 1);

    const App_Software& software = *App_Software::instance();
    auto place = [this](B button, int column, int row) {
        add(&getButton(button), column, row);
    };
    for (int band = 0; band < 5; ++band) {
        for (int slot = 0; slot < buttonRows; ++slot) {
            const std::optional<B>& button = fixedCells[band][slot];
            if (button && placedInEdition(*button, software))
                place(*button, 2 * band + 1, 2 * slot + 1);
        }
    }
    // Column 7's top three cells: shipping first, else the edition's own screens.
    if (software.isFulfilmentEnabled()) {
        // Fulfilment wins over the edition: a gas station with fulfilment on gets Ship Order here
        // and none of the three fuel buttons. These cells are free because the fixed table has
        // none in them.
        place(ShipOrderButton, 7, 1);
    } else if (software.isGasStation()) {
        place(FuelTypeSetupButton, 7, 1);
        place(FuelTankSetupButton, 7, 3);
        place(FuelPumpSetupButton, 7, 5);
    } else if (software.isRestaurant()) {
        place(FloorLayoutButton, 7, 1);
    }
    // Must follow all placing, since being a child of the panel is the only mark of a placed
    // button. The rest are hidden but remain in the array, so getButton() stays valid for each
    // enumerator.
    for (tyxButton& button : buttons)
        if (!hasChild(&button))
            button.setVisible(0);
}

void App_AdminPanel::actionPerformed(ActionEvent& event)
{
    // Finds the pressed button by its id. An event from any other source matches nothing and is
    // ignored.
    for (int index = 0; index < buttonCount; ++index) {
        tyxButton& button = buttons[static_cast<std::size_t>(index)];
        if (button.getId() != event.getSourceId())
            continue;
        // An event for a button that was not placed opens nothing, so a screen left out by the
        // edition cannot be reached this way.
        if (hasChild(&button))
            openScreen(static_cast<Button>(index));
        return;
    }
}

// Tests one right and reports a refusal itself, so callers just return on false. A null right
// passes without reading the user's record; otherwise any nonzero value grants. With EditTaxRates
// at 0, for example, Tax Rate(s) Setup shows the box and stays closed.
bool App_AdminPanel::allowed(Right right)
{
    // Read at every press: a change of user counts from the next press on.
    if (right == nullptr || getCurrentUserRights().*right != 0)
        return true;
    showErrorMessage(u"You do not have the proper permissions to access this feature", u"Unauthorized");
    return false;
}

// Carries out a press according to the kind in the button's row. Rights are tested here or in
// runReport, not in the opener table, so code calling openAdminScreen directly gets no such test.
void App_AdminPanel::openScreen(Button which)
{
    const ButtonSpec& spec = specOf(which);
    switch (spec.kind) {
    case Kind::screen:
        // A screen not built yet: no right asked, no box.
        if (!hasAdminScreenOpener(spec.screen) || !allowed(spec.right))
            return;
        // The panel itself is the parent over which the opener runs its screen.
        openAdminScreen(spec.screen, this);
        return;
    case Kind::employeesMenu:
        // One installed opener out of the three is enough to show the menu, which then lists all
        // its entries; picking one without an opener does nothing, because openAdminScreen ignores
        // it.
        if (!hasAdminScreenOpener(AdminScreen::EmployeeSetup) && !hasAdminScreenOpener(AdminScreen::EmployeeSchedule) &&
            !hasAdminScreenOpener(AdminScreen::EmployeeTimeOff))
            return;
        // The single test for all three entries: openEmployeesMenu asks for no right of its own.
        if (allowed(spec.right))
            openEmployeesMenu();
        return;
    case Kind::reportsMenu:
        // The Reports menu opens for anyone; the payroll registers ask for their right once
        // chosen, in runReport.
        openReportsMenu();
        return;
    case Kind::utilitiesMenu:
        openUtilitiesMenu();
        return;
    case Kind::exit:
        // The listener receives the panel's id, not that of the pressed button.
        if (exitListener != nullptr)
            exitListener->onExit(getId());
        return;
    }
}

// Shows the menu and waits for the choice. The button has to be a direct child of this panel, as
// its bounds are taken as panel coordinates.
int App_AdminPanel::showMenuBelow(tyxPopupMenu& menu, const tyxButton& button)
{
    const tyxRect bounds = button.getBounds();
    // For a button at x 35, y 100 with height 40 the corner is (35, 140); clientToScreen then
    // changes that point in place into the screen coordinates the menu is shown at.
    tyxPoint corner(bounds.x, bounds.y + bounds.height);
    clientToScreen(corner);
    const int chosen = menu.show(corner.x, corner.y, getWindow());
    // Zero and negative results both become 0, so menu commands have to be numbered from 1.
    return chosen > 0 ? chosen : 0;
}
