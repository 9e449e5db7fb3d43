// The fuel purchase invoices over a real shop database, driven through their buttons and
// grid: what a new invoice stores, the checks before it is written, an invoice reopened,
// changed and moved to another date, and a refused or impossible save, each read back
// with plain SELECTs.
#include "PurchaseInvoiceScript.h"

#include "app/modules/gas/App_FuelPurchasesDialog.h"
#include "app/records/CurrentUserRights.h"
#include "app/search/RecordFormOpeners.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/platform/ModalAnswers.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Fuel = App_FuelPurchasesDialog;

// Ordered like the numbers handed to typeRow, which pairs the two lists by index. TaxAmount and
// TotalCostPerGallon are left out because the dialog works them out itself.
const char16_t* const inputColumns[] = {u"GrossVolume", u"Volume",         u"CostPerGallon", u"FederalExciseTax",
                                        u"StateExciseTax", u"OtherStateTax", u"SalesTax"};

// Gives the tests two fuel types, one tank for each and two suppliers. The aliases further down
// let several test suites share this one class under different names.
class FuelPurchaseFixture : public PurchaseInvoiceScript {
protected:
    void SetUp() override
    {
        PurchaseInvoiceScript::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so the failure has
        // to be looked for here before the database is used.
        if (HasFatalFailure())
            return;
        // The fuel types come first because addTank needs their ids. Afterwards tanks[0] is tank 1
        // with Regular and tanks[1] is tank 2 with Premium, which the expected rows rely on.
        regular = addFuelType(u"Regular");
        premium = addFuelType(u"Premium", u"PREMIUM");
        tanks = {addTank(u"1", regular), addTank(u"2", premium)};
        acme = addSupplier(u"ACME");
        bolt = addSupplier(u"BOLT");
    }

    // A stored row of an invoice, its numbers with two decimals at most (kept alike on
    // both engines).
    void storedRow(const tyxString& vendor, const std::string& invoice, const std::string& date,
                   const tyxString& tank, const std::string& numbers)
    {
        // The counter is never reset, so ids stay distinct even when a test deletes its rows and
        // stores new ones.
        static int next = 0;
        // The numbers argument is pasted in as it stands and must hold nine values, from
        // GrossVolume to TotalCostPerGallon. The fuel type is Regular whichever tank is given, so
        // a row for tank 2 reads back as Regular until the dialog rewrites it.
        exec("INSERT INTO FuelPurchase (tyxuid, isactive, lastupdatedate, lastupdatetime, SupplierID, InvoiceNo, "
             "InvoiceDate, TankID, FuelTypeID, GrossVolume, Volume, CostPerGallon, FederalExciseTax, StateExciseTax, "
             "OtherStateTax, SalesTax, TaxAmount, TotalCostPerGallon) VALUES ('FP" + std::to_string(++next) +
             "', 'Y', '20261201', '20261201000000', '" + vendor.toUtf8() + "', '" + invoice + "', '" + date +
             "', '" + tank.toUtf8() + "', '" + regular.toUtf8() + "', " + numbers + ")");
    }
    // "vendor|invoice|date|tank|fuel type|gross|net|cost|federal|state|other|sales|tax|total"
    std::vector<std::string> stored()
    {
        // The inner joins leave out a row whose supplier or tank no longer exists, while a missing
        // fuel type keeps its row. The fixed sort order lets tests compare the whole list at once.
        return plainRows("SELECT s.Name, p.InvoiceNo, p.InvoiceDate, k.TankNo, f.Name, p.GrossVolume, p.Volume, "
                         "p.CostPerGallon, p.FederalExciseTax, p.StateExciseTax, p.OtherStateTax, p.SalesTax, "
                         "p.TaxAmount, p.TotalCostPerGallon FROM FuelPurchase p JOIN Supplier s ON s.tyxuid = "
                         "p.SupplierID JOIN FuelTank k ON k.tyxuid = p.TankID LEFT JOIN FuelType f ON f.tyxuid = "
                         "p.FuelTypeID ORDER BY p.InvoiceDate, p.InvoiceNo, s.Name, k.TankNo");
    }
    // Types the seven input cells of a tank (gross, net, cost, the four taxes).
    static std::vector<Step> typeRow(const tyxString& tank, std::vector<std::u16string> cells)
    {
        // Cell k goes into inputColumns[k], so at most seven texts may be passed. The result is
        // only a list of steps; nothing is typed until runFuel plays them.
        std::vector<Step> steps;
        for (std::size_t k = 0; k < cells.size(); ++k)
            steps.push_back(typeInCell(tank, inputColumns[k], cells[k]));
        return steps;
    }
    // Opens the dialog modally on the given date, plays the steps against it and keeps its saved
    // flag. The script has to end with a step that closes the dialog, a successful Save or a
    // Cancel.
    void runFuel(const char16_t* date, std::vector<Step> script)
    {
        // Starting from true means a test that expects false passes only if the dialog really ran
        // and reported false.
        saved = true;
        run(std::move(script), [&](tyxFrame& main) {
            Fuel dialog(date);
            dialog.showModal(&main);
            saved = dialog.saved;
        });
        // An answer still queued means a modal the script counted on never appeared. Clearing the
        // queue keeps the leftover out of the next run.
        EXPECT_EQ(native::pendingModalAnswers(), 0);
        native::clearModalAnswers();
    }
    // Takes the second list by value so its steps can be moved rather than copied.
    static void append(std::vector<Step>& to, std::vector<Step> more)
    {
        for (Step& step : more)
            to.push_back(std::move(step));
    }
    // Picks the expected text for the engine in use, for values with more than two decimals: 0.184
    // reads back whole on SQLite but as 0.18 on MariaDB.
    std::string onEngine(const char* sqlite, const char* mariadb) const { return onMariaDb() ? mariadb : sqlite; }

    // These hold the record ids, as written to SupplierID, TankID and FuelTypeID, not the names
    // shown on screen.
    tyxString regular, premium, acme, bolt;
    std::vector<tyxString> tanks;
    bool saved = false;
};

using FuelPurchaseEntry = FuelPurchaseFixture;

// Checks the computed cells and totals before Save is pressed, then what was stored. Tax amount is
// the sum of the four taxes times the net volume, and total cost per gallon is the cost plus that
// same sum.
TEST_F(FuelPurchaseEntry, RowsAreComputedTotalledAndStoredByTheWholePartOfTheirVolume)
{
    struct Row {
        // An index into the fixture's tanks, not the tank number: 0 is tank 1.
        int tank;
        std::vector<std::u16string> cells;
        const char* taxAmount;
        const char* totalCost;
    };
    struct Case {
        const char* name;
        std::vector<Row> rows;
        const char* taxTotal;
        const char* total;
        std::vector<std::string> stored;
    };
    // The taxes add up to 0.184 + 0.2 + 0.01 + 0.05 = 0.444, so 1000 net gallons give 444 and the
    // cost becomes 2.1 + 0.444 = 2.544. The gross 1010 plays no part. The tax stays 444 on MariaDB
    // too, since it is worked out before 0.184 is cut to 0.18; from 0.18 it would be 440.
    const std::string example = "ACME|N1|20261210|1|Regular|1010|1000|2.1|" + onEngine("0.184", "0.18") +
                                "|0.2|0.01|0.05|444|" + onEngine("2.544", "2.54");
    // In the second case 0.5 has a whole part of 0, so its row is neither stored nor totalled: the
    // total is 1.5 x 2.1 = 3.15, where counting it would add 0.5 x 2 and give 4.15. The row of 1.5
    // passes the test on its whole part but keeps its fraction.
    const Case cases[] = {
        {"the taxes are per volume unit",
         {{0, {u"1010", u"1000", u"2.1", u"0.184", u"0.2", u"0.01", u"0.05"}, "444.000000", "2.544000"}},
         "444.00",
         "2544.00",
         {example}},
        {"a volume below one is not stored, one of 1.5 is, as typed",
         {{0, {u"5", u"0.5", u"2", u"0", u"0", u"0", u"0"}, "0.000000", "2.000000"},
          {1, {u"2", u"1.5", u"2", u"0.1", u"0", u"0", u"0"}, "0.150000", "2.100000"}},
         "0.15",
         "3.15",
         {"ACME|N1|20261210|2|Premium|2|1.5|2|0.1|0|0|0|0.15|2.1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases enter ACME with N1, so the first one's rows would make the second a duplicate
        // invoice.
        exec("DELETE FROM FuelPurchase");
        std::vector<Step> script{chooseVendor(u"ACME"), typeInvoiceNumber(u"N1")};
        for (const Row& row : c.rows)
            append(script, typeRow(tanks[static_cast<std::size_t>(row.tank)], row.cells));
        script.push_back(with<Fuel>([&](Fuel& d) {
            for (const Row& row : c.rows) {
                EXPECT_EQ(cellText(d, tanks[static_cast<std::size_t>(row.tank)], u"TaxAmount"), row.taxAmount);
                EXPECT_EQ(cellText(d, tanks[static_cast<std::size_t>(row.tank)], u"TotalCostPerGallon"),
                          row.totalCost);
            }
            EXPECT_EQ(d.getTaxTotalField().getText().toUtf8(), c.taxTotal);
            EXPECT_EQ(d.getTotalField().getText().toUtf8(), c.total);
        }));
        script.push_back(press(&Dialog::getSaveButton));
        runFuel(u"20261210", std::move(script));
        EXPECT_TRUE(saved);
        // The streamed text is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(shown.empty()) << shown.front();
        EXPECT_EQ(stored(), c.stored);
    }
}

TEST_F(FuelPurchaseEntry, TheRowsAreTheActiveTanksWithTheirGradeNamed)
{
    // A third tank, switched off before the dialog opens, must not get a row in the grid.
    const tyxString gone = addTank(u"9", premium);
    exec("UPDATE FuelTank SET isactive = 'N' WHERE tyxuid = '" + gone.toUtf8() + "'");
    runFuel(u"20261210", {with<Fuel>([&](Fuel& d) {
                              std::vector<std::string> captions;
                              for (const tyxGroupedRow& row : d.getGrid().getRows())
                                  captions.push_back(row.caption.toUtf8());
                              // Sorted so that the check does not depend on the order of the
                              // grid's rows.
                              std::sort(captions.begin(), captions.end());
                              EXPECT_EQ(captions, (std::vector<std::string>{"TANK 1 - REGULAR", "TANK 2 - PREMIUM"}));
                              EXPECT_EQ(d.getTitle().toUtf8(), "Fuel Purchase Invoice");
                              EXPECT_EQ(d.getSelectedDateField().getText(), formatDateForDisplay(u"20261210"));
                              // A new invoice takes the date the dialog was opened with; the
                              // button to change it appears only while an invoice is being edited.
                              EXPECT_FALSE(d.getDateButton().isVisible());
                          }),
                          press(&Dialog::getCancelButton)});
    EXPECT_FALSE(saved);
}

using FuelPurchaseSave = FuelPurchaseFixture;

TEST_F(FuelPurchaseSave, AnInvoiceIsCheckedBeforeItIsWritten)
{
    struct Case {
        const char16_t* vendor;
        const char16_t* number;
        std::string message; // empty: saved
        std::vector<std::string> stored;
    };
    const std::string first = "ACME|INV1|20261201|1|Regular|10|10|2|0|0|0|0|0|2";
    // A number made of spaces counts as missing, and " INV2 " is stored trimmed. A duplicate needs
    // both the same vendor and the same number, and the date does not matter: the stored INV1 is
    // of 1 December while the new one is entered on the 5th. BOLT may therefore reuse INV1.
    const Case cases[] = {
        {u"", u"INV9", ": Please select a vendor", {first}},
        {u"ACME", u"", ": Please enter the invoice number", {first}},
        {u"ACME", u"  ", ": Please enter the invoice number", {first}},
        {u"ACME", u"INV1",
         "Error saving invoice: Another invoice with the same invoice number and vendor was entered on " +
             formatDateForDisplay(u"20261201").toUtf8(),
         {first}},
        {u"BOLT", u"INV1", "", {first, "BOLT|INV1|20261205|1|Regular|20|20|3|0|0|0|0|0|3"}},
        {u"ACME", u" INV2 ", "", {first, "ACME|INV2|20261205|1|Regular|20|20|3|0|0|0|0|0|3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.vendor).toUtf8() + " " + tyxString(c.number).toUtf8());
        exec("DELETE FROM FuelPurchase");
        storedRow(acme, "INV1", "20261201", tanks[0], "10, 10, 2, 0, 0, 0, 0, 0, 2");
        shown.clear();
        std::vector<Step> script;
        // An empty text means the step is left out and the field stays untouched. The number of
        // two spaces is not empty, so it is really typed.
        if (*c.vendor != 0)
            script.push_back(chooseVendor(c.vendor));
        if (*c.number != 0)
            script.push_back(typeInvoiceNumber(c.number));
        append(script, typeRow(tanks[0], {u"20", u"20", u"3", u"0", u"0", u"0", u"0"}));
        script.push_back(press(&Dialog::getSaveButton));
        // A refused save leaves the dialog open, so the script must cancel it; an accepted save
        // closes it by itself.
        if (!c.message.empty())
            script.push_back(press(&Dialog::getCancelButton));
        runFuel(u"20261205", std::move(script));
        EXPECT_EQ(saved, c.message.empty());
        // Both arms name the vector type because a conditional expression cannot choose between
        // bare brace lists.
        EXPECT_EQ(shown, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
        EXPECT_EQ(stored(), c.stored);
    }
}

TEST_F(FuelPurchaseSave, NoTankToEnterIsTheSetUpMessage)
{
    // Removed before the dialog opens, so its grid has no rows. Vendor and number are filled in so
    // that their own checks do not answer first.
    exec("DELETE FROM FuelTank");
    runFuel(u"20261205", {chooseVendor(u"ACME"), typeInvoiceNumber(u"N1"), press(&Dialog::getSaveButton),
                          press(&Dialog::getCancelButton)});
    EXPECT_FALSE(saved);
    EXPECT_EQ(shown, std::vector<std::string>{"Unknown Error: You have not setup any fuel type(s) and/or fuel tanks, "
                                              "please do so before attempting to enter invoices in this system."});
    EXPECT_TRUE(stored().empty());
}

using FuelPurchaseEdit = FuelPurchaseFixture;

// Reopens a two-row invoice, one row of which belongs to a tank since retired, and saves it on its
// date, on another date, or with its visible row emptied. A second invoice with a similar number
// must come through unchanged.
TEST_F(FuelPurchaseEdit, AReopenedInvoiceIsRewrittenWholeOnItsDateOrAnother)
{
    struct Case {
        const char* name;
        bool move;
        bool emptied; // the listed volume made less than one
        std::string date;
    };
    const Case cases[] = {{"kept on its date", false, false, "20261201"},
                          {"moved", true, false, "20261203"},
                          {"emptied", false, true, "20261201"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM FuelPurchase");
        exec("UPDATE FuelTank SET isactive = 'Y'");
        const tyxString retired = addTank(u"3", regular);
        // The stored figures agree with each other: the taxes sum to 0.44, 3.7 x 0.44 = 1.628 is
        // kept as 1.63, and 2.25 + 0.44 = 2.69.
        storedRow(acme, "A_1", "20261201", tanks[0], "1000.75, 3.7, 2.25, 0.18, 0.2, 0.01, 0.05, 1.63, 2.69");
        storedRow(acme, "A_1", "20261201", retired, "7, 7, 2, 0, 0, 0, 0, 0, 2");
        // Opened by a split at every "_", the value would name this invoice instead.
        storedRow(acme, "A", "20261201", tanks[1], "5, 5, 1, 0, 0, 0, 0, 0, 1");
        // Switched off only after its row is stored, so the invoice holds a row for which the grid
        // offers no line.
        exec("UPDATE FuelTank SET isactive = 'N' WHERE tyxuid = '" + retired.toUtf8() + "'");
        shown.clear();

        std::vector<Step> script{
            editListed(u"Supplier: ACME - Invoice A_1"), with<Fuel>([&](Fuel& d) {
                EXPECT_TRUE(d.isEditing());
                // Only the two active tanks are listed. The retired tank's 7 x 2 = 14 is likewise
                // missing from the total of 9.95 checked below.
                EXPECT_EQ(d.getGrid().getRows().size(), 2u);
                EXPECT_EQ(d.getVendorBox().getSelectedText().toUtf8(), "ACME");
                EXPECT_FALSE(d.getVendorBox().isEnabled()) << "the vendor is kept";
                EXPECT_FALSE(d.getVendorBox().isAddButtonVisible());
                EXPECT_EQ(d.getInvoiceNumberField().getText().toUtf8(), "A_1");
                EXPECT_FALSE(d.getInvoiceNumberField().isEnabled());
                EXPECT_TRUE(d.getDateButton().isVisible());
                // Shown as stored, so saving it untouched writes the same values.
                EXPECT_EQ(cellText(d, tanks[0], u"GrossVolume"), "1000.75");
                EXPECT_EQ(cellText(d, tanks[0], u"Volume"), "3.7");
                EXPECT_EQ(cellText(d, tanks[0], u"CostPerGallon"), "2.250000");
                EXPECT_EQ(cellText(d, tanks[0], u"TaxAmount"), "1.630000");
                EXPECT_EQ(cellText(d, tanks[0], u"TotalCostPerGallon"), "2.690000");
                EXPECT_EQ(cellText(d, tanks[1], u"Volume"), "");
                EXPECT_EQ(d.getTaxTotalField().getText().toUtf8(), "1.63");
                EXPECT_EQ(d.getTotalField().getText().toUtf8(), "9.95"); // 3.7 x 2.69
            })};
        // A volume of 0.5 has no whole gallon, so the save drops tank 1's row. In the other cases
        // tank 2, blank until now, gains a row.
        if (c.emptied)
            script.push_back(typeInCell(tanks[0], u"Volume", u"0.5"));
        else
            append(script, typeRow(tanks[1], {u"10", u"10", u"2", u"0", u"0", u"0", u"0"}));
        if (c.move) {
            script.push_back(snapshot("fuel-invoice-edit"));
            script.push_back(press(&Dialog::getDateButton));
            script.push_back(pickDate(2026, 12, 3));
            // Moving the invoice relists the invoices of the new date, and none is stored on 3
            // December. The invoice being edited must survive that, since it is saved next.
            script.push_back(with<Fuel>([](Fuel& d) {
                EXPECT_EQ(d.getInvoiceDateField().getText(), formatDateForDisplay(u"20261203"));
                EXPECT_EQ(d.getSelectedDateField().getText(), formatDateForDisplay(u"20261203"));
                EXPECT_EQ(d.getInvoicesBox().getItemCount(), 0) << "the new date's invoices are listed";
            }));
        }
        script.push_back(press(&Dialog::getSaveButton));
        runFuel(u"20261201", std::move(script));
        EXPECT_TRUE(saved);
        EXPECT_TRUE(shown.empty()) << shown.front();
        // The retired tank's row stays with the invoice; the other invoice is untouched.
        const std::string at = "ACME|A_1|" + c.date;
        // The retired tank's row follows the invoice to the new date although it was not on
        // screen. Tank 2 reads Premium here because the dialog stores the tank's own fuel type.
        const std::vector<std::string> edited{at + "|1|Regular|1000.75|3.7|2.25|0.18|0.2|0.01|0.05|1.63|2.69",
                                              at + "|2|Premium|10|10|2|0|0|0|0|0|2", at + "|3|Regular|7|7|2|0|0|0|0|0|2"};
        const std::string other = "ACME|A|20261201|2|Regular|5|5|1|0|0|0|0|0|1";
        // The other invoice sorts first in each case: by number when the dates match, as "A" comes
        // before "A_1", and by date after the move.
        if (c.emptied)
            EXPECT_EQ(stored(), (std::vector<std::string>{other, edited[2]}));
        else
            EXPECT_EQ(stored(), (std::vector<std::string>{other, edited[0], edited[1], edited[2]}));
        // The next pass adds a tank 3 of its own, so this one must go first.
        exec("DELETE FROM FuelTank WHERE tyxuid = '" + retired.toUtf8() + "'");
    }
}

TEST_F(FuelPurchaseEdit, EditInvoiceWithNothingChosenSaysSo)
{
    runFuel(u"20261201", {press(&Dialog::getEditButton), press(&Dialog::getCancelButton)});
    EXPECT_EQ(shown, std::vector<std::string>{"Nothing selected: Please select the invoice you wish to view or modify"});
    EXPECT_FALSE(saved);
}

TEST_F(FuelPurchaseEdit, TheVendorAddBoxAddsASupplierOnlyForANewInvoice)
{
    // The user is set before the rights are reloaded, because the rights are those of the current
    // user.
    theApplication().setCurrentUser(u"0", u"ADMIN", u"");
    reloadCurrentUserRights();
    int opened = 0;
    // Stands in for the supplier form: it adds a real supplier, hands back its id and name and
    // returns 1, after which the dialog is expected to select it.
    setSupplierFormOpener([&](tyxComponent*, tyxString& id, tyxString& name) {
        ++opened;
        id = addSupplier(u"NEWCO");
        name = u"NEWCO";
        return 1;
    });
    storedRow(acme, "INV1", "20261201", tanks[0], "10, 10, 2, 0, 0, 0, 0, 0, 2");
    runFuel(u"20261201", {chooseVendor(u"BOLT"),
                          [](tyxWindow& w, native::WindowHandle h) {
                              auto* d = dynamic_cast<Fuel*>(&w);
                              ASSERT_NE(d, nullptr);
                              ASSERT_TRUE(d->getVendorBox().isAddButtonVisible());
                              ASSERT_GT(d->getVendorBox().getAddBoxRect().width, 0);
                              clickAt(h, d->getVendorBox().getAddBoxRect());
                          },
                          with<Fuel>([](Fuel& d) {
                              EXPECT_EQ(d.getVendorBox().getSelectedText().toUtf8(), "NEWCO");
                              // ACME, BOLT and the new NEWCO, so the list was refilled and holds
                              // no blank entry.
                              EXPECT_EQ(d.getVendorBox().getItemCount(), 3);
                          }),
                          editListed(u"Supplier: ACME - Invoice INV1"),
                          with<Fuel>([](Fuel& d) {
                              EXPECT_FALSE(d.getVendorBox().isAddButtonVisible());
                              EXPECT_FALSE(d.getVendorBox().isEnabled());
                          }),
                          press(&Dialog::getNewButton),
                          with<Fuel>([](Fuel& d) {
                              EXPECT_FALSE(d.isEditing());
                              EXPECT_TRUE(d.getVendorBox().isAddButtonVisible());
                              EXPECT_TRUE(d.getVendorBox().isEnabled());
                              EXPECT_TRUE(d.getInvoiceNumberField().isEnabled());
                              EXPECT_FALSE(d.getDateButton().isVisible());
                          }),
                          press(&Dialog::getCancelButton)});
    // The opener outlives the dialog and refers to this test's local variables, so it must be
    // removed before the test ends. The run below also depends on there being none.
    setSupplierFormOpener(nullptr);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(shown.empty()) << shown.front();
    // Without a supplier form there is nothing to add with.
    runFuel(u"20261201", {with<Fuel>([](Fuel& d) { EXPECT_FALSE(d.getVendorBox().isAddButtonVisible()); }),
                          press(&Dialog::getCancelButton)});
}

using FuelPurchaseFailure = FuelPurchaseFixture;

// Saving rewrites the invoice, so a failure midway must bring back the rows as they were. Both
// cases compare the table before and after, and expect the dialog to stay in editing with the
// typed values.
TEST_F(FuelPurchaseFailure, ASaveTheDatabaseRefusesChangesNothingAndStaysOpen)
{
    struct Case {
        const char* name;
        bool tableGone;
    };
    for (const Case& c : {Case{"an insert refused", false}, Case{"the rows cannot be read", true}}) {
        SCOPED_TRACE(c.name);
        storedRow(acme, "A1", "20261201", tanks[0], "3.7, 3.7, 2, 0, 0, 0, 0, 0, 2");
        const std::vector<std::string> before = stored();
        std::vector<Step> script{editListed(u"Supplier: ACME - Invoice A1")};
        append(script, typeRow(tanks[1], {u"10", u"10", u"2", u"0", u"0", u"0", u"0"}));
        // The database is broken only now because opening the invoice has to read the table first.
        script.push_back(with<Fuel>([&](Fuel&) {
            if (c.tableGone)
                removeTable("FuelPurchase");
            else
                refuseInserts("FuelPurchase");
        }));
        script.push_back(press(&Dialog::getSaveButton));
        script.push_back(with<Fuel>([&](Fuel& d) {
            EXPECT_TRUE(d.isEditing()) << "the invoice stays open to be saved again";
            EXPECT_EQ(cellText(d, tanks[1], u"Volume"), "10");
        }));
        script.push_back(press(&Dialog::getCancelButton));
        runFuel(u"20261201", std::move(script));
        EXPECT_FALSE(saved);
        // Fatal on purpose, since the lines below read shown[0].
        ASSERT_EQ(shown.size(), 1u);
        const std::string prefix = "Error saving invoice: Error committing the changes to the database: ";
        EXPECT_EQ(shown[0].substr(0, prefix.size()), prefix);
        EXPECT_GT(shown[0].size(), prefix.size()) << "the database's reason follows";
        // The table or its inserts must be restored before stored() reads it and before the next
        // case adds its row.
        if (c.tableGone) {
            exec("ALTER TABLE FuelPurchaseAway RENAME TO FuelPurchase");
        } else {
            EXPECT_NE(shown[0].find("the day is closed"), std::string::npos) << shown[0];
            exec("DROP TRIGGER refuse_FuelPurchase");
        }
        EXPECT_EQ(stored(), before);
        // Messages and rows carry over between passes, and the next one expects exactly one
        // message and stores invoice A1 again.
        shown.clear();
        exec("DELETE FROM FuelPurchase");
    }
}

} // namespace
