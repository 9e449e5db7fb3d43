#include "app/modules/restaurant/App_ModifierSelectionDialog.h"

#include "app/modules/restaurant/ModifierLists.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxGridColumn.h"

namespace {

constexpr int fill = tyxFormLayout::fill;
constexpr int leftAligned = 0;
constexpr int centred = 1;
constexpr int rightAligned = 2;

} // namespace

App_ModifierSelectionDialog::App_ModifierSelectionDialog()
{
    customPriceField.setPlainMask();
    selectedGrid.setCaption(u"Selected Modifiers");
    selectedGrid.addColumn(u"name", u"Name", 2, leftAligned, false, tyxGridColumn::text);
    selectedGrid.addColumn(u"price", u"Price", 1, rightAligned, false, tyxGridColumn::number, tyxString(), 9, 2);
    selectedGrid.setRowNumbersVisible(false);
}

App_ModifierSelectionDialog::~App_ModifierSelectionDialog() = default;

void App_ModifierSelectionDialog::windowOpened(WindowEvent&) { buildUi(); }

void App_ModifierSelectionDialog::buildUi()
{
    setTitle(u"Product Modifiers");
    setSize(900, 500);
    setCentered(1);
    // Also while a field has the focus: the keys end the dialog as its buttons would.
    setEnterAccepts(1);
    setEscapeCancels(1);
    if (tyxTablePanel* panel = getContentPanel(); panel != nullptr && !layout.isApplied()) {
        setUpButtons(
            {
                {&okButton, u"OK", u"ok.gif"},
                {&cancelButton, u"Cancel", u"cancel.gif"},
            },
            this);
        addCustomButton.setText(u"Add Custom Modifier");
        addCustomButton.setActionHandler(this);
        customLabel.setText(u"Custom Modifier");
        customLabel.setAlignment(centred);
        customLabel.setVerticalPlacement(4); // centred in its row
        customLabel.setForeground(tyxColor(255, 255, 255));
        customLabel.setBackground(tyxColor(53, 102, 153));
        customLabel.setBorderShown(1);
        layout.insets(20)
            .columns({150, 10, fill, 10, 100, 100, 100})
            .rows({25, 25, 25, 25, 10, 25, 25, fill, 10, 30})
            .cells({{&categoryMenu, 0, 0, 1, 10},
                    {&modifierGrid, 2, 0, 1, 10},
                    {&customLabel, 4, 0, 3, 1},
                    {&addCustomButton, 5, 3, 2, 1},
                    {&selectedGrid, 4, 5, 3, 3},
                    {&okButton, 5, 9},
                    {&cancelButton, 6, 9}})
            .fields({{1, u"Name:", &customNameField, 2, 4, leftAligned},
                     {2, u"Price:", &customPriceField, 1, 4, leftAligned}})
            .applyTo(*panel);
    }
    categoryMenu.setTitle(u"Category");
    categoryMenu.setSelectable(1);
    categoryMenu.setActionHandler(this);
    modifierGrid.setTitle(u"Available Modifiers");
    modifierGrid.setColumnCount(2);
    modifierGrid.setRowCount(8);
    modifierGrid.setShowImageSize(false);
    modifierGrid.setActionHandler(this);
    loadCategories();
}

void App_ModifierSelectionDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == categoryMenu.getId()) {
        if (categorySelected())
            loadModifiers(event.actionCommand);
    } else if (event.sourceId == modifierGrid.getId()) {
        chooseModifier(event.actionCommand);
    } else if (event.sourceId == addCustomButton.getId()) {
        addCustomModifier();
    } else if (event.sourceId == okButton.getId()) {
        acceptSelection();
    } else if (event.sourceId == cancelButton.getId()) {
        cancel();
    }
}

void App_ModifierSelectionDialog::onAccept() { acceptSelection(); }

void App_ModifierSelectionDialog::onCancel() { acceptSelection(); }

bool App_ModifierSelectionDialog::categorySelected() const
{
    tyxString key, caption;
    tyxColor face, textColor;
    return categoryMenu.getSelectedItem(key, caption, face, textColor) != 0;
}

void App_ModifierSelectionDialog::loadCategories() { fillModifierCategories(categoryMenu); }

void App_ModifierSelectionDialog::loadModifiers(const tyxString& categoryKey)
{
    fillModifierButtons(modifierGrid, categoryKey, ModifierPrices::Kept);
}

void App_ModifierSelectionDialog::appendRow(const tyxString& name, const tyxString& price)
{
    const std::int64_t row = selectedGrid.addRow();
    if (row < 0)
        return;
    selectedGrid.setCellText(row, u"name", name);
    selectedGrid.setCellText(row, u"price", price);
}

void App_ModifierSelectionDialog::chooseModifier(const tyxString& modifierKey)
{
    if (!categorySelected())
        return;
    tyxString caption, picture;
    tyxColor face, text;
    if (!modifierGrid.getButton(modifierKey, caption, picture, face, text))
        return;
    appendRow(caption, modifierGrid.getButtonProperty(modifierKey, u"price"));
}

void App_ModifierSelectionDialog::addCustomModifier()
{
    tyxString name = customNameField.getTrimmedText();
    if (name.isEmpty()) {
        warningBox(this, u"You did not enter a custom modifier name", u"Missing entry");
        return;
    }
    tyxString price = customPriceField.getText();
    appendRow(name, price.trim());
}

void App_ModifierSelectionDialog::acceptSelection()
{
    const std::int64_t rows = selectedGrid.getRowCount();
    if (rows == 0) {
        warningBox(this, u"You did not select any modifiers", u"No selection made");
        return;
    }
    result.clear();
    for (std::int64_t row = 0; row < rows; ++row) {
        tyxString name, price;
        selectedGrid.getCellText(row, u"name", name);
        selectedGrid.getCellText(row, u"price", price);
        tyxProperty chosen;
        chosen.name = name;
        chosen.value = price;
        result.push_back(chosen);
    }
    accepted = 1;
    dismiss();
}

void App_ModifierSelectionDialog::cancel()
{
    accepted = 0;
    dismiss();
}
