#include "app/setup/FuelTankDialog.h"

#include "app/setup/FuelTypeChoices.h"
#include "framework/ui/tyxTablePanel.h"

namespace {

constexpr int fill = tyxFormLayout::fill;
constexpr int firstMeasureRow = 5;
// The widths of the measure columns; Position is the wider one.
constexpr int measureLength = 20;
constexpr int positionLength = 40;
constexpr int positionIndex = 9;

} // namespace

const std::array<const char16_t*, FuelTankDialog::measureCount>& FuelTankDialog::measureCaptions()
{
    static const std::array<const char16_t*, measureCount> captions{
        u"Tank Volume: ",           u"Dealer Daily Percentage: ", u"Dealer Daily Volume: ",
        u"Federal Daily Percentage: ", u"Local Daily Percentage: ",  u"Local Daily Volume: ",
        u"Maximum Water: ",         u"Oil Daily Percentage: ",    u"Oil Daily Volume: ",
        u"Position: ",              u"Depth: "};
    return captions;
}

FuelTankDialog::FuelTankDialog()
{
    setUpButtons({{&okButton, u"OK", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}}, this);
    // The lengths of the stored columns, so what is typed is what is kept.
    tankNoField.setMaxLength(20);
    descriptionField.setMaxLength(50);
    tankTypeField.setMaxLength(30);
    for (int i = 0; i < measureCount; ++i)
        measureFields[static_cast<std::size_t>(i)].setMaxLength(i == positionIndex ? positionLength : measureLength);
    setEnterAccepts(1);
    setEscapeCancels(1);
}

FuelTankDialog::~FuelTankDialog() = default;

void FuelTankDialog::windowOpened(WindowEvent&) { buildUi(); }

void FuelTankDialog::buildUi()
{
    setTitle(u"Fuel Tank");
    setSize(500, 550);
    setCentered(1);
    accepted = false;
    tyxTablePanel* content = getContentPanel();
    if (content == nullptr)
        return;
    if (!form.isApplied()) {
        form.insets(20)
            .columns({180, 100, fill, 100, 100})
            .repeatRows(firstMeasureRow + measureCount, 25)
            .rows({20, 30})
            .fields({{0, u"Tank No: ", &tankNoField, 1},
                     {1, u"Description: ", &descriptionField, 4},
                     {2, u"Initial Inventory:", &initialInventoryField, 2},
                     {3, u"Fuel Type: ", &fuelTypeCombo, 3},
                     {4, u"Tank Type: ", &tankTypeField, 3}})
            .cells({{&okButton, 3, firstMeasureRow + measureCount + 1},
                    {&cancelButton, 4, firstMeasureRow + measureCount + 1}});
        for (int i = 0; i < measureCount; ++i)
            form.fields({{firstMeasureRow + i, measureCaptions()[static_cast<std::size_t>(i)],
                          &measureFields[static_cast<std::size_t>(i)], 1}});
        form.applyTo(*content);
        addActiveFuelTypes(fuelTypeCombo);
    }
    if (fuelTypeCombo.getItemCount() == 0) {
        showErrorMessage(u"You have not setup the fuel types yet, please do so before attempting to setup the fuel "
                         u"tanks",
                         u"");
        dismiss();
        return;
    }
    tankNoField.setText(tankNo);
    descriptionField.setText(description);
    initialInventoryField.setText(tyxString::fromInt64(initialInventory));
    fuelTypeCombo.setSelectedValue(fuelTypeId);
    tankTypeField.setText(tankType);
    for (std::size_t i = 0; i < measures.size(); ++i)
        measureFields[i].setText(measures[i]);
    setFocusTo(&tankNoField);
}

void FuelTankDialog::checkEntry()
{
    tankNo = tankNoField.getText();
    description = descriptionField.getText();
    initialInventory = initialInventoryField.getText().toInt64();
    fuelTypeId = fuelTypeCombo.getSelectedValue();
    tankType = tankTypeField.getText();
    for (std::size_t i = 0; i < measures.size(); ++i)
        measures[i] = measureFields[i].getText();
    // Blanks alone are no number, though a number keeps the blanks typed around it.
    if (tankNoField.getTrimmedText().isEmpty()) {
        showErrorMessage(u"Please enter the tank number", u"");
        return;
    }
    if (fuelTypeId.isEmpty()) {
        showErrorMessage(u"Please select the fuel type for this tank", u"");
        return;
    }
    accepted = true;
    dismiss();
}

void FuelTankDialog::cancel()
{
    accepted = false;
    dismiss();
}

void FuelTankDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == okButton.getId())
        checkEntry();
    else if (event.sourceId == cancelButton.getId())
        cancel();
}
