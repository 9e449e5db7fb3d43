/*
 * Builds a customer quote as one HTML page and stores or opens it. quoteHtml() assembles the page
 * from the data handed to it; writeQuoteHtml() loads the business, customer and logo for it, and
 * storeQuoteDocument() and printQuoteDocument() pass the result on. The append calls extend one
 * string in page order, so moving one out of its place breaks the nesting of the tables.
 */
#include "app/documents/QuoteDocument.h"

#include "app/catalogue/HtmlDocumentTemplate.h"
#include "app/catalogue/QuantityText.h"
#include "app/records/CustomerRecord.h"
#include "app/records/QuoteRecord.h"
#include "app/shell/CompanyInformation.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"

#include <string>
#include <vector>

namespace {

// Used for the table heading and for the line rows, so the five values built in quoteHtml() must
// follow this order. The widths add up to 100%.
const std::vector<HtmlLineColumn>& lineColumns()
{
    static const std::vector<HtmlLineColumn> columns{
        {u"20%", u"Product ID", u"left"}, {u"35%", u"DESCRIPTION", u"left"}, {u"15%", u"QTY", u"right"},
        {u"15%", u"PRICE", u"right"},       {u"15%", u"TOTAL", u"right"},
    };
    return columns;
}

void appendAmountRow(std::u16string& html, const char16_t* label, double amount)
{
    // The empty 40% cell pushes the label and the amount to the right.
    html += u"<tr><td width=\"40%\" align=\"left\"></td><td width=\"30%\" align=\"right\"><b>";
    html += label;
    html += u"</b></td><td width=\"30%\" align=\"right\">";
    html += twoDecimalsText(amount).view();
    html += u"</td></tr>";
}

// The note beside the amounts: subtotal, discount, the surcharge when there is one, total.
void appendTotalsBlock(std::u16string& html, const QuoteRecord& quote)
{
    // The quote computes all four figures, so the page does no arithmetic of its own.
    double subtotal = 0, discount = 0, surcharge = 0, total = 0;
    quote.computeTotals(subtotal, discount, surcharge, total);
    html += u"<tr><td width=\"100%\"><table width=\"100%\"><tr><td valign=\"top\" width=\"50%\"><p>";
    // The note is free text; escaping keeps an ampersand or angle bracket in it from being read as
    // markup.
    appendEscapedHtml(html, quote.QuoteNote.view());
    html += u"</p></td><td width=\"50%\"><table width=\"100%\">";
    appendAmountRow(html, u"Subtotal:", subtotal);
    appendAmountRow(html, u"Discount Amount:", discount);
    if (surcharge > 0.01)
        appendAmountRow(html, u"Surcharge Amount:", surcharge);
    appendAmountRow(html, u"Total:", total);
    html += u"</table></td></tr></table></td></tr>";
}

// An empty or unknown key gives a block without customer details, and the quote is still produced.
QuoteCustomerBlock customerOf(const tyxString& customerKey)
{
    QuoteCustomerBlock block;
    CustomerRecord customer;
    if (customerKey.isEmpty() || customer.findByUid(customerKey) != 1)
        return block;
    block.firstName = customer.FirstName;
    block.lastName = customer.LastName;
    block.line1 = customer.AddressLine1;
    block.line2 = customer.AddressLine2;
    block.telephone = customer.Telephone;
    return block;
}

} // namespace

tyxString quoteHtml(const QuoteRecord& quote, const CompanyInformation& company, const QuoteCustomerBlock& customer,
                    const tyxString& logoTag)
{
    if (quote.lines.empty())
        return tyxString();
    std::u16string html;
    // Room set aside to save reallocations, not a limit: ten lines reserve 4096 + 2560 = 6656
    // characters.
    html.reserve(4096 + 256 * quote.lines.size());
    appendPageOpening(html);
    appendHeadingRow(html, company, logoTag, u"Customer Quote",
                     {{u"DATE:     ", formatDateForDisplay(quote.QuoteDate)},
                      {u"QUOTE ID: ", quote.tyxuid + u" - QUOTE NUMBER: " + quote.NativeID},
                      {u"CUSTOMER ID: ", quote.CustomerID}});
    appendSpacerRow(html);
    appendRuleRow(html);
    appendAddressRow(html, {HtmlAddressBox{u"CUSTOMER INFO:", customer.firstName + u" " + customer.lastName,
                                           customer.line1, customer.line2, customer.telephone}});
    appendHeadingEnd(html);
    appendLineTableOpening(html, lineColumns());
    for (int index = 0; index < quote.getLineCount(); ++index) {
        const QuoteDetailRecord& line = quote.lines[static_cast<std::size_t>(index)];
        appendLineRow(html, lineColumns(),
                      {line.ProductID, line.Name, wholeUnitsText(line.QuoteQuantity), twoDecimalsText(line.UnitPrice),
                       twoDecimalsText(quote.getLineTotal(index))});
    }
    appendLineTableEnd(html);
    appendTotalsBlock(html, quote);
    appendPageClosing(html);
    return tyxString(std::u16string_view(html));
}

tyxString writeQuoteHtml(const QuoteRecord& quote)
{
    // quoteHtml() makes the same test; repeating it here avoids loading the business and the
    // customer for nothing.
    if (quote.lines.empty())
        return tyxString();
    CompanyInformation company{};
    loadCompanyInformation(theApplication().getDatabase(), &company);
    return quoteHtml(quote, company, customerOf(quote.CustomerID), documentLogoTag());
}

int storeQuoteDocument(const QuoteRecord& quote, tyxString& path, tyxString& reason)
{
    // A quote without lines passes an empty text on; path and reason are left to
    // storeHtmlDocument().
    return storeHtmlDocument(writeQuoteHtml(quote), "QUOTE-", path, reason);
}

void printQuoteDocument(tyxComponent* owner, const QuoteRecord& quote)
{
    openHtmlDocument(owner, writeQuoteHtml(quote), "QUOTE-", u"The quote document cannot be written");
}
