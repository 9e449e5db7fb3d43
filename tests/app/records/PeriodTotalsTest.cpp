#include "app/records/ExpenseRecord.h"
#include "app/records/OrderPaymentRecord.h"
#include "app/records/PeriodTotals.h"
#include "app/records/RefundRecord.h"

#include "RecordsFixture.h"

#include <cstdlib>

namespace {

class PeriodTotals : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        if (HasFatalFailure())
            return;
        // Its rows hold dates longer than their columns and its figures SQLite's printf.
        SQLITE_ONLY();
        createTables<OrderPaymentRecord, RefundRecord, ExpenseRecord>();
        // Day before, start day (early and late), later day; two employees, two customers.
        exec("INSERT INTO OrderPayment (tyxuid, PaymentMethodName, PaymentAmount, PaymentDate, CustomerID, EmployeeID)"
             " VALUES ('P1','Cash',5,'20240104235959000','C1','7'),"
             " ('P2','Cash',100,'20240105080000000','C1','7'),"
             " ('P3','cash',35,'20240105','C2','7'),"
             " ('P4','Visa',20.5,'20240106120000000','C2','7'),"
             " ('P5','Cash',1000,'20240105090000000','C1','8'),"
             " ('P6','Visa',0.25,'20240107','C1','7')");
        exec("INSERT INTO Refund (tyxuid, RefundAmount, RefundDate, CustomerID, EmployeeID)"
             " VALUES ('R1',3,'20240104','C1','7'), ('R2',10,'20240105','C1','7'),"
             " ('R3',2.5,'20240106','C2','7'), ('R4',40,'20240105','C2','8')");
        exec("INSERT INTO Expense (tyxuid, PaymentAmount, PaymentDate, lastupdatedate, PaidToID, PaidByID)"
             " VALUES ('X1',1,'20240105','20240104120000000','S1','7'),"
             " ('X2',4,'20240101','20240105120000000','S1','7'),"
             " ('X3',6,'20240105','20240106','S2','7'), ('X4',50,'20240105','20240105','S1','8')");
    }

    std::string methods(const tyxString& from, const tyxString& customer, const tyxString& employee)
    {
        std::vector<tyxProperty> out;
        tyxString error;
        EXPECT_TRUE(getPaymentsByMethod(from, u"22001231235959999", customer, employee, out, error)) << utf8(error);
        std::string text;
        for (const tyxProperty& entry : out)
            text += utf8(entry.name) + "=" + std::to_string(entry.doubleValue).substr(0, 6) + ";";
        return text;
    }
};

TEST_F(PeriodTotals, FiguresMatchPlainSelects)
{
    const tyxString open = u"22001231235959999";
    struct {
        const char16_t* from;
        const char16_t* customer;
        const char16_t* employee;
        const char* paymentWhere;
        const char* refundWhere;
        const char* expenseWhere;
    } cases[] = {
        // The start day's rows count from the 8-character date on, the day before's do not.
        {u"20240105", u"", u"7", "PaymentDate>='20240105' AND EmployeeID='7'", "RefundDate>='20240105' AND EmployeeID='7'",
         "lastupdatedate>='20240105' AND PaidByID='7'"},
        // The administrator's key, an empty key and a non-number count every employee.
        {u"20240105", u"", u"0", "PaymentDate>='20240105'", "RefundDate>='20240105'", "lastupdatedate>='20240105'"},
        {u"20240105", u"", u"", "PaymentDate>='20240105'", "RefundDate>='20240105'", "lastupdatedate>='20240105'"},
        {u"20240105", u"", u"abc", "PaymentDate>='20240105'", "RefundDate>='20240105'", "lastupdatedate>='20240105'"},
        {u"20240105", u"C1", u"7", "PaymentDate>='20240105' AND CustomerID='C1' AND EmployeeID='7'",
         "RefundDate>='20240105' AND CustomerID='C1' AND EmployeeID='7'",
         "lastupdatedate>='20240105' AND PaidToID='C1' AND PaidByID='7'"},
        {u"20000101", u"", u"", "1=1", "1=1", "1=1"},
        {u"20240108", u"", u"7", "0", "0", "0"},
    };
    for (const auto& c : cases) {
        const std::string name = utf8(c.from) + " " + utf8(c.customer) + " " + utf8(c.employee);
        double refunds = -1, expenses = -1;
        tyxString error;
        ASSERT_TRUE(getRefundsTotal(c.from, open, c.customer, c.employee, refunds, error)) << utf8(error);
        ASSERT_TRUE(getExpensesTotal(c.from, open, c.customer, c.employee, expenses, error)) << utf8(error);
        EXPECT_DOUBLE_EQ(refunds, std::atof(single(std::string("SELECT coalesce(sum(RefundAmount),0) FROM Refund WHERE ")
                                                   + c.refundWhere).c_str()))
            << name;
        EXPECT_DOUBLE_EQ(expenses, std::atof(single(std::string("SELECT coalesce(sum(PaymentAmount),0) FROM Expense "
                                                                "WHERE ") + c.expenseWhere).c_str()))
            << name;
        std::string expected;
        for (const std::string& row : rows(std::string("SELECT PaymentMethodName || '=' || substr(printf('%f', "
                                                       "sum(PaymentAmount)),1,6) || ';' FROM OrderPayment WHERE ")
                                           + c.paymentWhere + " GROUP BY PaymentMethodName"))
            expected += row;
        EXPECT_EQ(methods(c.from, c.customer, c.employee), expected) << name;
    }
    EXPECT_EQ(methods(u"20240105", u"", u"7"), "Cash=100.00;Visa=20.750;cash=35.000;")
        << "methods differing in letter case stay apart; the caller matches them";
}

TEST_F(PeriodTotals, FailingQueriesReportTheDatabaseText)
{
    exec("DROP TABLE Refund");
    exec("DROP TABLE Expense");
    exec("DROP TABLE OrderPayment");
    double total = 7;
    tyxString error;
    EXPECT_FALSE(getRefundsTotal(u"20240105", u"22001231235959999", u"", u"7", total, error));
    EXPECT_EQ(total, 0);
    EXPECT_NE(utf8(error).find("Refund"), std::string::npos) << utf8(error);
    error = u"";
    EXPECT_FALSE(getExpensesTotal(u"20240105", u"22001231235959999", u"", u"7", total, error));
    EXPECT_FALSE(error.isEmpty());
    std::vector<tyxProperty> out(2);
    error = u"";
    EXPECT_FALSE(getPaymentsByMethod(u"20240105", u"22001231235959999", u"", u"7", out, error));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(error.isEmpty());

    theApplication().setDatabase(nullptr, false);
    EXPECT_FALSE(getRefundsTotal(u"20240105", u"22001231235959999", u"", u"7", total, error));
    EXPECT_EQ(utf8(error), "No database is open.");
}

TEST_F(PeriodTotals, KeysAreBoundNotPasted)
{
    double total = -1;
    tyxString error;
    ASSERT_TRUE(getRefundsTotal(u"20240105", u"22001231235959999", u"C1' OR '1'='1", u"7", total, error))
        << utf8(error);
    EXPECT_EQ(total, 0);
}

} // namespace
