#pragma once
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxMouseHandler.h"
#include "framework/widgets/tyxGridMemory.h"

// One named list of short texts (the job titles, the consent terms): add, change and delete
// its texts, each written at once. The list is read at construction; openers may set another
// size before showing it.
class GenericTypesDialog : public tyxDialog, public tyxMouseHandler {
public:
    GenericTypesDialog(const tyxString& list, const tyxString& listTitle, const tyxString& caption);
    ~GenericTypesDialog() override;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void mouseEvent(MouseEvent& event) override;
    void onAccept() override;
    void onCancel() override;

    void loadItems();
    void buildUi();
    void onAction(ActionEvent& event);
    void cancel();
    void addItem();
    void editItem();
    void deleteItem();

    int result = 0;

    tyxGridMemory& getGrid() { return grid; }
    const tyxButton& getAddButton() const { return addButton; }
    const tyxButton& getEditButton() const { return editButton; }
    const tyxButton& getDeleteButton() const { return deleteButton; }
    const tyxButton& getCloseButton() const { return closeButton; }

private:
    tyxString listName;
    tyxString windowTitle;
    tyxString itemCaption;
    tyxGridMemory grid;
    tyxButton addButton;
    tyxButton editButton;
    tyxButton deleteButton;
    tyxButton closeButton;
    tyxFormLayout form;
};
