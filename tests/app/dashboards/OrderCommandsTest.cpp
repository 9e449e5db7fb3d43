/*
 * Drives the New Order and Edit Order buttons of the home dashboard against a stored shop database
 * and checks which order entry opens and which customer ends up selected. A button press is sent
 * as an action event inside a scripted run, whose steps answer the modal dialogs in the order they
 * appear. Message boxes gather in shown and customer changes in the listener, so both are cleared
 * before a step whose exact output is compared.
 */
#include "DashboardDialogScript.h"

#include "app/records/OrderRecord.h"
#include "app/sales/App_SaleDialog.h"
#include "framework/ui/tyxMultipleInputDialog.h"

namespace {

// "New Order" and "Edit Order" of the home dashboard: each opens the order entry, which a
// step on a timer of the frame inspects and closes.
class OrderCommands : public DashboardDialogScript {
protected:
    // The script must hold one step for each dialog the press opens, in order of opening. An empty
    // script suits a press that ends in a message box alone.
    void press(tyxButton& button, std::vector<Step> script)
    {
        run(std::move(script), [this, &button](tyxFrame&) {
            ActionEvent event;
            event.setSourceId(button.getId());
            event.setId(button.getId());
            dashboard->actionPerformed(event);
        });
    }
};

TEST_F(OrderCommands, NewOrderForTheSelectedCustomerAndEditOrderByNumberOrKey)
{
    App_CustomerDashboard& home = build(u"VexaRetail");
    showInFrame();
    RecordingCustomerListener listener;
    home.setCustomerChangeListener(&listener);

    press(home.getNewOrderButton(), {});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "No customer selected: Please select a customer, click New Customer, or click "
                                  "Walk-in customer first in order to create a new order");

    tyxString walkIn;
    theApplication().getWalkInCustomerId(walkIn);
    home.showCustomer(walkIn);
    // Selecting the walk-in customer may itself notify the listener, and the check below compares
    // the whole list.
    listener.calls.clear();
    press(home.getNewOrderButton(), {with<App_SaleDialog>([&](App_SaleDialog& d) {
              EXPECT_EQ(d.getTitle(), u"New Order");
              EXPECT_EQ(d.getSale().getCustomerId(), walkIn);
              EXPECT_EQ(d.getSale().getOrderType(), u"Pickup");
              d.closeUnchanged();
          })});
    // Exactly one call is expected although the dialog closed unchanged. The last field is the
    // walk-in flag: 1 here, 0 for C9 further down.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{walkIn.toUtf8() + "||1"}));

    // A stored order of another customer, opened by its number: that customer is selected.
    exec("INSERT INTO Customer (tyxuid, isActive, Name, FirstName, LastName) VALUES ('C9', 'Y', 'Ann Lee', 'Ann', "
         "'Lee')");
    OrderRecord order;
    order.clear();
    order.CustomerID = u"C9";
    order.addLine(u"P1", u"SKU1", u"", u"", u"", u"Thing", 1, 4, u"", u"", 0, 0, 0, 0, 0, 0, 0, u"1", u"");
    tyxString error;
    ASSERT_EQ(order.save({}, {}, 1, 1, error), 1) << error.toUtf8();
    // The step keeps bare pointers, so the texts must live until the run ends. Literals do, and so
    // do the strings of the pairs in the loop below.
    auto answer = [](const char16_t* number, const char16_t* key) {
        return with<tyxMultipleInputDialog>([number, key](tyxMultipleInputDialog& ask) {
            EXPECT_EQ(ask.getTitle(), u"Enter the order number or order ID and click OK");
            ask.getRow(0)->field.setText(number);
            ask.getRow(1)->field.setText(key);
            ask.onAccept();
        });
    };
    shown.clear();
    press(home.getEditOrderButton(), {answer(u"", u"")});
    EXPECT_EQ(shown, (std::vector<std::string>{"Order not found: The order number you have specified is "
                                                         "invalid"}));
    // The first round shows that the number wins, since the key beside it is not the order's. The
    // second leaves the number empty, so the key has to find the order.
    for (const auto& [number, key] : {std::pair<tyxString, tyxString>{order.NativeID, u"ignored"},
                                      std::pair<tyxString, tyxString>{u"", order.tyxuid}}) {
        listener.calls.clear();
        press(home.getEditOrderButton(), {answer(number.c_str(), key.c_str()), with<App_SaleDialog>([&](App_SaleDialog& d) {
                  EXPECT_EQ(d.getSale().getOrderUid(), order.tyxuid);
                  EXPECT_EQ(d.getTitle(), u"Order Number: " + order.NativeID);
                  d.closeUnchanged();
              })});
        tyxString id, name;
        int isWalkIn = 1;
        home.getSelectedCustomer(id, name, isWalkIn);
        EXPECT_EQ(id, u"C9");
        // Guards back(), which is undefined on an empty vector. In the second round C9 is already
        // selected, and a call is still expected.
        ASSERT_FALSE(listener.calls.empty());
        EXPECT_EQ(listener.calls.back(), "C9||0");
    }
}

} // namespace
