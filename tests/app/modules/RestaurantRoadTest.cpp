// One table through a whole service on the restaurant home, by clicks on its tile: seated,
// its dine-in order saved, the kitchen's marks, and the settle that frees it; every step
// read back by plain SELECTs.
#include "TablesFixture.h"

#include "app/dashboards/ScreenOpeners.h"
#include "app/modules/restaurant/App_KitchenMonitorDialog.h"
#include "app/modules/restaurant/App_ModifierSelectionDialog.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

class RestaurantRoad : public TablesFixture {
protected:
    // The tile of the table, clicked (left or right) where it is painted on the
    // "TableLayout" card.
    void clickTable(const std::string& key, std::vector<Step> script, bool right = false)
    {
        host->paintNow();
        drain();
        tyxRect bounds;
        for (const IconGridIcon& icon : dashboard->getTableTiles().getIcons())
            if (icon.id == utf8ToWide(key))
                bounds = icon.bounds;
        ASSERT_GT(bounds.width, 0) << "the tile was painted";
        run(std::move(script), [this, bounds, right](tyxFrame&) {
            const auto down = right ? native::MessageCode::rightButtonDown : native::MessageCode::leftButtonDown;
            const auto up = right ? native::MessageCode::rightButtonUp : native::MessageCode::leftButtonUp;
            for (native::MessageCode code : {down, up}) {
                native::Message message;
                message.code = code;
                message.x = bounds.x + bounds.width / 2;
                message.y = bounds.y + bounds.height / 2;
                message.clickCount = 1;
                message.leftButtonDown = code == native::MessageCode::leftButtonDown;
                message.rightButtonDown = code == native::MessageCode::rightButtonDown;
                ASSERT_TRUE(native::postInput(host->getHandle(), message));
            }
            drain();
        });
    }
    // The order keys the un-settled list shows.
    std::vector<std::string> listedOrders() const
    {
        std::vector<std::string> keys;
        tyxGridMemory& list = dashboard->getOrderList();
        for (std::int64_t row = 0; row < list.getRowCount(); ++row) {
            tyxString key;
            list.getCellText(row, u"orderid", key);
            keys.push_back(utf8(key));
        }
        return keys;
    }
};

TEST_F(RestaurantRoad, ATableIsSeatedOrderedServedAndSettled)
{
    addTable("T1", "Table 1", "Available", "", 0, "", 1, 1);
    addTable("T2", "Table 2", "Available", "", 0, "", 4, 1);
    // Two cells high, in the designer's default colours: room for the guest lines.
    exec("UPDATE FloorLayoutItem SET RowSpan = 2, BackgroundColor = '255,255,255', ForegroundColor = '0,0,0'");
    dashboard->showTables();

    // Seated with a name and a count, then a dine-in order of the walk-in customer saved
    // with "Save" and left with "Close".
    chooseEntry(1);
    clickTable("T1", {guests(u"Ann Lee", u"4"), newDineInOrder(), ringUp(u"SOUP-1", u"3"), anySeat(),
                      inOrder([](App_SaleDialog& d) { command(d.getSale(), App_Sale::AddModifier); }),
                      with<App_ModifierSelectionDialog>([](App_ModifierSelectionDialog& m) {
                          m.getCustomNameField().setText(u"No Onions");
                          m.addCustomModifier();
                          m.acceptSelection();
                      }),
                      clickSave(), clickClose()});
    const std::vector<std::string> orders = orderKeys();
    ASSERT_EQ(orders.size(), 1u);
    const std::string order = orders.front();
    EXPECT_EQ(table("T1"), "Occupied|Ann Lee|4|" + order);
    EXPECT_EQ(single("SELECT OrderType, OrderStatus, CustomerID FROM OrderHeader"),
              "DineIn|New|" + utf8(walkIn));
    EXPECT_EQ(single("SELECT COUNT(*), SUM(OrderQuantity) FROM OrderDetail WHERE OrderID = '" + order + "'"), "1|3");
    EXPECT_EQ(single("SELECT Description FROM OrderDetailAddOn WHERE OrderID = '" + order + "'"), "No Onions");
    EXPECT_EQ(tileLines("T1"), "Occupied/Ann Lee/4");
    EXPECT_EQ(listedOrders(), std::vector<std::string>{order});

    // A second table reserved by a right-click, and the floor plan as it now shows.
    chooseEntry(2);
    clickTable("T2", {guests(u"Bob Ray", u"2")}, true);
    EXPECT_EQ(table("T2"), "Reserved|Bob Ray|2|");
    host->paintNow();
    drain();
    const std::string screenshots = screenshotFolder();
    std::filesystem::create_directories(screenshots);
    EXPECT_TRUE(native::writeWindowPng(host->getHandle(), screenshots + "/floor-plan.png"));

    // The kitchen monitor, opened as the home tool bar opens it: the line with its modifier
    // under it; each confirmed tap on the line of 3 stores one unit more, and the third
    // takes the order off the board.
    const std::string line = single("SELECT tyxuid FROM OrderDetail WHERE OrderID = '" + order + "'");
    auto boardOf = [line](App_KitchenMonitorDialog& m) {
        std::string tile;
        for (const FulfillmentItem& item : m.getMonitor().getQueue().getItems())
            for (const FulfillmentEntry& entry : item.entries)
                if (utf8(entry.key) == line)
                    tile += entry.subEntry ? " +" + utf8(entry.text)
                                           : " " + utf8(entry.text) + " x" + std::to_string(entry.quantity);
        return tile;
    };
    std::vector<Step> kitchen = {with<App_KitchenMonitorDialog>(
        [&](App_KitchenMonitorDialog& m) { EXPECT_EQ(boardOf(m), " Onion Soup x3 +No Onions"); })};
    for (int done = 1; done <= 3; ++done) {
        kitchen.push_back([](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({1, ""}); });
        kitchen.push_back([line](tyxWindow& w, native::WindowHandle h) {
            auto* monitor = dynamic_cast<App_KitchenMonitorDialog*>(&w);
            ASSERT_NE(monitor, nullptr) << "the kitchen monitor is not active";
            monitor->paintNow();
            for (const FulfillmentItem& item : monitor->getMonitor().getQueue().getItems())
                for (const FulfillmentEntry& entry : item.entries)
                    if (!entry.subEntry && utf8(entry.key) == line) {
                        ASSERT_GT(entry.box.width, 0) << "the line was painted";
                        clickAt(h, entry.box);
                        return;
                    }
            ADD_FAILURE() << "the line is not on the board";
        });
        kitchen.push_back(with<App_KitchenMonitorDialog>([this, line, done](App_KitchenMonitorDialog&) {
            EXPECT_EQ(std::stod(single("SELECT FullfilledQuantity FROM OrderDetail WHERE tyxuid = '" + line + "'")),
                      done);
            EXPECT_EQ(native::pendingModalAnswers(), 0) << "the tap was confirmed";
        }));
    }
    kitchen.push_back(with<App_KitchenMonitorDialog>([&](App_KitchenMonitorDialog& m) {
        EXPECT_EQ(boardOf(m), "") << "the order's tile is gone";
        m.onCancel();
    }));
    run(std::move(kitchen), [this](tyxFrame&) { openScreen(DashboardScreen::KitchenMonitor, dashboard.get()); });
    EXPECT_EQ(std::stod(single("SELECT FullfilledQuantity FROM OrderDetail WHERE tyxuid = '" + line + "'")), 3);

    // "Edit Order" on the table: paid in cash and settled, which frees the table.
    chooseEntry(1);
    clickTable("T1", {inOrder([order](App_SaleDialog& d) { EXPECT_EQ(utf8(d.getSale().getOrderUid()), order); }),
                      payAndSettle()});
    EXPECT_EQ(single("SELECT OrderStatus FROM OrderHeader WHERE tyxuid = '" + order + "'"), "Settled");
    EXPECT_EQ(table("T1"), "Available||0|");
    EXPECT_EQ(tileLines("T1"), "Available");
    EXPECT_TRUE(listedOrders().empty());
    EXPECT_EQ(table("T2"), "Reserved|Bob Ray|2|");
}

} // namespace
