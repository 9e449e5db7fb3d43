#pragma once
#include "framework/core/tyxString.h"

// The remaining balance of the gift certificate with that number: its amount less what the
// payments of the active "GiftCard" method naming it have taken. 1 when both the method and
// the certificate were found, else 0 with a balance of 0.
int getGiftCertificateAmountUsed(const tyxString& certificateNumber, double& balance);
