#pragma once
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxRearranger.h"

#include <vector>

// The rearranger with OK and Cancel. After showModal, getResult is 1 only for OK or
// Enter; then getItems gives the entries in their new order.
class tyxRearrangerDialog : public tyxDialog {
public:
    tyxRearrangerDialog();
    ~tyxRearrangerDialog() override;

    void setCaption(const tyxString& text);
    void addItem(const tyxString& caption, const tyxString& key) { rearranger.addItem(caption, key); }
    void getItems(std::vector<tyxProperty>& items) const { rearranger.getItems(items); }
    int getResult() const { return result; }

    tyxRearranger& getRearranger() { return rearranger; }
    const tyxButton& getOkButton() const { return okButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }

    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;

private:
    tyxRearranger rearranger;
    tyxButton okButton;
    tyxButton cancelButton;
    int result = 0;
    int built = 0;
};
