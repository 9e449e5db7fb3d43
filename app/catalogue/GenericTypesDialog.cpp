#include "app/catalogue/GenericTypesDialog.h"

#include "app/records/GenericTypeRecord.h"
#include "framework/core/MessageHook.h"
#include "framework/database/LastDatabaseError.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/ui/ValueDialogs.h"
#include "framework/ui/tyxTablePanel.h"

#include <vector>

namespace {

constexpr int fill = tyxFormLayout::fill;
constexpr int leftAligned = 0;
constexpr int plainText = 1;
constexpr int wholeRow = -1;
constexpr int noPassword = 0;
constexpr int yesNo = 5;

} // namespace

GenericTypesDialog::GenericTypesDialog(const tyxString& list, const tyxString& listTitle, const tyxString& caption)
    : listName(list), windowTitle(listTitle), itemCaption(caption)
{
    setSize(600, 400);
    setTitle(tyxString());
    setUpButtons(
        {
            {&addButton, u"Add", u"add.gif"},
            {&editButton, u"Edit", u"edit.gif"},
            {&deleteButton, u"Delete", u"delete.gif"},
            {&closeButton, u"Close", u"close.gif"},
        },
        this);
    loadItems();
}

GenericTypesDialog::~GenericTypesDialog() = default;

void GenericTypesDialog::loadItems()
{
    setTitle(windowTitle);
    grid.setRowNumbersVisible(false);
    const tyxColor white(255, 255, 255), black(0, 0, 0);
    grid.addColumn(u"TypeText", itemCaption, 2, leftAligned, false, plainText, tyxString(), 9, 2, white, black);
    grid.addColumn(u"itemid", tyxString(), 1, leftAligned, false, plainText, tyxString(), 9, 2, white, black, false);
    grid.addColumn(u"typename", tyxString(), 1, leftAligned, false, plainText, tyxString(), 9, 2, white, black, false);
    std::vector<GenericTypeRecord> items;
    GenericTypeRecord::listOfType(listName, items);
    for (const GenericTypeRecord& item : items) {
        const std::int64_t row = grid.addRow();
        if (row < 0)
            continue;
        grid.setCellText(row, u"itemid", item.getUid());
        grid.setCellText(row, u"typename", item.TypeName);
        grid.setCellText(row, u"TypeText", item.TypeText);
    }
}

void GenericTypesDialog::windowOpened(WindowEvent&) { buildUi(); }

void GenericTypesDialog::buildUi()
{
    setCentered(1);
    result = 0;
    if (tyxTablePanel* panel = getContentPanel(); panel != nullptr && !form.isApplied()) {
        form.insets(20)
            .columns({100, 100, 100, fill, 100})
            .rows({fill, 10, 30})
            .cells({{&grid, 0, 0, 5},
                    {&addButton, 0, 2},
                    {&editButton, 1, 2},
                    {&deleteButton, 2, 2},
                    {&closeButton, 4, 2}})
            .applyTo(*panel);
    }
    grid.setMouseHandler(this);
}

void GenericTypesDialog::actionPerformed(ActionEvent& event) { onAction(event); }

void GenericTypesDialog::onAction(ActionEvent& event)
{
    if (event.sourceId == addButton.getId())
        addItem();
    else if (event.sourceId == editButton.getId())
        editItem();
    else if (event.sourceId == deleteButton.getId())
        deleteItem();
    else if (event.sourceId == closeButton.getId())
        cancel();
}

void GenericTypesDialog::mouseEvent(MouseEvent& event)
{
    if (event.sourceId == grid.getId() && event.clickCount > 1)
        editItem();
}

void GenericTypesDialog::onAccept()
{
    result = 1;
    dismiss();
}

void GenericTypesDialog::onCancel() { cancel(); }

void GenericTypesDialog::cancel()
{
    result = 0;
    dismiss();
}

void GenericTypesDialog::addItem()
{
    tyxString text;
    if (!askString(this, itemCaption, text, noPassword, u"Add " + itemCaption, wholeRow))
        return;
    GenericTypeRecord item;
    item.TypeName = listName;
    item.TypeText = text;
    tyxString error;
    if (item.save(error) != 1) {
        showErrorMessage(error.isEmpty() ? lastDatabaseError() : error, u"Error saving the item");
        return;
    }
    const std::int64_t row = grid.addRow();
    if (row < 0)
        return;
    grid.setCellText(row, u"itemid", item.getUid());
    grid.setCellText(row, u"typename", listName);
    grid.setCellText(row, u"TypeText", text);
    grid.repaint();
}

void GenericTypesDialog::editItem()
{
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showErrorMessage(u"Please select the item you wish to edit", u"Nothing selected");
        return;
    }
    tyxString key;
    grid.getCellText(row, u"itemid", key);
    GenericTypeRecord item;
    if (key.isEmpty() || item.findByUid(key) != 1)
        return;
    tyxString text = item.TypeText;
    if (!askString(this, itemCaption, text, noPassword, u"Edit " + itemCaption, wholeRow))
        return;
    item.TypeText = text;
    tyxString error;
    if (item.save(error) != 1) {
        showErrorMessage(error.isEmpty() ? lastDatabaseError() : error, u"Error saving the item");
        return;
    }
    grid.setCellText(row, u"TypeText", text);
    grid.repaint();
}

void GenericTypesDialog::deleteItem()
{
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showErrorMessage(u"Please select the item you wish to delete", u"Nothing selected");
        return;
    }
    if (askQuestion(u"Are you sure you want to delete the selected item?", u"Confirm Deletion", yesNo) != AnswerYes)
        return;
    tyxString key;
    grid.getCellText(row, u"itemid", key);
    if (GenericTypeRecord::remove(key) != 1) {
        showErrorMessage(lastDatabaseError(), u"Error deleting the item");
        return;
    }
    grid.deleteRow(row);
    grid.repaint();
}
