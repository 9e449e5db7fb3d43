#pragma once
#include "framework/core/tyxString.h"

class tyxComponent;

// The airtime payments taken over the period, of one customer when the key is not empty.
void showAirtimePaymentsReport(tyxComponent* parent, const tyxString& from, const tyxString& to,
                               const tyxString& customerId);
// The repair orders entered over the period, of one customer when the key is not empty.
void showRepairsReport(tyxComponent* parent, const tyxString& from, const tyxString& to,
                       const tyxString& customerId);
