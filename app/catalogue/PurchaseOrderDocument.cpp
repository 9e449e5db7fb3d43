/*
 * Builds a purchase order as an HTML page and stores, opens or mails it. purchaseOrderHtml turns
 * given values into the page; writePurchaseOrderHtml first gathers the company, supplier name and
 * logo, and storing, printing and mailing all start from its text. An order without lines gives an
 * empty text, which the store step reports as 0 and the mailing takes as a silent end. Mailing
 * stores the file first, because the attachment is passed by path.
 */
#include "app/catalogue/PurchaseOrderDocument.h"

#include "app/catalogue/HtmlDocumentTemplate.h"
#include "app/catalogue/QuantityText.h"
#include "app/dashboards/EmailSettings.h"
#include "app/records/PurchaseOrderRecord.h"
#include "app/records/SupplierRecord.h"
#include "app/shell/CompanyInformation.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/ValueDialogs.h"

#include <string>

namespace {

// The order here must match the cell list in purchaseOrderHtml, which fills the columns by
// position. The widths add up to the full page: 20 + 35 + 15 + 15 + 15 = 100.
const std::vector<HtmlLineColumn>& lineColumns()
{
    static const std::vector<HtmlLineColumn> columns{
        {u"20%", u"SUPPLIER SKU", u"left"}, {u"35%", u"DESCRIPTION", u"left"}, {u"15%", u"QTY", u"right"},
        {u"15%", u"PRICE", u"right"},       {u"15%", u"TOTAL", u"right"},
    };
    return columns;
}

// A document that cannot be stored is said so, with the system's reason.
const char16_t* const writeFailedCaption = u"Error writing the document";
tyxString writeFailedText(const tyxString& reason)
{
    return u"The purchase order document cannot be written: " + reason;
}

// A supplier that cannot be found gives an empty name, so the document is still produced with a
// blank supplier.
tyxString supplierNameOf(const tyxString& supplierKey)
{
    SupplierRecord supplier;
    return supplier.findByUid(supplierKey) == 1 ? supplier.Name : tyxString();
}

} // namespace

tyxString purchaseOrderHtml(const PurchaseOrderRecord& order, const CompanyInformation& company,
                            const tyxString& supplierName, const tyxString& logoTag)
{
    if (order.lines.empty())
        return tyxString();
    std::u16string html;
    // A size estimate that saves regrowing the buffer: ten lines reserve 4096 + 2560 = 6656 UTF-16
    // units. A longer page still fits, as the string grows on demand.
    html.reserve(4096 + 256 * order.lines.size());
    // The append calls write one growing string, so their order is the page's order, and the
    // opening calls must keep their matching ends.
    appendPageOpening(html);
    // Each label with its blanks is ten characters wide.
    appendHeadingRow(html, company, logoTag, u"PURCHASE ORDER",
                     {{u"DATE:     ", formatDateForDisplay(order.OrderDate)},
                      {u"ORDER ID: ", order.getNativeId()},
                      {u"SUPPLIER: ", supplierName}});
    appendSpacerRow(html);
    appendRuleRow(html);
    appendAddressRow(html, {companyAddressBox(company, u"BILL TO:"), companyAddressBox(company, u"SHIP TO:")});
    appendHeadingEnd(html);
    appendLineTableOpening(html, lineColumns());
    for (const PurchaseOrderDetailRecord& line : order.lines)
        appendLineRow(html, lineColumns(),
                      {line.SupplierSku, line.Name, wholeUnitsText(line.OrderQuantity),
                       twoDecimalsText(line.UnitCost), twoDecimalsText(line.UnitCost * line.OrderQuantity)});
    appendLineTableEnd(html);
    appendPageClosing(html);
    return tyxString(std::u16string_view(html));
}

tyxString writePurchaseOrderHtml(const PurchaseOrderRecord& order)
{
    // Tested here as well as in purchaseOrderHtml, so that an order without lines costs no
    // database reads.
    if (order.lines.empty())
        return tyxString();
    CompanyInformation company{};
    loadCompanyInformation(theApplication().getDatabase(), &company);
    return purchaseOrderHtml(order, company, supplierNameOf(order.SupplierID), documentLogoTag());
}

int storePurchaseOrderDocument(const PurchaseOrderRecord& order, tyxString& path, tyxString& reason)
{
    return storeHtmlDocument(writePurchaseOrderHtml(order), "PORDER", path, reason);
}

void printPurchaseOrder(tyxComponent* owner, const PurchaseOrderRecord& order)
{
    openHtmlDocument(owner, writePurchaseOrderHtml(order), "PORDER", u"The purchase order document cannot be written");
}

PurchaseOrderMailOutcome mailPurchaseOrder(tyxComponent* owner, const PurchaseOrderRecord& order)
{
    PurchaseOrderMailOutcome outcome;
    // Fills the outcome and returns a copy of it, so each exit that owes the user a box is one
    // return statement. Exits that return outcome directly leave due false and show nothing.
    auto done = [&](MessageBoxKind kind, const tyxString& text, const tyxString& caption) {
        outcome.due = true;
        outcome.kind = kind;
        outcome.text = text;
        outcome.caption = caption;
        return outcome;
    };
    tyxString path, reason;
    const int stored = storePurchaseOrderDocument(order, path, reason);
    if (stored < 0)
        return done(MessageBoxKind::Error, writeFailedText(reason), writeFailedCaption);
    if (stored == 0)
        return outcome;
    // Set before the steps that can still fail, so the caller learns of the file even when the
    // account, the address or the sending ends the work.
    outcome.documentPath = path;

    EmailAccount account;
    if (!readEmailAccount(account))
        return done(MessageBoxKind::Error, u"Error retrieving the email profile", tyxString());
    tyxString recipient;
    SupplierRecord supplier;
    // Two cases lead to the prompt below. A supplier that cannot be read is announced first; one
    // that is read but has no address goes straight to the prompt.
    if (supplier.findByUid(order.SupplierID) == 1)
        recipient = supplier.ContactEmail;
    else
        errorBox(owner,
                 u"Error retrieving the email address of the selected supplier, you will next be prompted to enter "
                 u"the email address manually",
                 u"Database Retrieval Error");
    // The typed address serves this message only; the supplier keeps what it has.
    if (recipient.isEmpty() && !askString(owner, u"Supplier Email Address:", recipient, 0, tyxString(), -1))
        return outcome;

    CompanyInformation company{};
    loadCompanyInformation(theApplication().getDatabase(), &company);
    tyxString clientError;
    // The file on disk has a unique name; the attachment name passed here is the one the supplier
    // sees.
    if (sendThroughEmailAccount(account, recipient, u"Purchase order from " + companyField(company.companyName),
                                u"Purchase Order attached", path, purchaseOrderAttachmentName, clientError) != 1)
        return done(MessageBoxKind::Error, clientError, u"Error sending email");
    // Sent is no error: an error box would have the user send it again.
    return done(MessageBoxKind::Information, u"Email sent to " + recipient, u"Email sent...");
}

void emailPurchaseOrder(tyxComponent* owner, const PurchaseOrderRecord& order)
{
    const PurchaseOrderMailOutcome outcome = mailPurchaseOrder(owner, order);
    // Nothing is due for an order without lines or a cancelled address prompt.
    if (!outcome.due)
        return;
    if (outcome.kind == MessageBoxKind::Information)
        infoBox(owner, outcome.text, outcome.caption);
    else
        errorBox(owner, outcome.text, outcome.caption);
}
