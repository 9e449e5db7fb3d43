#pragma once
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxMouseHandler.h"
#include "framework/widgets/tyxGridMemory.h"

#include <cstdint>
#include <vector>

// The lists of rows kept by hand (the setup lists, a product's receipts, parts and cost
// lines): one grid with "Add", "Edit", "Delete" and "Close", every change written at once and
// put into its grid row without reading the table again. A double click on a row edits it.
// Derived lists fill the grid and answer the three commands.
class tyxListDialog : public tyxDialog, public tyxMouseHandler {
public:
    struct Captions {
        const char16_t* add = u"Add";
        const char16_t* edit = u"Edit";
        const char16_t* remove = u"Delete";
    };

    explicit tyxListDialog(const Captions& captions);
    tyxListDialog() : tyxListDialog(Captions{}) {}
    ~tyxListDialog() override;

    virtual void addItem() = 0;
    virtual void editItem() = 0;
    virtual void deleteItem() = 0;

    void actionPerformed(ActionEvent& event) override;
    void mouseEvent(MouseEvent& event) override;
    void onAccept() override;
    void onCancel() override;

    tyxGridMemory& getGrid() { return grid; }
    const tyxButton& getAddButton() const { return addButton; }
    const tyxButton& getEditButton() const { return editButton; }
    const tyxButton& getDeleteButton() const { return deleteButton; }
    const tyxButton& getCloseButton() const { return closeButton; }
    int getResult() const { return result; }

    // 1 after the accept key, 0 after Close or Cancel.
    int result = 0;

protected:
    // A plain text column; a hidden one keeps a key.
    void addTextColumn(const tyxString& key, const tyxString& caption, int weight, bool visible = true);
    // The buttons in a column of that width at the right of the grid, from the top: the
    // three commands, then extra, and Close alone at the bottom. Without this call they
    // stand in a row under the grid. Called before the window opens.
    void placeButtonsBeside(int width, std::vector<tyxComponent*> extra = {});
    // Lays the window's content panel out the first time; true when it did so now.
    bool layOutList();
    // The selected row; -1 after an error box with message, titled "Nothing selected" unless
    // another title is given.
    std::int64_t selectedRow(const tyxString& message, const tyxString& boxTitle = u"Nothing selected");
    // The hidden key of a row ("itemid"), empty when it has none.
    tyxString rowKey(std::int64_t row);

    tyxGridMemory grid;
    tyxButton addButton;
    tyxButton editButton;
    tyxButton deleteButton;
    tyxButton closeButton;

private:
    int besideWidth = 0;
    std::vector<tyxComponent*> extraButtons;
    tyxFormLayout form;
};
