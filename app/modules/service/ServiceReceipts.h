#pragma once
#include "framework/core/tyxString.h"

// The service desk's printed receipts, by the document's number (its NativeID as text).
// An empty number, a number with no row or a cancelled print dialog prints nothing; no
// box is shown. No receipt prints a device's pass code.
void printGeneralRepairReceipt(const tyxString& number);
void printRepairOrderReceipt(const tyxString& number);
void printAirtimePaymentReceipt(const tyxString& number);
