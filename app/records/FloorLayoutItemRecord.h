#pragma once
#include "app/records/RecordTable.h"

// One tile of the restaurant floor plan (a table, usually): caption, picture, colours, its
// place in the floor grid, and the table's state (status, guests, the open order).
class FloorLayoutItemRecord : public RecordTable<FloorLayoutItemRecord> {
public:
    FloorLayoutItemRecord() { clear(); }
    static const Schema& schema();

    // White tile, black text, row and column 1, spans of 1, status "Available".
    int clear();
    int save(tyxString& error);
    using RecordTable::findByUid;
    // The active tile holding that order.
    int findByOrderID(const tyxString& orderId) { return findWhere({{u"OrderID", orderId}}); }
    using RecordTable::deactivate;

    tyxString Name;
    tyxString ActionName;
    tyxString ImagePath;
    tyxColor BackgroundColor;
    tyxColor ForegroundColor;
    int StartRow = 0;
    int StartColumn = 0;
    int RowSpan = 0;
    int ColumnSpan = 0;
    tyxString Status;
    int GuestCount = 0;
    tyxString GuestName;
    tyxString OrderID;
};
