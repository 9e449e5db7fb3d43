#pragma once
#include "app/dashboards/CustomerAccountDashboard.h"
#include "framework/widgets/tyxGridComputedColumnListener.h"
#include "framework/widgets/tyxGridDatabase.h"
#include "framework/widgets/tyxGridMemory.h"

// The home dashboard of the wholesale edition: the shared customer account home with the
// account summary rows, the customer's unshipped order lines and payments on account.
class App_Dashboard_Wholesale : public CustomerAccountDashboard, public tyxGridComputedColumnListener {
public:
    App_Dashboard_Wholesale();
    ~App_Dashboard_Wholesale() override;

    // Refills the summary (emptied when the sums cannot be read) and the unshipped lines.
    void onCustomerChanged(const tyxString& customerId, const tyxString& name, int isWalkIn) override;
    // "Remaining": the whole ordered quantity less the whole shipped one; "0" for any other.
    tyxString computeColumnValue(int gridId, std::int64_t row, const tyxString& column) override;
    // The summary's "Show Detail" cells; everything else as the shared home does.
    void actionPerformed(ActionEvent& event) override;

    // "Customer Payment": a payment on account, tied to no order.
    void takeCustomerPayment();

    tyxGridMemory& getSummaryGrid() { return summaryGrid; }
    tyxGridDatabase& getUnshippedGrid() { return unshippedGrid; }

protected:
    bool runOwnCommand(const tyxString& commandId) override;

private:
    void buildGrids();

    tyxGridMemory summaryGrid;
    tyxGridDatabase unshippedGrid;
    // Whose sums the summary shows: the container may reload it for its own selection.
    tyxString summaryCustomerId;
};
