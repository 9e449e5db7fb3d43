/*
 * These tests save, load, price and remove quotes, and check the result in the three quote tables
 * as well as in the record. A quote owns its lines and a line owns its add-ons, so a save has to
 * write the quote key into both kinds of row and the line key into the add-ons. Unlike a purchase
 * order, a re-saved quote gets new line rows with new keys, and several tests depend on that.
 * Totals are computed in memory and stored by the save, so the pricing rules are checked on both
 * sides.
 */
#include "DocumentsFixture.h"

namespace {

class QuoteRecordTest : public DocumentsFixture {
protected:
    // Two lines, the first with two add-ons, the second entered by no one in particular.
    static QuoteRecord twoLineQuote()
    {
        QuoteRecord quote;
        quote.CustomerID = u"C1";
        quote.QuoteNote = u"spring offer";
        quote.addLine(u"P1", u"SKU1", u"CAT", u"Chair", 2, 10, u"E7");
        // Add-ons are attached by line index, so their line must have been added first. The two
        // prices make 2.00 per unit of the chair.
        quote.addLineAddOn(0, u"Cushion", 1.5);
        quote.addLineAddOn(0, u"Armrest", 0.5);
        // The employee is left blank here, and the stored line is expected to carry E1 instead.
        quote.addLine(u"P2", u"SKU2", u"CAT", u"Table", 1, 5, u"");
        return quote;
    }
    // Gives the key as a quoted SQL literal. The quote must have been saved or loaded, since a new
    // one has an empty key.
    std::string quoteKey(const QuoteRecord& quote) const { return "'" + utf8(quote.getUid()) + "'"; }
};

TEST_F(QuoteRecordTest, NewQuoteIsStoredAndLoadsBackInTheOrderEntered)
{
    QuoteRecord quote = twoLineQuote();
    tyxString error;
    ASSERT_EQ(quote.save(error), 1) << utf8(error);
    ASSERT_FALSE(quote.getUid().isEmpty());
    EXPECT_EQ(single("SELECT NativeID FROM QuoteHeader"), utf8(quote.getNativeId()));
    // 2 x (10 + 2) + 1 x 5.
    EXPECT_EQ(single("SELECT CustomerID || '|' || IsConverted || '|' || QuoteNote || '|' || printf('%.2f', QuoteTotal) "
                     "FROM QuoteHeader"),
              "C1|N|spring offer|29.00");
    // The customer is entered once on the quote and repeated on each line row. The add-on price
    // per unit is 1.5 + 0.5 = 2 for the chair and 0 for the table.
    EXPECT_EQ(rows("SELECT QuoteID = " + quoteKey(quote) +
                   ", CustomerID, EmployeeID, ProductID, Name, QuoteQuantity, UnitPrice, AddOnsPricePerUnit "
                   "FROM QuoteDetail ORDER BY NativeID"),
              (std::vector<std::string>{"1|C1|E7|P1|Chair|2|10|2", "1|C1|E1|P2|Table|1|5|0"}));
    EXPECT_EQ(rows("SELECT OrderID = " + quoteKey(quote) + ", OrderDetailID, Description, Price "
                   "FROM QuoteDetailAddOn ORDER BY NativeID"),
              (std::vector<std::string>{"1|" + utf8(quote.lines[0].tyxuid) + "|Cushion|1.5",
                                        "1|" + utf8(quote.lines[0].tyxuid) + "|Armrest|0.5"}));

    QuoteRecord loaded;
    ASSERT_EQ(loaded.load(quote.getUid()), 1);
    EXPECT_EQ(utf8(loaded.getNativeId()), utf8(quote.getNativeId()));
    EXPECT_EQ(utf8(loaded.QuoteNote), "spring offer");
    ASSERT_EQ(loaded.getLineCount(), 2);
    EXPECT_EQ(utf8(loaded.lines[0].Name), "Chair");
    EXPECT_EQ(utf8(loaded.lines[1].Name), "Table");
    EXPECT_EQ(utf8(loaded.lines[0].tyxuid), utf8(quote.lines[0].tyxuid));
    ASSERT_EQ(loaded.lines[0].addOns.size(), 2u);
    EXPECT_EQ(utf8(loaded.lines[0].addOns[0].Description), "Cushion");
    EXPECT_EQ(utf8(loaded.lines[0].addOns[1].Description), "Armrest");
    EXPECT_TRUE(loaded.lines[1].addOns.empty());

    // A re-save rewrites the rows: as many as lines, with new keys, add-ons following.
    const std::string keysBefore = single("SELECT group_concat(tyxuid) FROM QuoteDetail");
    loaded.IsConverted = 1;
    ASSERT_EQ(loaded.save(error), 1) << utf8(error);
    EXPECT_EQ(count("QuoteHeader"), 1);
    EXPECT_EQ(count("QuoteDetail"), 2);
    // Code that keeps a line key across a save would point at a row that is gone.
    EXPECT_NE(single("SELECT group_concat(tyxuid) FROM QuoteDetail"), keysBefore);
    // The flag is a number in the record and a letter in the table: 1 is stored as Y, 0 as N.
    EXPECT_EQ(single("SELECT IsConverted FROM QuoteHeader"), "Y");
    // The join reaches add-ons through the current line rows, so one still holding an old line key
    // would drop out of the list.
    EXPECT_EQ(rows("SELECT a.Description FROM QuoteDetailAddOn a JOIN QuoteDetail d ON d.tyxuid = a.OrderDetailID "
                   "ORDER BY a.NativeID"),
              (std::vector<std::string>{"Cushion", "Armrest"}));

    // An add-on row that names no line of the quote is not loaded.
    exec("INSERT INTO QuoteDetailAddOn (tyxuid, OrderID, OrderDetailID, Description, Price) VALUES ('A9', " +
         quoteKey(quote) + ", 'gone', 'Stray', 1)");
    ASSERT_EQ(loaded.load(quote.getUid()), 1);
    EXPECT_EQ(loaded.lines[0].addOns.size() + loaded.lines[1].addOns.size(), 2u);
}

// Keys compare ignoring case (imported rows may spell them otherwise): a re-save replaces
// the very rows the load read, and leaves no copy behind.
TEST_F(QuoteRecordTest, ResaveReplacesTheRowsALoadReads)
{
    exec("INSERT INTO QuoteHeader (tyxuid, QuoteDate, CustomerID) VALUES ('q-abc', '20261201', 'C1')");
    exec("INSERT INTO QuoteDetail (tyxuid, QuoteID, ProductID, Name, QuoteQuantity, UnitPrice) VALUES "
         "('l-abc', 'Q-ABC', 'P1', 'Chair', 1, 10)");
    exec("INSERT INTO QuoteDetailAddOn (tyxuid, OrderID, OrderDetailID, Description, Price) VALUES "
         "('a-abc', 'Q-ABC', 'L-ABC', 'Cushion', 1)");
    QuoteRecord quote;
    // Three spellings of one key meet here: the header has q-abc, the child rows Q-ABC, and the
    // load asks for Q-Abc.
    ASSERT_EQ(quote.load(u"Q-Abc"), 1);
    ASSERT_EQ(quote.getLineCount(), 1);
    ASSERT_EQ(quote.lines[0].addOns.size(), 1u);
    tyxString error;
    ASSERT_EQ(quote.save(error), 1) << utf8(error);
    // The record takes the spelling stored in the header, and the save writes it to the child
    // rows. A delete that minded case would leave the Q-ABC rows behind, and the queries below
    // would return two rows each.
    EXPECT_EQ(utf8(quote.getUid()), "q-abc");
    EXPECT_EQ(rows("SELECT QuoteID, Name FROM QuoteDetail"), (std::vector<std::string>{"q-abc|Chair"}));
    EXPECT_EQ(rows("SELECT OrderID, Description FROM QuoteDetailAddOn"), (std::vector<std::string>{"q-abc|Cushion"}));
}

TEST_F(QuoteRecordTest, TotalsAndLineTotalsAgree)
{
    struct Case {
        const char* name;
        double quantity;
        double rate;
        double subtotal;
        double discount;
        double lineTotal;
    };
    // Each case: the line below, then a second line 1 x 5 without discount, surcharge 3.
    const Case cases[] = {
        {"2 x 10 at 10 %", 2, 10, 25, 2, 18},
        {"1.5 x 10 at 10 %", 1.5, 10, 20, 1.5, 13.5},
        {"0.5 x 10 at 10 %", 0.5, 10, 10, 0.5, 4.5},
        {"2 x 10 at 0.005 %", 2, 0.005, 25, 0, 20},
        {"0 x 10 at 10 %", 0, 10, 5, 0, 0},
        {"-1 x 10 at 10 %", -1, 10, 5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuoteRecord quote;
        quote.CustomerID = u"C1";
        quote.SurchargeAmount = 3;
        quote.addLine(u"P1", u"SKU1", u"CAT", u"Chair", c.quantity, 10, u"");
        quote.lines[0].DiscountRate = c.rate;
        quote.addLine(u"P2", u"SKU2", u"CAT", u"Table", 1, 5, u"");
        // No expected result is -1, so a value the call fails to write is noticed.
        double subtotal = -1, discount = -1, surcharge = -1, total = -1;
        ASSERT_EQ(quote.computeTotals(subtotal, discount, surcharge, total), 1);
        EXPECT_DOUBLE_EQ(subtotal, c.subtotal);
        EXPECT_DOUBLE_EQ(discount, c.discount);
        EXPECT_DOUBLE_EQ(surcharge, 3);
        EXPECT_DOUBLE_EQ(total, c.subtotal - c.discount + 3);
        EXPECT_DOUBLE_EQ(quote.getLineTotal(0), c.lineTotal);
        EXPECT_DOUBLE_EQ(quote.getLineTotal(1), 5);
        // An index past the last line gives 0.
        EXPECT_DOUBLE_EQ(quote.getLineTotal(2), 0);
        // What the quote counts for the line is what the line shows.
        if (c.quantity > 0) {
            // For 1.5 x 10 this is 15 - 1.5 = 13.5. Quantities of zero or less are left out of
            // this comparison; their line total of 0 is checked above.
            EXPECT_DOUBLE_EQ(quote.lines[0].computeAmount() - quote.lines[0].computeDiscount(c.rate),
                             quote.getLineTotal(0));
        }
    }

    QuoteRecord quote;
    quote.CustomerID = u"C1";
    quote.SurchargeAmount = 3;
    quote.addLine(u"P1", u"SKU1", u"CAT", u"Chair", 2, 10, u"");
    quote.lines[0].DiscountRate = 10;
    quote.addLine(u"P2", u"SKU2", u"CAT", u"Table", 1, 5, u"");
    tyxString error;
    ASSERT_EQ(quote.save(error), 1) << utf8(error);
    // The test does not call computeTotals on this quote: the save works out 25 - 2 + 3 = 26 and
    // leaves it in the record too.
    EXPECT_DOUBLE_EQ(quote.QuoteTotal, 26);
    EXPECT_EQ(single("SELECT printf('%.2f', QuoteTotal) FROM QuoteHeader"), "26.00");
    // The line row keeps the rate in percent, not the discount amount of 2.
    EXPECT_EQ(single("SELECT group_concat(DiscountRate) FROM QuoteDetail"), "10,0");

    // Without lines only the surcharge comes back, and a save keeps the total it had.
    QuoteRecord empty;
    empty.CustomerID = u"C1";
    empty.SurchargeAmount = 4;
    empty.QuoteTotal = 7;
    double subtotal = -1, discount = -1, surcharge = -1, total = -1;
    // The return value 0 means there was nothing to total. The surcharge is written all the same,
    // while subtotal and total keep the caller's values.
    EXPECT_EQ(empty.computeTotals(subtotal, discount, surcharge, total), 0);
    EXPECT_DOUBLE_EQ(surcharge, 4);
    EXPECT_DOUBLE_EQ(subtotal, -1);
    EXPECT_DOUBLE_EQ(total, -1);
    // The stored total stays 7; a recomputed one would have been the surcharge of 4.
    ASSERT_EQ(empty.save(error), 1) << utf8(error);
    QuoteRecord loaded;
    ASSERT_EQ(loaded.load(empty.getUid()), 1);
    EXPECT_EQ(loaded.getLineCount(), 0);
    EXPECT_DOUBLE_EQ(loaded.QuoteTotal, 7);
}

TEST_F(QuoteRecordTest, StoredRateOutsidePercentLoadsAsNone)
{
    QuoteRecord quote = twoLineQuote();
    tyxString error;
    ASSERT_EQ(quote.save(error), 1) << utf8(error);
    for (const char* stored : {"150", "-5", "100"}) {
        SCOPED_TRACE(stored);
        // The rate is written straight into the table, so the load alone has to deal with it. 150
        // and -5 become 0, while 100 is the upper bound and is kept.
        exec(std::string("UPDATE QuoteDetail SET DiscountRate = '") + stored + "' WHERE Name = 'Chair'");
        QuoteRecord loaded;
        ASSERT_EQ(loaded.load(quote.getUid()), 1);
        EXPECT_DOUBLE_EQ(loaded.lines[0].DiscountRate, std::string(stored) == "100" ? 100 : 0);
    }
}

TEST_F(QuoteRecordTest, SaveRefusesAQuoteWithoutDateOrCustomer)
{
    struct Case {
        const char16_t* date;
        const char16_t* customer;
        const char* error;
    };
    // The date needs exactly eight digits: seven and nine are both refused.
    for (const Case& c : std::vector<Case>{{u"2026121", u"C1", "Invalid Quote Date"},
                                           {u"202612211", u"C1", "Invalid Quote Date"},
                                           {u"20261221", u"", "CustomerID not set"}}) {
        SCOPED_TRACE(c.error);
        QuoteRecord quote = twoLineQuote();
        quote.QuoteDate = c.date;
        quote.CustomerID = c.customer;
        tyxString error;
        EXPECT_EQ(quote.save(error), 0);
        EXPECT_EQ(utf8(error), c.error);
    }
    EXPECT_EQ(count("QuoteHeader"), 0);
    EXPECT_EQ(count("QuoteDetail"), 0);
}

TEST_F(QuoteRecordTest, FailedSaveLeavesTablesAndRecordAsTheyWere)
{
    QuoteRecord stored = twoLineQuote();
    tyxString error;
    ASSERT_EQ(stored.save(error), 1) << utf8(error);
    const std::vector<std::string> tables{"QuoteHeader", "QuoteDetail", "QuoteDetailAddOn"};
    const std::string before = snapshot(tables);
    refuseInsert("QuoteDetail", "ProductID", "BAD");

    // A stored quote with a refused new line.
    QuoteRecord edited;
    ASSERT_EQ(edited.load(stored.getUid()), 1);
    // A save hands out new line keys, so the old one is remembered to show that a failed save puts
    // it back.
    const std::string firstLineKey = utf8(edited.lines[0].tyxuid);
    edited.QuoteNote = u"changed";
    edited.addLine(u"BAD", u"SKU9", u"CAT", u"Refused", 1, 1, u"");
    // Cleared so that the text found below can come from this save alone.
    error = tyxString();
    EXPECT_EQ(edited.save(error), 0);
    EXPECT_NE(utf8(error).find("row refused"), std::string::npos) << utf8(error);
    EXPECT_EQ(utf8(edited.getUid()), utf8(stored.getUid()));
    EXPECT_EQ(utf8(edited.getNativeId()), utf8(stored.getNativeId()));
    EXPECT_EQ(utf8(edited.lines[0].tyxuid), firstLineKey);

    // A new quote whose only line is refused.
    QuoteRecord fresh;
    fresh.CustomerID = u"C1";
    fresh.addLine(u"BAD", u"SKU9", u"CAT", u"Refused", 1, 1, u"");
    EXPECT_EQ(fresh.save(error), 0);
    // A key or number left over from the failed attempt would make the quote look stored although
    // it has no row.
    EXPECT_TRUE(fresh.getUid().isEmpty());
    EXPECT_TRUE(fresh.getNativeId().isEmpty());
    EXPECT_TRUE(fresh.lines[0].tyxuid.isEmpty());

    EXPECT_EQ(snapshot(tables), before);
}

TEST_F(QuoteRecordTest, RemoveDeletesTheQuoteWithItsLinesAndAddOns)
{
    QuoteRecord quote = twoLineQuote();
    QuoteRecord other = twoLineQuote();
    tyxString error;
    ASSERT_EQ(quote.save(error), 1) << utf8(error);
    ASSERT_EQ(other.save(error), 1) << utf8(error);
    // One line is made inactive because the removal must take such rows too, although loads by key
    // or number pass over inactive quotes.
    exec("UPDATE QuoteDetail SET isactive = 'N' WHERE QuoteID = " + quoteKey(quote) + " AND Name = 'Table'");

    EXPECT_EQ(QuoteRecord::remove(quote.getUid()), 1);
    EXPECT_EQ(count("QuoteHeader", "tyxuid = " + quoteKey(quote)), 0);
    EXPECT_EQ(count("QuoteDetail", "QuoteID = " + quoteKey(quote)), 0);
    EXPECT_EQ(count("QuoteDetailAddOn", "OrderID = " + quoteKey(quote)), 0);
    // The two lines and two add-ons left belong to the other quote, which has the same content and
    // differs by key.
    EXPECT_EQ(count("QuoteDetail"), 2);
    EXPECT_EQ(count("QuoteDetailAddOn"), 2);
    QuoteRecord loaded;
    EXPECT_EQ(loaded.load(quote.getUid()), 0);
    // Removing an unknown key counts as success, so the result does not tell whether a quote
    // existed.
    EXPECT_EQ(QuoteRecord::remove(u"no such quote"), 1);
}

TEST_F(QuoteRecordTest, LoadsByNumber)
{
    QuoteRecord first = twoLineQuote();
    QuoteRecord second = twoLineQuote();
    second.QuoteNote = u"second";
    tyxString error;
    ASSERT_EQ(first.save(error), 1) << utf8(error);
    ASSERT_EQ(second.save(error), 1) << utf8(error);

    QuoteRecord loaded;
    ASSERT_EQ(loaded.loadByNativeId(second.getNativeId()), 1);
    EXPECT_EQ(utf8(loaded.getUid()), utf8(second.getUid()));
    EXPECT_EQ(utf8(loaded.QuoteNote), "second");
    EXPECT_EQ(loaded.getLineCount(), 2);

    // An unknown number finds nothing and leaves the record as it was.
    EXPECT_EQ(loaded.loadByNativeId(u"999"), 0);
    EXPECT_EQ(utf8(loaded.getUid()), utf8(second.getUid()));
    // An inactive quote is not found either way.
    exec("UPDATE QuoteHeader SET isactive = 'N' WHERE tyxuid = " + quoteKey(first));
    EXPECT_EQ(loaded.loadByNativeId(first.getNativeId()), 0);
    EXPECT_EQ(loaded.load(first.getUid()), 0);
    // A failed load by key empties the record, whereas the failed search by number above left it
    // filled.
    EXPECT_TRUE(loaded.getUid().isEmpty());
}

} // namespace
