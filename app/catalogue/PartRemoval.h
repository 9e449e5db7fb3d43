#pragma once
#include "framework/core/tyxString.h"

// Deletes a serialized unit from its product's list. Without withSales only the unit is
// deactivated. With it, in one transaction, the order lines naming the unit (and their
// add-ons), its returns and shipments go as well and the balances of the customers of those
// rows are derived again from what remains; the orders' stored totals are kept. 1 when all
// of it was stored; else 0 with nothing changed and error holding the reason.
int deleteProductPart(const tyxString& partId, int withSales, tyxString& error);
