/*
 * Drives the restaurant dashboard as a cashier would and checks the card, dialogs, message boxes,
 * order list and database rows that result. The fixture builds the dashboard in a headless frame.
 * Its helpers paint a card, take a button's painted bounds and post mouse messages to the centre,
 * while a script of steps answers the dialogs that open. Orders, customers and triggers are
 * written straight into the database, so a list that changes shows that the dashboard queried
 * again. Painting has to come before a click, because the bounds are read from the painted layout,
 * and the restaurant edition has to be set before the dashboard is constructed.
 */
#include "ModulesFixture.h"
#include "tests/support/HeadlessFrame.h"

#include "app/modules/restaurant/App_Dashboard_Restaurant.h"
#include "app/modules/restaurant/App_ReservationsDialog.h"
#include "app/dashboards/App_CustomerDashboard.h"
#include "app/records/CustomerRecord.h"
#include "app/records/EmployeeRecord.h"
#include "app/sales/App_CashTips.h"
#include "app/sales/App_Expenses.h"
#include "app/sales/App_CloseCashierShiftDialog.h"
#include "app/sales/App_SaleDialog.h"
#include "app/sales/App_StartCashierShiftDialog.h"
#include "app/sales/CashDrawer.h"
#include "app/search/CustomerSearchDialog.h"
#include "app/search/OrderSearchDialog.h"
#include "app/shell/App_ClockCardDialog.h"
#include "framework/core/App_Software.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxIniFile.h"
#include "framework/platform/MessageQueue.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Window.h"
#include "framework/ui/tyxGetStringDialog.h"
#include "framework/ui/tyxMultipleInputDialog.h"
#include "tests/support/PseudoTerminal.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Ask = tyxGetStringDialog;
using Customers = CustomerSearchDialog;

// Whether the order screen still offers its own order look-up commands.
bool offersOrderLookup(App_Sale& sale)
{
    // The ids "2" and "3" count as the look-up commands, and one of them is enough for true. The
    // dialog tests expect false, so that an order opened from the tables card cannot be swapped
    // for another one inside the dialog.
    for (const ButtonGridItem& button : sale.getCommands().getButtons())
        if (button.id == u"2" || button.id == u"3")
            return true;
    return false;
}

// Bridges the std::string values the tests assemble, such as the key "O-1002" or a device path, to
// the toolkit's string type. The conversion is a member that fills an existing object, hence the
// local.
tyxString fromUtf8(const std::string& bytes)
{
    tyxString text;
    text.fromUtf8(bytes);
    return text;
}

// The restaurant edition's home in a headless frame of 1280 x 1024, on the "Home" card.
class RestaurantHome : public ModulesFixture {
protected:
    void SetUp() override
    {
        ModulesFixture::SetUp();
        // A fatal assertion leaves only the function it is in, so a failure in the base SetUp has
        // to be tested for here before anything is built on it.
        if (HasFatalFailure())
            return;
        // Read before the edition is replaced, because TearDown puts this value back. The edition
        // lives in the App_Software singleton and would otherwise leak into tests that run later
        // in the same process.
        previousEdition = App_Software::instance()->getEdition();
        App_Software::instance()->setEditionForTesting(u"VexaRestaurant");
        // Filled early because addOrder writes this id as the customer of its rows, and several
        // tests compare an order's customer with it.
        theApplication().getWalkInCustomerId(walkIn);
        home = std::make_unique<App_Dashboard_Restaurant>();
        showInFrame();
    }

    void TearDown() override
    {
        // The frame goes first because it was given a raw pointer to the dashboard. Resetting them
        // the other way round would leave the frame pointing at a destroyed object.
        frameHost.reset();
        home.reset();
        App_Software::instance()->setEditionForTesting(previousEdition);
        // Some tests log a user in. Clearing the login keeps later tests independent of them; the
        // case that reports tips without a login relies on nobody being logged in.
        theApplication().setCurrentUser(tyxString(), tyxString(), tyxString());
        ModulesFixture::TearDown();
    }

    void showInFrame() { frameHost = showInHeadlessFrame(home.get(), 1280, 1024); }
    static void drain() { drainMessages(); }
    // Aims at the middle of the rectangle: with x 100 and width 50 the click lands at x 125. The
    // event goes through the frame's input queue, so the dashboard's own hit testing decides what
    // was clicked. Nothing is handled until the queue is drained.
    void post(native::MessageCode code, const tyxRect& r)
    {
        native::Message message = mouse(code, r.x + r.width / 2, r.y + r.height / 2);
        ASSERT_TRUE(native::postInput(frameHost->getHandle(), message));
    }
    // Press and release are both queued before draining, so they are handled in that order as one
    // click.
    void clickOnFrame(const tyxRect& r)
    {
        post(native::MessageCode::leftButtonDown, r);
        post(native::MessageCode::leftButtonUp, r);
        drain();
    }

    std::string card() const { return home->getCards().getCurrentCardName().toUtf8(); }

    // The returned bounds are those of the last paint, so callers paint first. An unknown id
    // records a non-fatal failure and yields a default rectangle, leaving it to the caller's width
    // check to stop the click.
    tyxRect mainMenuButton(const char16_t* id) const
    {
        for (const ButtonGridItem& item : home->getMainMenu().getButtons())
            if (item.id.equalsIgnoreCase(id))
                return item.bounds;
        ADD_FAILURE() << "no button " << tyxString(id).toUtf8();
        return tyxRect();
    }
    // Clicks the main-menu button on the painted "Home" card while the script acts.
    void press(const char16_t* id, std::vector<Step> script = {})
    {
        // Going home first lets a test call this from whatever card the previous step left, and
        // makes the menu the thing that gets painted.
        home->showHome();
        frameHost->paintNow();
        const tyxRect bounds = mainMenuButton(id);
        // Returns from this helper only; the test body carries on after a failed check here. The
        // same holds for the other helpers that assert.
        ASSERT_GT(bounds.width, 0) << "the main menu was painted";
        // The bounds are captured by value because the click may replace the card or repaint the
        // menu while the lambda is still running.
        run(std::move(script), [this, bounds](tyxFrame&) { clickOnFrame(bounds); });
    }
    tyxRect commandEntry(const char16_t* key) const
    {
        for (const tyxButtonMenu::Item& item : home->getCommandMenu().getItems())
            if (item.key.equalsIgnoreCase(key))
                return item.itemRect;
        ADD_FAILURE() << "no entry " << tyxString(key).toUtf8();
        return tyxRect();
    }
    // Clicks the command-menu entry on the painted "TableLayout" card.
    void choose(const char16_t* key, std::vector<Step> script = {})
    {
        // Switches only when another card is up, since showTables reloads the list. An
        // unconditional call would throw away a row selection or an edited cell that a test has
        // just prepared for the command.
        if (card() != "TableLayout")
            home->showTables();
        frameHost->paintNow();
        const tyxRect bounds = commandEntry(key);
        ASSERT_GT(bounds.width, 0) << "the command menu was painted";
        run(std::move(script), [this, bounds](tyxFrame&) { clickOnFrame(bounds); });
    }
    // The dashboard's handler called directly, as from any source.
    void send(std::int64_t sourceId, const char16_t* actionName, std::vector<Step> script = {})
    {
        // Skips mouse, painting and hit testing, so a test can pair an action name with a source
        // that never sends it, or send a name no button has. The card is left as it is; callers
        // choose the starting card themselves.
        run(std::move(script), [this, sourceId, actionName](tyxFrame&) {
            ActionEvent event;
            event.sourceId = sourceId;
            event.actionCommand = actionName;
            home->actionPerformed(event);
        });
    }
    void clickButton(tyxButton& button, std::vector<Step> script = {})
    {
        // Unlike press and choose, this switches no card, so the button must belong to the card
        // already showing. Painting first gives it current bounds.
        frameHost->paintNow();
        const tyxRect bounds = button.getBounds();
        ASSERT_GT(bounds.width, 0) << "the button was painted";
        run(std::move(script), [this, bounds](tyxFrame&) { clickOnFrame(bounds); });
    }

    // Answers a prompt of askString: checks its title, types the text, OK or Cancel.
    static Step answer(const std::string& title, const char16_t* text, bool accept = true)
    {
        // The text is typed even when the prompt is then cancelled, so a cancel case also shows
        // that typed text is ignored. The step runs after this function has returned: the title is
        // copied, but text is kept as a pointer and must outlive the step, as string literals do.
        return with<Ask>([title, text, accept](Ask& d) {
            EXPECT_EQ(d.getTitle().toUtf8(), title);
            d.getField().setText(text);
            if (accept)
                d.onAccept();
            else
                d.onCancel();
        });
    }
    // In the customer picker: checks its buttons, then picks key (none when empty).
    static Step pickCustomer(bool walkInShown, const tyxString& key)
    {
        // Whether the walk-in button is offered depends on the order type: the tests pass false
        // for deliveries and use pickWalkIn for pickups.
        return with<Customers>([walkInShown, key](Customers& d) {
            EXPECT_EQ(d.showsNew(), 1);
            EXPECT_EQ(d.showsWalkIn(), walkInShown ? 1 : 0);
            // The first argument is the number of rows chosen. An empty key gives 0, which the
            // dashboard must treat as cancelled; any other key gives 1 with that customer.
            d.finishWithSelection(key.isEmpty() ? 0 : 1, key, u"chosen");
        });
    }
    static Step pickWalkIn()
    {
        // Uses the dialog's own button instead of handing over a key, so the walk-in id the order
        // ends up with was looked up by the application and not supplied by the test.
        return with<Customers>([](Customers& d) {
            ASSERT_EQ(d.showsWalkIn(), 1);
            d.onCustomButton(u"WalkinCustomer");
        });
    }
    // Cancels the active dialog after checking its kind and title.
    template <typename Dialog>
    static Step cancel(const std::string& title)
    {
        // The title matters as much as the type: clocking in and clocking out share one dialog
        // class, and the expense entry is matched only as a tyxDialog, so the title is what tells
        // them apart.
        return with<Dialog>([title](Dialog& d) {
            EXPECT_EQ(d.getTitle().toUtf8(), title);
            d.onCancel();
        });
    }

    tyxString addOrder(const std::string& number, const std::string& type, const std::string& status,
                       const std::string& changed)
    {
        // The key is derived from the number, so "1002" becomes "O-1002" and tests can write
        // expected rows by hand. The arguments are pasted into the SQL as they stand: number must
        // be numeric, and the others must hold no single quote. The changed argument lands in
        // updatedatetime, which decides the place in the list.
        const std::string key = "O-" + number;
        exec("INSERT INTO OrderHeader (tyxuid, isactive, NativeID, OrderType, OrderStatus, CustomerID, OrderDate, "
             "updatedatetime) VALUES ('" + key + "', 'Y', " + number + ", '" + type + "', '" + status + "', '" +
             walkIn.toUtf8() + "', '" + todayYYYYMMDD().toUtf8() + "', '" + changed + "')");
        return fromUtf8(key);
    }
    // The order list as "number|type|status|key" per row.
    std::vector<std::string> listed()
    {
        // Reads the grid's memory and not the database, so it shows what the dashboard last
        // loaded. That difference is what lets tests tell a reloaded list from a stale one. The
        // hidden orderid column is included, giving rows such as "1002|Delivery|New|O-1002".
        std::vector<std::string> out;
        tyxGridMemory& list = home->getOrderList();
        for (std::int64_t row = 0; row < list.getRowCount(); ++row) {
            std::string line;
            for (const char16_t* column : {u"orderno", u"OrderType", u"OrderStatus", u"orderid"}) {
                tyxString text;
                list.getCellText(row, column, text);
                line += (line.empty() ? "" : "|") + text.toUtf8();
            }
            out.push_back(line);
        }
        return out;
    }
    // The boxes shown but the kitchen ticket's printer choice, which every restaurant save offers.
    std::vector<std::string> withoutKitchenTicket() const
    {
        // Drops only exact matches of the printer box and keeps the order of the rest, so a test
        // can still insist on exactly one error or none at all.
        std::vector<std::string> boxes;
        for (const std::string& box : shown)
            if (box != "Print: choose a printer")
                boxes.push_back(box);
        return boxes;
    }
    std::string drawerLog() const
    {
        // A log that does not exist yet reads as an empty string, which suits the comparison
        // before the drawer is first opened. Binary mode keeps the length equal to the bytes on
        // disk, because the caller uses that length as an offset.
        std::ifstream in(folder + "/tyxDrawerLog.txt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    tyxString addCustomer(const char16_t* first, const char16_t* last)
    {
        // Saved through the record class and not by raw SQL, so the record supplies the uid that
        // is returned. Name is composed here from both parts, for instance "Ann Lee".
        CustomerRecord customer;
        customer.FirstName = first;
        customer.LastName = last;
        customer.Name = tyxString(first) + u" " + last;
        tyxString error;
        EXPECT_EQ(customer.save(error), 1) << error.toUtf8();
        return customer.getUid();
    }
    tyxString addProduct()
    {
        // The key and Sku are fixed, so this can be called once per test. What goes back is the
        // Sku, not the key, because the order panel is asked to add products by Sku.
        exec("INSERT INTO Product (tyxuid, isactive, Sku, Name, Price, CategoryID, CurrentInventory) VALUES "
             "('P1', 'Y', 'SOUP-1', 'Soup', 4.5, 'C', 10)");
        return u"SOUP-1";
    }

    // Declared before the frame so that, even without TearDown, the members are destroyed in
    // reverse order and the frame goes before the dashboard it shows.
    std::unique_ptr<App_Dashboard_Restaurant> home;
    std::unique_ptr<tyxFrame> frameHost;
    tyxString walkIn;
    tyxString previousEdition;
};

TEST_F(RestaurantHome, TheHomeCardShowsTheThirteenButtonsOnOnePage)
{
    // Checked before any call that switches cards, so this is the card a newly built dashboard
    // opens on.
    EXPECT_EQ(card(), "Home");
    struct Expected {
        const char* id;
        const char* caption;
        const char16_t* picture;
    };
    // The order counts: entry i is compared with button i, so moving a button in the menu means
    // moving its line here too.
    const Expected expected[] = {
        {"DineIn", "Dine-in", u"dineinorder.gif"},
        {"Delivery", "Delivery", u"deliveryorder.gif"},
        {"Pickup", "Pickup", u"pickuporder.gif"},
        {"BarTab", "Bar Tab", u"barorder.gif"},
        {"EditOrder", "Edit Order", u"edit.gif"},
        {"PickOrder", "Pick Order", u"select.gif"},
        {"ReportCashTips", "Report Cash Tips", u"cashtips.gif"},
        {"Expenses", "Expenses", u"expenses.gif"},
        {"CashDrawer", "Open Cash Drawer", u"opencashdrawer.gif"},
        {"ClockIn", "Clock In", u"clockin.gif"},
        {"ClockOut", "Clock Out", u"clockout.gif"},
        {"StartShift", "Start Shift", u"startshift.gif"},
        {"CloseShift", "Close Shift", u"closeshift.gif"},
    };
    const std::vector<ButtonGridItem>& buttons = home->getMainMenu().getButtons();
    // Fatal on purpose, because the loop below indexes the expected table by the button's position
    // and a longer menu would run past its end.
    ASSERT_EQ(buttons.size(), std::size(expected));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(buttons[i].id.toUtf8(), expected[i].id);
        ASSERT_FALSE(buttons[i].captionLines.empty());
        EXPECT_EQ(buttons[i].captionLines.front().toUtf8(), expected[i].caption);
        // The picture paths are compared only where a pictures folder is available; elsewhere the
        // remaining checks still run.
        if (!buildPicturesFolder().empty()) {
            EXPECT_EQ(buttons[i].imagePath, theApplication().getImagePath(expected[i].picture));
        }
        // A button on a later page would not have been laid out by the first paint, so a positive
        // width stands for being visible now.
        EXPECT_GT(buttons[i].bounds.width, 0) << "all on the first page";
        EXPECT_LE(buttons[i].bounds.width, 300);
        EXPECT_LE(buttons[i].bounds.height, 120);
    }
    // Four to a row: the fifth starts the second row under the first.
    EXPECT_EQ(buttons[3].bounds.y, buttons[0].bounds.y);
    // With four columns, index 4 is row 1, column 0, and index 12 is row 3, column 0. The thirteen
    // buttons therefore fill rows of 4, 4, 4 and 1.
    EXPECT_GT(buttons[4].bounds.y, buttons[0].bounds.y);
    EXPECT_EQ(buttons[4].bounds.x, buttons[0].bounds.x);
    EXPECT_EQ(buttons[12].bounds.x, buttons[0].bounds.x) << "the thirteenth opens the fourth row";

    const std::string folderName = screenshotFolder();
    std::error_code ignored;
    // The error code overload keeps a failure to create the folder from throwing. If the folder is
    // really missing, the check on writing the picture reports it.
    std::filesystem::create_directories(folderName, ignored);
    EXPECT_TRUE(native::writeWindowPng(frameHost->getHandle(), folderName + "/restaurant-home.png"));
}

TEST_F(RestaurantHome, TheTablesCardHasItsHeaderListAndCommands)
{
    home->showTables();
    frameHost->paintNow();
    EXPECT_EQ(card(), "TableLayout");
    // The label text ends with two spaces, which are part of the comparison.
    EXPECT_EQ(home->getDateLabel().getText(), u"Today: " + todayForDisplay() + u"  ");
    const tyxColor red = home->getDateLabel().getForeground();
    // Comparing the three components as vectors makes a mismatch print the numbers.
    EXPECT_EQ(std::vector<int>({red.red, red.green, red.blue}), std::vector<int>({128, 0, 0}));

    std::vector<std::string> entries;
    // Separators take part as "-", so the grouping of the commands is pinned down along with their
    // order, keys and captions.
    for (const tyxButtonMenu::Item& item : home->getCommandMenu().getItems())
        entries.push_back(item.isSeparator ? "-" : item.key.toUtf8() + "=" + item.caption.toUtf8());
    EXPECT_EQ(entries, (std::vector<std::string>{"Delivery=New Delivery Order", "Pickup=New Pickup Order", "-",
                                                 "EditOrder=Edit Selected Order", "-", "Reservation=Reservations"}));

    tyxGridMemory& list = home->getOrderList();
    EXPECT_EQ(list.getCaption().toUtf8(), "U N - S E T T L L E D    O R D E R S");
    ASSERT_EQ(list.getColumnCount(), 4);
    std::vector<std::string> columns;
    for (int i = 0; i < list.getColumnCount(); ++i) {
        const tyxGridColumn* column = list.getColumn(i);
        // A hidden column is marked in the text. The orderid column must exist although users
        // don't see it, because the edit command takes the order's key from it.
        columns.push_back(column->name.toUtf8() + "=" + column->caption.toUtf8() + (column->visible ? "" : " hidden"));
    }
    EXPECT_EQ(columns, (std::vector<std::string>{"orderno=Order Number", "OrderType=Order Type",
                                                 "OrderStatus=Status", "orderid=OrderID hidden"}));

    // The floor plan beside the list and the commands, the header over all three.
    const tyxRect tiles = home->getTableTiles().getBounds();
    const tyxRect listBounds = list.getBounds();
    const tyxRect menu = home->getCommandMenu().getBounds();
    EXPECT_GT(tiles.width, 0);
    EXPECT_LE(listBounds.width, 450);
    EXPECT_GT(listBounds.x, tiles.x);
    // From left to right: floor plan, list, commands. The list may shrink but not exceed 450,
    // while the command menu has a fixed width of 170.
    EXPECT_GT(menu.x, listBounds.x + listBounds.width);
    EXPECT_EQ(menu.width, 170);
    EXPECT_GT(tiles.y, home->getDateLabel().getBounds().y);
    // The right-hand side is the list's last pixel row. For a list at y 100 with height 500 that
    // is 599, so a button starting at 600, directly below, passes.
    EXPECT_GT(home->getRefreshButton().getBounds().y, listBounds.y + listBounds.height - 1);

    // Added only now so that the picture has rows to show. The second showTables is needed because
    // the list was loaded before these orders existed.
    addOrder("1001", "DineIn", "New", "20260101100000000");
    addOrder("1002", "Delivery", "New", "20260101110000000");
    home->showTables();
    frameHost->paintNow();
    const std::string folderName = screenshotFolder();
    std::error_code ignored;
    std::filesystem::create_directories(folderName, ignored);
    EXPECT_TRUE(native::writeWindowPng(frameHost->getHandle(), folderName + "/restaurant-tables-card.png"));
}

TEST_F(RestaurantHome, OnlyOrdersStillNewAreListedOldestChangeFirst)
{
    EXPECT_TRUE(listed().empty()) << "an empty shop lists nothing";
    // The rows are inserted out of order on purpose. Those that must be left out carry the older
    // change times, so a wrong filter would put them at the top of the list.
    addOrder("1003", "DineIn", "New", "20260102120000000");
    addOrder("1001", "Pickup", "Settled", "20260101090000000");
    addOrder("1002", "Delivery", "New", "20260101100000000");
    addOrder("1004", "Pickup", "Voided", "20260101080000000");
    // The status is compared with its case, so "new" is not "New". The following row makes the
    // same point for an empty status.
    addOrder("1005", "DineIn", "new", "20260101070000000");
    addOrder("1006", "Pickup", "", "20260101060000000");
    EXPECT_TRUE(listed().empty()) << "built before the orders came";

    press(u"DineIn");
    EXPECT_EQ(card(), "TableLayout");
    // 1002 was changed on 1 January and 1003 on 2 January, so 1002 comes first although it was
    // inserted later.
    EXPECT_EQ(listed(), (std::vector<std::string>{"1002|Delivery|New|O-1002", "1003|DineIn|New|O-1003"}));

    // A failed query leaves the list empty without a word.
    exec("ALTER TABLE OrderHeader RENAME TO OrderHeaderAway");
    // The table has been renamed, so the query fails. The list held two rows a moment ago, which
    // makes the empty result proof that old rows are cleared before or despite the failure.
    home->loadOrderList();
    EXPECT_TRUE(listed().empty());
    exec("ALTER TABLE OrderHeaderAway RENAME TO OrderHeader");
    // Neither an answered box nor an unanswered one may have appeared: the failure is silent.
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(unansweredBoxes.empty());
}

TEST_F(RestaurantHome, EveryMainMenuActionOpensItsScreenAndLeavesItsCard)
{
    const tyxString ann = addCustomer(u"Ann", u"Lee");
    addOrder("2001", "Pickup", "New", "20260101100000000");
    // A voided order is missing from the un-settled list, yet the search dialog can still open it;
    // the pick order case below depends on that.
    const tyxString voided = addOrder("2002", "Delivery", "Voided", "20260101110000000");
    struct Case {
        const char* name;
        const char16_t* action;
        std::vector<Step> script;
        std::string card;
        std::string orderType;    // the embedded order's, checked when not empty
        std::string orderNumber;  // the embedded order's number, checked when not empty
        std::string customer;     // the embedded order's customer, checked when not empty
        std::vector<std::string> boxes;
    };
    const std::string hint = "Enter the order number you wish to view/edit";
    std::vector<Case> cases;
    // An empty script means that no dialog is expected on the way to the card.
    cases.push_back({"dine-in", u"DineIn", {}, "TableLayout", "", "", "", {}});
    cases.push_back({"delivery cancelled", u"Delivery", {pickCustomer(false, u"")}, "Home", "", "", "", {}});
    cases.push_back({"delivery", u"Delivery", {pickCustomer(false, ann)}, "Order", "Delivery", "", ann.toUtf8(), {}});
    cases.push_back({"pickup", u"Pickup", {pickWalkIn()}, "Order", "Pickup", "", walkIn.toUtf8(), {}});
    // The bar tab button starts an order of type "Pickup", so the type alone does not distinguish
    // it from the pickup button's order.
    cases.push_back({"bar tab", u"BarTab", {pickWalkIn()}, "Order", "Pickup", "", walkIn.toUtf8(), {}});
    cases.push_back({"edit order cancelled", u"EditOrder", {answer(hint, u"2001", false)}, "Home", "", "", "", {}});
    // Blanks count as no number. The dashboard stays at home without a message, unlike an unknown
    // number, which moves to the order card and shows an error.
    cases.push_back({"edit order empty", u"EditOrder", {answer(hint, u"  ")}, "Home", "", "", "", {}});
    cases.push_back({"edit order", u"EditOrder", {answer(hint, u"2001")}, "Order", "Pickup", "2001", "", {}});
    cases.push_back({"edit order unknown", u"EditOrder", {answer(hint, u"9999")}, "Order", "", "", "",
                     {"The order number you have entered is invalid: Unable to retrieve order number 9999"}});
    cases.push_back({"pick order cancelled", u"PickOrder", {with<OrderSearchDialog>([](OrderSearchDialog& d) {
                                                                 d.finishWithSelection(0, u"", u"");
                                                             })},
                     "Home", "", "", "", {}});
    // The order is found by the key handed back, and the test then checks the number 2002 on the
    // loaded order.
    cases.push_back({"pick order", u"PickOrder", {with<OrderSearchDialog>([voided](OrderSearchDialog& d) {
                                                       d.finishWithSelection(1, voided, u"2002");
                                                   })},
                     "Order", "Delivery", "2002", "", {}});
    // No dialog is scripted because the refusal has to come before the entry dialog opens.
    cases.push_back({"tips without a login", u"ReportCashTips", {}, "Home", "", "", "",
                     {": You must be logged in with your employee credentials in order to report your cash tips"}});
    cases.push_back({"expense cancelled", u"Expenses", {cancel<tyxDialog>("Expense Entry")}, "Home", "", "", "", {}});
    cases.push_back({"clock in", u"ClockIn", {cancel<App_ClockCardDialog>("Clocking In...")}, "Home", "", "", "", {}});
    cases.push_back(
        {"clock out", u"ClockOut", {cancel<App_ClockCardDialog>("Clocking Out...")}, "Home", "", "", "", {}});
    cases.push_back({"start shift", u"StartShift", {cancel<App_StartCashierShiftDialog>("Start Cashier Shift")},
                     "Home", "", "", "", {}});
    cases.push_back({"close shift", u"CloseShift", {cancel<App_CloseCashierShiftDialog>("Shift Closing")}, "Home",
                     "", "", "", {}});
    // Taken by non-const reference because each script is moved into press and is used up by the
    // run.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record of boxes accumulates, so it is emptied before each case to compare that
        // case's boxes alone.
        shown.clear();
        press(c.action, std::move(c.script));
        EXPECT_EQ(card(), c.card);
        EXPECT_EQ(shown, c.boxes);
        const OrderRecord& order = home->getSale().getOrder();
        if (!c.orderType.empty()) {
            EXPECT_EQ(home->getSale().getOrderType().toUtf8(), c.orderType);
        }
        if (!c.orderNumber.empty()) {
            EXPECT_EQ(order.NativeID.toUtf8(), c.orderNumber);
        }
        if (!c.customer.empty()) {
            EXPECT_EQ(home->getSale().getCustomerId().toUtf8(), c.customer);
        }
    }
    // Names are compared ignoring case; the menu's names from any other source do nothing.
    home->showHome();
    // The right source with another letter case works. The two calls after it fail on one
    // condition each: a known name from the wrong source, and an unknown name from the right one.
    send(home->getMainMenu().getId(), u"dinein");
    EXPECT_EQ(card(), "TableLayout");
    home->showHome();
    send(home->getDateLabel().getId(), u"DineIn");
    send(home->getMainMenu().getId(), u"NoSuchAction");
    EXPECT_EQ(card(), "Home");
    EXPECT_TRUE(unansweredBoxes.empty());
}

// A delivery needs an address: its New Customer form is the long one; a pickup's the short one.
TEST_F(RestaurantHome, ANewCustomerOfADeliveryGivesAnAddressAndOfAPickupOnlyAName)
{
    struct Case {
        const char16_t* action;
        std::vector<std::u16string> answers;
        std::string orderType;
        std::string stored;
    };
    // The number of answers doubles as the expected number of form rows: five for a delivery,
    // three for a pickup. The pickup leaves both address columns empty, hence the run of bars in
    // "Cy|Fox|||555-0103".
    const Case cases[] = {
        {u"Delivery", {u"Bo", u"Ray", u"1 Main St", u"Salem, OR", u"555-0102"}, "Delivery",
         "Bo|Ray|1 Main St|Salem, OR|555-0102"},
        {u"Pickup", {u"Cy", u"Fox", u"555-0103"}, "Pickup", "Cy|Fox|||555-0103"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orderType);
        std::size_t rowsShown = 0;
        // Two dialogs follow one another, so there are two steps: the first asks the picker for a
        // new customer, the second fills the form that opens from it.
        press(c.action, {with<Customers>([](Customers& d) { d.onCustomButton(u"NewCustomer"); }),
                         [&c, &rowsShown](tyxWindow& w, native::WindowHandle h) {
                             auto* form = dynamic_cast<tyxMultipleInputDialog*>(&w);
                             ASSERT_NE(form, nullptr) << "no quick-add form";
                             rowsShown = static_cast<std::size_t>(form->getRowCount());
                             // Bounded by both counts, so a form of unexpected length neither
                             // overruns the answers nor reads a missing row. The mismatch is then
                             // reported by the comparison of rowsShown.
                             for (int i = 0; i < form->getRowCount() && i < static_cast<int>(c.answers.size()); ++i)
                                 form->getRow(i)->field.setText(c.answers[static_cast<std::size_t>(i)].c_str());
                             // A real click on OK runs the form's own acceptance, including
                             // whatever it does with the typed values before closing.
                             clickAt(h, form->getOkButton().getBounds());
                         }});
        EXPECT_EQ(rowsShown, c.answers.size());
        EXPECT_EQ(card(), "Order");
        EXPECT_EQ(home->getSale().getOrderType().toUtf8(), c.orderType);
        const std::string customer = home->getSale().getCustomerId().toUtf8();
        // Looked up by the customer id held by the order, so this shows both that the customer was
        // stored and that the new order belongs to that customer.
        EXPECT_EQ(single("SELECT FirstName, LastName, AddressLine1, AddressLine2, Telephone FROM Customer WHERE "
                         "tyxuid = '" + customer + "'"),
                  c.stored);
    }
    // The streamed text is evaluated only when the expectation fails, so front() is never called
    // on an empty vector.
    EXPECT_TRUE(shown.empty()) << shown.front();
}

TEST_F(RestaurantHome, TipAndExpenseFailuresAreShownOnlyWhenTheySayWhy)
{
    EmployeeRecord cashier;
    cashier.FirstName = u"Cas";
    cashier.LastName = u"Hier";
    cashier.UserName = u"cas";
    cashier.setPassword(u"pw");
    tyxString error;
    ASSERT_EQ(cashier.save(error), 1) << error.toUtf8();
    // Reporting tips is refused without a login, so an employee is stored and logged in first;
    // otherwise the tip dialog would never open.
    theApplication().setCurrentUser(cashier.getUid(), u"cas", u"pw");
    // The expense dialog's payment type box has to offer "Petty cash" for fillExpense to select
    // it, so the method must exist before the dialog is opened.
    exec("INSERT INTO PaymentMethod (tyxuid, isactive, Name, PaymentType) VALUES ('M1', 'Y', 'Petty cash', 'Cash')");
    // The triggers make the database itself refuse the insert with a recognisable text. The
    // entries are otherwise complete, so the refusal comes from the database and not from the
    // form's checks.
    exec("CREATE TRIGGER tipsClosed BEFORE INSERT ON CashTip BEGIN SELECT RAISE(ABORT, 'tips are closed'); END");
    exec("CREATE TRIGGER expensesClosed BEFORE INSERT ON Expense BEGIN SELECT RAISE(ABORT, 'expenses are closed'); "
         "END");
    const tyxString today = todayYYYYMMDD();
    using Tip = App_CashTipEntryDialog;
    using Expense = App_ExpenseEntryDialog;
    // Only fills the fields and leaves the dialog open; the click step that follows in the script
    // acts on the same dialog.
    auto fillTip = with<Tip>([today](Tip& d) {
        d.setReportedDate(today);
        d.getAmountField().setText(u"5.00");
    });
    auto fillExpense = with<Expense>([today](Expense& d) {
        d.setPaymentDate(today);
        d.getPaidToNameField().setText(u"Window cleaner");
        EXPECT_TRUE(d.getPaymentTypeBox().setSelectedText(u"Petty cash"));
        d.getAmountField().setText(u"20");
    });
    struct Case {
        const char* name;
        const char16_t* action;
        std::vector<Step> script;
        const char* box; // the part of the one box expected, or none
    };
    std::vector<Case> cases;
    cases.push_back({"tip cancelled", u"ReportCashTips",
                     {click<Tip>([](Tip& d) -> const tyxButton& { return d.getCancelButton(); })}, nullptr});
    cases.push_back({"tip refused by the database", u"ReportCashTips",
                     {fillTip, click<Tip>([](Tip& d) -> const tyxButton& { return d.getOkButton(); })},
                     "tips are closed"});
    cases.push_back({"expense cancelled", u"Expenses",
                     {click<Expense>([](Expense& d) -> const tyxButton& { return d.getCancelButton(); })}, nullptr});
    cases.push_back({"expense refused by the database", u"Expenses",
                     {fillExpense, click<Expense>([](Expense& d) -> const tyxButton& { return d.getOkButton(); })},
                     "expenses are closed"});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        press(c.action, std::move(c.script));
        EXPECT_EQ(card(), "Home");
        // A cancelled dialog reports nothing, so no box may appear and there is no text to
        // examine.
        if (c.box == nullptr) {
            EXPECT_TRUE(shown.empty()) << shown.front();
            continue;
        }
        ASSERT_EQ(shown.size(), 1U);
        // rfind with position 0 can match only at the start, so this is a test for the prefix. The
        // next line looks for the trigger's own text, which must survive into the message.
        EXPECT_EQ(shown[0].rfind(": Error adding entry to the database: ", 0), 0U) << shown[0];
        EXPECT_NE(shown[0].find(c.box), std::string::npos) << shown[0];
    }
    // The refused and the cancelled entries must both leave their tables empty.
    EXPECT_EQ(single("SELECT count(*) FROM CashTip"), "0");
    EXPECT_EQ(single("SELECT count(*) FROM Expense"), "0");
}

TEST_F(RestaurantHome, TheDrawerOpensOnlyForAReason)
{
    // Plays the part of the serial port, so the bytes the application sends to the drawer can be
    // read back.
    PseudoTerminal line;
    ASSERT_TRUE(line.ready());
    tyxIniFile settings;
    settings.load(theApplication().getSettingsPath());
    // Maps the name COM2 to the pseudo terminal's device path. It is saved to the application's
    // settings file because the drawer code, not this object, has to find it.
    settings.setValue(u"CashDrawer", u"COM2", fromUtf8(line.devicePath()));
    ASSERT_TRUE(settings.saveAs(theApplication().getSettingsPath(), true));
    // The comma-separated list configured here is what the successful case expects on the line, as
    // five separate byte values.
    ASSERT_TRUE(writeCashDrawerSettings(false, u"COM2", u"Serial Port", u"27,112,0,25,250", u"", true, true));
    // The name matters as well as the login: the log entry for an opened drawer must contain
    // "Ann".
    theApplication().setCurrentUser(u"E7", u"Ann", u"pw");
    const std::string title = "Enter a Reason";
    struct Case {
        const char* name;
        Step answered;
        std::vector<std::string> boxes;
        std::vector<unsigned char> bytes;
        const char* logged; // the reason in the log's last line, or none
    };
    // Cancelling is silent, while accepting an empty or blank reason is answered with a message.
    // In all three the line stays quiet and the log unchanged; only a real reason opens the
    // drawer.
    const Case cases[] = {
        {"cancelled", answer(title, u"change", false), {}, {}, nullptr},
        {"no reason", answer(title, u""), {": You must enter a reason for manually opening the cash drawer"}, {}, nullptr},
        {"only blanks", answer(title, u"   "), {": You must enter a reason for manually opening the cash drawer"}, {},
         nullptr},
        {"a reason", answer(title, u"change for a fifty"), {}, {27, 112, 0, 25, 250}, "change for a fifty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        const std::string logBefore = drawerLog();
        // This step checks the wording of the prompt first and then passes the same window on to
        // the case's own answer, which checks the title and closes it.
        press(u"CashDrawer", {[&c](tyxWindow& w, native::WindowHandle h) {
                  auto* prompt = dynamic_cast<Ask*>(&w);
                  ASSERT_NE(prompt, nullptr);
                  bool asks = false;
                  // The prompt text is an ordinary label among the panel's children, so the search
                  // goes by type and text and not by position.
                  for (const tyxComponent* child : prompt->getContentPanel()->getChildren())
                      if (const auto* label = dynamic_cast<const tyxLabel*>(child))
                          asks = asks || label->getText() == u"Please enter the reason for opening the cash drawer:";
                  EXPECT_TRUE(asks) << "the prompt";
                  c.answered(w, h);
              }});
        EXPECT_EQ(card(), "Home");
        EXPECT_EQ(shown, c.boxes);
        EXPECT_EQ(line.received(), c.bytes);
        const std::string log = drawerLog();
        if (c.logged == nullptr) {
            EXPECT_EQ(log, logBefore) << "nothing opened, nothing logged";
        } else {
            // The log is appended to, so cutting off its former length leaves just what this press
            // wrote. A reason logged earlier cannot satisfy the check.
            EXPECT_NE(log.substr(logBefore.size()).find(c.logged), std::string::npos) << log;
            EXPECT_NE(log.substr(logBefore.size()).find("Ann"), std::string::npos) << log;
        }
    }
}

TEST_F(RestaurantHome, TheOrderCardGoesHomeOnlyAfterASaveOrWhenLeavingIsAllowed)
{
    const tyxString sku = addProduct();
    // Leaves the order card with one product line, which makes the order dirty. The assertions end
    // only this lambda, not the test that calls it.
    auto startPickup = [this, sku] {
        press(u"Pickup", {pickWalkIn()});
        ASSERT_EQ(card(), "Order");
        ASSERT_EQ(home->getSale().addProductBySku(sku, 1), 1);
    };

    // Cancel on a clean order goes home; on a changed one the panel asks first.
    press(u"Pickup", {pickWalkIn()});
    // A customer alone does not make the order dirty, so no answer is queued and no question may
    // appear.
    clickButton(home->getCancelButton());
    EXPECT_EQ(card(), "Home");
    EXPECT_TRUE(shown.empty());

    startPickup();
    // Answers are queued before the click because the question is modal and is asked while the
    // click is being handled.
    native::pushModalAnswer({2, ""}); // "Save changes to the current order?" No
    clickButton(home->getCancelButton());
    EXPECT_EQ(card(), "Home");
    EXPECT_EQ(home->getSale().isDirty(), 1) << "the unsaved order stays in the panel";
    EXPECT_EQ(home->getSale().getOrderLines().getLineCount(), 1);
    // Answering No skips saving without discarding the work: the line is still in the panel, and
    // nothing has reached the database.
    EXPECT_EQ(single("SELECT count(*) FROM OrderHeader"), "0");
    // The next start asks the panel's own question (No again) and begins afresh.
    native::pushModalAnswer({2, ""});
    press(u"Delivery", {pickCustomer(false, walkIn)});
    // The queued answer was used up, so the question really was asked. A start that silently
    // dropped the old order would leave one pending.
    EXPECT_EQ(native::pendingModalAnswers(), 0) << "the question was asked";
    EXPECT_EQ(card(), "Order");
    EXPECT_EQ(home->getSale().getOrderLines().getLineCount(), 0);
    EXPECT_EQ(home->getSale().isDirty(), 0);

    // A refused save keeps the card, whether by Save or by the question's Yes.
    exec("CREATE TRIGGER ordersClosed BEFORE INSERT ON OrderHeader BEGIN SELECT RAISE(ABORT, 'orders are closed'); "
         "END");
    struct Refusal {
        const char* name;
        tyxButton* button;
        bool askedFirst;
    };
    // Makes the new delivery order dirty, so that there is something to save and Cancel has a
    // reason to ask.
    ASSERT_EQ(home->getSale().addProductBySku(sku, 1), 1);
    // The sequence works because the first refusal leaves the order dirty, so Cancel in the second
    // case still raises its question.
    for (const Refusal& r : {Refusal{"save", &home->getSaveButton(), false},
                             Refusal{"cancel then yes", &home->getCancelButton(), true}}) {
        SCOPED_TRACE(r.name);
        shown.clear();
        // Save asks nothing, so an answer queued for it would be left over and taken by a later
        // question. Here 1 stands for Yes.
        if (r.askedFirst)
            native::pushModalAnswer({1, ""});
        clickButton(*r.button);
        EXPECT_EQ(card(), "Order");
        const std::vector<std::string> boxes = withoutKitchenTicket();
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_NE(boxes[0].find("orders are closed"), std::string::npos) << boxes[0];
    }
    // The order in the panel survived both refusals, so the same order can now be saved without
    // being entered again.
    exec("DROP TRIGGER ordersClosed");

    // A save that works goes home; the order is un-settled and listed.
    shown.clear();
    clickButton(home->getSaveButton());
    EXPECT_EQ(card(), "Home");
    EXPECT_TRUE(withoutKitchenTicket().empty()) << withoutKitchenTicket().front();
    const std::string number = home->getSale().getOrderNumber().toUtf8();
    const std::string key = home->getSale().getOrderUid().toUtf8();
    EXPECT_FALSE(key.empty());
    // The whole row is compared with the panel's number and key, so the panel must have taken over
    // what was stored. The type is Delivery because the earlier pickup was abandoned unsaved.
    EXPECT_EQ(single("SELECT NativeID, tyxuid, OrderType, OrderStatus, CustomerID FROM OrderHeader"),
              number + "|" + key + "|Delivery|New|" + walkIn.toUtf8());
    press(u"DineIn");
    EXPECT_EQ(listed(), std::vector<std::string>{number + "|Delivery|New|" + key});
}

TEST_F(RestaurantHome, TheCommandMenuRunsItsScreensInDialogsAndReloadsTheList)
{
    // The list selects the row added last; only an empty list has no selection.
    choose(u"EditOrder");
    // With nothing selected the command has no order to open. No script was given, so no dialog is
    // expected either.
    EXPECT_EQ(card(), "TableLayout");
    const tyxString ann = addCustomer(u"Ann", u"Lee");
    const tyxString first = addOrder("3001", "Pickup", "New", "20260101100000000");
    // Another station's order, stored while the dialog is open.
    auto checkOrder = [this](const char* type, tyxString customer) {
        // Checks the order inside the dialog, then stores order 3009 before closing. Since 3009
        // was not there when the dialog opened, finding it in the list afterwards proves a reload
        // after closing.
        return with<App_SaleDialog>([this, type, customer](App_SaleDialog& d) {
            EXPECT_EQ(d.getSale().getOrderType().toUtf8(), type);
            EXPECT_EQ(d.getSale().getCustomerId(), customer);
            EXPECT_FALSE(offersOrderLookup(d.getSale()));
            addOrder("3009", "DineIn", "New", "20260101110000000");
            d.closeUnchanged();
        });
    };
    struct Case {
        const char* name;
        const char16_t* key;
        std::vector<Step> script;
        // False for the cases whose script never stores 3009: the cancelled picker does not get as
        // far as the order dialog, and the reservations step only closes its window.
        bool reloaded; // the order stored meanwhile is listed after
    };
    std::vector<Case> cases;
    cases.push_back({"delivery cancelled", u"Delivery", {pickCustomer(false, u"")}, false});
    cases.push_back({"delivery", u"Delivery", {pickCustomer(false, ann), checkOrder("Delivery", ann)}, true});
    cases.push_back({"pickup", u"Pickup", {pickWalkIn(), checkOrder("Pickup", walkIn)}, true});
    cases.push_back({"reservations", u"Reservation",
                     {[](tyxWindow& w, native::WindowHandle h) {
                         ASSERT_NE(dynamic_cast<App_ReservationsDialog*>(&w), nullptr);
                         native::Message close;
                         close.code = native::MessageCode::close;
                         // Posted, not handled on the spot, so this step returns first and the
                         // dialog closes from its own message loop.
                         native::postMessage(h, close);
                     }},
                     false});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case that stores 3009 uses the same key, so the old row has to go first. showTables
        // then reloads the list without it, giving every case the same starting point.
        exec("DELETE FROM OrderHeader WHERE tyxuid = 'O-3009'");
        home->showTables();
        shown.clear();
        choose(c.key, std::move(c.script));
        EXPECT_EQ(card(), "TableLayout");
        EXPECT_TRUE(shown.empty()) << shown.front();
        std::vector<std::string> expected = {"3001|Pickup|New|O-3001"};
        if (c.reloaded)
            expected.push_back("3009|DineIn|New|O-3009");
        // 3001 was changed at ten and 3009 at eleven, so the new order comes second.
        EXPECT_EQ(listed(), expected);
    }

    // With a selected row: that order in the dialog, then the list reloaded.
    home->showTables();
    ASSERT_TRUE(home->getOrderList().setSelectedRow(0));
    choose(u"EditOrder", {with<App_SaleDialog>([this, first](App_SaleDialog& d) {
               // The dialog must load the order of the selected row by its key, not start a new
               // one.
               EXPECT_EQ(d.getSale().getOrderUid(), first);
               EXPECT_FALSE(offersOrderLookup(d.getSale()));
               addOrder("3010", "Pickup", "New", "20260101120000000");
               d.closeUnchanged();
           })});
    // The two rows are 3001 and 3010, the latter stored while the dialog was open.
    EXPECT_EQ(listed().size(), 2U) << "reloaded after the dialog";
    // A selected row whose key cell is empty opens nothing.
    ASSERT_TRUE(home->getOrderList().setSelectedRow(0));
    // Only the grid's cell is blanked; the order stays in the database. The tables card is already
    // showing, so choose does not reload the list and the blank key is what the command meets.
    ASSERT_TRUE(home->getOrderList().setCellText(0, u"orderid", u""));
    choose(u"EditOrder");
    EXPECT_EQ(card(), "TableLayout");
}

TEST_F(RestaurantHome, ADoubleClickOnTheListOpensThatOrderAndRefreshesTheCard)
{
    addOrder("4001", "Pickup", "New", "20260101100000000");
    const tyxString second = addOrder("4002", "Delivery", "New", "20260101110000000");
    press(u"DineIn");
    frameHost->paintNow();
    tyxRect secondRow;
    // The cell areas come from the last paint, so the rectangle is where row index 1, order 4002,
    // is really drawn. Using the second row shows that the clicked row is opened and not simply
    // the first.
    for (const tyxGridCellArea& area : home->getOrderList().getCellAreas())
        if (area.row == 1 && area.column == 0)
            secondRow = area.rect;
    ASSERT_GT(secondRow.width, 0) << "the list was painted";
    // The sequence is the one Windows delivers for a double click: down, up, double click, up. All
    // four are queued before draining, so the list sees an ordinary first click before the double
    // one.
    auto doubleClick = [this, secondRow](tyxFrame&) {
        post(native::MessageCode::leftButtonDown, secondRow);
        post(native::MessageCode::leftButtonUp, secondRow);
        post(native::MessageCode::leftButtonDoubleClick, secondRow);
        post(native::MessageCode::leftButtonUp, secondRow);
        drain();
    };
    std::string openedTitle;
    run({with<App_SaleDialog>([this, second](App_SaleDialog& d) {
            EXPECT_EQ(d.getSale().getOrderUid(), second);
            EXPECT_FALSE(offersOrderLookup(d.getSale()));
            // Settles the other order while the dialog is open. A refreshed list must drop 4001
            // and keep 4002; a stale one would still show both.
            exec("UPDATE OrderHeader SET OrderStatus = 'Settled' WHERE tyxuid = 'O-4001'");
            d.closeUnchanged();
        })},
        doubleClick);
    EXPECT_EQ(card(), "TableLayout");
    EXPECT_EQ(listed(), (std::vector<std::string>{"4002|Delivery|New|O-4002"})) << "refreshed after the dialog";

    // A double click from any other source opens nothing.
    MouseEvent elsewhere;
    // The event is a proper double click in its count; only the source differs, so the source is
    // what must stop it.
    elsewhere.sourceId = home->getCommandMenu().getId();
    elsewhere.clickCount = 2;
    home->mouseEvent(elsewhere);
    EXPECT_TRUE(shown.empty());
}

TEST_F(RestaurantHome, RefreshReloadsTheListButNotTheTiles)
{
    press(u"DineIn");
    const std::size_t tilesBefore = home->getTableTiles().getIcons().size();
    addOrder("5001", "Pickup", "New", "20260101100000000");
    exec("INSERT INTO FloorLayoutItem (tyxuid, isactive, Name, ActionName, StartRow, StartColumn, RowSpan, ColumnSpan, "
         "Status) VALUES ('T1', 'Y', 'Table 1', 'T1', 0, 0, 1, 1, 'Available')");
    // Storing an order does not change the list by itself; it takes the button.
    EXPECT_TRUE(listed().empty());
    clickButton(home->getRefreshButton());
    EXPECT_EQ(card(), "TableLayout");
    EXPECT_EQ(listed(), (std::vector<std::string>{"5001|Pickup|New|O-5001"}));
    // The new floor item was inserted before the click, so an unchanged count shows that this
    // button leaves the tiles alone.
    EXPECT_EQ(home->getTableTiles().getIcons().size(), tilesBefore) << "the tiles wait for the next refresh";
}

TEST_F(RestaurantHome, TheHomeDashboardPlacesItAndMainMenuGoesBackHome)
{
    // Built after the fixture has set the restaurant edition, which decides the dashboard placed
    // in it. The fixture's own dashboard plays no part in this test.
    App_CustomerDashboard customerHome;
    // A borrowed pointer into customerHome, used only while that object is alive.
    auto* placed = dynamic_cast<App_Dashboard_Restaurant*>(customerHome.getCurrentDashboard());
    ASSERT_NE(placed, nullptr) << "the restaurant slot is the restaurant edition's dashboard";
    placed->showTables();
    EXPECT_EQ(placed->getCards().getCurrentCardName().toUtf8(), "TableLayout");
    run({}, [&](tyxFrame&) {
        ActionEvent event;
        event.setId(App_CustomerDashboard::mainMenuCommand);
        // The main menu command is sent with the tool bar as its source, as if its button had been
        // pressed.
        event.setSourceId(customerHome.getToolBar().getId());
        customerHome.actionPerformed(event);
    });
    EXPECT_EQ(placed->getCards().getCurrentCardName().toUtf8(), "Home");

    // After a login the home dashboard shows the main menu again, wherever it was left.
    placed->showTables();
    // Called directly in place of a real login; the empty script means no dialog is expected to
    // need an answer.
    run({}, [&](tyxFrame&) { customerHome.checkInitialSetup(); });
    EXPECT_EQ(placed->getCards().getCurrentCardName().toUtf8(), "Home");
}

} // namespace
