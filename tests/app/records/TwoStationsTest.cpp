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

// Two stations open the same order; the one that saves second is refused whole and must
// open it again, while a new order and a record saving its own order again go through.
TEST_F(TwoStationsTest, TheSecondOfTwoStationsSavingAnOpenedOrderIsRefusedWhole)
{
    tyxString error;
    OrderRecord created = simpleOrder(u"C1", 2);
    atA([&] { ASSERT_EQ(created.save({cashPayment(10.5)}, {}, 1, 1, error), 1) << utf8(error); });
    const tyxString key = created.tyxuid;
    const std::string where = "OrderID = '" + utf8(key) + "'";
    // Totals, lines (count/quantity) and payments (count/sum), each by a plain SELECT.
    auto stored = [&] {
        return single("SELECT printf('%.2f', OrderTotal) FROM OrderHeader") + "|" +
               single("SELECT printf('%.2f', PaymentsTotal) FROM OrderHeader") + "|" +
               single("SELECT COUNT(*) FROM OrderDetail WHERE " + where) + "/" +
               single("SELECT printf('%.0f', SUM(OrderQuantity)) FROM OrderDetail WHERE " + where) + "|" +
               single("SELECT COUNT(*) FROM OrderPayment WHERE " + where) + "/" +
               single("SELECT printf('%.2f', SUM(PaymentAmount)) FROM OrderPayment WHERE " + where);
    };
    ASSERT_EQ(stored(), "21.00|10.50|1/2|1/10.50");

    OrderRecord atStationA, atStationB;
    atA([&] { ASSERT_EQ(atStationA.load(key), 1); });
    atB([&] { ASSERT_EQ(atStationB.load(key), 1); });

    // A saves first: three of P1, paid in full.
    OrderRecord firstSave = rebuiltFromScreen(atStationA);
    firstSave.lines[0].OrderQuantity = 3;
    atA([&] { EXPECT_EQ(firstSave.save({cashPayment(31.5)}, {}, 1, 1, error), 1) << utf8(error); });
    const std::string afterA = stored();
    EXPECT_EQ(afterA, "31.50|31.50|1/3|1/31.50");
    const std::string stamp = single("SELECT updatedatetime FROM OrderHeader");

    // B, which opened it before, adds a line and a payment: refused, nothing of it kept.
    OrderRecord secondSave = rebuiltFromScreen(atStationB);
    secondSave.addLine(u"P1", u"SKU1", u"", u"CAT", u"Category", u"Counted", 5, 10, u"", u"", 0, 0, 0, 5, 0, 0, 0,
                       u"1", u"");
    atB([&] { EXPECT_EQ(secondSave.save({cashPayment(10.5), cashPayment(52.5)}, {}, 1, 1, error), 0); });
    EXPECT_EQ(utf8(error), utf8(OrderRecord::changedElsewhereMessage));
    EXPECT_EQ(stored(), afterA);
    EXPECT_EQ(single("SELECT updatedatetime FROM OrderHeader"), stamp);
    EXPECT_DOUBLE_EQ(balance("C1"), 0);
    EXPECT_DOUBLE_EQ(stock("P1"), 97);
    // A stale record stays stale: the same save again is refused again.
    atB([&] { EXPECT_EQ(secondSave.save({}, {}, 0, 0, error), 0); });
    EXPECT_EQ(stored(), afterA);

    // A's record saves its own order again at once, twice within a millisecond or so:
    // each save is its own, and each stamp is later than the one before.
    std::string previous = stamp;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        firstSave.OrderNote = tyxString(u"note ") + tyxString::fromInt(i);
        atA([&] { EXPECT_EQ(firstSave.save({}, {}, 0, 0, error), 1) << utf8(error); });
        const std::string now = single("SELECT updatedatetime FROM OrderHeader");
        EXPECT_EQ(now.size(), 17u);
        EXPECT_LT(previous, now);
        previous = now;
    }
    EXPECT_EQ(single("SELECT OrderNote FROM OrderHeader"), "note 2");

    // B opens it again and saves: that goes through, and now A's record is the stale one.
    OrderRecord reopened;
    atB([&] { ASSERT_EQ(reopened.loadByNativeId(created.NativeID), 1); });
    OrderRecord thirdSave = rebuiltFromScreen(reopened);
    thirdSave.lines[0].OrderQuantity = 4;
    atB([&] { EXPECT_EQ(thirdSave.save({cashPayment(42)}, {}, 1, 1, error), 1) << utf8(error); });
    EXPECT_EQ(stored(), "42.00|42.00|1/4|1/42.00");
    atA([&] { EXPECT_EQ(firstSave.save({}, {}, 0, 0, error), 0); });
    EXPECT_EQ(utf8(error), utf8(OrderRecord::changedElsewhereMessage));
    EXPECT_DOUBLE_EQ(stock("P1"), 96);

    // A stamp ahead of this clock (another station's clock is fast): the next save still
    // writes a later one, the calendar carried over.
    exec("UPDATE OrderHeader SET updatedatetime = '20261231235959999'");
    OrderRecord ahead;
    atA([&] { ASSERT_EQ(ahead.load(key), 1); });
    atA([&] { EXPECT_EQ(ahead.save({}, {}, 0, 0, error), 1) << utf8(error); });
    const std::string carried = single("SELECT updatedatetime FROM OrderHeader");
    EXPECT_LT(std::string("20261231235959999"), carried);
    if (carried.compare(0, 8, todayYYYYMMDD().toUtf8()) != 0) {
        EXPECT_EQ(carried, "20270101000000000");
    }
}

// A station's reads of one order (its header with the stamp, then its lines) inside one
// read transaction see one state: a save of another station in between is not half seen,
// and the record loaded so is refused at its save as any record loaded before that save.
TEST_F(TwoStationsTest, AnOrderReadInOneReadTransactionSeesOneStateWhileAnotherStationSaves)
{
    tyxString error;
    OrderRecord created = simpleOrder(u"C1", 2);
    atA([&] { ASSERT_EQ(created.save({}, {}, 1, 1, error), 1) << utf8(error); });
    const tyxString key = created.tyxuid;

    OrderRecord inside;
    atA([&] {
        ASSERT_EQ(database->beginReadTransaction(), 1);
        // A second begin inside joins the open one.
        EXPECT_EQ(database->beginReadTransaction(), 0);
        ASSERT_EQ(inside.load(key), 1);
        ASSERT_EQ(inside.getLineCount(), 1);
    });
    // B adds a line while A's reads are open.
    OrderRecord atStationB;
    atB([&] {
        ASSERT_EQ(atStationB.load(key), 1);
        OrderRecord changed = rebuiltFromScreen(atStationB);
        changed.addLine(u"P1", u"SKU1", u"", u"CAT", u"Category", u"Counted", 1, 10, u"", u"", 0, 0, 0, 5, 0, 0, 0,
                        u"1", u"");
        ASSERT_EQ(changed.save({}, {}, 1, 1, error), 1) << utf8(error);
    });
    atA([&] {
        OrderRecord again;
        ASSERT_EQ(again.load(key), 1);
        EXPECT_EQ(again.getLineCount(), 1) << "the reads inside see the state they began with";
        database->endReadTransaction();
        ASSERT_EQ(again.load(key), 1);
        EXPECT_EQ(again.getLineCount(), 2) << "after the end the reads see B's save";
        // The record read before B's save is refused whole.
        OrderRecord stale = rebuiltFromScreen(inside);
        EXPECT_EQ(stale.save({}, {}, 1, 1, error), 0);
        EXPECT_EQ(utf8(error), utf8(OrderRecord::changedElsewhereMessage));
        // Inside a write transaction the reads join it, and it commits as before.
        ASSERT_EQ(database->beginTransaction(), 1);
        EXPECT_EQ(database->beginReadTransaction(), 0);
        ASSERT_EQ(again.load(key), 1);
        EXPECT_EQ(database->commitTransaction(), 1);
    });
    EXPECT_DOUBLE_EQ(stock("P1"), 97);
}

} // namespace
