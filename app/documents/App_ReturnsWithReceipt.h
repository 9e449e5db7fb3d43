#pragma once
#include "app/records/OrderRecord.h"
#include "framework/ui/tyxActionHandler.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxTextField.h"
#include "framework/widgets/tyxGridMemory.h"

// Goods brought back against an earlier sales order, and the money paid back for them.
// Every return and refund is written the moment it is confirmed; the order's own header is
// never written. One visit to one order is one return batch: its rows share batchId.
//
// The figures are what the stored rows say: the order total as stored (nothing for a voided
// order), the returns total as the returned rows credited the customer, the payments as
// stored on the order and the refunds listed, so the balance shown is the one the
// customer's account moved by.
class App_ReturnsWithReceipt : public tyxTablePanel, public tyxActionHandler {
public:
    App_ReturnsWithReceipt();
    ~App_ReturnsWithReceipt() override;

    void actionPerformed(ActionEvent& event) override { onAction(event); }
    void onAction(ActionEvent& event);

    void selectOrder();
    // Shows that order and starts a new batch; false (the grids emptied) when it cannot
    // be loaded, nothing at all for an empty key.
    bool loadOrder(const tyxString& key);
    void computeTotals();
    // Returns units of the selected line, as the cashier answers.
    void returnItem();
    void addRefund();
    void deleteRefund();
    void printReceipt();

    bool hasOrder() const { return !order.getUid().isEmpty(); }
    const OrderRecord& getOrder() const { return order; }
    const tyxString& getBatchId() const { return batchId; }
    tyxGridMemory& getReturnGrid() { return returnGrid; }
    tyxGridMemory& getRefundGrid() { return refundGrid; }
    const tyxButton& getSelectOrderButton() const { return selectOrderButton; }
    const tyxButton& getAddRefundButton() const { return addRefundButton; }
    const tyxButton& getDeleteRefundButton() const { return deleteRefundButton; }
    const tyxTextField& getCustomerField(int index) const { return customerFields[index]; }
    double getOrderTotal() const { return orderTotal; }
    double getReturnsTotal() const { return returnsTotal; }
    double getPayments() const { return payments; }
    double getRefunds() const { return refunds; }
    double getBalance() const { return balance; }
    // The five value labels: order total, returns total, payments, refunds, balance.
    const tyxLabel& getValueLabel(int index) const { return valueLabels[index]; }
    const tyxLabel& getBalanceCaption() const { return captionLabels[4]; }

private:
    void layout();
    void createControls();
    void showCustomer();
    void showLines();
    void showRefunds();
    bool isVoided() const;

    tyxString batchId;
    OrderRecord order;
    double orderTotal = 0;
    double returnsTotal = 0;
    double payments = 0;
    double refunds = 0;
    double balance = 0;

    tyxButton selectOrderButton;
    tyxTablePanel customerBox;
    tyxTextField customerFields[4];
    tyxGridMemory returnGrid;
    tyxGridMemory refundGrid;
    tyxButton addRefundButton;
    tyxButton deleteRefundButton;
    tyxLabel captionLabels[5];
    tyxLabel valueLabels[5];
    tyxFormLayout form;
    tyxFormLayout customerForm;
};
