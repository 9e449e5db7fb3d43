#pragma once
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/widgets/tyxMultiOptionsTable.h"
#include "framework/widgets/tyxOptionItem.h"

#include <vector>

// The cashier's choice of one item's add-ons from the set the product names. OK hands the
// chosen options to the opener (none is a valid choice); Cancel drops the item.
class ProductAddOnsDialog : public tyxDialog {
public:
    explicit ProductAddOnsDialog(const tyxString& addOnName);
    ~ProductAddOnsDialog() override;

    int accepted = 0;

    void buildUi();
    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;
    void onAction(ActionEvent& event);
    void onOk();
    void closeWithCancel();
    // The options chosen at OK, in table order; empty before.
    void getSelectedAddOns(std::vector<tyxOptionItem>& out) const { out = chosen; }

    tyxMultiOptionsTable& getOptions() { return options; }
    const tyxButton& getOkButton() const { return okButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }

private:
    tyxString setName;
    tyxMultiOptionsTable options;
    tyxButton okButton;
    tyxButton cancelButton;
    std::vector<tyxOptionItem> chosen;
    tyxFormLayout layout;
};
