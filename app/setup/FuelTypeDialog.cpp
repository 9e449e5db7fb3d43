#include "app/setup/FuelTypeDialog.h"

#include "app/setup/FuelTypeChoices.h"
#include "framework/ui/tyxFormLayout.h"

FuelTypeDialog::FuelTypeDialog() : FuelEntryDialog(u"Fuel Type", 500, 340)
{
    blendedCheckBox.setText(u"This Fuel Is a Blend of the Following Grade(s):");
    // The length of the Name column, so the name typed is the name kept.
    nameField.setMaxLength(40);
    for (const char16_t* text : {u"UNLEADED", u"DIESEL", u"NATURAL GAS", u"OTHER"})
        categoryCombo.addItem(text, text, 1);
}

FuelTypeDialog::~FuelTypeDialog() = default;

void FuelTypeDialog::layOut(tyxFormLayout& layout)
{
    layout.columns({120, 100, 100, 40, 60})
        .repeatRows(5, 30)
        .rows({20, 30})
        // Added in the order Tab visits them: the blend box before the grades it enables.
        .fields({{0, u"Name:", &nameField, 4}, {1, u"Fuel Category:", &categoryCombo, 2}})
        .cells({{&blendedCheckBox, 1, 2, 4}})
        .fields({{3, u"Blend Grade-1:", &grade1Combo, 2},
                 {3, u"%:", &percent1Field, 1, 3},
                 {4, u"Blend Grade-2:", &grade2Combo, 2},
                 {4, u"%:", &percent2Field, 1, 3}})
        .cells({{&okButton, 1, 6}, {&cancelButton, 2, 6}});
    addActiveFuelTypes(grade1Combo);
    addActiveFuelTypes(grade2Combo);
}

void FuelTypeDialog::showValues()
{
    nameField.setText(name);
    categoryCombo.setSelectedValue(category);
    blendedCheckBox.setChecked(blended);
    grade1Combo.setSelectedValue(grade1);
    grade2Combo.setSelectedValue(grade2);
    percent1Field.setText(tyxString::fromDouble(percent1, 2));
    percent2Field.setText(tyxString::fromDouble(percent2, 2));
    setFocusTo(&nameField);
}

void FuelTypeDialog::checkEntry()
{
    name = nameField.getTrimmedText();
    category = categoryCombo.getSelectedValue();
    blended = blendedCheckBox.isChecked() != 0;
    grade1 = grade1Combo.getSelectedValue();
    grade2 = grade2Combo.getSelectedValue();
    percent1 = 0;
    percent2 = 0;
    if (name.isEmpty()) {
        showErrorMessage(u"Please enter the name of the fuel type", u"");
        return;
    }
    if (category.isEmpty()) {
        showErrorMessage(u"Please select the fuel category", u"");
        return;
    }
    if (blended) {
        if (grade1.isEmpty() && grade2.isEmpty()) {
            showErrorMessage(u"You indicated this fuel is a blend of other fuels, you must specify the fuel types "
                             u"that are blended to make up this fuel",
                             u"");
            return;
        }
        // Only the whole part of a percentage counts: 39.9 is 39.
        if (!grade1.isEmpty())
            percent1 = percent1Field.getText().toLong();
        if (!grade2.isEmpty())
            percent2 = percent2Field.getText().toLong();
        if (percent1 + percent2 != 100) {
            showErrorMessage(u"The total percentage of the blend must be 100", u"");
            return;
        }
    }
    accept();
}
