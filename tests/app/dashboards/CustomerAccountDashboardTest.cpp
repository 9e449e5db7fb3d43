// What the jewelry, rental and wholesale homes share, over a real shop database: picking
// the customer, the refund, the note, the container's selection and, on the two homes of
// cards, the summary cards and the history behind them.
#include "CustomerHomeFixture.h"

#include "app/dashboards/QueryViewerDialog.h"
#include "app/records/EmployeeRecord.h"
#include "app/sales/App_RefundEntryDialog.h"
#include "app/sales/App_SaleDialog.h"
#include "framework/core/DateTimeText.h"

namespace {

using Entry = App_RefundEntryDialog;

// The parameter of the suites below: the edition to open and the word that ends the test's name.
struct Home {
    const char16_t* edition;
    const char* name;
};
// The order matters: cardHomes below takes the first two entries, so a home without cards must not
// move in front of them.
const Home homes[] = {{u"VexaJewelry", "jewelry"}, {u"VexaRental", "rental"}, {u"VexaWholesale", "wholesale"}};
// The homes that show the account as summary cards.
const Home cardHomes[] = {homes[0], homes[1]};

// Gives each instance a readable suffix, such as "/rental", in place of a running number.
std::string homeName(const ::testing::TestParamInfo<Home>& info) { return info.param.name; }

// Opens one home per parameter with one customer already stored but not selected, so a test
// decides itself when a customer is picked. Members of the fixture, such as home, dashboard and
// shown, are used throughout.
class CustomerAccountDashboard : public CustomerHomeFixture, public ::testing::WithParamInterface<Home> {
protected:
    void SetUp() override
    {
        CustomerHomeFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the code below would go on with a half-built fixture.
        if (HasFatalFailure())
            return;
        ann = addCustomer(u"Ann", u"Lee", u"1 Main St", u"Apt 2", u"555-0101");
        // The columns addCustomer is not given here are set straight on the row, before the home
        // opens.
        exec("UPDATE Customer SET Email = 'ann@example.com', Note = 'sizes 6 and 7', Balance = 12.5 WHERE tyxuid = " +
             quoted(ann));
        open(GetParam().edition);
    }

    // The customer box and the note as shown.
    std::string box()
    {
        // The parts are joined by bars in the order name, address, second address line, telephone,
        // email, note. A home without a customer therefore reads as five bars with nothing between
        // them.
        return home->getNameField().getText().toUtf8() + "|" + home->getAddressField().getText().toUtf8() + "|" +
               home->getAddress2Field().getText().toUtf8() + "|" + home->getTelephoneField().getText().toUtf8() +
               "|" + home->getEmailField().getText().toUtf8() + "|" + home->getNoteArea().getText().toUtf8();
    }
    // The row stands for the walk-in customer, whose fixed key 99999999 the refund and the note
    // both refuse.
    void walkInRow() { exec("INSERT INTO Customer (tyxuid, Name, isactive) VALUES ('99999999', 'Walk-in Customer', 'Y')"); }
    void saveNote()
    {
        // The bounds are taken before the run and must not be empty, as a click on a button
        // without a size would miss it and the test would fail far from the cause.
        const tyxRect bounds = home->getSaveNoteButton().getBounds();
        ASSERT_GT(bounds.width, 0);
        // The script is empty because saving a note opens no dialog that needs an answer; the
        // message boxes are read from shown afterwards.
        run({}, [this, bounds](tyxFrame&) { DashboardFixture::clickAt(bounds); });
    }
    tyxString logInCashier() { return logInEmployee(u"Cas", u"Hier", u"cas"); }
    // The refund entry for the selected customer: date, Cash, amount and note, then OK.
    Step refund(const char16_t* date, const char16_t* amount, const char16_t* note, bool accept = true)
    {
        // The step runs while the entry dialog is open. It first checks that the dialog already
        // holds the selected customer, then fills the fields and ends with OK or Cancel, as one of
        // the two has to close the dialog before press can return.
        return with<Entry>([this, date, amount, note, accept](Entry& d) {
            EXPECT_EQ(d.getTitle().toUtf8(), "Refund Entry");
            EXPECT_TRUE(d.getCustomerField().isShowing()) << "the customer row is shown";
            EXPECT_TRUE(d.getDateField().isShowing()) << "the date row is shown";
            EXPECT_EQ(d.getChosenCustomer(), ann);
            d.setRefundDate(date);
            // Cash can be picked only if the PaymentMethod table has it, so a test that uses this
            // step has to insert that method first.
            EXPECT_TRUE(d.getMethodBox().setSelectedText(u"Cash"));
            d.getAmountField().setText(amount);
            d.getNoteField().setText(note);
            clickAt(d.getHandle(), accept ? d.getOkButton().getBounds() : d.getCancelButton().getBounds());
        });
    }
    std::vector<std::string> refunds() const
    {
        // Sorted by date, so the result does not depend on the order in which the database returns
        // the rows. Amounts come back as numbers in text form: 12.50 reads as 12.5.
        return rows("SELECT CustomerID, RefundDate, PaymentType, Note, RefundAmount, OrderID, EmployeeID FROM Refund "
                    "ORDER BY RefundDate");
    }
    // Asks the open home for its type instead of comparing the edition's name, so the shared tests
    // can check the cards just where they exist.
    bool showsCards() { return dynamic_cast<CustomerCardsDashboard*>(home) != nullptr; }

    // The key of the customer stored in SetUp, as the home and the refund rows hold it.
    tyxString ann;
};

// A name of its own lets these tests be instantiated for the homes with cards only. The tests of
// the base suite are not repeated under it, since a test belongs to the suite it is declared with.
class CustomerAccountCards : public CustomerAccountDashboard {};

TEST_P(CustomerAccountDashboard, SelectCustomerShowsTheFoundCustomerAndOtherwiseChangesNothing)
{
    for (tyxTextField* field : {&home->getNameField(), &home->getAddressField(), &home->getAddress2Field(),
                                &home->getTelephoneField(), &home->getEmailField()})
        EXPECT_FALSE(field->isEnabled()) << "the box shows the customer, it does not edit it";
    const std::string annShown = "Ann Lee|1 Main St|Apt 2|555-0101|ann@example.com|sizes 6 and 7";
    const Step cancel = click<SearchDialog>([](SearchDialog& d) -> const tyxComponent& { return d.getCancelButton(); });
    struct Case {
        const char* what;
        Step step;
        std::string selected, shown;
    };
    // The cases run on one home and build on each other. The first needs a home where nobody has
    // been picked, and the last two show that an unknown key and a cancel both leave the customer
    // found in the second.
    const Case cases[] = {
        {"cancelled before any", cancel, "", "|||||"},
        {"found", pick(ann), ann.toUtf8(), annShown},
        {"a key no customer has", pick(u"no-such-key"), ann.toUtf8(), annShown},
        {"cancelled", cancel, ann.toUtf8(), annShown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        press(u"SelectCustomer", {c.step});
        EXPECT_EQ(home->getSelectedCustomerId().toUtf8(), c.selected);
        EXPECT_EQ(box(), c.shown);
    }
    // Even the key that finds no customer is passed over without a message box.
    EXPECT_TRUE(shown.empty());
}

TEST_P(CustomerAccountDashboard, GetCurrentCustomerAnswersTheContainersSelection)
{
    const tyxString bob = addCustomer(u"Bob", u"Ray");
    // The home now has a customer while the container has none, which keeps the two selections
    // apart for the checks below.
    select(ann);
    // The output starts with a text so that the check below proves it is emptied, not merely left
    // alone.
    tyxString current = u"left over";
    EXPECT_EQ(home->getCurrentCustomer(current), 0) << "the container has no customer yet";
    EXPECT_TRUE(current.isEmpty());

    dashboard->showCustomer(bob);
    EXPECT_EQ(home->getCurrentCustomer(current), 1);
    EXPECT_EQ(current, bob) << "not the home's own customer";
    EXPECT_EQ(home->getSelectedCustomerId(), ann);
}

TEST_P(CustomerAccountDashboard, ARefundNeedsACustomerIsStoredWithTheCashierAndAFailedSaveIsReported)
{
    // The refund step picks Cash by its text, so the method has to be stored before the dialog
    // opens.
    exec("INSERT INTO PaymentMethod (tyxuid, isactive, Name, PaymentType) VALUES ('M1', 'Y', 'Cash', 'Cash')");
    const tyxString cashier = logInCashier();
    const std::string warning =
        "No customer selected: You must select a customer to whom you wish to issue a refund first";
    // No dialog opens for these: the script is empty.
    press(u"CustomerRefund");
    // The walk-in counts as no customer here: the second press must give the same warning as the
    // first, although the home does hold the key 99999999.
    walkInRow();
    select(u"99999999");
    ASSERT_EQ(home->getSelectedCustomerId().toUtf8(), "99999999");
    press(u"CustomerRefund");
    EXPECT_EQ(shown, (std::vector<std::string>{warning, warning}));
    // Both warnings have been checked; the list is emptied so that the next checks see new boxes
    // only.
    shown.clear();

    select(ann);
    press(u"CustomerRefund", {refund(u"20260110", u"5.00", u"changed mind", false)});
    EXPECT_TRUE(refunds().empty()) << "a cancelled entry stores nothing";
    press(u"CustomerRefund", {refund(u"20260115", u"12.50", u"broken clasp")});
    EXPECT_TRUE(shown.empty());
    // The empty part between the two bars is OrderID, and the cashier's key comes last. Comparing
    // the whole list also proves that the cancelled entry of 20260110 left no row.
    const std::vector<std::string> stored = {ann.toUtf8() + "|20260115|Cash|broken clasp|12.5||" + cashier.toUtf8()};
    EXPECT_EQ(refunds(), stored) << "no order; paid back by the logged-in cashier";
    if (showsCards()) {
        EXPECT_EQ(summaryCards().at(3), "Refunds|(+) 12.50") << "the cards are read again";
    }

    // A sale stored meanwhile shows only once the cards are read again, which a refund
    // that fails does not do.
    sale(ann, 40, "S");
    // The trigger aborts the INSERT, which makes the save fail inside the database after the entry
    // itself has been accepted.
    exec("CREATE TRIGGER refundsClosed BEFORE INSERT ON Refund BEGIN SELECT RAISE(ABORT, 'refunds are closed'); END");
    press(u"CustomerRefund", {refund(u"20260116", u"3.00", u"")});
    ASSERT_EQ(shown.size(), 1u);
    // rfind with position 0 can match at the very start only, so this is a test for the beginning
    // of the text. The rest of the message is the database's own wording and is searched for
    // separately.
    EXPECT_EQ(shown[0].rfind(": Error saving this refund: ", 0), 0u) << shown[0];
    EXPECT_NE(shown[0].find("refunds are closed"), std::string::npos) << "the database's text: " << shown[0];
    EXPECT_EQ(refunds(), stored);
    if (showsCards()) {
        // The sale of 40 is stored but the card still reads 0.00, which shows that the failed
        // refund did not read the cards again.
        EXPECT_EQ(summaryCards().at(0), "Sales|(+) 0.00");
    }
}

TEST_P(CustomerAccountDashboard, SaveNoteRefusesWithoutACustomerAndForTheWalkInAndReportsAFailedSave)
{
    walkInRow();
    // The trigger fires for one particular note, so a single case can fail in the database while
    // the other updates go through.
    exec("CREATE TRIGGER notesClosed BEFORE UPDATE ON Customer WHEN NEW.Note = 'refused' BEGIN SELECT "
         "RAISE(ABORT, 'notes are closed'); END");
    const tyxString walkIn = u"99999999";
    struct Case {
        const char* what;
        const tyxString* select; // nullptr: nobody picked yet
        const char16_t* note;
        std::string box, storedNote; // box empty: the refusal's
    };
    // The cases share one row, so their order counts: storedNote is what the earlier cases left.
    // The saved note holds quotes and an ampersand, which must come back unchanged, and the
    // refused one after it must not replace it.
    const Case cases[] = {
        {"no customer", nullptr, u"lost", ": No customer is currently selected", "sizes 6 and 7"},
        {"walk-in", &walkIn, u"lost", ": You cannot save a note for a walk-in customer", "sizes 6 and 7"},
        {"saved", &ann, u"engraving: 'A & L'", ": Note Saved!", "engraving: 'A & L'"},
        {"refused", &ann, u"refused", "", "engraving: 'A & L'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        // Without a pick the home keeps its fresh state, so the case with nullptr has to come
        // first.
        if (c.select)
            select(*c.select);
        home->getNoteArea().setText(c.note);
        saveNote();
        if (c.box.empty()) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].rfind("Error saving the customer note: ", 0), 0u) << shown[0];
            EXPECT_NE(shown[0].find("notes are closed"), std::string::npos) << shown[0];
        } else {
            EXPECT_EQ(shown, std::vector<std::string>{c.box});
        }
        // The customer's row is read in the walk-in case too, to show that a note typed for
        // another selection does not land on it.
        EXPECT_EQ(single("SELECT Note FROM Customer WHERE tyxuid = " + quoted(ann)), c.storedNote);
        EXPECT_EQ(home->getNoteArea().getText(), tyxString(c.note)) << "the typed note stays";
    }
    // The rest of the row is written back as it was loaded.
    EXPECT_EQ(single("SELECT Name, AddressLine1, Email, Balance FROM Customer WHERE tyxuid = " + quoted(ann)),
              "Ann Lee|1 Main St|ann@example.com|12.5");
}

TEST_P(CustomerAccountCards, TheSummaryCardsShowTheAccountAndAreEmptiedWhenItCannotBeRead)
{
    // The four amounts are sales, returns, payments and refunds. The balance adds the first and
    // last and subtracts the others: 100 - 10 - 50 + 5 = 45.
    account(ann, 100, 10, 50, 5);
    select(ann);
    const std::vector<std::string> expected = {
        "Sales|(+) 100.00", "Returns|(-) 10.00", "Payments|(-) 50.00", "Refunds|(+) 5.00",
        "| (no links)",     "Balance|45.00 (no links)",
    };
    EXPECT_EQ(summaryCards(), expected);

    // A customer with no documents has zeros; one with no row (the container's pick of a
    // key gone meanwhile) gets no summary, as does an account whose sums cannot be read.
    const tyxString bob = addCustomer(u"Bob", u"Ray");
    // Calls the listener method directly, as the container would. The cards follow the key passed
    // in while the home's own selection stays with the first customer.
    cardsHome().onCustomerChanged(bob, u"", 0);
    EXPECT_EQ(summaryCards(), (std::vector<std::string>{"Sales|(+) 0.00", "Returns|(-) 0.00", "Payments|(-) 0.00",
                                                        "Refunds|(+) 0.00", "| (no links)",
                                                        "Balance|0.00 (no links)"}));
    cardsHome().onCustomerChanged(u"no-such-key", u"", 0);
    EXPECT_TRUE(summaryCards().empty());
    // Goes back to the home's selection, so the cards must equal the first set again although the
    // last key shown had no row.
    cardsHome().refreshCustomer();
    EXPECT_EQ(summaryCards(), expected) << "the home's own customer again";
    // With the table gone one of the sums cannot be read. The cards must then be emptied as a
    // whole instead of showing the amounts that still can be.
    exec("DROP TABLE Refund");
    // Returns with a receipt has no opener here: it only reads the cards again.
    press(u"CustomerReturnsWithReceipt");
    EXPECT_TRUE(summaryCards().empty());
    EXPECT_TRUE(shown.empty());
}

TEST_P(CustomerAccountCards, DetailsOpensTheHistoryBehindEachAmount)
{
    account(ann, 100, 10, 50, 5);
    select(ann);
    struct Case {
        int card;
        std::string title, columns, firstRow;
    };
    // Columns as key "caption" width/kind; the first row of a few of them.
    const Case cases[] = {
        {0, "Customer Sales History",
         "Name \"Product\" 2/1; UpdateDateTime \"Date\" 1/7; OrderQuantity \"Quantity\" 1/6; UnitPrice \"Unit "
         "Price\" 1/6; TaxAmount \"Tax\" 1/6; DiscountAmount \"Discount\" 1/6; itemtotal \"Total\" 1/6",
         "Gold ring"},
        {1, "Customer Returns History",
         "UpdateDateTime \"Date\" 1/7; SerialNumber \"Product\" 2/1; Quantity \"Quantity\" 1/6; UnitPrice \"Unit "
         "Price\" 1/6; TaxAmount \"Tax\" 1/6; DiscountAmount \"Discount\" 1/6; itemtotal \"Total\" 1/6",
         "20260103120000"},
        {2, "Customer Payment History",
         "PaymentDate \"Date\" 1/1; PaymentMethodName \"Payment Method\" 2/1; PaymentAmount \"Amount\" 1/6",
         "20260104"},
        {3, "Customer Refund History",
         "RefundDate \"Date\" 1/7; RefundAmount \"Amount\" 1/6; Note \"Note\" 2/1", "20260105"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The step fills this while the viewer is open, because the grid can no longer be read
        // once the dialog has closed. The comparison follows after the click returns.
        Case seen;
        clickLink(cardsHome().getSummaryColumnId(), c.card, u"Details",
                  {with<QueryViewerDialog>([&seen](QueryViewerDialog& d) {
                       seen.title = d.getTitle().toUtf8();
                       tyxGridCache& grid = d.getGrid();
                       for (int i = 0; i < grid.getColumnCount(); ++i) {
                           const tyxGridColumn* column = grid.getColumn(i);
                           // A column reads, for example, as Name "Product" 2/1: weight 2, type 1.
                           // The separator is put in front from the second column on.
                           seen.columns += (i ? "; " : "") + column->name.toUtf8() + " \"" +
                                           column->caption.toUtf8() + "\" " + std::to_string(column->weight) + "/" +
                                           std::to_string(column->type);
                       }
                       // An empty grid leaves firstRow empty, so a history bound to the wrong
                       // customer fails in the comparison and not in the read.
                       if (grid.getRowCount() > 0) {
                           tyxString text;
                           grid.getCellText(0, grid.getColumn(0)->name, text);
                           seen.firstRow = text.toUtf8();
                       }
                       // The viewer has to be closed by the step, otherwise the click that opened
                       // it would not return.
                       d.closeWithOk();
                   })});
        EXPECT_EQ(seen.title, c.title);
        EXPECT_EQ(seen.columns, c.columns);
        EXPECT_EQ(seen.firstRow, c.firstRow) << "the home's customer bound";
    }
    EXPECT_TRUE(shown.empty());

    // The gap and the balance have no link; were one reported, it would open nothing (the
    // script is empty, so a viewer would stay open and fail the test).
    for (int card : {4, 5}) {
        // A card's position is not its grid row, so cardRows translates the one into the other.
        const int row = cardRows(cardsHome().getSummaryColumnId())[static_cast<std::size_t>(card)];
        // There is no link to click on these cards, so the command is reported to the handler by
        // hand.
        run({}, [&](tyxFrame&) {
            cardsHome().onGridRowCommand(cardsHome().getSummaryGrid().getId(), u"Details", u"",
                                         cardsHome().getSummaryColumnId(), row);
        });
    }
    EXPECT_TRUE(shown.empty());
}

// The screens the commands open, each through its opener over the home; the cards are
// read again after each but the quote and layaway. "Order" needs no customer.
TEST_P(CustomerAccountCards, TheCommandsOpenTheirScreensAndAllButQuoteAndLayawayReadTheCardsAgain)
{
    std::vector<std::string> opened;
    for (const auto& [screen, name] : {std::pair{DashboardScreen::ReturnsWithReceipt, "with receipt"},
                                       std::pair{DashboardScreen::ReturnsNoReceipt, "no receipt"},
                                       std::pair{DashboardScreen::Quote, "quote"},
                                       std::pair{DashboardScreen::Layaway, "layaway"}})
        setScreenOpener(screen, [this, &opened, name = std::string(name)](tyxComponent* parent) {
            opened.push_back(name + (parent == home ? "" : " over another parent"));
        });
    // The order screen is answered as a real dialog, not through an opener set here. The step
    // records the customer the sale starts with and closes it without storing anything.
    const Step closeOrder = with<App_SaleDialog>([&opened](App_SaleDialog& d) {
        EXPECT_EQ(d.getSale().getOrderType().toUtf8(), "Pickup");
        opened.push_back("order for " + d.getSale().getCustomerId().toUtf8());
        d.closeUnchanged();
    });
    press(u"ViewCreateOrder", {closeOrder});
    EXPECT_EQ(opened, std::vector<std::string>{"order for "});
    EXPECT_TRUE(summaryCards().empty()) << "nothing to read without a customer";

    select(ann);
    struct Case {
        const char16_t* command;
        // False makes the loop skip the command for the rental home. The skip comes before the
        // sale is stored, so the counter stays equal to the number of sales.
        bool rentalHasIt;
        const char* screen;
        bool readsAgain;
    };
    const Case cases[] = {
        {u"ViewCreateOrder", true, "order for ", true},
        {u"CustomerReturnsWithReceipt", true, "with receipt", true},
        {u"CustomerReturnsNoReceipt", true, "no receipt", true},
        {u"Quote", false, "quote", false},
        {u"Layaway", true, "layaway", false},
    };
    int sales = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.command).toUtf8());
        if (std::string(GetParam().name) == "rental" && !c.rentalHasIt)
            continue;
        // Read before the new sale is stored. For a command that does not read the cards again,
        // this older text must still be there afterwards.
        const std::string before = summaryCards().at(0);
        // One more sale of 10 per command makes a new reading visible. After the third command the
        // card shows 30.00, and it stays there through the quote and the layaway though further
        // sales are stored.
        sale(ann, 10, std::to_string(++sales));
        opened.clear();
        if (tyxString(c.command) == u"ViewCreateOrder")
            press(c.command, {closeOrder});
        else
            press(c.command);
        // Only the order step adds the customer's key to what it records, so only that command
        // expects the key here.
        const std::string screen = std::string(c.screen) + (tyxString(c.command) == u"ViewCreateOrder" ? ann.toUtf8() : "");
        EXPECT_EQ(opened, std::vector<std::string>{screen});
        if (c.readsAgain)
            EXPECT_EQ(summaryCards().at(0), "Sales|(+) " + std::to_string(sales * 10) + ".00");
        else
            EXPECT_EQ(summaryCards().at(0), before);
    }
    EXPECT_TRUE(shown.empty());
}

// The four shared tests run once for each of the three homes, and the three card tests below once
// for each of the two homes with cards.
INSTANTIATE_TEST_SUITE_P(Homes, CustomerAccountDashboard, ::testing::ValuesIn(homes), homeName);
INSTANTIATE_TEST_SUITE_P(Homes, CustomerAccountCards, ::testing::ValuesIn(cardHomes), homeName);

// Not parameterized: the one test builds the container for each edition itself.
class CustomerAccountListener : public CustomerHomeFixture {};

// Built with the real factories, the container keeps the listener registered last: the
// rental home's, whatever the edition, so only the rental cards follow its selection.
TEST_F(CustomerAccountListener, TheRentalHomeIsTheContainersListenerInEveryEdition)
{
    const tyxString ann = addCustomer(u"Ann", u"Lee");
    account(ann, 30, 0, 0, 0);
    for (const Edition& edition : editions()) {
        SCOPED_TRACE(edition.slotName);
        App_CustomerDashboard& container = build(edition.text);
        // Both homes are fetched from the same container whatever the edition, and a missing one
        // stops the test before it is used.
        auto* rental = dynamic_cast<CustomerCardsDashboard*>(container.getDashboard(DashboardSlot::TitleRental));
        auto* jewelry = dynamic_cast<CustomerCardsDashboard*>(container.getDashboard(DashboardSlot::Jewelry));
        ASSERT_NE(rental, nullptr);
        ASSERT_NE(jewelry, nullptr);
        container.showCustomer(ann);
        // The container's selection reaches the rental cards only. The jewelry home has the same
        // type but is not told, so its cards keep an empty key.
        EXPECT_EQ(rental->getCardsCustomerId(), ann);
        EXPECT_TRUE(rental->getSelectedCustomerId().isEmpty()) << "the box keeps its own customer";
        EXPECT_TRUE(jewelry->getCardsCustomerId().isEmpty());
    }
}

} // namespace
