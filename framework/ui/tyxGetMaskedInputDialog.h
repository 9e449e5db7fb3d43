#pragma once
#include "framework/ui/tyxMaskedField.h"
#include "framework/ui/tyxValueDialog.h"

// Text typed through an input mask (a plain field when the mask is empty). No validation.
class tyxGetMaskedInputDialog : public tyxValueDialog {
public:
    tyxGetMaskedInputDialog();
    tyxMaskedField& getField() { return field; }

protected:
    void buildContent(tyxTablePanel* panel) override;

private:
    tyxMaskedField field;
};
