#pragma once
#include "app/records/RecordTable.h"

// A fuel grade sold, optionally a blend of two other grades. Rows are never deleted.
class FuelTypeRecord : public RecordTable<FuelTypeRecord> {
public:
    FuelTypeRecord() { clear(); }
    static const Schema& schema();

    // An empty Code takes the Name (in the record too).
    int save(tyxString& error);
    using RecordTable::findByUid;
    int findByName(const tyxString& name) { return findWhere({{u"Name", name}}); }
    using RecordTable::deactivate;

    tyxString Code;
    tyxString Name;
    int IsBlended = 0;
    tyxString Blend1ID;
    double Blend1Percent = 0;
    tyxString Blend2ID;
    double Blend2Percent = 0;
    tyxString FuelCategory;
};
