// A day's sales figures against the orders the real save stored: add-ons, a discount of
// half cents, two tax kinds and a voided order. The period totals give the stored order
// totals to the cent and the listing rows are in cents that add up. Runs on SQLite and, as
// "MariaDB:...", on the test server.
#include "RecordsFixture.h"

#include "app/records/OrderRecord.h"
#include "app/records/PaymentData.h"
#include "app/records/PeriodTotals.h"
#include "app/records/SchemaCreation.h"
#include "framework/core/DateTimeText.h"
#include "framework/database/IDatabase.h"
#include "framework/database/ReadOnlyCursor.h"

#include <cmath>
#include <cstdlib>
#include <map>

namespace {

class DaysSalesFigures : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(createAllTables(database.get()));
        exec("INSERT INTO Customer (tyxuid, Name, Balance) VALUES ('C1', 'Ann Lee', 0)");
        theApplication().setCurrentUser(u"E1", u"clerk", u"");
    }
    void TearDown() override
    {
        theApplication().setCurrentUser(u"", u"", u"");
        RecordsFixture::TearDown();
    }

    struct Line {
        const char16_t* product;
        const char16_t* name;
        double quantity, price, tax1, tax2, discount, addOn;
    };
    tyxString save(const std::vector<Line>& lines)
    {
        OrderRecord order;
        order.CustomerID = u"C1";
        order.OrderDate = todayYYYYMMDD();
        order.OrderStatus = u"Settled";
        for (const Line& line : lines) {
            const int index = order.addLine(line.product, line.product, u"", u"CAT", line.name, line.quantity,
                                            line.price, u"E1", line.tax1, line.tax2, 0, line.discount, u"1", 0, 0,
                                            u"");
            if (line.addOn != 0)
                order.addLineAddOn(index, u"Gift Box", line.addOn);
        }
        tyxString error;
        EXPECT_EQ(order.save({}, {}, 1, 1, error), 1) << utf8(error);
        return order.tyxuid;
    }
    double number(const std::string& sql) const { return std::atof(single(sql).c_str()); }
    static std::string cents(double value) { return tyxString::fromDouble(value, 2).toUtf8(); }
    // The stored lines of the orders that are not voided.
    static std::string storedLines()
    {
        return " FROM OrderDetail d JOIN OrderHeader h ON h.tyxuid = d.OrderID WHERE h.OrderStatus <> 'Voided'";
    }
};

TEST_F(DaysSalesFigures, TheDaysTotalsAreTheStoredOrderTotalsAndTheRowsAreCentsThatAddUp)
{
    // A 1.50 gift box on each notebook; 4.99 less 5 % is a discount of 0.2495 and 3 x 1.25
    // less 5 % one of 0.1875.
    save({{u"NB", u"Notebook", 2, 12.99, 8, 2.5, 5, 1.50}, {u"PEN", u"Pen", 1, 4.99, 8, 0, 5, 0}});
    save({{u"CLIP", u"Clips", 3, 1.25, 8, 2.5, 5, 0}, {u"NB", u"Notebook", 1, 12.99, 8, 2.5, 0, 1.50}});
    const tyxString voided = save({{u"NB", u"Notebook", 5, 12.99, 8, 2.5, 0, 1.50}});
    ASSERT_EQ(OrderRecord::voidOrder(voided), 1);

    const tyxString day = todayYYYYMMDD();
    double sales = 0, returns = 0, discount = 0, tax = 0, cost = 0, commissions = 0;
    tyxString error;
    ASSERT_TRUE(getSalesTotals(day, day, sales, returns, discount, tax, cost, commissions, u"", u"", u"", error))
        << utf8(error);
    EXPECT_EQ(cents(sales), cents(number("SELECT SUM(d.OrderQuantity * (d.UnitPrice + d.AddOnsPricePerUnit))" +
                                         storedLines())))
        << "gross sales count the add-ons";
    EXPECT_EQ(cents(tax), cents(number("SELECT SUM(d.Tax1Amount + d.Tax2Amount + d.Tax3Amount)" + storedLines())));
    EXPECT_EQ(cents(sales - discount + tax),
              cents(number("SELECT SUM(OrderTotal) FROM OrderHeader WHERE OrderStatus <> 'Voided'")))
        << "the day's sales are what the orders charged";

    // The listings: every amount in cents, each row's total its amounts', the rows adding up
    // to the day's gross sales and taxes.
    for (const bool summed : {false, true}) {
        SCOPED_TRACE(summed ? "per product" : "per line");
        const ReportQuery query = summed ? getSalesByProductSummaryQuery(day, day, u"", u"", u"")
                                         : getSalesByProductQuery(day, day, u"", u"", u"");
        ReadOnlyCursor cursor;
        ASSERT_TRUE(cursor.execute(database->getNativeConnection(), database->getDatabaseType(), query.sql,
                                   query.parameters))
            << utf8(cursor.getLastError());
        double rowSales = 0, rowTax = 0;
        std::map<std::string, std::string> discounts;
        while (cursor.next()) {
            double amounts[4];
            const char16_t* names[4] = {u"SalesTotal", u"DiscountTotal", u"TaxTotal", u"LineTotal"};
            for (int i = 0; i < 4; ++i) {
                amounts[i] = cursor.getFieldValue(names[i]).toDouble();
                EXPECT_NEAR(amounts[i] * 100, std::round(amounts[i] * 100), 1e-6) << utf8(names[i]) << " in cents";
            }
            EXPECT_EQ(cents(amounts[3]), cents(amounts[0] - amounts[1] + amounts[2]));
            rowSales += amounts[0];
            rowTax += amounts[2];
            const std::string name = utf8(cursor.getFieldValue(u"Name"));
            if (name != "Notebook")
                discounts[name] = cents(amounts[1]);
        }
        EXPECT_FALSE(cursor.hasFailed()) << utf8(cursor.getLastError());
        cursor.close();
        EXPECT_EQ(cents(rowSales), cents(sales));
        EXPECT_EQ(cents(rowTax), cents(tax));
        // Half a cent goes up, as the order's own figures round.
        EXPECT_EQ(discounts, (std::map<std::string, std::string>{{"Clips", "0.19"}, {"Pen", "0.25"}}));
    }
}

} // namespace
