/*
 * Checks the window that lists past receipts, filters them and corrects or deletes them, together
 * with the stock count and the order line that must follow. Tests write receipts straight into the
 * table with receipt(), which then rebuilds the product's count, and set the order line's received
 * quantity themselves. runHistory opens the window for a given day and plays a list of steps that
 * check the list and press buttons. Afterwards the tests read the rows back, and expectCount
 * compares the stored count with a fresh rebuild.
 */
#include "CatalogueFixture.h"

#include "app/catalogue/App_ReceivedInventoryHistoryDialog.h"
#include "app/records/PurchaseOrderRecord.h"
#include "app/records/SupplierRecord.h"
#include "app/sales/InventoryRebuild.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/MessageHook.h"
#include "framework/ui/tyxGetNumberDialog.h"
#include "framework/ui/tyxLabel.h"
#include "framework/widgets/tyxCalendarDialog.h"

#include <string>
#include <vector>

namespace {

using History = App_ReceivedInventoryHistoryDialog;

// P1 "Garden hose" opens with 10 on hand and P2 "Rake" with none; suppliers Acme and
// "Bolt & Co". Receipts are written as rows with their dates, and the counts then rebuilt
// from them, as a database the program wrote would hold them.
class ReceivedInventoryHistoryTest : public CatalogueFixture {
protected:
    void SetUp() override
    {
        CatalogueFixture::SetUp();
        // Returning from a failed base SetUp does not stop this function, so the check keeps the
        // inserts from running without a usable database.
        if (HasFatalFailure())
            return;
        // InitialInventory is what a rebuild starts from, so a P1 receipt of 5 gives a count of 15
        // in the tests below.
        exec("INSERT INTO Product (tyxuid, Name, Price, InitialInventory, CurrentInventory, IsSerialized, "
             "IsRentalProduct) VALUES ('P1', 'Garden hose', 20, 10, 10, 'N', 'N'), "
             "('P2', 'Rake', 15, 0, 0, 'N', 'N')");
        acme = supplier(u"Acme");
        bolt = supplier(u"Bolt & Co");
    }

    tyxString supplier(const char16_t* name)
    {
        SupplierRecord record;
        record.Name = name;
        tyxString error;
        EXPECT_EQ(record.save(error), 1) << utf8(error);
        return record.getUid();
    }
    // An order of one supplier with a line of each product and quantity given; its key,
    // its number in number.
    tyxString order(const tyxString& supplierKey, std::vector<std::pair<const char16_t*, double>> lines,
                    tyxString& number)
    {
        // The product key also serves as the line's SKU and description, since the tests look at
        // keys and quantities alone. An empty supplier SKU is enough here.
        PurchaseOrderRecord record;
        record.SupplierID = supplierKey;
        for (const auto& [product, ordered] : lines)
            record.addLine(product, product, tyxString(), product, ordered, 2);
        tyxString error;
        EXPECT_EQ(record.save(error), 1) << utf8(error);
        // Read after save(), which is what gives the order its number.
        number = record.getNativeId();
        return record.getUid();
    }
    // A receipt row; changed orders the list (the one changed last first).
    void receipt(const std::string& key, const std::string& product, const tyxString& supplierKey,
                 const tyxString& orderKey, const std::string& quantity, const std::string& created,
                 const std::string& changed, const std::string& active = "Y")
    {
        // The last-change date is set to the receipt's own date and changed becomes the time of
        // that change. Writing the row directly bypasses the order line, so a test that needs a
        // received quantity on the line has to set it itself.
        exec("INSERT INTO ProductInventory (tyxuid, ProductID, SupplierID, PurchaseOrderID, Quantity, Cost, "
             "CreatedDate, lastupdatedate, lastupdatetime, isactive) VALUES ('" + key + "', '" + product + "', '" +
             utf8(supplierKey) + "', '" + utf8(orderKey) + "', " + quantity + ", 2.5, '" + created + "', '" +
             created + "', '" + changed + "', '" + active + "')");
        // Without the rebuild the count would still be the one from before this row, and the first
        // expectCount would fail.
        EXPECT_EQ(rebuildProductInventory(utf8ToWide(product)), 1);
    }

    // The day is passed in, so the month range the window opens with does not depend on the clock
    // of the machine.
    void runHistory(const tyxString& today, std::vector<Step> script)
    {
        run(std::move(script), [&](tyxFrame& main) {
            History dialog(today);
            dialog.showModal(&main);
            result = dialog.result;
        });
    }
    // The button is looked up when the step runs, because the window does not exist yet while the
    // script is being built.
    static Step press(const tyxButton& (History::*button)() const)
    {
        return click<History>([button](History& d) -> const tyxButton& { return (d.*button)(); });
    }
    // The listed rows as "date|product|supplier|quantity|order", the names as the
    // look-up columns show them.
    static std::vector<std::string> listed(History& d)
    {
        // Reads the grid itself, so filters, order and refresh are tested as the user sees them.
        // The quantity is cut to its whole part. A receipt without an order has an empty key, so
        // its text ends in a bar, as in "20260317|Garden hose|Acme|4|".
        tyxGridDatabase& grid = d.getPanel().getGrid();
        std::vector<std::string> all;
        for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
            tyxString date, product, supplierKey, quantity, orderKey, productName, supplierName;
            grid.getCellText(row, u"CreatedDate", date);
            grid.getCellText(row, u"ProductID", product);
            grid.getCellText(row, u"SupplierID", supplierKey);
            grid.getCellText(row, u"Quantity", quantity);
            grid.getCellText(row, u"PurchaseOrderID", orderKey);
            // The cells hold keys; the names come from the look-ups of the columns. A key that
            // could not be resolved would show here as a wrong name.
            grid.lookupText(u"ProductID", product, productName);
            grid.lookupText(u"SupplierID", supplierKey, supplierName);
            all.push_back(utf8(date) + "|" + utf8(productName) + "|" + utf8(supplierName) + "|" +
                          std::to_string(static_cast<int>(quantity.toDouble())) + "|" + utf8(orderKey));
        }
        return all;
    }
    static Step listIs(std::vector<std::string> expected)
    {
        return with<History>([expected](History& d) { EXPECT_EQ(listed(d), expected); });
    }
    static Step selectRow(std::int64_t row)
    {
        return with<History>([row](History& d) { EXPECT_TRUE(d.getPanel().getGrid().setSelectedRow(row)); });
    }
    static Step typeOrderNumber(tyxString number)
    {
        // Sets the text and nothing else, so a test can tell typing a number from applying it.
        // Some other action has to refresh the list.
        return with<History>([number](History& d) { d.getOrderNumberField().setText(number); });
    }
    // In the open calendar: that day, then OK.
    static std::vector<Step> pickDay(int year, int month, int day)
    {
        // Two steps, because the day must be set before OK is pressed. The month is passed as it
        // is written: (2026, 2, 28) becomes 20260228.
        return {with<tyxCalendarDialog>(
                    [=](tyxCalendarDialog& d) { d.getCalendar().setSelectedDate(year, month, day); }),
                click<tyxCalendarDialog>([](tyxCalendarDialog& d) -> const tyxButton& { return d.getOkButton(); })};
    }
    // In the quantity prompt: its title, prompt and starting text, then the typed value
    // with OK, or Cancel when typed is null.
    static Step newQuantity(std::string starting, const char16_t* typed)
    {
        // The pointer is captured, not the text, so typed must outlive the script; the tests pass
        // string literals or null.
        return [starting, typed](tyxWindow& w, native::WindowHandle h) {
            auto* prompt = dynamic_cast<tyxGetNumberDialog*>(&w);
            ASSERT_NE(prompt, nullptr) << "the new quantity was not asked";
            EXPECT_EQ(utf8(prompt->getTitle()), "Enter the new quantity");
            // With a minimum of 1 a receipt cannot be corrected down to nothing; taking it away
            // altogether is left to Delete.
            EXPECT_DOUBLE_EQ(prompt->getMinimum(), 1);
            EXPECT_DOUBLE_EQ(prompt->getMaximum(), 9999);
            EXPECT_EQ(utf8(prompt->getField().getText()), starting);
            // Returns before the field is touched, so the cancelled case leaves the starting text
            // as it was.
            if (typed == nullptr) {
                clickAt(h, prompt->getCancelButton().getBounds());
                return;
            }
            prompt->getField().setText(typed);
            clickAt(h, prompt->getOkButton().getBounds());
        };
    }
    // Belongs before the press of Delete in a script, because the answer must be waiting when the
    // confirmation appears.
    static Step answer(int code)
    {
        return [code](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({code, ""}); };
    }
    std::string count(const std::string& product = "P1") const
    {
        return single("SELECT CurrentInventory FROM Product WHERE tyxuid = '" + product + "'");
    }
    // The stored count is the one expected, and a rebuild from the rows leaves it there.
    void expectCount(const std::string& expected, const std::string& product = "P1")
    {
        // The first comparison must come before the rebuild, which would otherwise overwrite a
        // wrong count with the right one and hide the mistake.
        EXPECT_EQ(count(product), expected);
        EXPECT_EQ(rebuildProductInventory(utf8ToWide(product)), 1);
        EXPECT_EQ(count(product), expected) << "the rebuild computes another count";
    }
    std::string received(const tyxString& orderKey, const std::string& product = "P1") const
    {
        // Finds the line by order and product, so it relies on an order having one line per
        // product, as the orders here do.
        return single("SELECT ReceivedQuantity FROM PurchaseOrderDetail WHERE OrderID = '" + utf8(orderKey) +
                      "' AND ProductID = '" + product + "'");
    }
    std::string quantityOf(const std::string& key) const
    {
        return single("SELECT printf('%.2f', Quantity) FROM ProductInventory WHERE tyxuid = '" + key + "'");
    }

    tyxString acme;
    tyxString bolt;
    // No test expects -1, so a window that did not close normally is not mistaken for one that
    // did.
    int result = -1;
};

// Opened on 17 March it lists what was received from 1 to 17 March, newest change first,
// active rows only; a day picked as the start widens the range.
TEST_F(ReceivedInventoryHistoryTest, OpensOnTheMonthUpToToday)
{
    // The dates sit around the edges of the range. 28 February is the day before the start and 18
    // March the day after the end, so both are left out; 1 and 17 March are the bounds themselves
    // and are listed. The receipt of 5 March is in range but inactive.
    tyxString number;
    const tyxString po = order(acme, {{u"P1", 20}}, number);
    receipt("R0", "P1", acme, po, "1", "20260228", "100");
    receipt("R1", "P1", acme, po, "2", "20260301", "200");
    receipt("R2", "P2", bolt, tyxString(), "3", "20260310", "300");
    receipt("R3", "P1", acme, tyxString(), "4", "20260317", "400");
    receipt("R4", "P1", acme, po, "5", "20260318", "500");
    receipt("R5", "P1", acme, po, "6", "20260305", "600", "N");
    const std::string p = utf8(po);
    std::vector<Step> script = {
        with<History>([](History& d) {
            EXPECT_EQ(utf8(d.getTitle()), "RECEIVED INVENTORY HISTORY");
            EXPECT_EQ(d.getWidth(), 1200 + 1);
            EXPECT_EQ(d.getHeight(), 720 + 1);
            // The start is derived from the day passed in: 17 March gives the first of that month,
            // and the day itself is the end.
            EXPECT_EQ(utf8(d.getStartDate()), "20260301");
            EXPECT_EQ(utf8(d.getEndDate()), "20260317");
            EXPECT_EQ(utf8(d.getStartField().getText()), utf8(formatDateForDisplay(u"20260301")));
            EXPECT_EQ(utf8(d.getEndField().getText()), utf8(formatDateForDisplay(u"20260317")));
            // The dates and the supplier cannot be typed; they change through their buttons. The
            // order number is the one filter with an open field.
            EXPECT_FALSE(d.getStartField().isEnabled());
            EXPECT_FALSE(d.getSupplierField().isEnabled());
            EXPECT_TRUE(d.getOrderNumberField().isEnabled());
            EXPECT_EQ(utf8(d.getForm().captionOf(&d.getOrderNumberField())->getText()), "Purchase Order#:");
            EXPECT_EQ(utf8(d.getSupplierButton().getText()), "Filter By Supplier");
            EXPECT_EQ(utf8(d.getPanel().getGrid().getCaption()), "RECEIVED INVENTORY HISTORY");
            EXPECT_EQ(d.getPanel().getGrid().getVisibleColumnCount(), 6);
            // The list spans the form between the filters and the buttons.
            const tyxRect list = d.getPanel().getGrid().getBounds();
            EXPECT_GT(list.y, d.getSupplierButton().getBounds().y);
            EXPECT_LT(list.y + list.height, d.getEditButton().getBounds().y);
        }),
        listIs({"20260317|Garden hose|Acme|4|", "20260310|Rake|Bolt & Co|3|", "20260301|Garden hose|Acme|2|" + p}),
        press(&History::getStartButton)};
    // Choosing a day is enough to refresh the list. The receipt of 28 February joins at the
    // bottom, and those of 18 March and 5 March stay out.
    for (Step& step : pickDay(2026, 2, 28))
        script.push_back(std::move(step));
    script.push_back(listIs({"20260317|Garden hose|Acme|4|", "20260310|Rake|Bolt & Co|3|",
                             "20260301|Garden hose|Acme|2|" + p, "20260228|Garden hose|Acme|1|" + p}));
    script.push_back(with<History>([](History& d) {
        EXPECT_EQ(utf8(d.getStartDate()), "20260228");
        EXPECT_EQ(utf8(d.getStartField().getText()), utf8(formatDateForDisplay(u"20260228")));
    }));
    script.push_back(press(&History::getCloseButton));
    runHistory(u"20260317", std::move(script));
    // Close ends the window with 1.
    EXPECT_EQ(result, 1);
    EXPECT_EQ(shown, std::vector<std::string>{});
}

// An order number lists that order's items even with a supplier chosen; it takes effect at
// the next refresh; a number no order has lists nothing, without a message.
TEST_F(ReceivedInventoryHistoryTest, AnOrderNumberOverTheSupplier)
{
    // Two orders of the same supplier, one receipt of that supplier without an order and one of
    // another supplier, so that the filter by supplier and the filter by number give different
    // lists: three rows for Acme, one for the second order.
    tyxString first, second;
    const tyxString a = order(acme, {{u"P1", 20}}, first);
    const tyxString b = order(acme, {{u"P2", 20}}, second);
    receipt("R1", "P1", acme, a, "2", "20260302", "100");
    receipt("R2", "P2", acme, b, "3", "20260303", "200");
    receipt("R3", "P2", bolt, tyxString(), "4", "20260304", "300");
    receipt("R4", "P1", acme, tyxString(), "5", "20260305", "400");
    const std::string ka = utf8(a), kb = utf8(b);
    const std::vector<std::string> all = {"20260305|Garden hose|Acme|5|", "20260304|Rake|Bolt & Co|4|",
                                          "20260303|Rake|Acme|3|" + kb, "20260302|Garden hose|Acme|2|" + ka};
    const std::vector<std::string> ofAcme = {"20260305|Garden hose|Acme|5|", "20260303|Rake|Acme|3|" + kb,
                                             "20260302|Garden hose|Acme|2|" + ka};
    std::vector<Step> script = {listIs(all), press(&History::getSupplierButton),
                                pickInFinder("Supplier Selection", u"Acme"), listIs(ofAcme),
                                with<History>([this](History& d) {
                                    EXPECT_EQ(utf8(d.getSupplierId()), utf8(acme));
                                    EXPECT_EQ(utf8(d.getSupplierField().getText()), "Acme");
                                }),
                                // Typed alone it changes nothing until a refresh.
                                typeOrderNumber(tyxString(u" ") + second + u" "),
                                listIs(ofAcme), press(&History::getEndButton)};
    // The new end day refreshes the list, which applies the typed number, blanks around it
    // included. No receipt lies after 5 March, so the longer range adds nothing and the drop from
    // three rows to one is the number's doing.
    for (Step& step : pickDay(2026, 3, 20))
        script.push_back(std::move(step));
    script.push_back(listIs({"20260303|Rake|Acme|3|" + kb}));
    // Another supplier does not widen an order's list.
    script.push_back(press(&History::getSupplierButton));
    // The order belongs to Acme, so applying both filters together would list nothing for Bolt &
    // Co. The row that stays proves that the number alone decides.
    script.push_back(pickInFinder("Supplier Selection", u"Bolt & Co"));
    script.push_back(listIs({"20260303|Rake|Acme|3|" + kb}));
    script.push_back(typeOrderNumber(u"999"));
    // Choosing a supplier serves here as the refresh that puts the typed number into effect.
    script.push_back(press(&History::getSupplierButton));
    script.push_back(pickInFinder("Supplier Selection", u"Acme"));
    script.push_back(listIs({}));
    // Text that is not a number is treated like an unknown one: the list is empty and the supplier
    // filter does not step in.
    script.push_back(typeOrderNumber(u"A-1"));
    script.push_back(press(&History::getSupplierButton));
    script.push_back(pickInFinder("Supplier Selection", u"Acme"));
    script.push_back(listIs({}));
    // Cleared, the supplier filters again.
    script.push_back(typeOrderNumber(u""));
    // With the field empty the chosen supplier counts again, which leaves the one receipt of Bolt
    // & Co.
    script.push_back(press(&History::getSupplierButton));
    script.push_back(pickInFinder("Supplier Selection", u"Bolt & Co"));
    script.push_back(listIs({"20260304|Rake|Bolt & Co|4|"}));
    script.push_back(press(&History::getCloseButton));
    runHistory(u"20260317", std::move(script));
    EXPECT_EQ(shown, std::vector<std::string>{});
}

// Each correction stores the whole quantity asked, moves the count with it and gives the
// order's line the difference within 0 and what was ordered; a delete takes the units
// back from both. After each the count is the one the rebuild gives.
TEST_F(ReceivedInventoryHistoryTest, CorrectionsAndDeletesMoveTheCountAndTheLine)
{
    // ordered sets the ceiling for the line, typed is the correction, and the last three are the
    // texts expected for the receipt, the line and the count. Each case starts with 5 received.
    struct Case {
        const char* name;
        double ordered;
        const char16_t* typed;
        std::string stored, lineReceived, count;
    };
    const std::vector<Case> cases = {
        {"5 to 8 of 10", 10, u"8", "8.00", "8", "18"},
        {"5 to 8 of 6", 6, u"8", "8.00", "6", "18"},
        {"5 to 3", 6, u"3", "3.00", "3", "13"},
        {"5 to 9 of 6", 6, u"9", "9.00", "6", "19"},
        {"5 to 7.5, its whole units", 6, u"7.50", "7.00", "6", "17"},
        {"5 to 5 changes nothing", 6, u"5", "5.00", "5", "15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order is made anew for each case because the ordered quantity differs. Emptying the
        // tables also keeps the update below, which has no condition, to this one line.
        exec("DELETE FROM ProductInventory; DELETE FROM PurchaseOrderHeader; DELETE FROM PurchaseOrderDetail");
        tyxString number;
        const tyxString po = order(acme, {{u"P1", c.ordered}}, number);
        exec("UPDATE PurchaseOrderDetail SET ReceivedQuantity = 5");
        // Besides adding the row this rebuilds the count, which brings P1 back to 15 whatever the
        // case before left behind.
        receipt("R1", "P1", acme, po, "5", "20260310", "100");
        expectCount("15");
        // The list shows whole numbers, so the first character of the stored text is enough; this
        // holds as long as a case stays below 10.
        runHistory(u"20260317", {selectRow(0), press(&History::getEditButton), newQuantity("5.00", c.typed),
                                 listIs({"20260310|Garden hose|Acme|" + c.stored.substr(0, 1) + "|" + utf8(po)}),
                                 press(&History::getCloseButton)});
        EXPECT_EQ(shown, std::vector<std::string>{});
        EXPECT_EQ(quantityOf("R1"), c.stored);
        EXPECT_EQ(received(po), c.lineReceived);
        expectCount(c.count);
    }

    // A cancelled prompt and a No keep everything; Yes deletes 4 from a line that received 4.
    exec("DELETE FROM ProductInventory; DELETE FROM PurchaseOrderHeader; DELETE FROM PurchaseOrderDetail");
    tyxString number;
    const tyxString po = order(acme, {{u"P1", 6}}, number);
    // Puts the line in step with the receipt of 4 written next, so the delete has those units to
    // take back.
    exec("UPDATE PurchaseOrderDetail SET ReceivedQuantity = 4");
    receipt("R1", "P1", acme, po, "4", "20260310", "100");
    receipt("R2", "P2", bolt, tyxString(), "2", "20260311", "200");
    expectCount("14");
    // The rake changed last and is listed first, so the hose's receipt is row 1. The first answer,
    // No, leaves both rows in the list; the second deletes the same row without selecting it
    // again.
    runHistory(u"20260317",
               {selectRow(1), press(&History::getEditButton), newQuantity("4.00", nullptr), answer(AnswerNo),
                press(&History::getDeleteButton),
                listIs({"20260311|Rake|Bolt & Co|2|", "20260310|Garden hose|Acme|4|" + utf8(po)}), answer(AnswerYes),
                press(&History::getDeleteButton), listIs({"20260311|Rake|Bolt & Co|2|"}),
                press(&History::getCloseButton)});
    EXPECT_EQ(shown, std::vector<std::string>{});
    // Asks for the number of rows, since a quantity read from a deleted row would say nothing
    // about why it is missing.
    EXPECT_EQ(single("SELECT COUNT(*) FROM ProductInventory WHERE tyxuid = 'R1'"), "0");
    EXPECT_EQ(received(po), "0");
    expectCount("10");
    // The other product's receipt and count must not be touched by the delete.
    expectCount("2", "P2");
}

// The list selects its first row when it shows one: only an empty list has no selection.
TEST_F(ReceivedInventoryHistoryTest, CommandsWithoutASelectedRow)
{
    // The receipt dates from February, so it exists but lies outside the range the window opens
    // with. This gives an empty list while there is still something that a wrong command could
    // change.
    receipt("R1", "P1", acme, tyxString(), "5", "20260210", "100");
    // No answer is queued and no prompt is expected, because both commands must stop at the
    // missing selection before asking anything.
    runHistory(u"20260317",
               {listIs({}), press(&History::getEditButton), press(&History::getDeleteButton),
                press(&History::getCloseButton)});
    EXPECT_EQ(shown, (std::vector<std::string>{": No item is selected", ": No item is selected"}));
    EXPECT_EQ(quantityOf("R1"), "5.00");
    expectCount("15");
}

// A refused write of the order's line fails the correction and the delete whole: the box
// gives the database's text, and the receipt, the line and the count stay.
TEST_F(ReceivedInventoryHistoryTest, ARefusedLineUpdateKeepsEverything)
{
    tyxString number;
    const tyxString po = order(acme, {{u"P1", 6}}, number);
    // Has to run before the trigger is created, which would refuse this update as well.
    exec("UPDATE PurchaseOrderDetail SET ReceivedQuantity = 5");
    receipt("R1", "P1", acme, po, "5", "20260310", "100");
    exec("CREATE TRIGGER refused BEFORE UPDATE ON PurchaseOrderDetail BEGIN SELECT RAISE(ABORT, 'line is locked'); "
         "END");
    // After the refused correction the list still shows 5, not the 8 that was typed. The row is
    // selected again for the delete, whose confirmation is answered Yes so that the write is
    // really attempted.
    runHistory(u"20260317", {selectRow(0), press(&History::getEditButton), newQuantity("5.00", u"8"),
                             listIs({"20260310|Garden hose|Acme|5|" + utf8(po)}), selectRow(0), answer(AnswerYes),
                             press(&History::getDeleteButton), listIs({"20260310|Garden hose|Acme|5|" + utf8(po)}),
                             press(&History::getCloseButton)});
    // Fatal on purpose: the lines below index both messages, which must not be read if one is
    // missing.
    ASSERT_EQ(shown.size(), 2U);
    // Searches for parts of the text, so whatever else stands around the heading and the
    // database's text does not matter.
    EXPECT_NE(shown[0].find("Error updating selected item: "), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find("line is locked"), std::string::npos) << shown[0];
    EXPECT_NE(shown[1].find("Error deleting selected item: "), std::string::npos) << shown[1];
    EXPECT_NE(shown[1].find("line is locked"), std::string::npos) << shown[1];
    EXPECT_EQ(quantityOf("R1"), "5.00");
    EXPECT_EQ(received(po), "5");
    expectCount("15");
}

// Every code resolves to its name, however many products and suppliers there are.
TEST_F(ReceivedInventoryHistoryTest, NamesWithManyProducts)
{
    std::string values;
    for (int i = 1; i <= 300; ++i) {
        // Adding 1000 and dropping the first digit pads the number to three places: 1 gives 1001
        // and then "001", and 300 gives "300".
        const std::string n = std::to_string(1000 + i).substr(1);
        values += std::string(values.empty() ? "" : ", ") + "('M" + n + "', 'Item " + n + "', 1, 0, 0, 'N', 'N')";
    }
    exec("INSERT INTO Product (tyxuid, Name, Price, InitialInventory, CurrentInventory, IsSerialized, "
         "IsRentalProduct) VALUES " + values);
    std::vector<tyxString> suppliers;
    // The list counts from 0 and the names from 1, so suppliers[29] is Supplier 30.
    for (int i = 1; i <= 60; ++i)
        suppliers.push_back(supplier(utf8ToWide("Supplier " + std::to_string(i)).c_str()));
    // Takes products and suppliers from the beginning, the middle and the end, so a look-up that
    // loaded just the first part of either table would fail to name the later ones.
    receipt("R1", "M001", suppliers[0], tyxString(), "1", "20260310", "100");
    receipt("R2", "M150", suppliers[29], tyxString(), "2", "20260311", "200");
    receipt("R3", "M300", suppliers[59], tyxString(), "3", "20260312", "300");
    runHistory(u"20260317", {listIs({"20260312|Item 300|Supplier 60|3|", "20260311|Item 150|Supplier 30|2|",
                                     "20260310|Item 001|Supplier 1|1|"}),
                             press(&History::getCloseButton)});
}

TEST_F(ReceivedInventoryHistoryTest, Snapshot)
{
    tyxString first, second;
    // The first order has a line for each product and the second one belongs to the other
    // supplier, which gives the picture rows with and without an order once the filter is set.
    const tyxString a = order(acme, {{u"P1", 20}, {u"P2", 10}}, first);
    const tyxString b = order(bolt, {{u"P2", 10}}, second);
    receipt("R1", "P1", acme, a, "12", "20260302", "100");
    receipt("R2", "P2", acme, a, "6", "20260304", "200");
    receipt("R3", "P2", bolt, b, "10", "20260309", "300");
    receipt("R4", "P1", acme, tyxString(), "3", "20260311", "400");
    receipt("R5", "P1", acme, a, "4", "20260316", "500");
    // The filter drops the receipt of Bolt & Co and leaves four. Newest first, row 1 is the one of
    // 11 March, so the selected row in the picture is the receipt without an order.
    runHistory(u"20260317", {press(&History::getSupplierButton), pickInFinder("Supplier Selection", u"Acme"),
                             selectRow(1), snapshot("received_inventory_history"), press(&History::getCloseButton)});
}

} // namespace
