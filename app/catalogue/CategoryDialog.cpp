#include "app/catalogue/CategoryDialog.h"

#include "app/search/CategorySearchDialog.h"
#include "framework/core/App_Software.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/LastDatabaseError.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/tyxRearrangerDialog.h"
#include "framework/ui/tyxTablePanel.h"

#include <vector>

namespace {

constexpr int fill = tyxFormLayout::fill;

// The keys of the entries in the order the user left them.
std::vector<tyxString> keysInOrder(const tyxRearrangerDialog& dialog)
{
    std::vector<tyxProperty> items;
    dialog.getItems(items);
    std::vector<tyxString> keys;
    for (const tyxProperty& item : items)
        keys.push_back(item.name);
    return keys;
}

// A category of the type picked in the search screen, or empty.
tyxString pickCategory(tyxComponent* parent, const tyxString& categoryType)
{
    CategorySearchDialog search(categoryType);
    search.showModal(parent);
    tyxString picked, display;
    if (!search.getSelection(picked, display))
        return tyxString();
    return picked;
}

} // namespace

CategoryDialog::CategoryDialog(const tyxString& type, int edit, int select)
    : categoryType(type), editMode(edit), selectMode(select)
{
    resetSelection();
    nameField.setMaxLength(80);
    sortOrderField.setNumericMask(0);
}

CategoryDialog::~CategoryDialog() = default;

void CategoryDialog::resetSelection()
{
    key = tyxString();
    name = tyxString();
}

void CategoryDialog::windowOpened(WindowEvent&) { buildUi(); }

void CategoryDialog::buildUi()
{
    setTitle(u"Category Setup");
    setCentered(1);
    result = 0;
    const bool restaurant = App_Software::instance()->isRestaurant();
    int buttonRow = 0;
    tyxTablePanel* panel = getContentPanel();
    if (panel != nullptr && !layout.isApplied()) {
        setUpButtons(
            {
                {&findButton, u"Edit Category", u"find.gif"},
                {&saveButton, u"Save", u"ok.gif"},
                {&saveCloseButton, editMode ? u"Save and Close" : u"Save", u"ok.gif"},
                {&closeButton, u"Close", u"close.gif"},
                {&selectButton, u"Select", u"select.gif"},
                {&deleteButton, u"Delete", u"delete.gif"},
            },
            this);
        layout.insets(20).columns({180, 180, fill, 100, 100});
        int row = 0;
        if (editMode) {
            layout.rows({30, 10}).cells({{&findButton, 1, 0}, {&deleteButton, 4, 0}});
            row = 2;
        }
        layout.rows({25}).fields({{row, u"Category Name:", &nameField, 4}});
        ++row;
        if (restaurant) {
            layout.rows({25, 25}).fields(
                {{row, u"Background Color:", &backgroundField}, {row + 1, u"Text Color:", &textColorField}});
            row += 2;
        }
        layout.rows({25, 20, 30}).fields({{row, u"Sort Order:", &sortOrderField}});
        buttonRow = row + 2;
        if (selectMode)
            layout.cells({{&selectButton, 0, buttonRow}});
        if (editMode)
            layout.cells({{&saveCloseButton, 1, buttonRow, 2}, {&saveButton, 3, buttonRow}});
        else
            layout.cells({{&saveCloseButton, 3, buttonRow}});
        layout.cells({{&closeButton, 4, buttonRow}}).applyTo(*panel);
        setSize(500, 25 * (buttonRow + 5));
    }
    nameField.setText(name);
    backgroundField.setColor(defaultButtonColor());
    textColorField.setColor(defaultButtonTextColor());
    sortOrderField.setText(tyxString());
    deleteButton.setEnabled(0);
    // A preset key is a rename: start from the stored row so its colours and order stay.
    if (!key.isEmpty() && record.findByUid(key) == 1) {
        showRecord();
        nameField.setText(name.isEmpty() ? record.Name : name);
    }
    setFocusTo(&nameField);
}

void CategoryDialog::showRecord()
{
    nameField.setText(record.Name);
    backgroundField.setColor(record.BackgroundColor);
    textColorField.setColor(record.ForegroundColor);
    sortOrderField.setText(tyxString::fromLong(record.SortOrder));
}

void CategoryDialog::findCategory()
{
    const tyxString picked = pickCategory(this, categoryType);
    if (picked.isEmpty() || record.findByUid(picked) != 1)
        return;
    showRecord();
    deleteButton.setEnabled(1);
}

void CategoryDialog::saveCategory(int closeAfter)
{
    // A preset key names the row to update, unless "Edit Category" picked one.
    if (!key.isEmpty() && record.getUid().isEmpty() && record.findByUid(key) != 1) {
        errorBox(this, u"Error updating existing category", tyxString());
        return;
    }
    record.Name = nameField.getText();
    record.CategoryType = categoryType;
    record.BackgroundColor = backgroundField.getColor();
    record.ForegroundColor = textColorField.getColor();
    record.SortOrder = static_cast<int>(sortOrderField.getText().toLong());
    tyxString error;
    if (record.save(error) != 1) {
        errorBox(this, error, u"Error saving category");
        return;
    }
    if (closeAfter) {
        name = record.Name;
        key = record.getUid();
        result = 1;
        close();
        return;
    }
    record.clear();
    nameField.setText(tyxString());
    backgroundField.setColor(tyxColor(255, 255, 255));
    textColorField.setColor(tyxColor(0, 0, 0));
    sortOrderField.setText(tyxString());
    deleteButton.setEnabled(0);
    setFocusTo(&nameField);
}

void CategoryDialog::selectCategory()
{
    if (record.getUid().isEmpty()) {
        warningBox(this, u"No record is currently selected", u"Nothing selected");
        return;
    }
    key = record.getUid();
    name = record.Name;
    result = 1;
    close();
}

void CategoryDialog::emptyForm()
{
    record.clear();
    nameField.setText(tyxString());
    sortOrderField.setText(tyxString());
    deleteButton.setEnabled(0);
}

void CategoryDialog::deleteCategory()
{
    if (DeleteCategory(this, record.getUid(), categoryType) == 1)
        emptyForm();
}

int CategoryDialog::DeleteCategory(tyxComponent* parent, const tyxString& deleted, const tyxString& categoryType)
{
    if (deleted.isEmpty())
        return 0;
    tyxString replacement;
    if (CategoryRecord::hasActiveProducts(deleted)) {
        warningBox(parent,
                   u"There are one or more products in the system which are associated with this category, please "
                   u"click OK to select another category that you wish to associate these products with before this "
                   u"category is permanently deleted",
                   tyxString());
        replacement = pickCategory(parent, categoryType);
        if (replacement.isEmpty())
            return 0;
        if (replacement.equalsIgnoreCase(deleted)) {
            errorBox(parent, u"The category you selected is the same as the category you are attempting to delete",
                     u"Error");
            return 0;
        }
    }
    if (questionBox(parent, u"Are you sure you want to permanently delete this category?", u"Confirm Deletion", 5) !=
        1)
        return 0;
    tyxString error;
    if (CategoryRecord::deleteMovingProducts(deleted, replacement, error) != 1) {
        errorBox(parent, error, tyxString());
        return 0;
    }
    infoBox(parent, u"Record deleted", tyxString());
    return 1;
}

void CategoryDialog::cancel()
{
    result = 0;
    close();
}

void CategoryDialog::onAccept() { saveCategory(1); }

void CategoryDialog::onCancel() { cancel(); }

void CategoryDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == findButton.getId())
        findCategory();
    else if (event.sourceId == saveButton.getId())
        saveCategory(0);
    else if (event.sourceId == saveCloseButton.getId())
        saveCategory(1);
    else if (event.sourceId == closeButton.getId())
        cancel();
    else if (event.sourceId == selectButton.getId())
        selectCategory();
    else if (event.sourceId == deleteButton.getId())
        deleteCategory();
}

int CategoryDialog::RearrangeCategories(tyxComponent* parent)
{
    tyxRearrangerDialog dialog;
    dialog.setCaption(u"Rearrange Categories");
    std::vector<CategoryRecord> categories;
    CategoryRecord::listOfType(u"STOCK", categories);
    for (const CategoryRecord& category : categories)
        dialog.addItem(category.Name, category.getUid());
    dialog.showModal(parent);
    if (dialog.getResult() != 1 || categories.empty())
        return 0;
    tyxString error;
    if (CategoryRecord::renumber(keysInOrder(dialog), error) != 1) {
        errorBox(parent, error, u"Error saving category");
        return 0;
    }
    return 1;
}

int CategoryDialog::RearrangeCategoryItems(tyxComponent* parent, const tyxString& categoryKey)
{
    tyxRearrangerDialog dialog;
    dialog.setCaption(u"Rearrange Category Items");
    std::vector<CategoryRecord::Item> products;
    if (!CategoryRecord::listProducts(categoryKey, products)) {
        errorBox(parent, lastDatabaseError(), u"Error in CategoryDialog::RearrangeCategoryItems");
        return 0;
    }
    for (const CategoryRecord::Item& product : products)
        dialog.addItem(product.name, product.key);
    dialog.showModal(parent);
    if (dialog.getResult() != 1 || products.empty())
        return 0;
    tyxString error;
    if (CategoryRecord::renumberProducts(keysInOrder(dialog), error) != 1) {
        errorBox(parent, error, u"Error in CategoryDialog::RearrangeCategoryItems");
        return 0;
    }
    return 1;
}
