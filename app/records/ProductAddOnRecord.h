#pragma once
#include "app/records/RecordTable.h"

#include <vector>

// One selection of one group of an add-on set: the set's name, the group's name, the
// selection's name, description and price, the group's multi-selection flag (repeated on
// every row of the group) and the selection's default flag. A product names the set it
// offers in its ProductAddOn column.
class ProductAddOnRecord : public RecordTable<ProductAddOnRecord> {
public:
    ProductAddOnRecord() { clear(); }
    static const Schema& schema();

    int save(tyxString& error);
    using RecordTable::findByUid;
    // The first active row of that group of the set.
    int findByNameAndGroup(const tyxString& addOnName, const tyxString& groupName)
    {
        return findWhere({{u"ProductAddOnName", addOnName}, {u"GroupName", groupName}});
    }
    using RecordTable::deactivate;
    // Deactivates every row of the group; 0 and nothing changed when a name is blank.
    static int deactivateGroup(const tyxString& addOnName, const tyxString& groupName);
    // Renames the group on every row (inactive ones too) and sets its multi-selection flag;
    // a name another group already uses merges the two. 0 when a name is blank.
    static int renameGroup(const tyxString& addOnName, const tyxString& oldGroupName, const tyxString& newGroupName,
                           int isMultiSelect);
    // The distinct non-empty set names over every row, active or not, in the database's
    // order; empty when the table cannot be read. The second form appends to out.
    static std::vector<tyxString> listAddOnNames();
    static void listAddOnNames(std::vector<tyxString>& out);
    // The active rows of the set (its name compared ignoring case), ordered by orderColumn
    // ascending (empty: the one updated last first). False when they cannot be read.
    static bool listSet(const tyxString& addOnName, std::vector<ProductAddOnRecord>& out,
                        const tyxString& orderColumn = tyxString());

    struct PriceChange {
        tyxString key;
        double price = 0;
    };
    // Stores each selection's price whose cents differ from the stored ones, all in one
    // transaction; a key no active row has is passed over. 0 with the database's text in
    // error when a write fails, and then nothing is stored.
    static int savePrices(const std::vector<PriceChange>& prices, tyxString& error);
    // A price as whole cents, halves away from zero, as the column stores it.
    static long long cents(double price);

    tyxString ProductAddOnName;
    tyxString GroupName;
    tyxString AddOnName;
    tyxString AddOnDescription;
    double AddOnPrice = 0;
    int IsMultiSelect = 0;
    int IsDefaultSelection = 0;
};
