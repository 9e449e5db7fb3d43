#include "framework/ui/tyxGetMaskedInputDialog.h"

#include "framework/ui/tyxTablePanel.h"

tyxGetMaskedInputDialog::tyxGetMaskedInputDialog() = default;

void tyxGetMaskedInputDialog::buildContent(tyxTablePanel* panel)
{
    layOut(500, 180, {-1, -1, 100, 100}, {25, 25, 15, 30});
    panel->add(&promptLabel, 0, 0, 4, 1);
    panel->add(&field, 0, 1, 4, 1);
    panel->add(&okButton, 2, 3, 1, 1);
    panel->add(&cancelButton, 3, 3, 1, 1);
    setFocusTo(&field);
}
