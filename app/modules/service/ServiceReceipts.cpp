#include "app/modules/service/ServiceReceipts.h"

#include "app/modules/service/ReceiptNoteLines.h"
#include "app/records/AirtimePaymentRecord.h"
#include "app/records/CustomerRecord.h"
#include "app/records/EmployeeRecord.h"
#include "app/records/RepairOrderRecord.h"
#include "app/records/SupplierRecord.h"
#include "app/shell/CompanyInformation.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/tyxLinePrinter.h"

#include <optional>
#include <vector>

namespace {

constexpr int leftAligned = 0;
constexpr int centred = 1;
constexpr int plainText = 1;
const tyxString face = u"ARIAL";
const tyxColor white(255, 255, 255);
const tyxColor black(0, 0, 0);
const tyxColor titleColor(53, 102, 151);

// A caption and the value printed beside it.
struct Field {
    tyxString caption;
    tyxString value;
};

// A body line: two fields side by side; without a second field its two cells stay empty.
struct BodyLine {
    Field first;
    std::optional<Field> second;
};

// What tells one receipt from another; the layout around it is the same for all three.
struct Receipt {
    tyxString title;
    std::vector<BodyLine> lines;
    tyxString note;
};

tyxString amount(double value) { return tyxString::fromDouble(value, 2); }

tyxString employeeName(const tyxString& key)
{
    if (key.equalsIgnoreCase(u"0"))
        return u"Admin";
    EmployeeRecord employee;
    if (!key.isEmpty() && employee.findByUid(key) == 1)
        return employee.FirstName + u" " + employee.LastName;
    return key;
}

tyxString carrierName(const tyxString& key)
{
    SupplierRecord carrier;
    if (!key.isEmpty() && carrier.findByUid(key) == 1)
        return carrier.Name;
    return key;
}

tyxString customerName(const tyxString& key)
{
    CustomerRecord customer;
    if (!key.isEmpty() && customer.findByUid(key) == 1)
        return customer.Name;
    return key;
}

// The number as the document's NativeID: digits only, so an engine that reads "12x" as
// 12 finds no other document than one that reads it as text.
bool isDocumentNumber(const tyxString& number)
{
    if (number.isEmpty())
        return false;
    for (int i = 0; i < number.length(); ++i)
        if (!number.isDigitAt(i))
            return false;
    return true;
}

tyxString trimmed(const tyxString& text)
{
    tyxString copy = text;
    copy.trim();
    return copy;
}

void printReceipt(const Receipt& receipt)
{
    CompanyInformation company{};
    loadCompanyInformation(theApplication().getDatabase(), &company);

    tyxLinePrinter printer;
    auto header = [&](const tyxString& text, int size, int alignment = leftAligned, const tyxColor& background = white,
                      const tyxColor& textColor = black) {
        printer.addHeaderLine(0, 0, 0);
        printer.addHeaderCell(text, 100, alignment, plainText, background, textColor, face, size, 1, 0, 0, 0);
    };
    header(companyField(company.companyName), 14);
    header(companyField(company.address1), 10);
    header(companyField(company.address2), 10);
    header(companyField(company.telephone), 10);
    header(companyField(company.webSite), 10);
    printer.addHeaderLine(0, 0, 0);
    header(receipt.title, 12, centred, titleColor, white);
    printer.addHeaderLine(0, 0, 0);
    printer.addHeaderLine(0, 0, 0);

    printer.addFooterLine(0, 0, 1);
    printer.addFooterLine(0, 0, 0);
    printer.addFooterCell(u"Thank you for your business, see you again soon!", 100, centred, plainText, white, black,
                          face, 10, 1, 0, 0, 0);
    printer.addFooterLine(0, 0, 1);

    if (!printer.startDocument())
        return;

    auto cell = [&](const tyxString& text, int width, int bold) {
        printer.addCell(text, width, leftAligned, plainText, white, black, face, 10, bold, 0, 0, 0);
    };
    for (const BodyLine& line : receipt.lines) {
        printer.beginLine(0, 0, 0);
        cell(line.first.caption, 25, 1);
        cell(line.first.value, 25, 0);
        cell(line.second ? line.second->caption : tyxString(), 25, 1);
        cell(line.second ? line.second->value : tyxString(), 25, 0);
        printer.printLine();
    }
    // A note of several lines, or longer than its cell, goes on as lines of its own, so
    // nothing of it is cut off; the pages break between them.
    PrintLine noteLine;
    noteLine.cells.resize(2);
    noteLine.cells[0].relativeWidth = 10;
    noteLine.cells[1].relativeWidth = 90;
    const int noteWidth = printer.cellWidths(noteLine).at(1);
    bool first = true;
    const auto fits = [&](const tyxString& text) { return printer.textWidth(text, face, 10, 0) <= noteWidth; };
    for (const tyxString& text : receiptNoteLines(receipt.note, fits)) {
        printer.beginLine(0, 0, 0);
        cell(first ? tyxString(u"Note:") : tyxString(), 10, 1);
        cell(text, 90, 0);
        printer.printLine();
        first = false;
    }
    printer.endDocument();
}

// The lines the two kinds of repair order share after their own first ones.
void addRepairLines(std::vector<BodyLine>& lines, const RepairOrderRecord& order)
{
    lines.push_back({{u"Estimated Repair Amount:", amount(order.EstimatedRepairAmount)},
                     Field{u"Deposit Amount:", amount(order.PaymentAmount)}});
    lines.push_back({{u"Repair Status: ", order.RepairStatus}, std::nullopt});
    const bool returned = order.ReturnedToOwner != 0;
    lines.push_back({{u"Returned To Owner:", returned ? u"Yes" : u"No"},
                     Field{u"Date Returned To Owner:",
                           returned ? formatDateForDisplay(order.ReturnedToOwnerDate) : tyxString(u"N/A")}});
}

template <class Document>
bool findDocument(const tyxString& number, Document& document)
{
    const tyxString key = trimmed(number);
    return isDocumentNumber(key) && document.findByNativeID(key) == 1;
}

template <class Document>
BodyLine employeeLine(const Document& document)
{
    return {{u"Employee:", employeeName(document.EmployeeID)},
            Field{u"Payment Date: ", formatDateForDisplay(document.EntryDate)}};
}

// The first lines of a document taken for a carrier's line.
template <class Document>
void addCarrierLines(std::vector<BodyLine>& lines, const Document& document)
{
    lines.push_back(
        {{u"Carrier:", carrierName(document.CarrierID)}, Field{u"Customer:", customerName(document.CustomerID)}});
    lines.push_back(employeeLine(document));
    lines.push_back({{u"IMEI:", document.IMEI}, Field{u"Mobile Number:", document.Telephone}});
}

} // namespace

void printGeneralRepairReceipt(const tyxString& number)
{
    RepairOrderRecord order;
    if (!findDocument(number, order))
        return;
    Receipt receipt{u"Repair Order Receipt", {}, order.Description};
    receipt.lines.push_back(employeeLine(order));
    receipt.lines.push_back({{u"Telephone Number:", order.Telephone}, std::nullopt});
    addRepairLines(receipt.lines, order);
    printReceipt(receipt);
}

void printRepairOrderReceipt(const tyxString& number)
{
    RepairOrderRecord order;
    if (!findDocument(number, order))
        return;
    Receipt receipt{u"Repair Order Receipt", {}, order.Description};
    addCarrierLines(receipt.lines, order);
    addRepairLines(receipt.lines, order);
    printReceipt(receipt);
}

void printAirtimePaymentReceipt(const tyxString& number)
{
    AirtimePaymentRecord payment;
    if (!findDocument(number, payment))
        return;
    Receipt receipt{u"Airtime Payment Receipt", {}, payment.Description};
    addCarrierLines(receipt.lines, payment);
    std::optional<Field> confirmation;
    if (!payment.ReferenceNumber.isEmpty())
        confirmation = Field{u"Carrier Confimation:", payment.ReferenceNumber};
    receipt.lines.push_back({{u"Payment Amount:", amount(payment.PaymentAmount)}, confirmation});
    printReceipt(receipt);
}
