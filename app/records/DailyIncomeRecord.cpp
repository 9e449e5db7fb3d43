/*
 * Describes the DailyIncome table by tying each column name to the member that holds its value.
 */
#include "app/records/DailyIncomeRecord.h"

using Record = DailyIncomeRecord;

const Record::Schema& Record::schema()
{
    // Built on the first call and shared by all records afterwards, so the returned reference
    // stays valid until the program ends.
    static const Schema table{u"DailyIncome",
                              {
                                  text(u"CurrencyTypeID", 40, &Record::CurrencyTypeID),
                                  text(u"EntryDate", 10, &Record::EntryDate),
                                  amount(u"Amount", &Record::Amount),
                              },
                              {u"CurrencyTypeID", u"EntryDate"}};
    return table;
}
