#pragma once
#include "framework/core/tyxString.h"

// A product's stock, derived from its movements as the record saves moved
// Product.CurrentInventory: InitialInventory (the count a product starts with) + each
// receipt's whole units + each return's whole units (a return of a serial number moves its
// unit, not the count) + each adjustment's whole units - the whole units each order line
// handed over (none of a line of no or negative quantity; none at all for a serialized or
// rental product, whose units carry the stock). Whole means toward zero, row by row, so 2.5
// and 2.5 received count 4. Rows count whatever their isactive flag or their order's status;
// OrderDetail.ReturnedQuantity is not counted, the return's own row is. A rebuild of a
// database the program wrote therefore changes no count.

// Writes the derived count into the product's row in one statement. 1 when it wrote it;
// 0, writing nothing, when there is no such product or the statement failed (the database
// keeps its text), so a caller inside a transaction can fail whole.
int rebuildProductInventory(const tyxString& productKey);

// Replaces every product's CurrentInventory by its derived value, in one transaction of
// one set-based UPDATE. Ends with "Done..." only when it was committed; any failure rolls
// back and says why (boxes without owner).
void rebuildInventory();
