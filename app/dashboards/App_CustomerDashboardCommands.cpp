// The home dashboard's commands, the customer search and the colour theme.
#include "app/dashboards/App_CustomerDashboard.h"

#include "app/dashboards/CustomerChangeListener.h"
#include "app/dashboards/EmailSettings.h"
#include "app/dashboards/ScreenOpeners.h"
#include "app/records/CustomerRecord.h"
#include "app/records/OrderRecord.h"
#include "app/records/PaymentMethodRecord.h"
#include "app/records/ProductRecord.h"
#include "app/records/RecordsetHandle.h"
#include "app/records/TaxRateRecord.h"
#include "app/sales/App_CloseCashierShiftDialog.h"
#include "app/sales/App_SaleDialog.h"
#include "app/sales/App_StartCashierShiftDialog.h"
#include "app/sales/RentalReturns.h"
#include "app/shell/App_ChangePassword.h"
#include "app/shell/App_ClockCardDialog.h"
#include "app/shell/CompanyInformation.h"
#include "app/shell/IAppController.h"
#include "framework/core/App_Software.h"
#include "framework/core/ColorScheme.h"
#include "framework/core/ThemeRepaint.h"
#include "framework/core/tyxApplication.h"
#include "framework/core/tyxIniFile.h"
#include "framework/database/IDatabase.h"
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
    case Command::None:
        return;
    case Command::NewCustomer:
        newCustomer();
        return;
    case Command::EditCustomer:
        editCustomer();
        return;
    case Command::NewOrder:
        newOrder();
        return;
    case Command::OpenOrder:
        openOrder();
        return;
    case Command::ReturnsWithReceipt:
        openScreen(DashboardScreen::ReturnsWithReceipt, this);
        return;
    case Command::ReturnsNoReceipt:
        openScreen(DashboardScreen::ReturnsNoReceipt, this);
        return;
    case Command::SendEmail:
        showOutcome(emailSelectedCustomer());
        return;
    case Command::Administration:
        if (adminPanelListener != nullptr)
            adminPanelListener->showAdministration();
        return;
    case Command::ChangePassword: {
        App_ChangePassword dialog;
        dialog.showModal(this);
        return;
    }
    case Command::Logout:
        if (appController != nullptr)
            appController->logout();
        return;
    case Command::ClockIn:
    case Command::ClockOut: {
        App_ClockCardDialog dialog(commandOf(event) == Command::ClockIn ? 1 : 0);
        dialog.showModal(this);
        return;
    }
    case Command::StartCashierShift: {
        App_StartCashierShiftDialog dialog;
        dialog.showModal(this);
        return;
    }
    case Command::CloseCashierShift: {
        App_CloseCashierShiftDialog dialog;
        dialog.showModal(this);
        return;
    }
    case Command::KitchenMonitor:
        openScreen(DashboardScreen::KitchenMonitor, this);
        return;
    case Command::MainMenu:
        if (IDashboard* current = getCurrentDashboard())
            current->showHome();
        return;
    case Command::ReturnRental:
        returnRentedItem();
        return;
    }
}

void App_CustomerDashboard::showOutcome(const MessageOutcome& outcome)
{
    if (!outcome.due)
        return;
    if (outcome.kind == MessageBoxKind::Information)
        showInfoMessage(outcome.text, outcome.caption);
    else
        showErrorMessage(outcome.text, outcome.caption);
}

App_CustomerDashboard::MessageOutcome App_CustomerDashboard::emailSelectedCustomer()
{
    auto refusal = [](const char16_t* text, const char16_t* caption) {
        return MessageOutcome{true, MessageBoxKind::Error, text, caption};
    };
    if (selectedCustomerId.isEmpty())
        return refusal(u"There is no customer currently selected", u"No customer selected");
    // An account that cannot be read ends the command without a box.
    EmailAccount account;
    if (!readEmailAccount(account))
        return {};
    tyxString address;
    if (isWalkIn(selectedCustomerId)) {
        if (!askString(this, u"Email Address:", address, 0, u"Please enter the email address", -1))
            return {};
    } else {
        CustomerRecord customer;
        if (customer.findByUid(selectedCustomerId) != 1)
            return refusal(u"Error retrieving the email address of the currently selected customer",
                           u"Database Retrieval Error");
        address = customer.Email;
    }
    if (address.isEmpty())
        return refusal(u"Selected customer does not have an email address setup", u"Email address not configured");
    tyxString message = u"Type the email message here...";
    if (!askNote(this, tyxString(u"Send Email To: ") + address, message, tyxString()))
        return {};
    tyxString clientError;
    if (sendThroughEmailAccount(account, address, u"Email", message, clientError) != 1)
        return MessageOutcome{true, MessageBoxKind::Error, clientError, u"Error sending email"};
    // A sent message is no error: an error box would have the cashier send it again.
    return MessageOutcome{true, MessageBoxKind::Information, tyxString(u"Email sent to ") + address, u"Email sent..."};
}

void App_CustomerDashboard::returnRentedItem()
{
    for (int attempt = 0; attempt < maxSkuAttempts; ++attempt) {
        tyxString sku, serialNumber;
        if (!askTwoStrings(this, u"Enter or scan the returned product Sku", sku, u"Serial Number", serialNumber,
                           u"Returned product Serial Number", -1, -1))
            return;
        ProductRecord product;
        if (product.findBySku(sku) != 1) {
            showErrorMessage(u"Invalid Sku", tyxString());
            continue;
        }
        returnRental(this, product.getUid(), serialNumber, tyxString());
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
    if (App_Software::instance()->isRestaurant())
        addRestaurantItems();
    const tyxString missing = missingSetup();
    if (!missing.isEmpty())
        showWarningMessage(tyxString(u"The system has detected you have not setup the following:\n\n") + missing,
                           u"Warning");
}

void App_CustomerDashboard::addRestaurantItems()
{
    // The bar removes buttons by command id but not the gaps before them: items an earlier
    // login appended stay, so the four are on the bar once however often users log in.
    auto hasButton = [this](int commandId) {
        for (int i = 0; i < toolBar.getButtonCount(); ++i)
            if (toolBar.getButton(i).commandId == commandId && toolBar.getButton(i).kind == tyxToolBar::normalKind)
                return true;
        return false;
    };
    if (hasButton(kitchenMonitorCommand) && hasButton(mainMenuCommand))
        return;
    toolBar.removeButton(kitchenMonitorCommand);
    toolBar.removeButton(mainMenuCommand);
    toolBar.addSpace(20);
    toolBar.addButton(u"Kitchen Monitor", kitchenMonitorCommand, theApplication().getImagePath(u"kitchenmonitor.gif"),
                      1, 2, 0);
    toolBar.addSpace(10);
    toolBar.addButton(u"Main Menu", mainMenuCommand, theApplication().getImagePath(u"home.gif"), 1, 2, 0);
}

tyxString App_CustomerDashboard::missingSetup()
{
    tyxString list;
    int number = 0;
    auto add = [&](const char16_t* what) { list += tyxString::fromInt(++number) + u") " + what + u"\n"; };
    // The name heads every receipt: a shop that has typed none prints no one's.
    CompanyInformation company{};
    loadCompanyInformation(theApplication().getDatabase(), &company);
    tyxString companyName = companyField(company.companyName);
    companyName.trim();
    if (companyName.isEmpty())
        add(u"Company information");
    // No row in force counts as no rates.
    TaxRateRecord rates;
    rates.loadCurrent();
    if (rates.Tax1Rate.toDouble() < 0.01 && rates.Tax2Rate.toDouble() < 0.01 && rates.Tax3Rate.toDouble() < 0.01)
        add(u"Tax rates");
    std::vector<PaymentMethodRecord> methods;
    PaymentMethodRecord::listActive(methods);
    if (methods.empty())
        add(u"Payment methods");
    // A product table that cannot be read is not reported as empty.
    IDatabase* database = theApplication().getDatabase();
    RecordsetHandle products(database);
    if (products.isValid() && database->RecordsetOpen(products.get(), u"Product", tyxString(), 1) == 1 &&
        database->RecordsetMoveFirst(products.get()) != 1)
        add(u"Products");
    return list;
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
        owner->paintNow(); // within the flag: the controls paint their theme faces now
    setThemeRepaint(false);
}
