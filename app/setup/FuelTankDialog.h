#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxComboBox.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxTextField.h"

#include <array>
#include <cstdint>

// "Fuel Tank": one tank's number, description, whole initial inventory, grade, type and its
// measures, each taken as typed. The opener fills the values (or leaves them empty to add),
// shows the dialog and reads them back when accepted. With no active grade to choose there
// is no tank to set up: the dialog says so and closes. Nothing is stored here.
class FuelTankDialog : public tyxDialog {
public:
    static constexpr int measureCount = 11;
    // The captions of the measures, in the order of measures.
    static const std::array<const char16_t*, measureCount>& measureCaptions();

    FuelTankDialog();
    ~FuelTankDialog() override;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void onAccept() override { checkEntry(); }
    void onCancel() override { cancel(); }

    void checkEntry();
    void cancel();

    tyxTextField& getTankNoField() { return tankNoField; }
    tyxTextField& getDescriptionField() { return descriptionField; }
    tyxTextField& getInitialInventoryField() { return initialInventoryField; }
    tyxComboBox& getFuelTypeCombo() { return fuelTypeCombo; }
    tyxTextField& getTankTypeField() { return tankTypeField; }
    tyxTextField& getMeasureField(int index) { return measureFields[static_cast<std::size_t>(index)]; }
    const tyxButton& getOkButton() const { return okButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }

    tyxString tankNo;
    tyxString description;
    std::int64_t initialInventory = 0;
    tyxString fuelTypeId;
    tyxString tankType;
    // Tank volume, dealer daily percentage and volume, federal daily percentage, local daily
    // percentage and volume, maximum water, oil daily percentage and volume, position, depth.
    std::array<tyxString, measureCount> measures;
    bool accepted = false;

private:
    void buildUi();

    tyxTextField tankNoField;
    tyxTextField descriptionField;
    tyxTextField initialInventoryField;
    tyxComboBox fuelTypeCombo;
    tyxTextField tankTypeField;
    std::array<tyxTextField, measureCount> measureFields;
    tyxButton okButton;
    tyxButton cancelButton;
    tyxFormLayout form;
};
