/*
 * Works out the even payment of a loan, offers it in a small dialog, and starts an external
 * calculator program. The dialog lays out its widgets when its window opens; the Calculate button
 * leads through actionPerformed to calculate, which checks the inputs, calls ComputeLoanPayment
 * and puts the result into a disabled field.
 */
#include "app/shell/LoanCalculator.h"

#include "framework/core/tyxApplication.h"
#include "framework/core/tyxIniFile.h"
#include "framework/platform/Process.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/tyxTablePanel.h"

double ComputeLoanPayment(double principal, double yearlyRatePercent, int payments, double& result)
{
    if (payments <= 0) {
        result = principal;
    } else if (yearlyRatePercent <= 0.009) {
        // The formula below divides by growth - 1, which is 0 at a zero rate, so tiny, zero and
        // negative rates split the principal evenly: 1200 over 12 payments gives 100.
        result = principal / payments;
    } else {
        // At 12 percent a year monthly is 0.01. For 1000 over 12 payments growth becomes about
        // 1.1268, and 1000 * 0.01 * 1.1268 / 0.1268 gives about 88.85.
        const double monthly = yearlyRatePercent / 100.0 / 12.0;
        double growth = 1.0;
        for (int i = 0; i < payments; ++i)
            growth *= 1.0 + monthly;
        result = principal * monthly * growth / (growth - 1.0);
    }
    return result;
}

void runCalculator()
{
    tyxIniFile settings;
    tyxString program;
    // A file that does not load leaves program empty, as a blank entry does after the trim, and
    // both end at the default.
    if (settings.load(theApplication().getSettingsPath()))
        program = settings.getValue(u"Utilities", u"CalculatorProgram");
    program.trim();
    if (program.isEmpty())
        program = u"gnome-calculator";
    std::string error;
    if (!native::startProgram({program.toUtf8()}, error))
        theApplication().writeLog(u"The calculator cannot be started: " + utf8ToWide(error));
}

LoanCalculator::LoanCalculator()
{
    setTitle(u"Payment Calculator");
    // onAccept closes the dialog, so an Enter that accepted would shut it while values are being
    // typed.
    setEnterAccepts(0);
    setEscapeCancels(1);
}

LoanCalculator::~LoanCalculator() = default;

void LoanCalculator::windowOpened(WindowEvent&)
{
    setSize(450, 230);
    setCentered(1);
    const tyxString images = theApplication().getImagesFolder();
    calculateButton.setText(u"Calculate");
    calculateButton.setImage(images + u"/calculate.gif", 0);
    closeButton.setText(u"Close");
    closeButton.setImage(images + u"/close.gif", 0);
    calculateButton.setActionHandler(this);
    closeButton.setActionHandler(this);
    paymentField.setEnabled(0);
    tyxTablePanel* panel = getContentPanel();
    panel->setInsets(20, 20, 20, 20);
    // Labels, fields, an empty gap of 10, and the buttons in column 3.
    for (int width : {-1, 100, 10, 110})
        panel->addColumn(width);
    for (int i = 0; i < 4; ++i)
        panel->addRow(30);
    loanAmountLabel.setText(u"Loan Amount:");
    paymentsLabel.setText(u"Number Of Payments:");
    rateLabel.setText(u"Interest Rate:");
    paymentLabel.setText(u"Payment Amount:");
    // Labels and fields are paired by index, so both arrays keep the same order and match the four
    // rows.
    tyxLabel* labels[] = {&loanAmountLabel, &paymentsLabel, &rateLabel, &paymentLabel};
    tyxTextField* fields[] = {&loanAmountField, &paymentsField, &rateField, &paymentField};
    for (int row = 0; row < 4; ++row) {
        labels[row]->setAlignment(2);
        panel->add(labels[row], 0, row);
        panel->add(fields[row], 1, row);
    }
    panel->add(&calculateButton, 3, 0);
    panel->add(&closeButton, 3, 1);
    setFocusTo(&loanAmountField);
}

void LoanCalculator::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == calculateButton.getId())
        calculate();
    else if (event.sourceId == closeButton.getId())
        dismiss();
}

tyxString LoanCalculator::calculate()
{
    const double amount = loanAmountField.getText().toDouble();
    tyxString warning;
    if (amount <= 0)
        warning = u"Please enter a loan amount greater than zero";
    else if (paymentsField.getText().toDouble() <= 0)
        warning = u"Please enter a number of payments greater than zero";
    if (!warning.isEmpty()) {
        warningBox(this, warning, tyxString());
        return warning;
    }
    // The cast drops a fraction: 12.9 counts as 12 payments.
    const int payments = static_cast<int>(paymentsField.getText().toDouble());
    double payment = 0;
    ComputeLoanPayment(amount, rateField.getText().toDouble(), payments, payment);
    paymentField.setText(tyxString::fromDouble(payment, 2));
    return tyxString();
}
