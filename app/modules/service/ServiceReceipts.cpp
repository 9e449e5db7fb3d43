#include "app/modules/service/ServiceReceipts.h"

// Placeholder: being built.
void printGeneralRepairReceipt(const tyxString&) {}
void printRepairOrderReceipt(const tyxString&) {}
void printAirtimePaymentReceipt(const tyxString&) {}
