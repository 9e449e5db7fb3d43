#pragma once
#include "ModulesFixture.h"
#include "tests/support/HeadlessFrame.h"

#include "app/modules/restaurant/App_Dashboard_Restaurant.h"
#include "app/records/OrderRecord.h"
#include "app/records/PaymentMethodRecord.h"
#include "app/records/ProductRecord.h"
#include "app/records/TaxRateRecord.h"
#include "app/sales/App_SaleDialog.h"
#include "framework/core/App_Software.h"
#include "framework/core/Event.h"
#include "framework/platform/MessageQueue.h"
#include "framework/platform/Window.h"
#include "framework/ui/tyxFrame.h"
#include "framework/ui/tyxMultipleInputDialog.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

// A restaurant with a tax rate, a cash method and one dish, in the restaurant edition, and
// its home dashboard; tables are rows written straight into FloorLayoutItem. A click on a
// tile reaches the table service with the tile's id, as the tile grid sends it.
class TablesFixture : public ModulesFixture {
protected:
    void SetUp() override
    {
        ModulesFixture::SetUp();
        if (HasFatalFailure())
            return;
        previousEdition = App_Software::instance()->getEdition();
        App_Software::instance()->setEditionForTesting(u"VexaRestaurant");
        App_Software::instance()->setFulfilmentEnabled(0);
        theApplication().setCurrentUser(u"0", u"ADMIN", tyxString());
        TaxRateRecord rate;
        rate.TaxEffectiveDate = u"20000101";
        rate.Tax1Rate = u"8";
        rate.Tax2Rate = u"0";
        rate.Tax3Rate = u"0";
        tyxString error;
        ASSERT_EQ(rate.save(error), 1) << utf8(error);
        PaymentMethodRecord cash;
        cash.Name = u"Cash";
        cash.PaymentType = u"Cash";
        ASSERT_EQ(cash.save(error), 1) << utf8(error);
        ProductRecord soup;
        soup.Sku = u"SOUP-1";
        soup.Name = u"Onion Soup";
        soup.Price = 6;
        soup.CategoryID = u"CAT1";
        soup.InitialInventory = soup.CurrentInventory = 50;
        ASSERT_EQ(soup.save(error), 1) << utf8(error);
        theApplication().getWalkInCustomerId(walkIn);
        std::ofstream(picture()) << "GIF89a";
        dashboard = std::make_unique<App_Dashboard_Restaurant>();
        showInFrame();
    }

    // The dashboard over the whole of a headless frame of 1280 x 800, laid out and painted.
    void showInFrame() { host = showInHeadlessFrame(dashboard.get(), 1280, 800); }
    static void drain() { drainMessages(); }

    void TearDown() override
    {
        host.reset();
        dashboard.reset();
        App_Software::instance()->setEditionForTesting(previousEdition);
        ModulesFixture::TearDown();
    }

    // A table row; stamp orders the rows (the newest change first).
    void addTable(const std::string& key, const std::string& name, const std::string& status,
                  const std::string& guest = "", int count = 0, const std::string& orderId = "", int column = 0,
                  int row = 0, const std::string& stamp = "120000", const std::string& active = "Y")
    {
        exec("INSERT INTO FloorLayoutItem (tyxuid, isActive, Name, ActionName, ImagePath, BackgroundColor, "
             "ForegroundColor, StartRow, StartColumn, RowSpan, ColumnSpan, Status, GuestName, GuestCount, OrderID, "
             "lastupdatedate, lastupdatetime) VALUES ('" + key + "', '" + active + "', '" + name + "', 'Table', "
             "'" + picture() + "', '10,20,30', '200,210,220', " + std::to_string(row) + ", " + std::to_string(column) +
             ", 1, 2, '" + status + "', '" + guest + "', " + std::to_string(count) + ", '" + orderId +
             "', '20260101', '" + stamp + "')");
    }
    // The tables' picture, a file in the test's folder.
    std::string picture() const { return folder + "/table.gif"; }
    // Status|GuestName|GuestCount|OrderID of the stored table.
    std::string table(const std::string& key) const
    {
        return single("SELECT COALESCE(Status, ''), COALESCE(GuestName, ''), GuestCount, COALESCE(OrderID, '') FROM "
                      "FloorLayoutItem WHERE tyxuid = '" + key + "'");
    }
    // A stored dine-in order of one soup, in status New.
    tyxString addOrder()
    {
        OrderRecord order;
        order.clear();
        order.CustomerID = walkIn;
        order.OrderType = u"DineIn";
        order.addLine(u"P1", u"SOUP-1", u"", u"", u"", u"Onion Soup", 1, 6, u"", u"", 0, 0, 0, 0, 0, 0, 0, u"1", u"");
        tyxString error;
        EXPECT_EQ(order.save({}, {}, 1, 1, error), 1) << utf8(error);
        return order.tyxuid;
    }
    // The lines of the tile, joined by "/".
    std::string tileLines(const std::string& key) const
    {
        for (const IconGridIcon& icon : dashboard->getTableTiles().getIcons())
            if (icon.id == utf8ToWide(key)) {
                std::string lines;
                for (const tyxString& line : icon.detailLines)
                    lines += (lines.empty() ? "" : "/") + utf8(line);
                return lines;
            }
        return "<no tile>";
    }

    // The tile's click, as the grid raises it, with the script acting on what it opens.
    void clickTile(const std::string& key, std::vector<Step> script = {})
    {
        run(std::move(script), [this, key](tyxFrame&) {
            ActionEvent event;
            event.setSourceId(dashboard->getTableTiles().getId());
            event.text2 = utf8ToWide(key);
            event.x = 40;
            event.y = 60;
            dashboard->onTableClicked(event);
        });
    }
    // The menu entry chosen at the next menu, by its place (separators not counted).
    static void chooseEntry(int place) { native::pushModalAnswer({place == 1 ? 2 : 3, ""}); }

    // The guest prompt answered: checks its title, labels and the stored name it offers.
    static Step guests(const char16_t* name, const char16_t* count, const char16_t* offered = u"")
    {
        return with<tyxMultipleInputDialog>([name, count, offered](tyxMultipleInputDialog& ask) {
            EXPECT_EQ(ask.getTitle(), u"Enter guest name and count");
            ASSERT_EQ(ask.getRowCount(), 2);
            EXPECT_EQ(ask.getRow(0)->label.getText(), u"Guest Name:");
            EXPECT_EQ(ask.getRow(1)->label.getText(), u"Number of Guests:");
            EXPECT_EQ(ask.getRow(0)->required, 1);
            EXPECT_EQ(ask.getRow(1)->required, 1);
            EXPECT_EQ(ask.getValue(0), offered);
            EXPECT_EQ(ask.getValue(1), u"");
            ask.getRow(0)->field.setText(name);
            ask.getRow(1)->field.setText(count);
            ask.onAccept();
        });
    }
    static Step cancelGuests()
    {
        return with<tyxMultipleInputDialog>([](tyxMultipleInputDialog& ask) { ask.onCancel(); });
    }
    static Step inOrder(std::function<void(App_SaleDialog&)> action) { return with<App_SaleDialog>(std::move(action)); }
    // A new order of the walk-in customer for a table: a dine-in order without the lookup.
    static Step newDineInOrder()
    {
        return inOrder([](App_SaleDialog& d) {
            EXPECT_EQ(d.getTitle(), u"New Order");
            EXPECT_EQ(d.getSale().getOrderType(), u"DineIn");
            tyxString walkInId;
            theApplication().getWalkInCustomerId(walkInId);
            EXPECT_EQ(d.getSale().getCustomerId(), walkInId);
            EXPECT_EQ(d.getSale().getOrderUid(), u"") << "not yet stored";
        });
    }
    static Step ringUp(const char16_t* sku, const char16_t* quantity = u"1")
    {
        return inOrder([sku, quantity](App_SaleDialog& d) {
            App_Sale& sale = d.getSale();
            sale.getSkuField().setText(sku);
            fire(sale, sale.getSkuField());
            sale.getQuantityField().setText(quantity);
            fire(sale, sale.getQuantityField());
        });
    }
    static void command(App_Sale& sale, int id)
    {
        ActionEvent event;
        event.sourceId = sale.getCommands().getId();
        event.id = id;
        event.actionCommand = tyxString::fromInt(id);
        sale.onAction(event);
    }
    // The balance paid in cash, then "Settle", which saves the changed order first.
    static Step payAndSettle()
    {
        return inOrder([](App_SaleDialog& d) {
            App_Sale& sale = d.getSale();
            double balance = 0;
            sale.computeBalance(balance);
            EXPECT_GT(balance, 0.0);
            tyxGridMemory& payments = sale.getPaymentsGrid();
            const std::int64_t row = payments.addRow();
            payments.setCellText(row, u"PaymentType", u"Cash");
            payments.setCellText(row, u"PaymentAmount", tyxString::fromDouble(balance, 2));
            payments.setCellText(row, u"IsNewPayment", u"Y");
            ChangeEvent changed; // what the payment dialog's row does to the screen
            changed.sourceId = sale.getOrderLines().getId();
            sale.onDataChanged(changed);
            native::pushModalAnswer({1, ""}); // "Save changes to the current order?": yes
            command(sale, App_Sale::SettleOrder);
        });
    }
    // The seat of a dine-in line: the picker closed, so the first seat.
    static Step anySeat()
    {
        return [](tyxWindow& w, native::WindowHandle) {
            EXPECT_EQ(w.getTitle(), u"Seat Number");
            w.close();
        };
    }
    static void fire(App_Sale& sale, tyxComponent& source)
    {
        ActionEvent event;
        event.sourceId = source.getId();
        event.id = source.getId();
        sale.onAction(event);
    }
    static Step clickSave() { return click<App_SaleDialog>([](App_SaleDialog& d) -> const tyxButton& { return d.getSaveButton(); }); }
    static Step clickClose()
    {
        return click<App_SaleDialog>([](App_SaleDialog& d) -> const tyxButton& { return d.getCloseButton(); });
    }
    // Save, then Close: the dialog reports nothing saved, yet the order is stored.
    static std::vector<Step> saveThenClose(const char16_t* sku)
    {
        return {newDineInOrder(), ringUp(sku), anySeat(), clickSave(), clickClose()};
    }
    // The keys of the stored orders, oldest first.
    std::vector<std::string> orderKeys() const { return rows("SELECT tyxuid FROM OrderHeader ORDER BY NativeID"); }
    // The recorded boxes that are not the printing the order save offers.
    std::vector<std::string> boxes() const
    {
        std::vector<std::string> kept;
        for (const std::string& box : shown)
            if (box.rfind("Print", 0) != 0 && box != ": Saved Successfully!")
                kept.push_back(box);
        return kept;
    }

    std::unique_ptr<App_Dashboard_Restaurant> dashboard;
    std::unique_ptr<tyxFrame> host;
    tyxString walkIn;
    tyxString previousEdition;
};
