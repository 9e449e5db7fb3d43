// The store purchase invoices over a real shop database, driven through their buttons and
// grid: the cost per unit and what is stored, a reopened invoice kept as stored, the set-up
// message, and a refused save, each read back with plain SELECTs.
#include "PurchaseInvoiceScript.h"

#include "app/modules/gas/App_GasStationStorePurchasesDialog.h"
#include "framework/core/DateTimeText.h"
#include "framework/platform/ModalAnswers.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Store = App_GasStationStorePurchasesDialog;

// Each test seeds products, a vendor and invoice rows, builds a list of steps, and lets runStore
// play them against the real dialog while it is modal. What the dialog leaves behind is then
// checked from three sides: its saved flag, the messages collected in shown, and the table read
// back through stored(). Steps run in list order, so values are entered before the save is
// pressed, and a script has to end with the dialog closed, by a save that succeeds, by Cancel or
// by the dialog itself.
class StorePurchaseFixture : public PurchaseInvoiceScript {
protected:
    void SetUp() override
    {
        PurchaseInvoiceScript::SetUp();
        // A fatal failure in the base set-up only returns from that function, so without this
        // check the products would be added to a shop that is not ready.
        if (HasFatalFailure())
            return;
        // Tests pick products by position: 0 is Chips, 1 is Soda, 2 is Gum. Read back they come by
        // name, so Gum precedes Soda there.
        products = {addProduct(u"Chips"), addProduct(u"Soda"), addProduct(u"Gum")};
        acme = addSupplier(u"ACME");
    }
    // Quantity and amount go into the statement unquoted, so they must be numeric literals. The
    // vendor is ACME in every row; a test that needs another one updates the row afterwards.
    void storedRow(const std::string& invoice, const std::string& date, const tyxString& product,
                   const std::string& quantity, const std::string& amount)
    {
        // The counter is static, so it goes on across calls and tests and no key repeats, even
        // after a test has emptied the table.
        static int next = 0;
        exec("INSERT INTO GasStationStorePurchase (tyxuid, isactive, lastupdatedate, lastupdatetime, SupplierID, "
             "InvoiceNo, InvoiceDate, ProductID, Quantity, Amount) VALUES ('SP" + std::to_string(++next) +
             "', 'Y', '20261201', '20261201000000', '" + acme.toUtf8() + "', '" + invoice + "', '" + date + "', '" +
             product.toUtf8() + "', " + quantity + ", " + amount + ")");
    }
    // "vendor|invoice|date|product|quantity|amount"
    std::vector<std::string> stored()
    {
        // The joins ignore isactive, so rows of a deactivated vendor or product still appear. The
        // sort is date, invoice, product name, and expected lists must be written in that order.
        return plainRows("SELECT s.Name, p.InvoiceNo, p.InvoiceDate, r.Name, p.Quantity, p.Amount FROM "
                         "GasStationStorePurchase p JOIN Supplier s ON s.tyxuid = p.SupplierID JOIN Product r ON "
                         "r.tyxuid = p.ProductID ORDER BY p.InvoiceDate, p.InvoiceNo, r.Name");
    }
    void runStore(const char16_t* date, std::vector<Step> script)
    {
        // Starts as true so that a run in which the dialog was never shown cannot pass for a
        // refused save; the dialog's own flag overwrites it.
        saved = true;
        run(std::move(script), [&](tyxFrame& main) {
            Store dialog(date);
            dialog.showModal(&main);
            saved = dialog.saved;
        });
        // An answer still queued means the dialog never asked for it. The queue is emptied either
        // way, so a leftover cannot answer a question in a later run.
        EXPECT_EQ(native::pendingModalAnswers(), 0);
        native::clearModalAnswers();
    }

    std::vector<tyxString> products;
    tyxString acme;
    bool saved = false;
};

using StorePurchaseEntry = StorePurchaseFixture;

TEST_F(StorePurchaseEntry, TheCostPerUnitAndTheStoredRowsFollowTheQuantity)
{
    struct Row {
        int product;
        const char16_t* quantity;
        const char16_t* amount;
        const char* costPerUnit;
    };
    // The cost divides by the full quantity: 30 / 12 = 2.50 and 10 / 2.5 = 4.00. A quantity below
    // one, 0.5 here, shows 0.00 instead of 4 / 0.5 = 8.00.
    const Row rows[] = {{0, u"12", u"30", "2.50"}, {1, u"0.5", u"4", "0.00"}, {2, u"2.5", u"10", "4.00"}};
    std::vector<Step> script{chooseVendor(u"ACME"), typeInvoiceNumber(u"S1")};
    for (const Row& row : rows) {
        script.push_back(typeInCell(products[static_cast<std::size_t>(row.product)], u"Quantity", row.quantity));
        script.push_back(typeInCell(products[static_cast<std::size_t>(row.product)], u"Amount", row.amount));
    }
    // The lambda holds rows by reference, which works because runStore plays the script before
    // this function returns.
    script.push_back(with<Store>([&](Store& d) {
        EXPECT_EQ(d.getTitle().toUtf8(), "Store Purchase Invoice");
        for (const Row& row : rows)
            EXPECT_EQ(cellText(d, products[static_cast<std::size_t>(row.product)], u"CostPerUnit"), row.costPerUnit)
                << tyxString(row.quantity).toUtf8();
        // The rows that are written: 30 + 10.
        EXPECT_EQ(d.getTotalField().getText().toUtf8(), "40.00");
    }));
    script.push_back(snapshot("store-invoice-new"));
    script.push_back(press(&Dialog::getSaveButton));
    runStore(u"20261210", std::move(script));
    EXPECT_TRUE(saved);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(shown.empty()) << shown.front();
    // Soda is absent because its quantity of 0.5 is below one, which is also why its amount of 4
    // is not in the total. The date is the one handed to the dialog.
    EXPECT_EQ(stored(), (std::vector<std::string>{"ACME|S1|20261210|Chips|12|30", "ACME|S1|20261210|Gum|2.5|10"}));
}

TEST_F(StorePurchaseEntry, WithoutProductsTheSetUpMessageClosesTheDialog)
{
    exec("UPDATE Product SET isactive = 'N'");
    // The script is empty, so nothing presses a button: the dialog has to end by itself after the
    // message.
    runStore(u"20261210", {});
    EXPECT_FALSE(saved);
    EXPECT_EQ(shown, std::vector<std::string>{
                         ": You have not setup any products yet, please do so before attempting to enter your store "
                         "sales"});
}

TEST_F(StorePurchaseEntry, TheDaysInvoicesAreListedByVendorNameOrKey)
{
    const tyxString gone = addSupplier(u"GONE");
    // Of the three invoices, C3 belongs to the next day and must not be listed. B_7 has an
    // underscore of its own, the same character that joins vendor key and number in the item's
    // value.
    storedRow("B_7", "20261201", products[0], "2", "5");
    storedRow("A1", "20261201", products[1], "2", "5");
    storedRow("C3", "20261202", products[1], "2", "5");
    exec("UPDATE GasStationStorePurchase SET SupplierID = '" + gone.toUtf8() + "' WHERE InvoiceNo = 'A1'");
    exec("UPDATE Supplier SET isactive = 'N' WHERE tyxuid = '" + gone.toUtf8() + "'");
    runStore(u"20261201", {with<Store>([&](Store& d) {
                               std::vector<std::string> items;
                               for (int i = 0; i < d.getInvoicesBox().getItemCount(); ++i) {
                                   tyxString text, value;
                                   d.getInvoicesBox().getItem(i, text, value);
                                   items.push_back(text.toUtf8() + " = " + value.toUtf8());
                               }
                               // The order in the box is not part of the check. After sorting, the
                               // entry with the key comes first as long as that key sorts before
                               // "ACME".
                               std::sort(items.begin(), items.end());
                               // A vendor no longer listed shows by its key.
                               EXPECT_EQ(items, (std::vector<std::string>{
                                                    "Supplier: " + gone.toUtf8() + " - Invoice A1 = " + gone.toUtf8() +
                                                        "_A1",
                                                    "Supplier: ACME - Invoice B_7 = " + acme.toUtf8() + "_B_7"}));
                           }),
                           press(&Dialog::getCancelButton)});
    EXPECT_FALSE(saved);
}

using StorePurchaseSave = StorePurchaseFixture;

TEST_F(StorePurchaseSave, AnInvoiceIsCheckedBeforeItIsWritten)
{
    // One attempt at a new invoice dated 20261205, with the message it must raise and the rows
    // that must be in the table afterwards.
    struct Case {
        const char16_t* vendor;
        const char16_t* number;
        std::string message; // empty: saved
        std::vector<std::string> stored;
    };
    const std::string first = "ACME|S1|20261201|Chips|2|5";
    // S1 of ACME is already stored for 20261201, so the third case is refused although its own
    // date differs, and the message names the stored date. S2 of the same vendor goes through.
    const Case cases[] = {
        {u"", u"S9", ": Please enter a vendor", {first}},
        {u"ACME", u"", ": Please enter the invoice number", {first}},
        {u"ACME", u"S1",
         "Error saving invoice: Another invoice with the same invoice number and vendor was entered on " +
             formatDateForDisplay(u"20261201").toUtf8(),
         {first}},
        {u"ACME", u"S2", "", {first, "ACME|S2|20261205|Soda|4|9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.vendor).toUtf8() + " " + tyxString(c.number).toUtf8());
        // Each case starts from the same single invoice; otherwise the S2 saved by one case would
        // show up in another that is added after it.
        exec("DELETE FROM GasStationStorePurchase");
        storedRow("S1", "20261201", products[0], "2", "5");
        shown.clear();
        std::vector<Step> script;
        // An empty string stands for a field the user leaves alone, so no step is added for it.
        if (*c.vendor != 0)
            script.push_back(chooseVendor(c.vendor));
        if (*c.number != 0)
            script.push_back(typeInvoiceNumber(c.number));
        script.push_back(typeInCell(products[1], u"Quantity", u"4"));
        script.push_back(typeInCell(products[1], u"Amount", u"9"));
        script.push_back(press(&Dialog::getSaveButton));
        // A refused save leaves the dialog open, and only Cancel ends the run. After a successful
        // save there is no dialog left to cancel.
        if (!c.message.empty())
            script.push_back(press(&Dialog::getCancelButton));
        runStore(u"20261205", std::move(script));
        EXPECT_EQ(saved, c.message.empty());
        EXPECT_EQ(shown, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
        EXPECT_EQ(stored(), c.stored);
    }
}

using StorePurchaseEdit = StorePurchaseFixture;

TEST_F(StorePurchaseEdit, AReopenedInvoiceShowsItsStoredValuesAndKeepsAnUnlistedProduct)
{
    const tyxString retired = addProduct(u"Retired");
    storedRow("B_7", "20261201", products[0], "2.5", "30");
    // Stored first and deactivated next, so the invoice has a line for which the grid offers no
    // row.
    storedRow("B_7", "20261201", retired, "4", "8");
    exec("UPDATE Product SET isactive = 'N' WHERE tyxuid = '" + retired.toUtf8() + "'");
    runStore(u"20261201",
             {editListed(u"Supplier: ACME - Invoice B_7"), with<Store>([&](Store& d) {
                  EXPECT_TRUE(d.isEditing());
                  EXPECT_FALSE(d.getVendorBox().isEnabled());
                  EXPECT_EQ(d.getInvoiceNumberField().getText().toUtf8(), "B_7");
                  EXPECT_EQ(cellText(d, products[0], u"Quantity"), "2.5");
                  EXPECT_EQ(cellText(d, products[0], u"Amount"), "30.00");
                  EXPECT_EQ(cellText(d, products[0], u"CostPerUnit"), "12.00"); // 30 / 2.5
                  // The total covers the listed rows only: the 8 of the retired product is left
                  // out, though its row is kept by the save.
                  EXPECT_EQ(d.getTotalField().getText().toUtf8(), "30.00");
              }),
              typeInCell(products[1], u"Quantity", u"3"), typeInCell(products[1], u"Amount", u"6"),
              press(&Dialog::getDateButton), pickDate(2026, 12, 4), press(&Dialog::getSaveButton)});
    EXPECT_TRUE(saved);
    EXPECT_TRUE(shown.empty()) << shown.front();
    // The new date reaches every row of the invoice, the unlisted one included. Chips, untouched,
    // is still 30 in the table although the grid showed 30.00.
    EXPECT_EQ(stored(), (std::vector<std::string>{"ACME|B_7|20261204|Chips|2.5|30", "ACME|B_7|20261204|Retired|4|8",
                                                  "ACME|B_7|20261204|Soda|3|6"}));
}

using StorePurchaseFailure = StorePurchaseFixture;

TEST_F(StorePurchaseFailure, ARefusedOrImpossibleSaveIsTheSaveErrorWithTheReason)
{
    for (bool tableGone : {false, true}) {
        SCOPED_TRACE(tableGone ? "the rows cannot be read" : "an insert refused");
        storedRow("B1", "20261201", products[0], "2", "5");
        const std::vector<std::string> before = stored();
        // The invoice is opened before the fault is set, so loading works and the failure falls on
        // the save alone.
        std::vector<Step> script{
            editListed(u"Supplier: ACME - Invoice B1"), typeInCell(products[1], u"Quantity", u"3"),
            with<Store>([&](Store&) {
                if (tableGone)
                    removeTable("GasStationStorePurchase");
                else
                    refuseInserts("GasStationStorePurchase");
            }),
            press(&Dialog::getSaveButton), press(&Dialog::getCancelButton)};
        runStore(u"20261201", std::move(script));
        EXPECT_FALSE(saved);
        ASSERT_EQ(shown.size(), 1u);
        const std::string prefix = "Save Error: Error saving the changes: ";
        EXPECT_EQ(shown[0].substr(0, prefix.size()), prefix);
        // Something has to follow the prefix: the message must carry a reason.
        EXPECT_GT(shown[0].size(), prefix.size());
        if (tableGone) {
            // removeTable has only renamed the table, so it gets its name back before stored()
            // reads it.
            exec("ALTER TABLE GasStationStorePurchaseAway RENAME TO GasStationStorePurchase");
        } else {
            // The trigger has to go before the next pass, whose storedRow would otherwise be
            // refused as well.
            exec("DROP TRIGGER refuse_GasStationStorePurchase");
        }
        EXPECT_EQ(stored(), before);
        shown.clear();
        // Both passes store the same B1 line, so the first one's row is removed to keep the second
        // from finding two.
        exec("DELETE FROM GasStationStorePurchase");
    }
}

} // namespace
