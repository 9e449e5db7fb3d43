#pragma once
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxCheckBox.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxTextField.h"

// Asks for one name and one yes/no flag. The opener sets the captions and the starting
// value and state, shows it, and reads accepted, value and checkState back.
class TextFieldCheckBoxDialog : public tyxDialog {
public:
    TextFieldCheckBoxDialog();
    ~TextFieldCheckBoxDialog() override;

    tyxString fieldCaption;
    tyxString checkBoxCaption;
    tyxString value;
    int checkState = 0;
    int accepted = 0;

    void buildUi();
    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;
    void onAction(ActionEvent& event);
    void onOk();
    void closeWithCancel();

    tyxTextField& getField() { return field; }
    tyxCheckBox& getCheckBox() { return checkBox; }
    const tyxLabel& getCaptionLabel() const { return captionLabel; }
    const tyxButton& getOkButton() const { return okButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }

private:
    tyxLabel captionLabel;
    tyxTextField field;
    tyxCheckBox checkBox;
    tyxButton okButton;
    tyxButton cancelButton;
    tyxFormLayout layout;
};
