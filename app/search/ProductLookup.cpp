#include "app/search/ProductLookup.h"

#include "app/records/RecordsetHandle.h"
#include "app/search/ProductPartSearchDialog.h"
#include "app/search/ProductPartialNameSearchDialog.h"
#include "app/search/ProductPartialSkuSearchDialog.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/ui/MessageBoxes.h"

#include <cstdint>
#include <memory>

namespace {

// Opens a recordset on table with one filter (active rows only, newest change first):
// the row count, and the value of column in the first row when wanted. 0 rows when the
// set cannot be opened.
std::int64_t countMatches(const tyxString& table, const tyxString& column, const tyxString& operatorText,
                          const tyxString& value, const tyxString& readColumn, tyxString* firstValue)
{
    IDatabase* db = theApplication().getDatabase();
    if (db == nullptr)
        return 0;
    RecordsetHandle handle(db);
    std::int64_t count = 0;
    if (!handle.isValid() || !db->RecordsetAddFilterColumn(handle.get(), column, operatorText, value)
        || !db->RecordsetOpen(handle.get(), table, tyxString(), 1) || !db->RecordsetGetRecordCount(handle.get(), count))
        return 0;
    if (count > 0 && firstValue != nullptr && db->RecordsetMoveFirst(handle.get()))
        db->RecordsetGetFieldValue(handle.get(), readColumn, *firstValue);
    return count;
}

} // namespace

int findProductBySkuOrName(tyxComponent* parent, const tyxString& sku, const tyxString& name,
                           ProductRecord& product, int& cancelled)
{
    cancelled = 0;
    if (sku.isEmpty() && name.isEmpty())
        return 0;
    const bool bySku = !sku.isEmpty();
    // A SKU typed whole is the usual case: one equality read through the SKU index settles
    // it, and the scan for SKUs containing it runs only when no active product has it
    // exactly (or, against the rule, several do: the cashier then chooses as before).
    std::int64_t count = 0;
    if (bySku && product.findOnlyBySku(sku) == 1)
        count = 1;
    if (count == 0) {
        // The first match is loaded by its own key: by its SKU, a product without one
        // (found by name) or one sharing its SKU with another would load some other product.
        tyxString firstKey;
        count = countMatches(u"Product", bySku ? tyxString(u"Sku") : tyxString(u"Name"), u"CONTAINS",
                             bySku ? sku : name, u"tyxuid", &firstKey);
        if (count > 0)
            product.findByUid(firstKey);
    }
    if (count == 0)
        return 0;
    if (count > 1) {
        std::unique_ptr<SearchDialog> chooser;
        if (bySku)
            chooser = std::make_unique<ProductPartialSkuSearchDialog>(sku);
        else
            chooser = std::make_unique<ProductPartialNameSearchDialog>(name);
        chooser->showModal(parent);
        tyxString key, display;
        if (!chooser->getSelection(key, display)) {
            cancelled = 1;
            return 0;
        }
        if (!product.findByUid(key))
            return 0;
    }
    if (!product.IsSerialized)
        return 1;
    if (countMatches(u"ProductPart", u"ProductID", u"=", product.tyxuid, tyxString(), nullptr) > 0)
        return 1;
    errorBox(parent,
             tyxString(u"The product [") + product.Name
                 + u"] was setup as serialized, but NO parts were added. To fix this problem, either mark the "
                   u"product as Non-serialized, or add at least 1 part to this product under product setup.",
             u"Invalid product setup");
    cancelled = 1;
    return 0;
}

int chooseProductPart(tyxComponent* parent, const tyxString& productId, ProductPartRecord& part, int& cancelled,
                      int inStockOnly)
{
    cancelled = 0;
    part.clear();
    tyxString serial;
    const std::int64_t count = countMatches(u"ProductPart", u"ProductID", u"=", productId, u"SerialNumber", &serial);
    if (count == 0)
        return 1;
    if (count == 1)
        return part.findByProductAndSerial(productId, serial);
    ProductPartSearchDialog chooser(productId, inStockOnly);
    chooser.showModal(parent);
    tyxString picked, display;
    if (!chooser.getSelection(picked, display)) {
        cancelled = 1;
        return 0;
    }
    return part.findByProductAndSerial(productId, picked);
}
