#pragma once
#include "framework/core/tyxString.h"

class tyxComponent;

// The two rules around a rented unit (a ProductPart row): the check made when a rental
// line is added to an order, and the return that puts the unit back in stock with one
// rental history row and an optional late fee. A unit is out while its rental start,
// compared as text ignoring case, is greater than its last return.

// 1 the line may be added, 0 it must not. rental 0 allows at once. A walk-in customer
// only sets warning (the order's save refuses later); a unit that is still out asks
// whether to rent it anyway, and any answer but yes refuses. The caller shows a non-empty
// warning in a box captioned "Warning".
int checkRentalAllowed(tyxComponent* parent, int rental, const tyxString& productId, const tyxString& serialNumber,
                       const tyxString& customerId, tyxString& warning);

// Returns the unit (returnStamp YYYYMMDDHHMMSS, empty for now): asks about a late fee,
// then writes the unit back in stock and its history row in one transaction. 1 returned;
// 0 with the reason shown (every box owned by parent) and nothing written.
int returnRental(tyxComponent* parent, const tyxString& productId, const tyxString& serialNumber,
                 const tyxString& returnStamp);
