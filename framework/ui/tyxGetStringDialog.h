#pragma once
#include "framework/ui/tyxTextField.h"
#include "framework/ui/tyxValueDialog.h"

// A line of text or a password. No validation: an empty text is accepted.
class tyxGetStringDialog : public tyxValueDialog {
public:
    tyxGetStringDialog();
    tyxTextField& getField() { return field; }
    void setFieldSpan(int span) { fieldSpan = span; }
    // The columns the field covers: the span when 1 to 5, else the whole row.
    int getFieldColumns() const { return fieldSpan >= 1 && fieldSpan <= 5 ? fieldSpan : 6; }

protected:
    void buildContent(tyxTablePanel* panel) override;

private:
    tyxTextField field;
    int fieldSpan = -1;
};

