#pragma once
#include "app/records/RecordTable.h"

#include <vector>

// One priced extra chosen with an order line (a row of "OrderDetailAddOn"); quote lines
// use it too. Only the order save writes these rows, rewriting all of an order's add-ons
// each time; nothing refers to an add-on's own key.
class OrderDetailAddOnRecord : public RecordTable<OrderDetailAddOnRecord> {
public:
    OrderDetailAddOnRecord() { clear(); }
    static const Schema& schema();
    // The order's add-ons in the order they were stored, with one statement; false when
    // they cannot be read.
    static bool listForOrder(const tyxString& orderId, std::vector<OrderDetailAddOnRecord>& out);

    tyxString OrderID;
    // The key of the line's row.
    tyxString OrderDetailID;
    tyxString Description;
    // Per unit of the line.
    double Price = 0;
};
