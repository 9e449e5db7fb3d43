#pragma once
#include "app/records/BusinessSettingsRecord.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxCheckBox.h"
#include "framework/ui/tyxComboBox.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxSpinner.h"
#include "framework/ui/tyxTabbedPane.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxTextArea.h"
#include "framework/ui/tyxTextField.h"
#include "framework/widgets/tyxGridMemory.h"

// "Business Settings": the one active row of the store-wide settings (opening hours, printer
// margins, date, telephone and currency formats, the invoice note, units and two edition
// switches) on five tabs. Save keeps the dialog open, Save and Close ends it with result 1;
// a refused check names the first problem and writes nothing.
class BusinessSettingsDialog : public tyxDialog {
public:
    BusinessSettingsDialog();
    ~BusinessSettingsDialog() override;

    // Copies the record into the controls.
    void loadSettings();
    // Copies the controls into the record and checks them; false after showing the first
    // error.
    bool validateSettings();
    void save(bool closeAfter);
    void cancel();
    // 1 after Save and Close, else 0.
    int getResult() const { return result; }

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    // Enter saves and closes, except in the invoice note, where it ends a line.
    void keyEnter(KeyEvent& event) override;

    static const char16_t* telephoneMaskMessage();

    const BusinessSettingsRecord& getRecord() const { return record; }
    tyxTabbedPane& getTabs() { return tabs; }
    tyxGridMemory& getHoursGrid() { return hoursGrid; }
    tyxSpinner& getLeftMarginSpinner() { return leftMarginSpinner; }
    tyxSpinner& getTopMarginSpinner() { return topMarginSpinner; }
    tyxSpinner& getRightMarginSpinner() { return rightMarginSpinner; }
    tyxSpinner& getBottomMarginSpinner() { return bottomMarginSpinner; }
    tyxComboBox& getDatePartBox(int index) { return datePartBoxes[index]; }
    tyxTextField& getTelephoneMaskField() { return telephoneMaskField; }
    tyxTextField& getCurrencyNameField() { return currencyNameField; }
    tyxTextField& getCurrencySymbolField() { return currencySymbolField; }
    tyxTextArea& getInvoiceNoteArea() { return invoiceNoteArea; }
    tyxTextField& getWeightUnitField() { return weightUnitField; }
    tyxTextField& getSizeUnitField() { return sizeUnitField; }
    tyxTextField& getVolumeUnitField() { return volumeUnitField; }
    tyxCheckBox& getReservationSystemBox() { return reservationSystemBox; }
    tyxCheckBox& getWaitingListBox() { return waitingListBox; }
    const tyxButton& getSaveButton() const { return saveButton; }
    const tyxButton& getSaveAndCloseButton() const { return saveAndCloseButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }

private:
    void createControls();
    void layOut();
    // The grid's rows into the record's hours; false after showing the first bad row.
    bool takeHours();

    BusinessSettingsRecord record;
    int result = 0;

    tyxButton saveButton;
    tyxButton saveAndCloseButton;
    tyxButton cancelButton;
    tyxTabbedPane tabs;

    tyxTablePanel hoursPanel;
    tyxGridMemory hoursGrid;

    tyxTablePanel marginsPanel;
    tyxLabel marginsHeading;
    tyxSpinner leftMarginSpinner;
    tyxSpinner topMarginSpinner;
    tyxSpinner rightMarginSpinner;
    tyxSpinner bottomMarginSpinner;

    tyxTablePanel formatsPanel;
    tyxComboBox datePartBoxes[3];
    tyxLabel dateSeparators[2];
    tyxTextField telephoneMaskField;
    tyxLabel telephoneMaskSample;
    tyxTextField currencyNameField;
    tyxTextField currencySymbolField;

    tyxTablePanel invoicePanel;
    tyxLabel invoiceHeading;
    tyxTextArea invoiceNoteArea;

    tyxTablePanel otherPanel;
    tyxTextField weightUnitField;
    tyxTextField sizeUnitField;
    tyxTextField volumeUnitField;
    tyxCheckBox reservationSystemBox;
    tyxCheckBox waitingListBox;

    tyxFormLayout contentLayout;
    tyxFormLayout hoursLayout;
    tyxFormLayout marginsLayout;
    tyxFormLayout formatsLayout;
    tyxFormLayout invoiceLayout;
    tyxFormLayout otherLayout;
};
