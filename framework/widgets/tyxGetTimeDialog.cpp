/*
 * Shows a time selector under a prompt, applies the caller's title when the window opens, and
 * copies the selector's time into the public time field in storeResult.
 */
#include "framework/widgets/tyxGetTimeDialog.h"

#include "framework/ui/tyxTablePanel.h"

tyxGetTimeDialog::tyxGetTimeDialog() = default;

void tyxGetTimeDialog::windowOpened(WindowEvent& event)
{
    tyxValueDialog::windowOpened(event);
    setTitle(titleText);
}

void tyxGetTimeDialog::buildContent(tyxTablePanel* panel)
{
    layOut(300, 180, {-1, -1, 100, 100}, {25, 25, 15, 30});
    panel->add(&promptLabel, 0, 0, 4, 1);
    panel->add(&selector, 0, 1, 4, 1);
    panel->add(&okButton, 2, 3, 1, 1);
    panel->add(&cancelButton, 3, 3, 1, 1);
    setFocusTo(&selector);
}

void tyxGetTimeDialog::storeResult() { time = selector.getTime(); }
