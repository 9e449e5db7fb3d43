#pragma once
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/widgets/tyxIconGrid.h"

// The floor layout: the restaurant's tiles on a 10 x 8 grid in design mode. Each add,
// edit, delete, move or resize is written to its FloorLayoutItem row before the grid shows
// it, so OK and Cancel only close.
class App_RestaurantLayoutDialog : public tyxDialog, public tyxIconGridDesignListener {
public:
    App_RestaurantLayoutDialog();
    ~App_RestaurantLayoutDialog() override;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void onAccept() override;
    void onCancel() override;

    bool addIcon(int row, int column, IconGridIcon& icon, tyxString& caption, tyxString& command,
                 tyxString& imagePath, tyxColor& backColor, tyxColor& textColor, int& columnSpan,
                 int& rowSpan) override;
    bool editIcon(int row, int column, IconGridIcon& icon, tyxString& caption, tyxString& command,
                  tyxString& imagePath, tyxColor& backColor, tyxColor& textColor, int& columnSpan,
                  int& rowSpan) override;
    bool deleteIcon(int row, int column, IconGridIcon& icon, const tyxString& caption,
                    const tyxString& command) override;
    bool moveIcon(int row, int column, IconGridIcon& icon, int columnSpan, int rowSpan) override;

    tyxIconGrid& getGrid() { return grid; }
    const tyxButton& getOkButton() const { return okButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }

    // 1 after OK or Enter, 0 after Cancel or Escape.
    int result = 0;

private:
    void buildUi();
    void loadTiles();

    tyxIconGrid grid;
    tyxButton okButton;
    tyxButton cancelButton;
    tyxFormLayout form;
};
