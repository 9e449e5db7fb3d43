#pragma once
#include "app/dashboards/IDashboard.h"
#include "app/sales/App_Sale.h"
#include "framework/ui/tyxActionHandler.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxButtonMenu.h"
#include "framework/ui/tyxCardPanel.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxMouseHandler.h"
#include "framework/ui/tyxSeparator.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxButtonGrid.h"
#include "framework/widgets/tyxGridMemory.h"
#include "framework/widgets/tyxIconGrid.h"

class FloorLayoutItemRecord;

// The restaurant edition's home: the "Home" card's main menu, the "TableLayout" card with
// the floor plan, the un-settled orders and their commands, and the "Order" card with an
// embedded order entry.
class App_Dashboard_Restaurant : public tyxTablePanel,
                                 public tyxActionHandler,
                                 public tyxMouseHandler,
                                 public IDashboard {
public:
    App_Dashboard_Restaurant();
    ~App_Dashboard_Restaurant() override;

    // IDashboard
    tyxComponent* getPanel() override { return this; }
    void setCustomerDashboard(ICustomerDashboard* dashboard) override { customerDashboard = dashboard; }
    // The "Home" card.
    void showHome() override;
    // The tiles, then the order list.
    void refresh() override;

    // Refresh, then the "TableLayout" card.
    void showTables();
    // The orders still "New", oldest change first; a failed read leaves the list empty.
    void loadOrderList();
    // Rebuilds the tiles from the stored tables.
    void loadFloorTiles();
    // A customer choice, then a delivery or pickup order in the order dialog (inDialog) or
    // on the "Order" card.
    void newDeliveryOrder(bool inDialog);
    void newPickupOrder(bool inDialog);

    // By the event's source, then its action name ignoring case; anything else is ignored.
    void actionPerformed(ActionEvent& event) override;
    // A double click on the order list opens its selected order.
    void mouseEvent(MouseEvent& event) override;
    // The table service of a click on a tile.
    void onTableClicked(ActionEvent& event);

    tyxCardPanel& getCards() { return cards; }
    tyxButtonGrid& getMainMenu() { return mainMenu; }
    tyxIconGrid& getTableTiles() { return tableTiles; }
    tyxGridMemory& getOrderList() { return orderList; }
    tyxButtonMenu& getCommandMenu() { return commandMenu; }
    tyxLabel& getHintLabel() { return hintLabel; }
    tyxLabel& getDateLabel() { return dateLabel; }
    App_Sale& getSale() { return sale; }
    tyxButton& getRefreshButton() { return refreshButton; }
    tyxButton& getSaveButton() { return saveButton; }
    tyxButton& getCancelButton() { return cancelButton; }

private:
    void createCards();
    void buildHomeCard();
    void buildTablesCard();
    void buildOrderCard();
    void startOrder(const tyxString& orderType, bool inDialog);
    void runMainMenu(const tyxString& name);
    // Asks for an order number and shows that order on the "Order" card.
    void editOrderByNumber();
    void pickOrder();
    void reportTip();
    void addExpense();
    // Asks for the reason first: a drawer is never opened without one.
    void openDrawer();
    // The list's selected order in the order dialog, then a refresh; nothing without one.
    void openSelectedOrder();

    tyxCardPanel cards;
    tyxTablePanel homePanel;
    tyxTablePanel headerPanel;
    tyxTablePanel tablesPanel;
    tyxTablePanel orderPanel;
    tyxButtonGrid mainMenu;
    tyxIconGrid tableTiles;
    tyxSeparator separator;
    tyxGridMemory orderList;
    tyxButtonMenu commandMenu;
    tyxLabel titleLabel;
    tyxLabel tablesLabel;
    tyxLabel hintLabel;
    App_Sale sale;
    tyxButton refreshButton;
    tyxButton saveButton;
    tyxButton cancelButton;
    tyxLabel dateLabel;
    ICustomerDashboard* customerDashboard = nullptr;
};
