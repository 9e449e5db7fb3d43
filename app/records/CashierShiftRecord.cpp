/*
 * Maps a cashier's shift to one wide table row, with the face values and counts of the money at
 * its start and at its end. The schema is put together in code because four arrays of the record
 * each become a run of numbered columns through addRun. clear prepares a new shift with the day,
 * the time and the face values, and findOpenShift looks up the signed-in employee's shift.
 */
#include "app/records/CashierShiftRecord.h"

#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"

#include <deque>

using Record = CashierShiftRecord;

namespace {

using Run = tyxString (Record::*)[Record::denominationCount];

// Columns prefix1suffix .. prefix12suffix bound to the elements of run.
void addRun(std::vector<Record::Column>& columns, const char16_t* prefix, const char16_t* suffix, Run run)
{
    // The columns keep pointers to their names; a deque never moves what it holds.
    static std::deque<tyxString> names;
    // The array counts from 0 and the columns from 1: for the prefix InDenomination and the suffix
    // Count, i = 0 gives InDenomination1Count and i = 11 gives InDenomination12Count.
    for (int i = 0; i < Record::denominationCount; ++i) {
        names.push_back(tyxString(prefix) + tyxString::fromInt(i + 1) + suffix);
        // The pointer is taken from the string inside the deque, as a temporary's text would be
        // gone after this statement. C++ has no member pointer to a single array element, so the
        // usual binding stays empty and textElement reaches the field instead.
        columns.push_back(Record::Column{names.back().c_str(), ColumnKind::Text, 10, std::monostate{}});
        // run and i are captured by value because the function is called after this loop has
        // ended.
        columns.back().textElement = [run, i](Record& record) -> tyxString& { return (record.*run)[i]; };
    }
}

} // namespace

const Record::Schema& Record::schema()
{
    // The lambda runs once, on the first call, so addRun is called four times in all and its name
    // list stays at 48 entries.
    static const Schema table = [] {
        Schema made{u"CashierShift", {}, {u"EntryDate", u"EmployeeID", u"IsCheckedOut"}, {u"EmployeeID"}};
        // The checked-out shifts of a period, without reading every checked-out shift.
        made.multiColumnIndexes.push_back({u"IsCheckedOut", u"EntryDate"});
        std::vector<Column>& columns = made.columns;
        columns.push_back(text(u"EntryDate", 10, &Record::EntryDate));
        columns.push_back(text(u"InDateTime", 20, &Record::InDateTime));
        columns.push_back(text(u"OutDateTime", 20, &Record::OutDateTime));
        columns.push_back(text(u"EmployeeID", 40, &Record::EmployeeID));
        columns.push_back(flagNumber(u"IsCheckedOut", 1, &Record::IsCheckedOut));
        addRun(columns, u"InDenomination", u"", &Record::InDenomination);
        addRun(columns, u"InDenomination", u"Count", &Record::InDenominationCount);
        columns.push_back(amount(u"InAdditionalAmount", &Record::InAdditionalAmount));
        addRun(columns, u"OutDenomination", u"", &Record::OutDenomination);
        addRun(columns, u"OutDenomination", u"Count", &Record::OutDenominationCount);
        columns.push_back(amount(u"OutAmountOther", &Record::OutAmountOther));
        columns.push_back(amount(u"OutAmountCreditCards", &Record::OutAmountCreditCards));
        columns.push_back(amount(u"OutAmountChecks", &Record::OutAmountChecks));
        columns.push_back(amount(u"OutAmountNonCash", &Record::OutAmountNonCash));
        columns.push_back(amount(u"OutCreditCardPayments", &Record::OutCreditCardPayments));
        columns.push_back(amount(u"OutOtherNonCashPayments", &Record::OutOtherNonCashPayments));
        columns.push_back(amount(u"OutCashPayments", &Record::OutCashPayments));
        columns.push_back(amount(u"OutCashRefunds", &Record::OutCashRefunds));
        columns.push_back(amount(u"OutCashPaidouts", &Record::OutCashPaidouts));
        columns.push_back(amount(u"OutTips", &Record::OutTips));
        columns.push_back(text(u"OutNote", 255, &Record::OutNote));
        return made;
    }();
    return table;
}

int Record::clear()
{
    clearColumns();
    static const char16_t* const faces[denominationCount] = {u"0.01", u"0.05", u"0.10",  u"0.25",
                                                             u"0.50", u"1.00", u"2.00",  u"5.00",
                                                             u"10.00", u"20.0", u"50.00", u"100.00"};
    // Day and time are taken when the record is cleared, not when it is saved.
    EntryDate = todayYYYYMMDD();
    InDateTime = nowStamp();
    IsCheckedOut = 1;
    // Both arrays get the same face at the same index, and the count arrays follow it: index 3 is
    // 0.25, stored in InDenomination4 with its number in InDenomination4Count. Reordering the
    // faces would change the meaning of counts already stored.
    for (int i = 0; i < denominationCount; ++i) {
        InDenomination[i] = faces[i];
        OutDenomination[i] = faces[i];
    }
    return 1;
}

int Record::save(tyxString& error)
{
    for (int i = 0; i < denominationCount; ++i) {
        // Trailing blanks are cut from the face values alone; the counts are written as they
        // stand.
        InDenomination[i].trimRight();
        OutDenomination[i].trimRight();
    }
    return saveRow(error);
}

int Record::findOpenShift()
{
    // Bound to the signed-in employee, so another cashier's open shift is not found.
    return findWhere({{u"EmployeeID", theApplication().getCurrentEmployeeId()}, {u"IsCheckedOut", u"Y", u"<>"}});
}
