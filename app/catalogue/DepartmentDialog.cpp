#include "app/catalogue/DepartmentDialog.h"

#include "app/search/DepartmentSearchDialog.h"
#include "framework/core/MessageHook.h"
#include "framework/database/LastDatabaseError.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/ui/tyxTablePanel.h"

namespace {

constexpr int fill = tyxFormLayout::fill;
constexpr int yesNo = 5;

} // namespace

DepartmentDialog::DepartmentDialog(int edit, int select) : editMode(edit), selectMode(select)
{
    setUpButtons(
        {
            {&findButton, u"Edit Department", u"find.gif"},
            {&saveButton, u"Save", u"ok.gif"},
            {&saveAndCloseButton, edit ? u"Save and Close" : u"Save", u"ok.gif"},
            {&closeButton, u"Close", u"close.gif"},
            {&selectButton, u"Select", u"select.gif"},
            {&deleteButton, u"Delete", u"delete.gif"},
        },
        this);
    nameField.setMaxLength(80);
}

DepartmentDialog::~DepartmentDialog() = default;

void DepartmentDialog::windowOpened(WindowEvent&) { buildUi(); }

void DepartmentDialog::buildUi()
{
    setTitle(u"Department Setup");
    setCentered(1);
    result = 0;
    // The edit mode's finder row and gap come first; the button row follows the two fields.
    const int first = editMode ? 2 : 0;
    const int buttonRow = first + 2;
    setSize(500, 25 * (buttonRow + 5));
    tyxTablePanel* panel = getContentPanel();
    if (panel == nullptr || form.isApplied())
        return;
    form.insets(20).columns({180, 180, fill, 100, 100});
    if (editMode)
        form.rows({30, 10}).cells({{&findButton, 1, 0}, {&deleteButton, 4, 0}});
    form.rows({25, 25, 30})
        .fields({{first, u"Department Name:", &nameField, 4}, {first + 1, u"Location in Store:", &locationField}})
        .cells({{&closeButton, 4, buttonRow}});
    if (selectMode)
        form.cells({{&selectButton, 0, buttonRow}});
    if (editMode)
        form.cells({{&saveAndCloseButton, 1, buttonRow, 2}, {&saveButton, 3, buttonRow}});
    else
        form.cells({{&saveAndCloseButton, 3, buttonRow}});
    form.applyTo(*panel);
    deleteButton.setEnabled(0);
    setFocusTo(&nameField);
}

void DepartmentDialog::actionPerformed(ActionEvent& event) { onAction(event); }

void DepartmentDialog::onAction(ActionEvent& event)
{
    if (event.sourceId == saveButton.getId())
        saveDepartment(0);
    else if (event.sourceId == saveAndCloseButton.getId())
        saveDepartment(1);
    else if (event.sourceId == closeButton.getId())
        cancel();
    else if (event.sourceId == findButton.getId())
        findDepartment();
    else if (event.sourceId == selectButton.getId())
        selectDepartment();
    else if (event.sourceId == deleteButton.getId())
        deleteDepartment();
}

void DepartmentDialog::onAccept() { saveDepartment(1); }

void DepartmentDialog::onCancel() { cancel(); }

void DepartmentDialog::cancel()
{
    result = 0;
    dismiss();
}

void DepartmentDialog::clearForm()
{
    record.clear();
    nameField.setText(tyxString());
    locationField.setText(tyxString());
    deleteButton.setEnabled(0);
}

void DepartmentDialog::findDepartment()
{
    DepartmentSearchDialog search;
    search.showModal(this);
    tyxString found, display;
    if (search.getSelection(found, display) != 1 || found.isEmpty())
        return;
    DepartmentRecord loaded;
    if (loaded.findByUid(found) != 1)
        return;
    record = loaded;
    nameField.setText(record.Name);
    locationField.setText(record.Location);
    deleteButton.setEnabled(1);
}

void DepartmentDialog::saveDepartment(int closeAfter)
{
    // The record takes the texts only once the save succeeds, so a refused save leaves it
    // as loaded (an edited row is still updated, a new one still inserted).
    DepartmentRecord edited = record;
    edited.Name = nameField.getText();
    edited.Location = locationField.getText();
    tyxString error;
    if (edited.save(error) != 1) {
        if (error.isEmpty())
            error = lastDatabaseError();
        showErrorMessage(error, u"Error saving the department");
        return;
    }
    record = edited;
    if (closeAfter) {
        name = record.Name;
        key = record.getUid();
        result = 1;
        dismiss();
        return;
    }
    clearForm();
    setFocusTo(&nameField);
}

void DepartmentDialog::selectDepartment()
{
    if (record.getUid().isEmpty()) {
        showWarningMessage(u"No record is currently selected", u"Nothing selected");
        return;
    }
    key = record.getUid();
    name = record.Name;
    result = 1;
    dismiss();
}

void DepartmentDialog::deleteDepartment()
{
    if (record.getUid().isEmpty())
        return;
    if (askQuestion(u"Are you sure you want to permanently delete this department?", u"Confirm Deletion", yesNo) !=
        AnswerYes)
        return;
    if (DepartmentRecord::deactivate(record.getUid()) != 1) {
        showErrorMessage(lastDatabaseError(), u"Error deleting the department");
        return;
    }
    showInfoMessage(u"Record deleted", tyxString());
    clearForm();
}
