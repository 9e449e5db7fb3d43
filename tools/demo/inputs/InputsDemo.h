#pragma once
#include "framework/ui/tyxComboBox.h"
#include "framework/ui/tyxDataChangeHandler.h"
#include "framework/ui/tyxDateSelector.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxMaskedField.h"
#include "framework/ui/tyxSelectionHandler.h"
#include "framework/ui/tyxSpinner.h"
#include "framework/ui/tyxStatusBar.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxTextArea.h"
#include "framework/ui/tyxTextField.h"

#include <array>

// The inputs page of the demo, one card: the fields a cashier types into, each reporting
// its changes to the status bar (and to standard output, where the smoke test reads them).
class InputsPage : public tyxTablePanel, public tyxDataChangeHandler, public tyxSelectionHandler {
public:
    InputsPage();

    // Opens the long combo box's list (for the picture of the card).
    void openLongList();
    tyxComboBox& getLongBox() { return longBox; }

    void dataChanged(ChangeEvent& event) override;
    void selectionChanged(SelectionEvent& event) override;

private:
    void report(const tyxString& text);

    tyxTablePanel form;
    tyxStatusBar statusBar;
    std::array<tyxLabel, 9> captions;
    tyxMaskedField amount;
    tyxMaskedField phone;
    tyxMaskedField code;
    tyxTextField name;
    tyxTextArea note;
    tyxDateSelector date;
    tyxComboBox shortBox;
    tyxComboBox longBox;
    tyxSpinner quantity;
};
