#pragma once
#include "app/records/RecordTable.h"

#include <vector>

// One ingredient or component of a product's cost break-down; the costing report sums
// Cost per product. A description appears once per product, letter case ignored.
class ProductCostingRecord : public RecordTable<ProductCostingRecord> {
public:
    ProductCostingRecord() { clear(); }
    static const Schema& schema();

    int save(tyxString& error);
    int findByProductAndDescription(const tyxString& productId, const tyxString& description)
    {
        return findWhere({{u"ProductID", productId}, {u"Description", description}});
    }
    using RecordTable::findByUid;
    using RecordTable::remove;
    // The active lines of a product, the one updated last first; false when they cannot be
    // read.
    static bool listOfProduct(const tyxString& productId, std::vector<ProductCostingRecord>& out)
    {
        return listWhere({{u"ProductID", productId}}, out);
    }

    tyxString ProductID;
    tyxString Description;
    double Quantity = 0;
    double Cost = 0;
};
