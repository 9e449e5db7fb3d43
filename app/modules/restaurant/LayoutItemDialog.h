#pragma once
#include "framework/core/tyxColor.h"
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxSpinner.h"
#include "framework/ui/tyxTextField.h"
#include "framework/ui/tyxColorChooserField.h"

// One tile of the floor layout: the opener presets the values, shows the form and, when
// saved is 1, reads them back (a name and an action name, both trimmed; spans of at least 1).
// Nothing is stored here.
class LayoutItemDialog : public tyxDialog {
public:
    LayoutItemDialog();
    ~LayoutItemDialog() override;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;

    // OK: checks the entry and closes saved, or shows the first fault and stays.
    void checkEntry();
    void cancel();

    tyxTextField& getNameField() { return nameField; }
    tyxTextField& getActionNameField() { return actionNameField; }
    tyxTextField& getImagePathField() { return imagePathField; }
    tyxColorChooserField& getBackgroundChooser() { return backgroundChooser; }
    tyxColorChooserField& getForegroundChooser() { return foregroundChooser; }
    tyxSpinner& getColumnSpanSpinner() { return columnSpanSpinner; }
    tyxSpinner& getRowSpanSpinner() { return rowSpanSpinner; }
    const tyxButton& getOkButton() const { return okButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }
    const tyxFormLayout& getForm() const { return form; }

    tyxString name;
    tyxString actionName;
    tyxString imagePath;
    tyxColor backgroundColor{255, 255, 255};
    tyxColor foregroundColor{0, 0, 0};
    int columnSpan = 1;
    int rowSpan = 1;
    // 1 after a successful OK, 0 after Cancel.
    int saved = 0;

private:
    void buildUi();

    tyxTextField nameField;
    tyxTextField actionNameField;
    tyxTextField imagePathField;
    tyxColorChooserField backgroundChooser;
    tyxColorChooserField foregroundChooser;
    tyxSpinner columnSpanSpinner;
    tyxSpinner rowSpanSpinner;
    tyxButton okButton;
    tyxButton cancelButton;
    tyxFormLayout form;
};
