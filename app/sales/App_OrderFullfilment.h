#pragma once
#include "app/records/OrderRecord.h"
#include "framework/ui/tyxActionHandler.h"
#include "framework/ui/tyxButtonMenu.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxGridMemory.h"
#include "framework/widgets/tyxTextGrid.h"

// Ships an order's lines in parts: one sales order's lines with what was ordered and what
// has been shipped, a "Qty To Ship" typed per line, and a save that writes one shipment
// row per shipped line and raises the lines' ShippedQuantity (never above OrderQuantity).
//
// A save is checked whole before anything changes, and the shipment rows and the order
// are written in one transaction: a refusal or a failure leaves the database and the
// loaded order as they were, and the grid as typed. Stock follows the order save's change
// of ShippedQuantity only; the shipment rows are history.
class App_OrderFullfilment : public tyxTablePanel, public tyxActionHandler {
public:
    // The command menu's keys.
    static constexpr int viewUnshippedOrdersCommand = 1;
    static constexpr int selectOrderCommand = 2;
    static constexpr int saveCommand = 13;
    static constexpr int printCommand = 26;

    App_OrderFullfilment();
    ~App_OrderFullfilment() override;

    // The order search without voided orders; the picked order loaded. 0 when cancelled
    // (the screen unchanged) or when the pick cannot be loaded.
    int selectOrder();
    // By key, else by order number. 1 loaded; 0 not found (a box says so) with the screen
    // as it was.
    int loadOrder(const tyxString& key);
    // Fills the customer block; 0 for an empty key or a customer not found.
    int showCustomer(const tyxString& customerId);
    // 1 when written, or when there was nothing to write; 0 refused or failed (a box says
    // why and the grid keeps what was typed).
    int saveShipment();
    // 1 may close; 0 stay. Asks about typed quantities and saves them on yes.
    int confirmSaveChanges();

    void actionPerformed(ActionEvent& event) override;

    const OrderRecord& getOrder() const { return order; }
    tyxGridMemory& getGrid() { return grid; }
    tyxTextGrid& getCustomerBlock() { return customerBlock; }
    tyxButtonMenu& getCommandMenu() { return commandMenu; }

private:
    struct Shipment;

    void addCustomerRow(const tyxString& label, const tyxString& value);
    // The products' Sku of the loaded order's lines, by product key.
    void readSkus(std::vector<std::pair<tyxString, tyxString>>& skus) const;
    // First pass: every row checked against a copy of the order, which gets the new shipped
    // quantities; false after a box. Nothing of the panel changes.
    bool planShipment(OrderRecord& shipped, std::vector<Shipment>& shipments, long& total);
    bool writeShipment(OrderRecord& shipped, const std::vector<Shipment>& shipments);

    OrderRecord order;
    tyxButtonMenu commandMenu;
    tyxGridMemory grid;
    tyxTextGrid customerBlock;
};
