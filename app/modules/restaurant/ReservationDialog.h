#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxComboBox.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxSpinner.h"
#include "framework/ui/tyxTextField.h"
#include "framework/widgets/tyxTimeField.h"

// One reservation's name, telephone, table, guest count, time and status. The opener may
// preset the six texts, runs the form and, when saved is 1, reads them back checked: the
// name and the table trimmed and not empty, the telephone as typed, the time as HHMM on
// the 24-hour clock, the status empty when none was chosen. There is no date here: the
// opener decides the day.
class ReservationDialog : public tyxDialog {
public:
    ReservationDialog();
    ~ReservationDialog() override;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;

    // OK: checks the entry and closes saved, or shows the first fault and stays open.
    void checkEntry();
    void cancel();

    tyxTextField& getNameField() { return nameField; }
    tyxTextField& getTelephoneField() { return telephoneField; }
    tyxTextField& getTableField() { return tableField; }
    tyxSpinner& getCountSpinner() { return countSpinner; }
    tyxTimeField& getTimeField() { return timeField; }
    tyxComboBox& getStatusBox() { return statusBox; }
    const tyxButton& getOkButton() const { return okButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }
    const tyxFormLayout& getForm() const { return form; }

    // 1 after OK passed its checks, 0 otherwise.
    int saved = 0;
    tyxString name;
    tyxString telephone;
    tyxString time; // HHMM
    tyxString table;
    tyxString count;
    tyxString status;

private:
    void fillControls();

    tyxTextField nameField;
    tyxTextField telephoneField;
    tyxTextField tableField;
    tyxSpinner countSpinner;
    tyxTimeField timeField;
    tyxComboBox statusBox;
    tyxButton okButton;
    tyxButton cancelButton;
    tyxFormLayout form;
};
