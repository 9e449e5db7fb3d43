#pragma once
#include "app/sales/App_DatedEntryDialog.h"
#include "app/sales/App_HistoryDialog.h"
#include "app/sales/App_HistoryPanel.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxMaskedField.h"
#include "framework/ui/tyxTextField.h"

// The cash tips reported in a date range (the current month at first), oldest first.
// Tips are never edited: a wrong one is deleted and reported again.
class App_CashTips : public App_HistoryPanel {
public:
    App_CashTips();

    void deleteSelected();

private:
    void layoutControls();
};

// The history with Delete and Close.
class App_CashTipsDialog : public App_HistoryDialog {
public:
    App_CashTipsDialog();

    App_CashTips& getPanel() { return panel; }
    const tyxButton& getDeleteButton() const { return deleteButton; }

protected:
    void onCommand(ActionEvent& event) override;

private:
    App_CashTips panel;
    tyxButton deleteButton;
};

// The date and amount of one tip; the opener stores it.
class App_CashTipEntryDialog : public App_DatedEntryDialog {
public:
    App_CashTipEntryDialog();

    void windowOpened(WindowEvent& event) override;

    void accept() override;

    const tyxString& getReportedDate() const { return getEntryDate(); }
    void setReportedDate(const tyxString& date) { setEntryDate(date); }
    double getAmount() const { return amount; }
    tyxMaskedField& getAmountField() { return amountField; }

protected:

private:
    void init();
    void buildUi();

    tyxLabel dateCaption;
    tyxLabel amountCaption;
    tyxMaskedField amountField;
    double amount = 0;
    int built = 0;
};

// Runs the entry for the logged-in employee and stores the tip: 1 when saved (date then
// holds its date), 0 when refused, cancelled (error empty) or not saved (error says why).
int reportCashTip(tyxComponent* parent, tyxString& date, tyxString& error);
