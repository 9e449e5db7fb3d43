#pragma once
#include "app/records/ProductRecord.h"
#include "framework/ui/tyxActionHandler.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxButtonMenu.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxTextField.h"
#include "framework/widgets/tyxGridMemory.h"

// Goods a customer brings back without a sales receipt: the customer, the returned items
// and the refunds paid back, held in two grids until Save writes them all under one
// receipt number (the batch) in one transaction. A stored return is looked up by its
// number and shown view-only, to print it again.
class App_ReturnsNoReceipt : public tyxTablePanel, public tyxActionHandler {
public:
    // The menu's command ids.
    enum Command {
        SelectCustomer = 1,
        NewReturn = 3,
        LookupReceiptNumber = 4,
        LookupReceipt = 5,
        DeleteItem = 6,
        Print = 7,
    };

    App_ReturnsNoReceipt();
    ~App_ReturnsNoReceipt() override;

    void actionPerformed(ActionEvent& event) override { onAction(event); }
    void onAction(ActionEvent& event);

    void addReturnItem();
    // 1 when a new return was started.
    int newReturn();
    void loadReturn(const tyxString& receiptNumber);
    void showCustomer(const tyxString& key);
    // 1 with the product's return price (its price when it has none), or 0 after a box.
    int lookupReturnPrice(const tyxString& sku, double& price);
    void computeTotals();
    void updateEditState();
    void clearReturn();
    // 1 when the caller may go on: nothing unsaved, the changes given up, or saved.
    int confirmDiscard();
    // 1 saved (or nothing to save), 0 refused or failed with the screen kept whole.
    int save();
    void printReceipt();

    void selectCustomer();
    void lookupReceiptNumber();
    void lookupReceipt();
    void deleteItem();
    void addRefund();
    void deleteRefund();

    const tyxString& getBatchId() const { return batchId; }
    const tyxString& getCustomerId() const { return customerId; }
    int getIsStored() const { return isStored; }
    int getModified() const { return modified; }
    double getReturnsTotal() const { return returnsTotal; }
    double getRefundsTotal() const { return refundsTotal; }
    tyxGridMemory& getReturnsGrid() { return returnsGrid; }
    tyxGridMemory& getRefundsGrid() { return refundsGrid; }
    const tyxButtonMenu& getMenu() const { return menu; }
    tyxTextField& getSkuField() { return skuField; }
    tyxTextField& getNameField() { return nameField; }
    tyxTextField& getPriceField() { return priceField; }
    tyxTextField& getQuantityField() { return quantityField; }
    const tyxTextField& getCustomerField(int line) const { return customerFields[line]; }
    const tyxButton& getReturnItemButton() const { return returnItemButton; }
    const tyxButton& getAddRefundButton() const { return addRefundButton; }
    const tyxButton& getDeleteRefundButton() const { return deleteRefundButton; }
    const tyxLabel& getReceiptLabel() const { return receiptLabel; }
    const tyxLabel& getReturnsTotalLabel() const { return returnsValue; }
    const tyxLabel& getRefundsTotalLabel() const { return refundsValue; }
    const tyxLabel& getBalanceLabel() const { return balanceValue; }
    const tyxLabel& getBalanceCaption() const { return balanceCaption; }

private:
    void layout();
    void createControls();
    void lookupProduct(bool bySku);
    void takeNewBatch();
    void focusSku() { setFocusedComponent(&skuField); }
    // The customer search of Select Customer and New Return: the chosen key, or false.
    bool chooseCustomer(tyxString& key);

    tyxString batchId;
    tyxString customerId;
    int isStored = 0;
    int modified = 0;
    double returnsTotal = 0;
    double refundsTotal = 0;
    ProductRecord foundProduct;

    tyxTablePanel itemBox;
    tyxTablePanel customerBox;
    tyxLabel skuCaption, nameCaption, priceCaption, quantityCaption;
    tyxTextField skuField, nameField, priceField, quantityField;
    tyxLabel hintLabel;
    tyxButton returnItemButton;
    tyxLabel receiptCaption;
    tyxLabel receiptLabel;
    tyxTextField customerFields[4];
    tyxButton addRefundButton;
    tyxButton deleteRefundButton;
    tyxLabel returnsCaption, refundsCaption, balanceCaption;
    tyxLabel returnsValue, refundsValue, balanceValue;
    tyxButtonMenu menu;
    tyxGridMemory returnsGrid;
    tyxGridMemory refundsGrid;
    tyxFormLayout form;
    tyxFormLayout itemForm;
    tyxFormLayout customerForm;
};
