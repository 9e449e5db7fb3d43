#pragma once
#include "app/records/RecordTable.h"

// One sellable item of the catalogue: a stock product, a service or a rental item.
//
// Its stock count CurrentInventory moves only through adjustInventory (stock movements,
// received stock), the inventory rebuild and adjustments: a save of a stored product never
// writes the count back, so a sale between loading and saving the record is kept. The
// insert of a new product writes its opening count. SortOrder is set only by the
// rearranging of a category's items and is never written by save.
class ProductRecord : public RecordTable<ProductRecord> {
public:
    ProductRecord() { clear(); }
    static const Schema& schema();

    // Sku, name and category are required; the SKU is unique among active products,
    // letter case ignored.
    int save(tyxString& error);
    using RecordTable::findByUid;
    int findBySku(const tyxString& sku) { return findWhere({{u"Sku", sku}}); }
    // The active product with that SKU (letter case ignored) when no other has it too: 1
    // with it loaded. 0 when none or several do, or they cannot be read; matches (when
    // given) then tells 0, or how many have it.
    int findOnlyBySku(const tyxString& sku, int* matches = nullptr) { return findOnlyWhere({{u"Sku", sku}}, matches); }
    int findByImportedProductID(const tyxString& key) { return findWhere({{u"ImportedProductID", key}}); }
    int findByName(const tyxString& name) { return findWhere({{u"Name", name}}); }
    // Changes the SKU of the product whose key and present SKU are given; a new SKU that
    // another active product has is refused.
    static int renameSku(const tyxString& productId, const tyxString& oldSku, const tyxString& newSku,
                         tyxString& error);
    // The one stock movement: a signed whole quantity, positive in and negative out. With
    // a serial number it sets that unit's in-stock flag and leaves the count alone; without
    // one it adds the quantity to CurrentInventory inside one statement. A quantity of 0
    // changes nothing. A refused statement gives 0 with the database's text.
    static int adjustInventory(const tyxString& productId, const tyxString& serialNumber, int quantity,
                               tyxString& error);

    tyxString ImportedProductID;
    tyxString Sku;
    bool IsSerialized = false;
    tyxString CategoryID;
    tyxString DepartmentID;
    bool IsServiceProduct = false;
    bool IsRentalProduct = false;
    bool IsCombo = false;
    bool IsTaxExempt = false;
    bool VATIncluded = false;
    // Percent, 0 to 100; a stored value outside loads as 0.
    double CommissionRate = 0;
    double VATAmount = 0;
    double ProductCost = 0;
    double Price = 0;
    double WholesalePrice = 0;
    double ReturnPrice = 0;
    double InitialInventory = 0;
    // As loaded; written only when a new product is inserted.
    double CurrentInventory = 0;
    double MinimumInventory = 0;
    double MaximumInventory = 0;
    double ReorderLevel = 0;
    tyxString Name;
    tyxString ManufacturerSku;
    tyxString Size;
    tyxString Color;
    tyxString Make;
    tyxString Weight;
    tyxString Style;
    tyxString ReleaseDate;
    tyxColor BackgroundColor;
    tyxColor ForegroundColor;
    tyxString ProductAddOn;
    tyxString Picture;
    bool IsConsignment = false;
    int SortOrder = 0;
    int RentalDurationLength = 0;
    tyxString RentalDurationPeriod;

private:
    friend class RecordTable<ProductRecord>;
    void afterLoad();
};

// The stock movement that record saves call: nothing for an empty product key or a
// quantity of 0. Returns 1, also when no row matches; 0 when the database refused the
// statement (its text stays in the database's last error), which must fail the save that
// moved it.
int adjustProductStock(const tyxString& productId, const tyxString& serialNumber, int quantity);
