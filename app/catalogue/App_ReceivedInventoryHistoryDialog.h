#pragma once
#include "app/catalogue/App_ReceivedInventoryHistory.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxTextField.h"

// "RECEIVED INVENTORY HISTORY": the received items of a date range (the current month up
// to today at first), of one purchase order by its number or of one supplier, with Edit
// Item and Delete Item. A typed order number takes effect at the next refresh and
// overrides the supplier; a number no order has lists nothing.
class App_ReceivedInventoryHistoryDialog : public tyxDialog {
public:
    App_ReceivedInventoryHistoryDialog();
    // Opens on the month of today (YYYYMMDD) instead of the clock's.
    explicit App_ReceivedInventoryHistoryDialog(const tyxString& today);
    ~App_ReceivedInventoryHistoryDialog() override;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void onAccept() override;
    void onCancel() override;

    void buildUi();
    // Reads the order number field and reopens the list with the dialog's filter.
    void refresh();
    void onAction(ActionEvent& event);

    // 1 after Close or an accept, 0 after a cancel.
    int result = 0;

    const tyxString& getStartDate() const { return startDate; }
    const tyxString& getEndDate() const { return endDate; }
    const tyxString& getSupplierId() const { return supplierId; }
    App_ReceivedInventoryHistory& getPanel() { return panel; }
    const tyxTextField& getStartField() const { return startField; }
    const tyxTextField& getEndField() const { return endField; }
    const tyxTextField& getSupplierField() const { return supplierField; }
    tyxTextField& getOrderNumberField() { return orderNumberField; }
    const tyxButton& getStartButton() const { return startButton; }
    const tyxButton& getEndButton() const { return endButton; }
    const tyxButton& getSupplierButton() const { return supplierButton; }
    const tyxButton& getEditButton() const { return editButton; }
    const tyxButton& getDeleteButton() const { return deleteButton; }
    const tyxButton& getCloseButton() const { return closeButton; }
    const tyxFormLayout& getForm() const { return form; }

private:
    void pickDate(tyxString& date, tyxTextField& field);
    void pickSupplier();
    void finish(int value);

    tyxString today;
    tyxString startDate;
    tyxString endDate;
    tyxString supplierId;
    tyxTextField startField;
    tyxTextField endField;
    tyxTextField supplierField;
    tyxTextField orderNumberField;
    tyxButton startButton;
    tyxButton endButton;
    tyxButton supplierButton;
    tyxButton editButton;
    tyxButton deleteButton;
    tyxButton closeButton;
    App_ReceivedInventoryHistory panel;
    tyxFormLayout form;
};
