#include "app/setup/CurrencyTypeSetupDialog.h"

#include "app/records/CurrencyTypeRecord.h"
#include "framework/core/MessageHook.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/ValueDialogs.h"

#include <vector>

namespace {

constexpr int wholeRow = -1;

} // namespace

CurrencyTypeSetupDialog::CurrencyTypeSetupDialog()
{
    grid.setCaption(u"Income Types");
    addTextColumn(u"Name", u"Name", 40);
    addTextColumn(u"Description", u"Description", 60);
    addTextColumn(u"itemid", u"itemid", 1, false);
    setEnterAccepts(1);
    setEscapeCancels(1);
    loadRows();
}

CurrencyTypeSetupDialog::~CurrencyTypeSetupDialog() = default;

void CurrencyTypeSetupDialog::loadRows()
{
    grid.removeAllRows();
    std::vector<CurrencyTypeRecord> types;
    CurrencyTypeRecord::listActive(types);
    for (const CurrencyTypeRecord& type : types) {
        const std::int64_t row = grid.addRow();
        if (row < 0)
            continue;
        grid.setCellText(row, u"itemid", type.getUid());
        fillRow(row, type.Name, type.Description);
    }
    grid.repaint();
}

void CurrencyTypeSetupDialog::fillRow(std::int64_t row, const tyxString& name, const tyxString& description)
{
    grid.setCellText(row, u"Name", name);
    grid.setCellText(row, u"Description", description);
}

void CurrencyTypeSetupDialog::windowOpened(WindowEvent&) { buildUi(); }

void CurrencyTypeSetupDialog::buildUi()
{
    setTitle(u"Income Types");
    setSize(600, 400);
    setCentered(1);
    result = 0;
    layOutList();
}

bool CurrencyTypeSetupDialog::askNameAndDescription(tyxString& name, tyxString& description)
{
    if (!askTwoStrings(this, u"Name:", name, u"Description:", description, tyxString(), wholeRow, wholeRow, true))
        return false;
    return !name.isEmpty();
}

bool CurrencyTypeSetupDialog::textsFit(const tyxString& name, const tyxString& description)
{
    if (name.characterCount() > nameLimit) {
        showErrorMessage(u"Name is too long, at most " + tyxString::fromInt(nameLimit) + u" characters are allowed",
                         u"Name too long");
        return false;
    }
    if (description.characterCount() > descriptionLimit) {
        showErrorMessage(u"Description is too long, at most " + tyxString::fromInt(descriptionLimit) +
                             u" characters are allowed",
                         u"Description too long");
        return false;
    }
    return true;
}

bool CurrencyTypeSetupDialog::isDuplicate(const tyxString& name, const tyxString& ownKey)
{
    CurrencyTypeRecord existing;
    if (existing.findByName(name) != 1)
        return false;
    if (!ownKey.isEmpty() && existing.getUid().equalsIgnoreCase(ownKey))
        return false;
    showErrorMessage(u"This currency type already exists", u"Duplicate currency type");
    return true;
}

void CurrencyTypeSetupDialog::addItem()
{
    tyxString name, description;
    if (!askNameAndDescription(name, description))
        return;
    description.trim();
    if (!textsFit(name, description) || isDuplicate(name, tyxString()))
        return;
    CurrencyTypeRecord type;
    type.clear();
    type.Name = name;
    type.Description = description;
    tyxString error;
    if (type.save(error) != 1)
        return;
    const std::int64_t row = grid.addRow();
    if (row < 0)
        return;
    grid.setCellText(row, u"itemid", type.getUid());
    fillRow(row, name, description);
    grid.repaint();
}

void CurrencyTypeSetupDialog::editItem()
{
    const std::int64_t row = selectedRow(u"Please select the item you wish to edit");
    if (row < 0)
        return;
    const tyxString key = rowKey(row);
    tyxString name, description;
    grid.getCellText(row, u"Name", name);
    grid.getCellText(row, u"Description", description);
    if (!askNameAndDescription(name, description))
        return;
    description.trim();
    if (!textsFit(name, description) || isDuplicate(name, key))
        return;
    CurrencyTypeRecord type;
    if (key.isEmpty() || type.findByUid(key) != 1)
        return;
    type.Name = name;
    type.Description = description;
    tyxString error;
    if (type.save(error) != 1)
        return;
    fillRow(row, name, description);
    grid.repaint();
}

void CurrencyTypeSetupDialog::deleteItem()
{
    const std::int64_t row = selectedRow(u"Please select the item you wish to delete");
    if (row < 0)
        return;
    if (askQuestion(u"Are you sure you want to delete the selected currency type?", u"Confirm Deletion", 5) !=
        AnswerYes)
        return;
    const tyxString key = rowKey(row);
    if (key.isEmpty() || CurrencyTypeRecord::remove(key) != 1)
        return;
    grid.deleteRow(row);
    grid.repaint();
}

void CurrencyTypeSetupDialog::onAccept()
{
    result = 1;
    close();
}

void CurrencyTypeSetupDialog::onCancel()
{
    result = 0;
    close();
}
