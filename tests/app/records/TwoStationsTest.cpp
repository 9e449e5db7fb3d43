// Two stations on one database (two database objects on one file, or on one MariaDB server
// database), their steps interleaved in one thread so the order is fixed: what one station
// saves is never lost or doubled by the other.
#include "ShopFixture.h"

#include <functional>
#include <set>
#include <string>

namespace {

class TwoStationsTest : public ShopFixture {
protected:
    void SetUp() override
    {
        ShopFixture::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        other = openStation();
    }
    void TearDown() override
    {
        theApplication().setDatabase(database.get(), false);
        other.reset();
        ShopFixture::TearDown();
    }

    // Runs a step as the first (A) or the second (B) station.
    void atA(const std::function<void()>& step) { at(database.get(), step); }
    void atB(const std::function<void()>& step) { at(other.get(), step); }

    std::unique_ptr<tyxDatabase> other;

private:
    static void at(tyxDatabase* station, const std::function<void()>& step)
    {
        theApplication().setDatabase(station, false);
        step();
        theApplication().setDatabase(nullptr, false);
    }
};

TEST_F(TwoStationsTest, InterleavedSavesLoseNothing)
{
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"both sell the counted product to the same customer: stock and balance move by the sum",
         [this] {
             OrderRecord first = simpleOrder(u"C1", 2);
             OrderRecord second = simpleOrder(u"C1", 3);
             tyxString error;
             atA([&] { EXPECT_EQ(first.save({}, {}, 1, 1, error), 1) << utf8(error); });
             atB([&] { EXPECT_EQ(second.save({}, {}, 1, 1, error), 1) << utf8(error); });
             EXPECT_DOUBLE_EQ(stock("P1"), 95);
             EXPECT_DOUBLE_EQ(balance("C1"), 21 + 31.5);
         }},
        {"both sell the one serialized unit: exactly one sale takes it, the other fails whole",
         [this] {
             auto unitSale = [] {
                 OrderRecord order;
                 order.CustomerID = u"C2";
                 order.addLine(u"P2", u"SKU2", u"S1", u"", u"", u"Serialized", 1, 50, u"", u"", 0, 0, 0, 0, 0, 0, 0,
                               u"1", u"");
                 return order;
             };
             OrderRecord first = unitSale();
             OrderRecord second = unitSale();
             tyxString error;
             atA([&] { EXPECT_EQ(first.save({}, {}, 1, 1, error), 1) << utf8(error); });
             atB([&] { EXPECT_EQ(second.save({}, {}, 1, 1, error), 0); });
             EXPECT_NE(utf8(error).find("S1"), std::string::npos) << utf8(error);
             EXPECT_EQ(count("OrderHeader"), 1);
             EXPECT_EQ(count("OrderDetail", "SerialNumber = 'S1'"), 1);
             EXPECT_EQ(unit("S1"), "N||");
             EXPECT_DOUBLE_EQ(balance("C2"), 50);
         }},
        {"a customer form saved by one station after the other took a payment keeps the payment's move",
         [this] {
             CustomerRecord onScreen;
             atB([&] { ASSERT_EQ(onScreen.findByUid(u"C1"), 1); });
             OrderPaymentRecord payment;
             payment.CustomerID = u"C1";
             payment.PaymentType = u"Cash";
             payment.PaymentAmount = 20;
             tyxString error;
             atA([&] { EXPECT_EQ(payment.save(error), 1) << utf8(error); });
             onScreen.Note = u"called back";
             atB([&] { EXPECT_EQ(onScreen.save(error), 1) << utf8(error); });
             EXPECT_DOUBLE_EQ(balance("C1"), -20);
             EXPECT_EQ(single("SELECT Note FROM Customer WHERE tyxuid = 'C1'"), "called back");
         }},
        {"orders saved in turn get distinct numbers and stay whole",
         [this] {
             tyxString error;
             for (int i = 0; i < 6; ++i) {
                 OrderRecord order = simpleOrder(i % 2 ? u"C1" : u"C2", 1);
                 auto save = [&] { EXPECT_EQ(order.save({cashPayment(10.5)}, {}, 1, 1, error), 1) << utf8(error); };
                 if (i % 2)
                     atB(save);
                 else
                     atA(save);
             }
             const std::vector<std::string> numbers = query("SELECT NativeID FROM OrderHeader");
             EXPECT_EQ(std::set<std::string>(numbers.begin(), numbers.end()).size(), 6u);
             EXPECT_EQ(count("OrderDetail"), 6);
             EXPECT_EQ(count("OrderPayment"), 6);
             EXPECT_EQ(count("OrderHeader h", "(SELECT COUNT(*) FROM OrderDetail d WHERE d.OrderID = h.tyxuid) <> 1 "
                                                "OR (SELECT COUNT(*) FROM OrderPayment p WHERE p.OrderID = h.tyxuid) "
                                                "<> 1"),
                       0);
             EXPECT_DOUBLE_EQ(stock("P1"), 94);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopenShop();
        c.run();
    }
}

} // namespace
