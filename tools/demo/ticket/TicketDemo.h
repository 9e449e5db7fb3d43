#pragma once
#include "framework/ui/tyxActionHandler.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxRestaurantSalesReceipt.h"

// The ticket page of the demo, one card: a dine-in order in the order-lines control
// (main lines with add-ons, a 15 % tip, more lines than fit), with buttons that print
// the customer receipt and the kitchen ticket.
class TicketPage : public tyxTablePanel, public tyxActionHandler {
public:
    TicketPage();
    ~TicketPage() override;

    // Scrolls into the middle of the order with a row selected, so both arrows are dark.
    void showMiddle();
    void actionPerformed(ActionEvent& event) override;

private:
    tyxRestaurantSalesReceipt ticket;
    tyxButton receiptButton;
    tyxButton kitchenButton;
};
