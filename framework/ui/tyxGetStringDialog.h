#pragma once
#include "framework/ui/tyxTextField.h"
#include "framework/ui/tyxValueDialog.h"

// A line of text or a password. No validation: an empty text is accepted. A numeric
// field (setNumeric) takes only a number and refuses any other text, an empty one too,
// with "Please enter a number", staying open.
class tyxGetStringDialog : public tyxValueDialog {
public:
    tyxGetStringDialog();
    tyxTextField& getField() { return field; }
    void setNumeric(int decimals, bool negativeAllowed) { field.setNumeric(decimals, negativeAllowed); }
    void setFieldSpan(int span) { fieldSpan = span; }
    // The columns the field covers: the span when 1 to 5, else the whole row.
    int getFieldColumns() const { return fieldSpan >= 1 && fieldSpan <= 5 ? fieldSpan : 6; }

protected:
    void buildContent(tyxTablePanel* panel) override;
    bool validateInput() override;

private:
    tyxTextField field;
    int fieldSpan = -1;
};

