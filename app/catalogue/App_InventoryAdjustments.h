#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxActionHandler.h"
#include "framework/ui/tyxButtonMenu.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxGridDatabase.h"

// The manual stock corrections of one chosen product, newest first, with Add, Edit and
// Delete in a command menu. Each save and delete moves the product's count at once (the
// record does it); the list is read again after every change.
class App_InventoryAdjustments : public tyxTablePanel, public tyxActionHandler {
public:
    // The command menu's keys (the action event's id is the key as a number).
    static constexpr int selectProductCommand = 1000;
    static constexpr int addCommand = 1001;
    static constexpr int editCommand = 1002;
    static constexpr int deleteCommand = 1003;

    App_InventoryAdjustments();
    ~App_InventoryAdjustments() override;

    void actionPerformed(ActionEvent& event) override;
    void onAction(ActionEvent& event);

    void selectProduct();
    void addAdjustment();
    void editAdjustment();
    void deleteAdjustment();
    // Reopens the list for the chosen product.
    void refresh();
    // Add, Edit and Delete together.
    void setCommandsEnabled(bool flag);
    // What Select Product does with a picked product.
    void chooseProduct(const tyxString& key, const tyxString& name);

    const tyxString& getProductKey() const { return productKey; }
    const tyxString& getProductName() const { return productName; }
    tyxGridDatabase& getGrid() { return grid; }
    const tyxButtonMenu& getCommandMenu() const { return commandMenu; }
    const tyxLabel& getNoteLabel() const { return noteLabel; }

private:
    void createControls();
    void layout();
    // false when no row is selected (after the error box); key may still come back empty.
    bool selectedKey(const char16_t* noSelection, tyxString& key);
    // The reason and quantity prompt; false when cancelled.
    bool askAdjustment(tyxString& reason, tyxString& quantity);

    tyxString productKey;
    tyxString productName;
    tyxLabel noteLabel;
    tyxButtonMenu commandMenu;
    tyxGridDatabase grid;
    tyxFormLayout form;
};
