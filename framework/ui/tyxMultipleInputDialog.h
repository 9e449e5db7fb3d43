#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxTextField.h"

#include <memory>
#include <vector>

// One labelled row of the multiple-input dialog.
struct tyxMultipleInputField {
    tyxLabel label;
    tyxTextField field;
    int widthCode = -1; // see tyxMultipleInputDialog::spanFor
    int required = 0;
};

// Several labelled text values at once, one row each, OK and Cancel at the bottom right.
// OK (or Enter) is refused with the list of the required rows left blank; Cancel, Escape
// and the close box leave accepted 0. Rows are added before the dialog is shown.
class tyxMultipleInputDialog : public tyxDialog {
public:
    tyxMultipleInputDialog();
    ~tyxMultipleInputDialog() override;

    void addField(const tyxString& label, const tyxString& initialText, int isRequired, int widthCode);
    // The row's text as typed (untrimmed); empty out of range.
    tyxString getValue(int index) const;
    int getRowCount() const { return static_cast<int>(rows.size()); }
    tyxMultipleInputField* getRow(int index);
    const tyxButton& getOkButton() const { return okButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }

    // The columns a field spans for a width code: 1 to 5 as given, 70 or more one per 70
    // pixels (at most 6), anything else the whole row.
    static int spanFor(int widthCode);

    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;

    int accepted = 0;

private:
    void flattenLabels();
    int widthForPrompts();
    void validateAndAccept();

    std::vector<std::unique_ptr<tyxMultipleInputField>> rows;
    tyxButton okButton;
    tyxButton cancelButton;
    int built = 0;
};
