#pragma once
#include "app/records/RecordTable.h"

// One return of a rented unit; every return adds a row. The rental history report reads
// the table with its own query, so the record has no load or finder of its own.
class ProductRentalHistoryRecord : public RecordTable<ProductRentalHistoryRecord> {
public:
    ProductRentalHistoryRecord() { clear(); }
    static const Schema& schema();

    int save(tyxString& error);

    tyxString SerialNumber;
    tyxString RentalDateTime;
    tyxString RentalReturnDateTime;
    tyxString RentedByCustomerID;
    double RentalLateFeeAmount = 0;
};
