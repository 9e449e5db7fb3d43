#pragma once
#include "app/sales/App_DatedEntryDialog.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxComboBox.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxMaskedField.h"
#include "framework/ui/tyxTextField.h"

class RefundRecord;

// The one editor of a refund: date, customer, method (a "Cash" or "Check" payment method),
// amount and note. The opener chooses whether the date and the customer can be changed,
// sets the values of a refund it edits, runs the dialog, and stores the accepted values
// itself: the dialog never writes to the database.
//
//   App_RefundEntryDialog entry(order.CustomerID, 0, 0);
//   entry.showModal(this);
//   if (entry.getResult()) { entry.copyTo(refund); refund.save(error); }
class App_RefundEntryDialog : public App_DatedEntryDialog {
public:
    // The refund date starts at today, the amount at 0, method and note empty.
    App_RefundEntryDialog(const tyxString& customer, int customerRow, int dateRow);

    void windowOpened(WindowEvent& event) override;

    void accept() override;

    // After an accept: the customer's key the refund goes to.
    const tyxString& getCustomer() const { return customer; }
    const tyxString& getRefundDate() const { return getEntryDate(); }
    void setRefundDate(const tyxString& date) { setEntryDate(date); }
    // The method's PaymentType ("Cash" or "Check"), or empty when none was offered.
    const tyxString& getRefundMethod() const { return refundMethod; }
    void setRefundMethod(const tyxString& method) { refundMethod = method; }
    const tyxString& getNote() const { return note; }
    void setNote(const tyxString& text) { note = text; }
    double getRefundAmount() const { return refundAmount; }
    void setRefundAmount(double amount) { refundAmount = amount; }
    // The accepted customer, date, method, note and amount into the refund; its other
    // columns stay as they are.
    void copyTo(RefundRecord& refund) const;

    // The customer shown and taken on OK; what "Select Customer" sets.
    void setChosenCustomer(const tyxString& key, const tyxString& displayText);
    const tyxString& getChosenCustomer() const { return chosenCustomer; }
    tyxComboBox& getMethodBox() { return methodBox; }
    tyxMaskedField& getAmountField() { return amountField; }
    tyxTextField& getNoteField() { return noteField; }
    const tyxTextField& getCustomerField() const { return customerField; }
    const tyxButton& getCustomerButton() const { return customerButton; }

protected:
    bool dateToPick(tyxString& date) const override;
    void otherAction(ActionEvent& event) override;

private:
    void init();
    void buildUi();
    void pickCustomer();

    tyxString chosenCustomer;
    int customerRow = 0;
    int dateRow = 0;
    tyxLabel customerCaption;
    tyxLabel dateCaption;
    tyxLabel methodCaption;
    tyxLabel noteCaption;
    tyxLabel amountCaption;
    tyxTextField customerField;
    tyxTextField noteField;
    tyxMaskedField amountField;
    tyxComboBox methodBox;
    tyxButton customerButton;
    tyxString customer;
    tyxString refundMethod;
    tyxString note;
    double refundAmount = 0;
    int built = 0;
};
