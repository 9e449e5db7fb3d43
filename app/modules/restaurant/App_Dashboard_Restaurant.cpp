/*
 * Builds the three cards of the restaurant dashboard and routes the clicks made on them. The
 * constructor sets up the cards and already reads the tiles and the order list, so the database is
 * consulted before the first click. Button, menu and tile events all arrive in actionPerformed,
 * which tells them apart by source and then by action name; double clicks on the list arrive in
 * mouseEvent. Orders are entered either in a modal dialog, after which the list is read again, or
 * in the one embedded sale panel, which keeps its order when the user goes home.
 */
#include "app/modules/restaurant/App_Dashboard_Restaurant.h"

#include "app/dashboards/HomeHeading.h"
#include "app/modules/restaurant/App_ReservationsDialog.h"
#include "app/records/OrderRecord.h"
#include "app/sales/App_CashTips.h"
#include "app/sales/App_CloseCashierShiftDialog.h"
#include "app/sales/App_Expenses.h"
#include "app/sales/App_SaleDialog.h"
#include "app/sales/App_StartCashierShiftDialog.h"
#include "app/sales/CashDrawer.h"
#include "app/search/CustomerSearchDialog.h"
#include "app/search/OrderSearchDialog.h"
#include "app/shell/App_ClockCardDialog.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/ReadOnlyCursor.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/ValueDialogs.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxPaintPause.h"

namespace {

constexpr int fill = tyxFormLayout::fill;
constexpr int alignLeft = 0;
constexpr int alignCentre = 1;
constexpr int textColumn = 1;

// These names are the keys of the card panel: the name given to showCard has to be one that
// createCards registered with addCard.
constexpr const char16_t* homeCard = u"Home";
constexpr const char16_t* tablesCard = u"TableLayout";
constexpr const char16_t* orderCard = u"Order";

// The id is what runMainMenu compares the action name with, so a new entry here also needs a
// branch there; without one its click does nothing.
struct MenuButton {
    const char16_t* id;
    const char16_t* caption;
    const char16_t* picture;
};
// Buttons are added in this order. The thirteen entries fit the grid of 4 columns by 4 rows set in
// buildHomeCard, with three cells to spare.
constexpr MenuButton mainMenuButtons[] = {
    {u"DineIn", u"Dine-in", u"dineinorder.gif"},
    {u"Delivery", u"Delivery", u"deliveryorder.gif"},
    {u"Pickup", u"Pickup", u"pickuporder.gif"},
    {u"BarTab", u"Bar Tab", u"barorder.gif"},
    {u"EditOrder", u"Edit Order", u"edit.gif"},
    {u"PickOrder", u"Pick Order", u"select.gif"},
    {u"ReportCashTips", u"Report Cash Tips", u"cashtips.gif"},
    {u"Expenses", u"Expenses", u"expenses.gif"},
    {u"CashDrawer", u"Open Cash Drawer", u"opencashdrawer.gif"},
    {u"ClockIn", u"Clock In", u"clockin.gif"},
    {u"ClockOut", u"Clock Out", u"clockout.gif"},
    {u"StartShift", u"Start Shift", u"startshift.gif"},
    {u"CloseShift", u"Close Shift", u"closeshift.gif"},
};

// The name is the key by which cells are written in loadOrderList and read back in
// openSelectedOrder, so renaming a column means changing those calls as well.
struct ListColumn {
    const char16_t* name;
    const char16_t* caption;
    int weight;
    bool visible;
};
// orderid carries the order's key for the double click; it is never shown.
constexpr ListColumn orderListColumns[] = {
    {u"orderno", u"Order Number", 2, true},
    {u"OrderType", u"Order Type", 1, true},
    {u"OrderStatus", u"Status", 1, true},
    {u"orderid", u"OrderID", 2, false},
};

// Ends in a colon and a blank because reportTip and addExpense append the error text directly.
constexpr const char16_t* entryFailure = u"Error adding entry to the database: ";

} // namespace

App_Dashboard_Restaurant::App_Dashboard_Restaurant() { createCards(); }

App_Dashboard_Restaurant::~App_Dashboard_Restaurant() = default;

void App_Dashboard_Restaurant::createCards()
{
    buildHomeCard();
    buildTablesCard();
    buildOrderCard();
    cards.addCard(homeCard, &homePanel);
    cards.addCard(tablesCard, &tablesPanel);
    cards.addCard(orderCard, &orderPanel);
    cards.showCard(homeCard, false);
    // The card panel is the single cell of the dashboard's own layout, so whichever card is
    // showing takes the whole area.
    tyxFormLayout().columns({fill}).rows({fill}).cells({{&cards, 0, 0}}).applyTo(*this);
}

void App_Dashboard_Restaurant::buildHomeCard()
{
    mainMenu.setTitle(u"Main Menu");
    mainMenu.setFont(12, 0);
    mainMenu.setMargins(30, 30);
    mainMenu.setColumnCount(4);
    mainMenu.setRowCount(4);
    mainMenu.setHorizontalGap(10);
    mainMenu.setVerticalGap(10);
    mainMenu.setMaxButtonWidth(300);
    mainMenu.setMaxButtonHeight(120);
    mainMenu.setImageTextLayout(1);
    // Caption comes before id in the call, the reverse of their order in the struct.
    for (const MenuButton& button : mainMenuButtons)
        mainMenu.addButton(button.caption, button.id, theApplication().getImagePath(button.picture),
                           defaultButtonColor(), defaultButtonTextColor());
    mainMenu.setActionHandler(this);
    tyxFormLayout().columns({fill}).rows({fill}).cells({{&mainMenu, 0, 0}}).applyTo(homePanel);
}

void App_Dashboard_Restaurant::buildTablesCard()
{
    refreshButton.setText(u"R E F R E S H");
    refreshButton.setImage(theApplication().getImagePath(u"refresh.gif"), 0);
    refreshButton.setActionHandler(this);
    // Set once: the date shown is the day the program started.
    setUpHomeDate(dateLabel, todayForDisplay());
    for (tyxLabel* label : {&tablesLabel, &hintLabel}) {
        label->setAlignment(alignCentre);
        label->setFont(u"Arial", 12, 1, 0);
    }
    tablesLabel.setText(u"Restaurant Tables");
    // Only a first text: the refresh() at the end of this method runs loadFloorTiles, which sets
    // the hint again according to whether it found tables.
    hintLabel.setText(u"Click or right-click a table to view the options");
    titleLabel.setText(u"Restaurant POS Software");
    titleLabel.setAlignment(alignLeft);
    titleLabel.setFont(u"Arial", 16, 1, 0);
    separator.setHorizontal(1);

    const tyxColor face = defaultButtonColor();
    const tyxColor text = defaultButtonTextColor();
    // The ids "Delivery", "Pickup" and "EditOrder" also exist in the main menu but act differently
    // there: from here the order opens in a dialog, from the main menu on the "Order" card.
    // actionPerformed therefore checks the source before the name.
    commandMenu.addItem(u"New Delivery Order", u"Delivery", tyxString(), face, text);
    commandMenu.addItem(u"New Pickup Order", u"Pickup", tyxString(), face, text);
    commandMenu.addSeparator();
    commandMenu.addItem(u"Edit Selected Order", u"EditOrder", tyxString(), face, text);
    commandMenu.addSeparator();
    commandMenu.addItem(u"Reservations", u"Reservation", tyxString(), face, text);
    commandMenu.setActionHandler(this);

    tableTiles.setColumnCount(10);
    tableTiles.setRowCount(8);
    tableTiles.setHorizontalGap(5);
    tableTiles.setVerticalGap(5);
    tableTiles.setShowCellOutlines(false);
    tableTiles.setDesignMode(false, nullptr);
    tableTiles.setHighlightSelection(true);
    tableTiles.setTileStyle(true);
    tableTiles.setActionHandler(this);

    // The hidden column is added like the others, so its cells can be filled and read by name
    // although the user never sees them.
    for (const ListColumn& column : orderListColumns)
        orderList.addColumn(column.name, column.caption, column.weight, alignLeft, false, textColumn, tyxString(), 9,
                            2, tyxColor(0, 0, 0), tyxColor(255, 255, 255), column.visible);
    // Spelled as the screen has always shown it.
    orderList.setCaption(u"U N - S E T T L L E D    O R D E R S");
    orderList.setRowNumbersVisible(false);
    orderList.setMouseHandler(this);

    // Cells are given as column, row, column span, row span. Column 2 is a gap of 5 before the
    // command menu in column 3, which starts at row 2 and spans 6 rows, down to the last row, 7.
    // Tiles and order list both cover rows 3 to 6, so they stay level.
    tyxFormLayout()
        .columns({fill})
        .fillColumn(450)
        .columns({5, 170})
        .rows({30, 15, 50, fill, 40, 40, 25, 25})
        .cells({{&headerPanel, 0, 0, 3, 1},
                {&separator, 0, 1, 3, 1},
                {&tablesLabel, 0, 2},
                {&tableTiles, 0, 3, 1, 4},
                {&hintLabel, 0, 7},
                {&orderList, 1, 3, 1, 4},
                {&refreshButton, 1, 7},
                {&commandMenu, 3, 2, 1, 6}})
        .applyTo(tablesPanel);
    tyxFormLayout()
        .columns({fill, 200})
        .rows({fill})
        .cells({{&titleLabel, 0, 0}, {&dateLabel, 1, 0}})
        .applyTo(headerPanel);
    // Built in every edition: the tiles and the list are read once, here.
    refresh();
}

void App_Dashboard_Restaurant::buildOrderCard()
{
    saveButton.setText(u"Save");
    saveButton.setActionHandler(this);
    cancelButton.setText(u"Cancel");
    cancelButton.setImage(theApplication().getImagePath(u"cancel.gif"), 0);
    cancelButton.setActionHandler(this);
    // The sale panel spans all three columns; the first column takes the spare width and so pushes
    // the two buttons to the right. Row 1 is a gap of 10 above them.
    tyxFormLayout()
        .columns({fill, 90, 90})
        .rows({fill, 10, 35})
        .cells({{&sale, 0, 0, 3, 1}, {&saveButton, 1, 2}, {&cancelButton, 2, 2}})
        .applyTo(orderPanel);
}

void App_Dashboard_Restaurant::showHome() { cards.showCard(homeCard); }

void App_Dashboard_Restaurant::refresh()
{
    loadFloorTiles();
    loadOrderList();
}

void App_Dashboard_Restaurant::showTables()
{
    // Read before the card is switched, so it comes up with current tables and orders.
    refresh();
    cards.showCard(tablesCard);
}

void App_Dashboard_Restaurant::loadOrderList()
{
    // Lasts until the method returns, by whichever exit, so the list is not repainted between
    // being emptied and being filled.
    tyxPaintPause pause(orderList);
    // Emptied before the database is looked at, so that no early return can leave outdated orders
    // on display.
    orderList.removeAllRows();
    IDatabase* db = theApplication().getDatabase();
    if (db == nullptr)
        return;
    ReadOnlyCursor cursor;
    // The status is bound to the placeholder; only the table name, which comes from the record
    // class, is joined into the text.
    if (!cursor.execute(db->getNativeConnection(), db->getDatabaseType(),
                        u"SELECT tyxuid, NativeID, OrderType, OrderStatus FROM " + OrderRecord::getTableName() +
                            u" WHERE OrderStatus = ? ORDER BY updatedatetime ASC",
                        {u"New"}))
        return;
    while (cursor.next()) {
        const tyxString status = cursor.getFieldValue(u"OrderStatus");
        // A server collation may match "new" or "NEW"; only "New" is un-settled.
        if (status != u"New")
            continue;
        const std::int64_t row = orderList.addRow();
        if (row < 0)
            break;
        // The key stored here is what openSelectedOrder hands to the dialog; the number in the
        // next column is only for the user to read.
        orderList.setCellText(row, u"orderid", cursor.getFieldValue(u"tyxuid"));
        orderList.setCellText(row, u"orderno", cursor.getFieldValue(u"NativeID"));
        orderList.setCellText(row, u"OrderType", cursor.getFieldValue(u"OrderType"));
        orderList.setCellText(row, u"OrderStatus", status);
    }
    cursor.close();
}

void App_Dashboard_Restaurant::newDeliveryOrder(bool inDialog) { startOrder(u"Delivery", inDialog); }

void App_Dashboard_Restaurant::newPickupOrder(bool inDialog) { startOrder(u"Pickup", inDialog); }

// Shared by both order types: the customer is chosen first, and without a choice no order is
// started. The type text is passed on unchanged to the dialog or the panel.
void App_Dashboard_Restaurant::startOrder(const tyxString& orderType, bool inDialog)
{
    // A delivery needs the address: the long quick-add form and no walk-in customer.
    const bool delivery = orderType == u"Delivery";
    // The last three arguments flip together with the type: a delivery passes 1, 0, 0, 1 and a
    // pickup 1, 1, 1, 0.
    CustomerSearchDialog search(1, delivery ? 0 : 1, delivery ? 0 : 1, delivery ? 1 : 0);
    search.showModal(this);
    tyxString customerKey, display;
    // Both tests are needed to go on: a result of 1 and a key that is not empty.
    if (search.getSelection(customerKey, display) != 1 || customerKey.isEmpty())
        return;
    if (inDialog) {
        App_SaleDialog dialog{tyxString()};
        dialog.hideOrderLookup();
        tyxString orderId;
        dialog.newOrder(this, orderType, orderId, customerKey);
        // Saved with "Save" and then closed is saved all the same.
        loadOrderList();
        return;
    }
    sale.startNewOrder(orderType, customerKey);
    cards.showCard(orderCard);
}

// One handler serves the menus, buttons and tiles. Names are compared only within the branch of
// their source, since the two menus share some of them.
void App_Dashboard_Restaurant::actionPerformed(ActionEvent& event)
{
    const std::int64_t source = event.sourceId;
    const tyxString& name = event.actionCommand;
    if (source == commandMenu.getId()) {
        if (name.equalsIgnoreCase(u"Reservation")) {
            App_ReservationsDialog reservations;
            reservations.showModal(this);
        } else if (name.equalsIgnoreCase(u"EditOrder")) {
            openSelectedOrder();
        } else if (name.equalsIgnoreCase(u"Delivery")) {
            newDeliveryOrder(true);
        } else if (name.equalsIgnoreCase(u"Pickup")) {
            newPickupOrder(true);
        }
    } else if (source == refreshButton.getId()) {
        // Reads the order list alone; the tiles keep what they show.
        loadOrderList();
    } else if (source == saveButton.getId()) {
        // Any result other than 1 leaves the "Order" card up, with the order still in front of the
        // user.
        if (sale.saveAndOfferPrint() == 1)
            showHome();
    } else if (source == cancelButton.getId()) {
        // The order stays in the panel: the next start asks the panel's own save question.
        if (sale.confirmSaveChanges() == 1)
            showHome();
    } else if (source == tableTiles.getId()) {
        // The whole event is passed on because the table service needs its click position for the
        // popup menus as well as the tile's key.
        onTableClicked(event);
    } else if (source == mainMenu.getId()) {
        runMainMenu(name);
    }
}

// Takes the first id that matches, ignoring case. Orders started here pass false and so use the
// embedded panel instead of a dialog.
void App_Dashboard_Restaurant::runMainMenu(const tyxString& name)
{
    if (name.equalsIgnoreCase(u"DineIn"))
        showTables();
    else if (name.equalsIgnoreCase(u"Delivery"))
        newDeliveryOrder(false);
    else if (name.equalsIgnoreCase(u"Pickup") || name.equalsIgnoreCase(u"BarTab"))
        newPickupOrder(false); // a bar tab is a pickup order
    else if (name.equalsIgnoreCase(u"EditOrder"))
        editOrderByNumber();
    else if (name.equalsIgnoreCase(u"PickOrder"))
        pickOrder();
    else if (name.equalsIgnoreCase(u"ReportCashTips"))
        reportTip();
    else if (name.equalsIgnoreCase(u"Expenses"))
        addExpense();
    else if (name.equalsIgnoreCase(u"CashDrawer"))
        openDrawer();
    else if (name.equalsIgnoreCase(u"ClockIn") || name.equalsIgnoreCase(u"ClockOut")) {
        // Both clock buttons share one dialog; 1 opens it for clocking in, 0 for clocking out.
        App_ClockCardDialog clockCard(name.equalsIgnoreCase(u"ClockIn") ? 1 : 0);
        clockCard.showModal(this);
    } else if (name.equalsIgnoreCase(u"StartShift")) {
        App_StartCashierShiftDialog shift;
        shift.showModal(this);
    } else if (name.equalsIgnoreCase(u"CloseShift")) {
        App_CloseCashierShiftDialog shift;
        shift.showModal(this);
    }
}

void App_Dashboard_Restaurant::editOrderByNumber()
{
    tyxString number;
    if (!askString(this, u"Order Number:", number, 0, u"Enter the order number you wish to view/edit", -1))
        return;
    number.trim();
    if (number.isEmpty())
        return;
    // A result other than 1 has two causes, an unknown number or a save refused for the order
    // already in the panel. The second lookup tells them apart: if the record is found, the number
    // was good and no message is added.
    if (sale.loadOrderByNativeId(number) != 1) {
        // The panel is silent about a number it does not know; a save it refused spoke already.
        OrderRecord found;
        if (found.loadByNativeId(number) != 1)
            showErrorMessage(u"Unable to retrieve order number " + number, u"The order number you have entered is invalid");
    }
    // Reached after a failed load too, so the card then shows whatever the panel holds.
    cards.showCard(orderCard);
}

void App_Dashboard_Restaurant::pickOrder()
{
    OrderSearchDialog search(true); // voided orders shown
    search.showModal(this);
    tyxString key, display;
    if (search.getSelection(key, display) != 1 || key.isEmpty())
        return;
    // The result is not examined; the card is shown either way.
    sale.loadOrder(key);
    cards.showCard(orderCard);
}

void App_Dashboard_Restaurant::reportTip()
{
    tyxString date, error;
    // A cancelled entry comes back without a text and is no failure.
    if (reportCashTip(this, date, error) != 1 && !error.isEmpty())
        showErrorMessage(entryFailure + error, tyxString());
}

void App_Dashboard_Restaurant::addExpense()
{
    tyxString date, error;
    if (!addExpenseEntry(this, date, error) && !error.isEmpty())
        showErrorMessage(entryFailure + error, tyxString());
}

void App_Dashboard_Restaurant::openDrawer()
{
    tyxString reason;
    if (!askString(this, u"Please enter the reason for opening the cash drawer:", reason, 0, u"Enter a Reason", -1))
        return;
    // Blanks are no reason: the log would show none.
    tyxString trimmed = reason;
    // trim() changes the string it is called on, hence the copy: a reason typed as " change " is
    // accepted and passed on with its blanks, while one of blanks alone ends in the warning and
    // the drawer stays shut.
    if (trimmed.trim().isEmpty()) {
        showWarningMessage(u"You must enter a reason for manually opening the cash drawer", tyxString());
        return;
    }
    openCashDrawer(theApplication().getCurrentUserName(), reason);
}

void App_Dashboard_Restaurant::mouseEvent(MouseEvent& event)
{
    // At least 2, so a faster series of clicks counts as well. The order opened is the selected
    // row's, not one worked out from the mouse position.
    if (event.sourceId == orderList.getId() && event.clickCount >= 2)
        openSelectedOrder();
}

// Serves both the double click and the "Edit Selected Order" command.
void App_Dashboard_Restaurant::openSelectedOrder()
{
    const std::int64_t row = orderList.getSelectedRow();
    tyxString key;
    // The row is tested first, so no cell is read when nothing is selected; the menu command then
    // simply does nothing.
    if (row < 0 || !orderList.getCellText(row, u"orderid", key) || key.isEmpty())
        return;
    App_SaleDialog dialog{tyxString()};
    dialog.hideOrderLookup();
    dialog.showOrder(this, key);
    // The order may have been settled (its table freed) or voided: tiles and list both.
    refresh();
}
