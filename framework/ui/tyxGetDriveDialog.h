#pragma once
#include "framework/ui/tyxComboBox.h"
#include "framework/ui/tyxValueDialog.h"

// "Drive": one of the machine's drives (the root, the mounts under /media and /mnt, the
// home folder), by path. OK with none chosen warns and stays open.
class tyxGetDriveDialog : public tyxValueDialog {
public:
    tyxGetDriveDialog();
    tyxComboBox& getBox() { return box; }
    tyxString getDrive() const { return drive; }

protected:
    void buildContent(tyxTablePanel* panel) override;
    void prepare() override;
    bool validateInput() override;

private:
    tyxComboBox box;
    tyxString drive;
};
