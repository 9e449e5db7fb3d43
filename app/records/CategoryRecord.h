#pragma once
#include "app/records/RecordTable.h"

#include <vector>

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

    // The active categories of a type by SortOrder; false when they cannot be read.
    static bool listOfType(const tyxString& categoryType, std::vector<CategoryRecord>& out)
    {
        return listWhere({{u"CategoryType", categoryType}}, out, u"SortOrder");
    }
    static bool hasActiveProducts(const tyxString& key);
    // Key and name of the active products of a category (every product for an empty key),
    // by SortOrder; false, with the database's last error, when they cannot be read.
    struct Item {
        tyxString key;
        tyxString name;
    };
    static bool listProducts(const tyxString& key, std::vector<Item>& out);

    // The writes of the category screen, each in one transaction (its own, or joining one
    // open): all of it is stored or none, and error holds the reason of a failure.
    //
    // Deactivates the category; with a replacement key, first moves every product of it
    // (inactive ones too) to the replacement. A refused move gives
    // productsNotMovedMessage().
    static int deleteMovingProducts(const tyxString& key, const tyxString& replacementKey, tyxString& error);
    static const char16_t* productsNotMovedMessage();
    // SortOrder 1, 2, 3 ... in the order of keys, for categories and for products.
    static int renumber(const std::vector<tyxString>& categoryKeys, tyxString& error);
    static int renumberProducts(const std::vector<tyxString>& productKeys, tyxString& error);

    tyxString CategoryType;
    tyxString Name;
    tyxColor BackgroundColor;
    tyxColor ForegroundColor;
    int SortOrder = 0;
};
