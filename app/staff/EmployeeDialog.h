#pragma once
#include "app/dashboards/KeptChoice.h"
#include "app/dashboards/TrackedSelector.h"
#include "app/records/EmployeeRecord.h"
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxCheckBox.h"
#include "framework/ui/tyxComboBox.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxListHandler.h"
#include "framework/ui/tyxMaskedField.h"
#include "framework/ui/tyxPicture.h"
#include "framework/ui/tyxTextField.h"
#include "framework/widgets/tyxMultiOptionsTable.h"

#include <vector>

class EmployeePermissionsRecord;

// "Employee Setup": adds and edits employees, their login and their rights. It opens on a
// blank form; "Find Employee" loads a stored one, "Save" stores and starts a blank form,
// "Save and Close" stores and closes. A non-zero select mode adds "Select", which hands the
// stored employee shown back through chosen, chosenKey and chosenName.
//
// The employee, its rights and a new employee's weekly schedule are written in one
// transaction: a failure anywhere keeps none of them. The password field always opens
// empty: a typed password replaces the stored one, an empty field keeps it (a new employee
// saved so has none and cannot log in). Dates the user did not set stay as stored (empty
// for a new employee). Rights the editor does not hold are kept as stored.
class EmployeeDialog : public tyxDialog, public tyxListHandler {
public:
    explicit EmployeeDialog(int selectMode);
    ~EmployeeDialog() override;

    // 1 after a successful "Save and Close" or "Select", with the employee's key and
    // "First Last".
    int chosen = 0;
    tyxString chosenKey;
    tyxString chosenName;

    // Checks and stores the form; 1 when stored. closeAfter then closes the dialog, else a
    // blank form follows.
    int saveEmployee(int closeAfter);
    void loadEmployee();
    void loadDepartments();
    void loadJobTitles();
    void cancel();

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void addItemRequested(tyxComponent* source) override;

    // The controls, for the screen's tests.
    tyxTextField& getFirstNameField() { return firstNameField; }
    tyxTextField& getMiddleNameField() { return middleNameField; }
    tyxTextField& getLastNameField() { return lastNameField; }
    tyxComboBox& getJobTitleBox() { return jobTitleBox; }
    tyxTextField& getAddressLine1Field() { return addressLine1Field; }
    tyxTextField& getAddressLine2Field() { return addressLine2Field; }
    tyxTextField& getEmailField() { return emailField; }
    tyxMaskedField& getTelephoneField() { return telephoneField; }
    tyxMaskedField& getMobilePhoneField() { return mobilePhoneField; }
    TrackedDateSelector& getBirthDateSelector() { return birthDateSelector; }
    tyxComboBox& getGenderBox() { return genderBox; }
    tyxComboBox& getManagerBox() { return managerBox; }
    tyxComboBox& getDepartmentBox() { return departmentBox; }
    tyxTextField& getUserNameField() { return userNameField; }
    tyxTextField& getPasswordField() { return passwordField; }
    tyxCheckBox& getAdministratorBox() { return administratorBox; }
    tyxCheckBox& getServiceStaffBox() { return serviceStaffBox; }
    TrackedDateSelector& getTerminationDateSelector() { return terminationDateSelector; }
    TrackedDateSelector& getHireDateSelector() { return hireDateSelector; }
    tyxMaskedField& getSalaryField() { return salaryField; }
    tyxComboBox& getSalaryBasisBox() { return salaryBasisBox; }
    tyxTextField& getTaxIdField() { return taxIdField; }
    tyxMaskedField& getCommissionField() { return commissionField; }
    tyxMultiOptionsTable& getPermissionList() { return permissionList; }
    tyxPicture& getPicture() { return picture; }
    const tyxButton& getFindButton() const { return findButton; }
    const tyxButton& getSelectButton() const { return selectButton; }
    const tyxButton& getSaveAndCloseButton() const { return saveAndCloseButton; }
    const tyxButton& getSaveButton() const { return saveButton; }
    const tyxButton& getCloseButton() const { return closeButton; }
    const tyxFormLayout& getLayout() const { return layout; }
    const EmployeeRecord& getRecord() const { return record; }

private:
    void createControls();
    // Copies the form into employee (the record as loaded) and applies the user-name and
    // password rules.
    void collectForm(EmployeeRecord& employee);
    // Writes the employee, its rights and (new only) its schedule in one transaction.
    bool storeEmployee(EmployeeRecord& employee, std::vector<tyxString>& leftUnchanged, tyxString& error);
    void findEmployee();
    void selectEmployee();

    EmployeeRecord record;
    int selectMode = 0;
    KeptChoice keptJobTitle;
    KeptChoice keptGender;
    KeptChoice keptManager;
    KeptChoice keptDepartment;
    KeptChoice keptSalaryBasis;

    tyxTextField firstNameField;
    tyxTextField middleNameField;
    tyxTextField lastNameField;
    tyxComboBox jobTitleBox;
    tyxTextField addressLine1Field;
    tyxTextField addressLine2Field;
    tyxTextField emailField;
    tyxMaskedField telephoneField;
    tyxMaskedField mobilePhoneField;
    TrackedDateSelector birthDateSelector;
    tyxComboBox genderBox;
    tyxComboBox managerBox;
    tyxComboBox departmentBox;
    tyxTextField userNameField;
    tyxTextField passwordField;
    tyxCheckBox administratorBox;
    tyxCheckBox serviceStaffBox;
    TrackedDateSelector terminationDateSelector;
    TrackedDateSelector hireDateSelector;
    tyxMaskedField salaryField;
    tyxComboBox salaryBasisBox;
    tyxTextField taxIdField;
    tyxMaskedField commissionField;
    tyxLabel salaryLabel;
    tyxLabel salaryBasisLabel;
    tyxLabel commissionLabel;
    tyxMultiOptionsTable permissionList;
    tyxPicture picture;
    tyxButton findButton;
    tyxButton selectButton;
    tyxButton saveAndCloseButton;
    tyxButton saveButton;
    tyxButton closeButton;
    tyxFormLayout layout;
};
