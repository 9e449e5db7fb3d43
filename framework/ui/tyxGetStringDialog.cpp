#include "framework/ui/tyxGetStringDialog.h"

#include "framework/ui/tyxTablePanel.h"

tyxGetStringDialog::tyxGetStringDialog() = default;

void tyxGetStringDialog::buildContent(tyxTablePanel* panel)
{
    layOut(500, 180, {70, 70, 70, -1, 100, 100}, {25, 25, 15, 30});
    panel->add(&promptLabel, 0, 0, 6, 1);
    panel->add(&field, 0, 1, getFieldColumns(), 1);
    panel->add(&okButton, 4, 3, 1, 1);
    panel->add(&cancelButton, 5, 3, 1, 1);
    setFocusTo(&field);
}

bool tyxGetStringDialog::validateInput()
{
    if (field.isNumeric() && !field.isNumberEntered()) {
        showWarningMessage(u"Please enter a number", u"");
        return false;
    }
    return true;
}
