/*
 * Edits one employee together with the login, rights and first weekly schedule, and can also serve
 * as a picker. The member record holds the employee last loaded, and an empty key in it means a
 * new one. loadEmployee copies record into the form; saveEmployee lets collectForm write the form
 * onto a copy, has storeEmployee write that copy in one transaction, and replaces record after
 * success. Find swaps in another record and reloads the form. The outcome is left in chosen,
 * chosenKey and chosenName.
 */
#include "app/staff/EmployeeDialog.h"

#include "app/catalogue/DepartmentDialog.h"
#include "app/catalogue/GenericTypesDialog.h"
#include "app/records/BusinessSettingsRecord.h"
#include "app/records/CurrentUserRights.h"
#include "app/records/DepartmentRecord.h"
#include "app/records/EmployeePermissionsRecord.h"
#include "app/records/EmployeeScheduleRecord.h"
#include "app/records/GenericTypeRecord.h"
#include "app/records/RecordTransaction.h"
#include "app/search/EmployeeSearchDialog.h"
#include "app/staff/EmployeeChoices.h"
#include "app/staff/EmployeeRightsList.h"
#include "framework/core/App_Software.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/LastDatabaseError.h"
#include "framework/database/ReadOnlyCursor.h"
#include "framework/ui/tyxTablePanel.h"

#include <initializer_list>
#include <utility>

namespace {

constexpr const char16_t* saveErrorCaption = u"Error saving the employee";

tyxString displayName(const EmployeeRecord& employee) { return employee.FirstName + u" " + employee.LastName; }

tyxString trimmed(tyxString text)
{
    text.trim();
    return text;
}

// Adds an empty item and then one per row of the query, unless there are none: the value is
// the row's tyxuid, the text its columns named in textColumns, joined by blanks.
void fillFromQuery(tyxComboBox& box, const tyxString& sql, std::initializer_list<const char16_t*> textColumns,
                   const SqlParameters& parameters = {})
{
    // Cleared before anything can fail, so without a database, or after a failed query, the box is
    // empty instead of showing old items.
    box.removeAllItems();
    IDatabase* db = theApplication().getDatabase();
    if (db == nullptr)
        return;
    ReadOnlyCursor cursor;
    if (!cursor.execute(db->getNativeConnection(), db->getDatabaseType(), sql, parameters))
        return;
    bool first = true;
    while (cursor.next()) {
        if (first)
            box.addItem(tyxString(), tyxString(), 1);
        first = false;
        tyxString text;
        for (const char16_t* column : textColumns) {
            // Compares pointers to tell the first column from the later ones, so two columns give
            // "A B" with no blank in front.
            if (column != *textColumns.begin())
                text += u" ";
            text += cursor.getFieldValue(column);
        }
        // The query has to select tyxuid as well as the text columns, since it becomes the item's
        // value.
        box.addItem(text, cursor.getFieldValue(u"tyxuid"), 1);
    }
    cursor.close();
}

// Names the four settings fields of one weekday through member pointers, so that one loop in
// storeEmployee can read all 28 fields (7 days of 4).
struct WeekdayHours {
    int dayNumber;
    const char16_t* dayName;
    tyxString BusinessSettingsRecord::*startHour;
    tyxString BusinessSettingsRecord::*startMinute;
    tyxString BusinessSettingsRecord::*endHour;
    tyxString BusinessSettingsRecord::*endMinute;
};

using B = BusinessSettingsRecord;
// The day numbers run from 1 for Sunday to 7 for Saturday and are stored in the schedule rows, so
// they must not be renumbered.
const WeekdayHours weekdays[] = {
    {1, u"Sunday", &B::SundayStartHour, &B::SundayStartMinute, &B::SundayEndHour, &B::SundayEndMinute},
    {2, u"Monday", &B::MondayStartHour, &B::MondayStartMinute, &B::MondayEndHour, &B::MondayEndMinute},
    {3, u"Tuesday", &B::TuesdayStartHour, &B::TuesdayStartMinute, &B::TuesdayEndHour, &B::TuesdayEndMinute},
    {4, u"Wednesday", &B::WednesdayStartHour, &B::WednesdayStartMinute, &B::WednesdayEndHour,
     &B::WednesdayEndMinute},
    {5, u"Thursday", &B::ThursdayStartHour, &B::ThursdayStartMinute, &B::ThursdayEndHour, &B::ThursdayEndMinute},
    {6, u"Friday", &B::FridayStartHour, &B::FridayStartMinute, &B::FridayEndHour, &B::FridayEndMinute},
    {7, u"Saturday", &B::SaturdayStartHour, &B::SaturdayStartMinute, &B::SaturdayEndHour, &B::SaturdayEndMinute},
};

// Hour and minute are separate texts in the settings; "08" and "30" reach makeHHMM as 8 and 30.
tyxString hoursText(const tyxString& hour, const tyxString& minute)
{
    tyxString h = hour;
    tyxString m = minute;
    return makeHHMM(h.withoutLeadingZeros().toInt(), m.withoutLeadingZeros().toInt());
}

} // namespace

EmployeeDialog::EmployeeDialog(int mode) : selectMode(mode)
{
    createControls();
    setEnterAccepts(1);
    setEscapeCancels(1);
}

EmployeeDialog::~EmployeeDialog() = default;

void EmployeeDialog::createControls()
{
    BusinessSettingsRecord settings;
    settings.loadActive();
    telephoneField.setMask(settings.TelephoneMask);
    mobilePhoneField.setMask(settings.TelephoneMask);
    setUpButtons({{&findButton, u"Find Employee", u"find.gif"},
                  {&selectButton, u"Select", u"select.gif"},
                  {&saveAndCloseButton, u"Save and Close", u"ok.gif"},
                  {&saveButton, u"Save", u"ok.gif"},
                  {&closeButton, u"Close", u"close.gif"}},
                 this);
    passwordField.setPasswordMode();
    const std::pair<tyxTextField*, int> limits[] = {
        {&firstNameField, 40},    {&middleNameField, 30}, {&lastNameField, 40}, {&addressLine1Field, 70},
        {&addressLine2Field, 70}, {&emailField, 60},      {&userNameField, 40}, {&passwordField, 40},
        {&taxIdField, 30},
    };
    for (const auto& [field, limit] : limits)
        field->setMaxLength(limit);
    // Two decimals, to match the text that loadEmployee builds with fromDouble(..., 2).
    salaryField.setNumericMask(2);
    commissionField.setNumericMask(2);
    salaryLabel.setText(u"Salary:");
    salaryBasisLabel.setText(u"Salary Basis:");
    commissionLabel.setText(u"Commission Rate(%): (0-100)");

    administratorBox.setText(EmployeeRightsList::administratorCaption);
    administratorBox.setActionHandler(this);
    picture.setActionHandler(this);
    serviceStaffBox.setText(App_Software::instance()->isSalon() ? u"Is Stylist (Service Staff)" : u"Is Service Staff");

    // Pressing the add button of either box ends up in addItemRequested, which opens the matching
    // setup dialog.
    for (tyxComboBox* box : {&jobTitleBox, &departmentBox}) {
        box->setAddButtonVisible(1);
        box->setAddItemHandler(this);
    }
    genderBox.addItem(u"Female", u"F", 1);
    genderBox.addItem(u"Male", u"M", 1);
    // The first text is shown and the second is what SalaryBasis stores. The stored spellings,
    // including the mixed case of "Hourly", must stay as they are, or employees already saved
    // would no longer match an item.
    const std::pair<const char16_t*, const char16_t*> bases[] = {
        {u"", u""},
        {u"Hourly", u"Hourly"},
        {u"Daily", u"DAILY"},
        {u"Weekly", u"WEEKLY"},
        {u"Bi-Weekly", u"BIWEEKLY"},
        {u"Semi-Monthly", u"SEMIMONTHLY"},
        {u"Monthly", u"MONTHLY"},
        {u"Quarterly", u"QUARTERLY"},
        {u"Semi-Annually", u"SEMIANNUALLY"},
        {u"Annually", u"ANNUALLY"},
    };
    for (const auto& [text, value] : bases)
        salaryBasisBox.addItem(text, value, 0);
    fillEmployeeChoices(managerBox, true);
    permissionList.setTitle(u"Employee Permissions");
    loadDepartments();
    loadJobTitles();
}

// The coalesce makes a NULL isActive count as active. In SQL, NULL <> 'N' is not true, so without
// it such departments would drop out of the list.
void EmployeeDialog::loadDepartments()
{
    fillFromQuery(departmentBox, u"SELECT tyxuid, Name FROM " + DepartmentRecord::getTableName() +
                                     u" WHERE coalesce(isActive, '') <> 'N'",
                  {u"Name"});
}

// The type name has to equal the one that addItemRequested gives to GenericTypesDialog, or titles
// added there would not appear here.
void EmployeeDialog::loadJobTitles()
{
    fillFromQuery(jobTitleBox,
                  u"SELECT tyxuid, TypeText FROM " + GenericTypeRecord::getTableName() +
                      u" WHERE coalesce(isActive, '') <> 'N' AND TypeName = ?",
                  {u"TypeText"}, {SqlParameter(tyxString(u"JobTitleType"))});
}

void EmployeeDialog::windowOpened(WindowEvent&)
{
    setTitle(u"Employee Setup");
    setSize(800, 725);
    setCentered(1);
    // Reset at each opening, so an earlier choice is not taken for the result of this one.
    chosen = 0;
    tyxTablePanel* panel = getContentPanel();
    if (panel == nullptr)
        return;
    // The layout is built and applied once, while the code after this block loads the employee at
    // every opening.
    if (!layout.isApplied()) {
        constexpr int fill = tyxFormLayout::fill;
        // Rows 0 and 1 are the Find row and a gap, repeatRows adds 21 rows as 2 to 22, and the
        // last two become 23 and 24. The buttons therefore sit in row 24; adding a form row means
        // moving them and the later cells.
        layout.insets(20)
            .columns({180, 170, fill, 120, 120})
            .rows({30, 10})
            .repeatRows(21, 25)
            .rows({10, 30})
            .cells({{&findButton, 1, 0}, {&picture, 4, 2, 1, 6}})
            .fields({{2, u"First Name:", &firstNameField, 2},
                     {3, u"Middle Name:", &middleNameField, 2},
                     {4, u"Last Name:", &lastNameField, 2},
                     {5, u"Job Title:", &jobTitleBox, 2},
                     {6, u"Address Line 1:", &addressLine1Field, 2},
                     {7, u"Address Line 2:", &addressLine2Field, 2},
                     {8, u"Email Address:", &emailField, 2},
                     {9, u"Telephone:", &telephoneField},
                     {10, u"Mobile Phone:", &mobilePhoneField},
                     {11, u"Date of Birth:", &birthDateSelector},
                     {12, u"Gender:", &genderBox},
                     {13, u"Manager:", &managerBox},
                     {14, u"Department:", &departmentBox},
                     {15, u"Login User Name:", &userNameField},
                     {16, u"Password:", &passwordField},
                     {19, u"Termination Date:", &terminationDateSelector},
                     {20, u"HireDate:", &hireDateSelector},
                     {21, u"Tax ID:", &taxIdField}})
            // The list stops above the service-staff box, whose caption needs the width.
            .cells({{&permissionList, 2, 10, 3, 8},
                    {&administratorBox, 1, 17},
                    {&serviceStaffBox, 1, 18, 3},
                    {&salaryLabel, 2, 19, 2},
                    {&salaryField, 4, 19},
                    {&salaryBasisLabel, 2, 20, 2},
                    {&salaryBasisBox, 4, 20},
                    {&commissionLabel, 2, 21, 2},
                    {&commissionField, 4, 21},
                    {&saveAndCloseButton, 1, 24, 2},
                    {&saveButton, 3, 24},
                    {&closeButton, 4, 24}});
        // The button is set up in both modes but gets a place just in select mode, and that has to
        // happen before applyTo.
        if (selectMode != 0)
            layout.cells({{&selectButton, 0, 24}});
        layout.applyTo(*panel);
    }
    loadEmployee();
    setFocusTo(&firstNameField);
}

// Shows whatever record holds, a found employee or a cleared record for a new one. It overwrites
// every field of the form, so nothing of the employee shown before is carried into the next save.
void EmployeeDialog::loadEmployee()
{
    firstNameField.setText(record.FirstName);
    middleNameField.setText(record.MiddleName);
    lastNameField.setText(record.LastName);
    // The kept objects work in pairs: show puts the stored value into the box here, and toStore
    // gives the value to save in collectForm. Both calls must use the same box and the same
    // employee field.
    keptJobTitle.show(jobTitleBox, record.TitleID);
    addressLine1Field.setText(record.AddressLine1);
    addressLine2Field.setText(record.AddressLine2);
    emailField.setText(record.Email);
    telephoneField.setText(record.Telephone);
    mobilePhoneField.setText(record.MobilePhone);
    birthDateSelector.showValue(record.DateOfBirth);
    keptGender.show(genderBox, record.Gender);
    keptManager.show(managerBox, record.ManagerID);
    keptDepartment.show(departmentBox, record.DepartmentID);
    userNameField.setText(record.UserName);
    // The stored password is a hash: never shown, an empty field keeps it.
    passwordField.setText(tyxString());
    administratorBox.setChecked(record.IsAdministrator);
    serviceStaffBox.setChecked(record.IsServiceStaff);
    terminationDateSelector.showValue(record.TerminationDate);
    hireDateSelector.showValue(record.HireDate);
    salaryField.setText(tyxString::fromDouble(record.Salary, 2));
    keptSalaryBasis.show(salaryBasisBox, record.SalaryBasis);
    taxIdField.setText(record.TaxID);
    commissionField.setText(tyxString::fromDouble(record.CommissionRate, 2));

    EmployeePermissionsRecord permissions;
    if (!record.getUid().isEmpty()) {
        // Without a permissions row the list is filled from a cleared record, not from whatever a
        // failed read left behind.
        if (permissions.findByEmployeeID(record.getUid()) != 1)
            permissions.clear();
        // The file is named after NativeID: an employee with NativeID 42 uses employee_42.gif.
        picture.setImage(theApplication().getImagePath(u"employee_" + record.NativeID + u".gif"), 0);
    } else {
        // A blank form must not offer the previous employee's picture file to replace.
        picture.setImage(tyxString(), 0);
    }
    EmployeeRightsList::fill(permissionList, permissions);
    repaint();
}

// Expects a copy of record that still has its stored values, because the date selectors are handed
// the old date when asked for the one to store. The administrator flag is deliberately not taken
// from the form here: storeEmployee sets it after checking what the current user may grant.
void EmployeeDialog::collectForm(EmployeeRecord& employee)
{
    employee.FirstName = firstNameField.getText();
    employee.MiddleName = middleNameField.getText();
    employee.LastName = lastNameField.getText();
    employee.TitleID = keptJobTitle.toStore(jobTitleBox);
    employee.AddressLine1 = addressLine1Field.getText();
    employee.AddressLine2 = addressLine2Field.getText();
    employee.Email = emailField.getText();
    employee.Telephone = telephoneField.getText();
    employee.MobilePhone = mobilePhoneField.getText();
    employee.DateOfBirth = birthDateSelector.valueToStore(employee.DateOfBirth);
    employee.Gender = keptGender.toStore(genderBox);
    employee.ManagerID = keptManager.toStore(managerBox);
    employee.DepartmentID = keptDepartment.toStore(departmentBox);
    employee.IsServiceStaff = serviceStaffBox.isChecked() != 0;
    employee.TerminationDate = terminationDateSelector.valueToStore(employee.TerminationDate);
    employee.HireDate = hireDateSelector.valueToStore(employee.HireDate);
    employee.Salary = salaryField.getText().toDouble();
    employee.SalaryBasis = keptSalaryBasis.toStore(salaryBasisBox);
    employee.TaxID = taxIdField.getText();
    employee.CommissionRate = commissionField.getText().toDouble();
    // Website and AnniversaryDate have no place on the form: they pass through as stored.

    employee.UserName = trimmed(userNameField.getText());
    // An empty user name is derived from the name, so Ann Baker becomes ABaker. It is done here so
    // that saveEmployee tests the derived name for duplicates as well.
    if (employee.UserName.isEmpty())
        employee.UserName = employee.FirstName.left(1) + employee.LastName;
    // A field holding just blanks counts as empty, and blanks around a typed password are dropped
    // before it is set.
    const tyxString password = trimmed(passwordField.getText());
    if (!password.isEmpty())
        employee.setPassword(password);
}

// Returns 1 once the employee is stored and 0 when a check or the store fails. After a 0 the form
// stays open with its input, so the user can correct it and save again.
int EmployeeDialog::saveEmployee(int closeAfter)
{
    // Asked afresh: the panel's test may be older than a change of the user's rights.
    if (!getCurrentUserRights().EditEmployees) {
        showErrorMessage(u"You do not have the proper permissions to access this feature", u"Unauthorized");
        return 0;
    }
    // Working on a copy keeps record as it was loaded until the store succeeds. A key that a
    // failed attempt gave to a new employee goes away with the copy, so the next attempt still
    // counts as new.
    EmployeeRecord employee = record;
    collectForm(employee);

    EmployeeRecord sameName;
    // ADMIN is the administrator's login, which the login never looks up as an employee.
    const bool reserved = employee.UserName.equalsIgnoreCase(u"ADMIN");
    // Finding the employee's own row is no clash, hence the key comparison. A new employee has an
    // empty key, so any row found with that name counts as a duplicate.
    if (reserved || (sameName.findByUserName(employee.UserName) == 1 &&
                     !sameName.getUid().equalsIgnoreCase(employee.getUid()))) {
        // The name may have been derived while the field was empty; showing it lets the user see
        // and change what was refused.
        userNameField.setText(employee.UserName);
        showErrorMessage(u"The user name ( " + employee.UserName +
                             u" ) is already used by another employee, please enter a different user name and click "
                             u"Save again",
                         tyxString());
        return 0;
    }
    if (App_Software::instance()->isSalon() && !employee.IsServiceStaff)
        showWarningMessage(u"Warning: Because you did not check the \"Is Stylist\" option, this employee will not "
                           u"appear on the schedule screen.",
                           tyxString());

    std::vector<tyxString> leftUnchanged;
    tyxString error;
    if (!storeEmployee(employee, leftUnchanged, error)) {
        showErrorMessage(error, saveErrorCaption);
        return 0;
    }
    record = std::move(employee);
    // Users who edit their own record get their rights read again, so the running program does not
    // go on with the old ones.
    if (record.getUid().equalsIgnoreCase(theApplication().getCurrentEmployeeId()))
        reloadCurrentUserRights();
    // The employee is already stored at this point; the warning concerns just the rights that were
    // left as they were.
    if (!leftUnchanged.empty())
        showWarningMessage(EmployeeRightsList::warningText(leftUnchanged), u"Warning");
    chosenKey = record.getUid();
    chosenName = displayName(record);
    if (closeAfter) {
        chosen = 1;
        close();
        return 1;
    }
    // Plain Save makes room for the next employee: the cleared record has no key, so the next save
    // adds a new one instead of changing the one just stored.
    record.clear();
    loadEmployee();
    setFocusTo(&firstNameField);
    return 1;
}

// Writes the employee, the permissions and, for a new employee, seven schedule rows as one unit.
// Every early return leaves before commit, with the reason in error. leftUnchanged receives the
// rights that were requested but not changed.
bool EmployeeDialog::storeEmployee(EmployeeRecord& employee, std::vector<tyxString>& leftUnchanged, tyxString& error)
{
    // Must be read before employee.save, which gives a new employee its key; afterwards the test
    // would say the employee already existed.
    const bool isNew = employee.getUid().isEmpty();
    RecordTransaction transaction(TableRecord::database());
    if (!transaction.isOpen()) {
        error = lastDatabaseError(u"The transaction could not be started");
        return false;
    }

    EmployeePermissionsRecord stored;
    if (isNew || stored.findByEmployeeID(employee.getUid()) != 1)
        stored.clear();
    // The box showed the employee's own flag, so that is what a request changes.
    stored.IsAdministrator = record.IsAdministrator ? 1 : 0;
    const EmployeePermissionsRecord request =
        EmployeeRightsList::requested(permissionList, administratorBox.isChecked() != 0);
    // Merges the requested rights into the stored ones within what the current user may change.
    // Starting from the stored row is what lets a refused right keep its old value.
    leftUnchanged = EmployeeRightsList::apply(request, getCurrentUserRights(), stored);
    // The flag lives in both the employee and the permissions. Copying it back after apply makes
    // the two agree, even when the request to change it was refused.
    employee.IsAdministrator = stored.IsAdministrator != 0;

    if (employee.save(error) != 1)
        return false;
    // The employee is saved first because the permissions row refers to its key, which a new
    // employee does not have until then.
    stored.EmployeeID = employee.getUid();
    if (stored.save(error) != 1)
        return false;
    // The business hours are just a starting point: saving an existing employee does not touch the
    // schedule.
    if (isNew) {
        BusinessSettingsRecord settings;
        if (settings.loadActive() != 1) {
            error = lastDatabaseError(u"The business hours could not be read");
            return false;
        }
        for (const WeekdayHours& day : weekdays) {
            EmployeeScheduleRecord schedule;
            schedule.EmployeeID = employee.getUid();
            schedule.DayNumber = day.dayNumber;
            schedule.DayName = day.dayName;
            // The member access day.startHour binds tighter than .*, so this reads the settings
            // field that the weekday's pointer names.
            schedule.StartTime = hoursText(settings.*day.startHour, settings.*day.startMinute);
            schedule.EndTime = hoursText(settings.*day.endHour, settings.*day.endMinute);
            if (schedule.save(error) != 1)
                return false;
        }
    }
    return transaction.commit(error);
}

void EmployeeDialog::findEmployee()
{
    tyxString key, display;
    {
        EmployeeSearchDialog search;
        search.showModal(this);
        if (search.getSelection(key, display) != 1 || key.isEmpty())
            return;
    }
    // Read into a separate object, so that when the row cannot be found the employee on the form
    // stays in place.
    EmployeeRecord found;
    if (found.findByUid(key) != 1)
        return;
    record = std::move(found);
    loadEmployee();
}

// Hands back the employee last loaded, without saving what was typed since. After a plain Save
// record is empty, so the user has to find an employee again before selecting.
void EmployeeDialog::selectEmployee()
{
    if (record.getUid().isEmpty()) {
        showWarningMessage(u"No record is currently selected", u"Nothing selected");
        return;
    }
    chosenKey = record.getUid();
    chosenName = displayName(record);
    chosen = 1;
    close();
}

void EmployeeDialog::cancel()
{
    // chosenKey and chosenName may still hold an employee from an earlier Save, so chosen is the
    // value that tells whether a choice was made.
    chosen = 0;
    dismiss();
}

void EmployeeDialog::onAccept() { saveEmployee(1); }

void EmployeeDialog::onCancel() { cancel(); }

void EmployeeDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == saveButton.getId())
        saveEmployee(0);
    else if (event.sourceId == saveAndCloseButton.getId())
        saveEmployee(1);
    else if (event.sourceId == closeButton.getId())
        cancel();
    else if (event.sourceId == picture.getId())
        picture.repaint();
    else if (event.sourceId == findButton.getId())
        findEmployee();
    else if (event.sourceId == administratorBox.getId()) {
        // Ticking the box ticks every right in the list; clearing it leaves the list alone, so the
        // user can then take single rights away.
        if (administratorBox.isChecked())
            EmployeeRightsList::selectAll(permissionList);
    } else if (event.sourceId == selectButton.getId())
        selectEmployee();
}

void EmployeeDialog::addItemRequested(tyxComponent* source)
{
    if (source == &jobTitleBox) {
        {
            GenericTypesDialog titles(u"JobTitleType", u"Job Titles", u"Title");
            titles.setSize(600, 400);
            titles.showModal(this);
        }
        loadJobTitles();
        // The list was just refilled, so the choice kept from the loaded employee is dropped with
        // it and does not come back at the next save.
        keptJobTitle = KeptChoice();
    } else if (source == &departmentBox) {
        int saved = 0;
        {
            DepartmentDialog departments(0, 0);
            departments.showModal(this);
            saved = departments.result;
        }
        // The departments are read again when that dialog reports a save; otherwise the box and
        // its current choice stay untouched.
        if (saved == 1) {
            loadDepartments();
            keptDepartment = KeptChoice();
        }
    }
}
