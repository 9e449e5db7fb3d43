#pragma once
#include "app/records/DepartmentRecord.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxTextField.h"

// "Department Setup": adds, edits and deletes the store's departments. Edit mode adds the
// finder and "Delete" beside a "Save" that keeps the window open; select mode adds
// "Select". The opener reads result, key and name after the window closes.
class DepartmentDialog : public tyxDialog {
public:
    DepartmentDialog(int editMode, int selectMode);
    ~DepartmentDialog() override;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void onAccept() override;
    void onCancel() override;

    void buildUi();
    void onAction(ActionEvent& event);
    void saveDepartment(int closeAfter);
    void cancel();
    void findDepartment();
    void selectDepartment();
    void deleteDepartment();

    // 1 after a closing save or a Select.
    int result = 0;
    // The department saved on closing or selected.
    tyxString key;
    tyxString name;

    const tyxButton& getFindButton() const { return findButton; }
    const tyxButton& getSaveButton() const { return saveButton; }
    const tyxButton& getSaveAndCloseButton() const { return saveAndCloseButton; }
    const tyxButton& getCloseButton() const { return closeButton; }
    const tyxButton& getSelectButton() const { return selectButton; }
    const tyxButton& getDeleteButton() const { return deleteButton; }
    tyxTextField& getNameField() { return nameField; }
    tyxTextField& getLocationField() { return locationField; }
    const DepartmentRecord& getRecord() const { return record; }

private:
    void clearForm();

    int editMode;
    int selectMode;
    DepartmentRecord record;
    tyxButton findButton;
    tyxButton saveButton;
    tyxButton saveAndCloseButton;
    tyxButton closeButton;
    tyxButton selectButton;
    tyxButton deleteButton;
    tyxTextField nameField;
    tyxTextField locationField;
    tyxFormLayout form;
};
