// The payroll register of one pay date: every stored entry of the date as the database
// returns it, then the totals of gross and net pay.
#include "app/staff/PayrollReport.h"

#include "app/records/EmployeeRecord.h"
#include "app/records/PayrollRecord.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/ReadOnlyCursor.h"
#include "framework/ui/tyxLinePrinter.h"

namespace {

constexpr int leftAligned = 0;
constexpr int rightAligned = 2;
constexpr int centred = 4;
constexpr int plainText = 1;
// Shown with exactly two decimals, a longer fraction cut.
constexpr int amountValue = 18;
const tyxColor white{255, 255, 255};
const tyxColor black{0, 0, 0};
const tyxColor titleBackground{53, 102, 151};
const char16_t* const face = u"ARIAL";

void headerCell(tyxLinePrinter& printer, const tyxString& text, int width, int alignment, int size)
{
    printer.addHeaderCell(text, width, alignment, plainText, white, black, face, size, 1, 0, 0, 0);
}

void cell(tyxLinePrinter& printer, const tyxString& text, int width, int alignment, int kind, int bold)
{
    printer.addCell(text, width, alignment, kind, white, black, face, 12, bold, 0, 0, 0);
}

void defineHeader(tyxLinePrinter& printer, const tyxString& payDate)
{
    printer.addHeaderLine(0, 0, 0);
    printer.addHeaderCell(u"PAYROLL RECORDS FOR DATE " + formatDateForDisplay(payDate), 100, centred, plainText,
                          titleBackground, white, face, 16, 1, 0, 0, 0);
    printer.addHeaderLine(0, 0, 0);
    printer.addHeaderLine(0, 0, 0);
    headerCell(printer, u"EMPLOYEE", 70, leftAligned, 12);
    headerCell(printer, u"GROSS PAY", 15, rightAligned, 12);
    headerCell(printer, u"NET PAY", 15, rightAligned, 12);
    printer.addHeaderLine(0, 0, 1);
    printer.addHeaderLine(0, 0, 0);
}

// A caption and its value, both right-aligned.
void captionLine(tyxLinePrinter& printer, const tyxString& caption, const tyxString& value, int kind)
{
    printer.beginLine(0, 0, 0);
    cell(printer, caption, 75, rightAligned, plainText, 0);
    cell(printer, value, 25, rightAligned, kind, 0);
    printer.printLine();
}

struct Entry {
    tyxString employeeId;
    tyxString name;
    tyxString reference;
    tyxString gross;
    tyxString net;
    tyxString deductionNames[PayrollRecord::deductionCount];
    tyxString deductionAmounts[PayrollRecord::deductionCount];
};

// Leaves the current line begun by the caller for the empty line that ends the block.
void printDetailed(tyxLinePrinter& printer, const Entry& entry)
{
    cell(printer, u"Employee: " + entry.name + u" (ID: " + entry.employeeId + u")", 80, leftAligned, plainText, 1);
    cell(printer, u"Reference#: " + entry.reference, 20, rightAligned, plainText, 0);
    printer.printLine();
    captionLine(printer, u"Gross Pay", entry.gross, amountValue);
    captionLine(printer, u"DEDUCTION", u"AMOUNT", plainText);
    printer.printSeparatorLine();
    for (int i = 0; i < PayrollRecord::deductionCount; ++i)
        if (!entry.deductionNames[i].isEmpty())
            captionLine(printer, entry.deductionNames[i], entry.deductionAmounts[i], plainText);
    printer.printSeparatorLine();
    captionLine(printer, u"Net Pay", entry.net, amountValue);
    printer.printSeparatorLine();
    printer.beginLine(0, 0, 0);
}

void printSummary(tyxLinePrinter& printer, const Entry& entry)
{
    cell(printer, entry.name + u" (ID: " + entry.employeeId + u")", 70, leftAligned, plainText, 1);
    cell(printer, entry.gross, 15, rightAligned, amountValue, 0);
    cell(printer, entry.net, 15, rightAligned, amountValue, 0);
}

// A column's total to the cent: the stored numbers added in extended precision, so binary
// error does not pile up over many rows, then rounded once, half away from zero on the
// decimal value (a sum that doubles hold just below a half cent still rounds up).
tyxString totalText(long double total)
{
    return tyxString::fromDouble(static_cast<double>(total), 2);
}

} // namespace

void showPayrollReport(const tyxString& payDate, int summary)
{
    IDatabase* db = theApplication().getDatabase();
    if (db == nullptr)
        return;
    ReadOnlyCursor cursor;
    if (!cursor.execute(db->getNativeConnection(), db->getDatabaseType(),
                        u"SELECT * FROM " + PayrollRecord::getTableName() + u" WHERE PaymentDate = ?", {payDate}))
        return;
    if (!cursor.next())
        return;

    tyxLinePrinter printer;
    defineHeader(printer, payDate);
    EmployeeRecord employee;
    // A cancelled printer dialog prints nothing; the rows are still read.
    printer.startDocument();
    long double grossTotal = 0;
    long double netTotal = 0;
    do {
        Entry entry;
        entry.employeeId = cursor.getFieldValue(u"EmployeeID");
        if (employee.findByUid(entry.employeeId) == 1)
            entry.name = employee.FirstName + u" " + employee.LastName;
        entry.reference = cursor.getFieldValue(u"ReferenceNumber");
        entry.gross = cursor.getFieldValue(u"GrossPay");
        entry.net = cursor.getFieldValue(u"NetPay");
        for (int i = 0; i < PayrollRecord::deductionCount; ++i) {
            const tyxString prefix = u"Deduction" + tyxString::fromInt(i + 1);
            entry.deductionNames[i] = cursor.getFieldValue(prefix + u"Name");
            entry.deductionAmounts[i] = cursor.getFieldValue(prefix + u"Amount");
        }
        grossTotal += entry.gross.toDouble();
        netTotal += entry.net.toDouble();

        printer.beginLine(0, 0, 0);
        if (summary != 0)
            printSummary(printer, entry);
        else
            printDetailed(printer, entry);
        printer.printLine();
    } while (cursor.next());
    cursor.close();

    printer.printLine();
    printer.printSeparatorLine();
    printer.beginLine(0, 0, 0);
    cell(printer, u"TOTALS", 70, leftAligned, plainText, 1);
    cell(printer, totalText(grossTotal), 15, rightAligned, plainText, 0);
    cell(printer, totalText(netTotal), 15, rightAligned, plainText, 0);
    printer.printLine();
    printer.endDocument();
}
