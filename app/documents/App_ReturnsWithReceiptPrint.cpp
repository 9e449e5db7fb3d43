// The return receipt of the order on screen: the business and the customer, every line with
// its sold and returned units, the refunds, and the figures the screen shows.
#include "app/documents/App_ReturnsWithReceipt.h"

#include "app/records/CustomerRecord.h"
#include "app/shell/CompanyInformation.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/tyxLinePrinter.h"

#include <cmath>

namespace {

constexpr int leftAligned = 0;
constexpr int rightAligned = 2;
constexpr int plainText = 1;
constexpr int amountValue = 18;
const tyxColor white{255, 255, 255};
const tyxColor black{0, 0, 0};
const char16_t* const face = u"ARIAL";

tyxString amountText(double amount) { return tyxString::fromDouble(amount, 2); }

// Adds to the header line opened last, so printReceipt() calls addHeaderLine() before the cells of
// each row.
void headerCell(tyxLinePrinter& printer, const tyxString& text, int width, int size, int bold)
{
    printer.addHeaderCell(text, width, leftAligned, plainText, white, black, face, size, bold, 0, 0, 0);
}

void cell(tyxLinePrinter& printer, const tyxString& text, int width, int alignment, int kind, int bold)
{
    printer.addCell(text, width, alignment, kind, white, black, face, 12, bold, 0, 0, 0);
}

void emptyLines(tyxLinePrinter& printer, int count)
{
    for (int i = 0; i < count; ++i)
        printer.printEmptyLine();
}

// One bold line of a caption and its amount, right-aligned.
void totalLine(tyxLinePrinter& printer, const tyxString& caption, double amount)
{
    // A line is opened, filled and then printed. The caption's 85 and the amount's 15 make up the
    // full 100, so captioned totals line up on the right.
    printer.beginLine(0, 0, 0);
    if (!caption.isEmpty())
        cell(printer, caption, 85, rightAligned, plainText, 1);
    cell(printer, amountText(amount), 15, rightAligned, amountValue, 1);
    printer.printLine();
}

} // namespace

// Works in three stages: the page header is described, the document is started, then the body is
// printed from the grids and the panel's totals. Both checks come before that, so an order without
// lines never reaches the printer. A printer error at the end is shown in a message, while a false
// from startDocument() ends quietly.
void App_ReturnsWithReceipt::printReceipt()
{
    if (!hasOrder()) {
        showErrorMessage(u"No order selected", tyxString());
        return;
    }
    if (returnGrid.getRowCount() == 0) {
        showErrorMessage(u"Nothing to print", tyxString());
        return;
    }
    CustomerRecord customer;
    // An unknown customer does not stop the receipt: known is then false and the right-hand header
    // column is filled with empty texts.
    const bool known = customer.findByUid(order.CustomerID) == 1;
    // The braces zero the structure, so a field the load leaves alone is not read uninitialised.
    CompanyInformation company{};
    loadCompanyInformation(theApplication().getDatabase(), &company);
    // The two arrays are paired by index: entry 0 puts the business name beside the customer's
    // name, and that row is the bold one.
    const tyxString left[] = {companyField(company.companyName), companyField(company.address1),
                              companyField(company.address2), companyField(company.telephone)};
    const tyxString right[] = {known ? customer.Name : tyxString(), known ? customer.AddressLine1 : tyxString(),
                               known ? customer.AddressLine2 : tyxString(), known ? customer.Telephone : tyxString()};

    tyxLinePrinter printer;
    printer.addHeaderLine(0, 0, 0);
    headerCell(printer, u"ORDER NUMBER: " + order.NativeID, 100, 16, 1);
    printer.addHeaderLine(0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        printer.addHeaderLine(0, 0, 0);
        headerCell(printer, left[i], 50, 12, i == 0 ? 1 : 0);
        headerCell(printer, right[i], 50, 12, i == 0 ? 1 : 0);
    }
    for (int i = 0; i < 3; ++i)
        printer.addHeaderLine(0, 0, 0);
    // All header lines are added before this call; body lines begin only after it succeeds.
    if (!printer.startDocument())
        return;

    printer.beginLine(0, 0, 0);
    // These widths, 25 + 15 + 15 + 15, are repeated by the rows below and must change together
    // with them, or headings and values drift apart.
    cell(printer, u"Product", 25, leftAligned, plainText, 1);
    cell(printer, u"Quantity", 15, rightAligned, plainText, 1);
    cell(printer, u"Returned Quantity", 15, rightAligned, plainText, 1);
    cell(printer, u"Unit Price", 15, rightAligned, plainText, 1);
    printer.printLine();
    printer.printEmptyLine();
    // The foot of the receipt reads the panel's total fields, so they are computed before it is
    // reached.
    computeTotals();

    for (std::int64_t row = 0; row < returnGrid.getRowCount(); ++row) {
        tyxString name, quantity, returned;
        // Stays 0 and prints as 0.00 if the grid supplies no number.
        double price = 0;
        returnGrid.getCellText(row, u"Name", name);
        returnGrid.getCellText(row, u"Quantity", quantity);
        returnGrid.getCellText(row, u"ReturnedQuantity", returned);
        returnGrid.getCellNumber(row, u"unitprice", &price);
        printer.beginLine(0, 0, 0);
        cell(printer, name, 25, leftAligned, plainText, 0);
        cell(printer, quantity, 15, rightAligned, plainText, 0);
        cell(printer, returned, 15, rightAligned, plainText, 0);
        cell(printer, amountText(price), 15, rightAligned, amountValue, 0);
        printer.printLine();
    }

    emptyLines(printer, 4);
    printer.beginLine(0, 0, 0);
    cell(printer, u"Refunds:", 100, leftAligned, plainText, 1);
    printer.printLine();
    printer.printSeparatorLine();
    printer.beginLine(0, 0, 0);
    cell(printer, u"Refund Amount", 100, rightAligned, plainText, 1);
    printer.printLine();
    printer.printEmptyLine();
    for (std::int64_t row = 0; row < refundGrid.getRowCount(); ++row) {
        double amount = 0;
        refundGrid.getCellNumber(row, u"RefundAmount", &amount);
        // Compared in whole cents: 0.004 rounds to 0 and is left out, 0.01 gives 1 and is printed.
        // Negative amounts are left out too.
        if (std::llround(amount * 100) < 1)
            continue;
        printer.beginLine(0, 0, 0);
        cell(printer, amountText(amount), 100, rightAligned, amountValue, 0);
        printer.printLine();
    }
    printer.printSeparatorLine();
    emptyLines(printer, 3);

    totalLine(printer, u"Order Total: ", orderTotal);
    totalLine(printer, u"Returns Total: ", returnsTotal);
    totalLine(printer, u"Payments Total: ", payments);
    totalLine(printer, u"Refunds Total: ", refunds);
    // Rounding to cents keeps floating-point residue from counting as a balance: 0.003 becomes 0
    // and prints no line, while 12.50 becomes 1250 and is captioned as due. A negative count of
    // cents is captioned as a credit.
    const std::int64_t balanceCents = std::llround(balance * 100);
    valueLabels[4].setText(amountText(balance));
    // A settled order has neither a balance due nor a credit: no line, rather than a figure
    // without its caption.
    if (balanceCents != 0)
        totalLine(printer, balanceCents > 0 ? u"Balance Due: " : u"Customer Credit: ", balance);
    if (printer.endDocument() != 1)
        showErrorMessage(printer.getLastError(), u"Error");
}
