#pragma once
#include "app/records/PurchaseOrderRecord.h"
#include "framework/ui/tyxActionHandler.h"
#include "framework/ui/tyxButtonMenu.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxTextField.h"
#include "framework/widgets/tyxGridMemory.h"

// One purchase order on screen: its supplier, its lines in an editable grid and the
// commands that find, save, delete, print and mail it. The held order is written only by
// Save and Delete Order; the grid is what the user edits until then. Each line's key rides
// in the hidden "itemid" column, so a saved line keeps its stored row and what receiving
// recorded on it.
class App_PurchaseOrder : public tyxTablePanel, public tyxActionHandler {
public:
    // The menu's command ids.
    enum Command {
        NewOrder = 1,
        FindOrder = 2,
        FindOrderByNumber = 3,
        AddItem = 6,
        DeleteItem = 7,
        Save = 13,
        Print = 26,
        EmailOrder = 27,
    };

    App_PurchaseOrder();
    ~App_PurchaseOrder() override;

    void actionPerformed(ActionEvent& event) override { onAction(event); }
    void onAction(ActionEvent& event);

    void newOrder();
    void findOrder();
    void findOrderByNumber();
    void addItem();
    void deleteItem();
    void printOrder();
    void emailOrder();
    // True when saved.
    bool saveOrder();
    // True when deleted.
    bool deleteOrder();
    // Load that order and show it; false (nothing changed) when there is none.
    bool loadOrder(const tyxString& key);
    bool loadOrderByNumber(const tyxString& orderNumber);
    void showOrder();
    void showSupplierName(const tyxString& supplierKey);
    // A changed order is offered for saving; false when the screen must stay as it is
    // (not closed, not replaced).
    bool confirmClose();

    // Lines edited, added or deleted since the order was last shown, saved or deleted.
    bool isChanged() const { return changed || grid.isModified(); }
    const PurchaseOrderRecord& getOrder() const { return order; }
    tyxGridMemory& getGrid() { return grid; }
    const tyxButtonMenu& getMenu() const { return menu; }
    const tyxTextField& getSupplierField() const { return supplierField; }

private:
    void layout();
    void createControls();
    bool takeLoaded(PurchaseOrderRecord& loaded, int found);
    void setUnchanged();
    // Both refusals of Print and Email Order; false when the command must stop.
    bool isPrintable(const char16_t* neverSaved, const char16_t* changedSince);

    PurchaseOrderRecord order;
    tyxTextField supplierField;
    tyxButtonMenu menu;
    tyxGridMemory grid;
    tyxFormLayout form;
    bool changed = false;
};
