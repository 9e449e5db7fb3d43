#pragma once
#include "app/dashboards/DashboardSlots.h"
#include "app/dashboards/ICustomerDashboard.h"
#include "app/dashboards/IDashboard.h"
#include "app/shell/HomeDashboard.h"
#include "framework/core/MessageHook.h"
#include "framework/ui/tyxActionHandler.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDataChangeHandler.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxSeparator.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxTextField.h"
#include "framework/ui/tyxToolBar.h"
#include "framework/widgets/tyxTable.h"
#include "framework/widgets/tyxTableListener.h"
#include "framework/widgets/tyxTextGrid.h"

#include <array>
#include <memory>

// The content of the main frame's "Main" card: the tool bar and, below it, the dashboard
// of the current edition. It owns the dashboards of all eight editions for the whole run
// and places the one of the edition; when that slot is empty (or the edition text is none
// of the eight) it lays out its own generic customer dashboard: a customer search, the
// results, the selected customer's card and command buttons.
//
// It keeps the selected customer, offers it to every dashboard as ICustomerDashboard, and
// tells one listener (the one registered last) when it changes.
class App_CustomerDashboard : public tyxTablePanel,
                              public tyxActionHandler,
                              public tyxDataChangeHandler,
                              public tyxTableListener,
                              public ICustomerDashboard,
                              public tyxToolBarSpinnerListener,
                              public IHomeDashboard {
public:
    // Tool bar command ids.
    static constexpr int administrationCommand = 1001;
    static constexpr int changePasswordCommand = 1002;
    static constexpr int logoutCommand = 1003;
    static constexpr int clockInCommand = 1004;
    static constexpr int clockOutCommand = 1005;
    static constexpr int startShiftCommand = 1006;
    static constexpr int closeShiftCommand = 1007;
    static constexpr int kitchenMonitorCommand = 1008;
    static constexpr int mainMenuCommand = 1009;
    static constexpr int clockMenuCommand = 880;
    static constexpr int shiftMenuCommand = 890;
    static constexpr int returnRentalCommand = 9001;
    // The tool bar's spinner of colour themes.
    static constexpr int themeSpinnerId = 1;

    // What an action event asks for, in the order the dispatch tests it.
    enum class Command {
        None,
        NewCustomer,
        EditCustomer,
        NewOrder,
        OpenOrder,
        ReturnsWithReceipt,
        ReturnsNoReceipt,
        SendEmail,
        Administration,
        ChangePassword,
        Logout,
        ClockIn,
        ClockOut,
        StartCashierShift,
        CloseCashierShift,
        KitchenMonitor,
        MainMenu,
        ReturnRental,
    };

    App_CustomerDashboard();
    ~App_CustomerDashboard() override;

    // The frame's side (IHomeDashboard).
    tyxComponent* getPanel() override { return this; }
    // The current edition's answer; 1 when no dashboard is placed.
    int canClose() override;
    void refresh() override;
    void checkInitialSetup() override;
    void setAdminPanelListener(AdminPanelListener* listener) override { adminPanelListener = listener; }
    void setAppController(IAppController* controller) override { appController = controller; }

    // ICustomerDashboard.
    int getSelectedCustomer(tyxString& outId, tyxString& outName, int& outIsWalkIn) override;
    void setCustomerChangeListener(CustomerChangeListener* listener) override { customerListener = listener; }

    // Makes the customer the selected one, rebuilds the card and tells the listener. An
    // empty id, the one already selected, or an id no customer row has changes nothing.
    void showCustomer(const tyxString& customerId);

    Command commandOf(const ActionEvent& event) const;
    void actionPerformed(ActionEvent& event) override;
    // The generic search fields' changes.
    void dataChanged(ChangeEvent& event) override;
    // A press on a results row's "Select" cell selects that row's customer.
    void buttonCellClicked(tyxTable* table, std::int64_t row, const tyxString& columnName) override;
    // A colour theme chosen on the tool bar: stored in "AppTheme.ini" and applied.
    void spinnerChanged(int barId, const tyxString& text) override;

    // A filter the customer search puts on the results.
    struct SearchFilter {
        const char16_t* column;
        const char16_t* op;
        tyxString value;
    };
    // The filters for a change of the field with that id: none when the field is empty or
    // none of the three; else one per non-empty field, the changed field's first.
    std::vector<SearchFilter> searchFiltersFor(std::int64_t changedFieldId) const;

    tyxToolBar& getToolBar() { return toolBar; }
    tyxTablePanel& getInnerPanel() { return innerPanel; }
    // The dashboard of a slot, null when its slot is empty.
    IDashboard* getDashboard(DashboardSlot slot) { return dashboards[static_cast<std::size_t>(slot)].get(); }
    // The placed dashboard, null when the generic layout is shown.
    IDashboard* getCurrentDashboard();
    tyxTablePanel& getSearchPanel() { return searchPanel; }
    tyxTablePanel& getSelectedCustomerPanel() { return selectedCustomerPanel; }
    tyxTable& getResultsTable() { return resultsTable; }
    tyxTextField& getLastNameField() { return lastNameField; }
    tyxTextField& getFirstNameField() { return firstNameField; }
    tyxTextField& getTelephoneField() { return telephoneField; }
    tyxButton& getNewCustomerButton() { return newCustomerButton; }
    tyxButton& getEditCustomerButton() { return editCustomerButton; }
    tyxButton& getSendEmailButton() { return sendEmailButton; }
    tyxButton& getNewOrderButton() { return newOrderButton; }
    tyxButton& getEditOrderButton() { return editOrderButton; }
    tyxButton& getReturnsWithReceiptButton() { return returnsWithReceiptButton; }
    tyxButton& getReturnsNoReceiptButton() { return returnsNoReceiptButton; }
    tyxButton& getGiftCardButton() { return giftCardButton; }
    tyxTextGrid& getCustomerCard() { return customerCard; }

    // The "New Order" and "Edit Order" commands: the order entry for the selected customer,
    // and a stored order asked for by number or key.
    void newOrder();
    void openOrder();
    // "New Customer" selects the customer the form saved; "Edit Customer" opens the form on
    // the selected one and puts the saved row on the card.
    void newCustomer();
    void editCustomer();

    // The box a command ends with; none when due is false.
    struct MessageOutcome {
        bool due = false;
        MessageBoxKind kind = MessageBoxKind::Error;
        tyxString text;
        tyxString caption;
    };
    // "Send Email": asks the message (and for the walk-in customer the address) and mails
    // it through the store's account. A sent message gets an information box.
    MessageOutcome emailSelectedCustomer();
    // "Return Rental": asks the SKU and serial number, at most maxSkuAttempts times.
    static constexpr int maxSkuAttempts = 5;
    void returnRentedItem();
    // What the store has not set up yet, one numbered line each ("1) Tax rates\n"); empty
    // when nothing is missing.
    static tyxString missingSetup();

private:
    void buildToolBar();
    void layoutContainer();
    void layoutGenericDashboard();
    void prepareGenericControls();
    void showNoCustomerCard();
    // The card's first two rows: an empty one and the name, centred and bold.
    void startCard(const tyxString& name);
    void addCardLine(const tyxString& text);
    void notifyCustomerChanged(const tyxString& name);
    void showOutcome(const MessageOutcome& outcome);
    // The restaurant's "Kitchen Monitor" and "Main Menu", once on the bar.
    void addRestaurantItems();
    bool isWalkIn(const tyxString& customerId) const;

    tyxToolBar toolBar;
    tyxTablePanel innerPanel;
    std::array<std::unique_ptr<IDashboard>, dashboardSlotCount> dashboards;
    tyxString selectedCustomerId;
    tyxString selectedCustomerName;

    // The generic customer dashboard.
    tyxTablePanel searchPanel;
    tyxTablePanel selectedCustomerPanel;
    tyxTable resultsTable;
    tyxLabel lastNameLabel;
    tyxLabel firstNameLabel;
    tyxLabel telephoneLabel;
    tyxTextField lastNameField;
    tyxTextField firstNameField;
    tyxTextField telephoneField;
    tyxButton newCustomerButton;
    tyxButton editCustomerButton;
    tyxButton sendEmailButton;
    tyxButton newOrderButton;
    tyxButton editOrderButton;
    tyxButton returnsWithReceiptButton;
    tyxButton returnsNoReceiptButton;
    tyxButton giftCardButton;
    tyxSeparator separator;
    tyxTextGrid customerCard;

    IAppController* appController = nullptr;
    AdminPanelListener* adminPanelListener = nullptr;
    CustomerChangeListener* customerListener = nullptr;
};

// Makes the home dashboard the content of the frame's "Main" card (part of
// installDashboardScreens, which runs before the frame is built).
void installHomeDashboard();
