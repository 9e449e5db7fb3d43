#pragma once
#include "framework/core/tyxString.h"

class tyxComponent;

// Deletes a stored payment the way the payment lists do: a card payment's authorisation is
// voided at the gateway first, and the payment goes only when the void was approved or
// nothing needed voiding; then OrderPaymentRecord::remove gives the amount back to the
// customer's balance and updates the order's payments total. A payment of neither an order
// nor a layaway item stays. Boxes go to owner (ownerless when null). 1 when deleted.
int deleteStoredPayment(const tyxString& paymentKey, tyxComponent* owner);
