#include "app/sales/SaleHooks.h"

#include "app/records/ProductRecord.h"
#include "framework/core/tyxApplication.h"

SaleHooks& saleHooks()
{
    static SaleHooks hooks;
    return hooks;
}

bool saleChooseAddOns(tyxComponent* parent, const tyxString& addOnText, std::vector<SaleAddOn>& chosen)
{
    chosen.clear();
    if (!saleHooks().chooseAddOns)
        return true;
    return saleHooks().chooseAddOns(parent, addOnText, chosen);
}

int saleFindProduct(tyxComponent* parent, const tyxString& sku, const tyxString& name, ProductRecord& product,
                    bool& cancelled)
{
    cancelled = false;
    if (saleHooks().findProduct)
        return saleHooks().findProduct(parent, sku, name, product, cancelled);
    ProductRecord found;
    const int result = !sku.isEmpty() ? found.findBySku(sku) : found.findByName(name);
    if (result != 1 || (sku.isEmpty() && name.isEmpty()))
        return 0;
    product = found;
    return 1;
}

int saleChoosePart(tyxComponent* parent, const tyxString& productKey, tyxString& serial, bool& cancelled)
{
    cancelled = false;
    serial = tyxString();
    if (!saleHooks().choosePart)
        return 0;
    return saleHooks().choosePart(parent, productKey, serial, cancelled);
}

int saleCheckRental(tyxComponent* parent, int isRental, const tyxString& productKey, const tyxString& serial,
                    const tyxString& customerId, tyxString& warning)
{
    if (saleHooks().checkRental)
        return saleHooks().checkRental(parent, isRental, productKey, serial, customerId, warning);
    warning = tyxString();
    if (isRental == 0)
        return 1;
    tyxString walkIn;
    theApplication().getWalkInCustomerId(walkIn);
    if (!customerId.isEmpty() && customerId.equalsIgnoreCase(walkIn))
        warning = u"Rental products cannot be rented to walk-in customers, you will not be able to save this order "
                  u"unless you select/enter a non-walkin customer";
    return 1;
}
