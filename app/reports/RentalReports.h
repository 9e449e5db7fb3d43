#pragma once
#include "framework/core/tyxString.h"

class tyxComponent;

// The product parts out with a customer now.
void showRentedOutProductsReport(tyxComponent* parent);
// The rentals of one customer when the key is not empty, and from and to (YYYYMMDD) when they
// hold eight characters.
void showRentalHistoryReport(tyxComponent* parent, const tyxString& customerId, const tyxString& from,
                             const tyxString& to);
