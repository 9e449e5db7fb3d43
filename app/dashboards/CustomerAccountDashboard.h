#pragma once
#include "app/dashboards/CustomerChangeListener.h"
#include "app/dashboards/IDashboard.h"
#include "app/sales/App_SaleListener.h"
#include "framework/ui/tyxActionHandler.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxSeparator.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxTextArea.h"
#include "framework/ui/tyxTextField.h"
#include "framework/widgets/tyxButtonGrid.h"

#include <initializer_list>
#include <vector>

// The homes built around one customer that they pick with their own "Select Customer"
// (jewelry, rental, wholesale): a header with the title and today's date, a column of
// command buttons, the selected customer's box, the note with "Save Note", and under them
// the account view that each dashboard lays out in the last row of the panel.
//
// The commands they share run here: picking the customer, a pickup order, both returns, a
// refund, a quote, layaway and saving the note. A dashboard adds its own commands through
// runOwnCommand and fills its account view in onCustomerChanged, which the container also
// calls with its own selection once the dashboard registered as its listener.
class CustomerAccountDashboard : public tyxTablePanel,
                                 public tyxActionHandler,
                                 public App_SaleListener,
                                 public CustomerChangeListener,
                                 public IDashboard {
public:
    struct Command {
        const char16_t* caption;
        const char16_t* id;
        const char16_t* picture;
    };
    // One line of the account summary: its Type and Total texts (both empty for the gap).
    struct SummaryLine {
        tyxString type;
        tyxString total;
    };

    ~CustomerAccountDashboard() override;

    // IDashboard: showHome, refresh and canClose keep the contract's defaults.
    tyxComponent* getPanel() override { return this; }
    // Stores the container and registers this dashboard as its one listener.
    void setCustomerDashboard(ICustomerDashboard* dashboard) override;
    // The container's selection (not the dashboard's own customer); 0 with outId empty
    // without the container or a selection.
    int getCurrentCustomer(tyxString& outId) override;

    void actionPerformed(ActionEvent& event) override;

    // The commands by their id, as the button grid reports them (letter case ignored).
    void runCommand(const tyxString& commandId);
    void selectCustomer();
    void issueRefund();
    void saveNote();
    // Refills the account view for the dashboard's own customer, with the wait cursor;
    // nothing while none is picked.
    void refreshCustomer();

    // The customer picked last; empty until then.
    const tyxString& getSelectedCustomerId() const { return selectedCustomerId; }

    tyxTablePanel& getHeaderPanel() { return headerPanel; }
    tyxTablePanel& getCustomerBox() { return customerBox; }
    tyxSeparator& getSeparator() { return separator; }
    tyxLabel& getTitleLabel() { return titleLabel; }
    tyxLabel& getDateLabel() { return dateLabel; }
    tyxLabel& getNoteLabel() { return noteLabel; }
    tyxButtonGrid& getButtonGrid() { return buttonGrid; }
    tyxButton& getSaveNoteButton() { return saveNoteButton; }
    tyxTextField& getNameField() { return nameField; }
    tyxTextField& getAddressField() { return addressField; }
    tyxTextField& getAddress2Field() { return address2Field; }
    tyxTextField& getTelephoneField() { return telephoneField; }
    tyxTextField& getEmailField() { return emailField; }
    tyxTextArea& getNoteArea() { return noteArea; }

    // The six lines of a customer's account (Sales, Returns, Payments, Refunds, the gap,
    // Balance); false, lines emptied, when the customer is unknown or a sum failed.
    static bool readAccountSummary(const tyxString& customerId, std::vector<SummaryLine>& lines);
    // The history behind one summary line in the query viewer, modal over parent: all the
    // customer's rows of that kind, newest first. Payments' dates show as stored text unless
    // paymentDatesAsDates. False, nothing shown, for the gap, "Balance" and any other type.
    static bool showAccountHistory(tyxComponent* parent, const tyxString& type, const tyxString& customerId,
                                   bool paymentDatesAsDates);

protected:
    // Builds the shared controls and lays out rows 0 to 5 of the panel: six columns (250,
    // 10, fill, 10, fill, 120) and seven rows (30, 10, customerRowHeight, 2, 110, 5, fill).
    // The dashboard places its account view in row 6.
    CustomerAccountDashboard(const tyxString& heading, std::initializer_list<Command> commands, int customerRowHeight);

    // A command the dashboard adds, or runs its own way; false lets the shared one run.
    virtual bool runOwnCommand(const tyxString& commandId)
    {
        (void)commandId;
        return false;
    }
    bool isWalkIn(const tyxString& customerId) const;

    ICustomerDashboard* customerDashboard = nullptr;
    tyxString selectedCustomerId;

private:
    void buildControls(const tyxString& heading, std::initializer_list<Command> commands);
    void layoutControls(int customerRowHeight);
    void showCustomerRow(const class CustomerRecord& customer);

    tyxTablePanel headerPanel;
    tyxTablePanel customerBox;
    tyxSeparator separator;
    tyxLabel titleLabel;
    tyxButtonGrid buttonGrid;
    tyxLabel nameLabel;
    tyxLabel addressLabel;
    tyxLabel address2Label;
    tyxLabel telephoneLabel;
    tyxLabel emailLabel;
    tyxLabel noteLabel;
    tyxTextField nameField;
    tyxTextField addressField;
    tyxTextField address2Field;
    tyxTextField telephoneField;
    tyxTextField emailField;
    tyxTextArea noteArea;
    tyxButton saveNoteButton;
    tyxLabel dateLabel;
};
