#pragma once
#include "app/records/RecordTable.h"

// One cashier shift: the cash counted at its start (In), the counts and totals taken at
// its close (Out), who works it and whether it is closed. Face values and counts are texts;
// the period totals multiply them in the database. Rows are never deleted.
class CashierShiftRecord : public RecordTable<CashierShiftRecord> {
public:
    static constexpr int denominationCount = 12;

    CashierShiftRecord() { clear(); }
    static const Schema& schema();

    // EntryDate today, InDateTime now, IsCheckedOut true, the twelve default face values in
    // both runs.
    int clear();
    // No validation. Face values lose their trailing blanks (in the record too): the
    // screens hand them with the blanks of their captions, which would overrun the column.
    int save(tyxString& error);
    // The logged-in employee's shift whose IsCheckedOut is not "Y" (ignoring case; an empty
    // or missing flag counts as open).
    int findOpenShift();

    tyxString EntryDate;
    tyxString InDateTime;
    tyxString OutDateTime;
    tyxString EmployeeID;
    int IsCheckedOut = 0;
    tyxString InDenomination[denominationCount];
    tyxString InDenominationCount[denominationCount];
    double InAdditionalAmount = 0;
    tyxString OutDenomination[denominationCount];
    tyxString OutDenominationCount[denominationCount];
    double OutAmountOther = 0;
    double OutAmountCreditCards = 0;
    double OutAmountChecks = 0;
    double OutAmountNonCash = 0;
    double OutCreditCardPayments = 0;
    double OutOtherNonCashPayments = 0;
    double OutCashPayments = 0;
    double OutCashRefunds = 0;
    double OutCashPaidouts = 0;
    double OutTips = 0;
    tyxString OutNote;
};
