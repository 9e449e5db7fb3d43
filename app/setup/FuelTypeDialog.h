#pragma once
#include "app/setup/FuelEntryDialog.h"
#include "framework/core/tyxString.h"
#include "framework/ui/tyxCheckBox.h"
#include "framework/ui/tyxComboBox.h"
#include "framework/ui/tyxTextField.h"

// "Fuel Type": one grade's name, category and, for a blend, its two grades and their whole
// percentages. The opener fills the values (or leaves them empty to add), shows the dialog
// and reads them back when accepted. Nothing is stored here.
class FuelTypeDialog : public FuelEntryDialog {
public:
    FuelTypeDialog();
    ~FuelTypeDialog() override;

    void checkEntry() override;

    tyxTextField& getNameField() { return nameField; }
    tyxComboBox& getCategoryCombo() { return categoryCombo; }
    tyxCheckBox& getBlendedCheckBox() { return blendedCheckBox; }
    tyxComboBox& getGrade1Combo() { return grade1Combo; }
    tyxComboBox& getGrade2Combo() { return grade2Combo; }
    tyxTextField& getPercent1Field() { return percent1Field; }
    tyxTextField& getPercent2Field() { return percent2Field; }

    tyxString name;
    tyxString category;
    bool blended = false;
    tyxString grade1;
    tyxString grade2;
    double percent1 = 0;
    double percent2 = 0;

protected:
    void layOut(tyxFormLayout& layout) override;
    void showValues() override;

private:
    tyxTextField nameField;
    tyxComboBox categoryCombo;
    tyxCheckBox blendedCheckBox;
    tyxComboBox grade1Combo;
    tyxComboBox grade2Combo;
    tyxTextField percent1Field;
    tyxTextField percent2Field;
};
