#pragma once
#include "app/sales/App_Sale.h"
#include "app/sales/tyxDialogListener.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxLabel.h"

// The modal "Order Entry" window around one sale screen: a new order of a type, a stored
// order, or a quote turned into an order. It reports 1 (and the order's key) only when an
// order was saved with "Save and Close" or settled; "Close" and the close box report 0,
// also after an earlier "Save".
class App_SaleDialog : public tyxDialog, public tyxDialogListener {
public:
    explicit App_SaleDialog(const tyxString& customerId = tyxString());
    ~App_SaleDialog() override;

    int newOrder(tyxComponent* opener, const tyxString& orderType, tyxString& orderId, const tyxString& customerId);
    int newPickupOrder(tyxComponent* opener, tyxString& orderId);
    int showOrder(tyxComponent* opener, const tyxString& key);
    int convertQuote(tyxComponent* opener, const tyxString& quoteKey);
    void setOrderSavedListener(App_OrderSavedListener* listener) { sale.setOrderSavedListener(listener); }
    void hideOrderLookup() { sale.setOrderLookupVisible(0); }
    void save(int closeAfter);
    void closeUnchanged();

    void finish(int saved, const tyxString& id) override;
    void setStatusText(const tyxString& text) override { statusLabel.setText(text); }

    void windowOpened(WindowEvent& event) override;
    int mayClose(WindowEvent& event) override;
    void onAccept() override { save(1); }
    void onCancel() override { closeUnchanged(); }
    void actionPerformed(ActionEvent& event) override;

    App_Sale& getSale() { return sale; }
    tyxLabel& getStatusLabel() { return statusLabel; }
    tyxButton& getSaveButton() { return saveButton; }
    tyxButton& getSaveAndCloseButton() { return saveAndCloseButton; }
    tyxButton& getCloseButton() { return closeButton; }
    tyxString getSavedOrderId() const { return savedOrderId; }
    int isChanged() const { return changed; }

private:
    App_Sale sale;
    tyxLabel statusLabel;
    tyxButton saveButton;
    tyxButton saveAndCloseButton;
    tyxButton closeButton;
    tyxString savedOrderId;
    int changed = 0;
    int built = 0;
};
