#pragma once
#include "app/sales/App_DatedEntryDialog.h"
#include "app/sales/App_HistoryDialog.h"
#include "app/sales/App_HistoryPanel.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxButtonMenu.h"
#include "framework/ui/tyxComboBox.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxListHandler.h"
#include "framework/ui/tyxMaskedField.h"
#include "framework/ui/tyxSelectionHandler.h"
#include "framework/ui/tyxTextField.h"

class ExpenseRecord;

// The paid-outs of a date range (the current year at first), newest first, with Add, Edit
// and Delete in a button menu; a double-click edits.
class App_Expenses : public App_HistoryPanel {
public:
    App_Expenses();

    void editSelected();
    void addExpense();
    void deleteSelected();
    const tyxButtonMenu& getCommandMenu() const { return commandMenu; }

protected:
    void onCommand(ActionEvent& event) override;
    void onDoubleClick() override { editSelected(); }

private:
    void layoutControls();

    tyxButtonMenu commandMenu;
};

class App_ExpensesDialog : public App_HistoryDialog {
public:
    App_ExpensesDialog();
    App_Expenses& getPanel() { return panel; }

private:
    App_Expenses panel;
};

// One expense: payee (a supplier or any name), references, type, date and amount. The
// opener copies a record's values in before the run and out after an accept.
class App_ExpenseEntryDialog : public App_DatedEntryDialog, public tyxSelectionHandler, public tyxListHandler {
public:
    App_ExpenseEntryDialog();

    void windowOpened(WindowEvent& event) override;
    void selectionChanged(SelectionEvent& event) override;
    void addItemRequested(tyxComponent* source) override;

    void accept() override;
    void loadSuppliers();

    void setValues(const ExpenseRecord& expense);
    void copyValuesInto(ExpenseRecord& expense) const;
    void setPaymentDate(const tyxString& date) { setEntryDate(date); }
    const tyxString& getPaidByKey() const { return paidByKey; }

    tyxComboBox& getPaidToBox() { return paidToBox; }
    tyxComboBox& getPaymentTypeBox() { return paymentTypeBox; }
    tyxTextField& getPaidToNameField() { return paidToNameField; }
    tyxTextField& getInvoiceField() { return invoiceField; }
    tyxTextField& getReferenceField() { return referenceField; }
    tyxTextField& getDescriptionField() { return descriptionField; }
    tyxMaskedField& getAmountField() { return amountField; }

protected:

private:
    void init();
    void buildUi();

    tyxLabel captions[8];
    tyxTextField paidToNameField;
    tyxTextField invoiceField;
    tyxTextField referenceField;
    tyxTextField descriptionField;
    tyxMaskedField amountField;
    tyxComboBox paymentTypeBox;
    tyxComboBox paidToBox;
    tyxString paidToKey;
    tyxString paidToName;
    tyxString invoiceNumber;
    tyxString paidByKey;
    tyxString paymentType;
    tyxString referenceNumber;
    tyxString description;
    double amount = 0;
    int built = 0;
};

// Runs the entry for a new expense and stores it: true when saved (date then holds its
// payment date); false when cancelled (error empty) or not saved (error says why).
bool addExpenseEntry(tyxComponent* parent, tyxString& date, tyxString& error);
