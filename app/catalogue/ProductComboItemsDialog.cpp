#include "app/catalogue/ProductComboItemsDialog.h"

#include "app/records/ProductComboItemRecord.h"
#include "app/search/ProductSearchDialog.h"
#include "framework/core/MessageHook.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxGridColumn.h"

#include <vector>

namespace {

constexpr int fill = tyxFormLayout::fill;
constexpr int leftAligned = 0;
constexpr int centred = 4;
constexpr int yesNo = 5;

const char16_t* const addKey = u"AddItem";
const char16_t* const deleteKey = u"DeleteItem";

} // namespace

ProductComboItemsDialog::ProductComboItemsDialog(const tyxString& combo, const tyxString& name)
    : comboId(combo), comboName(name)
{
    setUpButtons({{&saveButton, u"Save", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}}, this);
    menu.addItem(u"Add Item", addKey);
    menu.addItem(u"Delete Item", deleteKey, tyxString(), tyxColor(158, 0, 0), tyxColor(255, 255, 255));
    menu.setActionHandler(this);
    grid.setCaption(u"[" + comboName + u"] Combo Items");
    grid.addColumn(u"SubProductID", u"Item ID", 2, leftAligned, false, tyxGridColumn::text);
    grid.addColumn(u"Quantity", u"Quantity", 1, centred, true, tyxGridColumn::number);
}

ProductComboItemsDialog::~ProductComboItemsDialog() = default;

void ProductComboItemsDialog::windowOpened(WindowEvent&) { buildUi(); }

void ProductComboItemsDialog::buildUi()
{
    setTitle(u"Combo Items");
    setSize(800, 400);
    setCentered(1);
    result = 0;
    tyxTablePanel* panel = getContentPanel();
    if (panel == nullptr || form.isApplied())
        return;
    form.insets(20)
        .columns({fill, 10, 120, 120})
        .rows({fill, 10, 30})
        .cells({{&grid, 0, 0, 3}, {&menu, 3, 0}, {&saveButton, 2, 2}, {&cancelButton, 3, 2}});
    form.applyTo(*panel);
    loadRows();
}

void ProductComboItemsDialog::loadRows()
{
    std::vector<ProductComboItemRecord> items;
    ProductComboItemRecord::listOfCombo(comboId, items);
    for (const ProductComboItemRecord& item : items) {
        const std::int64_t row = grid.addRow();
        if (row < 0)
            continue;
        grid.setCellText(row, u"SubProductID", item.SubProductID);
        grid.setCellText(row, u"Quantity", tyxString::fromDouble(item.Quantity, 2));
    }
    grid.clearModified();
    rowsRemoved = false;
}

void ProductComboItemsDialog::actionPerformed(ActionEvent& event) { onAction(event); }

void ProductComboItemsDialog::onAction(ActionEvent& event)
{
    if (event.sourceId == menu.getId()) {
        if (event.actionCommand.equalsIgnoreCase(addKey))
            addItem();
        else if (event.actionCommand.equalsIgnoreCase(deleteKey))
            deleteItem();
    } else if (event.sourceId == saveButton.getId()) {
        closeWithSave();
    } else if (event.sourceId == cancelButton.getId()) {
        cancel();
    }
}

void ProductComboItemsDialog::onAccept() { closeWithSave(); }

void ProductComboItemsDialog::onCancel() { cancel(); }

void ProductComboItemsDialog::addItem()
{
    ProductSearchDialog search;
    search.setTitle(u"Select the item you wish to add to this combo");
    search.showModal(this);
    tyxString picked, display;
    if (search.getSelection(picked, display) != 1 || picked.isEmpty())
        return;
    if (picked.equalsIgnoreCase(comboId)) {
        showErrorMessage(ProductComboItemRecord::selfItemMessage(), tyxString());
        return;
    }
    const std::int64_t row = grid.addRow();
    if (row < 0)
        return;
    grid.setCellText(row, u"SubProductID", picked);
    grid.setCellText(row, u"Quantity", u"1.00");
    grid.setSelectedRow(row);
}

void ProductComboItemsDialog::deleteItem()
{
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showErrorMessage(u"Please select the item you wish to delete.", u"Item selection missing");
        return;
    }
    if (askQuestion(u"Are you sure you want to delete the selected item from this combo?", u"Confirm Deletion",
                    yesNo) != AnswerYes)
        return;
    if (grid.deleteRow(row))
        rowsRemoved = true;
}

void ProductComboItemsDialog::closeWithSave()
{
    std::vector<ProductComboItemRecord::Item> items;
    for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
        ProductComboItemRecord::Item item;
        tyxString quantity;
        grid.getCellText(row, u"SubProductID", item.subProductId);
        grid.getCellText(row, u"Quantity", quantity);
        item.quantity = quantity.toDouble();
        items.push_back(item);
    }
    tyxString error;
    if (ProductComboItemRecord::replaceItems(comboId, items, error) != 1) {
        // The window stays open with the list as edited.
        showErrorMessage(u"Error saving the combo items: " + error, tyxString());
        return;
    }
    grid.clearModified();
    rowsRemoved = false;
    result = 1;
    dismiss();
}

void ProductComboItemsDialog::cancel()
{
    if ((grid.isModified() || rowsRemoved) &&
        askQuestion(u"Save the changes before existing?", u"Confirm Saving", yesNo) == AnswerYes) {
        closeWithSave();
        return;
    }
    result = 0;
    dismiss();
}
