#pragma once
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxCheckBox.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxSeparator.h"

// The modal dialog the controls page opens: a label, a captioned separator, a check box and
// OK and Cancel. OK or Enter accepts; Cancel, Escape and the close box do not.
class ControlsDemoDialog : public tyxDialog {
public:
    ControlsDemoDialog();
    ~ControlsDemoDialog() override;

    int isAccepted() const { return accepted; }
    int isPrintChecked() const { return printChecked; }

    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;

private:
    void finish(int accept);

    tyxLabel prompt;
    tyxSeparator line;
    tyxCheckBox print;
    tyxButton okButton;
    tyxButton cancelButton;
    int accepted = 0;
    int printChecked = 0;
};
