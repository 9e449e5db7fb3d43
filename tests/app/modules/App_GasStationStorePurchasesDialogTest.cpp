// The store purchase invoices over a real shop database, driven through their buttons and
// grid: the cost per unit and what is stored, a reopened invoice kept as stored, the set-up
// message, and a refused save, each read back with plain SELECTs.
#include "PurchaseInvoiceScript.h"

#include "app/modules/gas/App_GasStationStorePurchasesDialog.h"
#include "framework/core/DateTimeText.h"
#include "framework/platform/ModalAnswers.h"

#include <string>
#include <vector>

namespace {

using Store = App_GasStationStorePurchasesDialog;

class StorePurchaseFixture : public PurchaseInvoiceScript {
protected:
    void SetUp() override
    {
        PurchaseInvoiceScript::SetUp();
        if (HasFatalFailure())
            return;
        products = {addProduct(u"Chips"), addProduct(u"Soda"), addProduct(u"Gum")};
        acme = addSupplier(u"ACME");
    }
    void storedRow(const std::string& invoice, const std::string& date, const tyxString& product,
                   const std::string& quantity, const std::string& amount)
    {
        static int next = 0;
        exec("INSERT INTO GasStationStorePurchase (tyxuid, isactive, lastupdatedate, lastupdatetime, SupplierID, "
             "InvoiceNo, InvoiceDate, ProductID, Quantity, Amount) VALUES ('SP" + std::to_string(++next) +
             "', 'Y', '20261201', '20261201000000', '" + acme.toUtf8() + "', '" + invoice + "', '" + date + "', '" +
             product.toUtf8() + "', " + quantity + ", " + amount + ")");
    }
    // "vendor|invoice|date|product|quantity|amount"
    std::vector<std::string> stored()
    {
        return plainRows("SELECT s.Name, p.InvoiceNo, p.InvoiceDate, r.Name, p.Quantity, p.Amount FROM "
                         "GasStationStorePurchase p JOIN Supplier s ON s.tyxuid = p.SupplierID JOIN Product r ON "
                         "r.tyxuid = p.ProductID ORDER BY p.InvoiceDate, p.InvoiceNo, r.Name");
    }
    void runStore(const char16_t* date, std::vector<Step> script)
    {
        saved = true;
        run(std::move(script), [&](tyxFrame& main) {
            Store dialog(date);
            dialog.showModal(&main);
            saved = dialog.saved;
        });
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
    const Row rows[] = {{0, u"12", u"30", "2.50"}, {1, u"0.5", u"4", "0.00"}, {2, u"2.5", u"10", "4.00"}};
    std::vector<Step> script{chooseVendor(u"ACME"), typeInvoiceNumber(u"S1")};
    for (const Row& row : rows) {
        script.push_back(typeInCell(products[static_cast<std::size_t>(row.product)], u"Quantity", row.quantity));
        script.push_back(typeInCell(products[static_cast<std::size_t>(row.product)], u"Amount", row.amount));
    }
    script.push_back(with<Store>([&](Store& d) {
        EXPECT_EQ(d.getTitle().toUtf8(), "Store Purchase Invoice");
        for (const Row& row : rows)
            EXPECT_EQ(cellText(d, products[static_cast<std::size_t>(row.product)], u"CostPerUnit"), row.costPerUnit)
                << tyxString(row.quantity).toUtf8();
        // The rows that are written: 30 + 10.
        EXPECT_EQ(d.getTotalField().getText().toUtf8(), "40.00");
    }));
    script.push_back(press(&Dialog::getSaveButton));
    runStore(u"20261210", std::move(script));
    EXPECT_TRUE(saved);
    EXPECT_TRUE(shown.empty()) << shown.front();
    EXPECT_EQ(stored(), (std::vector<std::string>{"ACME|S1|20261210|Chips|12|30", "ACME|S1|20261210|Gum|2.5|10"}));
}

TEST_F(StorePurchaseEntry, WithoutProductsTheSetUpMessageClosesTheDialog)
{
    exec("UPDATE Product SET isactive = 'N'");
    runStore(u"20261210", {});
    EXPECT_FALSE(saved);
    EXPECT_EQ(shown, std::vector<std::string>{
                         ": You have not setup any products yet, please do so before attempting to enter your store "
                         "sales"});
}

using StorePurchaseEdit = StorePurchaseFixture;

TEST_F(StorePurchaseEdit, AReopenedInvoiceShowsItsStoredValuesAndKeepsAnUnlistedProduct)
{
    const tyxString retired = addProduct(u"Retired");
    storedRow("B_7", "20261201", products[0], "2.5", "30");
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
                  EXPECT_EQ(d.getTotalField().getText().toUtf8(), "30.00");
              }),
              typeInCell(products[1], u"Quantity", u"3"), typeInCell(products[1], u"Amount", u"6"),
              press(&Dialog::getDateButton), pickDate(2026, 12, 4), press(&Dialog::getSaveButton)});
    EXPECT_TRUE(saved);
    EXPECT_TRUE(shown.empty()) << shown.front();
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
        EXPECT_GT(shown[0].size(), prefix.size());
        if (tableGone) {
            exec("ALTER TABLE GasStationStorePurchaseAway RENAME TO GasStationStorePurchase");
        } else {
            exec("DROP TRIGGER refuse_GasStationStorePurchase");
        }
        EXPECT_EQ(stored(), before);
        shown.clear();
        exec("DELETE FROM GasStationStorePurchase");
    }
}

} // namespace
