#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/LanguageService.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxTextField.h"

#include <array>

// "Label Translations": a caption's text in the eleven languages, opened by "Change
// Text". It builds its content in its constructor. OK or Enter accepts (result 1);
// Cancel, Escape and the close box leave the result 0.
class tyxLanguageLabelValuesDialog : public tyxDialog {
public:
    tyxLanguageLabelValuesDialog();
    ~tyxLanguageLabelValuesDialog() override;

    void setLabelText(const tyxString& text);
    // The label field's text (the normalised caption).
    tyxString getFieldText() const;
    // index in languageKeys order; out of range is ignored (set) or empty (get).
    void setLanguageText(int index, const tyxString& text);
    tyxString getLanguageText(int index) const;
    int getResult() const { return result; }
    int getOkButtonId() const { return okButton.getId(); }
    int getCancelButtonId() const { return cancelButton.getId(); }
    // The field of a language (languageKeys order), null out of range.
    tyxTextField* getLanguageField(int index);

    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;

private:
    void finish(int accepted);

    tyxButton okButton;
    tyxButton cancelButton;
    tyxTextField labelField; // disabled: the normalised caption is the row's key
    int result = 0;
    tyxLabel labelCaption;
    std::array<tyxLabel, languageCount> languageCaptions;
    std::array<tyxTextField, languageCount> languageFields;
};
