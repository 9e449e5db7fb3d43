#include "app/setup/CurrencyTypeSetupDialog.h"

#include "app/records/CurrencyTypeRecord.h"
#include "framework/core/MessageHook.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/ValueDialogs.h"
#include "framework/ui/tyxTablePanel.h"

#include <vector>

namespace {

constexpr int fill = tyxFormLayout::fill;
constexpr int leftAligned = 0;
constexpr int plainText = 1;
constexpr int wholeRow = -1;

// Characters as the columns count them: a pair of surrogates is one.
int characterCount(const tyxString& text)
{
    int count = 0;
    for (char16_t unit : text.view())
        if (unit < 0xDC00 || unit > 0xDFFF)
            ++count;
    return count;
}

} // namespace

CurrencyTypeSetupDialog::CurrencyTypeSetupDialog()
{
    setUpButtons(
        {
            {&addButton, u"Add", u"add.gif"},
            {&editButton, u"Edit", u"edit.gif"},
            {&deleteButton, u"Delete", u"delete.gif"},
            {&closeButton, u"Close", u"close.gif"},
        },
        this);
    grid.setCaption(u"Income Types");
    grid.setRowNumbersVisible(false);
    const tyxColor white(255, 255, 255), black(0, 0, 0);
    grid.addColumn(u"Name", u"Name", 40, leftAligned, false, plainText, tyxString(), 9, 2, white, black);
    grid.addColumn(u"Description", u"Description", 60, leftAligned, false, plainText, tyxString(), 9, 2, white,
                   black);
    grid.addColumn(u"itemid", u"itemid", 1, leftAligned, false, plainText, tyxString(), 9, 2, white, black, false);
    form.insets(20)
        .columns({100, 100, 100, fill, 100})
        .rows({fill, 10, 30})
        .cells({{&grid, 0, 0, 5},
                {&addButton, 0, 2},
                {&editButton, 1, 2},
                {&deleteButton, 2, 2},
                {&closeButton, 4, 2}});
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
    if (tyxTablePanel* panel = getContentPanel())
        form.applyTo(*panel);
    grid.setMouseHandler(this);
}

bool CurrencyTypeSetupDialog::askNameAndDescription(tyxString& name, tyxString& description)
{
    if (!askTwoStrings(this, u"Name:", name, u"Description:", description, tyxString(), wholeRow, wholeRow, true))
        return false;
    return !name.isEmpty();
}

bool CurrencyTypeSetupDialog::textsFit(const tyxString& name, const tyxString& description)
{
    if (characterCount(name) > nameLimit) {
        showErrorMessage(u"Name is too long, at most " + tyxString::fromInt(nameLimit) + u" characters are allowed",
                         u"Name too long");
        return false;
    }
    if (characterCount(description) > descriptionLimit) {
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
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showErrorMessage(u"Please select the item you wish to edit", u"Nothing selected");
        return;
    }
    tyxString key, name, description;
    grid.getCellText(row, u"itemid", key);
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
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showErrorMessage(u"Please select the item you wish to delete", u"Nothing selected");
        return;
    }
    if (askQuestion(u"Are you sure you want to delete the selected currency type?", u"Confirm Deletion", 5) !=
        AnswerYes)
        return;
    tyxString key;
    if (!grid.getCellText(row, u"itemid", key) || key.isEmpty() || CurrencyTypeRecord::remove(key) != 1)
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

void CurrencyTypeSetupDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == addButton.getId())
        addItem();
    else if (event.sourceId == editButton.getId())
        editItem();
    else if (event.sourceId == deleteButton.getId())
        deleteItem();
    else if (event.sourceId == closeButton.getId())
        onCancel();
}

void CurrencyTypeSetupDialog::mouseEvent(MouseEvent& event)
{
    if (event.sourceId == grid.getId() && event.clickCount > 1)
        editItem();
}
