/*
 * Runs the layaway screen through scripts of steps, each acting on the window that is active when
 * its turn comes. The static helpers only build steps, so the checks inside them run in the order
 * the script lists them, between the clicks around them. Clicks go to the rectangles the grids
 * have painted, and grid contents are compared as displayed text. After a script ends, the tests
 * compare the messages collected in `shown` and the rows left in the database.
 */
#include "LayawayFixture.h"

#include "app/documents/App_LayawayDialog.h"
#include "framework/ui/tyxGetNumberDialog.h"

namespace {

using Layaway = App_LayawayDialog;

class LayawayDialogTest : public LayawayFixture {
protected:
    // A fatal failure in the base set-up returns only from that function, so it has to be tested
    // for here before more is built on it.
    void SetUp() override
    {
        LayawayFixture::SetUp();
        if (HasFatalFailure())
            return;
        // Stands in for the customer choice: pressing Select Customer gives C1 at once, so scripts
        // need no step for a search window.
        saleHooks().chooseCustomer = [](tyxComponent*, tyxString& key) {
            key = u"C1";
            return true;
        };
    }

    // Clicks the painted cell of that row and column (a button column raises its command).
    static Step clickCell(tyxGridMemory& (App_Layaway::*grid)(), std::int64_t row, const char16_t* column)
    {
        // The step holds a pointer to the grid getter rather than a grid, because the dialog does
        // not exist yet when the script is built.
        return [grid, row, column](tyxWindow& w, native::WindowHandle h) {
            auto* d = dynamic_cast<Layaway*>(&w);
            ASSERT_NE(d, nullptr) << "the layaway screen is not active";
            tyxGridMemory& g = (d->getPanel().*grid)();
            const int index = g.findColumn(column);
            // Just the cells painted at this moment are looked through, so a row outside the
            // visible part of the grid ends in the failure below and is not clicked blindly.
            for (const tyxGridCellArea& area : g.getCellAreas())
                if (area.row == row && area.column == index) {
                    clickAt(h, area.rect);
                    return;
                }
            FAIL() << "row " << row << " of " << utf8(column) << " is not painted";
        };
    }
    static Step clickDelete()
    {
        return [](tyxWindow& w, native::WindowHandle h) {
            auto* d = dynamic_cast<Layaway*>(&w);
            ASSERT_NE(d, nullptr);
            clickAt(h, d->getPanel().getItemsGrid().getDeleteButtonArea());
        };
    }
    static Step press(const tyxButton& (App_Layaway::*button)() const)
    {
        return click<Layaway>([button](Layaway& d) -> const tyxComponent& { return (d.getPanel().*button)(); });
    }
    // Has to follow directly the click that raises the prompt. The title and the proposed quantity
    // of 1 are checked before the typed text replaces it.
    static Step quantity(const char16_t* typed)
    {
        return [typed](tyxWindow& w, native::WindowHandle h) {
            auto* prompt = dynamic_cast<tyxGetNumberDialog*>(&w);
            ASSERT_NE(prompt, nullptr) << "the quantity was not asked";
            EXPECT_EQ(utf8(prompt->getTitle()), "Enter quantity to layaway");
            EXPECT_EQ(utf8(prompt->getField().getText()), "1");
            prompt->getField().setText(typed);
            clickAt(h, prompt->getOkButton().getBounds());
        };
    }
    // Sets the search texts and the kind boxes, then runs the search.
    static Step search(const char16_t* sku, const char16_t* name, bool services = false, bool merchandise = false,
                       bool rental = false)
    {
        // All three boxes are set on each call, so no kind filter is left over from an earlier
        // search in the same script. The search is called directly; the Find button has its own
        // press in the first test.
        return with<Layaway>([=](Layaway& d) {
            App_Layaway& p = d.getPanel();
            p.getServicesBox().setChecked(services);
            p.getMerchandiseBox().setChecked(merchandise);
            p.getRentalBox().setChecked(rental);
            p.getSkuField().setText(sku);
            p.getNameField().setText(name);
            p.searchProducts();
        });
    }
    static Step resultsAre(std::vector<std::string> want)
    {
        return with<Layaway>([want](Layaway& d) {
            std::vector<std::string> got;
            tyxGridMemory& g = d.getPanel().getResultsGrid();
            for (std::int64_t row = 0; row < g.getRowCount(); ++row) {
                tyxString sku;
                g.getCellText(row, u"Sku", sku);
                got.push_back(utf8(sku));
            }
            // Sorted before comparing, so `want` must be in ascending order and the grid's own row
            // order is not tested.
            std::sort(got.begin(), got.end());
            EXPECT_EQ(got, want);
        });
    }
    // Compares in grid order, unlike the check of the results. Each row becomes one string, for
    // example "Road Bike|100.00|1|100.00|0.00" for name, price, quantity, item total and payments.
    static Step itemsAre(std::vector<std::string> want)
    {
        return with<Layaway>([want](Layaway& d) {
            std::vector<std::string> got;
            tyxGridMemory& g = d.getPanel().getItemsGrid();
            for (std::int64_t row = 0; row < g.getRowCount(); ++row) {
                std::string line;
                for (const char16_t* column : {u"Name", u"UnitPrice", u"OrderQuantity", u"ItemTotal", u"PaymentsTotal"}) {
                    tyxString text;
                    g.getCellText(row, column, text);
                    line += (line.empty() ? "" : "|") + utf8(text);
                }
                got.push_back(line);
            }
            EXPECT_EQ(got, want);
        });
    }
    static Step close()
    {
        return click<Layaway>([](Layaway& d) -> const tyxComponent& { return d.getCloseButton(); });
    }
    void refuseInsert() const
    {
        // The WHEN clause limits the refusal to one SKU, so other layaway rows can still be
        // inserted while the trigger exists.
        exec("CREATE TRIGGER RefuseLayaway BEFORE INSERT ON Layaway WHEN NEW.Sku = 'BIKE-3' BEGIN "
             "SELECT RAISE(ABORT, 'row refused'); END");
    }
    // The dialog lives inside the callback and is shown modally, so a script should end with
    // close() to let the call return.
    void open(std::vector<Step> script)
    {
        run(std::move(script), [](tyxFrame& main) {
            Layaway dialog;
            dialog.showModal(&main);
        });
    }
};

TEST_F(LayawayDialogTest, SearchesByTextAndKindAndPlacesAnItem)
{
    // Gives the fixture's item an old date. The expected list has the newly placed Bike Tune-up
    // above the Road Bike, so the more recently updated item comes first.
    exec("UPDATE Layaway SET lastupdatedate = '20200101'");
    // The empty search and the one for "B" with " i " are both refused: the spaces do not count,
    // which leaves one character in each box. Of the three bikes, the services box keeps BIKE-2,
    // and the other two boxes together keep BIKE-1 and BIKE-3.
    open({press(&App_Layaway::getFindButton), search(u"B", u" i "),
          // Before a customer: nothing is placed.
          search(u"BIKE-2", u""), resultsAre({"BIKE-2"}), clickCell(&App_Layaway::getResultsGrid, 0, u"PlaceOnLayway"),
          press(&App_Layaway::getSelectCustomerButton), itemsAre({"Road Bike|100.00|1|100.00|0.00"}),
          with<Layaway>([](Layaway& d) { EXPECT_EQ(utf8(d.getPanel().getNoteArea().getText()), "Pays on Fridays"); }),
          search(u"BIKE", u""), resultsAre({"BIKE-1", "BIKE-2", "BIKE-3"}),
          search(u"BIKE", u"", true), resultsAre({"BIKE-2"}),
          search(u"BIKE", u"", false, true, true), resultsAre({"BIKE-1", "BIKE-3"}),
          // A typed "%" matches itself only.
          search(u"", u"%B"), resultsAre({}), search(u"", u"0%"), resultsAre({"BIKE-3"}),
          search(u"BIKE-2", u""), clickCell(&App_Layaway::getResultsGrid, 0, u"PlaceOnLayway"), quantity(u"2"),
          itemsAre({"Bike Tune-up|30.00|2|60.00|0.00", "Road Bike|100.00|1|100.00|0.00"}),
          search(u"BIKE", u""), snapshot("layaway"), close()});
    // Two refused searches give the same text twice, and placing an item without a customer gives
    // the third message.
    EXPECT_EQ(shown, (std::vector<std::string>{
                         ": You must enter at minimum 2 characters in either the SKU, or the description search "
                         "boxes, and then click the Find button again",
                         ": You must enter at minimum 2 characters in either the SKU, or the description search "
                         "boxes, and then click the Find button again",
                         ": Please select a customer first"}));
    // Two units at 30.00 are stored as 60.00, with no tax, no payments yet, and the employee and
    // customer filled in.
    EXPECT_EQ(rows("SELECT Sku, OrderQuantity, printf('%.2f', ItemTotal), Tax1Rate + Tax2Rate + Tax3Rate, "
                   "EmployeeID, CustomerID, PaymentsTotal FROM Layaway WHERE Sku = 'BIKE-2'"),
              (std::vector<std::string>{"BIKE-2|2|60.00|0|E1|C1|0"}));
}

TEST_F(LayawayDialogTest, DeletesCountThePaymentRowsAndInsertErrorsAreShown)
{
    // A payment the cached total missed still keeps the item.
    exec("INSERT INTO OrderPayment (tyxuid, isActive, LayawayItemID, CustomerID, PaymentType, PaymentMethodName, "
         "PaymentDate, PaymentAmount) VALUES ('PAY1', 'Y', '" + utf8(itemId) + "', 'C1', 'Cash', 'Cash', '20260101', "
         "5)");
    // The mirror image of the first item: a cached total of 0.05 but no payment row. The old date
    // puts it in row 1, which the clicks below rely on.
    exec("INSERT INTO Layaway (tyxuid, isActive, CustomerID, ProductID, Sku, Name, OrderQuantity, UnitPrice, "
         "ItemTotal, PaymentsTotal, lastupdatedate) VALUES ('L2', 'Y', 'C1', 'P2', 'BIKE-2', 'Bike Tune-up', 1, 30, "
         "30, 0.05, '20000101')");
    refuseInsert();
    // No answer is queued for the first delete, which ends in a message. The Yes is queued just
    // before the second delete, whose question needs it. The refused BIKE-3 insert must leave the
    // item list as it was.
    open({press(&App_Layaway::getSelectCustomerButton),
          itemsAre({"Road Bike|100.00|1|100.00|0.00", "Bike Tune-up|30.00|1|30.00|0.05"}),
          clickCell(&App_Layaway::getItemsGrid, 0, u"Name"), clickDelete(),
          // Cached total above the old threshold, but no payment rows: deleted.
          clickCell(&App_Layaway::getItemsGrid, 1, u"Name"), answer(AnswerYes), clickDelete(),
          itemsAre({"Road Bike|100.00|1|100.00|0.00"}),
          search(u"BIKE-3", u""), clickCell(&App_Layaway::getResultsGrid, 0, u"PlaceOnLayway"), quantity(u"1"),
          itemsAre({"Road Bike|100.00|1|100.00|0.00"}),
          with<Layaway>([](Layaway& d) { d.getPanel().getNoteArea().setText(u"Pays on Mondays"); }),
          press(&App_Layaway::getSaveNoteButton), close()});
    // Must stop the test here when the count differs, because the lines below index the first
    // three messages.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], ": Payments have already been made on this layway item, you must delete the payments first "
                        "before you may delete this item");
    // rfind with position 0 can match only at the start, so this tests the prefix. The rest is the
    // database's own text, of which only the trigger's words are checked.
    EXPECT_EQ(shown[1].rfind("Error saving the layaway item: ", 0), 0u) << shown[1];
    EXPECT_NE(shown[1].find("row refused"), std::string::npos) << shown[1];
    EXPECT_EQ(shown[2], ": Note Saved!");
    EXPECT_EQ(rows("SELECT Sku FROM Layaway ORDER BY Sku"), (std::vector<std::string>{"BIKE-1"}));
    EXPECT_EQ(single("SELECT Note FROM Customer WHERE tyxuid = 'C1'"), "Pays on Mondays");
}

TEST_F(LayawayDialogTest, ASearchShowsAtMostAThousandRows)
{
    // The first round stores exactly 1000 matches and expects no message. The second adds one
    // more, making 1001: still 1000 rows are shown, now with a message. `shown` is not cleared
    // between the rounds.
    for (int batch = 0; batch < 2; ++batch) {
        std::string values;
        for (int i = 0; i < (batch == 0 ? 1000 : 1); ++i)
            values += std::string(values.empty() ? "" : ",") + "('CAP" + std::to_string(batch) + "-" + std::to_string(i) +
                      "', 'Y', 'CAP" + std::to_string(batch) + "-" + std::to_string(i) + "', 'Capped', 1)";
        exec("INSERT INTO Product (tyxuid, isActive, Sku, Name, Price) VALUES " + values);
        open({search(u"CAP", u""), with<Layaway>([batch](Layaway& d) {
                  EXPECT_EQ(d.getPanel().getResultsGrid().getRowCount(), 1000);
              }),
              close()});
        EXPECT_EQ(shown.size(), batch == 0 ? 0u : 1u);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{": Results exceeded 1000 matches, displaying only 1000 results"}));
}

} // namespace
