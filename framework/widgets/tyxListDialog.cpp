#include "framework/widgets/tyxListDialog.h"

#include "framework/ui/tyxTablePanel.h"

namespace {

constexpr int leftAligned = 0;
constexpr int plainText = 1;

} // namespace

tyxListDialog::tyxListDialog()
{
    setUpButtons(
        {
            {&addButton, u"Add", u"add.gif"},
            {&editButton, u"Edit", u"edit.gif"},
            {&deleteButton, u"Delete", u"delete.gif"},
            {&closeButton, u"Close", u"close.gif"},
        },
        this);
    grid.setRowNumbersVisible(false);
    form.insets(20)
        .columns({100, 100, 100, tyxFormLayout::fill, 100})
        .rows({tyxFormLayout::fill, 10, 30})
        .cells({{&grid, 0, 0, 5},
                {&addButton, 0, 2},
                {&editButton, 1, 2},
                {&deleteButton, 2, 2},
                {&closeButton, 4, 2}});
}

tyxListDialog::~tyxListDialog() = default;

void tyxListDialog::addTextColumn(const tyxString& key, const tyxString& caption, int weight, bool visible)
{
    const tyxColor white(255, 255, 255), black(0, 0, 0);
    grid.addColumn(key, caption, weight, leftAligned, false, plainText, tyxString(), 9, 2, white, black, visible);
}

void tyxListDialog::layOutList()
{
    if (tyxTablePanel* panel = getContentPanel(); panel != nullptr && !form.isApplied())
        form.applyTo(*panel);
    grid.setMouseHandler(this);
}

std::int64_t tyxListDialog::selectedRow(const tyxString& message)
{
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0)
        showErrorMessage(message, u"Nothing selected");
    return row;
}

tyxString tyxListDialog::rowKey(std::int64_t row)
{
    tyxString key;
    if (!grid.getCellText(row, u"itemid", key))
        return tyxString();
    return key;
}

void tyxListDialog::actionPerformed(ActionEvent& event)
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

void tyxListDialog::mouseEvent(MouseEvent& event)
{
    if (event.sourceId == grid.getId() && event.clickCount > 1)
        editItem();
}

void tyxListDialog::onAccept()
{
    result = 1;
    dismiss();
}

void tyxListDialog::onCancel()
{
    result = 0;
    dismiss();
}
