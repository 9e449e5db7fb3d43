#include "framework/widgets/tyxListDialog.h"

#include "framework/ui/tyxTablePanel.h"

namespace {

constexpr int leftAligned = 0;
constexpr int plainText = 1;

} // namespace

tyxListDialog::tyxListDialog(const Captions& captions)
{
    setUpButtons(
        {
            {&addButton, captions.add, u"add.gif"},
            {&editButton, captions.edit, u"edit.gif"},
            {&deleteButton, captions.remove, u"delete.gif"},
            {&closeButton, u"Close", u"close.gif"},
        },
        this);
    grid.setRowNumbersVisible(false);
}

tyxListDialog::~tyxListDialog() = default;

void tyxListDialog::addTextColumn(const tyxString& key, const tyxString& caption, int weight, bool visible)
{
    const tyxColor white(255, 255, 255), black(0, 0, 0);
    grid.addColumn(key, caption, weight, leftAligned, false, plainText, tyxString(), 9, 2, white, black, visible);
}

void tyxListDialog::placeButtonsBeside(int width, std::vector<tyxComponent*> extra)
{
    besideWidth = width;
    extraButtons = std::move(extra);
}

bool tyxListDialog::layOutList()
{
    grid.setMouseHandler(this);
    tyxTablePanel* panel = getContentPanel();
    if (panel == nullptr || form.isApplied())
        return false;
    constexpr int fill = tyxFormLayout::fill;
    form.insets(20);
    if (besideWidth > 0) {
        const int commands = 3 + static_cast<int>(extraButtons.size());
        form.columns({fill, 10, besideWidth})
            .repeatRows(commands, 30)
            .rows({fill, 30, 30})
            .cells({{&grid, 0, 0, 1, commands + 3},
                    {&addButton, 2, 0},
                    {&editButton, 2, 1},
                    {&deleteButton, 2, 2},
                    {&closeButton, 2, commands + 2}});
        for (std::size_t i = 0; i < extraButtons.size(); ++i)
            form.cells({{extraButtons[i], 2, 3 + static_cast<int>(i)}});
    } else {
        form.columns({100, 100, 100, fill, 100})
            .rows({fill, 10, 30})
            .cells({{&grid, 0, 0, 5},
                    {&addButton, 0, 2},
                    {&editButton, 1, 2},
                    {&deleteButton, 2, 2},
                    {&closeButton, 4, 2}});
    }
    form.applyTo(*panel);
    return true;
}

std::int64_t tyxListDialog::selectedRow(const tyxString& message, const tyxString& boxTitle)
{
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0)
        showErrorMessage(message, boxTitle);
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
