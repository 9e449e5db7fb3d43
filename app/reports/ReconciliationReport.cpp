/*
 * Prints a one-page style statement that sets the money expected over a period against the money
 * reported. The figures are gathered first into one struct, then the printer is started, then the
 * lines go out in the order of the sum: receipts, deductions, expected, held, difference. Edition
 * switches decide where the held figure comes from and whether airtime counts.
 */
#include "app/reports/ReconciliationReport.h"

#include "app/reports/ReportFrame.h"
#include "framework/core/App_Software.h"

namespace {

// The figures the printout compares, all over the whole period and every key empty.
struct ReconciliationFigures {
    // Zero is a working default: airtime stays 0 when the software is not the cellular edition,
    // and the sum below then needs no special case.
    double payments = 0;
    double refunds = 0;
    double expenses = 0;
    double have = 0;
    double airtime = 0;
};

// The reads are chained, so the first failure skips the rest and leaves the later figures at 0.
// After false only the error text is of use, not the figures.
bool readFigures(const tyxString& from, const tyxString& to, ReconciliationFigures& figures, tyxString& error)
{
    const tyxString none;
    const App_Software* software = App_Software::instance();
    if (!getPaymentsTotal(from, to, none, none, figures.payments, error) ||
        !getRefundsTotal(from, to, none, none, figures.refunds, error) ||
        !getExpensesTotal(from, to, none, none, figures.expenses, error))
        return false;
    const bool have = software->isGasStation() ? getIncomeTotal(from, to, figures.have, error)
                                               : getShiftCashTotal(from, to, none, figures.have, error);
    if (!have)
        return false;
    return !software->isCellular() || getAirtimePaymentsTotal(from, to, figures.airtime, none, error);
}

// The prefix is part of the amount's text, so a negative figure keeps its own minus after it.
void printAmountLine(tyxLinePrinter& printer, const char16_t* label, const char16_t* prefix, double figure)
{
    // With prefix "  -", a refund total of 20 prints as "  -20.00".
    tyxString amount(prefix);
    amount += reportAmount(figure);
    printReportLine(printer, {reportCell(label, 60, reportAlign::right, reportFormat::text, ReportStyle::printed),
                              reportCell(amount, 40, reportAlign::left, reportFormat::amount, ReportStyle::printed)});
}

} // namespace

void showReconciliationReport(tyxComponent* parent, const tyxString& from, const tyxString& to)
{
    // Every figure is read before the printer is asked for: a failed read must not print
    // as a shortage that is not there.
    ReconciliationFigures figures;
    tyxString error;
    if (!readFigures(from, to, figures, error)) {
        showReportReadError(parent, error);
        return;
    }

    tyxLinePrinter printer;
    // The head is set up before startDocument. If that returns false, the function ends with no
    // line printed and no message of its own.
    addPrintedHead(printer, u"RECONCILIATION REPORT", from, to);
    if (!printer.startDocument())
        return;
    const char16_t* const blanks = u"   ";
    const char16_t* const minus = u"  -";
    printAmountLine(printer, u"Payments Received:", blanks, figures.payments);
    printAmountLine(printer, u"Refunds Issued to Customers:", minus, figures.refunds);
    printAmountLine(printer, u"Expenses Paid:", minus, figures.expenses);
    // Below one cent the line is left out, so editions without airtime show no zero line.
    if (figures.airtime >= 0.01)
        printAmountLine(printer, u"Airtime Payments Received:", blanks, figures.airtime);
    printRuleLine(printer);
    // Payments 500, refunds 20, expenses 30 and airtime 50 give 500. With 490 held, Short/Over
    // prints -10.00: negative means short, positive means over.
    const double should = figures.payments - figures.refunds - figures.expenses + figures.airtime;
    printAmountLine(printer, u"Should Have:", blanks, should);
    printAmountLine(printer,
                    App_Software::instance()->isGasStation() ? u"Have (Income):" : u"Have (Cashier Reported Income):",
                    blanks, figures.have);
    printRuleLine(printer);
    printAmountLine(printer, u"Short/Over:", blanks, figures.have - should);
    finishPrintedReport(printer, parent);
}
