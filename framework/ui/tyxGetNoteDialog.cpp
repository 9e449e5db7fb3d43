#include "framework/ui/tyxGetNoteDialog.h"

#include "framework/ui/tyxTablePanel.h"

tyxGetNoteDialog::tyxGetNoteDialog() : tyxValueDialog(false) {}

void tyxGetNoteDialog::buildContent(tyxTablePanel* panel)
{
    layOut(600, 410, {-1, 100, 100}, {25, -1, 15, 30});
    panel->add(&promptLabel, 0, 0, 3, 1);
    panel->add(&area, 0, 1, 3, 1);
    panel->add(&okButton, 1, 3, 1, 1);
    panel->add(&cancelButton, 2, 3, 1, 1);
}

void tyxGetNoteDialog::prepare()
{
    area.setText(note);
    setFocusTo(&area);
}

void tyxGetNoteDialog::storeResult() { note = area.getText(); }

void tyxGetNoteDialog::clearResult() { note = tyxString(); }
