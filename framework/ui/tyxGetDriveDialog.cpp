#include "framework/ui/tyxGetDriveDialog.h"

#include "framework/core/tyxFile.h"
#include "framework/core/tyxFileEntry.h"
#include "framework/ui/tyxTablePanel.h"

#include <vector>

tyxGetDriveDialog::tyxGetDriveDialog() : tyxValueDialog(true) { setPrompt(u"Drive"); }

void tyxGetDriveDialog::buildContent(tyxTablePanel* panel)
{
    layOut(500, 180, {-1, -1, 100, 100}, {25, 25, 10, 30});
    panel->add(&promptLabel, 0, 0, 4, 1);
    panel->add(&box, 0, 1, 4, 1);
    panel->add(&okButton, 2, 3);
    panel->add(&cancelButton, 3, 3);
}

void tyxGetDriveDialog::prepare()
{
    box.removeAllItems();
    std::vector<tyxFileEntry> drives;
    tyxFile::listDrives(drives);
    for (const tyxFileEntry& entry : drives)
        box.addItem(entry.getPath(), u"", 0);
}

bool tyxGetDriveDialog::validateInput()
{
    tyxString chosen = box.getSelectedText();
    chosen.trim();
    if (chosen.isEmpty()) {
        showWarningMessage(u"Please select a drive", u"No drive selected");
        return false;
    }
    drive = chosen;
    return true;
}
