#include "app/catalogue/ProductDialog.h"

#include "app/catalogue/CataloguePictures.h"
#include "app/catalogue/CategoryDialog.h"
#include "app/catalogue/ConsignmentEditor.h"
#include "app/catalogue/DepartmentDialog.h"
#include "app/catalogue/ProductComboItemsDialog.h"
#include "app/catalogue/ProductCostingDialog.h"
#include "app/catalogue/ProductInventoryDialog.h"
#include "app/catalogue/ProductPartsDialog.h"
#include "app/records/CategoryRecord.h"
#include "app/records/DepartmentRecord.h"
#include "app/records/RecordsetHandle.h"
#include "app/sales/InventoryRebuild.h"
#include "app/search/ProductSearchDialog.h"
#include "framework/core/App_Software.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/LastDatabaseError.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/ValueDialogs.h"
#include "framework/ui/tyxPaintPause.h"
#include "framework/ui/tyxWaitCursor.h"

#include <vector>

namespace {

} // namespace

void ProductDialog::loadCategories()
{
    tyxPaintPause pause({&categoryMenu, &categoryCombo});
    categoryMenu.removeAllItems();
    categoryCombo.removeAllItems();
    std::vector<CategoryRecord> categories;
    CategoryRecord::listOfType(u"STOCK", categories);
    for (const CategoryRecord& category : categories) {
        const tyxString pictureName = categoryPictureFileName(category.Name);
        categoryMenu.addItem(category.Name, category.getUid(),
                             pictureName.isEmpty() ? tyxString() : theApplication().getImagePath(pictureName),
                             tyxColor(0, 0, 0), tyxColor(0, 0, 0));
        categoryCombo.addItem(category.Name, category.getUid(), 0);
    }
    if (!currentCategory.isEmpty())
        categoryMenu.selectItem(currentCategory);
}

void ProductDialog::loadDepartments()
{
    const tyxString chosen = departmentCombo.getSelectedValue();
    departmentCombo.removeAllItems();
    IDatabase* db = theApplication().getDatabase();
    if (db == nullptr)
        return;
    RecordsetHandle handle(db);
    if (!handle.isValid() || db->RecordsetOpen(handle.get(), DepartmentRecord::getTableName(), tyxString(), 1) != 1)
        return;
    for (int more = db->RecordsetMoveFirst(handle.get()); more == 1; more = db->RecordsetMoveNext(handle.get())) {
        DepartmentRecord department;
        if (department.load(handle.get()) == 1)
            departmentCombo.addItem(department.Name, department.getUid(), 1);
    }
    if (!chosen.isEmpty())
        departmentCombo.setSelectedValue(chosen);
}

void ProductDialog::loadCategoryItems(const tyxString& categoryKey)
{
    tyxPaintPause pause({&itemGrid});
    itemGrid.removeAllButtons();
    IDatabase* db = theApplication().getDatabase();
    if (db == nullptr)
        return;
    RecordsetHandle handle(db);
    if (!handle.isValid() ||
        db->RecordsetAddFilterColumn(handle.get(), u"CategoryID", u"=", categoryKey) != 1 ||
        db->RecordsetOpen(handle.get(), ProductRecord::getTableName(), u"SortOrder", 1) != 1)
        return;
    for (int more = db->RecordsetMoveFirst(handle.get()); more == 1; more = db->RecordsetMoveNext(handle.get())) {
        ProductRecord product;
        if (product.load(handle.get()) != 1)
            continue;
        const tyxString pictureName = safePictureFileName(product.Picture);
        itemGrid.addButton(product.Name, product.getUid(),
                           pictureName.isEmpty() ? tyxString() : theApplication().getImagePath(pictureName),
                           product.BackgroundColor, product.ForegroundColor);
    }
}

void ProductDialog::actionPerformed(ActionEvent& event)
{
    const std::int64_t source = event.sourceId;
    const auto is = [source](const tyxComponent& control) { return source == control.getId(); };
    if (is(saveCloseButton))
        saveProduct(1);
    else if (is(saveButton))
        saveProduct(0);
    else if (is(closeButton))
        cancel();
    else if (is(cancelButton))
        cards.showCard(u"CategoryItems");
    else if (is(picture))
        picture.repaint();
    else if (is(renameSkuButton))
        renameSku();
    else if (is(editButton))
        openProduct();
    else if (is(itemGrid))
        openItem(event.actionCommand);
    else if (is(newButton))
        newProduct();
    else if (is(recalculateButton))
        recalculate();
    else if (is(consignmentButton))
        editConsignmentDetail();
    else if (is(rearrangeCategoriesButton))
        rearrangeCategories();
    else if (is(rearrangeItemsButton))
        rearrangeItems();
    else if (is(addCategoryButton))
        addCategory();
    else if (is(renameCategoryButton))
        renameCategory();
    else if (is(deleteCategoryButton))
        deleteCategory();
    else if (is(categoryMenu))
        chooseCategory();
    else if (is(newDepartmentButton))
        newDepartment();
    else if (is(inventoryButton))
        openInventory();
    else if (is(partsButton))
        openParts();
    else if (is(serializedBox))
        showSerialButtons();
    else if (is(comboBox))
        comboItemsButton.setEnabled(comboBox.isChecked());
    else if (is(comboItemsButton))
        openComboItems();
    else if (is(costingButton))
        openCosting();
    else if (is(selectButton) && mode != 0)
        selectProduct();
}

void ProductDialog::openProduct()
{
    ProductSearchDialog search;
    search.showModal(this);
    tyxString key, display;
    if (!search.getSelection(key, display))
        return;
    ProductRecord found;
    if (found.findByUid(key) != 1)
        return;
    record = found;
    showRecord();
    setHeadline(u"Editing Product: " + record.Name);
}

void ProductDialog::openItem(const tyxString& productKey)
{
    tyxString caption, image;
    tyxColor face, text;
    if (!itemGrid.getButton(productKey, caption, image, face, text))
        return;
    ProductRecord found;
    if (found.findByUid(productKey) != 1)
        return;
    record = found;
    showRecord();
    cards.showCard(u"ItemDetail");
    setHeadline(u"Editing Product: " + record.Name);
}

void ProductDialog::newProduct()
{
    record.clear();
    showRecord();
    if (App_Software::instance()->isRestaurant()) {
        categoryCombo.setSelectedValue(currentCategory);
        cards.showCard(u"ItemDetail");
    }
    setHeadline(u"New Product");
}

void ProductDialog::renameSku()
{
    if (record.getUid().isEmpty())
        return;
    tyxString newSku;
    if (!askString(this, u"Rename SKU [" + record.Sku + u"] to:", newSku, 0, u"Rename SKU", 0))
        return;
    newSku.trim();
    tyxString error;
    if (ProductRecord::renameSku(record.getUid(), record.Sku, newSku, error) != 1) {
        errorBox(this, error, tyxString());
        return;
    }
    // The row has the new SKU now: a second rename starts from it.
    record.Sku = newSku;
    skuField.setText(newSku);
}

void ProductDialog::recalculate()
{
    if (record.getUid().isEmpty()) {
        warningBox(this, u"No product is currently selected", u"Nothing selected");
        return;
    }
    tyxWaitCursor wait(*this);
    if (rebuildProductInventory(record.getUid()) != 1) {
        errorBox(this, lastDatabaseError(), u"Recalculate");
        return;
    }
    ProductRecord fresh;
    if (fresh.findByUid(record.getUid()) == 1)
        currentField.setText(tyxString::fromInt64(static_cast<std::int64_t>(fresh.CurrentInventory)));
}

void ProductDialog::editConsignmentDetail()
{
    if (record.getUid().isEmpty()) {
        warningBox(this, u"You must select an existing product in order to edit the consignment",
                   u"No product is currently selected");
        return;
    }
    bool isConsignment = consignmentBox.isChecked() != 0;
    if (editConsignment(this, record.getUid(), tyxString(), isConsignment) == 1)
        consignmentBox.setChecked(isConsignment);
}

void ProductDialog::rearrangeCategories()
{
    if (CategoryDialog::RearrangeCategories(this) != 1)
        return;
    loadCategories();
    itemGrid.removeAllButtons();
}

void ProductDialog::rearrangeItems()
{
    if (currentCategory.isEmpty()) {
        warningBox(this, u"Please select a category first", tyxString());
        return;
    }
    if (CategoryDialog::RearrangeCategoryItems(this, currentCategory) == 1)
        loadCategoryItems(currentCategory);
}

void ProductDialog::addCategory()
{
    CategoryDialog dialog(u"STOCK", 0, 0);
    dialog.showModal(this);
    loadCategories();
}

void ProductDialog::renameCategory()
{
    if (currentCategory.isEmpty()) {
        errorBox(this, u"Please select the category you wish to rename.", u"No category is currently selected.");
        return;
    }
    CategoryRecord category;
    if (category.findByUid(currentCategory) != 1) {
        errorBox(this, u"Error retrieving the selected catgegory record.", tyxString());
        return;
    }
    tyxString newName = category.Name;
    if (!askString(this, u"Category New Name", newName, 0, tyxString(), 0) || newName.equalsIgnoreCase(category.Name))
        return;
    const tyxString oldName = category.Name;
    category.Name = newName;
    tyxString error;
    if (category.save(error) != 1)
        return;
    categoryMenu.setItemCaption(currentCategory, newName);
    categoryCombo.setItemText(newName, oldName, currentCategory);
}

void ProductDialog::deleteCategory()
{
    if (currentCategory.isEmpty()) {
        errorBox(this, u"Please select the category you wish to delete.", u"No category is currently selected.");
        return;
    }
    if (CategoryDialog::DeleteCategory(this, currentCategory, u"STOCK") != 1)
        return;
    currentCategory = tyxString();
    loadCategories();
    itemGrid.removeAllButtons();
}

void ProductDialog::chooseCategory()
{
    tyxString key, caption;
    tyxColor face, text;
    if (!categoryMenu.getSelectedItem(key, caption, face, text) || key.equalsIgnoreCase(currentCategory))
        return;
    loadCategoryItems(key);
    currentCategory = key;
}

void ProductDialog::newDepartment()
{
    DepartmentDialog dialog(0, 0);
    dialog.showModal(this);
    loadDepartments();
    if (dialog.result == 1 && !dialog.key.isEmpty())
        departmentCombo.setSelectedValue(dialog.key);
}

bool ProductDialog::needsSavedProduct(const tyxString& message)
{
    if (!record.getUid().isEmpty())
        return true;
    errorBox(this, message, tyxString());
    return false;
}

void ProductDialog::openInventory()
{
    if (!needsSavedProduct(u"You must select an existing product before you can enter inventory"))
        return;
    ProductInventoryDialog dialog(record.getUid());
    dialog.showModal(this);
}

void ProductDialog::openParts()
{
    if (!needsSavedProduct(u"You must select an existing product before you can enter/update skus"))
        return;
    ProductPartsDialog dialog(record.getUid());
    dialog.showModal(this);
}

void ProductDialog::openComboItems()
{
    if (!needsSavedProduct(u"You must select a product first"))
        return;
    ProductComboItemsDialog dialog(record.getUid(), record.Name);
    dialog.showModal(this);
}

void ProductDialog::openCosting()
{
    if (!needsSavedProduct(u"You must select an existing product to specify costing information"))
        return;
    ProductCostingDialog dialog(record.getUid());
    dialog.showModal(this);
}

void ProductDialog::selectProduct()
{
    if (record.getUid().isEmpty()) {
        warningBox(this, u"No record is currently selected", u"Nothing selected");
        return;
    }
    selectedKey = record.getUid();
    selectedName = record.Name;
    result = 1;
    close();
}
