// Saving a stored order again after the screen changed it, the balance moves a save adds up
// per customer, and the values of a save never written into its statements' texts.
#include "OrderFixture.h"

#include "framework/database/NativeConnection.h"
#include "framework/database/ODBCConnection.h"

#include <sqlite3.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Supplies a stored order in the state a screen would open it, and a recorder for the SQL texts
// that run during a piece of work.
class OrderResaveTest : public OrderFixture {
protected:
    // Two counted lines (2 and 3 of P1 at 10.00, tax 5%: 52.50) paid 20.00 in cash.
    OrderRecord storedOrder()
    {
        OrderRecord order = simpleOrder(u"C1", 2);
        order.addLine(u"P1", u"SKU1", u"", u"CAT", u"Category", u"Counted", 3, 10, u"", u"", 0, 0, 0, 5, 0, 0, 0, u"1",
                      u"");
        tyxString error;
        // EXPECT is used because the ASSERT macros return without a value, which a function
        // returning a record does not allow.
        EXPECT_EQ(order.save({cashPayment(20)}, {}, 1, 1, error), 1) << utf8(error);
        // The order is read back so that the caller starts from the stored rows and their current
        // stamp, not from the record that wrote them.
        OrderRecord stored;
        EXPECT_EQ(stored.load(order.getUid()), 1);
        return stored;
    }

    // Every statement text the save sends, on either engine.
    std::vector<std::string> statementsOf(const std::function<void()>& work)
    {
        // The callbacks below hold a reference to this local list, so each branch takes its
        // callback off the connection before returning.
        std::vector<std::string> texts;
        if (onMariaDb()) {
            ODBCConnection* odbc = database->getNativeConnection()->odbc();
            odbc->setStatementObserver([&texts](const tyxString& sql) { texts.push_back(sql.toUtf8()); });
            work();
            odbc->setStatementObserver(nullptr);
            return texts;
        }
        auto* handle = static_cast<sqlite3*>(database->getNativeHandle());
        // The callback runs as each statement starts. For this event SQLite passes the SQL text as
        // the last argument, and the list arrives as the context pointer given at the end of the
        // call.
        sqlite3_trace_v2(
            handle, SQLITE_TRACE_STMT,
            [](unsigned, void* context, void*, void* text) {
                // The text as prepared, markers unexpanded (a trigger's comment starts with "--").
                static_cast<std::vector<std::string>*>(context)->emplace_back(static_cast<const char*>(text));
                return 0;
            },
            &texts);
        work();
        // An event mask of 0 with no callback switches the tracing off again.
        sqlite3_trace_v2(handle, 0, nullptr, nullptr);
        return texts;
    }
};

TEST_F(OrderResaveTest, AResaveAfterAChangeStoresWhatAFirstSaveWould)
{
    struct Case {
        const char* name;
        // The change may touch the order on the screen as well as the list of payments saved with
        // it.
        std::function<void(OrderRecord&, std::vector<PaymentData>&)> change;
        int lines;
        double total, paid, balanceC1, stockP1;
        int payments;
    };
    // At 10.50 a unit, 4 + 3 units give 73.50, less 20 paid 53.50, with 93 left in stock. Without
    // the second line it is 21 - 20 = 1, and with 10 more paid it is 52.50 - 30 = 22.50.
    const std::vector<Case> cases = {
        {"a line's quantity changed", [](OrderRecord& order, std::vector<PaymentData>&) { order.lines[0].OrderQuantity = 4; },
         2, 73.5, 20, 53.5, 93, 1},
        {"a line removed",
         [](OrderRecord& order, std::vector<PaymentData>&) { order.lines.erase(order.lines.begin() + 1); }, 1, 21, 20, 1,
         98, 1},
        {"a payment added", [](OrderRecord&, std::vector<PaymentData>& paid) { paid.push_back(cashPayment(10)); }, 2,
         52.5, 30, 22.5, 95, 2},
        {"nothing changed", [](OrderRecord&, std::vector<PaymentData>&) {}, 2, 52.5, 20, 32.5, 95, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case starts from empty order tables and from balance and stock set back, as the
        // expected figures are absolute.
        exec("DELETE FROM OrderHeader");
        exec("DELETE FROM OrderDetail");
        exec("DELETE FROM OrderPayment");
        exec("UPDATE Customer SET Balance = 0");
        exec("UPDATE Product SET CurrentInventory = 100 WHERE tyxuid = 'P1'");
        const OrderRecord stored = storedOrder();
        ASSERT_DOUBLE_EQ(balance("C1"), 32.5);
        // No case removes the first line, so its key has to be there after every change.
        const std::string keptLine = utf8(stored.lines[0].tyxuid);

        OrderRecord screen = rebuiltFromScreen(stored);
        // The stored payments are handed in again because the save replaces them; an empty list
        // would delete them.
        std::vector<PaymentData> payments = storedPayments(stored.getUid());
        test.change(screen, payments);
        tyxString error;
        ASSERT_EQ(screen.save(payments, {}, 1, 1, error), 1) << utf8(error);

        EXPECT_EQ(count("OrderDetail"), test.lines);
        EXPECT_EQ(count("OrderDetail", "tyxuid = '" + keptLine + "'"), 1);
        EXPECT_EQ(count("OrderPayment"), test.payments);
        // The totals are compared as numbers, so it does not matter how many decimals the database
        // writes.
        EXPECT_DOUBLE_EQ(std::stod(single("SELECT OrderTotal FROM OrderHeader")), test.total);
        EXPECT_DOUBLE_EQ(std::stod(single("SELECT PaymentsTotal FROM OrderHeader")), test.paid);
        EXPECT_DOUBLE_EQ(balance("C1"), test.balanceC1);
        EXPECT_DOUBLE_EQ(stock("P1"), test.stockP1);
        // The payment added on the screen gets its method name just as the one stored before does.
        EXPECT_EQ(count("OrderPayment", "PaymentMethodName = 'House Cash'"), test.payments);

        // Loaded again, the record holds what was stored: a second save moves nothing more.
        OrderRecord again;
        ASSERT_EQ(again.load(stored.getUid()), 1);
        ASSERT_EQ(rebuiltFromScreen(again).save(storedPayments(again.getUid()), {}, 1, 1, error), 1) << utf8(error);
        EXPECT_DOUBLE_EQ(balance("C1"), test.balanceC1);
        EXPECT_DOUBLE_EQ(stock("P1"), test.stockP1);
        EXPECT_EQ(count("OrderDetail"), test.lines);
    }
}

// A re-save writes the lines whose values changed and leaves the others as they are, their
// update stamps included: a sale stays in the period it was made in and keeps its place in
// the kitchen's queue unless the line itself changed.
TEST_F(OrderResaveTest, OnlyTheLinesASaveChangesGetANewStamp)
{
    // A condition on all three stamp columns, so a line counts as untouched only if none of them
    // was written.
    constexpr const char* oldStamp = "updatedatetime = '20200101000000000' AND lastupdatedate = '20200101' AND "
                                     "lastupdatetime = '000000000'";
    struct Case {
        const char* name;
        // Run on the stored rows before the screen's save (another station's write).
        const char* before;
        // What the user changes on the screen, after the other station's write and before the
        // save.
        std::function<void(OrderRecord&)> change;
        // For each stored line: kept with its old stamp, and its quantity afterwards (0: gone).
        bool firstKept, secondKept;
        double firstQuantity, secondQuantity;
        int newLines;
        // The lines' cost afterwards: the product's at the time of the save.
        double cost = 4;
    };
    // A line is written when any of its values differs from the stored row, whoever caused it. In
    // the last three cases the screen changes nothing, yet both lines are rewritten: the cost is
    // taken from the product at each save, the name is put back, and an empty amount is not the
    // same as 0.
    const std::vector<Case> cases = {
        {"nothing changed", "", [](OrderRecord&) {}, true, true, 2, 3, 0},
        {"a quantity changed", "", [](OrderRecord& order) { order.lines[0].OrderQuantity = 4; }, false, true, 4, 3, 0},
        {"a line removed", "", [](OrderRecord& order) { order.lines.erase(order.lines.begin()); }, false, true, 0, 3,
         0},
        {"a line added", "",
         [](OrderRecord& order) {
             order.addLine(u"P1", u"SKU1", u"", u"CAT", u"Category", u"Counted", 1, 10, u"", u"", 0, 0, 0, 5, 0, 0, 0,
                           u"1", u"");
         },
         true, true, 2, 3, 1},
        {"the product's cost changed since", "UPDATE Product SET ProductCost = 6 WHERE tyxuid = 'P1'",
         [](OrderRecord&) {}, false, false, 2, 3, 0, 6},
        {"a stored name changed elsewhere", "UPDATE OrderDetail SET Name = 'Renamed' WHERE Name = 'Counted'",
         [](OrderRecord&) {}, false, false, 2, 3, 0},
        {"a stored amount emptied elsewhere", "UPDATE OrderDetail SET AddOnsPricePerUnit = NULL",
         [](OrderRecord&) {}, false, false, 2, 3, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        exec("DELETE FROM OrderHeader");
        exec("DELETE FROM OrderDetail");
        exec("DELETE FROM OrderPayment");
        exec("UPDATE Customer SET Balance = 0");
        // The cost is set back along with the stock, because one of the cases raises it to 6.
        exec("UPDATE Product SET CurrentInventory = 100, ProductCost = 4 WHERE tyxuid = 'P1'");
        const OrderRecord stored = storedOrder();
        ASSERT_EQ(stored.lines.size(), 2u);
        const std::string first = utf8(stored.lines[0].tyxuid);
        const std::string second = utf8(stored.lines[1].tyxuid);
        // The lines are aged by SQL after the order was loaded. The save still goes through, since
        // the stale check looks at the header's stamp, which stays as it is.
        exec("UPDATE OrderDetail SET updatedatetime = '20200101000000000', lastupdatedate = '20200101', "
             "lastupdatetime = '000000000'");
        // An empty text stands for no write by another station.
        if (*test.before)
            exec(test.before);

        OrderRecord screen = rebuiltFromScreen(stored);
        test.change(screen);
        tyxString error;
        ASSERT_EQ(screen.save(storedPayments(stored.getUid()), {}, 1, 1, error), 1) << utf8(error);

        const auto line = [&](const std::string& key) { return "tyxuid = '" + key + "'"; };
        for (const auto& [key, kept, quantity] :
             {std::tuple{first, test.firstKept, test.firstQuantity}, {second, test.secondKept, test.secondQuantity}}) {
            SCOPED_TRACE(key);
            // Quantity 0 marks a line the screen removed; it has no row left for the checks below
            // to read.
            if (quantity == 0) {
                EXPECT_EQ(count("OrderDetail", line(key)), 0);
                continue;
            }
            // The two counts mirror each other: a kept line has the old stamp and not today's, a
            // rewritten one today's and not the old.
            EXPECT_EQ(count("OrderDetail", line(key) + " AND " + oldStamp), kept ? 1 : 0);
            EXPECT_EQ(count("OrderDetail", line(key) + " AND lastupdatedate = '" + today() + "'"), kept ? 0 : 1);
            // Whatever was written or left, the row holds what the screen saved.
            EXPECT_DOUBLE_EQ(std::stod(single("SELECT OrderQuantity FROM OrderDetail WHERE " + line(key))), quantity);
            // Tax at 5% of the price of 10 has to follow the quantity: 4 units give 2.00.
            EXPECT_DOUBLE_EQ(std::stod(single("SELECT Tax1Amount FROM OrderDetail WHERE " + line(key))),
                             quantity * 10 * 0.05);
            EXPECT_EQ(single("SELECT Name FROM OrderDetail WHERE " + line(key)), "Counted");
            EXPECT_DOUBLE_EQ(std::stod(single("SELECT AddOnsPricePerUnit FROM OrderDetail WHERE " + line(key))), 0);
            EXPECT_DOUBLE_EQ(std::stod(single("SELECT ProductCost FROM OrderDetail WHERE " + line(key))), test.cost);
        }
        // A line added on the screen is known by having neither of the two old keys.
        EXPECT_EQ(count("OrderDetail", "lastupdatedate = '" + today() + "' AND tyxuid NOT IN ('" + first + "', '" +
                                           second + "')"),
                  test.newLines);
        // The header is stamped by every save: it is what another station checks.
        EXPECT_EQ(count("OrderHeader", "updatedatetime LIKE '" + today() + "%'"), 1);

        // Saved again unchanged, nothing moves and no line is written.
        OrderRecord again;
        ASSERT_EQ(again.load(stored.getUid()), 1);
        const double stockBefore = stock("P1");
        const double balanceBefore = balance("C1");
        // The stamps are aged once more, so that any line the second save writes stands out
        // against the old value.
        exec("UPDATE OrderDetail SET updatedatetime = '20200101000000000', lastupdatedate = '20200101', "
             "lastupdatetime = '000000000'");
        ASSERT_EQ(rebuiltFromScreen(again).save(storedPayments(again.getUid()), {}, 1, 1, error), 1) << utf8(error);
        // Every line present must still have the old stamp, however many the case has left.
        EXPECT_EQ(count("OrderDetail", oldStamp), count("OrderDetail"));
        EXPECT_DOUBLE_EQ(stock("P1"), stockBefore);
        EXPECT_DOUBLE_EQ(balance("C1"), balanceBefore);
    }
}

TEST_F(OrderResaveTest, SeveralAccountPaymentsMoveTheBalanceByTheirSum)
{
    // The method has to be stored before the order, since a payment's PaymentMethodName is that of
    // the method for its type.
    PaymentMethodRecord account;
    account.Name = u"On Account";
    account.PaymentType = u"Account";
    tyxString error;
    ASSERT_EQ(account.save(error), 1) << utf8(error);
    auto onAccount = [](double amount) {
        PaymentData payment;
        payment.PaymentType = u"Account";
        payment.PaymentAmount = amount;
        return payment;
    };
    // Five units at 10.50 make the 52.50 that the payments are set against.
    OrderRecord order = simpleOrder(u"C1", 5);
    // Amounts that are no exact binary fractions, one of them given to a tenth of a cent.
    ASSERT_EQ(order.save({onAccount(10.1), onAccount(5.255), cashPayment(7.1), onAccount(0.35)}, {}, 1, 1, error), 1)
        << utf8(error);
    // 52.50 charged, 10.10 + 5.26 + 7.10 + 0.35 paid.
    EXPECT_DOUBLE_EQ(balance("C1"), 29.69);
    // Each payment is rounded to cents before it is added: 5.255 counts as 5.26, which gives 22.81
    // and leaves 29.69 on the balance. The row itself holds the rounded amount too.
    EXPECT_DOUBLE_EQ(std::stod(single("SELECT PaymentsTotal FROM OrderHeader")), 22.81);
    EXPECT_EQ(count("OrderPayment", "PaymentMethodName = 'On Account'"), 3);
    EXPECT_EQ(count("OrderPayment", "PaymentMethodName = 'House Cash' AND PaymentAmount = 7.1"), 1);
    EXPECT_EQ(count("OrderPayment", "PaymentAmount = 5.26"), 1);

    OrderRecord stored;
    ASSERT_EQ(stored.load(order.getUid()), 1);
    OrderRecord screen = rebuiltFromScreen(stored);
    // With a new customer both the charge and all four payments change sides, so C1 ends at 0 and
    // C2 takes over the same 29.69.
    screen.CustomerID = u"C2";
    ASSERT_EQ(screen.save(storedPayments(stored.getUid()), {}, 1, 1, error), 1) << utf8(error);
    EXPECT_DOUBLE_EQ(balance("C1"), 0);
    EXPECT_DOUBLE_EQ(balance("C2"), 29.69);
}

TEST_F(OrderResaveTest, TheValuesOfASaveAreBoundNeverWrittenIntoItsStatements)
{
    // The key holds a quote and a comment mark, so a statement with the key pasted into its text
    // would break or end early. It is passed as a parameter here for the same reason.
    ASSERT_EQ(database->executeSql(u"INSERT INTO Customer (tyxuid, Name, Balance) VALUES (?, 'Quoted', 0)",
                                   {tyxString(u"Cx'; --")}),
              1);
    OrderRecord order = simpleOrder(u"Cx'; --", 2);
    order.OrderNote = u"Note'); DELETE FROM Customer; --";
    order.lines[0].Name = u"Name' OR '1'='1";
    PaymentData card = cashPayment(21);
    card.PaymentReferenceNo = u"Ref'9876";
    tyxString error;
    const std::vector<std::string> first =
        statementsOf([&] { ASSERT_EQ(order.save({card}, {}, 1, 1, error), 1) << utf8(error); });
    OrderRecord stored;
    ASSERT_EQ(stored.load(order.getUid()), 1);
    const std::vector<std::string> again = statementsOf([&] {
        // The stored payments are read inside the recorded work, so the texts of those reads are
        // checked along with the save.
        ASSERT_EQ(rebuiltFromScreen(stored).save(storedPayments(stored.getUid()), {}, 1, 1, error), 1) << utf8(error);
    });
    // An empty recording would let the loops below pass without checking a single text.
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(again.empty());
    // Pieces of the customer key, note, line name, card reference, amount and SKU; none may turn
    // up in a statement of the first save or the second.
    for (const std::vector<std::string>* texts : {&first, &again})
        for (const std::string& text : *texts)
            for (const char* value : {"Cx", "Note'", "Name'", "Ref'", "9876", "21.00", "SKU1"})
                EXPECT_EQ(text.find(value), std::string::npos) << text;
    // The note comes back letter for letter, so its quote was neither cut off nor altered on the
    // way.
    EXPECT_EQ(single("SELECT OrderNote FROM OrderHeader"), "Note'); DELETE FROM Customer; --");
    // The two customers there before and the one added here: the DELETE in the note stayed plain
    // text.
    EXPECT_EQ(count("Customer"), 3);
    // 21 charged and 21 paid, so the balance was moved for a customer with such a key and came
    // back to 0.
    EXPECT_DOUBLE_EQ(std::stod(single("SELECT COALESCE(Balance, 0) FROM Customer WHERE Name = 'Quoted'")), 0);
}

} // namespace
