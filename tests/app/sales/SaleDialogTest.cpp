/*
 * Drives the sale dialog and the dialogs it opens (payment, gratuity, search, text prompts) with
 * scripted steps, then checks the screen, the database, the log, the printed tickets and the card
 * request. A test builds a list of steps, and runNew or runShow opens the dialog and plays them in
 * order, each on the window that is active at that moment. Answers to message boxes come from a
 * queue, so they must be queued before the action that raises the box; boxes left without an
 * answer are collected in shown.
 */
#include "SaleFixture.h"

#include <csignal>
#include <fstream>
#include <iterator>

#include "app/records/OrderPaymentRecord.h"
#include "app/sales/App_GratuityDialog.h"
#include "app/sales/App_PaymentDialog.h"
#include "framework/ui/TerminationSignals.h"
#include "framework/ui/tyxGetStringDialog.h"
#include "app/sales/App_SaleDialog.h"
#include "app/search/SearchDialog.h"
#include "framework/core/FieldCipher.h"

namespace {

using Dialog = App_SaleDialog;
using Payment = App_PaymentDialog;

// The helpers return steps and do nothing by themselves. The dialog does not exist yet when a
// script is built, so they take functions or member pointers and look up the control when the step
// runs.
class SaleDialog : public SaleFixture {
protected:
    static Step on(std::function<void(Dialog&)> action) { return with<Dialog>(std::move(action)); }
    static Step clickSave() { return click<Dialog>([](Dialog& d) -> const tyxButton& { return d.getSaveButton(); }); }
    static Step clickSaveAndClose()
    {
        return click<Dialog>([](Dialog& d) -> const tyxButton& { return d.getSaveAndCloseButton(); });
    }
    static Step clickClose() { return click<Dialog>([](Dialog& d) -> const tyxButton& { return d.getCloseButton(); }); }
    // The wrong window ends this step alone, because ASSERT_NE returns from the lambda; the steps
    // after it are not cancelled.
    static Step clickComponent(std::function<tyxComponent&(App_Sale&)> target)
    {
        return [target](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<Dialog*>(&w);
            ASSERT_NE(dialog, nullptr) << "another dialog is active";
            clickAt(h, target(dialog->getSale()).getBounds());
        };
    }
    // For places to click that are reached as a rectangle and not as a component, such as the Add
    // button inside the payments grid.
    static Step clickArea(std::function<tyxRect(App_Sale&)> area)
    {
        return [area](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<Dialog*>(&w);
            ASSERT_NE(dialog, nullptr) << "another dialog is active";
            clickAt(h, area(dialog->getSale()));
        };
    }
    // Click in the SKU field, type the text and press Enter there and in the quantity field.
    static std::vector<Step> typeSku(const std::u16string& sku)
    {
        // The second Enter relies on the focus having moved on to the quantity field. A SKU that
        // opens the chooser needs a pick between the two, so such a test writes out its own steps.
        return {clickComponent([](App_Sale& s) -> tyxComponent& { return s.getSkuField(); }), type(sku),
                pressKey(native::vk::returnKey), pressKey(native::vk::returnKey)};
    }
    // The list selection is set first and itemChosen is then called directly with the same index.
    // A method name that is not in the box gives a negative index and ends the step.
    static Step choose(const char16_t* methodName)
    {
        return with<Payment>([methodName](Payment& d) {
            const int index = d.getTypeBox().findItemByText(methodName);
            ASSERT_GE(index, 0);
            d.getTypeBox().getList().setSelectedIndex(index);
            d.getTypeBox().itemChosen(index, u"", u"");
        });
    }
    // The member pointer lets one helper serve the different text fields. The text is set, not
    // typed, so this says nothing about which keys a field accepts.
    static Step fill(tyxTextField& (Payment::*field)(), const char16_t* text)
    {
        return with<Payment>([field, text](Payment& d) { (d.*field)().setText(text); });
    }
    static Step paymentButton(tyxButton& (Payment::*button)())
    {
        return [button](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<Payment*>(&w);
            ASSERT_NE(dialog, nullptr) << "the payment dialog is not active";
            clickAt(h, (dialog->*button)().getBounds());
        };
    }
    // In the open search dialog: the row whose cell in column is value, then "Select".
    static Step pick(const char16_t* column, const char16_t* value)
    {
        return [column, value](tyxWindow& w, native::WindowHandle h) {
            auto* search = dynamic_cast<SearchDialog*>(&w);
            ASSERT_NE(search, nullptr) << "no search dialog is active";
            tyxGridDatabase& grid = search->getGrid();
            std::int64_t found = -1;
            for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
                tyxString text;
                // A row counts when its cell can be read and the text is equal. The loop does not
                // stop at a match, so among equal rows the last one is taken.
                if (grid.getCellText(row, column, text) && text == value)
                    found = row;
            }
            ASSERT_GE(found, 0) << "no row shows " << tyxString(value).toUtf8();
            // The row is selected before the click, because "Select" takes the row that is
            // selected at that moment.
            grid.setSelectedRow(found);
            clickAt(h, search->getSelectButton().getBounds());
        };
    }
    static void append(std::vector<Step>& script, std::vector<Step> more)
    {
        for (Step& step : more)
            script.push_back(std::move(step));
    }

    // The result starts at -1, so a dialog that never ran differs from one closed without a report
    // (0) or with a reported order (1). The order key comes back through orderId, and is left
    // alone when the result is 0.
    int runNew(std::vector<Step> script, tyxString& orderId, const char16_t* type = u"Pickup",
               const char16_t* customer = u"C1")
    {
        int result = -1;
        run(std::move(script), [&](tyxFrame& main) {
            Dialog dialog;
            result = dialog.newOrder(&main, type, orderId, customer);
        });
        return result;
    }
    int runShow(std::vector<Step> script, const tyxString& key)
    {
        int result = -1;
        run(std::move(script), [&](tyxFrame& main) {
            Dialog dialog;
            result = dialog.showOrder(&main, key);
        });
        return result;
    }
};

TEST_F(SaleDialog, WhatTheDialogReports)
{
    useEdition(u"VexaWholesale");
    // Save, then Close: 0 and the caller's id untouched, though the order is stored.
    tyxString id = u"untouched";
    EXPECT_EQ(runNew({on([](Dialog& d) {
                          EXPECT_EQ(d.getTitle(), u"New Order");
                          EXPECT_EQ(d.getStatusLabel().getText(), u"Order Entry");
                          ringUp(d.getSale(), u"MUG-100");
                          // The mug costs 10.00 and the tax is 8 %, so the balance is 10.80. The 3
                          // queued next is for the box that the Save click brings up.
                          EXPECT_EQ(d.getStatusLabel().getText(), u"Balance: 10.80");
                          answer({3});
                      }),
                      clickSave(), on([](Dialog& d) { EXPECT_FALSE(d.getSavedOrderId().isEmpty()); }), clickClose()},
                     id),
              0);
    EXPECT_EQ(id, u"untouched");
    EXPECT_EQ(single("SELECT COUNT(*) FROM OrderHeader"), "1");
    EXPECT_EQ(native::pendingModalAnswers(), 0) << "\"Saved Successfully!\" was not shown";

    // Save and Close: 1 and the new order's key.
    EXPECT_EQ(runNew({on([](Dialog& d) { ringUp(d.getSale(), u"POT-200"); }), clickSaveAndClose()}, id), 1);
    // The pot costs 25 and 8 % tax makes it 27, so the total tells this order from the first one
    // with its 10.80.
    EXPECT_EQ(single("SELECT tyxuid FROM OrderHeader WHERE OrderTotal = 27"), id.toUtf8());

    // A failing Save and Close keeps the dialog open; closing with changes asks, no drops them.
    EXPECT_EQ(runNew({on([](Dialog& d) {
                          fire(d.getSale(), d.getSale().getNewCustomerButton());
                          ringUp(d.getSale(), u"POT-200");
                      }),
                      clickSaveAndClose(),
                      on([this](Dialog& d) {
                          // shown still holds the boxes of earlier runs, so the newest is read. A
                          // box is kept as its title, ": " and its text; this one has no title.
                          EXPECT_EQ(shown.back(), ": Please select or enter a new customer information in order to "
                                                  "save this order");
                          // Declines the question about unsaved changes. It has to be queued here,
                          // because the Close click of the next step raises the question.
                          answer({2});
                      }),
                      clickClose()},
                     id, u"Pickup", u""),
              0);
    // Still the two orders from before: neither the refused save nor the close stored a third.
    EXPECT_EQ(single("SELECT COUNT(*) FROM OrderHeader"), "2");

    // An order that cannot be loaded shows no dialog.
    EXPECT_EQ(runShow({}, u"no-such-order"), 0);
    EXPECT_EQ(shown.back(), "The order number you have entered is invalid: Unable to retrieve order number no-such-order");

    // finish(0, ...) closes without the changed mark; finish(1, key) reports it.
    EXPECT_EQ(runShow({on([](Dialog& d) { d.finish(0, u"x"); })}, id), 0);
    // The first argument of finish becomes the result of showOrder. Here it is 1 although nothing
    // was edited or saved.
    EXPECT_EQ(runShow({on([](Dialog& d) {
                  EXPECT_EQ(d.getTitle(), u"Order Number: " + d.getSale().getOrderNumber());
                  d.finish(1, u"k");
              })},
                      id),
              1);
}

// SIGTERM or SIGINT while the sale screen holds unsaved lines: nothing is asked, the order
// stays unsaved, the log says which order lost how many lines, and the dialog closes.
TEST_F(SaleDialog, ARequestToEndLeavesTheUnsavedOrderUnsavedAndAsksNothing)
{
    // This comes before the runs because the log is read back at the end from the path the
    // application reports.
    theApplication().initFolders(utf8ToWide(folder.string()), u"", u"");
    for (int signalNumber : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signalNumber);
        // The handlers must be in place before the step raises the signal: by default SIGTERM and
        // SIGINT end the process, and the whole test program would go with them. They are removed
        // again in each round.
        installTerminationHandlers();
        tyxString id;
        const std::uint64_t before = native::tickCount();
        int result = -1;
        run({on([](Dialog& d) {
                 ringUp(d.getSale(), u"MUG-100");
                 // Two pots are one line with quantity 2, so the order holds 2 lines and not 3,
                 // which is the count the log must give.
                 ringUp(d.getSale(), u"POT-200", u"2");
             }),
             on([signalNumber](Dialog&) { std::raise(signalNumber); })},
            [&](tyxFrame& main) {
                // What the frame's own loop sets up when it runs.
                theApplication().setMainFrameWindow(main.getHandle());
                watchTerminationSignals(main.getHandle());
                Dialog dialog;
                result = dialog.newOrder(&main, u"Pickup", id, u"C1");
                // Takes the handle back, so the application does not go on pointing at the frame
                // of a finished run.
                theApplication().setMainFrameWindow(native::noWindow);
            });
        EXPECT_EQ(result, 0);
        // The time limit catches a dialog that closes late instead of on the request itself.
        EXPECT_LT(native::tickCount() - before, 2000u);
        EXPECT_TRUE(endingOnRequest());
        removeTerminationHandlers();
        // The text after << is evaluated when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(shown.empty()) << shown.front();
        EXPECT_EQ(native::pendingModalAnswers(), 0);
        EXPECT_EQ(single("SELECT COUNT(*) FROM OrderHeader"), "0");
        EXPECT_EQ(single("SELECT COUNT(*) FROM OrderDetail"), "0");
    }
    std::ifstream in(theApplication().getLogPath().toUtf8());
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function named log instead of reading the file.
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("The program was asked to end (SIGTERM)"), std::string::npos) << log;
    EXPECT_NE(log.find("The program was asked to end (SIGINT)"), std::string::npos) << log;
    // The log holds both rounds, since it is read once after the loop. The order is named as new
    // because it never got a number.
    EXPECT_NE(log.find("The program ends on request: the order (new, never saved) was left unsaved; 2 lines of it "
                       "were dropped."),
              std::string::npos)
        << log;
}

TEST_F(SaleDialog, TheRestaurantStatusLineShowsTheTypeAsPassed)
{
    useEdition(u"VexaRestaurant");
    tyxString id;
    EXPECT_EQ(runNew({on([](Dialog& d) {
                          // The type passed in is "Counter". The label repeats it, while the order
                          // itself is kept as "Pickup".
                          EXPECT_EQ(d.getStatusLabel().getText(), u"Counter Order Entry");
                          EXPECT_EQ(d.getSale().getOrderType(), u"Pickup");
                      }),
                      clickClose()},
                     id, u"Counter"),
              0);
}

TEST_F(SaleDialog, NumbersOnlyWhereANumberIsAsked)
{
    // Real keys into the quantity field, the new price, the discount and order-number
    // prompts and the payment amount: letters and a second point never get in, a prompt
    // left without a number refuses it and stays open.
    using Ask = tyxGetStringDialog;
    // The field is emptied first, so that what is in it afterwards comes from the keys alone.
    // Enter then submits the prompt.
    auto retype = [](const std::u16string& text) {
        return std::vector<Step>{with<Ask>([](Ask& d) { d.getField().setText(u""); }), type(text),
                                 pressKey(native::vk::returnKey)};
    };
    struct PromptCase {
        int command;
        const char16_t* typed;
        bool yes;          // the discount's confirmation answered Yes (else left unanswered)
        const char* shown; // the box left for the user, if any
        double price, rate; // the line's afterwards
    };
    // The rows run one after another on the same order line, so price and rate carry over. The
    // price goes to 5.5 and then to -2.25 and stays there; the rate stays 0 while the 5 % is
    // unconfirmed, and becomes 5 once it is answered yes.
    const PromptCase prompts[] = {
        {App_Sale::ChangePrice, u"x5.5z", false, "", 5.5, 0},
        {App_Sale::ChangePrice, u"-2.25", false, "", -2.25, 0},
        {App_Sale::DiscountOrder, u"x5 %", false,
         "Confirm Discount: Are you sure you want to discount the order by 5% ?", -2.25, 0},
        {App_Sale::DiscountOrder, u"x5 %", true, "", -2.25, 5},
        {App_Sale::DiscountOrder, u"xy", false, ": Please enter a number", -2.25, 5},
        {App_Sale::LookupOrder, u"ab", false, ": Please enter a number", -2.25, 5},
    };
    tyxString id;
    std::vector<Step> script = {clickComponent([](App_Sale& s) -> tyxComponent& { return s.getSkuField(); }),
                                type(u"MUG-100"), pressKey(native::vk::returnKey),
                                on([](Dialog& d) {
                                    // Both fields are emptied so that the keys typed next make up
                                    // their whole content.
                                    d.getSale().getQuantityField().setText(u"");
                                    d.getSale().getPriceField().setText(u"");
                                }),
                                clickComponent([](App_Sale& s) -> tyxComponent& { return s.getPriceField(); }),
                                type(u"1x2.5-"),
                                clickComponent([](App_Sale& s) -> tyxComponent& { return s.getQuantityField(); }),
                                type(u"xy3.7"), pressKey(native::vk::returnKey), on([](Dialog& d) {
                                    ASSERT_EQ(d.getSale().getOrderLines().getLineCount(), 1);
                                    int quantity = 0;
                                    double price = 0;
                                    d.getSale().getOrderLines().getLineQuantity(0, quantity);
                                    d.getSale().getOrderLines().getLinePrice(0, price);
                                    EXPECT_EQ(quantity, 3) << "\"xy3.7\" is typed as 3.7, which counts 3";
                                    EXPECT_DOUBLE_EQ(price, 12.5) << "\"1x2.5-\" is typed as 12.5";
                                })};
    for (const PromptCase& c : prompts) {
        const std::string box = c.shown;
        // A refusal is known by its box. It decides whether the prompt is still open after Enter
        // and has to be closed by the script.
        const bool refused = box == ": Please enter a number";
        script.push_back(on([this, c](Dialog& d) {
            shown.clear();
            if (c.yes)
                answer({1});
            d.getSale().getOrderLines().setSelectedLine(0);
            // The command opens the prompt, so the steps pushed next find the prompt and not the
            // sale dialog as the active window. The answer has to be queued before this, because
            // the confirmation follows the Enter in the prompt.
            command(d.getSale(), c.command);
        }));
        for (Step& step : retype(c.typed))
            script.push_back(std::move(step));
        if (refused) {
            script.push_back(with<Ask>([this, box](Ask& d) {
                EXPECT_EQ(shown, std::vector<std::string>{box});
                EXPECT_EQ(d.getField().getText(), u"") << "the prompt stays open";
            }));
            // Escape closes the prompt that stayed open; otherwise the next step would look for
            // the sale dialog and find the prompt.
            script.push_back(pressKey(native::vk::escape));
        }
        script.push_back(on([this, c, box, refused](Dialog& d) {
            SCOPED_TRACE(tyxString(c.typed).toUtf8());
            double price = 0, rate = 0;
            d.getSale().getOrderLines().getLinePrice(0, price);
            d.getSale().getOrderLines().getLineDiscountRate(0, rate);
            EXPECT_DOUBLE_EQ(price, c.price);
            EXPECT_DOUBLE_EQ(rate, c.rate);
            // For a refused text the box was already compared while the prompt was open.
            if (!refused) {
                EXPECT_EQ(shown, box.empty() ? std::vector<std::string>{} : std::vector<std::string>{box});
            }
        }));
    }
    // The payment amount takes digits and one point.
    script.push_back(clickArea([](App_Sale& s) { return s.getPaymentsGrid().getAddButtonArea(); }));
    script.push_back(choose(u"Cash"));
    script.push_back(with<Payment>([](Payment& d) { d.getAmountField().setText(u""); }));
    // The click gives the amount field the focus for the keys that follow. From "1x2.5.y9" the x,
    // the y and the second point are dropped, which leaves 12.59.
    script.push_back(click<Payment>([](Payment& d) -> const tyxComponent& { return d.getAmountField(); }));
    script.push_back(type(u"1x2.5.y9"));
    script.push_back(with<Payment>([](Payment& d) { EXPECT_EQ(d.getAmountField().getText().toUtf8(), "12.59"); }));
    script.push_back(pressKey(native::vk::escape));
    script.push_back(on([](Dialog& d) {
        // The order still holds the mug, so clearing it asks first. After that the screen is empty
        // and Close has nothing to ask.
        answer({2}); // "Save changes to the current order?": no
        d.getSale().clearOrder();
    }));
    script.push_back(clickClose());
    EXPECT_EQ(runNew(std::move(script), id), 0);
}

TEST_F(SaleDialog, DiscountGratuityAndSurchargeCommands)
{
    useEdition(u"VexaSalon");
    using Ask = tyxGetStringDialog;
    // Here the text is set and accepted by direct calls, since this test is about the commands and
    // not about the keys.
    auto typed = [](const char16_t* text) {
        return with<Ask>([text](Ask& d) {
            d.getField().setText(text);
            d.onAccept();
        });
    };
    tyxString id;
    std::vector<Step> script = {on([](Dialog& d) {
        ringUp(d.getSale(), u"POT-200");
        EXPECT_EQ(d.getStatusLabel().getText(), u"Balance: 27.00");
        command(d.getSale(), App_Sale::DiscountOrder);
    })};
    script.push_back(typed(u"150"));
    // A rate above 100 closes the prompt after its box, unlike a text without a number, so this
    // step is back on the sale dialog and must give the command again.
    script.push_back(on([this](Dialog& d) {
        EXPECT_EQ(shown.back(), "Invalid discount rate.: Discount percentage cannot exceed 100%!");
        command(d.getSale(), App_Sale::DiscountOrder);
    }));
    script.push_back(typed(u"12.50")); // no answer queued: the confirmation is declined
    script.push_back(on([this](Dialog& d) {
        EXPECT_EQ(shown.back(), "Confirm Discount: Are you sure you want to discount the order by 12.50% ?");
        EXPECT_EQ(d.getStatusLabel().getText(), u"Balance: 27.00");
        // Yes for the confirmation of the next rate, -10.
        answer({1});
        command(d.getSale(), App_Sale::DiscountOrder);
    }));
    script.push_back(typed(u"-10"));
    script.push_back(on([](Dialog& d) {
        double rate = 0;
        d.getSale().getOrderLines().getLineDiscountRate(0, rate);
        EXPECT_DOUBLE_EQ(rate, -10) << "a negative discount is taken";
        // The discount is taken off again so that the balance is back at 27.00 before the tip is
        // added. The 15 % tip set next is what the gratuity dialog must show when it opens.
        d.getSale().getOrderLines().setDiscountRateForAllLines(0);
        d.getSale().getOrderLines().setTip(15, true, u"");
        command(d.getSale(), App_Sale::SetGratuity);
    }));
    script.push_back(with<App_GratuityDialog>([](App_GratuityDialog& g) {
        EXPECT_EQ(g.getTitle(), u"Set Gratuity");
        EXPECT_EQ(g.getPercentSpinner().getText(), u"15");
        // The percentage is set to 0 so that the fixed amount of 5.00 is what counts.
        g.getPercentSpinner().setText(u"0");
        g.getAmountField().setText(u"5.00");
        g.validateTip();
    }));
    script.push_back(on([](Dialog& d) {
        double value = 0, amount = 0;
        // Starts at 1 so that the 0 expected below must have been written by getTip.
        int isPercent = 1;
        tyxString employee;
        d.getSale().getOrderLines().getTip(value, isPercent, amount, employee);
        EXPECT_EQ(isPercent, 0);
        EXPECT_DOUBLE_EQ(amount, 5);
        // 27.00 plus the tip of 5.00 is 32.00: the tip is added after the tax and is not taxed
        // itself.
        EXPECT_EQ(d.getStatusLabel().getText(), u"Balance: 32.00");
        EXPECT_EQ(d.getSale().isDirty(), 1);
    }));
    script.push_back(on([](Dialog& d) {
        answer({2}); // "Save changes to the current order?": no
        d.getSale().clearOrder();
    }));
    script.push_back(clickClose());
    EXPECT_EQ(runNew(std::move(script), id), 0);
    EXPECT_EQ(native::pendingModalAnswers(), 0);
}

TEST_F(SaleDialog, SettlingARestaurantOrderClosesTheDialogAndFreesTheTable)
{
    useEdition(u"VexaRestaurant");
    tyxString id;
    std::vector<Step> script = {on([this](Dialog& d) {
        App_Sale& sale = d.getSale();
        ringUp(sale, u"MUG-100");
        // Cancelling the printer choice must not stop the save, which still returns 1.
        native::pushModalAnswer({0, ""}); // the kitchen ticket's printer: cancelled
        ASSERT_EQ(sale.save(), 1);
        EXPECT_EQ(sale.getOrder().OrderStatus, u"New") << "the restaurant saves without settling";
        // The table is added after the save because its row needs the key of the stored order.
        // Settling finds the table through that key.
        exec("INSERT INTO FloorLayoutItem (tyxuid, isActive, Name, ActionName, Status, GuestCount, GuestName, "
             "OrderID) VALUES ('T1', 'Y', 'Table 1', 'Table1', 'Occupied', 4, 'Party', '" + sale.getOrderUid().toUtf8() + "')");
        command(sale, App_Sale::SettleOrder);
        EXPECT_EQ(shown.back(), ": You must pay the balance of 10.80 before you may settle this order");
        // The row goes into the grid without the payment dialog, so the test must also send the
        // change event that the dialog's row would cause. It covers the whole balance of 10.80.
        addPaymentRow(sale, u"Cash", u"10.80");
        ChangeEvent changed; // what the payment dialog's row does to the screen
        changed.sourceId = sale.getOrderLines().getId();
        sale.onDataChanged(changed);
        answer({1}); // saved first: the screen is dirty; the kitchen has every quantity already
        command(sale, App_Sale::SettleOrder);
    })};
    // The script has no Close click: the result 1 comes from the settling, which closes the dialog
    // and reports the order.
    EXPECT_EQ(runNew(std::move(script), id, u"Delivery"), 1);
    EXPECT_EQ(single("SELECT OrderStatus FROM OrderHeader WHERE tyxuid = '" + id.toUtf8() + "'"), "Settled");
    // COALESCE makes NULL and an empty text read the same, so the check holds whichever of the two
    // is used to clear the guest and the order.
    EXPECT_EQ(single("SELECT Status, GuestCount, COALESCE(GuestName, ''), COALESCE(OrderID, '') FROM "
                     "FloorLayoutItem"),
              "Available|0||");
    EXPECT_EQ(native::pendingModalAnswers(), 0);
}

// Each save sends the kitchen only what it has not had: a stored line and its stored
// add-ons went with the save that wrote them, also after the order is loaded again.
TEST_F(SaleDialog, ARestaurantOrderLoadedAgainSendsTheKitchenNothingTwice)
{
    useEdition(u"VexaRestaurant");
    tyxString id;
    std::vector<Step> script = {on([this](Dialog& d) {
        App_Sale& sale = d.getSale();
        ringUp(sale, u"MUG-100");
        sale.getOrderLines().addAddOnLine(u"Extra Cheese", u"1.50", sale.getOrderLines().getLineId(0), 0, 0);
        native::pushModalAnswer({1, "PDF"}); // the kitchen ticket's printer
        ASSERT_EQ(sale.save(), 1);
        ASSERT_EQ(prints().size(), 1u);
        // The order is loaded back into the same screen, so what the kitchen has had must now come
        // from the stored rows. The add-on counts as a line of its own, hence 2.
        ASSERT_EQ(sale.loadOrder(sale.getOrderUid()), 1);
        ASSERT_EQ(sale.getOrderLines().getLineCount(), 2);
        native::pushModalAnswer({1, "PDF"}); // taken only by a second ticket
        ASSERT_EQ(sale.save(), 1);
        EXPECT_EQ(prints().size(), 1u) << "the stored line and its add-on went to the kitchen again";
        // The second answer should still be in the queue here, and is dropped so that it cannot
        // answer some later box.
        native::clearModalAnswers();
    }),
                                clickClose()};
    runNew(std::move(script), id, u"Delivery");
    // The second save must not store the add-on again either.
    EXPECT_EQ(single("SELECT COUNT(*) FROM OrderDetailAddOn"), "1");
}

// The road of one sale, by posted clicks and keys, in the retail edition.
TEST_F(SaleDialog, EndToEndRetailSale)
{
    // A failed ASSERT inside a helper returns from that helper alone. The macro carries the
    // failure over and ends the test before any card data is sent.
    ASSERT_NO_FATAL_FAILURE(requireStandIn());
    installedPaymentGateway()->SetPaymentGateway(u"Authorize.Net");
    const tyxString login = uniqueLogin();
    installedPaymentGateway()->setCredentials(login, u"secret-key");
    theApplication().setCurrentUser(u"E1", u"eve", u"");
    addProduct(u"SPOON-1", u"Silver Spoon", 3, false, u"");
    // A second product with "pot" in its SKU, so that typing "pot" has two matches and opens the
    // chooser.
    addProduct(u"POT-300", u"Coffee Pot", 30, false, u"");

    tyxString id;
    std::vector<Step> script;
    script.push_back(snapshot("sale-empty"));
    append(script, typeSku(u"MUG-100"));
    // A partial SKU that two products hold: picked in the chooser.
    append(script, {clickComponent([](App_Sale& s) -> tyxComponent& { return s.getSkuField(); }), type(u"pot"),
                    pressKey(native::vk::returnKey), pick(u"Sku", u"POT-200"), pressKey(native::vk::returnKey)});
    // The product search.
    script.push_back(clickComponent([](App_Sale& s) -> tyxComponent& { return s.getLookupItemButton(); }));
    script.push_back(pick(u"Sku", u"SPOON-1"));
    // The search puts its pick into the entry fields; the line is added by this button, where the
    // typed SKUs used Enter.
    script.push_back(clickComponent([](App_Sale& s) -> tyxComponent& { return s.getAddItemButton(); }));
    script.push_back(on([](Dialog& d) {
        ASSERT_EQ(d.getSale().getOrderLines().getLineCount(), 3);
        // 10 + 25 + 3 = 38, 8 % tax: 41.04.
        EXPECT_EQ(d.getStatusLabel().getText(), u"Balance: 41.04");
    }));
    // Cash 20.00, then the card for the rest through the stand-in.
    script.push_back(clickArea([](App_Sale& s) { return s.getPaymentsGrid().getAddButtonArea(); }));
    append(script, {choose(u"Cash"), fill(&Payment::getAmountField, u"20"), paymentButton(&Payment::getSaveButton)});
    script.push_back(clickArea([](App_Sale& s) { return s.getPaymentsGrid().getAddButtonArea(); }));
    // The amount is not filled in with the rest still due, so the script enters it: 41.04 less
    // 20.00 in cash is 21.04.
    append(script, {choose(u"Visa"), with<Payment>([](Payment& d) { EXPECT_EQ(d.getAmountField().getText(), u""); }),
                    fill(&Payment::getAmountField, u"21.04"), fill(&Payment::getReferenceField, u"4111111111111111"),
                    fill(&Payment::getExpiryField, u"1230"), fill(&Payment::getSecurityCodeField, u"737"),
                    fill(&Payment::getNameField, u"Ann Lee"), paymentButton(&Payment::getAuthorizeButton)});
    script.push_back(on([](Dialog& d) {
        EXPECT_EQ(d.getSale().getPaymentsGrid().getRowCount(), 2);
        EXPECT_EQ(d.getStatusLabel().getText(), u"Balance: 0.00");
        // The two answers are taken in this order: yes to the receipt, then the printer. Both must
        // be waiting before the Save and Close click.
        answer({1});           // "Print receipt now?"
        native::pushModalAnswer({1, "PDF"});
    }));
    script.push_back(snapshot("sale-with-lines"));
    script.push_back(clickSaveAndClose());
    // The checks that follow all look up rows by the new key, so the test stops here if the sale
    // was not reported as stored.
    ASSERT_EQ(runNew(std::move(script), id), 1);
    EXPECT_EQ(native::pendingModalAnswers(), 0);
    EXPECT_TRUE(shown.empty()) << shown.front();

    const std::string k = "'" + id.toUtf8() + "'";
    EXPECT_EQ(single("SELECT OrderStatus, OrderTotal, PaymentsTotal, CustomerID, EmployeeID FROM OrderHeader "
                     "WHERE tyxuid = " + k),
              "Settled|41.04|41.04|C1|E1");
    // The inner SELECT sorts the rows first, so that the list comes out in the order in which the
    // lines were entered.
    EXPECT_EQ(single("SELECT group_concat(Sku || ':' || OrderQuantity || ':' || UnitPrice, ',') FROM "
                     "(SELECT * FROM OrderDetail WHERE OrderID = " + k + " ORDER BY NativeID)"),
              "MUG-100:1:10,POT-200:1:25,SPOON-1:1:3");
    EXPECT_EQ(single("SELECT COUNT(*) FROM OrderDetailAddOn"), "0");
    const std::string card = single("SELECT PaymentReferenceNo, GatewayAuthorizationType FROM OrderPayment WHERE "
                                    "PaymentType = 'CreditCard' AND OrderID = " + k);
    EXPECT_EQ(card.find("4111111111111111"), std::string::npos) << "the card number is stored in the clear";
    EXPECT_NE(card.find("|AUTH_ONLY"), std::string::npos) << card;
    // Only the last four digits are kept anywhere, enciphered or not; the code and the name
    // reached the service.
    const std::vector<std::string> holders = columnsHolding("4111111111111111");
    EXPECT_TRUE(holders.empty()) << "the whole card number is kept in " << holders.front();
    // The stored reference may be enciphered, so it is deciphered before the comparison. Twelve
    // stars and the last four digits keep the length of the 16-digit number.
    EXPECT_EQ(decryptIfEnciphered(utf8ToWide(card.substr(0, card.find('|')))).toUtf8(), "************1111");
    const std::vector<Request> sent = requestsHolding("x_login=" + login.toUtf8());
    // One request means that the card was authorized once and that saving the order did not send
    // it again.
    ASSERT_EQ(sent.size(), 1u);
    // The amount goes out with six decimals, and the single name field is split into first name
    // Ann and last name Lee.
    EXPECT_NE(sent[0].body.find("&x_card_num=4111111111111111&x_amount=21.040000&x_first_name=Ann&x_last_name=Lee"
                                "&x_card_code=737"),
              std::string::npos)
        << sent[0].body;
    EXPECT_EQ(single("SELECT Balance FROM Customer WHERE tyxuid = 'C1'"), "0");
    ASSERT_EQ(prints().size(), 1u);
    const std::string receipt = pdfText(prints()[0]);
    for (const char* expected : {"Coffee Mug", "Tea Pot", "Silver Spoon", "41.04", "Ann Lee", "Eve Stone"})
        EXPECT_NE(receipt.find(expected), std::string::npos) << expected << "\n" << receipt;

    // The reload shows the same ticket, locked.
    const std::string lineKeys = single("SELECT group_concat(tyxuid, ',') FROM (SELECT tyxuid FROM OrderDetail "
                                        "WHERE OrderID = " + k + " ORDER BY NativeID)");
    EXPECT_EQ(runShow({snapshot("sale-settled"), on([&](Dialog& d) {
                           App_Sale& sale = d.getSale();
                           std::string keys;
                           for (int i = 0; i < sale.getOrderLines().getLineCount(); ++i) {
                               tyxString key;
                               sale.getOrderLines().getLineUid(i, key);
                               // Joined with commas and none before the first, to match what
                               // group_concat returns. The comparison thus covers the order of the
                               // lines as well as their keys.
                               keys += (i ? "," : "") + key.toUtf8();
                           }
                           EXPECT_EQ(keys, lineKeys);
                           EXPECT_DOUBLE_EQ(sale.sumPaymentsGrid(), 41.04);
                           EXPECT_EQ(sale.isLinesEditable(), 0);
                           // A settled order has no balance to show, so the status line gives its
                           // number instead.
                           EXPECT_EQ(d.getStatusLabel().getText(), u"Order Number: " + sale.getOrderNumber());
                       }),
                       clickClose()},
                      id),
              0);

    // In the wholesale edition the order stays editable: a re-save without changes by
    // another employee moves nothing.
    useEdition(u"VexaWholesale");
    // Employee E2 now saves what E1 sold; a save that stamped the current user on the order or its
    // payments would change the state compared below.
    theApplication().setCurrentUser(u"E2", u"max", u"");
    // One row that gathers what a second save could disturb: the order header, the line keys and
    // quantities, the payments, the customer's balance and the stock. The payments are sorted by
    // their own text so that the order of the rows does not matter.
    const std::string state =
        "SELECT (SELECT OrderStatus || OrderTotal || EmployeeID || OrderDate FROM OrderHeader WHERE tyxuid = " + k +
        "), (SELECT group_concat(tyxuid|| OrderQuantity, ',') FROM OrderDetail), "
        "(SELECT group_concat(p, ',') FROM (SELECT PaymentAmount || PaymentDate || EmployeeID AS p FROM OrderPayment ORDER BY p)), "
        "(SELECT Balance FROM Customer WHERE tyxuid = 'C1'), (SELECT SUM(CurrentInventory) FROM Product)";
    const std::string before = single(state);
    // Save and Close reports 1 even though nothing was changed, so the stored state has to show
    // that nothing moved: stock taken twice, for example, would lower the sum.
    EXPECT_EQ(runShow({clickSaveAndClose()}, id), 1);
    EXPECT_EQ(single(state), before);
}

} // namespace
