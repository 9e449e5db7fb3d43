#pragma once
#include "framework/core/tyxString.h"

// Prints the active certificate with that number through the certificate component (the
// print dialog asks for the printer). False, printing nothing, for an empty number or one
// no active certificate has; file receives the printed file when the printer wrote one.
bool printGiftCertificate(const tyxString& number, tyxString* file = nullptr);
