#pragma once
#include "framework/ui/tyxDialog.h"

// One e-mail to a customer or any address, sent through the store's mail account.
// The opener sets presetAddress before showModal and reads nothing back.
class SendEmailDialog : public tyxDialog {
public:
    SendEmailDialog();
    ~SendEmailDialog() override;

    tyxString presetAddress;
};
