// A customer's history over a real shop database: which columns each edition has, the
// cards each statement gives (newest first, at most ten), the summary, and the dialog that
// picks customers through the customer search.
#include "DashboardDialogScript.h"

#include "app/dashboards/App_CustomerHistoryReport.h"
#include "app/sales/CustomerAccount.h"
#include "app/search/CustomerSearchDialog.h"
#include "framework/core/DateTimeText.h"
#include "framework/platform/VirtualKey.h"
#include "framework/ui/DefaultColors.h"

#include <map>

namespace {

using Panel = App_CustomerHistoryPanel;
using Column = Panel::Column;
using Report = App_CustomerHistoryReport;

// The order here is the order in which everyCard() reports columns, so the expected vectors in the
// tests depend on it. The names are the tests' own labels, not the captions in the grid. The list
// is built once and handed out by reference.
const std::vector<std::pair<Column, const char*>>& allColumns()
{
    static const std::vector<std::pair<Column, const char*>> all = {
        {Column::Rentals, "rentals"},
        {Column::Summary, "summary"},
        {Column::Purchases, "purchases"},
        {Column::Payments, "payments"},
        {Column::Returns, "returns"},
        {Column::Refunds, "refunds"},
        {Column::ItemsDelivered, "delivered"},
        {Column::LayawayPurchases, "layaway purchases"},
        {Column::LayawayPayments, "layaway payments"},
        {Column::Repairs, "repairs"},
    };
    return all;
}

// Makes an SQL text literal by doubling each single quote: O'Neil becomes 'O''Neil'. The row
// helpers below pass the customer key through it but paste their other texts between quotes as
// they are, so those texts must hold no single quote.
std::string quoted(const tyxString& text)
{
    std::string out = "'";
    for (char c : text.toUtf8())
        out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

// Gives the channels as decimal text, such as "0,128,0", so that a failed comparison shows
// readable numbers.
std::string rgb(const tyxColor& color)
{
    return std::to_string(color.red) + "," + std::to_string(color.green) + "," + std::to_string(color.blue);
}

// Fixture for the tests below. One group of helpers writes rows straight into the tables, a second
// turns what a panel shows into plain strings, and a third builds the dialog steps. Tests
// therefore compare whole columns as text instead of cell by cell.
class CustomerHistory : public DashboardDialogScript {
protected:
    void SetUp() override
    {
        DashboardDialogScript::SetUp();
        // A fatal assertion in the base SetUp() leaves only that function, so without this check
        // the edition would be set on a fixture that is half built.
        if (HasFatalFailure())
            return;
        // The default for every test. A test that needs another edition calls setEdition() again
        // before it builds its panel.
        setEdition(u"VexaRetail");
    }

    // --- Rows, inserted as plain SQL ---------------------------------------------------------
    void payment(const std::string& key, const tyxString& customer, const std::string& date, const std::string& amount,
                 const std::string& layawayItem = "", const std::string& order = "", const std::string& method = "Cash")
    {
        // The amount goes in without quotes and must be a valid SQL number. A layaway item or
        // order that is left out is stored as an empty string, not as NULL. Which of the two is
        // filled decides the column: with a layaway item the payment belongs to the layaway
        // payments, otherwise to the ordinary ones.
        exec("INSERT INTO OrderPayment (tyxuid, CustomerID, PaymentDate, PaymentAmount, LayawayItemID, OrderID, "
             "PaymentMethodName, isactive) VALUES ('" + key + "', " + quoted(customer) + ", '" + date + "', " + amount +
             ", '" + layawayItem + "', '" + order + "', '" + method + "', 'Y')");
    }
    // The total is given by the caller and not worked out from the lines, so a test can make the
    // two differ. The status matters as well: "Voided" keeps the order and its lines out of the
    // history.
    void order(const std::string& key, const tyxString& customer, const std::string& total,
               const std::string& status = "Settled")
    {
        exec("INSERT INTO OrderHeader (tyxuid, CustomerID, OrderStatus, OrderTotal, isactive) VALUES ('" + key + "', " +
             quoted(customer) + ", '" + status + "', " + total + ", 'Y')");
    }
    void line(const std::string& key, const std::string& orderKey, const tyxString& customer, const std::string& name,
              const std::string& quantity, const std::string& price, const std::string& tax,
              const std::string& discountRate, const std::string& updated)
    {
        // The customer is stored on the line as well as on the order. updatedatetime takes
        // fourteen digits, as in 20260110090000, and is what puts the purchases in order;
        // DiscountRate is a percentage, not an amount.
        exec("INSERT INTO OrderDetail (tyxuid, OrderID, CustomerID, Name, OrderQuantity, UnitPrice, Tax1Amount, "
             "DiscountRate, updatedatetime, isactive) VALUES ('" + key + "', '" + orderKey + "', " + quoted(customer) +
             ", '" + name + "', " + quantity + ", " + price + ", " + tax + ", " + discountRate + ", '" + updated +
             "', 'Y')");
    }
    void returned(const std::string& key, const tyxString& customer, const std::string& product,
                  const std::string& quantity, const std::string& price, const std::string& date)
    {
        // The date must be eight digits, because it is also the start of updatedatetime: 20260111
        // gives 20260111120000.
        exec("INSERT INTO Returns (tyxuid, CustomerID, ProductID, Quantity, UnitPrice, lastupdatedate, updatedatetime, "
             "isactive) VALUES ('" + key + "', " + quoted(customer) + ", '" + product + "', " + quantity + ", " + price +
             ", '" + date + "', '" + date + "120000', 'Y')");
    }
    void refund(const std::string& key, const tyxString& customer, const std::string& date, const std::string& amount,
                const std::string& note)
    {
        exec("INSERT INTO Refund (tyxuid, CustomerID, RefundDate, RefundAmount, Note, isactive) VALUES ('" + key +
             "', " + quoted(customer) + ", '" + date + "', " + amount + ", '" + note + "', 'Y')");
    }
    void layaway(const std::string& key, const tyxString& customer, const std::string& name,
                 const std::string& quantity, const std::string& price, const std::string& date)
    {
        exec("INSERT INTO Layaway (tyxuid, CustomerID, Name, OrderQuantity, UnitPrice, lastupdatedate, isactive) "
             "VALUES ('" + key + "', " + quoted(customer) + ", '" + name + "', " + quantity + ", " + price + ", '" +
             date + "', 'Y')");
    }
    void delivery(const std::string& key, const tyxString& customer, const std::string& orderKey,
                  const std::string& product, const std::string& quantity, const std::string& date)
    {
        // Neither the order nor the product has to exist in its own table; the deliveries in these
        // tests name keys that have no row there.
        exec("INSERT INTO OrderFullfilment (tyxuid, CustomerID, OrderID, ProductID, Quantity, lastupdatedate, "
             "isactive) VALUES ('" + key + "', " + quoted(customer) + ", '" + orderKey + "', '" + product + "', " +
             quantity + ", '" + date + "', 'Y')");
    }
    void product(const std::string& key, const std::string& name)
    {
        exec("INSERT INTO Product (tyxuid, Name, isactive) VALUES ('" + key + "', '" + name + "', 'Y')");
    }
    void rental(const std::string& serial, const tyxString& customer, const std::string& productKey,
                const std::string& started, const std::string& lastReturned)
    {
        // The state of a rental lies in its two times. An empty last return means the part has not
        // come back yet, one earlier than the start belongs to a previous rental, and one later
        // than the start means this rental is over.
        exec("INSERT INTO ProductPart (tyxuid, SerialNumber, RentedByCustomerID, ProductID, RentalStartDateTime, "
             "RentalLastReturnDateTime, isactive) VALUES ('part-" + serial + "', '" + serial + "', " +
             quoted(customer) + ", '" + productKey + "', '" + started + "', '" + lastReturned + "', 'Y')");
    }
    void repair(const tyxString& customer, const std::string& description, const std::string& status,
                const std::string& entered, const std::string& returnedToOwner)
    {
        // The row's key is made from the description, so two repairs in one test need different
        // descriptions. NativeID is not set here; a test that needs it has to read it back.
        exec("INSERT INTO RepairOrder (tyxuid, CustomerID, Description, RepairStatus, EntryDate, ReturnedToOwner, "
             "isactive) VALUES ('repair-" + description + "', " + quoted(customer) + ", '" + description + "', '" +
             status + "', '" + entered + "', '" + returnedToOwner + "', 'Y')");
    }

    // --- What the panel shows ----------------------------------------------------------------
    // The cards of a column, ";" between cards: "RowID>" then the shown fields in their
    // order, joined by "|". "<none>" when the edition has no such column.
    static std::string cards(Panel& panel, Column column)
    {
        const int id = panel.getColumnId(column);
        if (id < 0)
            return "<none>";
        tyxMultiGrid& grid = panel.getGrid();
        // The field names come from the grid's own definition, so the text follows the order of
        // the fields on the card, and a field added to a column changes the expected strings.
        std::vector<tyxString> names;
        for (const tyxMultiGridSection& section : grid.getSections())
            for (const tyxMultiGridColumn& c : section.columns)
                if (c.id == id)
                    for (const tyxMultiGridField& field : c.fields)
                        names.push_back(field.name);
        // locateColumn() fills an inclusive range of rows. Starting from 0 and -1 makes the range
        // empty until it does.
        int first = 0, last = -1;
        if (!grid.locateColumn(id, &first, &last))
            return "";
        std::string out;
        for (int row = first; row <= last; ++row) {
            tyxString value;
            // RowID is not among the shown fields and has to be asked for by name. Where a card
            // has none, as in the summary and the deliveries, its text starts with a bare ">".
            grid.getCellValue(id, row, u"RowID", value);
            out += (row == first ? "" : ";") + value.toUtf8() + ">";
            for (std::size_t k = 0; k < names.size(); ++k) {
                grid.getCellValue(id, row, names[k], value);
                out += (k ? "|" : "") + value.toUtf8();
            }
        }
        return out;
    }
    static int cardCount(Panel& panel, Column column)
    {
        // Both ends count, hence the + 1: rows 5 to 14 are ten cards. A column without cards gives
        // 0.
        int first = 0, last = -1;
        return panel.getGrid().locateColumn(panel.getColumnId(column), &first, &last) ? last - first + 1 : 0;
    }
    // Every column's cards, "name: cards" per column the edition has, cards present only.
    static std::vector<std::string> everyCard(Panel& panel)
    {
        // Columns the edition lacks and columns without cards are both left out. Comparing the
        // whole vector therefore also proves that no other column shows anything.
        std::vector<std::string> out;
        for (const auto& [column, name] : allColumns()) {
            const std::string shown = cards(panel, column);
            if (shown != "<none>" && !shown.empty())
                out.push_back(std::string(name) + ": " + shown);
        }
        return out;
    }
    static std::string summary(Panel& panel)
    {
        return cards(panel, Column::Summary);
    }
    static std::string title(Panel& panel) { return panel.getGrid().getTitle().toUtf8(); }

    static Step clickCustomer()
    {
        return click<Report>([](Report& d) -> const tyxButton& { return d.getCustomerButton(); });
    }
    // The customer search as a pick of that row; it offers no new and no walk-in customer.
    static Step pick(const tyxString& key, const char16_t* display)
    {
        // The step runs after this function has returned, so the key is captured by value. The
        // display text is captured as a pointer only and must outlive the run; the callers pass
        // string literals.
        return with<CustomerSearchDialog>([key, display](CustomerSearchDialog& search) {
            EXPECT_EQ(search.showsNew(), 0);
            EXPECT_EQ(search.showsWalkIn(), 0);
            search.finishWithSelection(1, key, display);
        });
    }

    // Expected dates go through the program's own formatter, so the tests check which date is
    // shown without fixing how a date is written.
    static std::string day(const std::string& yyyymmdd) { return formatDateForDisplay(utf8ToWide(yyyymmdd)).toUtf8(); }

    // A customer with a little of everything (two purchases, payments, a return, a refund,
    // a layaway with its payment). Its account: purchases 53.00, payments 30.00 + 12.50,
    // refunds 2.50, returns 2.50, balance 10.50.
    tyxString customerWithHistory(const char16_t* first, const char16_t* last, const std::string& tag)
    {
        // The tag starts every key and every product name, so two customers made this way cannot
        // collide in the database, and a card that turns up under the wrong customer can be
        // recognised by its text.
        const tyxString key = addCustomer(first, last);
        order(tag + "-O1", key, "53.00");
        // The lines add up to the order: 40 + 3.20 = 43.20 for the lamp and 9.80 for the bulbs
        // make 53.00. The bulbs are five minutes later and so come first among the purchases.
        line(tag + "-L1", tag + "-O1", key, tag + " Lamp", "1", "40", "3.20", "0", "20260110090000");
        line(tag + "-L2", tag + "-O1", key, tag + " Bulb", "4", "2.50", "0.80", "10", "20260110090500");
        payment(tag + "-P1", key, "20260110", "30", "", tag + "-O1", "Cash");
        // This payment names the layaway and no order, so it lands in the layaway payments, while
        // the summary still counts it: 30 + 12.50 = 42.50. The balance is then 53.00 - 2.50 -
        // 42.50 + 2.50 = 10.50.
        payment(tag + "-P2", key, "20260112", "12.5", tag + "-LA1", "", "Visa");
        returned(tag + "-R1", key, tag + "-bulb", "1", "2.50", "20260111");
        refund(tag + "-F1", key, "20260111", "2.5", tag + " bulb back");
        layaway(tag + "-LA1", key, tag + " Rug", "1", "120", "20260112");
        return key;
    }
};

// Builds a panel for each edition and compares the captions of both halves, in order. The right
// half is the same everywhere; the left one gains a column in four of the eight editions.
TEST_F(CustomerHistory, EachEditionHasItsColumns)
{
    struct Case {
        const char16_t* edition;
        std::vector<std::string> left, right;
    };
    // Captions are compared character by character, so the leading blank and the uneven spacing
    // inside a caption count.
    const std::vector<std::string> right = {" S U M M A R Y", " P A Y M E N T S", " R E F U N D S",
                                            " L A Y A W A Y   P UR C H A S E S", " L A Y A W A Y   P A Y M E N T S"};
    const std::vector<std::string> plain = {" P U R C H A S E S", " R E T U R N S"};
    const std::vector<Case> cases = {
        {u"VexaRetail", plain, right},
        {u"VexaRestaurant", plain, right},
        {u"VexaSalon", plain, right},
        {u"VexaGasStation", plain, right},
        {u"VexaRental", {" R E N T A L S", " P U R C H A S E S", " R E T U R N S"}, right},
        {u"VexaWholesale", {" P U R C H A S E S", " R E T U R N S", " I T E M S   D E L I V E R E D"}, right},
        {u"VexaJewelry", {" P U R C H A S E S", " R E T U R N S", " R E P A I R S"}, right},
        {u"VexaCellular", {" P U R C H A S E S", " R E T U R N S", " R E P A I R S"}, right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.edition).toUtf8());
        // The edition is set before the panel is built, and each case builds a new panel, so no
        // column is carried over from the case before.
        setEdition(c.edition);
        Panel panel;
        const auto& sections = panel.getGrid().getSections();
        // This has to be fatal, since the loop below indexes both sections.
        ASSERT_EQ(sections.size(), 2u);
        std::vector<std::string> captions[2];
        for (std::size_t s = 0; s < 2; ++s) {
            EXPECT_EQ(sections[s].widthWeight, 50);
            for (const tyxMultiGridColumn& column : sections[s].columns)
                captions[s].push_back(column.caption.toUtf8());
        }
        EXPECT_EQ(captions[0], c.left);
        EXPECT_EQ(captions[1], c.right);
        // The case holds a plain character pointer. Turning it into a tyxString compares the text;
        // two pointers would compare addresses.
        const bool rental = tyxString(c.edition) == u"VexaRental";
        // Ties getColumnId() to the captions checked above: it may give an id for Rentals only
        // where that column is really on the panel.
        EXPECT_EQ(panel.getColumnId(Column::Rentals) >= 0, rental);
    }
}

TEST_F(CustomerHistory, ColumnsCarryTheirFieldsAndHeaderColours)
{
    // Every column exists in one of these editions.
    std::map<std::string, std::string> seen;
    // Rental brings the rentals, Wholesale the deliveries and Jewelry the repairs; the other seven
    // columns are in all three.
    for (const char16_t* edition : {u"VexaRental", u"VexaWholesale", u"VexaJewelry"}) {
        setEdition(edition);
        Panel panel;
        for (const tyxMultiGridSection& section : panel.getGrid().getSections())
            for (const tyxMultiGridColumn& column : section.columns) {
                // One line of text per column: both header colours, then each field as
                // name/alignment/width/kind. "Amount/2/25/1" is the field Amount with alignment 2,
                // width weight 25 and kind 1.
                std::string text = "back " + rgb(column.headerBackColor) + " text " + rgb(column.headerTextColor) + ":";
                for (const tyxMultiGridField& field : column.fields)
                    text += " " + field.name.toUtf8() + "/" + std::to_string(field.alignment) + "/" +
                            std::to_string(field.widthWeight) + "/" + std::to_string(field.kind);
                // The history is for reading only, so no column offers to add or to edit. The
                // caption in the message tells which column broke the rule.
                EXPECT_EQ(column.addShown + column.editShown, 0) << column.caption.toUtf8();
                // The map is keyed by caption, so a column that several editions share takes one
                // entry, which holds the text from the last of them.
                seen[column.caption.toUtf8()] = text;
            }
    }
    // Headers use the field colours the other way round: the field's text colour behind, the
    // field's own colour for the text. The summary alone has fixed colours.
    const std::string theme = "back " + rgb(defaultFieldTextColor()) + " text " + rgb(defaultFieldColor()) + ":";
    // The width weights of each column add up to 100, for example 25 + 5 x 15 for the purchases;
    // keep that in mind when a field is added.
    const std::map<std::string, std::string> expected = {
        {" R E N T A L S", theme + " Product Name/0/50/1 SerialNumber/0/30/1 Rental Date/2/20/1"},
        {" S U M M A R Y", "back 255,255,255 text 0,128,0: Type/0/75/1 Amount/2/25/1"},
        {" P U R C H A S E S",
         theme + " Product Name/0/25/1 Quantity/2/15/1 Price/Unit/2/15/1 Tax/2/15/1 Discount/2/15/1 Total/2/15/1"},
        {" P A Y M E N T S", theme + " Date/4/20/1 Payment Type/0/30/1 Order Number/0/30/1 Amount/2/20/1"},
        {" R E T U R N S", theme + " Date/0/20/1 Product/0/40/1 Quantity/2/20/1 Amount/2/20/1"},
        {" R E F U N D S", theme + " Refund Date/4/25/1 Refund Amount/2/25/1 Note/0/50/1"},
        {" I T E M S   D E L I V E R E D", theme + " Order Number/0/50/1 Product/0/25/1 Quantity/2/25/1"},
        {" L A Y A W A Y   P UR C H A S E S", theme + " Product Name/0/50/1 Quantity/2/25/1 Price/Unit/2/25/1"},
        {" L A Y A W A Y   P A Y M E N T S", theme + " Date/4/25/1 Payment Type/0/50/1 Amount/2/25/1"},
        {" R E P A I R S", theme + " Description/0/50/1 Repair Status/0/30/1 Entry Date/4/20/1"},
    };
    // Comparing the maps as a whole also catches a caption that is missing or one too many.
    EXPECT_EQ(seen, expected);
}

TEST_F(CustomerHistory, TheTitleNamesTheCustomerOnlyWhenOneIsShown)
{
    // The apostrophe is deliberate test data: the name has to come back unchanged in the title.
    const tyxString dana = customerWithHistory(u"Dana", u"O'Neil", "dana");
    // The walk-in customer has a row and documents of its own; it still shows nothing.
    exec("INSERT INTO Customer (tyxuid, Name, isactive) VALUES ('99999999', 'Walk-in Customer', 'Y')");
    payment("walkin-P", u"99999999", "20260110", "5");
    refund("walkin-F", u"99999999", "20260110", "1", "walk-in");

    // A panel that has loaded nothing already has the plain title and no cards. The cases below
    // must return to exactly this state.
    Panel panel;
    const std::string plain = "10 Most Recent transactions/type";
    EXPECT_EQ(title(panel), plain);
    EXPECT_TRUE(everyCard(panel).empty());
    struct Case {
        tyxString key;
        std::string title;
        bool cards;
    };
    // The order matters. The walk-in customer and the unknown key each follow a load of Dana, so
    // they show that her cards and her name are taken away and not merely absent.
    const std::vector<Case> cases = {
        {dana, "Customer Name: Dana O'Neil     -     10 Most Recent transactions/type", true},
        {u"99999999", plain, false},
        {dana, "Customer Name: Dana O'Neil     -     10 Most Recent transactions/type", true},
        {u"no-such-customer", plain, false},
        {tyxString(), plain, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toUtf8());
        panel.load(c.key);
        EXPECT_EQ(title(panel), c.title);
        // The panel keeps the key it was given even when that key shows nothing.
        EXPECT_EQ(panel.getCustomerId(), c.key);
        EXPECT_EQ(everyCard(panel).empty(), !c.cards);
    }
    EXPECT_TRUE(shown.empty());
}

TEST_F(CustomerHistory, EveryColumnShowsItsDocumentsNewestFirst)
{
    const tyxString dana = customerWithHistory(u"Dana", u"O'Neil", "dana");
    // Eli has the same documents on the same dates under another tag. A statement that did not
    // filter by customer would put his cards into Dana's columns.
    customerWithHistory(u"Eli", u"Ross", "eli");
    // A voided order's line is no purchase.
    order("dana-V", dana, "99", "Voided");
    // This line is newer than Dana's others, so it would head the purchases if voided orders
    // counted, and its order would raise the purchases in the summary from 53.00 to 152.00.
    line("dana-LV", "dana-V", dana, "Voided Vase", "1", "99", "0", "0", "20260113000000");
    Panel panel;
    panel.load(dana);
    // The default edition has exactly these seven columns and each one is filled. P1 and P2 are
    // split between the two payment columns, while the summary adds them together.
    EXPECT_EQ(everyCard(panel),
              (std::vector<std::string>{
                  // The account's sums: the layaway payment and the return count too.
                  "summary: >Purchases|53.00;>Payments|42.50;>Refunds|2.50;>BALANCE|10.50",
                  // taxes 0.80, discount 10 % of 10.00, total 10.00 + 0.80 - 1.00
                  "purchases: dana-L2>dana Bulb|4|2.50|0.80|1.00|9.80;dana-L1>dana Lamp|1|40.00|3.20|0.00|43.20",
                  "payments: dana-P1>" + day("20260110") + "|Cash|dana-O1|30.00",
                  "returns: dana-R1>" + day("20260111") + "|dana-bulb|1|2.50",
                  "refunds: dana-F1>" + day("20260111") + "|2.50|dana bulb back",
                  "layaway purchases: dana-LA1>dana Rug|1|120.00",
                  "layaway payments: dana-P2>" + day("20260112") + "|Visa|12.50",
              }));
    EXPECT_TRUE(shown.empty());
}

// Covers the columns that only some editions have. Rows are inserted out of order and mixed with
// finished ones and with Eli's, so both the sorting and the filtering have to come from the
// statements.
TEST_F(CustomerHistory, EditionColumnsShowRentalsDeliveriesAndOpenRepairs)
{
    const tyxString dana = addCustomer(u"Dana", u"Lee");
    const tyxString eli = addCustomer(u"Eli", u"Ross");
    product("prod-drill", "Hammer Drill");
    // SN-2 came back on 1 January but went out again on the 5th, so it is still rented. SN-1 has
    // no return at all. SN-1 started first and is expected first, although it is inserted second.
    rental("SN-2", dana, "prod-drill", "20260105093000", "20260101080000");
    // No product with this key exists, so the card has only the key to show as the name.
    rental("SN-1", dana, "prod-gone", "20260102140000", "");
    rental("SN-3", dana, "prod-drill", "20260101090000", "20260104100000"); // back already
    rental("SN-4", eli, "prod-drill", "20260103090000", "");
    delivery("D1", dana, "ORD-7", "prod-saw", "2", "20260106");
    delivery("D2", dana, "ORD-8", "prod-nail", "100", "20260108");
    delivery("D3", eli, "ORD-9", "prod-saw", "1", "20260108");
    // The two open repairs are inserted newest first, while the column lists them by entry date,
    // oldest first. The clasp has gone back to its owner and must not appear.
    repair(dana, "Watch strap", "Waiting for part", "20260107", "N");
    repair(dana, "Ring resize", "In progress", "20260103", "N");
    repair(dana, "Chain clasp", "Done", "20260101", "Y");
    repair(eli, "Battery", "New", "20260101", "N");
    // Repair cards carry NativeID as their RowID, and the inserts do not set it, so it is read
    // back. The inner query sorts by entry date, which puts the ring before the watch in the
    // joined text.
    const std::string repairIds = single(
        "SELECT group_concat(NativeID, ',') FROM (SELECT NativeID FROM RepairOrder WHERE Description IN "
        "('Ring resize', 'Watch strap') ORDER BY EntryDate)");
    // The part before the comma is the ring resize of 3 January, the part after it the watch strap
    // of 7 January.
    const std::string ring = repairIds.substr(0, repairIds.find(','));
    const std::string watch = repairIds.substr(repairIds.find(',') + 1);
    struct Case {
        const char16_t* edition;
        Column column;
        std::string cards;
    };
    const std::string repairs =
        ring + ">Ring resize|In progress|" + day("20260103") + ";" + watch + ">Watch strap|Waiting for part|" +
        day("20260107");
    const std::vector<Case> cases = {
        // Oldest first; a product that is gone shows its key.
        {u"VexaRental", Column::Rentals,
         "SN-1>prod-gone|SN-1|" + formatTimestampForDisplay(u"20260102140000").toUtf8() + ";SN-2>Hammer Drill|SN-2|" +
             formatTimestampForDisplay(u"20260105093000").toUtf8()},
        {u"VexaWholesale", Column::ItemsDelivered, ">ORD-8|prod-nail|100;>ORD-7|prod-saw|2"},
        {u"VexaJewelry", Column::Repairs, repairs},
        {u"VexaCellular", Column::Repairs, repairs},
        {u"VexaRetail", Column::Repairs, "<none>"},
    };
    // One customer and one set of rows serve all the cases; only the edition changes, and with it
    // the columns that a new panel has.
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.edition).toUtf8());
        setEdition(c.edition);
        Panel panel;
        panel.load(dana);
        EXPECT_EQ(cards(panel, c.column), c.cards);
    }
    // A delivery card also keeps its order and its date.
    setEdition(u"VexaWholesale");
    Panel panel;
    panel.load(dana);
    tyxString value;
    int first = 0, last = -1;
    const int delivered = panel.getColumnId(Column::ItemsDelivered);
    // Fatal, because the reads below need a valid first row. That row is the newest delivery, D2
    // of 8 January.
    ASSERT_TRUE(panel.getGrid().locateColumn(delivered, &first, &last));
    // Date and OrderID are not among the shown fields, so cards() does not report them and they
    // are read by name here.
    panel.getGrid().getCellValue(delivered, first, u"Date", value);
    EXPECT_EQ(value.toUtf8(), day("20260108"));
    panel.getGrid().getCellValue(delivered, first, u"OrderID", value);
    EXPECT_EQ(value.toUtf8(), "ORD-8");
}

// Checks that the limit of ten applies to each payment column by itself. If the newest ten were
// taken first and split afterwards, layaway payments would use up places of the ordinary ones.
TEST_F(CustomerHistory, PaymentsFillTheOrdinaryAndTheLayawayColumnsApart)
{
    struct Case {
        int ordinary, layaway;
        // The summary's payments are every payment of the account, shown or not.
        std::string shownOrdinary, payments;
    };
    // Day d pays d + 10; every third day from day 2 pays a layaway.
    const std::vector<Case> cases = {
        {8, 4, "12 10 9 7 6 4 3 1", "198.00"},
        {14, 4, "18 17 16 15 14 13 12 10 9 7", "351.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ordinary);
        const tyxString key = addCustomer(u"Payer", c.ordinary == 8 ? u"Eight" : u"Fourteen");
        int layawaysLeft = c.layaway, ordinaryLeft = c.ordinary;
        for (int d = 1; layawaysLeft + ordinaryLeft > 0; ++d) {
            // Days 2, 5, 8 and 11 use up the four layaways, so days 14 and 17 of the longer case
            // are ordinary again. If the ordinary ones ran out first, the remaining days would go
            // to the layaways, so neither counter drops below zero.
            const bool isLayaway = layawaysLeft > 0 && (d % 3 == 2 || ordinaryLeft == 0);
            const std::string date = "202601" + std::string(d < 10 ? "0" : "") + std::to_string(d);
            // The number of ordinary payments starts the key because both customers live in the
            // same database; the day follows the last dash.
            const std::string k = std::to_string(c.ordinary) + "-" + std::to_string(d);
            payment(k, key, date, std::to_string(d + 10), isLayaway ? "LA-" + k : "", isLayaway ? "" : "O-" + k);
            (isLayaway ? layawaysLeft : ordinaryLeft)--;
        }
        Panel panel;
        panel.load(key);
        std::string days;
        tyxString value;
        int first = 0, last = -1;
        const int id = panel.getColumnId(Column::Payments);
        ASSERT_TRUE(panel.getGrid().locateColumn(id, &first, &last));
        // Reduces each card to its day by cutting the RowID after the last dash, so "14-7" becomes
        // "7" and the whole column reads as a short list of days.
        for (int row = first; row <= last; ++row) {
            panel.getGrid().getCellValue(id, row, u"RowID", value);
            days += (row == first ? "" : " ") + value.toUtf8().substr(value.toUtf8().rfind('-') + 1);
        }
        EXPECT_EQ(days, c.shownOrdinary);
        EXPECT_EQ(cards(panel, Column::LayawayPayments),
                  c.ordinary == 8 ? "8-11>" + day("20260111") + "|Cash|21.00;8-8>" + day("20260108") + "|Cash|18.00;8-5>" +
                                        day("20260105") + "|Cash|15.00;8-2>" + day("20260102") + "|Cash|12.00"
                                  : "14-11>" + day("20260111") + "|Cash|21.00;14-8>" + day("20260108") +
                                        "|Cash|18.00;14-5>" + day("20260105") + "|Cash|15.00;14-2>" + day("20260102") +
                                        "|Cash|12.00");
        // There are no orders here, so the balance is simply the payments with a minus sign. The
        // sums cover every payment, including the ordinary ones beyond the ten that are shown.
        EXPECT_EQ(summary(panel), ">Purchases|0.00;>Payments|" + c.payments + ";>Refunds|0.00;>BALANCE|-" + c.payments);
    }
}

TEST_F(CustomerHistory, PurchasesShowTheNewestTenLinesAndTheSummaryTheWholeAccount)
{
    const tyxString key = addCustomer(u"Big", u"Buyer");
    // 1 + 2 + ... + 15 = 120, the sum of all the lines. The ten newest alone would give 105, so a
    // summary added up from the shown cards would be noticed.
    order("O", key, "120");
    // Line i costs i; the newest ten are 6..15, the order's total is all fifteen.
    for (int i = 1; i <= 15; ++i)
        line("L" + std::to_string(i), "O", key, "Item " + std::to_string(i), "1", std::to_string(i), "0", "0",
             "202601" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "120000");
    Panel panel;
    panel.load(key);
    // Fatal, because the first and last cards are cut out of the text below.
    ASSERT_EQ(cardCount(panel, Column::Purchases), 10);
    const std::string listed = cards(panel, Column::Purchases);
    // The first card ends at the first semicolon and the last one starts after the last semicolon.
    // Item 15 at the top and item 6 at the bottom show both the order and where the list stops.
    EXPECT_EQ(listed.substr(0, listed.find(';')), "L15>Item 15|1|15.00|0.00|0.00|15.00");
    EXPECT_EQ(listed.substr(listed.rfind(';') + 1), "L6>Item 6|1|6.00|0.00|0.00|6.00");
    EXPECT_EQ(summary(panel), ">Purchases|120.00;>Payments|0.00;>Refunds|0.00;>BALANCE|120.00");
}

TEST_F(CustomerHistory, TheBalanceIsTheAccountsAndStandsOut)
{
    const tyxString key = addCustomer(u"Sam", u"Sums");
    // The order's total holds a gratuity the lines do not.
    order("O", key, "103.50");
    // The lines come to 2 x 40 + 20 = 100, the order to 103.50. The purchases in the summary must
    // therefore be taken from the order and not from its lines.
    line("L1", "O", key, "Chair", "2", "40", "0", "0", "20260101120000");
    line("L2", "O", key, "Cushion", "1", "20", "0", "0", "20260102120000");
    payment("P1", key, "20260103", "50", "", "O");
    payment("P2", key, "20260104", "10", "", "O");
    refund("F1", key, "20260105", "5", "scratch");
    returned("R1", key, "cushion", "1", "4", "20260106");
    Panel panel;
    panel.load(key);
    // Purchases - returns - payments + refunds, the balance the account writes.
    EXPECT_EQ(summary(panel), ">Purchases|103.50;>Payments|60.00;>Refunds|5.00;>BALANCE|44.50");
    // The balance is now written to the customer's row and read back, so the panel and the stored
    // account are held to the same figure. Two decimals are forced in the query to match the text
    // on the card.
    ASSERT_EQ(setCustomerBalance(key), 1);
    EXPECT_EQ(single("SELECT printf('%.2f', Balance) FROM Customer WHERE tyxuid = " + quoted(key)), "44.50");
    // Only BALANCE gets the first flag; all four the second.
    int first = 0, last = -1;
    ASSERT_TRUE(panel.getGrid().locateColumn(panel.getColumnId(Column::Summary), &first, &last));
    // The summary is in the right-hand section, and the row numbers from locateColumn() index that
    // section's rows.
    const tyxMultiGridSection& right = panel.getGrid().getSections()[1];
    std::string flags;
    for (int row = first; row <= last; ++row)
        flags += std::to_string(right.rows[static_cast<std::size_t>(row)].isGreyed) +
                 std::to_string(right.rows[static_cast<std::size_t>(row)].showButtons) + " ";
    EXPECT_EQ(flags, "01 01 01 11 ");
}

// Takes one table away at a time and expects only the columns that read it to go empty. The
// summary goes too when the table is one of those it adds up.
TEST_F(CustomerHistory, AStatementThatFailsLeavesOnlyItsColumnEmpty)
{
    const tyxString dana = customerWithHistory(u"Dana", u"Lee", "dana");
    struct Case {
        const char* table;
        std::vector<std::string> cards;
    };
    const std::string purchases = "purchases: dana-L2>dana Bulb|4|2.50|0.80|1.00|9.80;dana-L1>dana Lamp|1|40.00|3.20|0.00|43.20";
    const std::string payments = "payments: dana-P1>" + day("20260110") + "|Cash|dana-O1|30.00";
    const std::string returns = "returns: dana-R1>" + day("20260111") + "|dana-bulb|1|2.50";
    const std::string refunds = "refunds: dana-F1>" + day("20260111") + "|2.50|dana bulb back";
    const std::string layaways = "layaway purchases: dana-LA1>dana Rug|1|120.00";
    const std::string layawayPayments = "layaway payments: dana-P2>" + day("20260112") + "|Visa|12.50";
    const std::string account = "summary: >Purchases|53.00;>Payments|42.50;>Refunds|2.50;>BALANCE|10.50";
    // OrderPayment feeds both payment columns and the summary, so three entries are missing there.
    // OrderDetail costs only the purchases, as the summary takes its purchases from the orders.
    // Without Layaway the layaway payments remain, because they come from OrderPayment.
    const std::vector<Case> cases = {
        // An account sum that cannot be read gives no summary at all, never a wrong one.
        {"Refund", {purchases, payments, returns, layaways, layawayPayments}},
        {"OrderPayment", {purchases, returns, refunds, layaways}},
        {"OrderDetail", {account, payments, returns, refunds, layaways, layawayPayments}},
        {"Returns", {purchases, payments, refunds, layaways, layawayPayments}},
        {"Layaway", {account, purchases, payments, returns, refunds, layawayPayments}},
    };
    // One panel serves all the cases, so cards left over from an earlier load would show up.
    Panel panel;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        panel.load(dana); // full, so the failing load must also take the old cards away
        exec(std::string("ALTER TABLE ") + c.table + " RENAME TO Gone");
        panel.load(dana);
        // Not fatal on purpose: the table has to get its name back below even when the comparison
        // fails, or the next cases would run without it.
        EXPECT_EQ(everyCard(panel), c.cards);
        exec(std::string("ALTER TABLE Gone RENAME TO ") + c.table);
    }
    // A statement that fails empties its column without a message to the user.
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(unansweredBoxes.empty());
}

TEST_F(CustomerHistory, AStatementThatFailsPartWayGivesNoPartOfItsColumn)
{
    const tyxString dana = customerWithHistory(u"Dana", u"Lee", "dana");
    // Older than the refund of 11 January, so in a list with the newest first the readable row
    // comes before the one that fails.
    refund("dana-F0", dana, "20260105", "7", "older");
    // Refund becomes a view whose older row cannot be read: walked along the date index,
    // the newest refund comes back before the step fails.
    exec("CREATE TABLE RefundRows AS SELECT * FROM Refund");
    // With the index the rows can be read in date order one after another. If they had to be
    // sorted first, the bad amount could fail before any row was returned.
    exec("CREATE INDEX RefundRows_Date ON RefundRows (RefundDate)");
    // The table has to go first, because the view takes over its name.
    exec("DROP TABLE Refund");
    // The smallest 64-bit integer has no positive counterpart, so SQLite's abs() stops with an
    // overflow error. The CASE limits that to dana-F0; the other refund reads normally.
    exec("CREATE VIEW Refund AS SELECT tyxuid, CustomerID, RefundDate, Note, CASE WHEN tyxuid = 'dana-F0' THEN "
         "abs(-9223372036854775808) ELSE RefundAmount END AS RefundAmount FROM RefundRows");
    Panel panel;
    panel.load(dana);
    EXPECT_EQ(cards(panel, Column::Refunds), "");
    EXPECT_EQ(summary(panel), "") << "the refunds cannot be summed";
    // The failure stays with the refunds and the summary; the other statements still fill their
    // columns.
    EXPECT_EQ(cardCount(panel, Column::LayawayPurchases), 1);
    EXPECT_TRUE(shown.empty());
}

// --- The dialog ------------------------------------------------------------------------------

TEST_F(CustomerHistory, WithoutAKeyTheDialogWaitsForACustomerAndEachPickReplacesTheLast)
{
    // Two customers with full histories and one with none, so that each pick has something from
    // the last one to clear away.
    const tyxString dana = customerWithHistory(u"Dana", u"Lee", "dana");
    const tyxString eli = customerWithHistory(u"Eli", u"Ross", "eli");
    const tyxString fay = addCustomer(u"Fay", u"Moss");
    // Used twice, when the dialog opens and after the first search is cancelled, to show that
    // cancelling leaves the dialog as it was.
    auto expectEmpty = [](Report& d) {
        EXPECT_TRUE(d.getCustomerId().isEmpty());
        EXPECT_TRUE(d.getCustomerField().getText().isEmpty());
        EXPECT_TRUE(everyCard(d.getPanel()).empty());
        EXPECT_EQ(title(d.getPanel()), "10 Most Recent transactions/type");
    };
    // Starts at a value the dialog is not expected to return, so the 0 checked at the end must
    // come from the dialog.
    int result = -1;
    // The steps are listed in the order of the conversation: each click that opens the customer
    // search is followed by the step that answers the search, and then by a check of the history
    // dialog.
    run({with<Report>([&](Report& d) {
             EXPECT_EQ(d.getTitle().toUtf8(), "Customer History");
             EXPECT_EQ(d.getCustomerCaption().getText().toUtf8(), "Selected Customer:");
             // The field only displays the customer; the choice is made through the search button.
             EXPECT_FALSE(d.getCustomerField().isEnabled());
             EXPECT_EQ(d.getCustomerButton().getText().toUtf8(), "Customer");
             EXPECT_EQ(d.getCloseButton().getText().toUtf8(), "Close");
             EXPECT_EQ(d.getCloseButton().getImage(), theApplication().getImagePath(u"close.gif"));
             expectEmpty(d);
         }),
         clickCustomer(),
         click<CustomerSearchDialog>([](CustomerSearchDialog& s) -> const tyxButton& { return s.getCancelButton(); }),
         with<Report>(expectEmpty), clickCustomer(), pick(dana, u"Dana Lee"),
         with<Report>([dana](Report& d) {
             EXPECT_EQ(d.getCustomerId(), dana);
             EXPECT_EQ(d.getCustomerField().getText().toUtf8(), "Dana Lee");
             EXPECT_EQ(title(d.getPanel()), "Customer Name: Dana Lee     -     10 Most Recent transactions/type");
             // Seven is every column of the default edition, so nothing is missing for this
             // customer.
             EXPECT_EQ(everyCard(d.getPanel()).size(), 7u);
         }),
         // A search cancelled over a shown customer changes nothing either.
         clickCustomer(),
         click<CustomerSearchDialog>([](CustomerSearchDialog& s) -> const tyxButton& { return s.getCancelButton(); }),
         with<Report>([dana](Report& d) {
             EXPECT_EQ(d.getCustomerId(), dana);
             EXPECT_EQ(d.getCustomerField().getText().toUtf8(), "Dana Lee");
             EXPECT_EQ(everyCard(d.getPanel()).size(), 7u);
         }),
         clickCustomer(), pick(eli, u"Eli Ross"),
         with<Report>([](Report& d) {
             EXPECT_EQ(d.getCustomerField().getText().toUtf8(), "Eli Ross");
             const std::vector<std::string> all = everyCard(d.getPanel());
             ASSERT_EQ(all.size(), 7u);
             // Dana's tag is in the keys and product names of her documents, so a card of hers
             // that survived the second pick would be found here.
             for (const std::string& column : all)
                 EXPECT_EQ(column.find("dana"), std::string::npos) << column;
             EXPECT_EQ(cards(d.getPanel(), Column::Refunds), "eli-F1>" + day("20260111") + "|2.50|eli bulb back");
         }),
         // Nothing of the last customer stays beside one without documents.
         clickCustomer(), pick(fay, u"Fay Moss"),
         with<Report>([](Report& d) {
             // A customer without documents still gets a summary, with four zero sums. This
             // differs from an unknown key, which shows no cards at all.
             EXPECT_EQ(everyCard(d.getPanel()),
                       (std::vector<std::string>{"summary: >Purchases|0.00;>Payments|0.00;>Refunds|0.00;>BALANCE|0.00"}));
             EXPECT_EQ(title(d.getPanel()), "Customer Name: Fay Moss     -     10 Most Recent transactions/type");
         }),
         click<Report>([](Report& d) -> const tyxButton& { return d.getCloseButton(); })},
        [&](tyxFrame& main) {
            // The dialog exists only inside this function, so its result is copied out before it
            // is destroyed.
            Report report;
            report.showModal(&main);
            result = report.getResult();
        });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(shown.empty());
}

TEST_F(CustomerHistory, WithAKeyTheHistoryIsShownAtOnce)
{
    const tyxString dana = customerWithHistory(u"Dana", u"Lee", "dana");
    struct Case {
        int key;
        int result;
    };
    // Escape must end the dialog with the same result as the Close button, 0.
    for (const Case& c : {Case{native::vk::escape, 0}}) {
        int result = -1;
        run({with<Report>([](Report& d) {
                 EXPECT_EQ(everyCard(d.getPanel()).size(), 7u);
                 // The field names only a customer picked here.
                 EXPECT_TRUE(d.getCustomerField().getText().isEmpty());
             }),
             pressKey(c.key)},
            [&](tyxFrame& main) {
                // The key goes to the constructor, and the dialog already reports it before it is
                // shown.
                Report report(dana);
                EXPECT_EQ(report.getCustomerId(), dana);
                report.showModal(&main);
                result = report.getResult();
            });
        EXPECT_EQ(result, c.result);
    }
    // This dialog is never shown; onAccept() is called directly to check that accepting gives 1,
    // in contrast to the 0 for closing.
    Report accepted(dana);
    accepted.onAccept();
    EXPECT_EQ(accepted.getResult(), 1);
}

// Produces two pictures of a realistic history, one for each page of the grid. Its only check is
// that the second page was really reached.
TEST_F(CustomerHistory, Screenshot)
{
    const tyxString key = addCustomer(u"Maria", u"Alvarez", u"48 Harbour Road", u"", u"555-0142");
    // The totals agree with the lines below. For O1, 189.00 + 15.12 = 204.12 and 49.00 + 3.92 -
    // 4.90 = 48.02 make 252.14.
    order("O1", key, "252.14");
    order("O2", key, "73.71");
    order("O3", key, "81.37");
    line("L1", "O1", key, "Oak Side Table", "1", "189.00", "15.12", "0", "20260102101500");
    line("L2", "O1", key, "Linen Cushion", "2", "24.50", "3.92", "10", "20260102101600");
    line("L3", "O2", key, "Ceramic Vase", "1", "42.00", "3.36", "0", "20260109143000");
    line("L4", "O2", key, "Candle Set", "3", "8.75", "2.10", "0", "20260109143100");
    line("L5", "O3", key, "Wool Throw", "1", "79.00", "6.32", "5", "20260116111000");
    payment("P1", key, "20260102", "200.00", "", "O1", "Visa");
    payment("P2", key, "20260109", "50.00", "", "O2", "Cash");
    payment("P3", key, "20260116", "80.00", "", "O3", "Mastercard");
    // P4 and P5 pay the layaway and name no order, so they fill the layaway payments on the second
    // page.
    payment("P4", key, "20260105", "60.00", "LA1", "", "Cash");
    payment("P5", key, "20260112", "60.00", "LA1", "", "Debit");
    returned("R1", key, "Candle Set", "1", "8.75", "20260111");
    // One candle set with its share of the tax: 8.75 + 2.10 / 3 = 9.45.
    refund("F1", key, "20260111", "9.45", "Candle set, one cracked");
    layaway("LA1", key, "Walnut Bookcase", "1", "420.00", "20260105");
    // The layaway columns are on the second page (the page bar moves both sections).
    const Step nextPage = [](tyxWindow& w, native::WindowHandle h) {
        // A step gets whatever window is in front. If that is not the history dialog the cast
        // gives null, and the fatal check leaves the step before the pointer is used.
        auto* report = dynamic_cast<Report*>(&w);
        ASSERT_NE(report, nullptr);
        // Clicks the real button by its bounds, so the page is changed as a user would do it. This
        // needs the window handle, which is why the step is written out in full.
        clickAt(h, report->getPanel().getGrid().getNextPageBounds());
    };
    run({clickCustomer(), pick(key, u"Maria Alvarez"), snapshot("customer-history"), nextPage,
         with<Report>([](Report& d) { EXPECT_GT(d.getPanel().getGrid().getFirstVisibleRow(), 0); }),
         snapshot("customer-history-page2"), pressKey(native::vk::escape)},
        [&](tyxFrame& main) {
            Report report;
            report.showModal(&main);
        });
}

} // namespace
