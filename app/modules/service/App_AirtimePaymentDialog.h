#pragma once
#include "framework/ui/tyxDialog.h"

// Placeholder: being built.
class App_AirtimePaymentDialog : public tyxDialog {
public:
    App_AirtimePaymentDialog(const tyxString& paymentNumber);
    bool saved = false;
};
