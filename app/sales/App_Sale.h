/*
 * Declares a panel that holds one order twice: as the record in order, and as what the cashier
 * sees in the ticket, the two money grids and the customer fields. Loading copies the record to
 * the screen; saving gathers the payments and refunds from the grids, checks the balance, writes
 * the record and loads it again. Opening another order clears the present one and may first ask to
 * save it, which depends on dirty and the three editable flags. Loading, saving and adding return
 * 1 for done and 0 for refused, cancelled or failed, so a caller must test the result before going
 * on.
 */
#pragma once
#include "app/records/OrderRecord.h"
#include "app/records/PaymentData.h"
#include "app/records/ProductRecord.h"
#include "app/records/RefundRecord.h"
#include "framework/ui/tyxActionHandler.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxButtonMenu.h"
#include "framework/ui/tyxDataChangeHandler.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxTextField.h"
#include "framework/widgets/tyxButtonGrid.h"
#include "framework/widgets/tyxGridMemory.h"
#include "framework/widgets/tyxRestaurantSalesReceipt.h"

#include <vector>

class App_OrderSavedListener;
class tyxDialogListener;

// The order-entry panel: one open order with its customer, its lines in the order
// ticket, its payments and refunds, and the column of commands. Built once and reused for
// order after order. Files: construction, layout, editability, the customer block and the
// routing here; lines in App_SaleLines.cpp, money in App_SaleTotals.cpp, loading and
// saving in App_SaleOrders.cpp, the receipt in App_SaleReceipt.cpp.
class App_Sale : public tyxTablePanel, public tyxActionHandler, public tyxDataChangeHandler {
public:
    // Command ids of the commands grid.
    enum Command {
        // The ids run from 2 to 20 with gaps at 4, 7, 10, 13 and 16, so they name commands and are
        // not positions to count through.
        LookupOrder = 2,
        SelectOrder = 3,
        ChangePrice = 5,
        DiscountOrder = 6,
        ToggleTaxable = 8,
        EditDescription = 9,
        CreditItem = 11,
        CreditOrder = 12,
        VoidOrder = 14,
        Print = 15,
        AddModifier = 17,
        SetGratuity = 18,
        AddSurcharge = 19,
        SettleOrder = 20,
    };

    App_Sale();
    ~App_Sale() override;

    // Screen.
    void buildControls();
    void layoutControls();
    // Virtual, so a derived panel can fill the menu in its own way; a call made while App_Sale's
    // own constructor runs would still reach this version.
    virtual void loadCategories();
    void loadCategoryItems(const tyxString& categoryKey, const tyxString& caption);
    void updateEditability();
    // loadOrder and loadFromQuote assign customerId before they call this with it, so that the
    // stored id and the customer block agree.
    void loadCustomer(const tyxString& id);
    void setCustomer(const tyxString& id);
    void onAction(ActionEvent& event);
    void onDataChanged(ChangeEvent& event);
    void actionPerformed(ActionEvent& event) override { onAction(event); }
    void dataChanged(ChangeEvent& event) override { onDataChanged(event); }

    // The panel keeps a plain pointer and does not own the listener; the dialog sets it back to
    // null in its destructor.
    void setDialogListener(tyxDialogListener* listener) { dialogListener = listener; }
    void setOrderSavedListener(App_OrderSavedListener* listener) { orderSavedListener = listener; }
    void setOrderLookupVisible(int flag);
    // NativeID is the order number people read and type, while tyxuid is the key that payments and
    // refunds are listed by. creditOrder takes an empty tyxuid to mean that there is no stored
    // order to update.
    tyxString getOrderNumber() const { return order.NativeID; }
    tyxString getOrderUid() const { return order.tyxuid; }
    // When this is nonzero, save refuses an order that checkBalance does not pass and stores a
    // passing one as Settled.
    static int requiresSettledSave();

    // Lines.
    int addProductLine(ProductRecord& product, int quantity);
    int addProductBySku(const tyxString& sku, int quantity);

    // Money.
    double sumPaymentsGrid();
    double sumRefundsGrid();
    int computeBalance(double& balance);
    void refreshBalance();
    int checkBalance(int showMessages);
    int settle();
    double collectPayments(std::vector<PaymentData>& out);
    double collectRefunds(std::vector<RefundRecord>& out);

    // Orders.
    int confirmSaveChanges();
    // A 0 means that the user agreed to save and the save did not go through; the order is then
    // still on the screen and must not be replaced.
    int clearOrder();
    int startNewOrder(const tyxString& orderType, const tyxString& customerKey);
    // The key may be a tyxuid or an order number; the tyxuid is tried first.
    int loadOrder(const tyxString& key);
    int loadOrderByNativeId(const tyxString& orderNumber);
    int lookupOrder(int fromList);
    int loadFromQuote(const tyxString& quoteKey);
    int save();
    int saveAndOfferPrint();
    int confirmVoid(const tyxString& orderKey);

    // The receipt of a stored order, read afresh; parent owns the messages.
    static void printReceipt(tyxComponent* parent, const tyxString& orderKey);

    // State and controls (tests and the dialog read them).
    int isLinesEditable() const { return linesEditable; }
    int isPaymentsEditable() const { return paymentsEditable; }
    int isRefundsEditable() const { return refundsEditable; }
    int isDirty() const { return dirty; }
    tyxString getCustomerId() const { return customerId; }
    tyxString getOrderType() const { return orderType; }
    tyxString getSelectedCategoryId() const { return selectedCategoryId; }
    const OrderRecord& getOrder() const { return order; }
    const ProductRecord& getCurrentProduct() const { return currentProduct; }
    tyxRestaurantSalesReceipt& getOrderLines() { return orderLines; }
    tyxGridMemory& getPaymentsGrid() { return paymentsGrid; }
    tyxGridMemory& getRefundsGrid() { return refundsGrid; }
    tyxButtonGrid& getCommands() { return commands; }
    tyxButtonMenu& getCategoriesMenu() { return categoriesMenu; }
    tyxButtonGrid& getCategoryItems() { return categoryItems; }
    tyxTablePanel& getItemEntryPanel() { return itemEntryPanel; }
    tyxTablePanel& getCustomerPanel() { return customerPanel; }
    tyxTextField& getSkuField() { return skuField; }
    tyxTextField& getNameField() { return nameField; }
    tyxTextField& getPriceField() { return priceField; }
    tyxTextField& getQuantityField() { return quantityField; }
    tyxTextField& getCustomerNameField() { return customerNameField; }
    tyxTextField& getAddressLine1Field() { return addressLine1Field; }
    tyxTextField& getAddressLine2Field() { return addressLine2Field; }
    tyxTextField& getTelephoneField() { return telephoneField; }
    tyxButton& getAddItemButton() { return addItemButton; }
    tyxButton& getLookupItemButton() { return lookupItemButton; }
    tyxButton& getExistingCustomerButton() { return existingCustomerButton; }
    tyxButton& getNewCustomerButton() { return newCustomerButton; }
    tyxButton& getWalkInCustomerButton() { return walkInCustomerButton; }

private:
    void addCommand(int id, const char16_t* caption, const char16_t* picture);
    void runCommand(int id);
    void focusSku();
    // Entry.
    void lookupBySku();
    void lookupByName();
    void lookupItem();
    void addEnteredItem();
    void showProductInFields(const ProductRecord& product);
    // Line commands.
    void changeItemPrice();
    void addModifier();
    void toggleTaxable();
    void editDescription();
    void creditItem();
    void creditOrder();
    // Money commands and grid rows.
    void discountOrder();
    void setGratuity();
    void setSurcharge();
    void addPayment();
    void deletePayment();
    void addRefund();
    void editRefund();
    void deleteRefund();
    void appendPaymentRow(const PaymentData& payment, const tyxString& isNew, const tyxString& employeeId);
    void appendRefundRow(const RefundRecord& refund, const tyxString& isNew);
    // Rebuilds the order record's customer, tip, surcharge and lines from the screen.
    void rebuildOrderFromScreen();
    // Clears the screen's order without the save question.
    void resetOrder();

    // The product behind the entry fields after a lookup by SKU or name. addEnteredItem reuses it
    // while the typed SKU still matches, and writes a typed price into it before adding the line.
    ProductRecord currentProduct;
    // The three flags are separate, so payments can stay open on an order whose lines are locked.
    // When all three are 0 the order is read-only: save refuses it and confirmSaveChanges does not
    // ask.
    int linesEditable = 1;
    int paymentsEditable = 1;
    int refundsEditable = 1;
    OrderRecord order;
    tyxString orderType = u"Pickup";
    // Empty means that save must first find or create a customer from the typed name.
    tyxString customerId;
    tyxString selectedCategoryId;
    // Edits set it to 1; a load, a reset and a successful save set it back to 0. While it is 0,
    // leaving the order raises no save question.
    int dirty = 0;
    int orderLookupShown = 1;
    tyxDialogListener* dialogListener = nullptr;
    App_OrderSavedListener* orderSavedListener = nullptr;

    // The controls are held by value and live exactly as long as the panel, so a reference taken
    // through one of the getters must not outlive it.
    tyxButtonMenu categoriesMenu;
    tyxButtonGrid categoryItems;
    tyxRestaurantSalesReceipt orderLines;
    tyxButtonGrid commands;
    tyxGridMemory paymentsGrid;
    tyxGridMemory refundsGrid;
    tyxTablePanel itemEntryPanel;
    tyxTablePanel customerPanel;
    tyxLabel skuLabel;
    tyxLabel nameLabel;
    tyxLabel priceLabel;
    tyxLabel quantityLabel;
    tyxTextField skuField;
    tyxTextField nameField;
    tyxTextField quantityField;
    tyxTextField priceField;
    tyxTextField customerNameField;
    tyxTextField addressLine1Field;
    tyxTextField addressLine2Field;
    tyxTextField telephoneField;
    tyxButton addItemButton;
    tyxButton lookupItemButton;
    tyxButton existingCustomerButton;
    tyxButton newCustomerButton;
    tyxButton walkInCustomerButton;
    int built = 0;
};
