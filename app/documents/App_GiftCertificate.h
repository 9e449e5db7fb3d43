#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxDialog.h"

// Placeholder until the screen is built.
class App_GiftCertificate : public tyxDialog {
public:
    App_GiftCertificate(const tyxString& number, const tyxString& customerId);
    int result = 0;
};
