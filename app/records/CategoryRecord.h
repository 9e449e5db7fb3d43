#pragma once
#include "app/records/RecordTable.h"

// A category that groups products on the sale screen ("STOCK") or a restaurant modifier
// group ("MODIFIER"). Names are unique per type among active categories, ignoring case.
class CategoryRecord : public RecordTable<CategoryRecord> {
public:
    CategoryRecord() { clear(); }
    static const Schema& schema();

    int clear();
    int save(tyxString& error);
    using RecordTable::findByUid;
    int findByNameAndType(const tyxString& name, const tyxString& categoryType);
    using RecordTable::deactivate;

    tyxString CategoryType;
    tyxString Name;
    tyxColor BackgroundColor;
    tyxColor ForegroundColor;
    int SortOrder = 0;
};
