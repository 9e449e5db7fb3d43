/*
 * Plays a cashier at App_Sale's widgets and checks what the screen allows, refuses and says: which
 * parts are open for an edition and order status, how typed entries become lines, how the balance
 * is judged and when payment rows may go. Input arrives as action events or as direct calls on the
 * child controls; results are read from those controls, from the recorded boxes and, where a
 * command writes at once, from the database. Modal answers must be queued before the action that
 * asks. Pickers are replaced through saleHooks(), where a setting lasts until the test changes it
 * or TearDown resets it.
 */
#include "SaleFixture.h"

#include "app/records/OrderRecord.h"

namespace {

class SaleScreen : public SaleFixture {
protected:
    // A stored order of C1 holding one mug and the given cash payment, in the status given.
    tyxString storeOrder(const char16_t* status, double paid)
    {
        OrderRecord order;
        order.clear();
        order.CustomerID = u"C1";
        // The status is stored as given, past the screen's balance check, which is how a "Settled"
        // order that still owes money can be made.
        order.OrderStatus = status;
        order.addLine(mug, u"MUG-100", u"", u"", u"", u"Coffee Mug", 1, 10, u"", u"", 0, 0, 0, 8, 0, 0, 0, u"1", u"");
        std::vector<PaymentData> payments;
        // One mug at 10 with 8 % tax comes to 10.80. So 10.8 pays it in full, 5 leaves 5.80 owing,
        // and 0 stores no payment row at all.
        if (paid > 0) {
            PaymentData cash;
            cash.PaymentType = u"Cash";
            cash.PaymentAmount = paid;
            payments.push_back(cash);
        }
        tyxString error;
        // EXPECT and not ASSERT, because gtest's fatal checks return without a value and so fit
        // only functions returning void.
        EXPECT_EQ(order.save(payments, {}, 1, 1, error), 1) << error.toUtf8();
        return order.tyxuid;
    }
    static std::string enabled(App_Sale& sale)
    {
        // The digits follow the order of the id list, not that of the grid. A button that the
        // edition lacks adds no digit, so it makes the string shorter instead of reading as 0.
        std::string out;
        for (const char16_t* id : {u"2", u"3", u"5", u"14", u"15"})
            for (const ButtonGridItem& button : sale.getCommands().getButtons())
                if (button.id == id)
                    out += button.enabled ? "1" : "0";
        return out;
    }
};

TEST_F(SaleScreen, EditabilityByEditionAndStatus)
{
    const tyxString fresh = storeOrder(u"New", 0);
    const tyxString paid = storeOrder(u"Settled", 10.8);
    const tyxString owing = storeOrder(u"Settled", 5);
    const tyxString voided = storeOrder(u"Voided", 0);
    // The settled order with 5.80 owing is the mixed case: its lines are locked, but payments and
    // refunds stay open so that the rest can be dealt with. Wholesale reopens even the paid order,
    // and a voided one is locked in both editions.
    struct {
        const char16_t* edition;
        tyxString key;
        std::string flags;   // lines, payments, refunds
        std::string buttons; // 2, 3, 5, 14 (void), 15 (print)
    } cases[] = {
        {u"VexaRetail", tyxString(), "111", "11100"},
        {u"VexaRetail", fresh, "111", "11110"},
        {u"VexaRetail", paid, "000", "11011"},
        {u"VexaRetail", owing, "011", "11011"},
        {u"VexaRetail", voided, "000", "11011"},
        {u"VexaWholesale", paid, "111", "11110"},
        {u"VexaWholesale", voided, "000", "11011"},
    };
    for (const auto& c : cases) {
        // Changes the edition but not the fulfilment switch, which stays at the 0 that SetUp gave
        // it. This comes before the screen is built, because a screen gets its buttons from the
        // edition in force at that moment.
        App_Software::instance()->setEditionForTesting(c.edition);
        App_Sale sale;
        if (!c.key.isEmpty()) {
            ASSERT_EQ(sale.loadOrder(c.key), 1);
        }
        const std::string flags = std::to_string(sale.isLinesEditable()) + std::to_string(sale.isPaymentsEditable()) +
                                  std::to_string(sale.isRefundsEditable());
        EXPECT_EQ(flags, c.flags) << c.key.toUtf8();
        EXPECT_EQ(enabled(sale), c.buttons) << c.key.toUtf8();
        // The entry field has to follow the first flag, or a cashier could type into an order
        // whose lines are locked.
        EXPECT_EQ(sale.getSkuField().isEnabled(), c.flags[0] == '1' ? 1 : 0);
    }
    EXPECT_TRUE(shown.empty()) << shown.front();
}

TEST_F(SaleScreen, LockedLinesRefuseEntryButCreditStoredLinesAtOnce)
{
    const tyxString paid = storeOrder(u"Settled", 10.8);
    App_Sale sale;
    ASSERT_EQ(sale.loadOrder(paid), 1);
    ASSERT_EQ(sale.isLinesEditable(), 0);
    // Category clicks, SKU entry and commands that need open lines do nothing.
    ActionEvent category;
    // An event names its control in sourceId and carries the choice in actionCommand: the category
    // key here, the product key below.
    category.sourceId = sale.getCategoriesMenu().getId();
    category.actionCommand = u"CAT1";
    sale.onAction(category);
    EXPECT_EQ(sale.getSelectedCategoryId(), u"");
    ActionEvent item;
    item.sourceId = sale.getCategoryItems().getId();
    item.actionCommand = mug;
    sale.onAction(item);
    ringUp(sale, u"POT-200");
    command(sale, App_Sale::DiscountOrder);
    // Still the stored mug alone. The empty `shown` adds that the locked screen ignores these
    // entries silently instead of refusing them with a box.
    EXPECT_EQ(sale.getOrderLines().getLineCount(), 1);
    EXPECT_TRUE(shown.empty()) << shown.front();
    // Credit Item writes the stored line at once, without making the screen dirty.
    saleHooks().chooseEmployee = [](tyxComponent*, tyxString& key, tyxString& text) {
        key = u"E2";
        text = u"Max Reed";
        return true;
    };
    answer({1});
    command(sale, App_Sale::CreditItem);
    // E2 is in the table although no save was called, and the dirty flag stays 0 because nothing
    // is left to save.
    EXPECT_EQ(single("SELECT EmployeeID FROM OrderDetail"), "E2");
    EXPECT_EQ(sale.isDirty(), 0);
    // A line the store never saw has no key to write to.
    sale.getOrderLines().addLine(1, u"Loose", 1, 0);
    // The loose line went straight into the control, past the screen's lock. It stands at index 1,
    // behind the loaded mug at 0.
    sale.getOrderLines().setSelectedLine(1);
    // The question comes before the refusal: the empty queue at the end of the test shows that
    // this answer was used up.
    answer({1});
    command(sale, App_Sale::CreditItem);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], ": Selected item cannot be changed");
    // "New Customer" empties the block and the id; the ticket keeps its customer.
    fire(sale, sale.getNewCustomerButton());
    EXPECT_EQ(sale.getCustomerId(), u"");
    EXPECT_EQ(sale.getCustomerNameField().getText(), u"");
    EXPECT_EQ(native::pendingModalAnswers(), 0);
}

TEST_F(SaleScreen, CommandsPerEditionAndTheOrderLookupButtons)
{
    auto ids = [](App_Sale& sale) {
        std::string out;
        for (const ButtonGridItem& button : sale.getCommands().getButtons())
            out += button.id.toUtf8() + " ";
        return out;
    };
    {
        App_Sale sale;
        // The ids are compared in grid order, so a button that moves counts as a change.
        EXPECT_EQ(ids(sale), "2 3 5 6 19 8 11 12 9 15 14 ");
        // Showing the lookup when it is already there moves 2 and 3 behind the others, and a
        // repeated call must not double them.
        sale.setOrderLookupVisible(1);
        sale.setOrderLookupVisible(1);
        EXPECT_EQ(ids(sale), "5 6 19 8 11 12 9 15 14 2 3 ");
        sale.setOrderLookupVisible(0);
        EXPECT_EQ(ids(sale), "5 6 19 8 11 12 9 15 14 ");
        EXPECT_EQ(sale.getItemEntryPanel().getParent(), &sale);
    }
    // Compared with retail, the restaurant adds 17, 18 and 20, and the salon adds 18.
    useEdition(u"VexaRestaurant");
    App_Sale restaurant;
    EXPECT_EQ(ids(restaurant), "2 3 5 17 6 18 19 8 11 12 9 15 14 20 ");
    EXPECT_EQ(restaurant.getItemEntryPanel().getParent(), nullptr) << "the restaurant places no item entry";
    useEdition(u"VexaSalon");
    App_Sale salon;
    EXPECT_EQ(ids(salon), "2 3 5 6 18 19 8 11 12 9 15 14 ");
}

TEST_F(SaleScreen, EntryRulesForQuantityAndPrice)
{
    // A quantity of 0 or nothing counts as 1, and a price of 0 or nothing falls back to the
    // product's 10.00, while 0.01 is taken as typed. 2.7 becomes 2: the fraction is cut off, not
    // rounded.
    struct {
        const char16_t* quantity;
        const char16_t* price;
        int lineQuantity;
        double linePrice;
    } cases[] = {
        {u"0", u"", 1, 10}, {u"", u"0", 1, 10}, {u"2.7", u"0.01", 2, 0.01}, {u"3", u"12.5", 3, 12.5},
    };
    for (const auto& c : cases) {
        App_Sale sale;
        sale.getSkuField().setText(u"MUG-100");
        fire(sale, sale.getSkuField());
        EXPECT_EQ(sale.getNameField().getText(), u"Coffee Mug");
        EXPECT_EQ(sale.getPriceField().getText(), u"10.00");
        EXPECT_EQ(sale.getQuantityField().getText(), u"1");
        // Set after the Enter in the SKU field, because that Enter fills in the product's price
        // and a quantity of 1 and would replace values typed earlier.
        sale.getQuantityField().setText(c.quantity);
        sale.getPriceField().setText(c.price);
        fire(sale, sale.getQuantityField());
        ASSERT_EQ(sale.getOrderLines().getLineCount(), 1);
        int quantity = 0;
        double price = 0;
        sale.getOrderLines().getLineQuantity(0, quantity);
        sale.getOrderLines().getLinePrice(0, price);
        EXPECT_EQ(quantity, c.lineQuantity) << tyxString(c.quantity).toUtf8();
        EXPECT_DOUBLE_EQ(price, c.linePrice);
        EXPECT_EQ(sale.getSkuField().getText(), u"") << "the entry fields are emptied";
        EXPECT_EQ(sale.isDirty(), 1);
    }
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// A quantity is added as typed or refused: "-2" typed key by key stays "-2" in the field and
// adds no line of 2 (nor of 1); text that is not a number is refused the same way.
TEST_F(SaleScreen, ANegativeOrNonNumberQuantityIsRefusedAsTyped)
{
    App_Sale sale;
    sale.getSkuField().setText(u"MUG-100");
    fire(sale, sale.getSkuField());
    tyxTextField& quantity = sale.getQuantityField();
    quantity.setText(u"");
    // Goes through keyTyped and not setText, so that the field's handling of single keys is
    // covered. A field that swallowed the minus would hold "2" and sell two mugs.
    for (char16_t c : std::u16string_view(u"-2")) {
        KeyEvent key = KeyEvent::typedCharacter(c, false, false);
        quantity.keyTyped(key);
    }
    EXPECT_EQ(quantity.getText(), u"-2");
    fire(sale, quantity);
    // "2x" has to be refused as a whole, not read as 2 up to the x.
    for (const char16_t* typed : {u"-3", u"abc", u"2x"}) {
        quantity.setText(typed);
        fire(sale, quantity);
    }
    EXPECT_EQ(sale.getOrderLines().getLineCount(), 0);
    // One box for each attempt: -2, -3, abc and 2x.
    EXPECT_EQ(shown, std::vector<std::string>(4, ": Please enter a number"));
    EXPECT_EQ(sale.getNameField().getText(), u"Coffee Mug") << "the product stays to be added";
    // The SKU is not entered again: the refusals left the mug loaded, so a valid quantity is
    // enough to add it.
    quantity.setText(u"2");
    fire(sale, quantity);
    ASSERT_EQ(sale.getOrderLines().getLineCount(), 1);
    int added = 0;
    sale.getOrderLines().getLineQuantity(0, added);
    EXPECT_EQ(added, 2);
}

TEST_F(SaleScreen, EntryRefusalsAndTheCurrentProduct)
{
    App_Sale sale;
    // A miss by SKU and a miss by name have separate messages. With both fields empty there is
    // nothing to look up, and Add Item explains what to type instead.
    sale.getSkuField().setText(u"NOPE");
    fire(sale, sale.getSkuField());
    sale.getNameField().setText(u"Nothing");
    fire(sale, sale.getNameField());
    sale.getSkuField().setText(u"");
    sale.getNameField().setText(u"");
    fire(sale, sale.getAddItemButton());
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], ": No matching SKU found");
    EXPECT_EQ(shown[1], ": No matching product found");
    EXPECT_EQ(shown[2], ": Please enter the first few letters/numbers of a sku or a product name and press the "
                        "[Enter] key.");
    // By name, then "Add Item" twice: the current product stays loaded and adds again.
    sale.getNameField().setText(u"Tea Pot");
    fire(sale, sale.getNameField());
    fire(sale, sale.getAddItemButton());
    // The SKU is that of the loaded product, in lower case, and has to add a second Tea Pot line
    // without a refusal.
    sale.getSkuField().setText(u"pot-200");
    fire(sale, sale.getAddItemButton());
    EXPECT_EQ(sale.getOrderLines().getLineCount(), 2);
    // A category opened first becomes the line's category.
    sale.loadCategoryItems(u"CAT1", u"Kitchen");
    // The four products made in SetUp are all in CAT1, so each has its button.
    EXPECT_EQ(sale.getCategoryItems().getButtons().size(), 4u);
    ringUp(sale, u"MUG-100");
    tyxString key, text;
    // Index 2, because the mug follows the two Tea Pot lines.
    sale.getOrderLines().getLineCategory(2, key, text);
    EXPECT_EQ(key, u"CAT1");
    EXPECT_EQ(shown.size(), 3u);
}

TEST_F(SaleScreen, AddOnsRentalsAndHooks)
{
    App_Sale sale;
    // No add-on picker installed: the product is added without add-ons.
    ringUp(sale, u"CAKE-5");
    EXPECT_EQ(sale.getOrderLines().getLineCount(), 1);
    saleHooks().chooseAddOns = [](tyxComponent*, const tyxString& text, std::vector<SaleAddOn>& chosen) {
        EXPECT_EQ(text, u"Candles");
        chosen = {{u"Candles", u"1.5"}, {u"Icing", u"0.5"}};
        return true;
    };
    ringUp(sale, u"CAKE-5", u"2");
    // The first cake made one line. This one makes three: the cake at index 1 and its add-ons at 2
    // and 3, tied to it by the parent id.
    ASSERT_EQ(sale.getOrderLines().getLineCount(), 4);
    EXPECT_EQ(sale.getOrderLines().getLineParentId(2), sale.getOrderLines().getLineId(1));
    // 5 + 2 x (5 + 2) = 19, taxed 8 %.
    EXPECT_EQ(balanceOf(sale), "20.52");
    // Returning false cancels the cake itself, unlike a missing picker, which lets it in without
    // add-ons.
    saleHooks().chooseAddOns = [](tyxComponent*, const tyxString&, std::vector<SaleAddOn>&) { return false; };
    ringUp(sale, u"CAKE-5");
    EXPECT_EQ(sale.getOrderLines().getLineCount(), 4) << "a cancelled add-on choice adds no line";
    // A serialized product whose part chooser is cancelled adds nothing.
    saleHooks().choosePart = [](tyxComponent*, const tyxString&, tyxString&, bool& cancelled) {
        cancelled = true;
        return 0;
    };
    ringUp(sale, u"MUG-100");
    EXPECT_EQ(sale.getOrderLines().getLineCount(), 4);
    // Removed again so that the cancelling chooser cannot get in the way of the bike below.
    saleHooks().choosePart = nullptr;
    // A rental for the walk-in customer: the warning, the line added, the save refused.
    fire(sale, sale.getWalkInCustomerButton());
    EXPECT_EQ(sale.getCustomerNameField().getText(), u"Walk-in Customer");
    ringUp(sale, u"BIKE-1");
    EXPECT_EQ(sale.getOrderLines().getLineCount(), 5);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("Warning: Rental products cannot be rented to walk-in customers", 0), 0u) << shown[0];
    // Nothing has been paid either, yet retail answers with the rental message, so that rule is
    // checked before the balance.
    EXPECT_EQ(sale.save(), 0);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], "Order not saved: This order cannot be saved because you have added rental product(s) which "
                        "require a non-walkin customer in order to rent them");
    EXPECT_EQ(single("SELECT COUNT(*) FROM OrderHeader"), "0");
}

TEST_F(SaleScreen, LineCommandsNeedASelectionAndUnlockedLines)
{
    App_Sale sale;
    sale.getOrderLines().setSelectedLine(-1);
    // Eight commands give seven messages: 99 is passed over in silence. The commands for the whole
    // order report that it is empty, where those for one line ask for a selection.
    for (int id : std::initializer_list<int>{App_Sale::ChangePrice, App_Sale::ToggleTaxable, App_Sale::EditDescription, App_Sale::CreditItem,
                   App_Sale::CreditOrder, App_Sale::DiscountOrder, App_Sale::Print, 99})
        command(sale, id);
    const std::vector<std::string> expected = {
        "Nothing selected.: Please select an item first!",
        "Nothing selected.: Please select the item you wish to make taxable/un-taxable",
        ": No item is selected",
        "Nothing selected.: Please select an item first!",
        "Nothing to update.: Order contains zero items!",
        ": Order does not contain any items",
        ": Please save the order first",
    };
    EXPECT_EQ(shown, expected);
    // The selection was set to -1 and is not set again, so the toggle below works only because the
    // line just rung up becomes the selected one.
    ringUp(sale, u"MUG-100");
    EXPECT_EQ(balanceOf(sale), "10.80");
    // Exempting the line takes off its 0.80 tax, and the second toggle puts it back.
    command(sale, App_Sale::ToggleTaxable);
    EXPECT_EQ(balanceOf(sale), "10.00") << "the toggled line is exempt";
    command(sale, App_Sale::ToggleTaxable);
    EXPECT_EQ(balanceOf(sale), "10.80");
    // Crediting an employee, through a stand-in picker, on unlocked lines.
    saleHooks().chooseEmployee = [](tyxComponent*, tyxString& key, tyxString& text) {
        key = u"E1";
        text = u"Eve Stone";
        return true;
    };
    answer({1});
    // This line was never saved, so the credit is read back from the line control and not from the
    // database. The confirmation is asked all the same.
    command(sale, App_Sale::CreditItem);
    tyxString key, name;
    sale.getOrderLines().getLineEmployee(0, key, name);
    EXPECT_EQ(key, u"E1");
    EXPECT_EQ(native::pendingModalAnswers(), 0);
}

TEST_F(SaleScreen, BalanceToleranceDiscountSurchargeAndRefunds)
{
    App_Sale sale;
    Listener listener;
    sale.setDialogListener(&listener);
    // 100.00 exactly: a 100.00 product, tax exempt.
    sale.getSkuField().setText(u"POT-200");
    fire(sale, sale.getSkuField());
    // Typed after the Enter in the SKU field, so it overrides the product's 25.00. Exempting the
    // line then keeps the total at a round 100.00.
    sale.getPriceField().setText(u"100");
    fire(sale, sale.getQuantityField());
    command(sale, App_Sale::ToggleTaxable);
    EXPECT_EQ(listener.status, "Balance: 100.00");
    // One cent either way passes and two do not, and the message tells an amount owed from one
    // overpaid. In doubles, 100 - 99.99 comes out slightly above 0.01, so a bare comparison with
    // 0.01 would refuse the first row.
    struct {
        const char16_t* paid;
        int passes;
        std::string message;
    } cases[] = {
        {u"99.99", 1, ""},
        {u"100.01", 1, ""},
        {u"99.98", 0, ": You must pay the balance of 0.02 before you may settle this order"},
        {u"100.02", 0, ": You must refund the amount of 0.02 before you may settle this order"},
    };
    for (const auto& c : cases) {
        // Rows add up, so each case starts from an empty grid. `shown` is emptied as well, or a
        // message from the case before could be taken for this one's.
        sale.getPaymentsGrid().removeAllRows();
        addPaymentRow(sale, u"Cash", c.paid);
        shown.clear();
        EXPECT_EQ(sale.checkBalance(1), c.passes) << tyxString(c.paid).toUtf8();
        EXPECT_EQ(shown.empty() ? "" : shown.back(), c.message);
    }
    // A refund row counts against the payments.
    sale.getPaymentsGrid().removeAllRows();
    addPaymentRow(sale, u"Cash", u"110");
    const std::int64_t row = sale.getRefundsGrid().addRow();
    sale.getRefundsGrid().setCellText(row, u"RefundAmount", u"10.00");
    // 110 paid less 10 refunded meets the 100 due.
    EXPECT_EQ(sale.checkBalance(0), 1);
    EXPECT_DOUBLE_EQ(sale.sumRefundsGrid(), 10);
    EXPECT_DOUBLE_EQ(sale.sumPaymentsGrid(), 110);
    sale.getPaymentsGrid().removeAllRows();
    sale.getRefundsGrid().removeAllRows();
    // The surcharge from the control counts in the shown balance.
    sale.getOrderLines().setSurcharge(10, true);
    // The surcharge was set on the line control, so the screen is told to work out the balance and
    // pass it to the listener. With both grids empty it is 100 + 10 = 110.
    sale.refreshBalance();
    EXPECT_EQ(listener.status, "Balance: 110.00");
    sale.getOrderLines().setSurcharge(0, false);
    // A refund entry of 0 adds no row.
    saleHooks().enterRefund = [](tyxComponent*, const tyxString&, double& amount, tyxString&, tyxString&) {
        // The entry is accepted and not cancelled, so it is the amount of 0 alone that keeps the
        // row out.
        amount = 0;
        return true;
    };
    ActionEvent add;
    add.sourceId = sale.getRefundsGrid().getId();
    add.actionCommand = u"ADDROW";
    sale.onAction(add);
    EXPECT_EQ(sale.getRefundsGrid().getRowCount(), 0);
    // An order without lines fails the check.
    App_Sale empty;
    // Without lines there is no total to compare, and that has to fail as an error instead of
    // passing as a balance of 0.
    shown.clear();
    EXPECT_EQ(empty.checkBalance(1), 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], ": Error calculating this order total");
}

TEST_F(SaleScreen, PaymentDeletesCashAndCardWithoutAGateway)
{
    App_Sale sale;
    ringUp(sale, u"MUG-100");
    // 5.00 in cash and 5.80 by card cover the 10.80 for one mug.
    addPaymentRow(sale, u"Cash", u"5.00");
    addPaymentRow(sale, u"CreditCard", u"5.80");
    ActionEvent remove;
    remove.sourceId = sale.getPaymentsGrid().getId();
    remove.actionCommand = u"DELETEROW";
    // The delete acts on the selected row: row 1 is the card payment, row 0 the cash.
    sale.getPaymentsGrid().setSelectedRow(1);
    answer({1});
    sale.onAction(remove);
    EXPECT_EQ(sale.getPaymentsGrid().getRowCount(), 2) << "no gateway set: the card row stays";
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().caption, "Payment Gateway not currently set");
    // Cash needs no gateway, so the confirmation alone decides: no keeps the row, yes removes it.
    sale.getPaymentsGrid().setSelectedRow(0);
    answer({2});
    sale.onAction(remove);
    EXPECT_EQ(sale.getPaymentsGrid().getRowCount(), 2) << "answered no";
    answer({1});
    sale.onAction(remove);
    EXPECT_EQ(sale.getPaymentsGrid().getRowCount(), 1);
    // The 5.80 left is the card payment, so it was the cash row that went.
    EXPECT_DOUBLE_EQ(sale.sumPaymentsGrid(), 5.8);
    EXPECT_EQ(native::pendingModalAnswers(), 0);
}

TEST_F(SaleScreen, CardPaymentRowsGoOnlyWhenTheirVoidIsApproved)
{
    // A fatal check inside a helper leaves only the helper. This wrapper ends the test as well,
    // before anything is sent to a gateway that is not ready.
    ASSERT_NO_FATAL_FAILURE(requireStandIn());
    installedPaymentGateway()->SetPaymentGateway(u"Authorize.Net");
    installedPaymentGateway()->setCredentials(uniqueLogin(), u"k");
    tyxString code, transaction;
    // Obtains an authorization for the 10.80 first, so that `transaction` holds an id that the
    // gateway knows and can void.
    ASSERT_EQ(installedPaymentGateway()->authorizeOnly(code, transaction, u"10.800000", u"4111111111111111", u"1230",
                                                       u"", u"", u"", u"", u"", u""),
              1);
    App_Sale sale;
    ringUp(sale, u"MUG-100");
    tyxGridMemory& grid = sale.getPaymentsGrid();
    // Both rows carry the same amount, type and code and differ in the transaction id alone, so
    // the id decides which void is approved.
    for (const tyxString& id : {tyxString(u"T-never-issued"), transaction}) {
        addPaymentRow(sale, u"CreditCard", u"10.80");
        grid.setCellText(grid.getRowCount() - 1, u"GatewayTransactionID", id);
        grid.setCellText(grid.getRowCount() - 1, u"GatewayAuthorizationType", u"AUTH_ONLY");
        grid.setCellText(grid.getRowCount() - 1, u"GatewayAuthorizationCode", code);
    }
    ActionEvent remove;
    remove.sourceId = grid.getId();
    remove.actionCommand = u"DELETEROW";
    grid.setSelectedRow(0);
    answer({1});
    sale.onAction(remove);
    // A row whose void was declined has to stay, since its payment has not been undone, and the
    // reason for the decline reaches the user.
    EXPECT_EQ(grid.getRowCount(), 2) << "a row whose void was declined was deleted";
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Payment Processing Error: A valid referenced transaction ID is required.");
    // The first row is still in place, so the authorized one is found at index 1.
    grid.setSelectedRow(1);
    answer({1});
    sale.onAction(remove);
    ASSERT_EQ(grid.getRowCount(), 1);
    tyxString left;
    grid.getCellText(0, u"GatewayTransactionID", left);
    // The count alone would not tell which row went; the id shows that the declined one was kept.
    EXPECT_EQ(left, u"T-never-issued");
    EXPECT_EQ(sale.isDirty(), 1);
}

} // namespace
