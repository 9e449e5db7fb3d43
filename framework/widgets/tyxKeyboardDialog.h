#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxMaskedField.h"
#include "framework/ui/tyxTextField.h"
#include "framework/widgets/tyxButtonGrid.h"

// The touch keyboard for one field: an input control of the field's kind across the top,
// letter and sign keys at the left, digits and operators at the right, OK and Cancel.
// Each key acts on its press and reaches the input control as the physical key would,
// so masks, password display and caret behave as in the field itself. Enter and Escape
// go to the input control; only OK accepts.
//
// Kinds (the field's): 1 text, 3 custom mask, 6 number, 7 date, 14 e-mail, 15 password,
// 16 telephone; any other kind is plain text.
class tyxKeyboardDialog : public tyxDialog {
public:
    // The third argument is taken by the callers' convention and not used.
    tyxKeyboardDialog(int kind, const tyxString& mask, int unused, int decimals);
    ~tyxKeyboardDialog() override;

    void setInitialText(const tyxString& text);
    // The masked kinds give the value without the mask's literals; a date typed as
    // MMDDYYYY or MM/DD/YYYY comes back as YYYYMMDD, any other length unchanged.
    tyxString getResultText() const;
    // The typed text as the input control shows it (a masked field keeps this form).
    tyxString getDisplayedText() const;
    bool usesMaskedInput() const;

    tyxTextField& getTextInput() { return textInput; }
    tyxMaskedField& getMaskedInput() { return maskedInput; }
    const tyxButtonGrid& getLetterPad() const { return letterPad; }
    const tyxButtonGrid& getNumberPad() const { return numberPad; }
    const tyxButton& getOkButton() const { return okButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }

    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;
    void focusGained(FocusEvent& event) override;

    int accepted = 0;

private:
    void pressKey(const tyxString& keyId);
    void caretToEnd();

    int keyboardKind;
    tyxString mask;
    int decimals;
    tyxTextField textInput;
    tyxMaskedField maskedInput;
    tyxButtonGrid letterPad;
    tyxButtonGrid numberPad;
    tyxButton okButton;
    tyxButton cancelButton;
    int built = 0;
};
