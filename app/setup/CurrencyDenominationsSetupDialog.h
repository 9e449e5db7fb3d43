#pragma once
#include "app/records/CurrencyDenominationsRecord.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxMaskedField.h"

#include <array>

// "Currency Denominations": the twelve coin and note values the cashier shift screens count
// by, in the table's single row. Save (or Enter) checks and writes them, inserting the row
// the first time; Cancel writes nothing.
class CurrencyDenominationsSetupDialog : public tyxDialog {
public:
    static constexpr int denominationCount = 12;

    CurrencyDenominationsSetupDialog();
    ~CurrencyDenominationsSetupDialog() override;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void onAccept() override;
    void onCancel() override;

    // Copies the fields into the record; false, after naming the first field whose value
    // is below 0.01, when one is refused. Empty fields pass.
    bool validateDenominations();
    // validateDenominations, then the record's save; closes with result 1 on success.
    void save();

    // index 0 to 11: the field of Denomination index + 1.
    tyxMaskedField& getField(int index) { return fields[static_cast<std::size_t>(index)]; }
    const tyxFormLayout& getForm() const { return form; }
    const tyxButton& getSaveButton() const { return saveButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }
    const CurrencyDenominationsRecord& getRecord() const { return record; }
    int getResult() const { return result; }

private:
    void buildUi();
    std::array<tyxString*, denominationCount> denominations();

    CurrencyDenominationsRecord record;
    std::array<tyxMaskedField, denominationCount> fields;
    tyxButton saveButton;
    tyxButton cancelButton;
    tyxFormLayout form;
    int result = 0;
};
