#pragma once
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxComboBox.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxSelectionHandler.h"
#include "framework/widgets/tyxMultiOptionsTable.h"

// The add-on sets: their groups and priced selections. A new set or group lives on screen
// until a first selection is stored under it; selections, deletions and renames are written
// at once, typed prices by Done, all of them together.
class ProductAddOnSetupDialog : public tyxDialog,
                                public tyxSelectionHandler,
                                public tyxMultiOptionsTableListener {
public:
    ProductAddOnSetupDialog();
    ~ProductAddOnSetupDialog() override;

    int result = 0;

    void buildUi();
    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;
    void onAction(ActionEvent& event);
    void selectionChanged(SelectionEvent& event) override;

    bool editGroup(tyxString& groupName, int* multipleChoice) override;
    void addOption(const tyxString& groupName, int multipleChoice) override;
    bool deleteOption(const tyxString& groupName, const tyxString& key, const tyxString& optionId) override;
    bool editOption(tyxString groupName, const tyxString& key, const tyxString& optionId) override;

    void newAddOn();
    void addGroup();
    // 1 when a selection was stored and shown under the group.
    int addSelection(const tyxString& groupName, int multipleChoice);
    void addSelectionToSelectedGroup();
    void deleteGroup();
    // Done: stores the changed prices and closes; a failure shows its text and stays open.
    void savePrices();
    void closeWithCancel();

    tyxComboBox& getSetBox() { return setBox; }
    tyxMultiOptionsTable& getOptions() { return options; }
    const tyxButton& getNewAddOnButton() const { return newAddOnButton; }
    const tyxButton& getAddGroupButton() const { return addGroupButton; }
    const tyxButton& getAddSelectionButton() const { return addSelectionButton; }
    const tyxButton& getDeleteGroupButton() const { return deleteGroupButton; }
    const tyxButton& getDoneButton() const { return doneButton; }

private:
    void loadSet();
    tyxString selectedSet() const { return setBox.getSelectedText(); }
    // A group of that name (ignoring case) is stored under the set or shown on screen.
    bool groupNameTaken(const tyxString& groupName) const;

    tyxLabel nameLabel;
    tyxComboBox setBox;
    tyxMultiOptionsTable options;
    tyxButton newAddOnButton;
    tyxButton addGroupButton;
    tyxButton addSelectionButton;
    tyxButton deleteGroupButton;
    tyxButton doneButton;
    tyxFormLayout layout;
};
