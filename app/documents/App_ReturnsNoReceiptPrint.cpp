/*
 * Prints the return held in the panel's two grids: company and customer side by side in the
 * header, then the returned items with their total, then the refunds with theirs. printReceipt
 * reads the cell texts, looks up the customer, company and product records, and sends the lines to
 * a tyxLinePrinter through ReceiptLines, which fixes font and colours. The header is handed over
 * before startDocument, the body after it.
 */
#include "app/documents/App_ReturnsNoReceipt.h"

#include "app/records/CustomerRecord.h"
#include "app/records/ProductRecord.h"
#include "app/shell/CompanyInformation.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/tyxLinePrinter.h"

namespace {

constexpr int leftAligned = 0;
constexpr int rightAligned = 2;
constexpr int plainText = 1;
constexpr int amount = 18;

const tyxColor white(255, 255, 255);
const tyxColor black(0, 0, 0);

// The receipt's lines: cells in Arial, black on white, never boxed or underlined.
class ReceiptLines {
public:
    explicit ReceiptLines(tyxLinePrinter& out) : printer(out) {}

    void header(std::initializer_list<std::pair<tyxString, int>> cells, int size, int bold)
    {
        printer.addHeaderLine(0, 0, 0);
        for (const auto& [text, width] : cells)
            printer.addHeaderCell(text, width, leftAligned, plainText, white, black, u"ARIAL", size, bold, 0, 0, 0);
    }
    void emptyHeader() { printer.addHeaderLine(0, 0, 0); }

    struct Cell {
        tyxString text;
        int width;
        int alignment;
        // Money cells name amount instead; text and quantity cells can leave the field out.
        int kind = plainText;
    };
    void line(std::initializer_list<Cell> cells, int bold)
    {
        printer.beginLine(0, 0, 0);
        for (const Cell& cell : cells)
            printer.addCell(cell.text, cell.width, cell.alignment, cell.kind, white, black, u"ARIAL", 12, bold, 0, 0,
                            0);
        printer.printLine();
    }
    void empty() { printer.printEmptyLine(); }
    void separator() { printer.printSeparatorLine(); }

private:
    // Held by reference, so the printer must outlive this object; printReceipt declares the
    // printer first for that reason.
    tyxLinePrinter& printer;
};

tyxString gridText(tyxGrid& grid, std::int64_t row, const char16_t* column)
{
    tyxString text;
    grid.getCellText(row, column, text);
    return text;
}

tyxString money(double value) { return tyxString::fromDouble(value, 2); }

} // namespace

void App_ReturnsNoReceipt::printReceipt()
{
    // A return that holds refunds but no items is refused here as well.
    if (returnsGrid.getRowCount() == 0) {
        showErrorMessage(u"No returns to print", tyxString());
        return;
    }
    if (customerId.isEmpty()) {
        showErrorMessage(u"A customer must be selected", tyxString());
        return;
    }
    // The walk-in customer has no row: its cells stay empty.
    CustomerRecord customer;
    customer.findByUid(customerId);
    CompanyInformation company{};
    loadCompanyInformation(theApplication().getDatabase(), &company);

    tyxLinePrinter printer;
    ReceiptLines lines(printer);
    lines.header({{u"RECEIPT# " + batchId, 100}}, 16, 1);
    lines.emptyHeader();
    lines.header({{companyField(company.companyName), 50}, {customer.Name, 50}}, 12, 1);
    lines.header({{companyField(company.address1), 50}, {customer.AddressLine1, 50}}, 12, 0);
    lines.header({{companyField(company.address2), 50}, {customer.AddressLine2, 50}}, 12, 0);
    lines.header({{companyField(company.telephone), 50}, {customer.Telephone, 50}}, 12, 0);
    for (int n = 0; n < 3; ++n)
        lines.emptyHeader();
    // Nothing of the body has been sent yet, so a document that doesn't start simply ends the
    // method, without a message.
    if (!printer.startDocument())
        return;

    lines.line({{u"Returned Items", 100, leftAligned}}, 1);
    lines.separator();
    lines.line({{u"Product", 25, leftAligned},
                {u"Quantity", 15, rightAligned},
                {u"Price", 15, rightAligned},
                {u"Total", 15, rightAligned}},
               1);
    lines.empty();
    // Brings returnsTotal up to date from the grid. The loop below adds up no returns itself, and
    // the RETURNS TOTAL line prints this member.
    computeTotals();
    for (std::int64_t row = 0; row < returnsGrid.getRowCount(); ++row) {
        const tyxString quantity = gridText(returnsGrid, row, u"ReturnedQuantity");
        // Rows with a quantity of zero or less are left off the receipt.
        if (static_cast<int>(quantity.toDouble()) <= 0)
            continue;
        ProductRecord product;
        tyxString name;
        // A product that isn't found leaves the name empty, and its row is still printed with
        // quantity and price. With the name "Lamp" and the serial number "A7" the cell reads "Lamp
        // (A7)".
        if (product.findByUid(gridText(returnsGrid, row, u"productid")) == 1)
            name = product.Name;
        const tyxString serial = gridText(returnsGrid, row, u"serialnumber");
        const tyxString productText = serial.isEmpty() ? name : name + u" (" + serial + u")";
        const double price = gridText(returnsGrid, row, u"unitprice").toDouble();
        lines.line({{productText, 25, leftAligned},
                    {quantity, 15, rightAligned},
                    {money(price), 15, rightAligned, amount},
                    {money(quantity.toDouble() * price), 15, rightAligned, amount}},
                   0);
    }
    lines.separator();
    lines.line({{u"RETURNS TOTAL: ", 85, rightAligned}, {money(returnsTotal), 15, rightAligned, amount}}, 1);
    for (int n = 0; n < 4; ++n)
        lines.empty();
    lines.line({{u"Refunds", 100, leftAligned}}, 1);
    lines.separator();
    lines.line({{u"Refund Amount", 100, rightAligned}}, 1);
    lines.empty();
    // Sums just the refunds that get a line, so the total agrees with the list above it: amounts
    // of 20.00, 0.00 and 5.50 print two lines and a total of 25.50.
    double printed = 0;
    for (std::int64_t row = 0; row < refundsGrid.getRowCount(); ++row) {
        const double refund = gridText(refundsGrid, row, u"RefundAmount").toDouble();
        if (refund < 0.01)
            continue;
        printed += refund;
        lines.line({{money(refund), 100, rightAligned, amount}}, 0);
    }
    lines.separator();
    lines.line({{u"REFUNDS TOTAL: ", 85, rightAligned}, {money(printed), 15, rightAligned, amount}}, 1);
    // Failures while printing are reported here, at the end, with the printer's own error text.
    if (printer.endDocument() != 1)
        showErrorMessage(printer.getLastError(), u"Printing Error");
}
