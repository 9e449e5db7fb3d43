#pragma once
#include "app/setup/CompanyProfilePanel.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"

// "Company Information": the company profile panel in a window of its own.
class CompanyProfileDialog : public tyxDialog {
public:
    CompanyProfileDialog();
    ~CompanyProfileDialog() override;

    int getResult() const { return result; }
    CompanyProfilePanel& getPanel() { return panel; }

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    // Enter saves as the panel's Save does: closing on it would drop what was typed.
    void onAccept() override;
    void onCancel() override;

private:
    CompanyProfilePanel panel;
    tyxFormLayout layout;
    int result = 0;
};
