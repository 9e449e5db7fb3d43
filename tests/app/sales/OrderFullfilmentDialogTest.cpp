// The fulfilment screen as the user sees it: an order loaded into the grid and the customer
// block, the command menu, and the dialog's OK, Cancel and closing question, run modally
// on the headless backend with scripted clicks, keys and answers.
#include "OrderFullfilmentFixture.h"

#include "app/search/OrderSearchDialog.h"

namespace {

using Dialog = App_OrderFullfilmentDialog;

// Adds ways to read and click the screen. clickMenu and typeInRow only build steps; they look up
// their rectangles when the script reaches them, because those come from what was last painted.
class OrderFullfilmentScreen : public OrderFullfilmentFixture {
protected:
    // The customer block's rows as "label|value", trimmed.
    static std::vector<std::string> block(App_OrderFullfilment& panel)
    {
        std::vector<std::string> out;
        for (const TextGridRow& row : panel.getCustomerBlock().getRows()) {
            std::string line;
            // Always takes two cells, with a missing one read as empty, so a row with a single
            // cell still gives "label|" and is not indexed past its end.
            for (std::size_t i = 0; i < 2; ++i) {
                tyxString text = i < row.cells.size() ? row.cells[i].text : tyxString();
                text.trim();
                line += (i ? "|" : "") + text.toUtf8();
            }
            out.push_back(line);
        }
        return out;
    }
    // A click on the menu entry with that caption, as last painted.
    static Step clickMenu(const char16_t* caption)
    {
        return with<Dialog>([caption](Dialog& d) {
            for (const tyxButtonMenu::Item& item : d.getPanel().getCommandMenu().getItems())
                if (item.caption == caption) {
                    // Without a painted width there is nothing to hit, and the click would miss
                    // silently and fail somewhere later.
                    ASSERT_GT(item.itemRect.width, 0) << "not painted";
                    clickAt(d.getHandle(), item.itemRect);
                    return;
                }
            ADD_FAILURE() << "no entry " << tyxString(caption).toUtf8();
        });
    }
    // A click in the "Qty To Ship" cell of the row, then the text typed there.
    static std::vector<Step> typeInRow(std::int64_t row, const std::u16string& text)
    {
        // Returns two steps that must stay in this order: the click goes into the cell, and the
        // typed text follows it.
        return {with<Dialog>([row](Dialog& d) {
                    tyxGridMemory& grid = d.getPanel().getGrid();
                    const int column = grid.findColumn(u"QuantityToShip");
                    // Searches only cells that have an area, so a row that is not painted ends in
                    // the failure below, not in a click elsewhere.
                    for (const tyxGridCellArea& area : grid.getCellAreas())
                        if (area.row == row && area.column == column) {
                            clickAt(d.getHandle(), area.rect);
                            return;
                        }
                    ADD_FAILURE() << "row " << row << " is not painted";
                }),
                type(text)};
    }
};

TEST_F(OrderFullfilmentScreen, LoadShowsEveryLineAndTheCustomer)
{
    // The product has to exist while the order is stored and is deleted afterwards, which leaves a
    // line whose product is gone.
    exec("INSERT INTO Product (tyxuid, Sku, Name) VALUES ('P9', 'GONE-1', 'Gone soon')");
    const tyxString key = storeOrder(u"C1", {{u"P1", u"", 2.5, 0}, {u"P2", u"S1", 1, 1}, {u"P9", u"", 4, 0}});
    exec("DELETE FROM Product WHERE tyxuid = 'P9'");
    App_OrderFullfilment panel;
    EXPECT_EQ(panel.getGrid().getCaption().toUtf8(), "ORDER FULLFILMENT");
    // By its number as well as by its key.
    ASSERT_EQ(panel.loadOrder(orderNumber), 1);
    EXPECT_EQ(panel.getOrder().tyxuid, key);
    tyxGridMemory& grid = panel.getGrid();
    EXPECT_EQ(grid.getCaption().toUtf8(), "O R D E R # " + orderNumber.toUtf8());
    // Only five columns are visible, but the loop below reads nine, so the values kept in hidden
    // columns are checked as well.
    EXPECT_EQ(grid.getVisibleColumnCount(), 5);
    const std::vector<std::string> lines = lineKeys(key);
    // The ordered 2.5 is shown as 2. The last column numbers the lines from 0, and the item id
    // must follow the order of the stored lines.
    const std::vector<std::vector<std::string>> expected = {
        {"MUG-100", "Coffee Mug", "2", "0", "", lines[0], "C1", "", "0"},
        {"BIKE-9", "Road Bike", "1", "1", "", lines[1], "C1", "S1", "1"},
        {"", "Road Bike", "4", "0", "", lines[2], "C1", "", "2"},
    };
    // Fatal, because the loop reads rows 0 to 2.
    ASSERT_EQ(grid.getRowCount(), 3);
    const char16_t* const columns[] = {u"Sku",    u"Name",       u"OrderQuantity", u"ShippedQuantity", u"QuantityToShip",
                                       u"itemid", u"customerid", u"serialnumber",  u"modelItemIndex"};
    for (std::int64_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 9; ++column)
            EXPECT_EQ(cell(grid, row, columns[column]), expected[static_cast<std::size_t>(row)][column])
                << "row " << row << " column " << tyxString(columns[column]).toUtf8();
    // Filling the grid must not count as an edit, or closing an untouched screen would ask whether
    // to save.
    EXPECT_FALSE(grid.isModified());
    EXPECT_EQ(block(panel), (std::vector<std::string>{"Customer:|Ann Lee", "Address:|1 Main St", "|Suite 4",
                                                      "Telephone:|555-0101"}));
    EXPECT_EQ(shown, std::vector<std::string>{});

    // An unknown order: the box, and the screen as it was.
    EXPECT_EQ(panel.loadOrder(u"no such order"), 0);
    EXPECT_EQ(shown, std::vector<std::string>{": Error retrieving the order with the specified order id"});
    // The failed load must not have cleared anything: the grid, the order and the customer block
    // all still belong to the first order.
    EXPECT_EQ(grid.getRowCount(), 3);
    EXPECT_EQ(panel.getOrder().tyxuid, key);
    EXPECT_EQ(block(panel).size(), 4u);
}

TEST_F(OrderFullfilmentScreen, TheCustomerBlockOfEachKindOfCustomer)
{
    const tyxString annOrder = storeOrder(u"C1", {{u"P1", u"", 1, 0}});
    const tyxString walkInOrder = storeOrder(walkIn, {{u"P1", u"", 1, 0}});
    // No customer has the key C404, so this order points at nobody.
    const tyxString strayOrder = storeOrder(u"C404", {{u"P1", u"", 1, 0}});
    App_OrderFullfilment panel;
    EXPECT_EQ(panel.showCustomer(tyxString()), 0);
    // Ann's order is loaded first so that the block holds four rows, which the three walk-in rows
    // must replace completely.
    ASSERT_EQ(panel.loadOrder(annOrder), 1);
    ASSERT_EQ(panel.loadOrder(walkInOrder), 1);
    EXPECT_EQ(block(panel),
              (std::vector<std::string>{"Customer:|Walk-in Customer", "Address:|Unknown", "Telephone:|Unknown"}));
    // A customer no longer there leaves the block empty, not showing the last order's.
    ASSERT_EQ(panel.loadOrder(annOrder), 1);
    ASSERT_EQ(panel.loadOrder(strayOrder), 1);
    EXPECT_EQ(block(panel), std::vector<std::string>{});
}

TEST_F(OrderFullfilmentScreen, TheMenuReachesTheReportAndTheOrderSearch)
{
    const tyxString key = storeOrder(u"C1", {{u"P1", u"", 10, 8}});
    // Collects the parent passed on each call, so the final comparison checks both how often the
    // runner was called and from where. Two entries are clicked before the search, yet exactly one
    // call to this runner is expected.
    std::vector<const tyxComponent*> reportParents;
    setAdminReportRunner(12, [&reportParents](tyxComponent* parent, const AdminReportRequest&) {
        reportParents.push_back(parent);
    });
    const tyxComponent* panel = nullptr;
    // The script opens the order search twice. The first time it is cancelled, the second time it
    // finishes with the key of the order already loaded, so the grid must hold one row after both.
    run({with<Dialog>([&panel, key](Dialog& d) {
             EXPECT_EQ(d.getTitle().toUtf8(), "Order Fullfilment");
             // Kept only to compare addresses later: the dialog belongs to the opened screen and
             // may be gone once run returns, so the pointer must not be followed then.
             panel = &d.getPanel();
             ASSERT_EQ(d.getPanel().loadOrder(key), 1);
         }),
         clickMenu(u"View Unshipped Orders"), clickMenu(u"Print"), clickMenu(u"Select Order"),
         [](tyxWindow& w, native::WindowHandle h) {
             // Takes the window untyped and casts it, so that a menu entry opening the wrong
             // window is reported by name; the fatal check also keeps the null pointer from being
             // used.
             auto* search = dynamic_cast<OrderSearchDialog*>(&w);
             ASSERT_NE(search, nullptr) << "the order search is not open";
             EXPECT_EQ(search->getTitle().toUtf8(), "Sales Order Selection");
             clickAt(h, search->getCancelButton().getBounds());
         },
         with<Dialog>([key](Dialog& d) {
             // The cancelled search left the order as it was.
             EXPECT_EQ(d.getPanel().getOrder().tyxuid, key);
             EXPECT_EQ(d.getPanel().getGrid().getRowCount(), 1);
         }),
         clickMenu(u"Select Order"),
         with<OrderSearchDialog>([key](OrderSearchDialog& d) { d.finishWithSelection(1, key, tyxString()); }),
         with<Dialog>([](Dialog& d) { EXPECT_EQ(d.getPanel().getGrid().getRowCount(), 1); }),
         click<Dialog>([](Dialog& d) -> const tyxComponent& { return d.getCancelButton(); })},
        [](tyxFrame& frame) { openAdminScreen(AdminScreen::ShipOrder, &frame); });
    EXPECT_EQ(reportParents, std::vector<const tyxComponent*>{panel});
    EXPECT_EQ(shown, std::vector<std::string>{});
}

TEST_F(OrderFullfilmentScreen, OkCancelAndTheClosingQuestion)
{
    // Each case works on an order of 10 with 8 already shipped, so 2 is the most that still fits:
    // 8 + 2 = 10 passes, while 8 + 3 = 11 is refused.
    struct Case {
        const char* name;
        const char16_t* typed; // nullptr: nothing typed
        bool pressOk;
        int answer;     // to the closing question of that press: 1 yes, 2 no, 0 none asked
        bool staysOpen; // then Cancel, answered no, closes it
        // 1 only when OK closed the dialog. Cancel answered with yes stores the quantity but still
        // gives 0, which is why the shipped amount is checked separately.
        int result;
        long shippedAfter;
        std::vector<std::string> boxes;
    };
    const std::string refused = "Invalid shipping quantity: The shipped quantity for item 1 cannot exceed the order "
                                "quantity.";
    const Case cases[] = {
        {"OK saves and closes without asking", u"2", true, 0, false, 1, 10, {}},
        {"OK with nothing typed closes", nullptr, true, 0, false, 1, 8, {}},
        {"OK with a refused quantity stays open", u"3", true, 0, true, 0, 8, {refused}},
        {"Cancel untouched closes without asking", nullptr, false, 0, false, 0, 8, {}},
        {"Cancel, then no, drops the typed quantity", u"2", false, 2, false, 0, 8, {}},
        {"Cancel, then yes, saves it", u"2", false, 1, false, 0, 10, {}},
        {"Cancel, then yes with a refused quantity, stays open", u"3", false, 1, true, 0, 8, {refused}},
    };
    // The answer is queued just before the press, so a box shown earlier cannot take it.
    const auto press = [](bool ok, int answer) -> Step {
        return with<Dialog>([ok, answer](Dialog& d) {
            // With 0 nothing is queued, so a case that expects no question leaves no answer behind
            // for the check at the end of the loop.
            if (answer)
                native::pushModalAnswer({answer, ""});
            clickAt(d.getHandle(), (ok ? d.getOkButton() : d.getCancelButton()).getBounds());
        });
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        // A new order for each case, so quantities shipped by an earlier case do not count against
        // this one.
        const tyxString key = storeOrder(u"C1", {{u"P1", u"", 10, 8}});
        std::vector<Step> script = {with<Dialog>([&c](Dialog& d) {
                                        // With nullptr the grid is left untouched, which is what
                                        // lets Cancel close without a question.
                                        if (c.typed)
                                            typeQuantities(d.getPanel(), {c.typed});
                                    }),
                                    press(c.pressOk, c.answer)};
        // A refused save keeps the dialog open, and showModal would not return by itself. The
        // added steps check that no result was set yet, then cancel and answer no, which drops the
        // refused quantity.
        if (c.staysOpen) {
            script.push_back(with<Dialog>([](Dialog& d) { EXPECT_EQ(d.getResult(), 0); }));
            script.push_back(press(false, 2));
        }
        Dialog dialog;
        // Loaded before the dialog is shown, so the first step already finds the rows to type in.
        ASSERT_EQ(dialog.getPanel().loadOrder(key), 1);
        run(script, [&dialog](tyxFrame& frame) { dialog.showModal(&frame); });
        EXPECT_EQ(dialog.getResult(), c.result);
        EXPECT_EQ(shipped(key), std::vector<long>{c.shippedAfter});
        EXPECT_EQ(shown, c.boxes);
        // An answer left over would mean that the closing question was never asked, and the next
        // case could take it by mistake.
        EXPECT_EQ(native::pendingModalAnswers(), 0);
    }
}

TEST_F(OrderFullfilmentScreen, QuantitiesTypedInTheDialog)
{
    // Shipped so far: 8 of 10, 0 of 1 and 6 of 24. The same product is on the first and third
    // line, so a quantity booked by product and not by line would show up in the result.
    const tyxString key = storeOrder(u"C1", {{u"P1", u"", 10, 8}, {u"P2", u"S1", 1, 0}, {u"P1", u"", 24, 6}});
    Dialog dialog;
    ASSERT_EQ(dialog.getPanel().loadOrder(key), 1);
    std::vector<Step> script = typeInRow(0, u"2");
    // Row 1 between them is skipped on purpose and must keep its 0.
    for (const Step& step : typeInRow(2, u"12"))
        script.push_back(step);
    // Read before OK is pressed, so a keystroke that landed in the wrong row is told apart from a
    // wrong save.
    script.push_back(with<Dialog>([](Dialog& d) {
        EXPECT_EQ(cell(d.getPanel().getGrid(), 0, u"QuantityToShip"), "2");
        EXPECT_EQ(cell(d.getPanel().getGrid(), 2, u"QuantityToShip"), "12");
        EXPECT_TRUE(d.getPanel().getGrid().isModified());
    }));
    script.push_back(snapshot("order-fulfilment-dialog"));
    script.push_back(click<Dialog>([](Dialog& d) -> const tyxComponent& { return d.getOkButton(); }));
    run(script, [&dialog](tyxFrame& frame) { dialog.showModal(&frame); });
    EXPECT_EQ(dialog.getResult(), 1);
    // 8 + 2 = 10 and 6 + 12 = 18, with the untouched line still at 0.
    EXPECT_EQ(shipped(key), (std::vector<long>{10, 0, 18}));
    // One shipment row for each line that got a quantity; the line left empty must not add a
    // third.
    EXPECT_EQ(shipmentRows().size(), 2u);
    EXPECT_EQ(shown, std::vector<std::string>{});
}

} // namespace
