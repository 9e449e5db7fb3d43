#pragma once
#include "app/records/RecordTable.h"

// One product (or serialized unit) handed over in one shipment of an order (a row of
// "OrderFullfilment", spelled so). The row is the shipment's history only: stock follows
// the order lines' ShippedQuantity through the order save, so a shipment moves stock
// once. The fulfilment screen saves its rows and the order in one transaction of its own.
class OrderFullfilmentRecord : public RecordTable<OrderFullfilmentRecord> {
public:
    OrderFullfilmentRecord() { clear(); }
    static const Schema& schema();

    // Stamps the current user as EmployeeID. Opens no transaction.
    int save(tyxString& error);

    tyxString CustomerID;
    tyxString EmployeeID;
    tyxString OrderID;
    tyxString ProductID;
    tyxString SerialNumber;
    double Quantity = 0;
};
