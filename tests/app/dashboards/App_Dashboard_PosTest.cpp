/*
 * Presses the buttons of the retail home and checks the dialogs, message boxes and database rows
 * that result. A test hands press or send a script of steps, and the steps act on the dialogs
 * while the click or event is handled, so they are listed in the order the dialogs need them.
 * Message boxes are collected as text in shown, an empty shown meaning that no box appeared, while
 * saved refunds are read back from the database as joined rows. SetUp has to build and show the
 * home first, because a click is aimed at bounds the grid has only once it is painted.
 */
#include "DashboardDialogScript.h"

#include "app/dashboards/App_Dashboard_Pos.h"
#include "app/dashboards/EditionDashboards.h"
#include "app/records/EmployeeRecord.h"
#include "app/sales/App_CloseCashierShiftDialog.h"
#include "app/sales/App_RefundEntryDialog.h"
#include "app/sales/App_SaleDialog.h"
#include "framework/core/DateTimeText.h"
#include "framework/ui/tyxGetStringDialog.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Entry = App_RefundEntryDialog;
using Ask = tyxGetStringDialog;

// The retail edition's home: the home dashboard with the retail dashboard placed, in a
// headless frame of 1280 x 800. Buttons are pressed by clicks posted on the grid.
class RetailDashboard : public DashboardDialogScript {
protected:
    void SetUp() override
    {
        DashboardDialogScript::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so it has to be
        // asked for here before anything is built on a half-made fixture.
        if (HasFatalFailure())
            return;
        installEditionDashboards();
        build(u"VexaRetail");
        // The cast gives null when another kind of dashboard fills the slot. The assertion after
        // it then fails SetUp, and googletest skips the test body, so the tests can use pos
        // without checking it.
        pos = dynamic_cast<App_Dashboard_Pos*>(dashboard->getCurrentDashboard());
        ASSERT_NE(pos, nullptr) << "the retail slot holds the retail dashboard";
        showInFrame();
    }

    // Finds a button by its action name, ignoring case. ASSERT macros cannot be used in a function
    // that returns a value, so an unknown name records a non-fatal failure and returns a default
    // rectangle, which press then checks by its width.
    tyxRect buttonBounds(const char16_t* actionName) const
    {
        for (const ButtonGridItem& item : pos->getButtonGrid().getButtons())
            if (item.id.equalsIgnoreCase(actionName))
                return item.bounds;
        ADD_FAILURE() << "no button " << tyxString(actionName).toUtf8();
        return tyxRect();
    }
    // Clicks the button while the script acts on the dialogs it opens.
    void press(const char16_t* actionName, std::vector<Step> script = {})
    {
        const tyxRect bounds = buttonBounds(actionName);
        ASSERT_GT(bounds.width, 0) << "the grid was painted";
        // The rectangle is captured by value, because the click is made from inside run and not at
        // this point.
        run(std::move(script), [this, bounds](tyxFrame&) { DashboardFixture::clickAt(bounds); });
    }
    // The dashboard's handler called directly, as from any source.
    void send(std::int64_t sourceId, const char16_t* actionName, std::vector<Step> script = {})
    {
        // The caller picks the source id, so a test can send a valid action name from a component
        // other than the grid, which a real click cannot do.
        run(std::move(script), [this, sourceId, actionName](tyxFrame&) {
            ActionEvent event;
            event.sourceId = sourceId;
            event.actionCommand = actionName;
            pos->actionPerformed(event);
        });
    }
    // Searches the component and everything below it, depth first, for a label with exactly this
    // text. A null component gives false, since both casts then yield null.
    static bool hasLabel(const tyxComponent* component, const tyxString& text)
    {
        if (const auto* label = dynamic_cast<const tyxLabel*>(component); label && label->getText() == text)
            return true;
        if (const auto* container = dynamic_cast<const tyxContainer*>(component))
            for (const tyxComponent* child : container->getChildren())
                if (hasLabel(child, text))
                    return true;
        return false;
    }
    // Answers the SKU prompt: checks its title and prompt, types the answer, OK or Cancel.
    static Step answerSku(const std::string& title, const char16_t* sku, bool accept)
    {
        // The step runs after this helper has returned, so its values are captured by copy. For
        // sku that copies only the pointer, so the text it points to has to live until the step
        // has run; string literals do.
        return with<Ask>([title, sku, accept](Ask& d) {
            EXPECT_EQ(d.getTitle().toUtf8(), title);
            EXPECT_TRUE(hasLabel(d.getContentPanel(), u"Product Sku"));
            // The text is typed before a cancel too, so a cancelled prompt holding a valid SKU
            // shows that the answer is dropped, not merely that it was empty.
            d.getField().setText(sku);
            if (accept)
                d.onAccept();
            else
                d.onCancel();
        });
    }
    static Step fillRefund(const tyxString& customer, const char16_t* date, const char16_t* amount,
                           const char16_t* note)
    {
        // Fills in the entry but leaves it open, so a script needs a refundButton step after this
        // one to accept or cancel it.
        return with<Entry>([customer, date, amount, note](Entry& d) {
            EXPECT_EQ(d.getTitle().toUtf8(), "Refund Entry");
            EXPECT_TRUE(d.getCustomerField().isShowing()) << "the customer row is shown";
            EXPECT_TRUE(d.getDateField().isShowing()) << "the date row is shown";
            EXPECT_TRUE(d.getCustomerField().getText().isEmpty()) << "no customer given";
            d.setChosenCustomer(customer, u"Ann Lee");
            d.setRefundDate(date);
            // Cash can be chosen only if the database offers it, so the tests using this step
            // insert a PaymentMethod row named Cash first.
            EXPECT_TRUE(d.getMethodBox().setSelectedText(u"Cash"));
            d.getAmountField().setText(amount);
            d.getNoteField().setText(note);
        });
    }
    // Takes the getter as a member pointer, so the same step serves both OK and Cancel.
    static Step refundButton(const tyxButton& (Entry::*button)() const)
    {
        return click<Entry>([button](Entry& d) -> const tyxButton& { return (d.*button)(); });
    }
    tyxString logInCashier() { return logInEmployee(u"Cas", u"Hier", u"cas"); }
    std::vector<std::string> refunds() const
    {
        // In SQL, joining NULL to text gives NULL for the whole expression, so the columns that
        // may be unset go through ifnull and appear as an empty field between two bars. The printf
        // fixes the amount at two decimals, so 12.5 reads as 12.50.
        return rows("SELECT CustomerID || '|' || RefundDate || '|' || ifnull(PaymentType, '') || '|' || "
                    "ifnull(Note, '') || '|' || printf('%.2f', RefundAmount) || '|' || ifnull(OrderID, '') || "
                    "'|' || ifnull(EmployeeID, '') FROM Refund");
    }

    // Borrowed from the home dashboard that build makes, and null until SetUp has run.
    App_Dashboard_Pos* pos = nullptr;
};

TEST_F(RetailDashboard, TheHomeShowsTheHeaderAndTheSevenButtons)
{
    EXPECT_EQ(pos->getTitleLabel().getText().toUtf8(), "Point-of-Sale Software");
    EXPECT_EQ(pos->getTitleLabel().getAlignment(), 0);
    EXPECT_EQ(pos->getDateLabel().getText(), u"Today: " + todayForDisplay() + u"  ");
    EXPECT_EQ(pos->getDateLabel().getAlignment(), 2);
    const tyxColor red = pos->getDateLabel().getForeground();
    EXPECT_EQ(std::vector<int>({red.red, red.green, red.blue}), std::vector<int>({128, 0, 0}));

    struct Expected {
        const char* caption;
        const char* action;
        const char16_t* picture;
    };
    // The order matters: entry i is compared with the button at position i of the grid.
    const Expected expected[] = {
        {"Checkout", "ViewCreateOrder", u"checkout.gif"},
        {"Returns - Receipt", "CustomerReturnsWithReceipt", u"returnsreceipt.gif"},
        {"Returns - No Receipt", "CustomerReturnsNoReceipt", u"returnsnoreceipt.gif"},
        {"Refund", "CustomerRefund", u"refund.gif"},
        {"Layaway", "Layaway", u"layaway.gif"},
        {"Price Check", "PriceCheck", u"pricecheck.gif"},
        {"Inventory Check", "InventoryCheck", u"inventorycheck.gif"},
    };
    const std::vector<ButtonGridItem>& buttons = pos->getButtonGrid().getButtons();
    // Fatal, because the loop below indexes expected with the buttons' positions and would read
    // past its end if there were more than seven.
    ASSERT_EQ(buttons.size(), std::size(expected));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(expected[i].caption);
        // Fatal as well, since front() on an empty list of lines is undefined.
        ASSERT_FALSE(buttons[i].captionLines.empty());
        EXPECT_EQ(buttons[i].captionLines.front().toUtf8(), expected[i].caption);
        EXPECT_EQ(buttons[i].id.toUtf8(), expected[i].action);
        // The picture paths are compared only when the build has a pictures folder; without one,
        // the rest of the button is still checked.
        if (!buildPicturesFolder().empty()) {
            EXPECT_EQ(buttons[i].imagePath, theApplication().getImagePath(expected[i].picture));
        }
        EXPECT_GT(buttons[i].bounds.width, 0) << "on the one page";
        EXPECT_LE(buttons[i].bounds.width, 400);
        EXPECT_LE(buttons[i].bounds.height, 200);
    }
    // Four to a row, two rows, under the header and the separator.
    EXPECT_EQ(buttons[3].bounds.y, buttons[0].bounds.y);
    // Index 3 is the fourth button and shares the first one's y. Index 4 opens the second row,
    // lower down but at the first one's x.
    EXPECT_GT(buttons[4].bounds.y, buttons[0].bounds.y);
    EXPECT_EQ(buttons[4].bounds.x, buttons[0].bounds.x);
    EXPECT_GT(buttons[0].bounds.y, pos->getSeparator().getBounds().y);
    EXPECT_GT(pos->getSeparator().getBounds().y, pos->getTitleLabel().getBounds().y);
    EXPECT_GT(pos->getDateLabel().getBounds().x, pos->getTitleLabel().getBounds().x);
    EXPECT_EQ(pos->getDateLabel().getBounds().width, 250);

    // The picture is written only when the variable names a folder; unset or empty, the test runs
    // without it.
    if (const char* target = std::getenv("VEXA_SCREENSHOT_DIR"); target && *target) {
        EXPECT_TRUE(native::writeWindowPng(host->getHandle(), std::string(target) + "/retail-home.png"));
    }
}

TEST_F(RetailDashboard, CheckoutOpensANewPickupOrderWithoutACustomerAndOnlyTheGridIsHeard)
{
    // The step closes the sale screen itself, so that the modal dialog ends and press can return.
    press(u"ViewCreateOrder", {with<App_SaleDialog>([](App_SaleDialog& d) {
              EXPECT_EQ(d.getTitle().toUtf8(), "New Order");
              EXPECT_EQ(d.getSale().getOrderType().toUtf8(), "Pickup");
              EXPECT_TRUE(d.getSale().getCustomerId().isEmpty()) << "the sale screen takes the customer";
              d.closeUnchanged();
          })});
    EXPECT_TRUE(shown.empty());

    // Names are compared ignoring case; the same name from any other source does nothing.
    send(pos->getButtonGrid().getId(), u"pricecheck", {answerSku("Price Check...", u"", false)});
    // The name is one the grid does answer to, so only the source differs here. The next call
    // turns this round, with the right source and an unknown name.
    send(pos->getSeparator().getId(), u"PriceCheck");
    send(pos->getButtonGrid().getId(), u"NoSuchAction");
    EXPECT_TRUE(shown.empty());
}

TEST_F(RetailDashboard, ReturnsAndLayawayGoThroughTheirOpenersAndDoNothingWithoutThem)
{
    const char16_t* const actions[] = {u"CustomerReturnsWithReceipt", u"CustomerReturnsNoReceipt", u"Layaway"};
    // Pressed before any opener is set, so this pass covers the case where the screens have
    // nothing to open them.
    for (const char16_t* action : actions)
        press(action);
    EXPECT_TRUE(shown.empty()) << "no box without openers";

    std::vector<std::string> opened;
    // The kitchen screen has an opener but no button on this home. Its name missing from opened
    // shows that each button reaches only its own screen.
    const std::pair<DashboardScreen, const char*> screens[] = {
        {DashboardScreen::ReturnsWithReceipt, "with receipt"},
        {DashboardScreen::ReturnsNoReceipt, "no receipt"},
        {DashboardScreen::Layaway, "layaway"},
        {DashboardScreen::KitchenMonitor, "kitchen"},
    };
    // Each opener keeps its own copy of the name and notes whether the parent it receives is the
    // dashboard itself.
    for (const auto& [screen, name] : screens)
        setScreenOpener(screen, [this, &opened, name = std::string(name)](tyxComponent* parent) {
            opened.push_back(name + (parent == pos ? " over the dashboard" : " over another parent"));
        });
    for (const char16_t* action : actions)
        press(action);
    EXPECT_EQ(opened, (std::vector<std::string>{"with receipt over the dashboard", "no receipt over the dashboard",
                                                "layaway over the dashboard"}));
    EXPECT_TRUE(shown.empty());
}

TEST_F(RetailDashboard, PriceAndInventoryChecksShowTheProductsFactsInTheirOrder)
{
    // The quantities are chosen to show how fractions are cut: 3.9 is shown as 3, not 4, and -0.5
    // as 0, where rounding down would give -1. The price 7 checks that two decimals are always
    // shown, as 7.00.
    exec("INSERT INTO Product (tyxuid, isactive, Sku, Name, Price, CategoryID, CurrentInventory) VALUES "
         "('P1', 'Y', 'MUG-1', 'Coffee Mug', 12.5, 'C', 3.9), ('P2', 'Y', 'NEG-1', 'Tea Pot', 7, 'C', -0.5)");
    const std::string mug = "Product Information: Product Name:\n     Coffee Mug";
    const std::string mugPrice = "\n\nPrice Per Unit:\n     12.50";
    const std::string mugQuantity = "\n\nAvailable Quantity:\n     3";
    struct Case {
        const char16_t* action;
        const char* title;
        const char16_t* sku;
        bool accept;
        std::vector<std::string> boxes;
    };
    // Both checks show the same facts, but the price check puts the price first and the inventory
    // check the quantity. An unknown SKU gives an error box, while an empty answer or a cancel
    // gives no box at all.
    const Case cases[] = {
        {u"PriceCheck", "Price Check...", u"MUG-1", true, {mug + mugPrice + mugQuantity}},
        {u"InventoryCheck", "Inventory Check...", u"MUG-1", true, {mug + mugQuantity + mugPrice}},
        {u"PriceCheck", "Price Check...", u"NEG-1", true,
         {"Product Information: Product Name:\n     Tea Pot\n\nPrice Per Unit:\n     7.00\n\nAvailable "
          "Quantity:\n     0"}},
        {u"InventoryCheck", "Inventory Check...", u"NOPE-9", true,
         {": Unable to lookup the product for the entered Sku "}},
        {u"PriceCheck", "Price Check...", u"", true, {}},
        {u"InventoryCheck", "Inventory Check...", u"MUG-1", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title + (": " + tyxString(c.sku).toUtf8()) + (c.accept ? "" : " cancelled"));
        // The boxes add up over presses, so each case starts from an empty list.
        shown.clear();
        press(c.action, {answerSku(c.title, c.sku, c.accept)});
        EXPECT_EQ(shown, c.boxes);
    }
}

TEST_F(RetailDashboard, AnAcceptedRefundIsSavedACancelledOneIsNotAndAFailedSaveIsReported)
{
    exec("INSERT INTO PaymentMethod (tyxuid, isactive, Name, PaymentType) VALUES ('M1', 'Y', 'Cash', 'Cash')");
    const tyxString ann = addCustomer(u"Ann", u"Lee");
    const tyxString cashier = logInCashier();
    press(u"CustomerRefund", {fillRefund(ann, u"20260115", u"12.50", u"broken lid"), refundButton(&Entry::getOkButton)});
    EXPECT_TRUE(shown.empty());
    // The two bars together after 12.50 are the empty order field, followed by the employee's id.
    const std::vector<std::string> saved = {ann.toUtf8() + "|20260115|Cash|broken lid|12.50||" + cashier.toUtf8()};
    EXPECT_EQ(refunds(), saved) << "no order; paid back by the logged-in cashier";

    press(u"CustomerRefund", {fillRefund(ann, u"20260116", u"5.00", u"changed mind"),
                              refundButton(&Entry::getCancelButton)});
    EXPECT_EQ(refunds(), saved) << "a cancelled entry saves nothing";
    EXPECT_TRUE(shown.empty());

    // The trigger makes every insert into Refund fail inside SQLite with a known text. The entry
    // is still accepted as usual, so the failure arises only at the save.
    exec("CREATE TRIGGER refundsClosed BEFORE INSERT ON Refund BEGIN SELECT RAISE(ABORT, 'refunds are closed'); END");
    press(u"CustomerRefund", {fillRefund(ann, u"20260117", u"3.00", u""), refundButton(&Entry::getOkButton)});
    ASSERT_EQ(shown.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // message begins with the given words.
    EXPECT_EQ(shown[0].rfind(": Error saving this refund: ", 0), 0u) << shown[0];
    EXPECT_NE(shown[0].find("refunds are closed"), std::string::npos) << "the database's text: " << shown[0];
    // The refused insert leaves the first refund as the only row.
    EXPECT_EQ(refunds(), saved);
}

// Follows one refund across two screens: it is entered on the home, then has to appear in the
// shift summary of the same cashier.
TEST_F(RetailDashboard, ACashRefundFromTheHomeIsCountedInTheCashiersShiftClose)
{
    using CloseShift = App_CloseCashierShiftDialog;
    using Row = App_CloseCashierShiftDialog::SummaryRow;
    exec("INSERT INTO PaymentMethod (tyxuid, isactive, Name, PaymentType) VALUES ('M1', 'Y', 'Cash', 'Cash')");
    const tyxString ann = addCustomer(u"Ann", u"Lee");
    const tyxString cashier = logInCashier();
    const std::string today = todayYYYYMMDD().toUtf8();
    // The shift started this morning with 100.00 in the drawer; a cash sale of 40.00 since.
    exec("INSERT INTO CashierShift (tyxuid, EmployeeID, IsCheckedOut, EntryDate, InDateTime, OutDateTime, "
         "InDenomination6, InDenomination6Count, InAdditionalAmount) VALUES ('S1', '" + cashier.toUtf8() + "', 'N', '" +
         today + "', '" + today + "080000000', '', '1.00', '100', 0)");
    // The payment carries today's date and this cashier's id, the same day and employee as the
    // shift.
    exec("INSERT INTO OrderPayment (tyxuid, PaymentMethodName, PaymentAmount, PaymentDate, EmployeeID) VALUES ('P1', "
         "'Cash', 40, '" + today + "', '" + cashier.toUtf8() + "')");
    // fillRefund keeps only the pointer taken from c_str(), so the date is held in a named string
    // that outlives the press.
    const tyxString todayText = todayYYYYMMDD();
    press(u"CustomerRefund", {fillRefund(ann, todayText.c_str(), u"12.50", u"broken lid"),
                              refundButton(&Entry::getOkButton)});
    ASSERT_TRUE(shown.empty());

    // The dialog lives only inside the function that opens it, so the last step copies the figures
    // out here before closing it.
    std::string refundsShown, shouldHave;
    // The login button opens a prompt over the shift dialog. The prompt has to be answered before
    // the third step can read the summary.
    run({click<CloseShift>([](CloseShift& d) -> const tyxButton& { return d.getLoginButton(); }),
         with<Ask>([](Ask& d) {
             EXPECT_EQ(d.getTitle().toUtf8(), "Cashier In...");
             d.getField().setText(u"pw");
             d.onAccept();
         }),
         with<CloseShift>([&](CloseShift& d) {
             refundsShown = d.getSummaryValue(Row::refundsRow).getText().toUtf8();
             shouldHave = d.getSummaryValue(Row::shouldHaveRow).getText().toUtf8();
             d.onCancel();
         })},
        [](tyxFrame& main) {
            CloseShift dialog;
            dialog.showModal(&main);
        });
    EXPECT_EQ(refundsShown, "12.50");
    EXPECT_EQ(shouldHave, "127.50") << "100.00 + 40.00 cash - 12.50 paid back";
    EXPECT_TRUE(shown.empty());
}

TEST_F(RetailDashboard, TheCurrentCustomerIsTheHomeDashboardsSelection)
{
    // Starts from a non-empty text, so an empty result proves that the call clears the id and does
    // not just leave it alone.
    tyxString id = u"stale";
    App_Dashboard_Pos alone;
    EXPECT_EQ(alone.getCurrentCustomer(id), 0);
    EXPECT_TRUE(id.isEmpty()) << "no home dashboard";

    // Set again, because the call before has emptied it.
    id = u"stale";
    EXPECT_EQ(pos->getCurrentCustomer(id), 0);
    EXPECT_TRUE(id.isEmpty()) << "nobody selected";

    // The walk-in customer counts as a selection too: the result is 1 and its id is returned.
    tyxString walkIn;
    theApplication().getWalkInCustomerId(walkIn);
    dashboard->showCustomer(walkIn);
    EXPECT_EQ(pos->getCurrentCustomer(id), 1);
    EXPECT_EQ(id, walkIn);

    // A second selection replaces the first, so id changes from the walk-in customer to Ann.
    const tyxString ann = addCustomer(u"Ann", u"Lee");
    dashboard->showCustomer(ann);
    EXPECT_EQ(pos->getCurrentCustomer(id), 1);
    EXPECT_EQ(id, ann);
}

} // namespace
