// The home dashboard's commands, the customer search and the colour theme.
#include "app/dashboards/App_CustomerDashboard.h"

#include "app/records/OrderRecord.h"
#include "app/sales/App_SaleDialog.h"
#include "app/shell/IAppController.h"
#include "framework/core/ColorScheme.h"
#include "framework/core/ThemeRepaint.h"
#include "framework/core/tyxApplication.h"
#include "framework/core/tyxIniFile.h"
#include "framework/ui/ValueDialogs.h"
#include "framework/ui/tyxWindow.h"

App_CustomerDashboard::Command App_CustomerDashboard::commandOf(const ActionEvent& event) const
{
    const std::int64_t source = event.getSourceId();
    const std::pair<const tyxButton*, Command> buttons[] = {
        {&newCustomerButton, Command::NewCustomer},
        {&editCustomerButton, Command::EditCustomer},
        {&newOrderButton, Command::NewOrder},
        {&editOrderButton, Command::OpenOrder},
        {&returnsWithReceiptButton, Command::ReturnsWithReceipt},
        {&returnsNoReceiptButton, Command::ReturnsNoReceipt},
        {&sendEmailButton, Command::SendEmail},
    };
    for (const auto& [button, command] : buttons)
        if (source == button->getId())
            return command;
    // A button's event carries its component id as the command id, so only the tool
    // bar's own events are read as tool bar commands.
    if (source != toolBar.getId())
        return Command::None;
    switch (event.getId()) {
    case administrationCommand:
        return Command::Administration;
    case changePasswordCommand:
        return Command::ChangePassword;
    case logoutCommand:
        return Command::Logout;
    case clockInCommand:
        return Command::ClockIn;
    case clockOutCommand:
        return Command::ClockOut;
    case startShiftCommand:
        return Command::StartCashierShift;
    case closeShiftCommand:
        return Command::CloseCashierShift;
    case kitchenMonitorCommand:
        return Command::KitchenMonitor;
    case mainMenuCommand:
        return Command::MainMenu;
    case returnRentalCommand:
        return Command::ReturnRental;
    default:
        return Command::None;
    }
}

void App_CustomerDashboard::actionPerformed(ActionEvent& event)
{
    switch (commandOf(event)) {
    case Command::Administration:
        if (adminPanelListener != nullptr)
            adminPanelListener->showAdministration();
        return;
    case Command::Logout:
        if (appController != nullptr)
            appController->logout();
        return;
    case Command::NewOrder:
        newOrder();
        return;
    case Command::OpenOrder:
        openOrder();
        return;
    default:
        // FIXME: the customer, returns, e-mail, password, clock card, cashier shift,
        // kitchen monitor, main menu and rental return commands.
        return;
    }
}

void App_CustomerDashboard::newOrder()
{
    if (selectedCustomerId.isEmpty()) {
        showErrorMessage(u"Please select a customer, click New Customer, or click Walk-in customer first in order to "
                         u"create a new order",
                         u"No customer selected");
        return;
    }
    {
        App_SaleDialog dialog{tyxString()};
        tyxString orderId;
        dialog.newOrder(this, u"Pickup", orderId, selectedCustomerId);
    }
    notifyCustomerChanged(tyxString());
}

void App_CustomerDashboard::openOrder()
{
    tyxString number, key;
    if (!askTwoStrings(this, u"Order Number:", number, u"(OR) Order ID:", key,
                       u"Enter the order number or order ID and click OK", -1, -1))
        return;
    OrderRecord order;
    int loaded = 0;
    if (!number.isEmpty())
        loaded = order.loadByNativeId(number);
    else if (!key.isEmpty())
        loaded = order.load(key);
    if (loaded != 1) {
        showErrorMessage(u"The order number you have specified is invalid", u"Order not found");
        return;
    }
    const tyxString orderKey = order.tyxuid;
    const tyxString customerId = order.CustomerID;
    showCustomer(customerId);
    {
        App_SaleDialog dialog{tyxString()};
        dialog.showOrder(this, orderKey);
    }
    notifyCustomerChanged(tyxString());
}

void App_CustomerDashboard::checkInitialSetup()
{
    if (IDashboard* current = getCurrentDashboard())
        current->showHome();
    // FIXME: the restaurant's tool bar items and the warning about missing tax rates,
    // payment methods and products.
}

std::vector<App_CustomerDashboard::SearchFilter>
App_CustomerDashboard::searchFiltersFor(std::int64_t changedFieldId) const
{
    const SearchFilter lastName{u"LastName", u"StartsWith", lastNameField.getText()};
    const SearchFilter firstName{u"FirstName", u"StartsWith", firstNameField.getText()};
    const SearchFilter telephone{u"Telephone", u"Contains", telephoneField.getText()};
    std::vector<SearchFilter> order;
    if (changedFieldId == lastNameField.getId())
        order = {lastName, firstName, telephone};
    else if (changedFieldId == firstNameField.getId())
        order = {firstName, lastName, telephone};
    else if (changedFieldId == telephoneField.getId())
        order = {telephone, firstName, lastName};
    // An emptied field keeps the results it shows.
    if (order.empty() || order.front().value.isEmpty())
        return {};
    std::vector<SearchFilter> filters;
    for (const SearchFilter& filter : order)
        if (!filter.value.isEmpty())
            filters.push_back(filter);
    return filters;
}

void App_CustomerDashboard::dataChanged(ChangeEvent& event)
{
    const std::vector<SearchFilter> filters = searchFiltersFor(event.getSourceId());
    if (filters.empty())
        return;
    // The table binds each value; it drops the pending filters once it is open.
    for (const SearchFilter& filter : filters)
        resultsTable.addFilter(filter.column, filter.op, filter.value, 0, 0);
    resultsTable.openTable(u"Customer", true);
}

void App_CustomerDashboard::buttonCellClicked(tyxTable* table, std::int64_t row, const tyxString&)
{
    if (table == nullptr || table->getId() != resultsTable.getId())
        return;
    tyxString customerId;
    if (resultsTable.getCellText(row, u"tyxuid", customerId))
        showCustomer(customerId);
}

void App_CustomerDashboard::spinnerChanged(int barId, const tyxString& text)
{
    if (barId != toolBar.getId())
        return;
    tyxIniFile theme;
    theme.setValue(u"Theme", u"AvailableColors", u"silver|gold|244,250,210|197,188,142|214,225,199|60,98,143");
    theme.setValue(u"Theme", u"DefaultColor", text);
    // A theme file that cannot be written still leaves the theme chosen for this run.
    theme.saveAs(theApplication().getDataFolder() + u"/AppTheme.ini", true);
    setTheme(text);
    setThemeColorName(text);
    setThemeRepaint(true);
    if (tyxWindow* owner = getWindow())
        owner->repaint();
    setThemeRepaint(false);
}
