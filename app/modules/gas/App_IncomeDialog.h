#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/widgets/tyxGridMemory.h"

// One day's income per income type: a row per active type, and one for each type no
// longer active that has income on the day (named by its key). Save replaces the whole
// day: a row is stored when its amount is at least 1.00, with its text as typed.
class App_IncomeDialog : public tyxDialog {
public:
    explicit App_IncomeDialog(const tyxString& date);

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void onAccept() override { save(); }
    void onCancel() override { cancel(); }

    tyxGridMemory& getGrid() { return grid; }
    const tyxButton& getSaveButton() const { return saveButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }

    // True when the dialog closed after a save.
    bool saved = false;

private:
    void createControls();
    void save();
    void cancel();

    tyxString date;
    tyxGridMemory grid;
    tyxButton saveButton;
    tyxButton cancelButton;
    tyxFormLayout form;
};
