#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxDialog.h"

// One day's income per income type.
class App_IncomeDialog : public tyxDialog {
public:
    explicit App_IncomeDialog(const tyxString& date);

    void windowOpened(WindowEvent& event) override;

    // True when the dialog closed after a save.
    bool saved = false;

private:
    tyxString date;
};
