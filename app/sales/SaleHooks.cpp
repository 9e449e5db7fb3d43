#include "app/sales/SaleHooks.h"

#include "app/records/ProductPartRecord.h"
#include "app/records/ProductRecord.h"
#include "app/sales/App_RefundEntryDialog.h"
#include "app/sales/RentalReturns.h"
#include "app/search/CustomerSearchDialog.h"
#include "app/search/EmployeeSearchDialog.h"
#include "app/search/OrderSearchDialog.h"
#include "app/search/ProductLookup.h"
#include "app/search/ProductSearchDialog.h"

namespace {

bool picked(SearchDialog& dialog, tyxComponent* parent, tyxString& key, tyxString& display)
{
    dialog.showModal(parent);
    return dialog.getSelection(key, display) == 1 && !key.isEmpty();
}

} // namespace

SaleHooks& saleHooks()
{
    static SaleHooks hooks;
    return hooks;
}

bool saleChooseCustomer(tyxComponent* parent, tyxString& customerKey)
{
    if (saleHooks().chooseCustomer)
        return saleHooks().chooseCustomer(parent, customerKey);
    CustomerSearchDialog dialog(1, 0, 0, 0);
    tyxString display;
    return picked(dialog, parent, customerKey, display);
}

bool saleChooseProduct(tyxComponent* parent, tyxString& productKey)
{
    if (saleHooks().chooseProduct)
        return saleHooks().chooseProduct(parent, productKey);
    ProductSearchDialog dialog;
    tyxString display;
    return picked(dialog, parent, productKey, display);
}

bool saleChooseEmployee(tyxComponent* parent, tyxString& employeeKey, tyxString& employeeText)
{
    if (saleHooks().chooseEmployee)
        return saleHooks().chooseEmployee(parent, employeeKey, employeeText);
    EmployeeSearchDialog dialog;
    return picked(dialog, parent, employeeKey, employeeText);
}

bool saleChooseOrder(tyxComponent* parent, tyxString& orderKey)
{
    if (saleHooks().chooseOrder)
        return saleHooks().chooseOrder(parent, orderKey);
    OrderSearchDialog dialog(true); // voided orders shown
    tyxString display;
    return picked(dialog, parent, orderKey, display);
}

bool saleChooseNamedCustomer(tyxComponent* parent, const tyxString& name, tyxString& customerKey)
{
    if (saleHooks().chooseNamedCustomer)
        return saleHooks().chooseNamedCustomer(parent, name, customerKey);
    SearchDialog dialog;
    dialog.setTitle(u"Select an existing customer, or click Cancel to add as a new customer...");
    dialog.setSize(700, 500);
    dialog.setTable(u"Customer", u"", 1);
    dialog.addGridColumn(u"Name", u"Name", 200, 1);
    dialog.addGridColumn(u"AddressLine1", u"Address", 300, 1);
    dialog.addGridColumn(u"Telephone", u"Telephone", 100, 1);
    dialog.addFixedFilter(u"Name", u"=", name, 0);
    dialog.setResultColumns(u"tyxuid", u"Name");
    tyxString display;
    return picked(dialog, parent, customerKey, display);
}

bool saleEnterRefund(tyxComponent* parent, const tyxString& customerId, double& amount, tyxString& note,
                     tyxString& method)
{
    if (saleHooks().enterRefund)
        return saleHooks().enterRefund(parent, customerId, amount, note, method);
    App_RefundEntryDialog entry(customerId, 0, 0);
    entry.showModal(parent);
    if (entry.getResult() != 1)
        return false;
    amount = entry.getRefundAmount();
    note = entry.getNote();
    method = entry.getRefundMethod();
    return true;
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
    int userCancelled = 0;
    const int found = findProductBySkuOrName(parent, sku, name, product, userCancelled);
    cancelled = userCancelled != 0;
    return found == 1 ? 1 : 0;
}

int saleChoosePart(tyxComponent* parent, const tyxString& productKey, tyxString& serial, bool& cancelled)
{
    cancelled = false;
    serial = tyxString();
    if (saleHooks().choosePart)
        return saleHooks().choosePart(parent, productKey, serial, cancelled);
    ProductPartRecord part;
    int userCancelled = 0;
    const int chosen = chooseProductPart(parent, productKey, part, userCancelled, 1);
    cancelled = userCancelled != 0;
    if (chosen == 1)
        serial = part.SerialNumber;
    return chosen == 1 ? 1 : 0;
}

int saleCheckRental(tyxComponent* parent, int isRental, const tyxString& productKey, const tyxString& serial,
                    const tyxString& customerId, tyxString& warning)
{
    if (saleHooks().checkRental)
        return saleHooks().checkRental(parent, isRental, productKey, serial, customerId, warning);
    return checkRentalAllowed(parent, isRental, productKey, serial, customerId, warning);
}
