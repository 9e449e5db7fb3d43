#pragma once
#include "app/records/LayawayRecord.h"
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/widgets/tyxGridMemory.h"

// "Layway": the instalments paid on one layaway item. A payment taken or deleted here is
// written at once together with the item's PaymentsTotal, which stays the sum of the rows.
class App_LayawayPaymentsDialog : public tyxDialog {
public:
    explicit App_LayawayPaymentsDialog(const tyxString& layawayItemId);

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void onAccept() override;
    void onCancel() override;

    bool loadPayments();
    bool updatePaymentsTotal();

    tyxGridMemory& getGrid() { return grid; }
    const tyxButton& getCloseButton() const { return closeButton; }
    const LayawayRecord& getItem() const { return item; }

    // 1 once a payment was added or deleted here (the layaway screen then re-reads).
    int paymentsChanged = 0;
    int result = 0;

private:
    void createControls();
    void addPayment();
    void deletePayment();
    void closeWithCancel();

    tyxString layawayItemId;
    LayawayRecord item;
    tyxGridMemory grid;
    tyxButton closeButton;
    tyxFormLayout form;
};
