/*
 * Maps paid-out expenses to a table and accepts a row only with a payment type and a positive
 * amount. The payee, payer, invoice and date are optional as far as this class is concerned, so a
 * caller that needs them has to check them itself.
 */
#include "app/records/ExpenseRecord.h"

#include "app/records/RecordChecks.h"

using Record = ExpenseRecord;

const Record::Schema& Record::schema()
{
    static const Schema table{u"Expense",
                              {
                                  text(u"PaidToID", 40, &Record::PaidToID),
                                  text(u"PaidToName", 40, &Record::PaidToName),
                                  text(u"InvoiceNo", 40, &Record::InvoiceNo),
                                  text(u"PaidByID", 40, &Record::PaidByID),
                                  text(u"PaymentType", 40, &Record::PaymentType),
                                  text(u"PaymentDate", 10, &Record::PaymentDate),
                                  text(u"PaymentNumber", 25, &Record::PaymentNumber),
                                  text(u"Description", 50, &Record::Description),
                                  amount(u"PaymentAmount", &Record::PaymentAmount),
                              },
                              // PaymentDate: the daily summary lists a day's paid-outs by it.
                              {u"PaidToID", u"PaidToName", u"InvoiceNo", u"PaymentDate"}};
    return table;
}

int Record::save(tyxString& error)
{
    if (!requireTrimmed(PaymentType, u"Payment type is not set", error))
        return 0;
    // Written as a negated "greater than" so that a NaN is refused too, which a test for "<= 0"
    // would let through. An amount of 0.01 passes; 0 and -5 both give this message, so a refund
    // cannot be entered as a negative expense.
    if (!(PaymentAmount > 0)) {
        error = u"Payment amount is not set";
        return 0;
    }
    return saveRow(error);
}
