/*
 * Checks a receipt's money arithmetic and the order of its lines. The totals tests build tickets,
 * read the sums back through getTotals and compare them with amounts worked out by hand; the line
 * tests compare ids, indexes and return values. Two numbers identify a line: the getters and
 * setters take its index in the list, while add-ons are attached by the parent's id, which stays
 * the same when indexes shift. A main line therefore has to be added before its add-ons, and its
 * id fetched with getLineId.
 */
#include "framework/widgets/tyxRestaurantSalesReceipt.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The price is text because addAddOnLine takes it that way, while a main line's price is a double.
struct AddOn {
    const char16_t* price;
};

// The rates are percentages: 8 on 10.75 gives a tax of 0.86. The returned units are part of
// quantity, so 3 with 1 returned charges for 2.
struct Line {
    int quantity;
    double price;
    int returned;
    int exempt, vatIncluded;
    double vatPerUnit, rate1, rate2, discountRate;
    std::vector<AddOn> addOns;
};

struct TotalsCase {
    const char* name;
    std::vector<Line> lines;
    double tip;
    bool tipIsPercent;
    double surcharge;
    double subtotal, tax, discount, tipAmount, total;
};

// The index from addLine stays valid while add-ons are attached, because they go in after their
// main line. ASSERT_GE needs a void function, and a failure leaves only this helper; the calling
// test goes on with a partly filled ticket.
void fill(tyxRestaurantSalesReceipt& ticket, const std::vector<Line>& lines)
{
    for (const Line& line : lines) {
        const int index = ticket.addLine(line.quantity, u"Item", line.price, 0);
        ticket.setLineReturnedQuantity(index, line.returned);
        ticket.setLineTaxes(index, line.exempt, line.vatIncluded, line.vatPerUnit, line.rate1, line.rate2, 0);
        ticket.setLineDiscountRate(index, line.discountRate);
        for (const AddOn& addOn : line.addOns)
            ASSERT_GE(ticket.addAddOnLine(u"Extra", addOn.price, ticket.getLineId(index), 0, 0), 0);
    }
}

TEST(ReceiptTotals, LinesTaxesTipAndRounding)
{
    // The two add-ons case: (3 - 1) x (10 + 1.00 + 0.50) = 23, half of it off leaves 11.5. The
    // 8.25 % case: the discount of 1.001 is kept as 1.00, the tax on 9.009 is 0.743 and kept as
    // 0.74, so 10.01 - 1.00 + 0.74 = 9.75. The 15.007 case: taxes of 0.004 and 0.003 make 0.007,
    // shown as 0.01, yet 10 % is taken of 15.007. In the last price case 3.459 becomes 3.46 before
    // it is multiplied by 10.
    const std::vector<TotalsCase> cases = {
        {"empty with a tip amount of 10", {}, 10, false, 0, 0, 0, 0, 10, 10},
        {"a tip of 0.01 is no tip", {{1, 100, 0, 0, 0, 0, 0, 0, 0, {}}}, 0.01, false, 0, 100, 0, 0, 0, 100},
        {"a tip of 0.01 percent is no tip", {{1, 100, 0, 0, 0, 0, 0, 0, 0, {}}}, 0.01, true, 0, 100, 0, 0, 0, 100},
        {"a tip of 0.02 is kept", {{1, 100, 0, 0, 0, 0, 0, 0, 0, {}}}, 0.02, false, 0, 100, 0, 0, 0.02, 100.02},
        {"15.007 is stored as 15.01, the tip taken of 15.007",
         {{1, 10, 0, 0, 0, 0, 0.04, 0, 0, {}}, {1, 5, 0, 0, 0, 0, 0.06, 0, 0, {}}},
         10, true, 0, 15, 0.01, 0, 1.5007, 16.5107},
        {"returned quantity equal to quantity adds nothing", {{2, 10, 2, 0, 0, 0, 10, 0, 10, {}}}, 0, false, 0, 0, 0,
         0, 0, 0},
        {"exempt line keeps its discount", {{1, 20, 0, 1, 0, 0, 10, 5, 10, {}}}, 0, false, 0, 20, 0, 2, 0, 18},
        {"VAT 3 x 0.5 whatever the rates", {{3, 10, 0, 0, 1, 0.5, 10, 5, 0, {}}}, 0, false, 0, 30, 1.5, 0, 0, 31.5},
        {"add-on at quantity 1 is taxed with its line", {{1, 10, 0, 0, 0, 0, 8, 0, 0, {{u"0.75"}}}}, 0, false, 0,
         10.75, 0.86, 0, 0, 11.61},
        {"add-on at quantity 4 is charged per unit", {{4, 5, 0, 0, 0, 0, 8, 0, 0, {{u"0.75"}}}}, 0, false, 0, 23,
         1.84, 0, 0, 24.84},
        {"two add-ons, discount and returns", {{3, 10, 1, 0, 0, 0, 0, 0, 50, {{u"1.00"}, {u"0.50"}}}}, 0, false, 0,
         23, 0, 11.5, 0, 11.5},
        {"10.01 less 10 % at 8.25 %: each sum in cents", {{1, 10.01, 0, 0, 0, 0, 8.25, 0, 10, {}}}, 0, false, 0,
         10.01, 0.74, 1.00, 0, 9.75},
        {"prices as stored: 10 x 3.459", {{10, 3.459, 0, 0, 0, 0, 0, 0, 0, {}}}, 0, false, 2, 34.6, 0, 0, 0, 36.6},
        {"free and negative lines add nothing",
         {{2, 0, 0, 0, 0, 0, 10, 0, 0, {}}, {1, -5, 0, 0, 0, 0, 10, 0, 0, {{u"1"}}}}, 0, false, 0, 0, 0, 0, 0, 0},
    };
    for (const TotalsCase& c : cases) {
        SCOPED_TRACE(c.name);
        tyxRestaurantSalesReceipt ticket;
        fill(ticket, c.lines);
        ticket.setTip(c.tip, c.tipIsPercent, u"Tip");
        ticket.setSurcharge(c.surcharge, false);
        // No case expects -1, so a result that getTotals leaves unwritten fails its check.
        double subtotal = -1, tax = -1, discount = -1, tip = -1, surcharge = -1, total = -1;
        ticket.getTotals(subtotal, tax, discount, tip, surcharge, total);
        EXPECT_DOUBLE_EQ(subtotal, c.subtotal);
        EXPECT_DOUBLE_EQ(tax, c.tax);
        EXPECT_DOUBLE_EQ(discount, c.discount);
        // The tip is not rounded to cents (1.5007 in one case) and passes into the total, so both
        // are compared with a small tolerance.
        EXPECT_NEAR(tip, c.tipAmount, 1e-9);
        EXPECT_DOUBLE_EQ(surcharge, c.surcharge);
        EXPECT_NEAR(total, c.total, 1e-9);
    }
}

TEST(ReceiptTotals, LineTaxesOfAMainLineIncludeItsAddOns)
{
    tyxRestaurantSalesReceipt ticket;
    const int main = ticket.addLine(4, u"Burger", 5, 0);
    ticket.setLineTaxes(main, 0, 0, 0, 10, 0, 0);
    // The add-on is charged for each of the four burgers: 4 x (5 + 0.75) = 23, and 10 % of that is
    // the 2.3 expected below.
    const int addOn = ticket.addAddOnLine(u"Cheese", u"0.75", ticket.getLineId(main), 0, 0);
    // The add-on's own tax fields are not read.
    ticket.setLineTaxes(addOn, 0, 0, 0, 50, 0, 0);
    int exempt = -1, vat = -1;
    double perUnit = -1, rate1 = -1, rate2 = -1, rate3 = -1, taxAmount = -1;
    ticket.getLineTaxes(main, exempt, vat, perUnit, rate1, rate2, rate3, taxAmount);
    EXPECT_DOUBLE_EQ(taxAmount, 2.3);
    EXPECT_DOUBLE_EQ(rate1, 10);
    ticket.getLineTaxes(addOn, exempt, vat, perUnit, rate1, rate2, rate3, taxAmount);
    EXPECT_DOUBLE_EQ(rate1, 50);
    EXPECT_DOUBLE_EQ(taxAmount, 0);
    // No line has index 7. rate1 still holds 50 from the call before, so the zero sum shows that
    // the getter resets its results for a bad index.
    ticket.getLineTaxes(7, exempt, vat, perUnit, rate1, rate2, rate3, taxAmount);
    EXPECT_EQ(exempt + vat, 0);
    EXPECT_EQ(perUnit + rate1 + rate2 + rate3 + taxAmount, 0);

    ticket.setDiscountRateForAllLines(10);
    double rate = -1;
    ticket.getLineDiscountRate(addOn, rate);
    EXPECT_DOUBLE_EQ(rate, 10) << "set on add-on lines as well";
    double subtotal, tax, discount, tip, surcharge, total;
    ticket.getTotals(subtotal, tax, discount, tip, surcharge, total);
    // 10 % of 23. The add-on carries the rate too, but applying it a second time would push the
    // discount above 2.3.
    EXPECT_DOUBLE_EQ(discount, 2.3) << "the main line's rate over its add-ons";
}

// Gives the line ids in list order, so one comparison checks both which lines exist and where they
// stand.
std::vector<int> ids(const tyxRestaurantSalesReceipt& ticket)
{
    std::vector<int> out;
    for (int i = 0; i < ticket.getLineCount(); ++i)
        out.push_back(ticket.getLineId(i));
    return out;
}

// The add calls return indexes, whereas the expected lists hold ids. Ids count up from 1 in the
// order of creation, wherever the line lands.
TEST(ReceiptLines, AddOnsStayWithTheirMainLine)
{
    tyxRestaurantSalesReceipt ticket;
    const int a = ticket.getLineId(ticket.addLine(1, u"A", 5, 0));     // id 1
    const int b = ticket.getLineId(ticket.addLine(1, u"B", 5, 0));     // id 2
    EXPECT_EQ(ticket.addAddOnLine(u"A1", u"1", a, 0, 0), 1);          // id 3
    EXPECT_EQ(ticket.addAddOnLine(u"A2", u"1", a, 0, 0), 2);          // id 4
    EXPECT_EQ(ticket.insertAddOnLine(u"A3", u"1", a, 0, 9), 3) << "after the earlier add-ons"; // id 5
    EXPECT_EQ(ticket.addAddOnLine(u"B1", u"1", b, 0, 0), 5);          // id 6
    EXPECT_EQ(ids(ticket), (std::vector<int>{1, 3, 4, 5, 2, 6}));
    EXPECT_EQ(ticket.getLineParentId(3), a);
    EXPECT_EQ(ticket.isAddOnLine(3), 1);

    EXPECT_EQ(ticket.addAddOnLine(u"X", u"1", 42, 0, 0), -1) << "no such main line";
    EXPECT_EQ(ticket.addAddOnLine(u"X", u"1", 3, 0, 0), -1) << "an add-on is no parent";
    EXPECT_EQ(ticket.getLineCount(), 6);
    // Index 2 lies between A1 and A2, so the new line moves on to 4, behind A's last add-on. Its
    // id is 7, so the two refused add-ons used up no id.
    EXPECT_EQ(ticket.insertLine(2, 1, u"C", 5, 0), 4) << "a main line never splits another's add-ons"; // id 7
    EXPECT_EQ(ids(ticket), (std::vector<int>{1, 3, 4, 5, 7, 2, 6}));

    // Index 6 is the last of seven lines. The removals below leave three, and the selection is
    // pulled back to the new last index, 2.
    ticket.setSelectedLine(6);
    EXPECT_TRUE(ticket.removeLine(2)) << "an add-on alone";
    EXPECT_EQ(ids(ticket), (std::vector<int>{1, 3, 5, 7, 2, 6}));
    EXPECT_TRUE(ticket.removeLine(0)) << "a main line with its add-ons";
    EXPECT_EQ(ids(ticket), (std::vector<int>{7, 2, 6}));
    EXPECT_EQ(ticket.getSelectedLine(), 2) << "the selection stays on the list";
    EXPECT_FALSE(ticket.removeLine(3));
    EXPECT_FALSE(ticket.removeLine(-1));
}

TEST(ReceiptLines, ClearKeepsTheLineIdsAndTheOrdersTexts)
{
    tyxRestaurantSalesReceipt ticket;
    ticket.addLine(2, u"A", 5, 0);
    ticket.addLine(1, u"B", 5, 0);
    ticket.setTip(3, false, u"Tip");
    ticket.setPaymentAmount(u"10.00");
    EXPECT_EQ(ticket.isModified(), 1);
    ticket.clear();
    EXPECT_EQ(ticket.isModified(), 0);
    EXPECT_EQ(ticket.getLineCount(), 0);
    EXPECT_EQ(ticket.getSelectedLine(), -1);
    EXPECT_EQ(ticket.getLineId(ticket.addLine(1, u"C", 5, 0)), 3) << "ids are never reused";
    double value = -1, amount = -1;
    int percent = -1;
    tyxString label;
    ticket.getTip(value, percent, amount, label);
    // The tip's numbers return to zero while its label survives. If getTip wrote nothing, the sum
    // would be -3.
    EXPECT_EQ(value + amount + percent, 0);
    EXPECT_EQ(label, u"Tip");
}

TEST(ReceiptLines, QuantitiesSettersAndBadIndexes)
{
    tyxRestaurantSalesReceipt ticket;
    const int main = ticket.addLine(3, u"A", 5, 0);
    ticket.addAddOnLine(u"A1", u"1", ticket.getLineId(main), 0, 0);
    // Two returned units set the floor for the quantity: 3 may drop to 2 but no further.
    ticket.setLineReturnedQuantity(main, 2);
    ticket.setSelectedLine(main);
    EXPECT_TRUE(ticket.decrementSelectedQuantity());
    EXPECT_FALSE(ticket.decrementSelectedQuantity()) << "2 with 2 returned";
    EXPECT_TRUE(ticket.incrementSelectedQuantity());
    int quantity = 0;
    ticket.getLineQuantity(main, quantity);
    EXPECT_EQ(quantity, 3);
    ticket.setSelectedLine(1);
    EXPECT_FALSE(ticket.incrementSelectedQuantity()) << "add-on lines keep quantity 1";
    ticket.setSelectedLine(5);
    EXPECT_FALSE(ticket.incrementSelectedQuantity());

    ticket.setLineEmployee(main, u"7", u"");
    tyxString id, name;
    ticket.getLineEmployee(main, id, name);
    EXPECT_EQ(name, u"7") << "the id stands in for an empty name";
    ticket.setLineProperty(main, u"IsRentalProduct", u"Y");
    // Property names match without regard to case, so this replaces the first value instead of
    // adding a second property.
    ticket.setLineProperty(main, u"isrentalproduct", u"N");
    tyxString value;
    EXPECT_TRUE(ticket.getLineProperty(main, u"ISRENTALPRODUCT", value));
    EXPECT_EQ(value, u"N");
    EXPECT_FALSE(ticket.getLineProperty(main, u"Other", value));
    EXPECT_TRUE(value.isEmpty());

    // Setters given a bad index do nothing. Getters overwrite their result with an empty or zero
    // value: name held "7" until the call below.
    ticket.setLineName(9, u"ignored");
    ticket.setLinePrice(-1, 99);
    ticket.getLineName(9, name);
    EXPECT_TRUE(name.isEmpty());
    double price = -1;
    ticket.getLinePrice(9, price);
    EXPECT_EQ(price, 0);
    EXPECT_EQ(ticket.getLineId(9), -1);
    EXPECT_EQ(ticket.getLineParentId(9), -1);
}

} // namespace
