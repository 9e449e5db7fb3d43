/*
 * Maps a payroll payment to its table, with the deductions spread over numbered column pairs. The
 * schema is built once, on first use, by a loop over the deduction slots, and save only demands an
 * employee before writing the row.
 */
#include "app/records/PayrollRecord.h"

#include <deque>

using Record = PayrollRecord;

const Record::Schema& Record::schema()
{
    static const Schema table = [] {
        Schema made{u"PayrollRecord", {}, {u"PaymentDate", u"EmployeeID", u"ReferenceNumber"}};
        std::vector<Column>& columns = made.columns;
        columns.push_back(text(u"EmployeeID", 40, &Record::EmployeeID));
        columns.push_back(text(u"PaymentDate", 10, &Record::PaymentDate));
        columns.push_back(text(u"ReferenceNumber", 30, &Record::ReferenceNumber));
        columns.push_back(amount(u"GrossPay", &Record::GrossPay));
        columns.push_back(amount(u"NetPay", &Record::NetPay));
        // The columns keep pointers to their names; a deque never moves what it holds.
        static std::deque<tyxString> names;
        // Columns count from 1 and the array from 0: i = 0 gives Deduction1Name and
        // Deduction1Amount for Deductions[0], i = 8 the ninth pair.
        for (int i = 0; i < deductionCount; ++i) {
            const tyxString prefix = u"Deduction" + tyxString::fromInt(i + 1);
            names.push_back(prefix + u"Name");
            // The lambda captures i by value, since it is called long after the loop has ended.
            columns.push_back(textElement(names.back().c_str(), 30,
                                          [i](Record& record) -> tyxString& { return record.Deductions[i].Name; }));
            names.push_back(prefix + u"Amount");
            columns.push_back(amountElement(names.back().c_str(),
                                            [i](Record& record) -> double& { return record.Deductions[i].Amount; }));
        }
        return made;
    }();
    return table;
}

int Record::save(tyxString& error)
{
    if (!requireText(EmployeeID, u"EmployeeID is not set", error))
        return 0;
    return saveRow(error);
}
