#pragma once
#include "framework/core/tyxString.h"

// Receives a click on one of a search dialog's extra buttons, by the key it was added
// with. The receiver either returns (the dialog stays open) or ends the dialog through
// SearchDialog::finishWithSelection.
class SearchDialogCustomButtonListener {
public:
    virtual ~SearchDialogCustomButtonListener() = default;
    virtual void onCustomButton(const tyxString& key) = 0;
};
