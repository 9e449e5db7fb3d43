#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"

// One forecourt row's values with OK and Cancel. The opener fills the values (or leaves
// them empty to add), shows the dialog and reads them back when accepted; nothing is
// stored here.
class FuelEntryDialog : public tyxDialog {
public:
    FuelEntryDialog(const tyxString& title, int width, int height);
    ~FuelEntryDialog() override;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void onAccept() override { checkEntry(); }
    void onCancel() override { cancel(); }

    // OK: accepts and closes, or shows the first fault and stays open.
    virtual void checkEntry() = 0;
    void cancel();

    const tyxButton& getOkButton() const { return okButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }

    // True once OK passed the checks.
    bool accepted = false;

protected:
    // Once, when the window first opens: the form (insets set) with OK and Cancel placed.
    virtual void layOut(tyxFormLayout& layout) = 0;
    // Each time it opens: the values into the controls (or a message and the dialog closed).
    virtual void showValues() = 0;
    void accept();

    tyxButton okButton;
    tyxButton cancelButton;

private:
    tyxString title;
    int width;
    int height;
    tyxFormLayout form;
};
