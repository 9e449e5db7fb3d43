#pragma once
#include "app/dashboards/IDashboard.h"
#include "app/sales/App_SaleListener.h"
#include "framework/ui/tyxActionHandler.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxSeparator.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxButtonGrid.h"

// The home dashboard of the retail edition: a header with the title and today's date over
// one page of seven picture buttons for the counter's daily work (checkout, returns with
// and without a receipt, a refund, layaway, and price and stock checks by SKU). Each
// button opens its screen modally over the dashboard or answers in a message box.
class App_Dashboard_Pos : public tyxTablePanel,
                          public tyxActionHandler,
                          public App_SaleListener,
                          public IDashboard {
public:
    App_Dashboard_Pos();
    ~App_Dashboard_Pos() override;

    // IDashboard: showHome, refresh and canClose keep the contract's defaults (nothing,
    // nothing, true).
    tyxComponent* getPanel() override { return this; }
    // Only stored: this dashboard keeps no customer of its own.
    void setCustomerDashboard(ICustomerDashboard* dashboard) override { customerDashboard = dashboard; }

    // The home dashboard's selected customer; 0 (outId empty) without one or without the
    // home dashboard.
    int getCurrentCustomer(tyxString& outId) override;

    // A press on the button grid, by the button's action name (letter case ignored); events
    // from any other source are ignored.
    void actionPerformed(ActionEvent& event) override;

    tyxTablePanel& getHeaderPanel() { return headerPanel; }
    tyxButtonGrid& getButtonGrid() { return buttonGrid; }
    tyxSeparator& getSeparator() { return separator; }
    tyxLabel& getTitleLabel() { return titleLabel; }
    tyxLabel& getDateLabel() { return dateLabel; }

private:
    void buildControls();
    void layoutControls();
    void checkout();
    void enterRefund();
    // Asks for a SKU and shows the product's name, price and stock, the price first or the
    // quantity first.
    void lookUpProduct(bool priceFirst);

    tyxTablePanel headerPanel;
    tyxButtonGrid buttonGrid;
    tyxSeparator separator;
    tyxLabel titleLabel;
    tyxLabel dateLabel;
    ICustomerDashboard* customerDashboard = nullptr;
};
