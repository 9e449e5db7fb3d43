#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxTextField.h"

// The monthly payment of a loan of principal at a yearly rate in percent over payments
// months; also stored in result. No payments: the principal; a rate up to 0.009: no interest.
double ComputeLoanPayment(double principal, double yearlyRatePercent, int payments, double& result);

// Starts the desktop's calculator: the program named by the settings file's "Utilities"
// "CalculatorProgram" (default gnome-calculator), on PATH, not waited for. A failure is
// logged.
void runCalculator();

// "Payment Calculator": loan amount, number of payments and rate in; the payment out.
class LoanCalculator : public tyxDialog {
public:
    LoanCalculator();
    ~LoanCalculator() override;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void onAccept() override { dismiss(); }
    void onCancel() override { dismiss(); }

    // The warning shown, or empty when the payment was shown.
    tyxString calculate();

    tyxTextField& getLoanAmountField() { return loanAmountField; }
    tyxTextField& getPaymentsField() { return paymentsField; }
    tyxTextField& getRateField() { return rateField; }
    tyxTextField& getPaymentField() { return paymentField; }

private:
    tyxLabel loanAmountLabel;
    tyxLabel paymentsLabel;
    tyxLabel rateLabel;
    tyxLabel paymentLabel;
    tyxTextField rateField;
    tyxTextField loanAmountField;
    tyxTextField paymentsField;
    tyxTextField paymentField;
    tyxButton calculateButton;
    tyxButton closeButton;
};
