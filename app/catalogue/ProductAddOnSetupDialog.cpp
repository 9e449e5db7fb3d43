#include "app/catalogue/ProductAddOnSetupDialog.h"

#include "app/catalogue/TextFieldCheckBoxDialog.h"
#include "app/records/ProductAddOnRecord.h"
#include "framework/core/App_Software.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/ValueDialogs.h"
#include "framework/ui/tyxTablePanel.h"

#include <vector>

namespace {

constexpr int fill = tyxFormLayout::fill;
constexpr int leftAligned = 0;
constexpr int noPassword = 0;
constexpr int wholeRow = -1;
constexpr int yesNo = 5;
constexpr int answerYes = 1;

tyxString lastDatabaseError(const tyxString& fallback)
{
    tyxString text;
    if (IDatabase* db = theApplication().getDatabase())
        db->getLastError(text);
    return text.isEmpty() ? fallback : text;
}

// The entry of a group or selection name with its flag; false unless accepted.
bool askNameAndFlag(tyxComponent* parent, const char16_t* fieldCaption, const char16_t* checkBoxCaption,
                    tyxString& name, int& flag)
{
    TextFieldCheckBoxDialog entry;
    entry.fieldCaption = fieldCaption;
    entry.checkBoxCaption = checkBoxCaption;
    entry.value = name;
    entry.checkState = flag;
    entry.showModal(parent);
    if (!entry.accepted)
        return false;
    name = entry.value;
    flag = entry.checkState;
    return true;
}

} // namespace

ProductAddOnSetupDialog::ProductAddOnSetupDialog() = default;

ProductAddOnSetupDialog::~ProductAddOnSetupDialog() = default;

void ProductAddOnSetupDialog::windowOpened(WindowEvent&) { buildUi(); }

void ProductAddOnSetupDialog::buildUi()
{
    setTitle(App_Software::instance()->isRestaurant() ? u"Item Add-on Setup" : u"Product Add-on Setup");
    setSize(800, 600);
    setCentered(1);
    result = 0;
    if (tyxTablePanel* panel = getContentPanel(); panel != nullptr && !layout.isApplied()) {
        setUpButtons(
            {
                {&newAddOnButton, u"New Add-on", u"add.gif"},
                {&addGroupButton, u"Add Group", u"add.gif"},
                {&addSelectionButton, u"Add Selection to Selected Group", u"add.gif"},
                {&deleteGroupButton, u"Delete Group", u"delete.gif"},
                {&doneButton, u"Done", u"close.gif"},
            },
            this);
        nameLabel.setText(u"Add-on Name:");
        nameLabel.setAlignment(leftAligned);
        layout.insets(20)
            .columns({120, 250, 120, fill, 80, 80})
            .rows({30, 10, fill, 10, 30})
            .cells({{&nameLabel, 0, 0},
                    {&setBox, 1, 0, 3},
                    {&newAddOnButton, 4, 0, 2},
                    {&options, 0, 2, 6},
                    {&addGroupButton, 0, 4},
                    {&addSelectionButton, 1, 4},
                    {&deleteGroupButton, 2, 4},
                    {&doneButton, 5, 4}})
            .applyTo(*panel);
    }
    options.setTitle(u"Add-on Groups/Selections");
    options.setDesignMode(true);
    options.setListener(this, true, true);
    setBox.setSelectionHandler(nullptr);
    setBox.removeAllItems();
    for (const tyxString& name : ProductAddOnRecord::listAddOnNames())
        if (setBox.findItemByText(name) < 0)
            setBox.addItem(name, name, 1);
    // After filling, so building raises no choice of a set.
    setBox.setSelectionHandler(this);
}

void ProductAddOnSetupDialog::actionPerformed(ActionEvent& event) { onAction(event); }

void ProductAddOnSetupDialog::onAction(ActionEvent& event)
{
    if (event.sourceId == newAddOnButton.getId())
        newAddOn();
    else if (event.sourceId == addGroupButton.getId())
        addGroup();
    else if (event.sourceId == addSelectionButton.getId())
        addSelectionToSelectedGroup();
    else if (event.sourceId == deleteGroupButton.getId())
        deleteGroup();
    else if (event.sourceId == doneButton.getId())
        savePrices();
}

void ProductAddOnSetupDialog::onAccept() { savePrices(); }

void ProductAddOnSetupDialog::onCancel() { closeWithCancel(); }

void ProductAddOnSetupDialog::closeWithCancel()
{
    result = 0;
    dismiss();
}

void ProductAddOnSetupDialog::selectionChanged(SelectionEvent& event)
{
    if (event.sourceId == setBox.getId())
        loadSet();
}

void ProductAddOnSetupDialog::loadSet()
{
    options.clear();
    const tyxString set = selectedSet();
    if (set.isEmpty())
        return;
    std::vector<ProductAddOnRecord> selections;
    if (!ProductAddOnRecord::listSet(set, selections, u"CreatedDate"))
        return;
    for (const ProductAddOnRecord& row : selections) {
        options.addGroup(row.GroupName, row.IsMultiSelect != 0);
        options.addOption(row.GroupName, row.AddOnName, row.AddOnDescription, row.getUid(), row.AddOnPrice,
                          row.IsDefaultSelection != 0, tyxString());
    }
    options.setTitle(set + u" selections");
}

void ProductAddOnSetupDialog::newAddOn()
{
    tyxString name;
    if (!askString(this, u"Add-on Name:", name, noPassword, tyxString(), wholeRow) || name.isEmpty())
        return;
    if (setBox.findItemByText(name) >= 0)
        return;
    setBox.addItem(name, name, 1);
    setBox.setSelectedText(name);
    options.clear();
}

bool ProductAddOnSetupDialog::groupNameTaken(const tyxString& groupName) const
{
    ProductAddOnRecord stored;
    if (stored.findByNameAndGroup(selectedSet(), groupName) == 1)
        return true;
    for (const tyxMultiOptionsTable::OptionRow& row : options.getRows())
        if (row.isHeader && row.groupName.equalsIgnoreCase(groupName))
            return true;
    return false;
}

void ProductAddOnSetupDialog::addGroup()
{
    const tyxString set = selectedSet();
    if (set.isEmpty())
        return;
    tyxString name;
    int multipleChoice = 0;
    if (!askNameAndFlag(this, u"Add-on Group Name", u"Multi-Selection", name, multipleChoice))
        return;
    if (groupNameTaken(name)) {
        errorBox(this, u"The add-on group name (" + name + u") already exist under the product add-on " + set,
                 tyxString());
        return;
    }
    options.addGroup(name, multipleChoice != 0);
}

void ProductAddOnSetupDialog::addOption(const tyxString& groupName, int multipleChoice)
{
    addSelection(groupName, multipleChoice);
}

int ProductAddOnSetupDialog::addSelection(const tyxString& groupName, int multipleChoice)
{
    const tyxString set = selectedSet();
    if (set.isEmpty())
        return 0;
    tyxString name;
    int isDefault = 0;
    if (!askNameAndFlag(this, u"Selection Name", u"Is Default Selection", name, isDefault))
        return 0;
    ProductAddOnRecord selection;
    selection.ProductAddOnName = set;
    selection.GroupName = groupName;
    selection.AddOnName = name;
    selection.AddOnDescription = name;
    selection.AddOnPrice = 0;
    selection.IsMultiSelect = multipleChoice ? 1 : 0;
    selection.IsDefaultSelection = isDefault ? 1 : 0;
    tyxString error;
    if (selection.save(error) != 1) {
        errorBox(this, u"Error adding the new selection to the selected group: " + error, tyxString());
        return 0;
    }
    options.addOption(groupName, name, name, selection.getUid(), 0, isDefault != 0, tyxString());
    return 1;
}

void ProductAddOnSetupDialog::addSelectionToSelectedGroup()
{
    tyxString group;
    int multipleChoice = 0;
    if (!options.getSelectedGroup(group, multipleChoice)) {
        errorBox(this, u"Please select the group that you want to add the new selection to",
                 u"No add-on group is currently selected");
        return;
    }
    addSelection(group, multipleChoice);
}

void ProductAddOnSetupDialog::deleteGroup()
{
    tyxString group;
    int multipleChoice = 0;
    if (!options.getSelectedGroup(group, multipleChoice)) {
        errorBox(this, u"Please select the group you wish to delete", u"No addOn group is currently selected");
        return;
    }
    const tyxString set = selectedSet();
    if (set.isEmpty())
        return;
    if (questionBox(this, u"Are you sure you want to delete the selected addOn group?", u"Confirm Deletion", yesNo) !=
        answerYes)
        return;
    if (ProductAddOnRecord::deactivateGroup(set, group) != 1) {
        errorBox(this, lastDatabaseError(u"Error deleting the add-on group"), u"Error deleting the add-on group");
        return;
    }
    options.removeGroup(group);
}

bool ProductAddOnSetupDialog::editGroup(tyxString& groupName, int* multipleChoice)
{
    const tyxString set = selectedSet();
    if (set.isEmpty())
        return false;
    if (options.countGroupOptions(groupName) == 0) {
        warningBox(this, u"The selected group does not have any selections, you cannot edit an empty group",
                   tyxString());
        return false;
    }
    ProductAddOnRecord stored;
    if (stored.findByNameAndGroup(set, groupName) != 1) {
        errorBox(this, u"Error loading the addOn group info from the database", u"Database error");
        return false;
    }
    tyxString name = groupName;
    int flag = multipleChoice != nullptr ? *multipleChoice : 0;
    if (!askNameAndFlag(this, u"Add-on Group Name", u"Multi-Selection", name, flag))
        return false;
    // A change of letter case alone is no clash with the group itself.
    if (!name.equalsIgnoreCase(groupName) && groupNameTaken(name)) {
        errorBox(this, u"This group name (" + name + u") already exists under the selected add-on", tyxString());
        return false;
    }
    if (ProductAddOnRecord::renameGroup(set, groupName, name, flag) != 1) {
        errorBox(this, lastDatabaseError(u"Error renaming the add-on group"), u"Error renaming the add-on group");
        return false;
    }
    groupName = name;
    if (multipleChoice != nullptr)
        *multipleChoice = flag;
    return true;
}

bool ProductAddOnSetupDialog::deleteOption(const tyxString&, const tyxString& key, const tyxString&)
{
    if (key.isEmpty())
        return false;
    if (questionBox(this, u"Delete selection?", u"Confirm Deletion", yesNo) != answerYes)
        return false;
    if (ProductAddOnRecord::deactivate(key) != 1) {
        errorBox(this, lastDatabaseError(u"Error deleting the selection"), u"Error deleting the selection");
        return false;
    }
    return true;
}

bool ProductAddOnSetupDialog::editOption(tyxString, const tyxString&, const tyxString&) { return false; }

void ProductAddOnSetupDialog::savePrices()
{
    std::vector<ProductAddOnRecord::PriceChange> prices;
    for (const tyxMultiOptionsTable::OptionRow& row : options.getRows())
        if (!row.isHeader)
            prices.push_back({row.key, row.price.isEmpty() ? 0.0 : row.price.toDouble()});
    tyxString error;
    if (ProductAddOnRecord::savePrices(prices, error) != 1) {
        // The typed prices stay on screen to be saved again.
        errorBox(this, error, u"Error saving the add-on prices");
        return;
    }
    result = 1;
    dismiss();
}
