#pragma once
#include "app/records/CategoryRecord.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxColorChooserField.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxMaskedField.h"
#include "framework/ui/tyxTextField.h"

class tyxComponent;

// "Category Setup": adds, edits and deletes the categories of one type. Edit mode adds
// "Edit Category" and "Delete"; select mode adds "Select"; without edit mode the one save
// button reads "Save" and closes. The opener may preset the key and name (a rename: the
// stored row is loaded first) and reads the key, name and result flag afterwards.
class CategoryDialog : public tyxDialog {
public:
    CategoryDialog(const tyxString& categoryType, int editMode, int selectMode);
    ~CategoryDialog() override;

    void resetSelection();
    tyxString key;
    tyxString name;
    int getResult() const { return result; }

    void buildUi();
    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;
    void onAction(ActionEvent& event) { actionPerformed(event); }

    void findCategory();
    void saveCategory(int closeAfter);
    void selectCategory();
    void deleteCategory();
    void cancel();

    // The reorder screens; 1 when they stored a new order. A failed write stores nothing
    // and shows the database's text.
    static int RearrangeCategories(tyxComponent* parent);
    static int RearrangeCategoryItems(tyxComponent* parent, const tyxString& categoryKey);
    // The deletion of one category of that type: its active products go to a category the
    // user picks first, then it is confirmed. 1 when it was deleted.
    static int DeleteCategory(tyxComponent* parent, const tyxString& key, const tyxString& categoryType);

    const CategoryRecord& getRecord() const { return record; }
    tyxTextField& getNameField() { return nameField; }
    tyxColorChooserField& getBackgroundField() { return backgroundField; }
    tyxColorChooserField& getTextColorField() { return textColorField; }
    tyxMaskedField& getSortOrderField() { return sortOrderField; }
    const tyxButton& getFindButton() const { return findButton; }
    const tyxButton& getSaveButton() const { return saveButton; }
    const tyxButton& getSaveCloseButton() const { return saveCloseButton; }
    const tyxButton& getCloseButton() const { return closeButton; }
    const tyxButton& getSelectButton() const { return selectButton; }
    const tyxButton& getDeleteButton() const { return deleteButton; }

private:
    void showRecord();
    void emptyForm();

    CategoryRecord record;
    tyxString categoryType;
    int editMode = 0;
    int selectMode = 0;
    int result = 0;
    tyxButton findButton;
    tyxButton saveButton;
    tyxButton saveCloseButton;
    tyxButton closeButton;
    tyxButton selectButton;
    tyxButton deleteButton;
    tyxTextField nameField;
    tyxColorChooserField backgroundField;
    tyxColorChooserField textColorField;
    tyxMaskedField sortOrderField;
    tyxFormLayout layout;
};
