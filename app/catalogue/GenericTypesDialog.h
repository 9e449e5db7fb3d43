#pragma once
#include "framework/widgets/tyxListDialog.h"

// One named list of short texts (the job titles, the consent terms): add, change and delete
// its texts, each written at once. The list is read at construction; openers may set another
// size before showing it.
class GenericTypesDialog : public tyxListDialog {
public:
    GenericTypesDialog(const tyxString& list, const tyxString& listTitle, const tyxString& caption);
    ~GenericTypesDialog() override;

    void windowOpened(WindowEvent& event) override;

    void loadItems();
    void addItem() override;
    void editItem() override;
    void deleteItem() override;

private:
    tyxString listName;
    tyxString windowTitle;
    tyxString itemCaption;
};
