#pragma once
#include "framework/database/RecordsetFilter.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxTextField.h"
#include "framework/widgets/tyxGridDatabase.h"

#include <vector>

struct EmailAccount;

// One free-text message to every listed customer who did not refuse marketing: by e-mail
// through the store's account, or by SMS through each customer's carrier gateway. The
// name filters narrow the list on Filter; the sends take the rows of the last load, all
// of them, and end with one box of what was sent, failed and skipped. Writes nothing.
class App_MarketingDialog : public tyxDialog {
public:
    App_MarketingDialog();
    ~App_MarketingDialog() override;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    // Enter and Escape close; neither ever sends.
    void onAccept() override;
    void onCancel() override;

    // Sets the list's filters from the name fields and opens it.
    void loadCustomers();
    void sendEmails();
    void sendSms();

    tyxTextField& getFirstNameField() { return firstNameField; }
    tyxTextField& getLastNameField() { return lastNameField; }
    tyxTextField& getCustomerNameField() { return customerNameField; }
    tyxGridDatabase& getGrid() { return grid; }
    const tyxButton& getFilterButton() const { return filterButton; }
    const tyxButton& getSendEmailsButton() const { return sendEmailsButton; }
    const tyxButton& getSendSmsButton() const { return sendSmsButton; }
    const tyxButton& getCloseButton() const { return closeButton; }
    const tyxFormLayout& getForm() const { return form; }

    // Nothing is handed back to the opener.
    int result = 0;

private:
    // The account for a bulk send, after an error box when it cannot be read or would
    // open the desktop mail program once per customer.
    bool readBulkAccount(EmailAccount& account);
    // Keys and addresses of the last load's rows, in one forward read; false after the
    // database's error box.
    bool listedCustomers(std::vector<std::pair<tyxString, tyxString>>& customers);

    tyxTextField firstNameField;
    tyxTextField lastNameField;
    tyxTextField customerNameField;
    tyxButton filterButton;
    tyxButton sendEmailsButton;
    tyxButton sendSmsButton;
    tyxButton closeButton;
    tyxGridDatabase grid;
    tyxFormLayout form;
    std::vector<RecordsetFilter> loadedFilters;
};
