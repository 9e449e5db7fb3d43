#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxCheckBox.h"
#include "framework/ui/tyxComboBox.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxTextField.h"

// "Fuel Type": one grade's name, category and, for a blend, its two grades and their whole
// percentages. The opener fills the values (or leaves them empty to add), shows the dialog
// and reads them back when accepted. Nothing is stored here.
class FuelTypeDialog : public tyxDialog {
public:
    FuelTypeDialog();
    ~FuelTypeDialog() override;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void onAccept() override { checkEntry(); }
    void onCancel() override { cancel(); }

    // OK: accepts and closes, or shows the first fault and stays open.
    void checkEntry();
    void cancel();

    tyxTextField& getNameField() { return nameField; }
    tyxComboBox& getCategoryCombo() { return categoryCombo; }
    tyxCheckBox& getBlendedCheckBox() { return blendedCheckBox; }
    tyxComboBox& getGrade1Combo() { return grade1Combo; }
    tyxComboBox& getGrade2Combo() { return grade2Combo; }
    tyxTextField& getPercent1Field() { return percent1Field; }
    tyxTextField& getPercent2Field() { return percent2Field; }
    const tyxButton& getOkButton() const { return okButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }

    tyxString name;
    tyxString category;
    bool blended = false;
    tyxString grade1;
    tyxString grade2;
    double percent1 = 0;
    double percent2 = 0;
    // True once OK passed the checks.
    bool accepted = false;

private:
    void buildUi();

    tyxTextField nameField;
    tyxComboBox categoryCombo;
    tyxCheckBox blendedCheckBox;
    tyxComboBox grade1Combo;
    tyxComboBox grade2Combo;
    tyxTextField percent1Field;
    tyxTextField percent2Field;
    tyxButton okButton;
    tyxButton cancelButton;
    tyxFormLayout form;
};
