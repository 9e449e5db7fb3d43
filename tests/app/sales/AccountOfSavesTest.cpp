// The account sums against the balances the real saves moved: orders with gratuity,
// surcharge, add-ons, a negative line and a discount, a voided order with its payment,
// refunds and returns, each on its own customer. The sums give each stored balance to the
// cent and neither a customer's balance write nor the rebuild changes any of them. Runs on
// SQLite and, as "MariaDB:...", on the test server.
#include "tests/app/records/OrderFixture.h"

#include "app/sales/CustomerAccount.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Platform.h"

#include <cmath>
#include <functional>
#include <map>

namespace {

// Writes orders, payments, refunds, returns and a void through the real record classes, then
// compares the balance those saves left on the customer with the one summed from the account.
// Every case has a customer of its own, so no case can hide another's error. All cases are written
// first, then one snapshot of the stored balances is taken, and the sums, the single balance write
// and the full rebuild are each held against it.
class AccountOfSaves : public OrderFixture {
protected:
    void SetUp() override
    {
        OrderFixture::SetUp();
        // Stops when the base could not set up its database; a fatal failure there does not end
        // this function by itself.
        if (HasFatalFailure())
            return;
        native::initialize(native::BackendKind::headless);
        // Collects message texts instead of showing them. The rebuild's closing message arrives
        // here, and the test compares the whole list.
        native::setUnexpectedBoxHandler([this](const std::string& text) { shown.push_back(text); });
    }

    // A new customer with a zero balance, as the customer screen leaves one.
    void addCustomer(const std::string& key) const
    {
        // Starts at 0, so whatever balance is found later was moved there by the saves alone. The
        // key is put into the SQL as it is and must not contain a quote.
        exec("INSERT INTO Customer (tyxuid, Name, Balance) VALUES ('" + key + "', 'Customer " + key + "', 0)");
    }
    // Every customer's stored balance in cents.
    std::map<std::string, long long> storedBalances() const
    {
        std::map<std::string, long long> out;
        for (const std::string& row : rows("SELECT tyxuid, COALESCE(Balance, 0) FROM Customer")) {
            const std::size_t bar = row.find('|');
            // Rounded, not truncated, because a decimal amount times 100 can land just below the
            // whole cent: 0.29 * 100 gives 28.999... and would become 28.
            out[row.substr(0, bar)] = std::llround(std::stod(row.substr(bar + 1)) * 100);
        }
        return out;
    }
    // Sales and refunds raise what the customer owes, returns and payments lower it. For the
    // refund case that is 50 - 0 - 50 + 9.75 = 9.75, so 975 cents. Rounding comes once, after the
    // sum.
    static long long derivedBalance(const std::string& key)
    {
        double sales = 0, returns = 0, refunds = 0, payments = 0;
        EXPECT_EQ(getCustomerBalanceSummary(utf8ToWide(key), sales, returns, refunds, payments), 1);
        return std::llround((sales - returns - payments + refunds) * 100);
    }

public:
    // An order of the customer through the real order save; add-ons per line index.
    struct Sale {
        // The cases fill this by position: quantity, price, tax rate, discount rate, add-on.
        // Swapping two fields would still compile and silently change every case.
        struct Line {
            double quantity, price, taxRate, discountRate, addOn;
        };
        std::vector<Line> lines;
        double gratuity = 0, surcharge = 0;
        std::vector<double> payments;
        std::vector<double> refunds;
    };
    // Gives back the saved order's key, which the void and the second save need to find it again.
    tyxString save(const std::string& customer, const Sale& sale) const
    {
        OrderRecord order;
        order.CustomerID = utf8ToWide(customer);
        order.OrderStatus = u"Settled";
        order.GratuityAmount = sale.gratuity;
        order.SurchargeAmount = sale.surcharge;
        for (const Sale::Line& line : sale.lines) {
            const int index = order.addLine(u"P1", u"SKU1", u"", u"", u"Counted", line.quantity, line.price, u"",
                                            line.taxRate, 0, 0, line.discountRate, u"1", 0, 0, u"");
            // The add-on hangs on the line by the index addLine returned; 0 stands for a line
            // without one.
            if (line.addOn != 0)
                order.addLineAddOn(index, u"Extra", line.addOn);
        }
        std::vector<PaymentData> payments;
        for (double amount : sale.payments)
            payments.push_back(cashPayment(amount));
        std::vector<RefundRecord> refunds;
        for (double amount : sale.refunds)
            refunds.push_back(refund(amount));
        tyxString error;
        // Not an ASSERT, which cannot be used in a function that returns a value. A failed save is
        // reported with its text and the test goes on.
        EXPECT_EQ(order.save(payments, refunds, 1, 1, error), 1) << utf8(error);
        return order.tyxuid;
    }
    // Saves a return that names the customer and the product but no order, so it reaches the
    // account through the customer alone.
    static void returnGoods(const std::string& customer, double quantity, double price, double addOn, double taxRate,
                            double discountRate)
    {
        ReturnsRecord row;
        row.CustomerID = utf8ToWide(customer);
        row.ProductID = u"P1";
        row.Quantity = quantity;
        row.UnitPrice = price;
        row.AddOnsPricePerUnit = addOn;
        row.Tax1Rate = taxRate;
        row.DiscountRate = discountRate;
        tyxString error;
        EXPECT_EQ(row.save(error), 1) << error.toUtf8();
    }

    std::vector<std::string> shown;
};

TEST_F(AccountOfSaves, TheSumsGiveTheSavedBalanceAndTheRebuildChangesNone)
{
    // The write function gets the fixture and the customer key as arguments, so the table can be
    // built without capturing anything.
    struct Case {
        const char* name;
        std::string customer;
        std::function<void(AccountOfSaves&, const std::string&)> write;
        // The balance where it does not depend on the tax rule; -1 for "as saved".
        long long cents;
    };
    const std::vector<Case> cases = {
        {"a tipped order paid in full", "TIP",
         [](AccountOfSaves& t, const std::string& c) { t.save(c, {{{1, 23.00, 0, 0, 0}}, 2.07, 0, {25.07}, {}}); }, 0},
        {"a tipped and taxed order paid in part", "TIPTAX",
         [](AccountOfSaves& t, const std::string& c) { t.save(c, {{{2, 9.95, 8.25, 0, 0}}, 3.10, 0, {10}, {}}); }, -1},
        {"a surcharge", "SURCHARGE",
         [](AccountOfSaves& t, const std::string& c) { t.save(c, {{{1, 40, 0, 0, 0}}, 0, 1.60, {}, {}}); }, 4160},
        {"two products with add-ons", "ADDONS",
         [](AccountOfSaves& t, const std::string& c) {
             // Both add-ons count in full: 11.00 + 1.36 + 12.00 + 3.36 = 27.72.
             t.save(c, {{{1, 11.00, 0, 0, 1.36}, {1, 12.00, 0, 0, 3.36}}, 0, 0, {}, {}});
         },
         2772},
        {"a negative line", "NEGATIVE",
         [](AccountOfSaves& t, const std::string& c) { t.save(c, {{{1, 30, 0, 0, 0}, {-1, 5, 0, 0, 0}}, 0, 0, {}, {}}); },
         -1},
        {"a discounted, taxed line with an add-on", "DISCOUNT",
         [](AccountOfSaves& t, const std::string& c) { t.save(c, {{{3, 11.69, 8.25, 5, 0.45}}, 0, 0, {20}, {}}); }, -1},
        {"a voided order keeps its payment", "VOIDED",
         [](AccountOfSaves& t, const std::string& c) {
             const tyxString key = t.save(c, {{{1, 18, 8.25, 0, 0}}, 1, 0, {12}, {}});
             // Voiding takes the taxed sale and the tip off the balance again but not the 12.00
             // paid, which leaves the customer 12.00 in credit.
             EXPECT_EQ(OrderRecord::voidOrder(key), 1);
         },
         -1200},
        {"a refund on the order and one on its own", "REFUND",
         [](AccountOfSaves& t, const std::string& c) {
             t.save(c, {{{1, 50, 0, 0, 0}}, 0, 0, {50}, {7.25}});
             // A refund without an order, saved by itself. The order's 50 is paid, so the balance
             // is the two refunds: 7.25 + 2.50 = 9.75.
             RefundRecord alone;
             alone.CustomerID = utf8ToWide(c);
             alone.RefundAmount = 2.5;
             tyxString error;
             EXPECT_EQ(alone.save(error), 1) << error.toUtf8();
         },
         975},
        {"returns with add-ons, tax and discount", "RETURN",
         [](AccountOfSaves& t, const std::string& c) {
             t.save(c, {{{2, 10, 8.25, 10, 1.5}}, 0, 0, {}, {}});
             returnGoods(c, 1, 10, 1.5, 8.25, 10);
             // A second return at a price and tax rate the order did not have, so the return's own
             // figures must be used.
             returnGoods(c, 2, 3.33, 0, 7, 0);
         },
         -1},
        {"an order saved again with another line", "RESAVED",
         [](AccountOfSaves& t, const std::string& c) {
             const tyxString key = t.save(c, {{{1, 5, 8.25, 0, 0.5}}, 0.5, 0, {}, {}});
             OrderRecord order;
             // Fatal inside the lambda only: it leaves this write, and the loop goes on with the
             // next customer.
             ASSERT_EQ(order.load(key), 1);
             order.addLine(u"P1", u"SKU1", u"", u"", u"Counted", 2, 4.99, u"", 8.25, 0, 0, 0, u"1", 0, 0, u"");
             std::vector<PaymentData> none;
             std::vector<RefundRecord> noRefunds;
             tyxString error;
             // Saved with no new payments or refunds. The balance must move by the added line
             // only; adding the whole new total on top of the old one would part it from the sums.
             EXPECT_EQ(order.save(none, noRefunds, 0, 0, error), 1) << error.toUtf8();
         },
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        addCustomer(c.customer);
        c.write(*this, c.customer);
    }
    // Taken once after all writes and before any balance is rewritten, so it holds what the saves
    // themselves produced.
    const std::map<std::string, long long> saved = storedBalances();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fatal, since saved.at would throw for a customer that is not in the map.
        ASSERT_EQ(saved.count(c.customer), 1u);
        if (c.cents != -1) {
            EXPECT_EQ(saved.at(c.customer), c.cents);
        }
        EXPECT_EQ(derivedBalance(c.customer), saved.at(c.customer));
        // An order total is what the customer owes for it: the summary's sales are those.
        double sales = 0, returns = 0, refunds = 0, payments = 0;
        ASSERT_EQ(getCustomerBalanceSummary(utf8ToWide(c.customer), sales, returns, refunds, payments), 1);
        // The voided case has no order left to add, and a SUM over no rows is null; COALESCE turns
        // it into a 0 that stod can read.
        const std::string ordered = single("SELECT COALESCE(SUM(OrderTotal), 0) FROM OrderHeader WHERE CustomerID = '" +
                                           c.customer + "' AND OrderStatus <> 'Voided'");
        EXPECT_EQ(std::llround(sales * 100), std::llround(std::stod(ordered) * 100));
    }

    for (const Case& c : cases)
        EXPECT_EQ(setCustomerBalance(utf8ToWide(c.customer)), 1);
    // The whole map is compared, so a write that touched some other customer would show too.
    EXPECT_EQ(storedBalances(), saved) << "a customer's balance write changes nothing";
    rebuildCustomerBalances();
    // The list was not cleared before, so this also proves that none of the saves or balance
    // writes above put up a message.
    EXPECT_EQ(shown, std::vector<std::string>{"Done...: Rebuilding the customers balance has completed"});
    EXPECT_EQ(storedBalances(), saved) << "the rebuild changes nothing";
}

} // namespace
