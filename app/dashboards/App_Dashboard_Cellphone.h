#pragma once
#include "app/dashboards/IDashboard.h"
#include "app/sales/App_SaleListener.h"
#include "framework/ui/tyxActionHandler.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxMouseHandler.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxTextField.h"
#include "framework/widgets/tyxGridMemory.h"

// The home dashboard of the cellular-store edition: the service desk's two queues, airtime
// payments to pass on to the carrier and repair orders, with lookups by IMEI and telephone.
//
// Each grid has two views. A view button sets the view and clears the filters; a lookup
// shows the payments still to process and the queued repairs narrowed by its text; a reload
// after a dialog keeps the view and filters of that grid's last successful load. A load
// that fails leaves the grid, its caption and the remembered view as they were.
class App_Dashboard_Cellphone : public tyxTablePanel,
                                public tyxActionHandler,
                                public tyxMouseHandler,
                                public App_SaleListener,
                                public IDashboard {
public:
    // A grid shows at most this many rows, the latest by EntryDate.
    static constexpr int maximumRows = 251;

    App_Dashboard_Cellphone();
    ~App_Dashboard_Cellphone() override;

    // IDashboard: showHome, refresh and canClose keep the contract's defaults.
    tyxComponent* getPanel() override { return this; }
    // Only stored: this dashboard registers no listener.
    void setCustomerDashboard(ICustomerDashboard* dashboard) override { customerDashboard = dashboard; }
    // The home dashboard's selected customer; 0 (outId empty) without one or without the
    // home dashboard.
    int getCurrentCustomer(tyxString& outId) override;

    void actionPerformed(ActionEvent& event) override;
    // A double click on a row of either grid opens its payment or repair order.
    void mouseEvent(MouseEvent& event) override;

    // processed 1: the payments with a carrier reference; 0: those still without one.
    // Non-empty filters narrow to IMEI and telephone numbers containing them.
    void loadAirtimePayments(int processed, const tyxString& imei, const tyxString& telephone);
    // completed 1: every repair not yet returned to its owner; 0: those not started or in
    // progress.
    void loadRepairOrders(int completed, const tyxString& imei, const tyxString& telephone);
    void reloadAirtimePayments();
    void reloadRepairOrders();

    int getShowProcessedPayments() const { return showProcessedPayments; }
    const tyxString& getPaymentsImeiFilter() const { return paymentsImeiFilter; }
    const tyxString& getPaymentsTelephoneFilter() const { return paymentsTelephoneFilter; }
    int getShowCompletedRepairs() const { return showCompletedRepairs; }
    const tyxString& getRepairsImeiFilter() const { return repairsImeiFilter; }
    const tyxString& getRepairsTelephoneFilter() const { return repairsTelephoneFilter; }

    tyxTablePanel& getHeaderPanel() { return headerPanel; }
    tyxLabel& getTitleLabel() { return titleLabel; }
    tyxTextField& getImeiField() { return imeiField; }
    tyxTextField& getTelephoneField() { return telephoneField; }
    tyxButton& getAirtimePaymentButton() { return airtimePaymentButton; }
    tyxButton& getRepairButton() { return repairButton; }
    tyxButton& getOrderButton() { return orderButton; }
    tyxButton& getReturnsNoReceiptButton() { return returnsNoReceiptButton; }
    tyxButton& getReturnsReceiptButton() { return returnsReceiptButton; }
    tyxButton& getProcessedPaymentsButton() { return processedPaymentsButton; }
    tyxButton& getUnprocessedPaymentsButton() { return unprocessedPaymentsButton; }
    tyxButton& getCompletedRepairsButton() { return completedRepairsButton; }
    tyxButton& getQueuedRepairsButton() { return queuedRepairsButton; }
    tyxButton& getFindImeiButton() { return findImeiButton; }
    tyxButton& getFindTelephoneButton() { return findTelephoneButton; }
    tyxGridMemory& getPaymentsGrid() { return paymentsGrid; }
    tyxGridMemory& getRepairsGrid() { return repairsGrid; }

private:
    void createControls();
    void layoutControls();
    void findImei();
    void findTelephone();
    void openPayment(const tyxString& number);
    void openRepair(const tyxString& number);

    ICustomerDashboard* customerDashboard = nullptr;
    int showProcessedPayments = 0;
    tyxString paymentsImeiFilter;
    tyxString paymentsTelephoneFilter;
    int showCompletedRepairs = 0;
    tyxString repairsImeiFilter;
    tyxString repairsTelephoneFilter;

    tyxTablePanel headerPanel;
    tyxLabel titleLabel;
    tyxTextField imeiField;
    tyxTextField telephoneField;
    tyxButton airtimePaymentButton;
    tyxButton repairButton;
    tyxButton orderButton;
    tyxButton returnsNoReceiptButton;
    tyxButton returnsReceiptButton;
    tyxButton processedPaymentsButton;
    tyxButton unprocessedPaymentsButton;
    tyxButton completedRepairsButton;
    tyxButton queuedRepairsButton;
    tyxButton findImeiButton;
    tyxButton findTelephoneButton;
    tyxGridMemory paymentsGrid;
    tyxGridMemory repairsGrid;
};
