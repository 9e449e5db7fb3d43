#pragma once
#include "framework/core/tyxString.h"

class tyxComponent;

// Every order line with quantity still to ship, whatever the caller's period or customer.
void showUnshippedOrdersReport(tyxComponent* parent, const tyxString& unused = tyxString());
// The fulfilments of the period by customer, printed. Nothing in the gas-station edition.
void showFulfilmentReport(tyxComponent* parent, const tyxString& from, const tyxString& to);
// The fulfilments of the period of one customer. Nothing in the gas-station edition.
void showFulfilmentByCustomerReport(tyxComponent* parent, const tyxString& from, const tyxString& to,
                                    const tyxString& customerId);
