#pragma once
#include "app/records/TaxRateRecord.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxMaskedField.h"

// "Tax Rate Setup": the store's three sales tax rates, opened on the rates in force. Save
// stores changed rates as a new row of the history (the record decides what is written)
// and closes; a refused save shows the record's reason and keeps the dialog open.
class TaxRateDialog : public tyxDialog {
public:
    TaxRateDialog();
    ~TaxRateDialog() override;

    bool isSaved() const { return saved; }
    // 1 when the record took the rates (stored, or already in force); then the dialog closes.
    int save();

    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;

    tyxMaskedField& getTax1Field() { return tax1Field; }
    tyxMaskedField& getTax2Field() { return tax2Field; }
    tyxMaskedField& getTax3Field() { return tax3Field; }
    const tyxButton& getSaveButton() const { return saveButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }
    const tyxFormLayout& getLayout() const { return layout; }
    const TaxRateRecord& getRecord() const { return record; }

private:
    void showRates();

    TaxRateRecord record;
    bool saved = false;
    tyxMaskedField tax1Field;
    tyxMaskedField tax2Field;
    tyxMaskedField tax3Field;
    tyxButton saveButton;
    tyxButton cancelButton;
    tyxFormLayout layout;
};
