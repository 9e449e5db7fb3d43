#include "app/modules/restaurant/App_ModifierDetailDialog.h"

#include "app/records/ModifierRecord.h"
#include "framework/database/LastDatabaseError.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/tyxTablePanel.h"

namespace {

constexpr int fill = tyxFormLayout::fill;
constexpr int yesNo = 5;
constexpr int answerYes = 1;

// The look-up of a modifier by its key and its category together.
struct ModifierLookup : ModifierRecord {
    using ModifierRecord::findWhere;
};

} // namespace

App_ModifierDetailDialog::App_ModifierDetailDialog(const tyxString& category, const tyxString& modifier)
    : modifierKey(modifier), categoryKey(category)
{
    priceField.setNumericMask(2);
}

App_ModifierDetailDialog::~App_ModifierDetailDialog() = default;

void App_ModifierDetailDialog::windowOpened(WindowEvent&) { buildUi(); }

void App_ModifierDetailDialog::buildUi()
{
    setTitle(u"Modifier");
    setSize(400, 200);
    setCentered(1);
    saved = 0;
    // Also while a field has the focus: the keys end the dialog as its buttons would.
    setEnterAccepts(1);
    setEscapeCancels(1);
    deleted = 0;
    if (tyxTablePanel* panel = getContentPanel(); panel != nullptr && !layout.isApplied()) {
        setUpButtons(
            {
                {&okButton, u"OK", u"ok.gif"},
                {&cancelButton, u"Cancel", u"cancel.gif"},
                {&deleteButton, u"Delete", u"delete.gif"},
            },
            this);
        layout.insets(20)
            .columns({140, 100, fill, 90, 90})
            .rows({30, 30, 10, 30})
            .fields({{0, u"Modifier Name:", &nameField, 4}, {1, u"Price:", &priceField}})
            .cells({{&okButton, 3, 3}, {&cancelButton, 4, 3}});
        // A new modifier has nothing to delete.
        if (!modifierKey.isEmpty())
            layout.cells({{&deleteButton, 1, 3}});
        layout.applyTo(*panel);
    }
    loadModifier();
    setFocusTo(&nameField);
}

void App_ModifierDetailDialog::loadModifier()
{
    if (modifierKey.isEmpty())
        return;
    ModifierLookup stored;
    if (stored.findWhere({{u"tyxuid", modifierKey}, {u"CategoryID", categoryKey}}) != 1)
        return;
    nameField.setText(stored.Name);
    priceField.setText(tyxString::fromDouble(stored.Price, 2));
}

void App_ModifierDetailDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == okButton.getId())
        saveModifier();
    else if (event.sourceId == cancelButton.getId())
        cancel();
    else if (event.sourceId == deleteButton.getId())
        deleteModifier();
}

void App_ModifierDetailDialog::onAccept() { saveModifier(); }

void App_ModifierDetailDialog::onCancel() { cancel(); }

void App_ModifierDetailDialog::cancel()
{
    saved = 0;
    dismiss();
}

void App_ModifierDetailDialog::saveModifier()
{
    // Blanks pass here on purpose: the record refuses the trimmed, empty name with its own text.
    if (nameField.getText().isEmpty()) {
        warningBox(this, u"Please enter the modifier name", u"Error");
        return;
    }
    ModifierRecord modifier;
    if (!modifierKey.isEmpty() && modifier.findByUid(modifierKey) != 1) {
        errorBox(this, u"Error retrieving the original modifier record in order to update it", tyxString());
        return;
    }
    modifier.Name = nameField.getTrimmedText();
    modifier.CategoryID = categoryKey;
    modifier.Price = priceField.getText().toDouble();
    tyxString error;
    if (modifier.save(error) != 1) {
        errorBox(this, error, u"Error");
        return;
    }
    modifierKey = modifier.getUid();
    saved = 1;
    dismiss();
}

void App_ModifierDetailDialog::deleteModifier()
{
    if (questionBox(this, u"Are you sure you want to delete this modifier?", u"Confirm Deletion", yesNo) != answerYes)
        return;
    if (ModifierRecord::deactivate(modifierKey) != 1) {
        errorBox(this, lastDatabaseError(u"Error deleting the modifier"), u"Error");
        return;
    }
    deleted = 1;
    saved = 0;
    dismiss();
}
