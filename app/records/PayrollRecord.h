#pragma once
#include "app/records/RecordTable.h"

// One payment of an employee: gross and net pay and up to nine named deductions.
class PayrollRecord : public RecordTable<PayrollRecord> {
public:
    static constexpr int deductionCount = 9;

    // A deduction not filled has an empty name and 0.
    struct Deduction {
        tyxString Name;
        double Amount = 0;
    };

    PayrollRecord() { clear(); }
    static const Schema& schema();

    // EmployeeID is required as held: a single blank passes.
    int save(tyxString& error);
    using RecordTable::findByUid;
    using RecordTable::remove;

    tyxString EmployeeID;
    tyxString PaymentDate;
    tyxString ReferenceNumber;
    double GrossPay = 0;
    Deduction Deductions[deductionCount];
    double NetPay = 0;
};
