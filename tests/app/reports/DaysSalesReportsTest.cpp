// A day rung up on the sale screen (add-ons, an order discount, two tax kinds, a voided
// order, no gratuity or surcharge) and the day's reports read back: every sales figure is
// what the stored lines of the orders that stand give, and the Daily Summary's "Sales: "
// is what those orders charged.
#include "tests/app/reports/PreviewedReport.h"
#include "tests/app/sales/SaleScreenSteps.h"

#include "app/reports/App_DailyReport.h"
#include "app/reports/SalesReports.h"
#include "app/sales/SaleHooks.h"

#include <algorithm>

namespace {

class DaysSalesReports : public PreviewedReport, protected SaleScreenSteps {
protected:
    void SetUp() override
    {
        PreviewedReport::SetUp();
        if (HasFatalFailure())
            return;
        // Only this day's sales: the seeded shop's orders go.
        exec("DELETE FROM OrderDetailAddOn; DELETE FROM OrderDetail; DELETE FROM OrderHeader; DELETE FROM Returns; "
             "DELETE FROM OrderPayment; DELETE FROM TaxRate");
        saveTaxRate(u"8", u"2.5");
        exec("INSERT INTO PaymentMethod (tyxuid, isactive, Name, PaymentType) VALUES ('PM1', 'Y', 'Cash', 'Cash')");
        exec("INSERT INTO Customer (tyxuid, isActive, Name, FirstName, LastName) VALUES ('CD', 'Y', 'Dana Fox', "
             "'Dana', 'Fox')");
        addProduct(u"NB-1", u"Notebook", 12.99, false, u"Gift Box");
        addProduct(u"PEN-1", u"Pen", 4.99, false, u"");
        saleHooks().chooseAddOns = [](tyxComponent*, const tyxString&, std::vector<SaleAddOn>& chosen) {
            chosen = {{u"Gift Box", u"1.50"}};
            return true;
        };
    }
    void TearDown() override
    {
        saleHooks() = SaleHooks();
        native::clearModalAnswers();
        PreviewedReport::TearDown();
    }
    // One order rung up, discounted by the rate for all its lines and paid in cash. Its key.
    tyxString sell(std::vector<std::pair<const char16_t*, const char16_t*>> items, double discount)
    {
        App_Sale sale;
        sale.setCustomer(u"CD");
        for (const auto& [sku, quantity] : items)
            ringUp(sale, sku, quantity);
        // What the order-discount command does once the rate is confirmed.
        if (discount > 0)
            sale.getOrderLines().setDiscountRateForAllLines(discount);
        const std::string balance = balanceOf(sale);
        addPaymentRow(sale, u"Cash", utf8ToWide(balance).c_str());
        EXPECT_EQ(sale.save(), 1) << (shown.empty() ? "" : shown.back());
        return sale.getOrderUid();
    }
    // The sum over the stored lines of the orders that stand.
    double storedLines(const std::string& expression) const
    {
        return number("SELECT SUM(" + expression + ") FROM OrderDetail d JOIN OrderHeader h ON h.tyxuid = d.OrderID "
                      "WHERE h.OrderStatus <> 'Voided'");
    }
};

TEST_F(DaysSalesReports, EachReportsSalesAreTheStoredOrdersOfTheDay)
{
    sell({{u"NB-1", u"2"}, {u"PEN-1", u"1"}}, 5);
    sell({{u"PEN-1", u"3"}}, 0);
    const tyxString voided = sell({{u"NB-1", u"4"}}, 10);
    ASSERT_EQ(OrderRecord::voidOrder(voided), 1);
    ASSERT_TRUE(shown.empty()) << shown.front();
    ASSERT_EQ(single("SELECT COUNT(*) FROM OrderDetailAddOn"), "2");

    const double gross = storedLines("d.OrderQuantity * (d.UnitPrice + d.AddOnsPricePerUnit)");
    const double taxes = storedLines("d.Tax1Amount + d.Tax2Amount + d.Tax3Amount");
    const double charged = number("SELECT SUM(OrderTotal) FROM OrderHeader WHERE OrderStatus <> 'Voided'");
    // What the orders charged less their gross and taxes is their discount as stored.
    const double discount = gross + taxes - charged;
    ASSERT_GT(discount, 0);
    ASSERT_GT(storedLines("d.Tax2Amount"), 0) << "two tax kinds";

    App_DailyReport daily;
    EXPECT_EQ(daily.getFigureField(App_DailyReport::sales).getText().toUtf8(), money(charged) + " ");

    const tyxString day = todayYYYYMMDD();
    const Seen detailed = preview(showDetailedSalesReport, day, day);
    ASSERT_FALSE(detailed.lines.empty());
    EXPECT_EQ(detailed.lines.back(),
              "TOTAL: " + money(gross) + " " + money(discount) + " " + money(taxes) + " " + money(charged));
    // Its rows in cents rounded half up, adding up to the foot: the pens' 0.2495 of discount
    // shows 0.25, the notebooks' 1.449 shows 1.45.
    std::vector<std::string> rows(detailed.lines.begin() + 3, detailed.lines.end() - 1);
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> expected = {"Notebook " + money(storedLines("CASE WHEN d.Name = 'Notebook' THEN "
                                                                           "d.OrderQuantity * (d.UnitPrice + "
                                                                           "d.AddOnsPricePerUnit) ELSE 0 END")) +
                                             " 1.45 ",
                                         "Pen 19.96 0.25 "};
    ASSERT_EQ(rows.size(), 2u) << detailed.pdf;
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].rfind(expected[i], 0), 0u) << rows[i];
    const Seen revenue = preview(showRevenueSummaryReport, day, day);
    EXPECT_NE(lineIndex(revenue.lines, "Sales Total: " + money(gross)), -1) << revenue.pdf;
    EXPECT_NE(lineIndex(revenue.lines, "Discounts Total: -" + money(discount)), -1) << revenue.pdf;
    const Seen profit = preview(showProfitSummaryReport, day, day);
    EXPECT_NE(lineIndex(profit.lines, "Sales Total with Taxes: " + money(charged)), -1) << profit.pdf;
    EXPECT_NE(lineIndex(profit.lines, "Sales Total without Taxes: " + money(gross - discount)), -1) << profit.pdf;
    EXPECT_TRUE(shown.empty()) << shown.front();
}

} // namespace
