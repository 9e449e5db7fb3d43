#include "app/catalogue/GenericTypesDialog.h"

#include "app/records/GenericTypeRecord.h"
#include "framework/core/MessageHook.h"
#include "framework/database/LastDatabaseError.h"
#include "framework/ui/ValueDialogs.h"

#include <vector>

namespace {

constexpr int wholeRow = -1;
constexpr int noPassword = 0;
constexpr int yesNo = 5;

} // namespace

GenericTypesDialog::GenericTypesDialog(const tyxString& list, const tyxString& listTitle, const tyxString& caption)
    : listName(list), windowTitle(listTitle), itemCaption(caption)
{
    setSize(600, 400);
    loadItems();
}

GenericTypesDialog::~GenericTypesDialog() = default;

void GenericTypesDialog::loadItems()
{
    setTitle(windowTitle);
    addTextColumn(u"TypeText", itemCaption, 2);
    addTextColumn(u"itemid", tyxString(), 1, false);
    addTextColumn(u"typename", tyxString(), 1, false);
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

void GenericTypesDialog::windowOpened(WindowEvent&)
{
    setCentered(1);
    result = 0;
    layOutList();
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
    const std::int64_t row = selectedRow(u"Please select the item you wish to edit");
    if (row < 0)
        return;
    const tyxString key = rowKey(row);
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
    const std::int64_t row = selectedRow(u"Please select the item you wish to delete");
    if (row < 0)
        return;
    if (askQuestion(u"Are you sure you want to delete the selected item?", u"Confirm Deletion", yesNo) != AnswerYes)
        return;
    if (GenericTypeRecord::remove(rowKey(row)) != 1) {
        showErrorMessage(lastDatabaseError(), u"Error deleting the item");
        return;
    }
    grid.deleteRow(row);
    grid.repaint();
}
