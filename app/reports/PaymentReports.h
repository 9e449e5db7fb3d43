#pragma once
#include "framework/core/tyxString.h"

class tyxComponent;

// The payments received over a period, of one customer when the key is not empty. Shows
// nothing in the gas-station edition.
void showPaymentsReport(tyxComponent* parent, const tyxString& from, const tyxString& to,
                        const tyxString& customerId);
// The paid-outs over a period, to one payee when the key is not empty.
void showExpensesReport(tyxComponent* parent, const tyxString& from, const tyxString& to, const tyxString& payeeId);
