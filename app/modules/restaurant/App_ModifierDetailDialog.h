#pragma once
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxMaskedField.h"
#include "framework/ui/tyxTextField.h"

// "Modifier": enters a new modifier of a category (empty modifier key) or edits or deletes
// a stored one. The opener reads saved, modifierKey and the two fields' texts, or deleted.
class App_ModifierDetailDialog : public tyxDialog {
public:
    App_ModifierDetailDialog(const tyxString& categoryKey, const tyxString& modifierKey);
    ~App_ModifierDetailDialog() override;

    int saved = 0;
    int deleted = 0;
    // The key of the modifier shown; the new row's after an insert.
    tyxString modifierKey;
    // As typed: the stored name is trimmed.
    tyxString getNameText() const { return nameField.getText(); }
    tyxString getPriceText() const { return priceField.getText(); }

    void buildUi();
    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;

    // OK: checks and stores the modifier and closes; a refusal shows why and stays open.
    void saveModifier();
    void deleteModifier();
    void cancel();

    tyxTextField& getNameField() { return nameField; }
    tyxMaskedField& getPriceField() { return priceField; }
    const tyxButton& getOkButton() const { return okButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }
    const tyxButton& getDeleteButton() const { return deleteButton; }

private:
    void loadModifier();

    tyxString categoryKey;
    tyxTextField nameField;
    tyxMaskedField priceField;
    tyxButton okButton;
    tyxButton cancelButton;
    tyxButton deleteButton;
    tyxFormLayout layout;
};
