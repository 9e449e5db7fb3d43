/*
 * Maps a cash tip to its table; save checks the tipped employee, then the amount, and fills in the
 * reporter just before the row is written.
 */
#include "app/records/CashTipRecord.h"

#include "app/records/RecordChecks.h"
#include "framework/core/tyxApplication.h"

using Record = CashTipRecord;

const Record::Schema& Record::schema()
{
    static const Schema table{u"CashTip",
                              {
                                  text(u"ReportedByID", 40, &Record::ReportedByID),
                                  text(u"TippedEmployeeID", 40, &Record::TippedEmployeeID),
                                  text(u"ReportedDate", 10, &Record::ReportedDate),
                                  amount(u"Amount", &Record::Amount),
                              },
                              {u"TippedEmployeeID", u"ReportedDate"}};
    return table;
}

int Record::save(tyxString& error)
{
    if (!requireTrimmed(TippedEmployeeID, u"Tipped Employee ID is not set", error))
        return 0;
    // Written as a negation so that NaN is refused along with 0 and negative amounts: a test for
    // Amount <= 0 is false for NaN and would let it pass.
    if (!(Amount > 0)) {
        error = u"Amount is not set";
        return 0;
    }
    // Overwrites whatever the caller put there, but not when a check above has refused the save.
    ReportedByID = theApplication().getCurrentEmployeeId();
    return saveRow(error);
}
