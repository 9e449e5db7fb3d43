#pragma once
#include "app/sales/CashierShift.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDataChangeHandler.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxMaskedField.h"
#include "framework/ui/tyxSeparator.h"
#include "framework/ui/tyxTextArea.h"

// The close of the logged-in employee's open shift: the starting cash as stored, the
// ending count, what was taken and paid out from the shift's start day on, and over or
// short. Closing writes it all into the shift and checks it out.
class App_CloseCashierShiftDialog : public tyxDialog, public tyxDataChangeHandler {
public:
    // The summary rows, in the order shown.
    enum SummaryRow {
        startingTotalRow,
        creditCardPaymentsRow,
        nonCashPaymentsRow,
        cashPaymentsRow,
        refundsRow,
        paidoutsRow,
        tipsRow,
        shouldHaveRow,
        haveRow,
        differenceRow,
        summaryRows
    };

    App_CloseCashierShiftDialog();

    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;
    void dataChanged(ChangeEvent& event) override;

    void login();
    void loadOpenShift();
    // False, with the database's text in error, when a total could not be read.
    bool loadShiftTotals(tyxString& error);
    void computeSummary();
    bool saveClosing();
    void closeShift();
    void setInputsEnabled(bool on);
    void enableEndingInputs();

    int isModified() const { return modified; }
    tyxMaskedField& getStartCount(int index) { return starting.counts[index]; }
    tyxMaskedField& getStartOther() { return starting.other; }
    tyxMaskedField& getEndCount(int index) { return ending.counts[index]; }
    tyxMaskedField& getEndOther() { return ending.other; }
    tyxMaskedField& getCreditCardsField() { return creditCardsField; }
    tyxMaskedField& getChecksField() { return checksField; }
    tyxMaskedField& getNonCashField() { return nonCashField; }
    tyxTextArea& getNoteField() { return noteField; }
    const tyxLabel& getEndCaption(int index) const { return ending.captions[index]; }
    const tyxLabel& getSummaryCaption(int row) const { return summaryCaptions[row]; }
    const tyxLabel& getSummaryValue(int row) const { return summaryValues[row]; }
    const tyxButton& getLoginButton() const { return loginButton; }
    const tyxButton& getCloseShiftButton() const { return closeShiftButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }

private:
    // Twelve denominations with their counts and amounts, and the amount not counted.
    struct CountBlock {
        tyxLabel head;
        tyxLabel denominationHead;
        tyxLabel countHead;
        tyxLabel amountHead;
        tyxLabel captions[shiftDenominations];
        tyxMaskedField counts[shiftDenominations];
        tyxLabel amounts[shiftDenominations];
        tyxLabel otherCaption;
        tyxMaskedField other;
    };

    void buildUi();
    void prepareBlock(CountBlock& block, const char16_t* heading);
    void placeBlock(CountBlock& block, int column);
    // Fills the amount labels and gives the block's total.
    double blockTotal(CountBlock& block);
    bool isInputSource(std::int64_t sourceId) const;
    double summaryNumber(int row) const { return summaryValues[row].getText().toDouble(); }
    void setSummary(int row, double value) { summaryValues[row].setText(money(value)); }

    tyxString shiftDate;
    int modified = 0;
    int built = 0;
    // Set once a login loaded the open shift and its totals: only then can it be closed.
    int loaded = 0;
    CountBlock starting;
    CountBlock ending;
    tyxLabel creditCardsCaption;
    tyxLabel checksCaption;
    tyxLabel nonCashCaption;
    tyxMaskedField creditCardsField;
    tyxMaskedField checksField;
    tyxMaskedField nonCashField;
    tyxLabel summaryHead;
    tyxLabel summaryCaptions[summaryRows];
    tyxLabel summaryValues[summaryRows];
    tyxLabel noteCaption;
    tyxTextArea noteField;
    tyxSeparator leftSeparator;
    tyxSeparator rightSeparator;
    tyxButton loginButton;
    tyxButton closeShiftButton;
    tyxButton cancelButton;
};
