#pragma once
#include "framework/core/tyxString.h"

#include <functional>
#include <vector>

class ProductRecord;
class tyxComponent;

// What the sale screen asks of other screens. The add-on and modifier pickers live in
// higher folders, which install them (tests install stand-ins); with none, the fallback
// named. The pickers, the product lookup, the rental check and the refund entry are the
// search folder's and this folder's own dialogs: a hook set here replaces one for a test.
struct SaleAddOn {
    tyxString name;
    tyxString priceText;
};

struct SaleHooks {
    // The product's add-on choice (its ProductAddOn text); false when cancelled. None
    // installed: the product is added without add-ons.
    std::function<bool(tyxComponent* parent, const tyxString& addOnText, std::vector<SaleAddOn>& chosen)> chooseAddOns;
    // Modifiers for an order line; false when cancelled. None: the command does nothing.
    std::function<bool(tyxComponent* parent, std::vector<SaleAddOn>& chosen)> chooseModifiers;

    // Pickers: true with the chosen row's key.
    std::function<bool(tyxComponent* parent, tyxString& customerKey)> chooseCustomer;
    std::function<bool(tyxComponent* parent, tyxString& productKey)> chooseProduct;
    std::function<bool(tyxComponent* parent, tyxString& employeeKey, tyxString& employeeText)> chooseEmployee;
    std::function<bool(tyxComponent* parent, tyxString& orderKey)> chooseOrder;
    // The customers named exactly name, to pick one of before a new one is made.
    std::function<bool(tyxComponent* parent, const tyxString& name, tyxString& customerKey)> chooseNamedCustomer;
    // Product by SKU or by name (one of them empty): 1 found (into product), 0 not;
    // cancelled set when the user closed a chooser.
    std::function<int(tyxComponent* parent, const tyxString& sku, const tyxString& name, ProductRecord& product,
                      bool& cancelled)>
        findProduct;
    // A serialized product's part: 1 with the serial, 0 none (cancelled when the user
    // closed the chooser).
    std::function<int(tyxComponent* parent, const tyxString& productKey, tyxString& serial, bool& cancelled)>
        choosePart;
    // 1 the rental line may be added; a warning text is shown and the line still added.
    std::function<int(tyxComponent* parent, int isRental, const tyxString& productKey, const tyxString& serial,
                      const tyxString& customerId, tyxString& warning)>
        checkRental;
    // A refund for the customer: true with its amount, note and refund method.
    std::function<bool(tyxComponent* parent, const tyxString& customerId, double& amount, tyxString& note,
                       tyxString& method)>
        enterRefund;
};

// The one set of hooks of the program.
SaleHooks& saleHooks();

// The calls of the sale screen, each through its hook or its own dialog.
bool saleChooseCustomer(tyxComponent* parent, tyxString& customerKey);
bool saleChooseProduct(tyxComponent* parent, tyxString& productKey);
bool saleChooseEmployee(tyxComponent* parent, tyxString& employeeKey, tyxString& employeeText);
bool saleChooseOrder(tyxComponent* parent, tyxString& orderKey);
bool saleChooseNamedCustomer(tyxComponent* parent, const tyxString& name, tyxString& customerKey);
bool saleEnterRefund(tyxComponent* parent, const tyxString& customerId, double& amount, tyxString& note,
                     tyxString& method);
bool saleChooseAddOns(tyxComponent* parent, const tyxString& addOnText, std::vector<SaleAddOn>& chosen);
int saleFindProduct(tyxComponent* parent, const tyxString& sku, const tyxString& name, ProductRecord& product,
                    bool& cancelled);
int saleChoosePart(tyxComponent* parent, const tyxString& productKey, tyxString& serial, bool& cancelled);
int saleCheckRental(tyxComponent* parent, int isRental, const tyxString& productKey, const tyxString& serial,
                    const tyxString& customerId, tyxString& warning);
