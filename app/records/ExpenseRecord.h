#pragma once
#include "app/records/RecordTable.h"

// One paid-out or expense: who was paid, who paid, how, when, the references and the amount.
class ExpenseRecord : public RecordTable<ExpenseRecord> {
public:
    ExpenseRecord() { clear(); }
    static const Schema& schema();

    int save(tyxString& error);
    using RecordTable::findByUid;
    using RecordTable::remove;

    tyxString PaidToID;
    tyxString PaidToName;
    tyxString PaidByID;
    tyxString PaymentType;
    tyxString PaymentDate;
    tyxString PaymentNumber;
    tyxString Description;
    tyxString InvoiceNo;
    double PaymentAmount = 0;
};
