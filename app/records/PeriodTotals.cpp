#include "app/records/PeriodTotals.h"

#include "app/records/ExpenseRecord.h"
#include "app/records/OrderPaymentRecord.h"
#include "app/records/RefundRecord.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/ReadOnlyCursor.h"

namespace {

// The statement's WHERE part: the date range, then the two optional filters.
tyxString conditions(const char16_t* dateColumn, const char16_t* keyColumn, const tyxString& key,
                     const char16_t* employeeColumn, const tyxString& employeeKey, SqlParameters& parameters,
                     const tyxString& from, const tyxString& to)
{
    tyxString where = u" WHERE ";
    where += dateColumn;
    where += u">=? AND ";
    where += dateColumn;
    where += u"<=?";
    parameters.emplace_back(from);
    parameters.emplace_back(to);
    if (!key.isEmpty()) {
        where += u" AND ";
        where += keyColumn;
        where += u"=?";
        parameters.emplace_back(key);
    }
    if (employeeKey.toInt64() > 0) {
        where += u" AND ";
        where += employeeColumn;
        where += u"=?";
        parameters.emplace_back(employeeKey);
    }
    return where;
}

// Runs the statement; on each row calls visit. False with the reason in error.
template <class Visit>
bool runQuery(const tyxString& sql, const SqlParameters& parameters, tyxString& error, Visit visit)
{
    IDatabase* db = theApplication().getDatabase();
    if (db == nullptr) {
        error = u"No database is open.";
        return false;
    }
    ReadOnlyCursor cursor;
    if (!cursor.execute(db->getNativeConnection(), db->getDatabaseType(), sql, parameters)) {
        error = cursor.getLastError();
        return false;
    }
    while (cursor.next())
        visit(cursor);
    const bool failed = cursor.hasFailed();
    if (failed)
        error = cursor.getLastError();
    cursor.close();
    return !failed;
}

bool singleTotal(const tyxString& sql, const SqlParameters& parameters, const char16_t* alias, double& total,
                 tyxString& error)
{
    total = 0;
    double read = 0;
    const bool ok = runQuery(sql, parameters, error, [&](ReadOnlyCursor& cursor) {
        read = cursor.getFieldValue(alias).toDouble();
    });
    if (ok)
        total = read;
    return ok;
}

} // namespace

bool getPaymentsByMethod(const tyxString& from, const tyxString& to, const tyxString& customerId,
                         const tyxString& employeeId, std::vector<tyxProperty>& out, tyxString& error)
{
    out.clear();
    SqlParameters parameters;
    tyxString sql = u"SELECT PaymentMethodName, sum(PaymentAmount) AS PaymentsTotal FROM ";
    sql += OrderPaymentRecord::getTableName();
    sql += conditions(u"PaymentDate", u"CustomerID", customerId, u"EmployeeID", employeeId, parameters, from, to);
    sql += u" GROUP BY PaymentMethodName";
    std::vector<tyxProperty> rows;
    const bool ok = runQuery(sql, parameters, error, [&](ReadOnlyCursor& cursor) {
        tyxProperty entry;
        entry.name = cursor.getFieldValue(u"PaymentMethodName");
        entry.doubleValue = cursor.getFieldValue(u"PaymentsTotal").toDouble();
        rows.push_back(entry);
    });
    if (ok)
        out = std::move(rows);
    return ok;
}

bool getRefundsTotal(const tyxString& from, const tyxString& to, const tyxString& customerId,
                     const tyxString& employeeId, double& total, tyxString& error)
{
    SqlParameters parameters;
    tyxString sql = u"SELECT sum(RefundAmount) AS RefundsTotal FROM ";
    sql += RefundRecord::getTableName();
    sql += conditions(u"RefundDate", u"CustomerID", customerId, u"EmployeeID", employeeId, parameters, from, to);
    return singleTotal(sql, parameters, u"RefundsTotal", total, error);
}

bool getExpensesTotal(const tyxString& from, const tyxString& to, const tyxString& paidToId,
                      const tyxString& paidById, double& total, tyxString& error)
{
    SqlParameters parameters;
    tyxString sql = u"SELECT sum(PaymentAmount) AS ExpensesTotal FROM ";
    sql += ExpenseRecord::getTableName();
    sql += conditions(u"lastupdatedate", u"PaidToID", paidToId, u"PaidByID", paidById, parameters, from, to);
    return singleTotal(sql, parameters, u"ExpensesTotal", total, error);
}
