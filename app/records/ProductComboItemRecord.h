#pragma once
#include "app/records/RecordTable.h"

// The member items of a combo product. The class names and creates the table; the
// combo-items screen reads and writes the rows through recordsets.
class ProductComboItemRecord : public RecordTable<ProductComboItemRecord> {
public:
    static const Schema& schema();
};
