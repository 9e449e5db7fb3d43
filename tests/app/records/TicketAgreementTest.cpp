// The order ticket of the sale screen and the order record price a sale alike: the
// ticket's total is the total the record computes and the OrderTotal its save stores.
#include "OrderFixture.h"

#include "framework/core/LineTaxes.h"
#include "framework/widgets/tyxRestaurantSalesReceipt.h"

#include <cmath>
#include <vector>

namespace {

// The cases fill this by position, so the order of the fields matters. Rates are percentages, and
// add-on prices are per unit of the line.
struct Line {
    double quantity, price;
    double rate1, rate2, discountRate;
    int exempt, vatIncluded;
    double vatPerUnit;
    std::vector<double> addOns;
};

struct AgreementCase {
    const char* name;
    std::vector<Line> lines;
    double tip;
    bool tipIsPercent;
    double surcharge;
    bool surchargeIsPercent;
    double total;
};

// Rounds to two decimals, halves away from zero.
double cents(double value)
{
    return std::round(value * 100) / 100;
}

class TicketAgreement : public OrderFixture {};

TEST_F(TicketAgreement, TicketRecordAndSaveGiveOneTotal)
{
    // Tax is added up over the lines before it is rounded: in the percent case 0.004 + 0.003 gives
    // 0.01, where rounding line by line would give 0. With a tip of 1.50 and a surcharge of 2 on
    // 15 the total is 18.51. In the VAT case the 0.5 per unit stands in for the 10 % rate: 30 +
    // 1.5, plus 20 less 10 % for the exempt line, is 49.5.
    const std::vector<AgreementCase> cases = {
        {"one taxed line", {{2, 10, 8.25, 0, 0, 0, 0, 0, {}}}, 0, false, 0, false, 21.65},
        {"10.01 less 10 % at 8.25 %", {{1, 10.01, 8.25, 0, 10, 0, 0, 0, {}}}, 0, false, 0, false, 9.75},
        {"add-ons at quantity 1", {{1, 10, 8, 0, 0, 0, 0, 0, {0.75}}}, 0, false, 0, false, 11.61},
        {"add-ons at quantity 4 with a discount", {{4, 5, 8, 1, 10, 0, 0, 0, {0.75, 0.5}}}, 0, false, 0, false, 24.53},
        {"10 x 3.459 is charged as 10 x 3.46", {{10, 3.459, 0, 0, 0, 0, 0, 0, {}}}, 0, false, 0, false, 34.6},
        {"a third of a unit at 9.99 is charged as 0.33", {{1.0 / 3, 9.99, 0, 0, 0, 0, 0, 0, {}}}, 0, false, 0, false,
         3.3},
        {"a percent tip and surcharge",
         {{1, 10, 0.04, 0, 0, 0, 0, 0, {}}, {1, 5, 0.06, 0, 0, 0, 0, 0, {}}},
         10, true, 2, false, 18.51},
        {"VAT per unit, exempt and free lines",
         {{3, 10, 10, 0, 0, 0, 1, 0.5, {}}, {1, 20, 10, 0, 10, 1, 0, 0, {}}, {2, 0, 10, 0, 0, 0, 0, 0, {}}},
         0, false, 0, false, 49.5},
    };
    for (const AgreementCase& c : cases) {
        SCOPED_TRACE(c.name);
        bool whole = true;
        tyxRestaurantSalesReceipt ticket;
        OrderRecord order;
        order.CustomerID = u"C1";
        for (const Line& line : c.lines) {
            // The ticket takes whole quantities, so a third of a unit would be cast to 0 there.
            // Such a case is checked on the record and the stored order alone.
            whole = whole && line.quantity == std::floor(line.quantity);
            const int index = ticket.addLine(static_cast<int>(line.quantity), u"Item", line.price, 0);
            ticket.setLineTaxes(index, line.exempt, line.vatIncluded, line.vatPerUnit, line.rate1, line.rate2, 0);
            ticket.setLineDiscountRate(index, line.discountRate);
            const int row = order.addLine(u"P1", u"S", u"", u"", u"", u"Item", line.quantity, line.price, u"", u"",
                                          line.exempt, line.vatIncluded, line.vatPerUnit, line.rate1, line.rate2, 0,
                                          line.discountRate, u"1", u"");
            for (double price : line.addOns) {
                // The ticket takes the add-on price as text and ties it to the line by the line's
                // id, while the record uses the row number that addLine returned.
                ticket.addAddOnLine(u"Extra", tyxString::fromDouble(price, 2), ticket.getLineId(index), 0, 0);
                order.addLineAddOn(row, u"Extra", price);
            }
        }
        ticket.setTip(c.tip, c.tipIsPercent, u"Tip");
        ticket.setSurcharge(c.surcharge, c.surchargeIsPercent);
        double subtotal, tax, discount, tip, surcharge, ticketTotal;
        ticket.getTotals(subtotal, tax, discount, tip, surcharge, ticketTotal);
        // The record takes tip and surcharge as amounts, so the ticket must work out its
        // percentages first: 10 % of 15 arrives here as 1.50.
        order.GratuityAmount = tip;
        order.SurchargeAmount = surcharge;

        tyxString error;
        ASSERT_EQ(order.save({}, {}, 0, 0, error), 1) << utf8(error);
        const double stored = std::stod(single("SELECT OrderTotal FROM OrderHeader WHERE tyxuid = '" +
                                               utf8(order.tyxuid) + "'"));
        // The record priced over its lines as they are stored.
        double recordSubtotal, recordTax, recordDiscount, gratuity, recordSurcharge, recordTotal;
        ASSERT_EQ(order.computeTotals(recordSubtotal, recordTax, recordDiscount, gratuity, recordSurcharge, recordTotal),
                  1);
        EXPECT_DOUBLE_EQ(cents(recordTotal), c.total);
        EXPECT_DOUBLE_EQ(stored, c.total);
        if (whole) {
            EXPECT_DOUBLE_EQ(cents(ticketTotal), c.total);
            EXPECT_DOUBLE_EQ(subtotal, recordSubtotal);
            EXPECT_DOUBLE_EQ(tax, recordTax);
            EXPECT_DOUBLE_EQ(discount, recordDiscount);
        }
    }
}

struct TaxCase {
    const char* name;
    Line line;
    double tax, discount, total;
};

// A discount lowers what the customer pays and so what is taxed: priceLine, the ticket,
// the record and its stored rows give the same cents.
TEST_F(TicketAgreement, DiscountedLinesAreTaxedOnWhatTheCustomerPays)
{
    // For 5 % off 35.06 the discount is 1.753 and the tax 33.307 x 0.0825 = 2.748, so 35.06 + 2.75
    // - 1.75 = 36.06. Taxing the full price would give 2.89. VAT per unit shrinks with the
    // discount as well: 3 x 0.80 less 5 % is 2.28.
    const std::vector<TaxCase> cases = {
        {"no discount", {1, 35.06, 8.25, 0, 0, 0, 0, 0, {}}, 2.89, 0, 37.95},
        {"5 % off", {1, 35.06, 8.25, 0, 5, 0, 0, 0, {}}, 2.75, 1.75, 36.06},
        {"33.33 % off", {1, 35.06, 8.25, 0, 33.33, 0, 0, 0, {}}, 1.93, 11.69, 25.30},
        {"100 % off", {1, 35.06, 8.25, 0, 100, 0, 0, 0, {}}, 0, 35.06, 0},
        {"two rates, 5 % off", {2, 10, 8, 1, 5, 0, 0, 0, {}}, 1.71, 1, 20.71},
        {"VAT included, 5 % off", {3, 10, 8.25, 0, 5, 0, 1, 0.80, {}}, 2.28, 1.5, 30.78},
        {"exempt, 5 % off", {1, 35.06, 8.25, 0, 5, 1, 0, 0, {}}, 0, 1.75, 33.31},
        {"add-ons, 5 % off", {2, 10, 8.25, 0, 5, 0, 0, 0, {1.5}}, 1.80, 1.15, 23.65},
    };
    for (const TaxCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Line& line = c.line;
        // priceLine wants the add-ons as one sum per unit, while the ticket and the record are
        // given them one by one.
        double perUnit = 0;
        for (double price : line.addOns)
            perUnit += price;
        double amount, tax1, tax2, tax3, discount;
        priceLine(line.quantity, line.price, perUnit, line.exempt, line.vatIncluded, line.vatPerUnit, line.rate1,
                  line.rate2, 0, line.discountRate, amount, tax1, tax2, tax3, discount);
        // priceLine hands back unrounded parts. The three taxes are added before rounding, as one
        // tax figure.
        EXPECT_DOUBLE_EQ(cents(tax1 + tax2 + tax3), c.tax);
        EXPECT_DOUBLE_EQ(cents(discount), c.discount);
        // Each part is rounded before the sum. For 5 % off, rounding at the end would turn 36.0548
        // into 36.05, a cent less than the 36.06 expected.
        EXPECT_DOUBLE_EQ(cents(amount) + cents(tax1 + tax2 + tax3) - cents(discount), c.total);

        tyxRestaurantSalesReceipt ticket;
        const int index = ticket.addLine(static_cast<int>(line.quantity), u"Item", line.price, 0);
        ticket.setLineTaxes(index, line.exempt, line.vatIncluded, line.vatPerUnit, line.rate1, line.rate2, 0);
        ticket.setLineDiscountRate(index, line.discountRate);
        OrderRecord order;
        order.CustomerID = u"C1";
        const int row = order.addLine(u"P1", u"S", u"", u"", u"", u"Item", line.quantity, line.price, u"", u"",
                                      line.exempt, line.vatIncluded, line.vatPerUnit, line.rate1, line.rate2, 0,
                                      line.discountRate, u"1", u"");
        for (double price : line.addOns) {
            ticket.addAddOnLine(u"Extra", tyxString::fromDouble(price, 2), ticket.getLineId(index), 0, 0);
            order.addLineAddOn(row, u"Extra", price);
        }
        double subtotal, tax, ticketDiscount, tip, surcharge, ticketTotal;
        ticket.getTotals(subtotal, tax, ticketDiscount, tip, surcharge, ticketTotal);
        // Compared without rounding, so the ticket must already report tax and discount in whole
        // cents. The total is rounded here first.
        EXPECT_DOUBLE_EQ(tax, c.tax) << "the ticket";
        EXPECT_DOUBLE_EQ(ticketDiscount, c.discount) << "the ticket";
        EXPECT_DOUBLE_EQ(cents(ticketTotal), c.total) << "the ticket";

        double recordSubtotal, recordTax, recordDiscount, recordTotal;
        // Called before the save, so the record is priced from its lines in memory; the stored
        // rows are checked separately below.
        ASSERT_EQ(order.computeTotals(recordSubtotal, recordTax, recordDiscount, recordTotal), 1);
        EXPECT_DOUBLE_EQ(recordTax, c.tax) << "the record";
        EXPECT_DOUBLE_EQ(cents(recordTotal), c.total) << "the record";
        tyxString error;
        ASSERT_EQ(order.save({}, {}, 0, 0, error), 1) << utf8(error);
        const std::string key = "'" + utf8(order.tyxuid) + "'";
        EXPECT_DOUBLE_EQ(std::stod(single("SELECT OrderTotal FROM OrderHeader WHERE tyxuid = " + key)), c.total)
            << "the stored order";
        // The tax columns of the stored line must add up to the same cents. With two rates, 19 x 8
        // % = 1.52 and 19 x 1 % = 0.19 make 1.71.
        EXPECT_DOUBLE_EQ(std::stod(single("SELECT SUM(Tax1Amount + Tax2Amount + Tax3Amount) FROM OrderDetail "
                                          "WHERE OrderID = " + key)),
                         c.tax)
            << "the stored line";
    }
}

TEST(TicketAgreementLine, PriceLineIsTheRecordsLineRule)
{
    // One line of 3 at 4.99 with add-ons of 1.25 per unit, 8.25 % and 5 % off.
    double amount, tax1, tax2, tax3, discount;
    // 3 x (4.99 + 1.25) = 18.72, the discount is 0.936 and the tax 17.784 x 0.0825 = 1.46718. The
    // narrow tolerance below shows that tax and discount are not rounded here.
    priceLine(3, 4.99, 1.25, 0, 0, 0, 8.25, 0, 0, 5, amount, tax1, tax2, tax3, discount);
    EXPECT_DOUBLE_EQ(amount, 18.72);
    EXPECT_NEAR(tax1, (18.72 - 0.936) * 0.0825, 1e-12);
    EXPECT_NEAR(discount, 0.936, 1e-12);
    OrderDetailRecord line;
    line.OrderQuantity = 3;
    line.UnitPrice = 4.99;
    line.AddOnsPricePerUnit = 1.25;
    line.Tax1Rate = 8.25;
    line.DiscountRate = 5;
    // The order line must reach the same 19.25118 from its own fields, also unrounded.
    EXPECT_NEAR(line.computeLineAmount(), amount + tax1 - discount, 1e-12);
    // The variables still hold the results of the first call, so the sum of 0 requires priceLine
    // to overwrite its outputs even for a line it does not charge.
    priceLine(-2, 4.99, 1.25, 0, 0, 0, 8.25, 0, 0, 5, amount, tax1, tax2, tax3, discount);
    EXPECT_EQ(amount + tax1 + tax2 + tax3 + discount, 0) << "a line of 0 or less adds nothing";
}

} // namespace
