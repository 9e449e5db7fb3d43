#pragma once
#include "app/records/ProductPartRecord.h"
#include "app/records/ProductRecord.h"
#include "framework/core/tyxString.h"

class tyxComponent;

// What a cashier typed, turned into a product and a serial-numbered product into one of
// its units, asking only when the answer is not unique. Neither writes anything; both may
// open a chooser modally over parent.

// The active product whose SKU is sku, else the one whose SKU contains sku (or, with no
// SKU, whose name contains name; letter case ignored): 1 with it in product. An exact SKU
// or one match is taken at once, several open a chooser. 0 otherwise; cancelled is 1 when the user cancelled the chooser or the product
// was refused with a message ("Invalid product setup": serialized without an active
// unit), 0 when nothing matched (the caller reports the miss).
int findProductBySkuOrName(tyxComponent* parent, const tyxString& sku, const tyxString& name,
                           ProductRecord& product, int& cancelled);

// The unit of productId to sell or take back: 1 with the unit in part, or with part
// cleared when the product has no units; one unit is taken without asking whatever its
// stock flag, several open the chooser (in-stock units only with inStockOnly). 0 when no
// unit was settled: cancelled 1 when the user cancelled the chooser, 0 when the picked
// unit is not one of this product's.
int chooseProductPart(tyxComponent* parent, const tyxString& productId, ProductPartRecord& part, int& cancelled,
                      int inStockOnly);
