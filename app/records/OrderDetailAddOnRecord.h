#pragma once
#include "app/records/RecordTable.h"

// One priced extra chosen with an order line (a row of "OrderDetailAddOn"); quote lines
// use it too. Only the order save writes these rows, rewriting all of an order's add-ons
// each time; nothing refers to an add-on's own key.
class OrderDetailAddOnRecord : public RecordTable<OrderDetailAddOnRecord> {
public:
    OrderDetailAddOnRecord() { clear(); }
    static const Schema& schema();

    tyxString OrderID;
    // The key of the line's row.
    tyxString OrderDetailID;
    tyxString Description;
    // Per unit of the line.
    double Price = 0;
};
