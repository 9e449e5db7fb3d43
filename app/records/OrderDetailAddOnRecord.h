#pragma once
#include "framework/core/tyxString.h"

class IDatabase;

// One priced extra chosen with an order line (a row of "OrderDetailAddOn"); quote lines
// use it too. Only the order save writes these rows, rewriting all of an order's add-ons
// each time; nothing refers to an add-on's own key.
class OrderDetailAddOnRecord {
public:
    OrderDetailAddOnRecord() = default;

    static tyxString getTableName() { return u"OrderDetailAddOn"; }
    static int createTable(IDatabase* database);
    // Reads the current row of an open recordset; returns 1.
    int load(int handle);

    tyxString getUid() const { return tyxuid; }
    tyxString getNativeId() const { return NativeID; }

    tyxString tyxuid;
    tyxString NativeID;
    tyxString OrderID;
    // The key of the line's row.
    tyxString OrderDetailID;
    tyxString Description;
    // Per unit of the line.
    double Price = 0;
};
